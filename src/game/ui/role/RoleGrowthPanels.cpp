/*
 * Drives the hero and weapon growth panels: a level and a star tab, up to three cost cells, and
 * one upgrade button that works by tap or by hold. A refresh asks NewRoleManager whether the next
 * step is possible, stores the matching action as the button's callback and records the answer as
 * the page of the button's "CtrlEnable" controller, which Enabled later reads back.
 * GrowthButtonTouch repeats that callback while the button is held and remembers that it did, so
 * the click ending the hold adds no further step. Both panels need Init before their data arrives,
 * and a touch must be paused when its panel stops being used.
 */
#include "game/ui/role/RoleGrowthPanels.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/heroes/IHeroGrowthServices.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/RoleFormula.h"
#include "game/heroes/RoleTryUpResultEnum.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagTypeEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/role/RoleLevelUpTipsFormData.h"
#include "game/ui/role/WeaponUpgradeGalleryData.h"
#include "uikit/GGraph.h"
#include "uikit/Image.h"

namespace game {

using childviews::At;
using childviews::SetText;
using Result = RoleTryUpResultEnum;

namespace {

// The two tab sounds are shared by the hero and the weapon panel.
constexpr int SoundLevelTab = 50105;
constexpr int SoundStarTab = 50108;
constexpr int SoundLevelUp = 50106;
constexpr int SoundBreakThrough = 50107;
constexpr int SoundStarUp = 50109;
constexpr int SoundWholeStar = 50110;
constexpr int SoundBreakThroughAsk = 30205;
// Played in place of the step's own sound when the upgrade button is off.
constexpr int SoundRefused = 10400;
// The star phase that completes a star with its next step.
constexpr int LastPhase = 4;
// Number of phases in one weapon star. It also stands in for the hero's phase count when the
// configuration gives no usable one.
constexpr int WeaponPhases = 5;

// Does nothing if the graph is not found under the parent or the effect component is absent, so a
// layout lacking the graph still initialises.
void ShowEffect(uikit::GObject* parent, const char* path, int effectId) {
    auto* graph = At<uikit::GGraph>(parent, path);
    UIEffectComponent* effects = GameEntry::UIEffect();
    if (graph != nullptr && effects != nullptr) effects->ShowUIEffect(effectId, *graph, nullptr);
}

void ReportClick(int roleId, int add, int pos, const std::string& name) {
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ClickBtn(CommonUtilityUI::GetRoleId2Index(roleId, add, pos), name, 1);
}

// The result divides the phase to give the star fill, so it must never be zero: a missing
// configuration, or a value of zero or less, yields WeaponPhases instead.
int RoleStarPhases() {
    const GameConfigComponent* config = GameEntry::GameConfig();
    const int phases = config != nullptr && config->GameConfigInfo() != nullptr
                           ? config->GameConfigInfo()->ROLE_MAX_STAR_PHASE
                           : WeaponPhases;
    return phases > 0 ? phases : WeaponPhases;
}

void SetCaptions(uikit::GComponent* button, const std::string& content, const std::string& contentEn) {
    SetText(button, "btnContent", content);
    SetText(button, "btnContent_En", contentEn);
}

// At phase 4 the next step completes the star, so the caption speaks of a star; at phases 0 to 3
// it speaks of a phase. Both panels use this.
void SetStarCaptions(uikit::GComponent* button, int phase) {
    if (phase == LastPhase) {
        SetCaptions(button, LocalizedText("text_role_1_btn_risestar", phase),
                    LocalizedText("text_role_1_btn_risestar_1"));
    } else {
        SetCaptions(button, LocalizedText("text_role_1_btn_risesphase", phase),
                    LocalizedText("text_role_1_btn_risesphase_1"));
    }
}

void SetFill(uikit::GComponent* button, float fill) {
    if (auto* image = At<uikit::Image>(button, "starfill")) image->SetFillAmount(fill);
}

} // namespace

// ---------------------------------------------------------------- hold and tap

GrowthButtonTouch::~GrowthButtonTouch() {
    // The repeat handlers hold a raw pointer to this object, so the timers have to be destroyed
    // with it; a tick after that would call into freed memory.
    if (m_BtnUpGameTimer) m_BtnUpGameTimer->Destroy();
    if (m_BtnClickTipsTimer) m_BtnClickTipsTimer->Destroy();
}

// Starts a press. The timer is built once and restarted for later presses; its handlers read
// m_OnRepeat when they fire, so replacing that function is enough and nothing is subscribed twice.
void GrowthButtonTouch::Begin(std::function<void()> onRepeat) {
    // Cleared at each press, even when no timer can be made; a flag left over from an earlier hold
    // would make OnClick swallow the next plain tap.
    m_IsPressContinuousClick = false;
    m_OnRepeat = std::move(onRepeat);
    if (m_BtnUpGameTimer) {
        m_BtnUpGameTimer->Restart();
        return;
    }
    // Without a timer component there is no repeating, but single taps still work because the flag
    // above is already cleared.
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (timers == nullptr) return;
    m_BtnUpGameTimer = timers->CreateTimer();
    m_BtnUpGameTimer->DelayTime = FirstRepeat;
    m_BtnUpGameTimer->IntervalTime = RepeatEvery;
    m_BtnUpGameTimer->Times = -1;
    // The first repeat comes as the delay ends, the others every interval after it.
    auto repeat = [this](GameTimer&, const std::any&) {
        if (m_OnRepeat) m_OnRepeat();
    };
    // The same handler serves both events: the delay event gives the first repeat after
    // FirstRepeat, the interval event gives those that follow at RepeatEvery. Nothing here counts
    // them, so they go on until Pause.
    m_BtnUpGameTimer->OnDelayAction += repeat;
    m_BtnUpGameTimer->OnIntervalAction += repeat;
    m_BtnUpGameTimer->Start();
}

void GrowthButtonTouch::Pause() {
    if (m_BtnUpGameTimer) m_BtnUpGameTimer->Pause();
}

// A paused or never created timer counts as not repeating.
bool GrowthButtonTouch::IsRepeating() const {
    return m_BtnUpGameTimer && m_BtnUpGameTimer->IsRunning() && m_BtnUpGameTimer->IsStarted();
}

// Shows a hint when two taps fall within TapTipWindow. The first tap only opens the window; the
// second finds its timer alive and shows the text.
void GrowthButtonTouch::TapTip() {
    // The window of the tap before is still open: the player taps faster than a step shows.
    if (m_BtnClickTipsTimer && !m_BtnClickTipsTimer->IsDestroyed())
        CommonUtilityUI::FlyUIText(LocalizedText("text_Tips_Upgrade"));
    // The old timer is replaced, not extended, so the window runs from the latest tap: a series of
    // quick taps shows the hint on each one after the first.
    if (m_BtnClickTipsTimer) m_BtnClickTipsTimer->Destroy();
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (timers == nullptr) return;
    m_BtnClickTipsTimer = timers->CreateTimer();
    m_BtnClickTipsTimer->TotalTime = TapTipWindow;
    m_BtnClickTipsTimer->Start();
}

// ---------------------------------------------------------------- hero panel

void RoleUpPanel::Init(uikit::GComponent* root, std::function<void()> ani) {
    // Stored before the null check, so a panel without a root still keeps its animation callback
    // although no widget is looked up or bound.
    m_SpineAni = std::move(ani);
    m_Root = root;
    if (root == nullptr) return;
    m_TabBtnLevel = root->FindChild("upLevel");
    m_TabBtnStar = root->FindChild("upStar");
    m_TabBtnSkill = root->FindChild("upSkill");
    SetText(root, "upLevel", LocalizedText("text_role_1_btn_levelup"));
    SetText(root, "upStar", LocalizedText("text_role_1_btn_risestar"));
    SetText(root, "upSkill", LocalizedText("text_role_1_btn_skill"));
    m_BtnUp = At<uikit::GComponent>(root, "upBtn");
    ShowEffect(m_BtnUp, "effect", m_EffectId);
    m_ImgBtnUpStarLevel = At<uikit::Image>(m_BtnUp, "starfill");
    m_TextBtnUpStar = At<uikit::TextField>(m_BtnUp, "level");
    SetText(m_BtnUp, "level_Text", LocalizedText("text_role_1_phase"));
    m_CtrlBtnUpLevel = childviews::ControllerOf(m_BtnUp, "CtrlEnable");
    m_CtrlBtnUp = childviews::ControllerOf(m_BtnUp, "CtrlMode");
    m_CtrlPanelSwitch = childviews::ControllerOf(root, "panelSwitch");
    m_CtrlAmount = childviews::ControllerOf(root, "amountControl");
    m_CtrlMaxLevel = childviews::ControllerOf(root, "LevelMax");
    childviews::SetUrl(m_BtnUp, "LevelUp", CommonUtilityUI::GetLocalizationImgUrl("RoleLevelBtn"));
    childviews::SetUrl(m_BtnUp, "StarUp", CommonUtilityUI::GetLocalizationImgUrl("RoleLevelStarBtn"));
    InitItemList();
    BindCallbacks();
}

void RoleUpPanel::InitItemList() {
    for (int i = 0; i < 3; ++i)
        m_ItemList[static_cast<size_t>(i)].Init(
            At<uikit::GComponent>(m_Root, "item_" + std::to_string(i) + ".item"));
}

void RoleUpPanel::BindCallbacks() {
    if (m_TabBtnLevel != nullptr)
        m_TabBtnLevel->SetClick([this] {
            PlayFormSound(SoundLevelTab);
            ChangePanelIndex(0);
            UpdateUI();
        });
    if (m_TabBtnStar != nullptr)
        m_TabBtnStar->SetClick([this] {
            PlayFormSound(SoundStarTab);
            // The click is reported only once a hero is set, since the report needs the id; the
            // tab itself changes either way.
            if (m_RoleInfo)
                ReportClick(m_RoleInfo->RoleId, 21, 1, "角色升星" + std::to_string(m_RoleInfo->RoleId));
            ChangePanelIndex(1);
            UpdateUI();
        });
    if (m_BtnUp == nullptr) return;
    m_BtnUp->SetClick([this] { OnClick(); });
    // Touch handlers are added, not replaced, so old ones are removed first; a second binding
    // would otherwise start and end each press twice.
    m_BtnUp->ClearTouch();
    m_BtnUp->AddTouchBegin([this] { OnTouchBegin(); });
    m_BtnUp->AddTouchEnd([this] { OnTouchEnd(); });
}

// Call with isupgrade true after a step on the same hero: the open tab then stays, so a player
// raising stars is not thrown back to the level tab. Any other call returns to tab 0.
void RoleUpPanel::SetInfo(const VONewRoleInfo& data, bool isupgrade) {
    m_RoleInfo = data;
    if (!isupgrade) ChangePanelIndex(0);
    UpdateUI();
}

void RoleUpPanel::UpdateUI() {
    // The page is set before the hero check, so tabs respond even while no hero is set. The
    // refreshes below dereference m_RoleInfo and must only be reached past that check.
    childviews::SetPage(m_CtrlPanelSwitch, m_CurPanelIndex);
    if (!m_RoleInfo) return;
    if (m_CurPanelIndex == 0) {
        RefreshLevelPanel();
    } else {
        RefreshStarPanel();
    }
}

// The controller page is the only record of whether the step is possible: page 1 means yes. The
// answer is as old as the last refresh, and a missing controller counts as off.
bool RoleUpPanel::Enabled() const {
    return m_CtrlBtnUpLevel != nullptr && m_CtrlBtnUpLevel->SelectedIndex() == 1;
}

void RoleUpPanel::RefreshLevelPanel() {
    const NewRoleManager& heroes = NewRoleManager::Instance();
    const int roleId = m_RoleInfo->RoleId;
    std::string msg;
    Result result;
    // The level tab offers one of two steps. The flag is kept in a member because OnRepeat and
    // OnClick treat a breakthrough differently: it opens a confirmation first, so it neither
    // repeats nor plays the animation at once.
    m_BreakThrough = heroes.IsRoleNeedBreakThrough(roleId);
    if (m_BreakThrough) {
        result = heroes.IsCanRoleBreakThrough(roleId, msg);
        m_OnBtnUpCallback = [this] { TryRoleBreakThrough(); };
        SetCaptions(m_BtnUp, LocalizedText("text_role_1_btn_breakthrough"),
                    LocalizedText("text_role_1_btn_breakthrough_1"));
    } else {
        result = heroes.IsCanRoleLevelUp(roleId, msg);
        m_OnBtnUpCallback = [this] { TryRoleLevelUp(); };
        SetCaptions(m_BtnUp, LocalizedText("text_role_1_btn_levelup"),
                    LocalizedText("text_role_1_btn_levelup_1"));
    }
    childviews::SetPage(m_CtrlBtnUp, 0);
    SetText(m_Root, "levelMax", LocalizedText("text_role_1_prompt_levelmax"));
    // Only Success turns the button on. Every other result looks the same here; the breakthrough
    // action asks again later for the exact reason.
    childviews::SetPage(m_CtrlBtnUpLevel, result == Result::Success ? 1 : 0);
    childviews::SetPage(m_CtrlMaxLevel, m_RoleInfo->RoleLevel == m_RoleInfo->RoleMaxLevel ? 1 : 0);
    ShowItems(m_RoleInfo->UpgradeItemList);
}

void RoleUpPanel::RefreshStarPanel() {
    const int phase = m_RoleInfo->RoleStarPhase;
    SetStarCaptions(m_BtnUp, phase);
    std::string msg;
    const Result result = NewRoleManager::Instance().IsCanRoleStarUp(m_RoleInfo->RoleId, msg);
    // A true value left by the level tab would make OnRepeat pause after one star step and would
    // suppress the animation on a tap.
    m_BreakThrough = false;
    m_OnBtnUpCallback = [this] { TryRoleStarUp(); };
    childviews::SetPage(m_CtrlBtnUp, 1);
    // The fill is the share of phases done: phase 2 of 5 gives 0.4. The cast matters, as integer
    // division would give 0 for every phase below the maximum.
    if (m_ImgBtnUpStarLevel != nullptr)
        m_ImgBtnUpStarLevel->SetFillAmount(static_cast<float>(phase) / static_cast<float>(RoleStarPhases()));
    if (m_TextBtnUpStar != nullptr) m_TextBtnUpStar->SetText(std::to_string(phase));
    SetText(m_Root, "levelMax", LocalizedText("text_role_1_prompt_starmax"));
    childviews::SetPage(m_CtrlBtnUpLevel, result == Result::Success ? 1 : 0);
    childviews::SetPage(m_CtrlMaxLevel, m_RoleInfo->RoleStar == m_RoleInfo->RoleMaxStar ? 1 : 0);
    ShowItems(m_RoleInfo->RisingStarItemList);
}

// Shows at most three costs. A list of five fills three cells and selects page 3; an empty list
// selects page 0. Cells beyond the count keep their old content, so readers must respect
// m_ItemsShown.
void RoleUpPanel::ShowItems(const std::vector<VOItemInfo>& list) {
    m_ItemsShown = std::min(static_cast<int>(list.size()), 3);
    childviews::SetPage(m_CtrlAmount, m_ItemsShown);
    for (int i = 0; i < m_ItemsShown; ++i)
        m_ItemList[static_cast<size_t>(i)].SetShow(list[static_cast<size_t>(i)]);
}

// Returns pointers to the panel's own cells, so they must not outlive the panel, and a later
// refresh changes what they show.
std::vector<const RoleEquipConsumeItem*> RoleUpPanel::ShownItems() const {
    std::vector<const RoleEquipConsumeItem*> items;
    for (int i = 0; i < m_ItemsShown; ++i)
        items.push_back(&m_ItemList[static_cast<size_t>(i)]);
    return items;
}

void RoleUpPanel::TryRoleLevelUp() {
    // The sound is chosen before the step is tried, because a refresh during the call may change
    // the button's state. The manager is called even when the button is off, and it decides what
    // happens then.
    PlayFormSound(Enabled() ? SoundLevelUp : SoundRefused);
    NewRoleManager::Instance().RoleLevelUpOnce(m_RoleInfo->RoleId, true);
}

void RoleUpPanel::TryRoleStarUp() {
    PlayFormSound(Enabled() ? SoundStarUp : SoundRefused);
    NewRoleManager::Instance().RoleStarUpOnce(m_RoleInfo->RoleId, true);
}

// Has two outcomes besides the sound. With the button on, it opens a confirmation and the
// breakthrough happens only in its confirm action. With the button off, it offers help with the
// first material that is short.
void RoleUpPanel::TryRoleBreakThrough() {
    const bool enabled = Enabled();
    PlayFormSound(enabled ? SoundBreakThroughAsk : SoundRefused);
    NewRoleManager& heroes = NewRoleManager::Instance();
    const int roleId = m_RoleInfo->RoleId;
    if (enabled) {
        // Looks up the row of the current level, before the breakthrough. If there is none, skill
        // group 0 is passed on.
        const DRNewRoleLevel* row = heroes.GetDrRoleLevel(roleId, m_RoleInfo->RoleLevel);
        RoleLevelUpTipsFormData data;
        data.ShowType = GetRoleLevelUpTipsShowType(row != nullptr ? row->SkillGroup() : 0);
        data.RoleCEList = GetRoleLevelUpTipsRoleCEList();
        data.ConsumeItemInfoList = m_RoleInfo->UpgradeItemList;
        // The confirm action takes the hero id and the animation by value and not the panel
        // itself, so it acts on the hero asked about even if the panel has moved to another hero
        // by then.
        std::function<void()> ani = m_SpineAni;
        data.ConfirmAction = [roleId, ani] {
            PlayFormSound(SoundBreakThrough);
            NewRoleManager::Instance().RoleBreakThrough(roleId);
            if (ani) ani();
        };
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleLevelUpTipsForm, std::any(std::move(data)));
        return;
    }
    std::string msg;
    // Asks for the reason again, since the button's page only says yes or no. Any refusal other
    // than missing materials ends here with nothing but the refusal sound.
    if (heroes.IsCanRoleBreakThrough(roleId, msg) != Result::PropInsufficient) return;
    ItemManager& items = ItemManager::Instance();
    for (const VOItemInfo& cost : m_RoleInfo->UpgradeItemList) {
        if (items.IsEnoughItem(cost.Id, cost.Num)) continue;
        if (IGrowthForms* forms = IGrowthForms::Current()) {
            // Only the gap is requested: a cost of 50 with 20 owned gives 30.
            const VOItemInfo missing(cost.Id, cost.Num - items.GetItemNum(cost.Id));
            forms->OpenMaterialShortage(RewardUtility::VOItemInfoToVOUIItemInfo(missing),
                                        GrowthLevelType::Hero, roleId);
        }
        // Stops at the first item that is short, so one tap opens at most one shortage form even
        // if several materials are lacking.
        return;
    }
}

