#pragma once
// The monster kind of the two children a dust spider splits into, by the spider's own kind.
#include <map>

namespace game {

inline const std::map<int, int>& DustSpiderSplitKinds() {
    static const std::map<int, int> kinds{{32010, 20200}, {32011, 20201}, {32012, 20206}, {32013, 20107}};
    return kinds;
}

// The same for the special dust spiders: the kind of the two small spiders a middle one splits into.
inline const std::map<int, int>& SpecialDustSpiderSplitKinds() {
    static const std::map<int, int> kinds{{20200, 20100}, {20202, 20100}, {20204, 20100}, {20206, 20100},
                                          {20201, 20101}, {20203, 20101}, {20205, 20101}, {20207, 20101}};
    return kinds;
}

} // namespace game
