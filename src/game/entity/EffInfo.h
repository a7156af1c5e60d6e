#pragma once
// One line of an attribute rise on the upgrade screens: the label's localization key and the rise shown
// ("text_role_point_hp" with "  +  120", say).
#include <string>

namespace game {

struct EffInfo {
    std::string Upkey;
    std::string UpValue;
};

} // namespace game