// Gives the current RoleCE and, if the hero has a stored record, the value one level higher. The
// result can hold zero, one or two entries, so callers must check its size.
std::vector<int> RoleUpPanel::GetRoleLevelUpTipsRoleCEList() const {
    if (!m_RoleInfo) return {};
    std::vector<int> list{m_RoleInfo->RoleCE};
    DBRef<DBNewRoleInfo> record = NewRoleManager::Instance().GetDBRoleInfo(m_RoleInfo->RoleId);
    if (!record) return list;
    // The level is raised on a copy; raising it through the reference would change the stored hero
    // just to compute a preview.
    DBNewRoleInfo next = *record;
    ++next.roleLevel;
    list.push_back(VONewRoleInfo(next).RoleCE);
    return list;
}

void RoleUpPanel::OnTouchBegin() {
    m_Touch.Begin([this] { OnRepeat(); });
}

// One repeat of a held button. It runs the stored action first and checks the button afterwards,
// so a step whose refresh turns the button off ends the repeating.
void RoleUpPanel::OnRepeat() {
    if (m_OnBtnUpCallback) m_OnBtnUpCallback();
    // Marks the hold as used, even if the step was refused. A hold that repeated three times
    // therefore makes three steps, not a fourth from the click on release.
    m_Touch.SetPressActed(true);
    // A breakthrough is paused after its first call; repeating it would open the confirmation
    // again and again while the button is held.
    if (Enabled() && !m_BreakThrough) {
        if (m_SpineAni) m_SpineAni();
    } else {
        m_Touch.Pause();
    }
}

