#pragma once
// The growth panels of the hero cultivation form: the hero's level, breakthrough and star steps, and
// its weapon's level, breakthrough and star steps. Each shows the next step's cost, enables its big
// "up" button when the step can be made, repeats the step while the button is held (first after
// 0.5 s, then every 0.2 s), shows a tip when the player taps quickly, and hands each step to the hero
// manager; the form's animation action plays after a successful step.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/role/RoleCultivatePanels.h"
#include "tween/Tween.h"

namespace uikit {
class Controller;
class GComponent;
class GObject;
class Image;
class TextField;
} // namespace uikit

namespace game {

class GameTimer;

// The press-and-hold and quick-tap behaviour of a growth panel's up button.
class GrowthButtonTouch {
public:
    // Seconds to the first repeat, between repeats, and of the quick-tap window.
    static constexpr float FirstRepeat = 0.5f;
    static constexpr float RepeatEvery = 0.2f;
    static constexpr float TapTipWindow = 1.0f;

    ~GrowthButtonTouch();
    // Restarts the repeat timer (made on first use) for a new press.
    void Begin(std::function<void()> onRepeat);
    void Pause();
    // Runs the tip: a tap while the window of the last one is still open shows "text_Tips_Upgrade".
    void TapTip();
    bool PressActed() const { return m_IsPressContinuousClick; }
    void SetPressActed(bool acted) { m_IsPressContinuousClick = acted; }
    bool IsRepeating() const;

private:
    std::shared_ptr<GameTimer> m_BtnUpGameTimer;
    std::shared_ptr<GameTimer> m_BtnClickTipsTimer;
    std::function<void()> m_OnRepeat;
    bool m_IsPressContinuousClick = false;
};

class RoleUpPanel {
public:
    static constexpr int m_EffectId = 10010;

    void Init(uikit::GComponent* root, std::function<void()> ani);
    void InitItemList();
    void BindCallbacks();
    void SetInfo(const VONewRoleInfo& data, bool isupgrade);
    void ChangePanelIndex(int i) { m_CurPanelIndex = i; }
    void UpdateUI();
    void StopTouch();
    std::vector<int> GetRedTag(int index) const;
    std::vector<uikit::GObject*> GetRedTagObj() const;
    static int GetRoleLevelUpTipsShowType(int skillGroup) { return skillGroup != 0 ? 2 : 0; }
    std::vector<int> GetRoleLevelUpTipsRoleCEList() const;

    int CurPanelIndex() const { return m_CurPanelIndex; }
    bool IsBreakThrough() const { return m_BreakThrough; }
    // The cost items shown, in order.
    std::vector<const RoleEquipConsumeItem*> ShownItems() const;

private:
    void RefreshLevelPanel();
    void RefreshStarPanel();
    void ShowItems(const std::vector<VOItemInfo>& list);
    bool Enabled() const;
    void TryRoleLevelUp();
    void TryRoleStarUp();
    void TryRoleBreakThrough();
    void OnTouchBegin();
    void OnTouchEnd();
    void OnClick();
    void OnRepeat();

    std::function<void()> m_SpineAni;
    uikit::GComponent* m_Root = nullptr;
    uikit::GObject* m_TabBtnLevel = nullptr;
    uikit::GObject* m_TabBtnStar = nullptr;
    uikit::GObject* m_TabBtnSkill = nullptr;
    uikit::GComponent* m_BtnUp = nullptr;
    uikit::Image* m_ImgBtnUpStarLevel = nullptr;
    uikit::TextField* m_TextBtnUpStar = nullptr;
    uikit::Controller* m_CtrlBtnUp = nullptr;
    uikit::Controller* m_CtrlBtnUpLevel = nullptr;
    uikit::Controller* m_CtrlMaxLevel = nullptr;
    uikit::Controller* m_CtrlPanelSwitch = nullptr;
    uikit::Controller* m_CtrlAmount = nullptr;
    int m_CurPanelIndex = 0;
    std::array<RoleEquipConsumeItem, 3> m_ItemList;
    int m_ItemsShown = 0;
    std::optional<VONewRoleInfo> m_RoleInfo;
    std::function<void()> m_OnBtnUpCallback;
    GrowthButtonTouch m_Touch;
    bool m_BreakThrough = false;
};

class RoleArmsPanel {
public:
    static constexpr int m_EffectId = 10010;
    static constexpr int m_TextEffect = 10034;

    void Init(uikit::GComponent* root, uikit::GObject* upEffectPos, std::function<void()> ani);
    void InitItemList(uikit::GComponent* root);
    void Refresh(const VONewWeaponInfo& data, int roleId, bool isupgrade);
    void RefreshBtn(int index);
    void PlayUpTextEffect(bool play, int index);
    // The attribute-gain labels at the panel's effect anchor (nothing unless isUpgrade).
    void AddUpEffect(const VOAttributeInfo& curInfo, const VOAttributeInfo& origInfo, bool isUpgrade);
    void StopTouch();
    void OnDestroy();
    std::vector<int> GetRedTag(int roleIdIndex) const;
    std::vector<uikit::GObject*> GetRedTagObj() const;

    int CurrentUpPanel() const { return m_CurrentUpPanel; }
    // The shown level step is a breakthrough.
    bool ShowsBreakThrough() const { return m_ShowsBreakThrough; }
    // How many times each attribute effect (1 attack, 2 HP, 3 defence) has been played.
    int UpTextEffectPlays(int index) const { return m_EffectPlays[static_cast<size_t>(index)]; }

private:
    bool Enabled() const;
    void ShowItems(const std::vector<VOItemInfo>& list);
    void BindButton();
    void OnTouchBegin();
    void OnTouchEnd();
    void OnClick();
    void OnRepeat();
    void CountUp(const char* path, float from, float to);

    uikit::GComponent* m_Root = nullptr;
    uikit::GObject* m_UpEffectPos = nullptr;
    std::function<void()> m_SpineAni;
    int m_CurrentRoleId = 0;
    std::optional<VONewWeaponInfo> m_WeaponData;
    uikit::GComponent* m_UpPanel = nullptr;
    uikit::GComponent* m_UpBtn = nullptr;
    uikit::Controller* m_GoodsControl = nullptr;
    uikit::Controller* m_UpPanelSwitch = nullptr;
    int m_CurrentUpPanel = 0;
    uikit::Controller* m_UpBtnStatus = nullptr;
    uikit::Controller* m_UpBtnControll = nullptr;
    uikit::Controller* m_MaxLevelCtrl = nullptr;
    std::array<RoleEquipConsumeItem, 3> m_ItemList;
    std::function<void()> upCallback;
    GrowthButtonTouch m_Touch;
    bool m_PlayUpAni = false;
    bool m_ShowsBreakThrough = false;
    std::map<uikit::TextField*, tween::Tween> m_AttributeDic;
    UpPropertyEffectController m_UpPropertyEffectCtr;
    std::array<engine::Ref<engine::ParticleSystem>, 4> m_Effects;
    std::array<int, 4> m_EffectPlays{};
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace game
