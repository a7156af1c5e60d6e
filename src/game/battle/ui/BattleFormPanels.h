/*
 * Gathers the battle form's panels into one table, so that code needing every panel can expand the
 * same rows instead of keeping its own list. The includes bring in the panel headers, so a file
 * that expands the table needs only this one. A user passes a macro of three parameters, which is
 * applied to the rows from top to bottom; row order is therefore behaviour, not layout.
 */
#pragma once
// The panels of the battle form, in the order the form makes, opens, updates and closes them:
//   X(panel class, child of the form's component ("" for the form's root), field of the form)
#include <any>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/GameEventArgs.h"
#include "game/battle/spawn/BattleChestManager.h"
#include "game/battle/ui/BattleFormCounterPanels.h"
#include "game/battle/ui/BattleFormInfoPanels.h"
#include "game/battle/ui/BattleFormLuckChestPanel.h"
#include "game/battle/ui/BattleFormPausePanels.h"
#include "game/battle/ui/BattleFormPointGuidePanel.h"
#include "game/battle/ui/BattleFormRevivePanel.h"
#include "game/battle/ui/BattleFormSkillCDPanel.h"
#include "game/campaign/VOStageInfo.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/UIPanelLogicBase.h"

// Rows have no separator between them, so the macro passed as X must supply its own semicolon or
// comma. With X(type, child, field) defined as "type* field = nullptr;", the first row becomes
// "BattleFormTargetNumberPanel* m_TargetNumberPanel = nullptr;". Each row but the last ends in a
// backslash, so a row added at the end needs one put on the row before it. The child names are
// plain strings in mixed styles, such as "bossInfoPanel" and "PausePanel", and the compiler can't
// catch a misspelt one. Moving a row changes when its panel is handled: the pause panel comes
// before the lucky chest.
#define GAME_BATTLE_FORM_PANELS(X)                                                                           \
    X(BattleFormTargetNumberPanel, "panelTargetNumber", m_TargetNumberPanel)                                 \
    X(BattleFormBossInfoPanel, "bossInfoPanel", m_BossInfoPanel)                                             \
    X(BattleFormElitePanel, "panelElite", m_ElitePanel)                                                      \
    X(BattleFormSkillCDPanel, "SkillCDPanel", m_SkillCDPanel)                                                \
    X(BattleFormSpiderPanel, "panelSpiderProgress", m_BattleFormSpiderPanel)                                 \
    X(BattleFormPauseTimerItemPanel, "time_pause_timer", m_BattleFormPauseTimerItemPanel)                    \
    X(BattleFormPointGuidePanel, "pointParent", m_BattleFormPointGuidePanel)                                 \
    X(BattleFormPopupBubble, "BossPopupBubble", m_BattleFormPopupBubblePanel)                                \
    X(BattleFormMiniGunPanel, "miniGunPanel", m_MiniGunPanel)                                                \
    X(BattleFormBattleReportPanel, "battleReportPanel", m_ReportPanel)                                       \
    X(BattleFormMonsterNewTipsPanel, "", m_MonsterNewTipsPanel)                                              \
    X(BattleFormDistancePanel, "distancePanel", m_DistancePanel)                                             \
    X(BattleFormRoleExpPanel, "RoleExpPanel", m_RoleExpPanel)                                                \
    X(BattleFormCollectCountPanel, "CollectPanel", m_CollectRewardPanel)                                     \
    X(BattleFormRevivePanel, "RevivePanel", m_RoleRevivePanel)                                               \
    X(BattleFormSelectSkillPanel, "SelectSkillPanel", m_SelectSkillPanel)                                    \
    X(BattleFormPausePanel, "PausePanel", m_PausePanel)                                                      \
    X(BattleFormSkillDescribePanel, "SkillDescribePanel", m_SkillDescribePanel)                              \
    X(BattleFormLuckChestPanel, "LuckChestPanel", m_LuckChestPanel)                                          \
    X(BattleFormRobot, "RobotPanel", m_RobotPanel)