void RoleUpPanel::OnTouchEnd() {
    m_Touch.Pause();
}

void RoleUpPanel::OnClick() {
    // Read before the action runs, because the action may refresh the panel; the animation depends
    // on the state the player tapped.
    const bool enabled = Enabled();
    // Comes before the hold check, so the click that ends a hold also opens the hint window, and a
    // quick tap after it can show the hint.
    if (enabled) m_Touch.TapTip();
    if (m_Touch.PressActed()) return;
    if (m_OnBtnUpCallback) m_OnBtnUpCallback();
    if (enabled && !m_BreakThrough && m_SpineAni) m_SpineAni();
}

void RoleUpPanel::StopTouch() {
    m_Touch.Pause();
}

// The order level, star, skill must match GetRedTagObj, since ids and objects correspond only by
// position.
std::vector<int> RoleUpPanel::GetRedTag(int index) const {
    return {CommonUtilityUI::RoleId2RedTagId(index, RedTagTypeEnum::LevelUpSwitchBtn),
            CommonUtilityUI::RoleId2RedTagId(index, RedTagTypeEnum::StarUpSwitchBtn),
            CommonUtilityUI::RoleId2RedTagId(index, RedTagTypeEnum::SkillUpSwitchBtn)};
}

std::vector<uikit::GObject*> RoleUpPanel::GetRedTagObj() const {
    return {At<uikit::GObject>(m_TabBtnLevel, "effect.effect"),
            At<uikit::GObject>(m_TabBtnStar, "effect.effect"),
            At<uikit::GObject>(m_TabBtnSkill, "effect.effect")};
}

