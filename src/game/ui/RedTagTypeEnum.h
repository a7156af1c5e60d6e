#pragma once
// The kinds of a hero's own red dots. A hero with index i among all hero ids owns the dots
// (i + 1) x 10000 + kind (CommonUtilityUI::RoleId2RedTagId). The kinds below 100 are the dots the checks
// set; the kinds of 100 and above are the buttons and lists whose dots light up from them.
namespace game {

enum class RedTagTypeEnum : int {
    None = -1,
    LevelUp = 0,
    Breakthrough = 1,
    StarUp = 2,
    WeaponUp = 4,
    WeaponBreakthrough = 5,
    WeaponStarUp = 6,
    RoleUnlock = 7,
    GetNewRole = 8,
    RoleReward = 9,
    RelicGrid = 10,
    RelicLevelUp = 11,
    RelicTalent1 = 12,
    RelicTalent2 = 13,
    RelicTalent3 = 14,
    RoleSkillPanelItem1 = 15,
    RoleSkillPanelItem2 = 16,
    RoleSkillPanelItem3 = 17,
    LevelUpSwitchBtn = 100,
    StarUpSwitchBtn = 102,
    SkillUpSwitchBtn = 103,
    WeaponLevelUpSwitchBtn = 104,
    WeaponStarUpSwitchBtn = 106,
    RoleRewardBtn = 107,
    RelicAllLevelUpBtn = 108,
    RelicTalentBtn1 = 109,
    RelicTalentBtn2 = 110,
    RelicTalentBtn3 = 111,
    RoleInfoPanlSkillItem1 = 112,
    RoleInfoPanlSkillItem2 = 113,
    RoleInfoPanlSkillItem3 = 114,
    RoleSwitchBtn = 200,
    WeaponSwitchBtn = 202,
    RelicWearRoleIcon = 203,
    TopRoleSwitchBtn = 300,
    RoleListBtn = 400,
    UnLockRoleListBtn = 401,
    RelicRoleListBtn = 402,
};

} // namespace game
