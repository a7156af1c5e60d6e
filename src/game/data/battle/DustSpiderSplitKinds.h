#pragma once
// The monster kind of the two children a dust spider splits into, by the spider's own kind.
#include <map>

namespace game {

inline const std::map<int, int>& DustSpiderSplitKinds() {
    static const std::map<int, int> kinds{{32010, 20200}, {32011, 20201}, {32012, 20206}, {32013, 20107}};
    return kinds;
}

} // namespace game