// ---------------------------------------------------------------- weapon panel

void RoleArmsPanel::Init(uikit::GComponent* root, uikit::GObject* upEffectPos, std::function<void()> ani) {
    m_Root = root;
    m_UpEffectPos = upEffectPos;
    m_SpineAni = std::move(ani);
    if (root == nullptr) return;
    SetText(root, "level", LocalizedText("text_role_title_level"));
    SetText(root, "typeAdd", LocalizedText("text_role_1_title_attributesbonus"));
    SetText(root, "attack", LocalizedText("text_role_attribute_attack"));
    SetText(root, "hp", LocalizedText("text_role_attribute_hp"));
    SetText(root, "def", LocalizedText("text_role_attribute_defense"));
    SetText(root, "BattleText", LocalizedText("text_roleupgrade_combatpower"));
    if (UIEffectComponent* effects = GameEntry::UIEffect()) {
        // The order attack, HP, defence fixes the indexes 1 to 3 that PlayUpTextEffect expects.
        const char* graphs[] = {"effect_Attack", "effect_Hp", "effect_Def"};
        for (int i = 0; i < 3; ++i) {
            auto* graph = At<uikit::GGraph>(root, graphs[i]);
            if (graph == nullptr) continue;
            // The effect may be delivered after the panel is gone. The callback checks this weak
            // pointer before it touches any member; the captured panel pointer alone could not
            // tell.
            std::weak_ptr<bool> alive = m_Alive;
            effects->ShowUIEffect(m_TextEffect, *graph, [this, alive, i](engine::GameObject* effect) {
                if (alive.expired() || effect == nullptr) return;
                // Slots are shifted by one, so attack is 1, HP 2 and defence 3, and slot 0 is not
                // filled here.
                m_Effects[static_cast<size_t>(i + 1)] = effect->GetComponent<engine::ParticleSystem>();
            });
        }
    }
    m_UpPanel = At<uikit::GComponent>(root, "armsUpLevel");
    if (m_UpPanel != nullptr) {
        m_GoodsControl = childviews::ControllerOf(m_UpPanel, "showItem");
        m_UpPanelSwitch = childviews::ControllerOf(m_UpPanel, "upTypeSwitch");
        m_MaxLevelCtrl = childviews::ControllerOf(m_UpPanel, "LevelMax");
        SetText(m_UpPanel, "upLevel", LocalizedText("text_role_1_btn_levelup"));
        SetText(m_UpPanel, "upStar", LocalizedText("text_role_1_btn_risestar"));
        if (uikit::GObject* tab = m_UpPanel->FindChild("upLevel"))
            tab->SetClick([this] {
                PlayFormSound(SoundLevelTab);
                // Set before RefreshBtn so that a refresh with isupgrade true, arriving later,
                // reopens the tab the player chose.
                m_CurrentUpPanel = 0;
                childviews::SetPage(m_UpPanelSwitch, 0);
                RefreshBtn(0);
            });
        if (uikit::GObject* tab = m_UpPanel->FindChild("upStar"))
            tab->SetClick([this] {
                PlayFormSound(SoundStarTab);
                m_CurrentUpPanel = 1;
                childviews::SetPage(m_UpPanelSwitch, 1);
                RefreshBtn(1);
            });
        m_UpBtn = At<uikit::GComponent>(m_UpPanel, "upBtn");
    }
    ShowEffect(m_UpBtn, "effect", m_EffectId);
    SetText(m_UpBtn, "level_Text", LocalizedText("text_role_1_phase", ""));
    m_UpBtnStatus = childviews::ControllerOf(m_UpBtn, "CtrlEnable");
    m_UpBtnControll = childviews::ControllerOf(m_UpBtn, "CtrlMode");
    childviews::SetUrl(m_UpBtn, "LevelUp", CommonUtilityUI::GetLocalizationImgUrl("RoleLevelBtn"));
    childviews::SetUrl(m_UpBtn, "StarUp", CommonUtilityUI::GetLocalizationImgUrl("RoleLevelStarBtn"));
    InitItemList(m_UpPanel);
}

