#pragma once
// The screen of one hero (form 208). For an owned hero it levels, breaks through and stars the hero and
// grows its weapon, pages left and right through the heroes it was opened with, shows skill and
// star-skill descriptions and the breakthrough rewards, and shows every change as effects, count-ups
// and success pop-ups; for a hero not owned it is a preview at the top level and star with the unlock
// offer. The form changes no hero data itself: its panels ask the hero manager for each step and the
// form answers the change events. Leaving through its return buttons after a successful step uploads
// the player data to the cloud save.
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/role/RoleCultivatePanels.h"
#include "game/ui/role/RoleGrowthPanels.h"
#include "game/ui/role/RoleLockPanels.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class ModelLoader;
} // namespace uikit

namespace game {

class GameTimer;

class RoleEquipCultivateForm : public FGuiForm {
public:
    // The pop-ups after a whole star or a breakthrough wait one second of unscaled time.
    static constexpr float PopupDelay = 1.0f;

    RoleEquipCultivateForm();
    RoleEquipCultivateForm(const RoleEquipCultivateForm& other);
    ~RoleEquipCultivateForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void RefreshRoleView(bool isupgrade, bool isUnLockSkill);
    void OnRoleSwitch(int roleId);
    void LeftBtn();
    void RightBtn();
    void MainPanelSwitch(int index);
    void PlaySpineAni();
    void OpenSkillPanel(int selelctSkill);
    void OpenStarSkillPanel();
    void CloseStarSkillPanel();
    bool CheckStatus();
    void OpenRewardPanel();
    void OnReturn();

    const RoleEquipCultivateFormData& OpenData() const { return m_OpenData; }
    const std::optional<VONewRoleInfo>& CurrentRoleInfo() const { return m_CurrentRoleInfo; }
    bool CanUpLoadArchives() const { return IsCanUpLoadArchives; }
    bool SpineComplete() const { return m_SpineComplete; }
    RoleInfoBanner& Banner() { return m_RoleInfoBanner; }
    RoleSwitchList& SwitchList() { return m_RoleSwitchList; }
    RoleUpPanel& UpPanel() { return m_RoleUpPanel; }
    RoleArmsPanel& ArmsPanel() { return m_RoleArmsPanel; }
    RoleBottomPanel& BottomPanel() { return m_RoleBottomPanel; }
    RoleBottomArmsPanel& LockPanel() { return m_RoleBottomArmsPanel; }
    SkillDescribePanel* SkillPanel() { return m_SkillDescribePanel.get(); }

private:
    GameEventSubscriptions::HandlerList Handlers();
    VONewRoleInfo GetRoleInfo(int roleId) const;
    void ComparedRoleInfo(const std::optional<VONewRoleInfo>& current, const VONewRoleInfo& next);
    void ShowSpine();
    void SetSpine();
    void AddRedTag();
    void RemoveRedTag();
    void UpLoadGameInfo();
    void PlayEffect(int which);
    void Delay(std::function<void()> action);
    void ShowRoleLevelUpTipsSuccessForm(int roleId, int skillId, int skillHandleType,
                                        const std::shared_ptr<VONewRoleInfo>& prevRoleInfo);
    void ShowWeaponStarUpSuccessTipsForm(int roleId, int prevWeaponLvLimit,
                                         const VONewWeaponInfo& weaponInfo);
    bool IsCultivation() const { return m_OpenData.InterfaceSource == 0; }
    int ShownRoleIndex() const { return RoleIndexOf(m_OpenData.RoleId); }

    void OnRoleLevelUp(const fw::GameEventArgs& e);
    void OnRoleBreakThrough(const fw::GameEventArgs& e);
    void OnRoleStarUp(const fw::GameEventArgs& e);
    void OnWeaponLevelUp(const fw::GameEventArgs& e);
    void OnWeaponStarUp(const fw::GameEventArgs& e);
    void OnReceiveBreakthroughReward(const fw::GameEventArgs& e);
    void OnSkillLevelUp(const fw::GameEventArgs& e);
    void OnSkillChip(const fw::GameEventArgs& e);
    void OnSkillLevelReset(const fw::GameEventArgs& e);
    void OnUINotify(const fw::GameEventArgs& e);

    RoleEquipCultivateFormData m_OpenData;
    std::optional<VONewRoleInfo> m_CurrentRoleInfo;
    bool IsCanUpLoadArchives = false;
    bool m_SpineComplete = false;
    // Breakthrough, level-up, star-up and whole-star effects, in that order.
    std::array<engine::Ref<engine::ParticleSystem>, 4> m_Effects;

    RoleSwitchList m_RoleSwitchList;
    RoleInfoBanner m_RoleInfoBanner;
    RoleUpPanel m_RoleUpPanel;
    RoleBottomPanel m_RoleBottomPanel;
    RoleArmsPanel m_RoleArmsPanel;
    RoleBottomArmsPanel m_RoleBottomArmsPanel;
    std::unique_ptr<SkillDescribePanel> m_SkillDescribePanel;

    uikit::Controller* m_TopActive = nullptr;
    uikit::Controller* m_BottomActive = nullptr;
    uikit::Controller* m_Unlock = nullptr;
    uikit::Controller* m_UpPanelActive = nullptr;
    uikit::Controller* m_PanelSwitch = nullptr;
    uikit::GComponent* m_RoleSpineCom = nullptr;
    uikit::ModelLoader* m_RoleSpine = nullptr;
    uikit::GObject* m_Mask = nullptr;
    uikit::GComponent* m_StarSkillPanel = nullptr;
    int m_SpineIndex = -1;

    std::vector<int> m_BoundRedTags;
    std::vector<std::shared_ptr<GameTimer>> m_Delays;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
