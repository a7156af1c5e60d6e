#pragma once
// How a reward or an item is shown: its view kind.
namespace game {

enum class UIItemTypeEnum {
    OtherItem = 0,
    RoleDebris = 1,
    ChipDebris = 2,
    Role = 3,
    Chip = 4,
    WeaponDebris = 5,
    RewardBox = 6,
    SelectBox = 7
};

} // namespace game