void RoleArmsPanel::InitItemList(uikit::GComponent* root) {
    for (int i = 0; i < 3; ++i)
        m_ItemList[static_cast<size_t>(i)].Init(
            At<uikit::GComponent>(root, "item_" + std::to_string(i) + ".item"));
}

// Counts a number up from the old to the new value. Both ends lose their fraction, so 120.9 to
// 135.2 runs from 120 to 135.
void RoleArmsPanel::CountUp(const char* path, float from, float to) {
    auto* text = At<uikit::TextField>(m_Root, path);
    if (text == nullptr) return;
    const int start = static_cast<int>(std::trunc(from));
    const int end = static_cast<int>(std::trunc(to));
    auto running = m_AttributeDic.find(text);
    if (running != m_AttributeDic.end()) {
        // A count still running on this text is killed first, or two tweens would write to the
        // same field. The text is set to the new start so that it does not stay at a half-way
        // number.
        if (running->second) {
            text->SetText(std::to_string(start));
            running->second.Kill();
        }
        m_AttributeDic.erase(running);
    }
    m_AttributeDic[text] = UIExtension::TweenTextValue(*text, start, end, RoleInfoBanner::CountDuration,
                                                       RoleInfoBanner::CountDelay, "", "");
}

// With isupgrade true the three attributes count up and the chosen tab is kept; otherwise the tab
// returns to level and the numbers appear at once.
void RoleArmsPanel::Refresh(const VONewWeaponInfo& data, int roleId, bool isupgrade) {
    const VOAttributeInfo now = RoleFormula::GetWeaponAttributeInfo(data);
    if (isupgrade) {
        // Must be computed before m_WeaponData is overwritten below, as the old data is the start
        // of the count. With no earlier weapon, start and end are equal and the numbers stay put.
        const VOAttributeInfo before =
            m_WeaponData ? RoleFormula::GetWeaponAttributeInfo(*m_WeaponData) : now;
        CountUp("attackValue", before.GetValue(AttributeTypeEnum::ATTACK),
                now.GetValue(AttributeTypeEnum::ATTACK));
        CountUp("hpValue", before.GetValue(AttributeTypeEnum::HP), now.GetValue(AttributeTypeEnum::HP));
        CountUp("defValue", before.GetValue(AttributeTypeEnum::DEFENSE),
                now.GetValue(AttributeTypeEnum::DEFENSE));
    } else {
        m_CurrentUpPanel = 0;
        // Running counts belong to the weapon shown before; left alive, they would overwrite the
        // plain values set below.
        for (auto& [text, tween] : m_AttributeDic)
            if (tween) tween.Kill();
        m_AttributeDic.clear();
        SetText(m_Root, "attackValue",
                std::to_string(static_cast<int>(now.GetValue(AttributeTypeEnum::ATTACK))));
        SetText(m_Root, "hpValue", std::to_string(static_cast<int>(now.GetValue(AttributeTypeEnum::HP))));
        SetText(m_Root, "defValue",
                std::to_string(static_cast<int>(now.GetValue(AttributeTypeEnum::DEFENSE))));
    }
    m_WeaponData = data;
    m_CurrentRoleId = roleId;
    SetText(m_Root, "armsName", data.WeaponName);
    childviews::SetPage(At<uikit::GObject>(m_Root, "armsStar"), data.WeaponStar, "starNum");
    SetText(m_Root, "levelValue_Current", std::to_string(data.WeaponLevel));
    // Both defaults stand if the base row cannot be read. If only the level row fails, tableTop is
    // already set and just the combat value stays 0.
    int tableTop = 0;
    int weaponCE = 0;
    try {
        const DRNewWeaponBase& base = DataTableUtility::GetDRWeaponBaseNew(data.WeaponId);
        if (base.WeaponLevel().size() > 1) tableTop = base.WeaponLevel()[1];
        weaponCE = DataTableUtility::GetDRWeaponLevelNew(data.WeaponId, data.WeaponLevel).WeaponCE();
    } catch (const std::exception&) {
    }
    // Compares with the table's top level, not the present cap. With a top of 60 and a cap of 40,
    // level 40 shows "/40", while level 60 shows the localized maximum text.
    SetText(m_Root, "leveValue_Max",
            "/" + (data.WeaponLevel == tableTop ? LocalizedText("text_role_1_levelmax")
                                                : std::to_string(data.WeaponMaxLevel)));
    SetText(m_Root, "BattleValueText", std::to_string(weaponCE));
    childviews::SetUrl(m_Root, "weaponIcon", data.WeaponIcon);
    childviews::SetPage(m_UpPanelSwitch, m_CurrentUpPanel);
    RefreshBtn(m_CurrentUpPanel);
    // The tab choice lasts for one refresh. Step actions and tab clicks set it again, so only a
    // refresh following one of them reopens the star tab.
    m_CurrentUpPanel = 0;
    if (uikit::GObject* button = At<uikit::GObject>(m_Root, "WeaponBtn")) {
        // The weapon is read when clicked, not when bound, so the gallery receives a copy of the
        // data current at that moment.
        button->SetClick([this] {
            if (!m_WeaponData) return;
            WeaponUpgradeGalleryData gallery;
            gallery.VoNewWeaponInfo = *m_WeaponData;
            gallery.roleId = m_CurrentRoleId;
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::WeaponUpgradeGallery, std::any(gallery));
        });
    }
}

