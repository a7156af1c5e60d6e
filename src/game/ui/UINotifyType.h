#pragma once
// The kinds of UI-wide notification (values are fixed; the gaps are unused).
#include "engine/core/EnumTraits.h"

namespace game {

enum class UINotifyType {
    None = 0,
    BackToMenu = 1,             // none, or one FormSkipTargetType
    EnterToBattle = 2,          // one BattleModeEnum
    Rechallenge = 3,            // none
    ShowRoleRevivePanel = 4,    // dead hero id (int), main hero position, revives left (int)
    ShowMiniGunRevivePanel = 5, // revives left (int)
    OpenAdsBox = 7,
    AdsBoxCameraLensZoom = 8, // one bool: true zooms in
    BossStrengthen = 9,
    ObstacleUIHp = 100,
    UpdateMenuUnlock = 101,
    ClearBattle = 102,
    StatisticsForKills = 103,
    CheckGuidFingerShow = 104,
    UpdateRoleExpPercentage = 105,
    UpdateBattleLevel = 106,
    OpenBattleChest = 107,
    PropRefresh = 108,
    UpdateMagnetEffect = 109,
    UpdateSevenDayAds = 110,
};

} // namespace game

ENGINE_ENUM_TRAITS(game::UINotifyType, None, BackToMenu, EnterToBattle, Rechallenge, ShowRoleRevivePanel,
                   ShowMiniGunRevivePanel, OpenAdsBox, AdsBoxCameraLensZoom, BossStrengthen, ObstacleUIHp,
                   UpdateMenuUnlock, ClearBattle, StatisticsForKills, CheckGuidFingerShow,
                   UpdateRoleExpPercentage, UpdateBattleLevel, OpenBattleChest, PropRefresh,
                   UpdateMagnetEffect, UpdateSevenDayAds)
