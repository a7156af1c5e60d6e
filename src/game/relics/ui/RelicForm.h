#pragma once
// Form 279, the relic page of the main menu: the box panel (open boxes with the three keys, the box
// level and its rewards) and the hero panel (the unlocked heroes by profession; a hero opens the wear
// form with every hero), switched by the bottom bar. Both are views over the relic manager.
#include <any>
#include <memory>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/relics/RelicViews.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
class ListView;
class Loader;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class RelicBoxPanel {
public:
    // The full width of the experience bar.
    static constexpr float m_ProgressImgCount = 292.f;
    // The two glows of the boxes and the opening burst.
    static constexpr int GlowEffect0 = 10074;
    static constexpr int GlowEffect1 = 10075;
    static constexpr int OpenEffect = 10066;

    void Init(uikit::GComponent* root);
    // Shows the panel on the rarest box whose key is held (6003, then 6002, else 6001).
    void Open();
    void Close();
    void Refresh();
    void RefreshBox(int id);
    void OnBoxSwitchBtn(int keyId);
    void OnOpenBox1();
    void OnOpenBox10();
    // Claims every claimable level reward, or opens the box-level pop-up when there is none.
    void OpenBoxLevelReward();
    // After a box opening: the opening effect, then the relic result pop-up with the opening's data.
    void OnRelicBoxOpen(const std::shared_ptr<VORelicGetPopupInfo>& popupData);
    void OnBoxLevelRewardReceive() { Refresh(); }
    void PlayOpenAnim();

    int SelectedBox() const { return m_CurrenSelectBox; }
    uikit::GComponent* Root() const { return m_Root; }
    // The opening burst once it has loaded, else null.
    engine::ParticleSystem* OpenParticle() const { return m_OpenParticle.Get(); }

private:
    uikit::GComponent* m_Root = nullptr;
    int m_CurrenSelectBox = 0;
    engine::Ref<engine::ParticleSystem> m_OpenParticle;
    // Expires with the panel, so that an effect loaded later finds it gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::unique_ptr<VORelicFormInfo> m_ViewData;
    uikit::GObject* m_ProgressBar = nullptr;
    uikit::TextField* m_ProgressText = nullptr;
    uikit::TextField* m_LevelText = nullptr;
    uikit::Button* m_ReceiveBtn = nullptr;
    uikit::TextField* m_Tip = nullptr;
    uikit::GComponent* m_BoxKey = nullptr;
    uikit::Button* m_OpenBtn0 = nullptr;
    uikit::Button* m_OpenBtn1 = nullptr;
    uikit::Transition* m_OpenBoxAnim = nullptr;
    uikit::Transition* m_CloseBoxAnim = nullptr;
};

class RelicRolePanel {
public:
    void Init(uikit::GComponent* root);
    void Open();
    void Close();
    // Filter 0 shows every hero, 1 to 3 the heroes of that profession.
    void RoleTypeSwitch(int type);
    void OnItemClick(int roleId);

    const std::vector<VORelicRoleInfo>& Shown() const { return m_CurrentData; }
    uikit::GComponent* Root() const { return m_Root; }

private:
    void OnItemRender(int index, uikit::GObject* item);
    // Fills the list with the shown heroes and binds each entry's red dot to its hero's relic dot.
    void RefreshRoleAndSubscribeRedTag();
    void UnSubscribeRedTag();

    uikit::GComponent* m_Root = nullptr;
    bool m_Open = false;
    std::vector<VORelicRoleInfo> m_AllViewData;
    std::vector<VORelicRoleInfo> m_CurrentData;
    // The red-dot object of each shown entry, and the dot ids bound to them.
    std::vector<uikit::GObject*> m_RedTagObj;
    std::vector<int> m_BoundRedTags;
    uikit::ListView* m_List = nullptr;
    uikit::Controller* m_Filter = nullptr;
};

class RelicForm : public FGuiForm {
public:
    // The bottom bar's red dots: the box panel's (lit by a held key) and the hero panel's (lit by any
    // hero's relic dots).
    static constexpr int GetRelicRedTag = 2018;
    static constexpr int WearRelicRedTag = 2017;

    RelicForm();
    RelicForm(const RelicForm& other);
    ~RelicForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnPanelSwitch(int index);
    int CurrentPanelIndex() const { return m_CurrentPanelIndex; }
    RelicBoxPanel& BoxPanel() { return m_BoxPanel; }
    RelicRolePanel& RolePanel() { return m_RolePanel; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OpenBoxPanel();
    void OpenRolePanel();
    void OnRelicBoxOpen(void* sender, const fw::GameEventArgs& e);
    void OnBoxLevelRewardReceive(void* sender, const fw::GameEventArgs& e);
    void SubscribeRedTag(bool on);

    int m_CurrentPanelIndex = 0;
    RelicBoxPanel m_BoxPanel;
    RelicRolePanel m_RolePanel;
    uikit::Controller* m_SwitchCtrl = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

// Form 286, every box level with its reward's state; a level not yet reached shows its rewards in a tip.
class RelicBoxLevelPopupForm : public FGuiForm {
public:
    static constexpr float m_RewardTipComOffsetX = 44.f;
    static constexpr float m_RewardTipComY = 289.f;

    RelicBoxLevelPopupForm() = default;
    RelicBoxLevelPopupForm(const RelicBoxLevelPopupForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnBoxBtn(const VORelicBoxLevelRewardInfo& data, uikit::GObject* entry);
    void CloseRewardTip();
    uikit::GComponent* RewardTip() const { return m_RewardTip; }
    uikit::ListView* BoxList() const { return m_BoxList; }

private:
    void Refresh();
    void OnItemRender(int index, uikit::GObject* item);
    void OpenRewardTip(float x, float y);

    std::vector<VORelicBoxLevelRewardInfo> m_BoxLevelList;
    std::vector<VOUIItemInfo> m_BoxRewardData;
    uikit::ListView* m_BoxList = nullptr;
    uikit::GComponent* m_RewardTip = nullptr;
    uikit::ListView* m_RewardList = nullptr;
    uikit::GObject* m_RewardTipClose = nullptr;
};

} // namespace game