bool RoleArmsPanel::Enabled() const {
    return m_UpBtnStatus != nullptr && m_UpBtnStatus->SelectedIndex() == 1;
}

// Rebuilds the button for tab 0 (level or breakthrough) or any other index (star): costs,
// captions, action, maximum prompt and state. It needs weapon data and returns without changes
// before the first Refresh.
void RoleArmsPanel::RefreshBtn(int index) {
    if (!m_WeaponData) return;
    const NewRoleManager& heroes = NewRoleManager::Instance();
    const VONewWeaponInfo& data = *m_WeaponData;
    const int roleId = m_CurrentRoleId;
    std::string msg;
    bool enabled = false;
    if (index != 0) {
        ReportClick(roleId, 42, 4, "角色武器升星" + std::to_string(roleId));
        enabled = heroes.IsCanWeaponStarUp(roleId, msg) == Result::Success;
        ShowItems(data.RisingStarItemList);
        SetStarCaptions(m_UpBtn, data.WeaponStarPhase);
        // WeaponPhases is an integer, so the cast on the phase keeps the fraction: phase 3 gives
        // 0.6.
        SetFill(m_UpBtn, static_cast<float>(data.WeaponStarPhase) / WeaponPhases);
        SetText(m_UpBtn, "level", std::to_string(data.WeaponStarPhase));
        childviews::SetPage(m_UpBtnControll, 1);
        const int phase = data.WeaponStarPhase;
        // The action keeps the answer, phase and hero of this refresh. It sets m_CurrentUpPanel
        // before calling the manager, so that a refresh raised during the call already finds the
        // star tab chosen.
        upCallback = [this, enabled, phase, roleId] {
            // A step from phase 4 completes the star and gets its own sound; phases 0 to 3 use the
            // ordinary one. The refusal sound takes precedence over both.
            PlayFormSound(!enabled ? SoundRefused : phase == LastPhase ? SoundWholeStar : SoundStarUp);
            m_CurrentUpPanel = 1;
            NewRoleManager::Instance().WeaponStarUp(roleId);
        };
        childviews::SetPage(m_MaxLevelCtrl, data.WeaponStar == data.WeaponMaxStar ? 1 : 0);
        SetText(m_UpPanel, "levelMax", LocalizedText("text_role_1_prompt_starmax"));
        m_ShowsBreakThrough = false;
    } else {
        ShowItems(data.UpgradeItemList);
        // The step's own kind decides between a breakthrough and a level-up: the hero manager refuses
        // the other kind, so a caption guessed from the cost list could leave the weapon stuck.
        m_ShowsBreakThrough = heroes.IsWeaponNeedBreakThrough(roleId);
        if (m_ShowsBreakThrough) {
            enabled = heroes.IsCanWeaponBreakThrough(roleId, msg) == Result::Success;
            SetCaptions(m_UpBtn, LocalizedText("text_role_1_btn_breakthrough"),
                        LocalizedText("text_role_1_btn_breakthrough_1"));
            upCallback = [this, enabled, roleId] {
                PlayFormSound(enabled ? SoundBreakThrough : SoundRefused);
                m_CurrentUpPanel = 0;
                NewRoleManager::Instance().WeaponBreakThrough(roleId);
            };
        } else {
            enabled = heroes.IsCanWeaponLevelUp(roleId, msg) == Result::Success;
            SetCaptions(m_UpBtn, LocalizedText("text_role_1_btn_levelup"),
                        LocalizedText("text_role_1_btn_levelup_1"));
            upCallback = [this, enabled, roleId] {
                PlayFormSound(enabled ? SoundLevelUp : SoundRefused);
                m_CurrentUpPanel = 0;
                NewRoleManager::Instance().WeaponLevelUp(roleId);
            };
        }
        childviews::SetPage(m_UpBtnControll, 0);
        // Page 1 means the present cap is reached, which may lie below the table's top level; the
        // prompt below tells the two cases apart.
        childviews::SetPage(m_MaxLevelCtrl, data.WeaponLevel == data.WeaponMaxLevel ? 1 : 0);
        int tableTop = 0;
        try {
            const DRNewWeaponBase& base = DataTableUtility::GetDRWeaponBaseNew(data.WeaponId);
            if (base.WeaponLevel().size() > 1) tableTop = base.WeaponLevel()[1];
        } catch (const std::exception&) {
        }
        // At a cap of 40 with a table top of 60 the prompt is the star-up one; only at 60 is it
        // the maximum one. If the base row cannot be read, tableTop stays 0 and a weapon of level
        // 1 or above gets the star-up prompt.
        SetText(m_UpPanel, "levelMax",
                LocalizedText(data.WeaponLevel == tableTop ? "text_role_1_prompt_levelmax"
                                                           : "text_role_1_prompt_starup"));
    }
    // Must follow both branches: Enabled reads this page, and the touch handlers rely on it rather
    // than on the local value.
    childviews::SetPage(m_UpBtnStatus, enabled ? 1 : 0);
    BindButton();
}

