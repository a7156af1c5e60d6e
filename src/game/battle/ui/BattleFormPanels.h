#pragma once
// The panels of the battle form, in the order the form makes, opens, updates and closes them:
//   X(panel class, child of the form's component ("" for the form's root), field of the form)
//
// Most panels here only keep what the form hands them until their own screens arrive: the counters
// keep their text, the boss and report panels the last values.
#include <any>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/GameEventArgs.h"
#include "game/battle/spawn/BattleChestManager.h"
#include "game/battle/ui/BattleFormLuckChestPanel.h"
#include "game/battle/ui/BattleFormPausePanels.h"
#include "game/battle/ui/BattleFormRevivePanel.h"
#include "game/battle/ui/BattleFormSkillCDPanel.h"
#include "game/campaign/VOStageInfo.h"
#include "game/skills/VOGlobalSkillInfo.h"
#include "game/ui/UIPanelLogicBase.h"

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

namespace game {

// A panel that shows one number as text (the target and elite counters).
class BattleFormNumberTextPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void SetNumberText(std::string text) { m_Text = std::move(text); }
    const std::string& NumberText() const { return m_Text; }

private:
    std::string m_Text;
};

class BattleFormTargetNumberPanel : public BattleFormNumberTextPanel {
public:
    using BattleFormNumberTextPanel::BattleFormNumberTextPanel;
};

class BattleFormElitePanel : public BattleFormNumberTextPanel {
public:
    using BattleFormNumberTextPanel::BattleFormNumberTextPanel;
};

// Panels the form only opens, updates and closes for now.
#define GAME_BATTLE_FORM_PLAIN_PANEL(Class)                                                                  \
    class Class : public UIPanelLogicBase {                                                                  \
    public:                                                                                                  \
        using UIPanelLogicBase::UIPanelLogicBase;                                                            \
    };
GAME_BATTLE_FORM_PLAIN_PANEL(BattleFormBossInfoPanel)
GAME_BATTLE_FORM_PLAIN_PANEL(BattleFormPointGuidePanel)
GAME_BATTLE_FORM_PLAIN_PANEL(BattleFormMonsterNewTipsPanel)
#undef GAME_BATTLE_FORM_PLAIN_PANEL

class BattleFormSpiderPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void SetValue(int now, int max) {
        m_Now = now;
        m_Max = max;
    }
    int Now() const { return m_Now; }
    int Max() const { return m_Max; }

private:
    int m_Now = 0;
    int m_Max = 0;
};

class BattleFormMiniGunPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void SetInfo(float lifeRatio) { m_Ratio = lifeRatio; }
    float LifeRatio() const { return m_Ratio; }

private:
    float m_Ratio = 1.f;
};

class BattleFormBattleReportPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void SetInfo(int roleId, int damage) {
        m_RoleId = roleId;
        m_Damage = damage;
    }
    int RoleId() const { return m_RoleId; }
    int Damage() const { return m_Damage; }

private:
    int m_RoleId = 0;
    int m_Damage = 0;
};

class BattleFormDistancePanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void SetInfo(float distance) { m_Distance = distance; }
    float Distance() const { return m_Distance; }

private:
    float m_Distance = 0.f;
};

// The counters of kills and collected money: every collected item of money adds its count to the coins
// shown and to the battle's reward list (as money item 1001).
class BattleFormCollectCountPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    // The coins start at 0.
    void OnOpen() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnCollectReward(void* sender, const fw::GameEventArgs& e);

    void RefreshUi(int number) { m_Number = number; }
    void RefreshActivityUi(int number) { m_Active = number; }
    int Number() const { return m_Number; }
    int ActiveNumber() const { return m_Active; }
    int CoinNumber() const { return m_Coins; }

private:
    int m_Number = 0;
    int m_Active = 0;
    int m_Coins = 0;
};

} // namespace game
