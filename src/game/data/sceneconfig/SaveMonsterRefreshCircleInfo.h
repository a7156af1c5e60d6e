#pragma once
// Story guard phase: which spawn group a refresh circle of the battle row uses.
#include <string>

namespace game {

class SaveMonsterRefreshCircleInfo {
public:
    int RefreshId = 0;
    std::string bornGroupObjectName;

    template <class V> void Visit(V& v) {
        v("RefreshId", RefreshId);
        v("bornGroupObjectName", bornGroupObjectName);
    }
    bool operator==(const SaveMonsterRefreshCircleInfo&) const = default;
};

} // namespace game
