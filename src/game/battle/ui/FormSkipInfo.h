#pragma once
// One tip of the defeat screen on how to grow stronger: what to improve, where the menu opens for it,
// its title and icon.
#include <string>

#include "game/ui/FormSkipTargetType.h"

namespace game {

enum class FailTitleType {
    None = 0,
    UpLevel = 1,
    UpStar = 2,
    WeaponUpLevel = 3,
    WeaponUpStar = 4,
    UpSkill = 5,
    GetRelic = 6,
    WearRelic = 7,
    WearChip = 8
};

struct FormSkipInfo {
    // 0 when the tip names no target.
    int TargetType = 0;
    FailTitleType FailTitle = FailTitleType::None;
    // Localized.
    std::string Title;
    // An item URL of the finish form's package.
    std::string Icon;
    bool ShowRedTag = false;

    FormSkipInfo() = default;
    // Fills target, icon and title for the kind; an unknown kind leaves them empty.
    explicit FormSkipInfo(FailTitleType failTitle);
};

} // namespace game