void RoleArmsPanel::ShowItems(const std::vector<VOItemInfo>& list) {
    const int shown = std::min(static_cast<int>(list.size()), 3);
    childviews::SetPage(m_GoodsControl, shown);
    for (int i = 0; i < shown; ++i)
        m_ItemList[static_cast<size_t>(i)].SetShow(list[static_cast<size_t>(i)]);
}

void RoleArmsPanel::BindButton() {
    if (m_UpBtn == nullptr) return;
    m_UpBtn->SetClick([this] { OnClick(); });
    // This runs at every RefreshBtn, so the old touch handlers are removed first; otherwise each
    // refresh would add another pair.
    m_UpBtn->ClearTouch();
    m_UpBtn->AddTouchBegin([this] { OnTouchBegin(); });
    m_UpBtn->AddTouchEnd([this] { OnTouchEnd(); });
}

void RoleArmsPanel::OnTouchBegin() {
    if (!Enabled()) PlayFormSound(SoundRefused);
    // Forgets the previous press, so its success cannot trigger an animation at the end of this
    // one.
    m_PlayUpAni = false;
    m_Touch.Begin([this] { OnRepeat(); });
}

// Unlike the hero panel, the animation is not played at each repeat; a repeat that leaves the
// button on only notes it, and StopTouch plays it once.
void RoleArmsPanel::OnRepeat() {
    if (upCallback) upCallback();
    m_Touch.SetPressActed(true);
    if (!Enabled()) {
        PlayFormSound(SoundRefused);
        m_Touch.Pause();
    } else {
        // Not reset when a later repeat finds the button off, so a hold that succeeded twice and
        // then ran out still plays the animation on release.
        m_PlayUpAni = true;
    }
}

