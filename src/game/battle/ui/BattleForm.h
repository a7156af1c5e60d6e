#pragma once
// Form 201, the heads-up display of every battle mode. It makes its twenty panels under named children
// of its component (BattleFormPanels.h), binds the callbacks through which they hand control back,
// listens to the notifications and battle events meant for the display, and puts the modal moments of a
// battle in a row: the level-up choices one level at a time, a lucky chest picked up during a choice
// after it, revive, pause and give-up. It also owns the battle-mode layout controller, the speed-up
// button, the robot button, the pause button and the talk bubble. The battle UI manager opens it with a
// BattleFormData and forwards the battle's updates into it.
//
// With the debug switch for test data, the child "ShowCreateBtn" opens a small enemy workbench: the
// monster id to create ("MonsterId", "CreateBtn") and, on chapter stages, the batch size and wait of
// the chapter's enemy creation ("intervalsNum", "waitTime", "UseBtn").
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/battle/ui/BattleFormData.h"
#include "game/battle/ui/BattleFormPanels.h"
#include "game/battle/ui/BattleFormRoleExpPanel.h"
#include "game/battle/ui/BattleFormSelectSkillPanel.h"
#include "game/data/BattleModeEnum.h"
#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class Transition;
} // namespace uikit

namespace game {

class BattleForm : public UIFormBase {
public:
    // The test tools' enemy creation (the debug widgets' "CreateBtn"); set by the entry.
    static void SetCreateMonsterHook(std::function<void(int monsterId)> hook);
    // Replaces the battle manager's weighted pick of a level-up's offers (an empty draw puts it back).
    static void SetSkillDraw(std::function<std::vector<VOGlobalSkillInfo>()> draw);

    BattleForm() = default;
    BattleForm(const BattleForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void BindFunc() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // Shows or hides the whole form without closing it.
    void SetFormVisible(bool visible);

    // ---- What the battle UI manager forwards ----
    void UpdateTargetNumber(int number);
    void UpdateKillEnemyNum(int number);
    void UpdateCurrentActiveEnemyNumber(int number);
    void UpdateSpiderProgress(int now, int max);
    void ShowDistance(float distance);
    void RemoveRoleSkill(int signId);
    void PauseSkillCD();
    void RecoverSkillCD();
    void HidBossBloodBar();
    void ShowBossBloodBar();
    void HideBtnPause(bool hideRobot);
    void ShowBtnPause();
    void ShowTalkPanel(float time);
    void ShowTalkPanel(const std::vector<std::string>& talkKeys, const std::string& titleKey,
                       const std::string& roleId);
    void CloseTalkPanel();
    void ShowTargetNumPanel(bool isShow);
    void OnEliteWarningPlay(int value);

    // ---- The modal chain ----
    void ShowSelectSkill(int level);
    void CheckNextOpen();
    bool CheckBattleChest();
    // The experience panel's up-grading flag cleared, then its experience update.
    void UpdateRoleExp();
    void CloseExpPanel();

    // ---- Buttons ----
    void SpeedUpBtn();
    void SwitchRobotState(int state);
    void RobotBtn();
    void PauseBtn();
    void OpenPauseUi();
    void OpenConfirmationUi();
    // The player gave the battle up: the finish form with GIVE_UP and the kill statistics asked for.
    void GiveUp();

    // ---- State ----
    const BattleFormData& FormData() const { return m_FormData; }
    BattleModeEnum BattleMode() const { return m_BattleMode; }
    int OpenBattleChestCount() const { return m_OpenBattleChestCount; }
    int MonsterNumber() const { return m_MonsterNumber; }
    bool IsSpeedUp() const { return isSpeedUp; }
    int DownTime() const { return downTime; }
    int RobotState() const { return m_RobotState; }

    // The form's panel of that class (null before OnInit).
    template <class T> T* Panel() const {
#define GAME_BATTLE_FORM_PANEL_OF(Class, child, field)                                                       \
    if constexpr (std::is_same_v<T, Class>)                                                                  \
        return field;                                                                                        \
    else
        GAME_BATTLE_FORM_PANELS(GAME_BATTLE_FORM_PANEL_OF)
#undef GAME_BATTLE_FORM_PANEL_OF
        return nullptr;
    }

private:
    void InitWidgets();
    void OnRolePoisoning(void* sender, const fw::GameEventArgs& e);
    void OnBusinessToUI(void* sender, const fw::GameEventArgs& e);
    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    void OnAdsLoadedRefresh(void* sender, const fw::GameEventArgs& e);
    void StartTalk();
    void UpdateTime();
    void OnRobotCD(float fraction);
    void ToggleDebugWidgets();
    void UseCreateSettings();
    int StageId() const {
        return m_FormData.StageInfo.StageId;
    }

#define GAME_BATTLE_FORM_PANEL_FIELD(Class, child, field) Class* field = nullptr;
    GAME_BATTLE_FORM_PANELS(GAME_BATTLE_FORM_PANEL_FIELD)
#undef GAME_BATTLE_FORM_PANEL_FIELD

    uikit::Controller* m_CtrlBattleMode = nullptr;
    uikit::GComponent* m_SpeedupBtn = nullptr;
    uikit::Controller* m_SwitchSpeed = nullptr;
    uikit::GObject* m_SpeedUpTxt = nullptr;
    uikit::GComponent* m_RobotBtn = nullptr;
    uikit::GObject* m_RobotCD = nullptr;
    uikit::Controller* m_RobotCtrl = nullptr;
    uikit::Transition* m_RobotTrans = nullptr;
    uikit::GComponent* m_PauseBtn = nullptr;
    uikit::GComponent* showTalk = nullptr;
    uikit::GObject* m_TalkIcon = nullptr;
    uikit::GObject* m_TalkContent = nullptr;
    uikit::GObject* m_TalkTime = nullptr;
    uikit::GComponent* m_ShowCreateBtn = nullptr;
    std::vector<uikit::GObject*> m_MonsterWidgets;
    std::vector<uikit::GObject*> m_ChapterWidgets;

    BattleFormData m_FormData;
    BattleModeEnum m_BattleMode = BattleModeEnum::CHAPTER;
    int m_OpenBattleChestCount = 0;
    int m_MonsterNumber = 0;
    bool isSpeedUp = false;
    int downTime = 0;
    int m_RobotState = 0;
    // The talk bubble's clock (scaled time): open, seconds since it showed, the next countdown tick.
    bool m_TalkOpen = false;
    float m_TalkElapsed = 0.f;
    float m_TalkNextTick = 0.f;
};

} // namespace game
