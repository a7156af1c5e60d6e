#pragma once
// Form 247, the screen through which every battle is entered: chapter stages of both difficulties and the
// stages of the daily-mission modes. It shows the stage (name, monsters or boss, recommended power,
// rewards), lets the player edit the hero team the mode uses, warns when the team is empty or could take
// more heroes, spends the battle energy and posts the enter-battle notification on which the menu
// procedure loads the battle. Opened with a MenuReadyBattleFormData.
//
// Teams by index: 0 the main team (chapter stages of difficulty 1 and the spider, mini-gun, runaway and
// road-of-trial modes), 1 and 2 the story's guard and collection teams, 3 the difficult chapter team.
//
// When the battle's scene configuration cannot be loaded, no battle starts: the energy the entry took
// is given back and the form takes presses again.
#include <any>
#include <optional>
#include <vector>

#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/campaign/VOStageInfo.h"
#include "game/data/BattleModeEnum.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/menu/MenuReadyBattleFormPanels.h"
#include "game/ui/UIFormBase.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Controller;
class GComponent;
class Transition;
} // namespace uikit

namespace game {

class MenuReadyBattleForm : public UIFormBase {
public:
    static constexpr const char* EnergyReturnReason = "进入战斗失败-返还体力";

    MenuReadyBattleForm() = default;
    MenuReadyBattleForm(const MenuReadyBattleForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void BindFunc() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;

    // ---- Team ----
    void InitTeamIndex();
    void DealTeamInfo();
    void ResetOrder();
    void UpdateUI();
    // Unlocked heroes not in the team (for a story team: in neither story team).
    std::vector<VONewRoleInfo> GetRoleLib(int teamIndex) const;
    bool IsRecommend(int roleId) const;
    // 0 when the hero is the captain of the team being edited, else 1.
    int GetRoleTopMode(int roleId) const;
    bool IsCurTeamBattlePowerLessThanTarget() const;
    // The story splits the library by class: team 1 takes the heroes of class 2, team 2 the others.
    std::vector<VONewRoleInfo> GetInfo(const std::vector<VONewRoleInfo>& roleInfoList, int teamIndex) const;
    void OpenRoleDetailForm(int roleId);

    // ---- Clicks ----
    void OnTeamRoleItemClick(int roleId);
    void RoleAddToTeam(int roleId);
    void OnBottomBtnLastTeamClick();
    void OnBottomBtnNextTeamClick();
    void OnBottomBtnBattleClick();
    void OnBottomBtnBackClick();

    bool IsBattleRolesIsEmpty() const;
    bool IsRoleLibHasCanBattleRole() const;
    void ShowSuggestionTips();
    void EnterBattle();

    // ---- State (tests read it) ----
    const std::optional<MenuReadyBattleFormData>& FormData() const { return m_FormData; }
    int CurTeamIndex() const { return m_CurTeamIndex; }
    int CurTeamBattlePower() const { return m_CurTeamBattlePower; }
    int BattleRoleLimited() const { return m_BattleRoleLimited; }
    bool IsEnterBattle() const { return m_IsEnterBattle; }
    int SelectRolePage() const;
    MenuReadyBattleFormTeamPanel* TeamPanel() const { return m_TeamPanel; }
    MenuReadyBattleFormRoleLibPanel* RoleLibPanel() const { return m_RoleLibPanel; }
    MenuReadyBattleFormMonsterPanel* MonsterPanel() const { return m_MonsterPanel; }
    MenuReadyBattleFormRewardsPanel* RewardsPanel() const { return m_RewardsPanel; }

private:
    void InitData();
    void ShowTip();
    void ReportOpen();
    void ReportEnter();
    void SetSelectRolePage(int page);
    bool IsStoryTeam(int teamIndex) const { return teamIndex == 1 || teamIndex == 2; }
    std::vector<int> DisabledRoleIds(const std::vector<VONewRoleInfo>& library) const;
    bool HasFreeSlot(int teamIndex) const;

    void OnRoleAddToTeam(void* sender, const fw::GameEventArgs& e);
    void OnRoleRemoveFromTeam(void* sender, const fw::GameEventArgs& e);
    void OnSceneConfigLoadFailure(void* sender, const fw::GameEventArgs& e);

    MenuReadyBattleFormTitlePanel* m_TitlePanel = nullptr;
    MenuReadyBattleFormBottomPanel* m_BottomPanel = nullptr;
    MenuReadyBattleFormMonsterPanel* m_MonsterPanel = nullptr;
    MenuReadyBattleFormRewardsPanel* m_RewardsPanel = nullptr;
    MenuReadyBattleFormTeamPanel* m_TeamPanel = nullptr;
    MenuReadyBattleFormTeamTitlePanel* m_TeamTitlePanel = nullptr;
    MenuReadyBattleFormRoleLibPanel* m_RoleLibPanel = nullptr;
    uikit::Controller* m_CtrlSelectRole = nullptr;
    uikit::GComponent* m_BtnBack = nullptr;
    std::vector<uikit::Transition*> m_TransList;

    std::optional<MenuReadyBattleFormData> m_FormData;
    BattleModeEnum m_BattleMode = BattleModeEnum::CHAPTER;
    VOStageInfo m_StageInfo;
    int m_CurTeamIndex = 0;
    int m_CurTeamBattlePower = 0;
    std::vector<std::optional<VONewRoleInfo>> m_CurTeamRoleInfoList;
    bool m_IsEnterBattle = false;
    int m_BattleRoleLimited = 5;
    // The energy the entry took, given back when the battle cannot be loaded.
    int m_ChargedEnergy = 0;
};

} // namespace game