void RoleArmsPanel::OnTouchEnd() {
    StopTouch();
}

// Ends the hold and plays the pending animation. Clearing the flag makes a second call harmless,
// for example a touch end after the owner has already stopped the touch.
void RoleArmsPanel::StopTouch() {
    m_Touch.Pause();
    if (m_PlayUpAni && m_SpineAni) m_SpineAni();
    m_PlayUpAni = false;
}

void RoleArmsPanel::OnClick() {
    const bool enabled = Enabled();
    if (enabled) m_Touch.TapTip();
    if (m_Touch.PressActed()) return;
    if (upCallback) upCallback();
    // No breakthrough check is needed as in the hero panel: the weapon's breakthrough action calls
    // the manager directly, without a confirmation.
    if (enabled && m_SpineAni) m_SpineAni();
}

// Accepts indexes 1 to 3 only, matching the slots filled in Init. The play is counted even if the
// particle system has not arrived or no longer exists.
void RoleArmsPanel::PlayUpTextEffect(bool play, int index) {
    if (!play || index < 1 || index > 3) return;
    ++m_EffectPlays[static_cast<size_t>(index)];
    if (engine::ParticleSystem* particles = m_Effects[static_cast<size_t>(index)].Get()) particles->Play();
}

void RoleArmsPanel::AddUpEffect(const VOAttributeInfo& curInfo, const VOAttributeInfo& origInfo,
                                bool isUpgrade) {
    if (m_UpEffectPos == nullptr) return;
    // The anchor's position is passed together with its parent, since X and Y are relative to that
    // parent and would be misplaced under another one.
    m_UpPropertyEffectCtr.AddUpEffect(m_UpEffectPos->Parent(), {m_UpEffectPos->X(), m_UpEffectPos->Y()},
                                      curInfo, origInfo, isUpgrade);
}

void RoleArmsPanel::OnDestroy() {
    m_UpPropertyEffectCtr.RemoveAllEffect();
    // Pauses directly instead of calling StopTouch, which could start the animation while the
    // panel is being torn down.
    m_Touch.Pause();
    // The counts write to text fields of this panel, so they are killed before those fields can go
    // away.
    for (auto& [text, tween] : m_AttributeDic)
        if (tween) tween.Kill();
    m_AttributeDic.clear();
}

// The order level, star must match GetRedTagObj, as the pairs are formed by position.
std::vector<int> RoleArmsPanel::GetRedTag(int roleIdIndex) const {
    return {CommonUtilityUI::RoleId2RedTagId(roleIdIndex, RedTagTypeEnum::WeaponLevelUpSwitchBtn),
            CommonUtilityUI::RoleId2RedTagId(roleIdIndex, RedTagTypeEnum::WeaponStarUpSwitchBtn)};
}

std::vector<uikit::GObject*> RoleArmsPanel::GetRedTagObj() const {
    return {At<uikit::GObject>(m_UpPanel, "upLevel.effect.effect"),
            At<uikit::GObject>(m_UpPanel, "upStar.effect.effect")};
}

} // namespace game
