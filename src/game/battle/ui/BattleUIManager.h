#pragma once
// The battle's side of its interface: what the modes and phases ask the battle forms to show. It keeps
// what was asked (the goal number, whether the battle form, its pause button and the skill-cooldown
// display show, the boss warnings, the plots and the finish requests) and counts the hero create and
// compose requests it hears. The battle forms read it; the forms themselves come with the battle interface.
#include <functional>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/battle/BattleFinishResultEnum.h"
#include "game/menu/VOStageInfo.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class BattleUIManager : public SingletonBase<BattleUIManager> {
public:
    struct BossWarning {
        int type = 0;
        int bossId = 0;
    };
    struct FinishRequest {
        BattleFinishResultEnum result = BattleFinishResultEnum::NONE;
        int stageId = 0;
    };
    struct PlotRequest {
        int groupId = 0;
        std::function<void()> onClose;
    };

    // Everything as at the start of a battle: the battle form hidden, the pause button and the
    // cooldown display on, nothing asked; the hero create and compose requests subscribed.
    void Init();
    // Unsubscribes.
    void Clear();
    void Update(float deltaTime, float realDeltaTime);

    int TargetEnemyNumber() const { return m_TargetEnemyNumber; }
    void SetTargetEnemyNumber(int number) { m_TargetEnemyNumber = number; }
    void OpenBattleForm(const VOStageInfo& stage);
    void ShowBattleForm(bool show) { m_IsBattleFormShown = show; }
    void HideBtnPause() { m_IsPauseButtonShown = false; }
    void ShowBtnPause() { m_IsPauseButtonShown = true; }
    // Pauses / resumes the skill-cooldown display.
    void CloseSkilCDPanel() { m_IsSkillCDRunning = false; }
    void OpenSkilCDPanel() { m_IsSkillCDRunning = true; }
    // Drops the skill's cooldown icon; the cooldown panel builds a fresh one from the skill pool's
    // table on its next refresh.
    void RemoveSkillCDIcon(int signId) { m_RemovedSkillCDIcons.push_back(signId); }
    const std::vector<int>& RemovedSkillCDIcons() const { return m_RemovedSkillCDIcons; }
    // No warning in the story and road-of-trial battles.
    void OpenBossWarningForm(int type, int bossId);
    // Shows the battle form's talk bubble for a wave that starts at the time (the times asked are kept).
    void ShowTalkPanel(float time) { m_TalkPanelTimes.push_back(time); }
    const std::vector<float>& TalkPanelTimes() const { return m_TalkPanelTimes; }
    // Fires the boss-HP update for the battle form.
    void UpdateBossHpShow(int bossId, int hp, int maxHp, bool isAddHp);
    void UpdateActiveEnemyNumber(int number) { m_ActiveEnemyNumber = number; }
    void UpdateLeftEnemyNumber(int number) { m_LeftEnemyNumber = number; }
    // Asks for the plot of the group; the callback runs when it closes (ClosePlot).
    void ShowPlotGroup(int groupId, const std::vector<int>& roleIdList, std::function<void()> callback);
    // Closes the oldest plot asked for and runs its callback; false when none is open.
    bool ClosePlot();
    void OpenFinishForm(BattleFinishResultEnum finishResult, bool first, const VOStageInfo& stageInfo);

    // ---- Reading ----
    bool IsBattleFormOpen() const { return m_IsBattleFormOpen; }
    int BattleFormStageId() const { return m_BattleFormStageId; }
    bool IsBattleFormShown() const { return m_IsBattleFormShown; }
    bool IsPauseButtonShown() const { return m_IsPauseButtonShown; }
    bool IsSkillCDRunning() const { return m_IsSkillCDRunning; }
    int ActiveEnemyNumber() const { return m_ActiveEnemyNumber; }
    int LeftEnemyNumber() const { return m_LeftEnemyNumber; }
    const std::vector<BossWarning>& BossWarnings() const { return m_BossWarnings; }
    const std::vector<FinishRequest>& FinishRequests() const { return m_FinishRequests; }
    size_t OpenPlotCount() const { return m_Plots.size(); }
    const std::vector<int>& PlotsShown() const { return m_PlotsShown; }
    int Inits() const { return m_Inits; }
    int Clears() const { return m_Clears; }
    int Updates() const { return m_Updates; }
    int RoleCreateRequests() const { return m_RoleCreateRequests; }
    int RoleComposeRequests() const { return m_RoleComposeRequests; }

    void OnRoleCreateRequest(void* sender, const fw::GameEventArgs& e);
    void OnRoleComposeRequest(void* sender, const fw::GameEventArgs& e);

private:
    int m_TargetEnemyNumber = 0;
    std::vector<float> m_TalkPanelTimes;
    bool m_IsBattleFormOpen = false;
    int m_BattleFormStageId = 0;
    bool m_IsBattleFormShown = false;
    bool m_IsPauseButtonShown = true;
    bool m_IsSkillCDRunning = true;
    int m_ActiveEnemyNumber = 0;
    int m_LeftEnemyNumber = 0;
    std::vector<BossWarning> m_BossWarnings;
    std::vector<FinishRequest> m_FinishRequests;
    std::vector<PlotRequest> m_Plots;
    std::vector<int> m_PlotsShown;
    std::vector<int> m_RemovedSkillCDIcons;
    int m_Inits = 0;
    int m_Clears = 0;
    int m_Updates = 0;
    int m_RoleCreateRequests = 0;
    int m_RoleComposeRequests = 0;
};

} // namespace game
