#pragma once
// Story search phase: where a patrolling enemy is created and the point it patrols to.
#include <string>

namespace game {

class SavePatrolRefreshInfo {
public:
    std::string bornGroupObjectName;
    std::string PatrolPointName;

    template <class V> void Visit(V& v) {
        v("bornGroupObjectName", bornGroupObjectName);
        v("PatrolPointName", PatrolPointName);
    }
    bool operator==(const SavePatrolRefreshInfo&) const = default;
};

} // namespace game
