/*
 * Runs the hero cultivation screen: it wires the panels once, shows one hero and repaints when a
 * growth step is answered. OnOpen takes the hero from the user data and shows either a locked
 * preview or the full cultivation view. Hero switches and answered events meet in RefreshRoleView,
 * which reads a fresh record, compares it with m_CurrentRoleInfo and passes it to the panels.
 * Success popups follow after a delay, by which time the form may be closed or gone, so their
 * actions carry their own data. OnClose gives back events and red dots and forgets the record.
 */
#include "game/ui/role/RoleEquipCultivateForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimer.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBReceiveBreakthroughRewardEvent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleSkillLevelReSetEvent.h"
#include "game/database/events/DBRoleSkillLevelUpEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleWeaponLevelUpEvent.h"
#include "game/database/events/DBRoleWeaponStarUpEvent.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/heroes/AttributeTypeEnum.h"
#include "game/heroes/CommonGetRewardFormData.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RoleFormula.h"
#include "game/heroes/VOBreakthroughRewardInfo.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/RedTagTypeEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"
#include "game/ui/role/RoleLevelUpSuccessTipsFormData.h"
#include "game/ui/role/UpgradeSuccessTipsFormData.h"
#include "game/ui/role/WeaponStarUpSuccessTipsFormData.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/ModelLoader.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int FormEffect = 10020;
constexpr int SoundSkill = 50103;
constexpr int SoundReward = 50102;
constexpr int SoundReturn = 50116;
// The values index both EffectGraphs and m_Effects, and the loop in OnInit counts the same four,
// so they must keep one order.
enum Effect { Breakthrough = 0, LevelUp = 1, StarUp = 2, RankUp = 3 };
constexpr std::pair<const char*, int> EffectGraphs[] = {{"breakthroughEffect", 10014},
                                                        {"levelUpEffect", 10012},
                                                        {"starUpEffect", 10028},
                                                        {"breakthroughEffect_2", 10030}};

// The cast is unchecked, so e must be a DBResponseEvent. OnUINotify, whose argument is read as
// UINotifyEventArgs, does not call this.
bool Failed(const fw::GameEventArgs& e) {
    return static_cast<const DBResponseEvent&>(e).ResponseResult == DBResponseResultEnum::FAILURE;
}

void PlayOpenAni(uikit::GComponent* com) {
    if (com == nullptr) return;
    if (uikit::Transition* open = childviews::TransitionOf(com, "OpenAni")) open->Play();
}

} // namespace

// Pairs each event id with a method of this object. Nothing is subscribed yet; OnOpen and OnClose
// switch the whole list on and off through m_Subscriptions.
GameEventSubscriptions::HandlerList RoleEquipCultivateForm::Handlers() {
    auto on = [this](const char* name, void (RoleEquipCultivateForm::*fn)(const fw::GameEventArgs&)) {
        return fw::EventHandler::Bind(this, name,
                                      [this, fn](void*, const fw::GameEventArgs& e) { (this->*fn)(e); });
    };
    return {
        {DBRoleWeaponLevelUpEvent::EventId(), on("weaponLevelUp", &RoleEquipCultivateForm::OnWeaponLevelUp)},
        {DBRoleWeaponStarUpEvent::EventId(), on("weaponStarUp", &RoleEquipCultivateForm::OnWeaponStarUp)},
        {DBRoleLevelUpEvent::EventId(), on("levelUp", &RoleEquipCultivateForm::OnRoleLevelUp)},
        {DBRoleBreakThroughEvent::EventId(), on("breakThrough", &RoleEquipCultivateForm::OnRoleBreakThrough)},
        {DBRoleStarUpEvent::EventId(), on("starUp", &RoleEquipCultivateForm::OnRoleStarUp)},
        {DBReceiveBreakthroughRewardEvent::EventId(),
         on("reward", &RoleEquipCultivateForm::OnReceiveBreakthroughReward)},
        {DBRoleSkillLevelUpEvent::EventId(), on("skillLevelUp", &RoleEquipCultivateForm::OnSkillLevelUp)},
        {DBSkillChipRelatedEvent::EventId(), on("skillChip", &RoleEquipCultivateForm::OnSkillChip)},
        {DBRoleSkillLevelReSetEvent::EventId(), on("skillReset", &RoleEquipCultivateForm::OnSkillLevelReset)},
        {UINotifyEventArgs::EventId(), on("notify", &RoleEquipCultivateForm::OnUINotify)}};
}

RoleEquipCultivateForm::RoleEquipCultivateForm() : m_Subscriptions(Handlers()) {}

// The bound handlers hold this, so a copy builds its own list; a copied one would call the form it
// was copied from.
RoleEquipCultivateForm::RoleEquipCultivateForm(const RoleEquipCultivateForm& other)
    : FGuiForm(other), m_Subscriptions(Handlers()) {}

// Covers a form destroyed without a close: events and red dots are given up here as well. OnClose
// leaves the delays running, so those still pending are ended here.
RoleEquipCultivateForm::~RoleEquipCultivateForm() {
    m_Subscriptions.UnsubscribeAll();
    RemoveRedTag();
    for (const std::shared_ptr<GameTimer>& timer : m_Delays)
        if (timer) timer->Destroy();
}

// ---------------------------------------------------------------- set-up

void RoleEquipCultivateForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    auto* rolePanel = At<uikit::GComponent>(UI, "rolePanel");
    // The panels are members of this form and reach it through these callbacks: the list reports a
    // hero, the banner a skill index, the bottom switch a page, and the two upgrade panels ask for
    // the figure's Show animation.
    m_RoleSwitchList.Init(At<uikit::ListView>(UI, "topPanel"), [this](int roleId) { OnRoleSwitch(roleId); });
    auto* infoPanel = At<uikit::GComponent>(rolePanel, "roleInfoPanel");
    m_RoleInfoBanner.Init(infoPanel, At<uikit::GObject>(infoPanel, "UpEffectPos"),
                          [this](int index) { OpenSkillPanel(index); });
    m_RoleUpPanel.Init(At<uikit::GComponent>(rolePanel, "upBtnPanel"), [this] { PlaySpineAni(); });
    m_RoleBottomPanel.Init(At<uikit::GComponent>(UI, "bottomPanel"),
                           [this](int index) { MainPanelSwitch(index); });
    auto* armsPanel = At<uikit::GComponent>(UI, "armsPanel");
    m_RoleArmsPanel.Init(armsPanel, At<uikit::GObject>(armsPanel, "UpEffectPos"), [this] { PlaySpineAni(); });
    m_RoleBottomArmsPanel.Init(At<uikit::GComponent>(rolePanel, "lockInfo"));
    m_SkillDescribePanel =
        std::make_unique<SkillDescribePanel>(At<uikit::GComponent>(UI, "skillDescribePanel"));
    if (m_SkillDescribePanel && UI->FindChild("skillDescribePanel") != nullptr)
        UI->FindChild("skillDescribePanel")->SetVisible(false);

    UIEffectComponent* effects = GameEntry::UIEffect();
    if (auto* graph = At<uikit::GGraph>(UI, "effect"); graph != nullptr && effects != nullptr)
        effects->ShowUIEffect(FormEffect, *graph, nullptr);
    m_RoleSpineCom = At<uikit::GComponent>(UI, "roleSpine");
    m_RoleSpine = At<uikit::ModelLoader>(m_RoleSpineCom, "rolespine");
    if (effects != nullptr) {
        for (int i = 0; i < 4; ++i) {
            auto* graph = At<uikit::GGraph>(m_RoleSpineCom, EffectGraphs[i].first);
            if (graph == nullptr) continue;
            std::weak_ptr<bool> alive = m_Alive;
            effects->ShowUIEffect(
                EffectGraphs[i].second, *graph, [this, alive, i](engine::GameObject* effect) {
                    // The effect may arrive after the form is destroyed; m_Alive has then expired
                    // and this must not be touched.
                    if (alive.expired() || effect == nullptr) return;
                    m_Effects[static_cast<size_t>(i)] = effect->GetComponent<engine::ParticleSystem>();
                    // Stopped on arrival, so that it waits for PlayEffect instead of running when
                    // the screen opens.
                    if (engine::ParticleSystem* particles = m_Effects[static_cast<size_t>(i)].Get())
                        particles->Stop(true, true);
                });
        }
    }
    m_TopActive = childviews::ControllerOf(UI, "topActive");
    m_BottomActive = childviews::ControllerOf(UI, "bottomActive");
    m_Unlock = childviews::ControllerOf(At<uikit::GObject>(UI, "bg.bg"), "unlock");
    m_UpPanelActive = childviews::ControllerOf(rolePanel, "upPanelActive");
    m_PanelSwitch = childviews::ControllerOf(UI, "panelSwitch");
    m_Mask = UI->FindChild("mask");
    m_StarSkillPanel = At<uikit::GComponent>(UI, "StarSkillPanel");
    SetText(UI, "backBtn.BtnText", LocalizedText("text_role_1_btn_return"));
    SetText(rolePanel, "closeBtn.BtnText", LocalizedText("text_role_1_btn_return"));
    if (uikit::GObject* back = UI->FindChild("backBtn")) back->SetClick([this] { OnReturn(); });
    if (uikit::GObject* close = At<uikit::GObject>(rolePanel, "closeBtn"))
        close->SetClick([this] { OnReturn(); });
    if (uikit::GObject* left = UI->FindChild("btnLeft")) left->SetClick([this] { LeftBtn(); });
    if (uikit::GObject* right = UI->FindChild("btnRight")) right->SetClick([this] { RightBtn(); });
    if (uikit::GObject* reward = At<uikit::GObject>(rolePanel, "rewardBtn"))
        reward->SetClick([this] { OpenRewardPanel(); });
    if (uikit::GObject* data = At<uikit::GObject>(infoPanel, "StarSkillData"))
        data->SetClick([this] { OpenStarSkillPanel(); });
    if (m_StarSkillPanel != nullptr) {
        m_StarSkillPanel->SetClick([this] { CloseStarSkillPanel(); });
        m_StarSkillPanel->SetVisible(false);
    }
}

void RoleEquipCultivateForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload opening ends here, with nothing subscribed or shown; OnClose tests the same flag
    // and skips the matching clean-up.
    if (IsPreLoadUI || UI == nullptr) return;
    if (m_Mask != nullptr) m_Mask->SetVisible(false);
    IsCanUpLoadArchives = false;
    const auto* data = std::any_cast<RoleEquipCultivateFormData>(&userData);
    if (data == nullptr) {
        // Every screen that shows a hero names it; without one the form shows nothing but its return.
        fw::Log::Warning("RoleEquipCultivateForm: opened without the hero to show.");
        return;
    }
    m_OpenData = *data;
    m_Subscriptions.SubscribeAll();
    ShowSpine();
    // The preview builds a record from the id, selects page 0 of the four controllers and fills
    // just the banner and the lock info. It fills no paging list and binds no red dots.
    if (!IsCultivation()) {
        m_CurrentRoleInfo = VONewRoleInfo(m_OpenData.RoleId, true);
        for (uikit::Controller* c : {m_TopActive, m_BottomActive, m_Unlock, m_UpPanelActive})
            childviews::SetPage(c, 0);
        m_RoleBottomArmsPanel.Refresh(*m_CurrentRoleInfo);
        m_RoleInfoBanner.Refresh(*m_CurrentRoleInfo, false, false);
    } else {
        for (uikit::Controller* c : {m_TopActive, m_BottomActive, m_Unlock, m_UpPanelActive})
            childviews::SetPage(c, 1);
        m_RoleSwitchList.Refresh(m_OpenData.RoleList, m_OpenData.RoleId);
        m_RoleBottomPanel.Refresh(m_OpenData.RoleId);
        RefreshRoleView(false, false);
        // Comes after the paging list has been filled, because the red dots are bound to its
        // cells.
        AddRedTag();
    }
    MainPanelSwitch(0);
    PlayOpenAni(UI);
    PlayOpenAni(At<uikit::GComponent>(UI, "rolePanel.roleInfoPanel"));
    PlayOpenAni(At<uikit::GComponent>(UI, "rolePanel"));
    CheckGuide();
}

void RoleEquipCultivateForm::OnClose(bool isShutdown, const std::any& userData) {
    if (!IsPreLoadUI) {
        childviews::SetPage(m_PanelSwitch, 0);
        m_Subscriptions.UnsubscribeAll();
        RemoveRedTag();
        m_RoleArmsPanel.OnDestroy();
        m_RoleInfoBanner.Disable();
        // Without the reset the next opening would be compared with this hero and play growth
        // effects for the difference.
        m_CurrentRoleInfo.reset();
        if (m_SkillDescribePanel) m_SkillDescribePanel->Close();
        CloseStarSkillPanel();
    }
    FGuiForm::OnClose(isShutdown, userData);
}

// ---------------------------------------------------------------- the shown hero

VONewRoleInfo RoleEquipCultivateForm::GetRoleInfo(int roleId) const {
    if (!IsCultivation()) return VONewRoleInfo(roleId, true);
    return NewRoleManager::Instance().GetRoleInfo(m_OpenData.RoleId);
}

// Reads the record anew and hands it to the banner and both upgrade panels. With isupgrade the
// banner counts up from the former values, without it they are set at once; isUnLockSkill leaves
// the banner's skill buttons unchanged.
void RoleEquipCultivateForm::RefreshRoleView(bool isupgrade, bool isUnLockSkill) {
    // The hero is no longer new once its screen has shown it. The list is the manager's own (not a
    // copy), which it hands out read-only for the menus' marks.
    auto& gained = const_cast<std::vector<int>&>(NewRoleManager::Instance().GetNewRoleIdList());
    std::erase(gained, m_OpenData.RoleId);
    VONewRoleInfo record = GetRoleInfo(m_OpenData.RoleId);
    // The comparison needs the former record and so runs before m_CurrentRoleInfo is replaced.
    ComparedRoleInfo(m_CurrentRoleInfo, record);
    m_CurrentRoleInfo = record;
    m_RoleInfoBanner.Refresh(record, isupgrade, isUnLockSkill);
    m_RoleUpPanel.SetInfo(record, isupgrade);
    m_RoleArmsPanel.Refresh(record.WeaponInfo, record.RoleId, isupgrade);
}

// Plays the value effect of each banner row whose number differs between the two records, and
// tells the weapon panel the same for its slots. With no former record, after an opening or a hero
// switch, nothing is played. A drop counts as much as a rise, as the test is for inequality.
void RoleEquipCultivateForm::ComparedRoleInfo(const std::optional<VONewRoleInfo>& current,
                                              const VONewRoleInfo& next) {
    if (!current) return;
    const std::array<float, RoleInfoBanner::RowCount> before = RoleInfoBanner::RowValues(*current);
    const std::array<float, RoleInfoBanner::RowCount> after = RoleInfoBanner::RowValues(next);
    const DRNewRoleBase* row = nullptr;
    try {
        row = &DataTableUtility::GetDRRoleBaseNew(next.RoleId);
    } catch (const std::exception&) {
    }
    for (int i = 0; i < RoleInfoBanner::RowCount; ++i) {
        // The raw values are compared, not the shown ones: attack going from 100.2 to 100.6 plays
        // the effect although the row reads 100 both times.
        if (before[static_cast<size_t>(i)] == after[static_cast<size_t>(i)]) continue;
        const bool scored = row != nullptr && i < static_cast<int>(row->RoleScore().size());
        m_RoleInfoBanner.PlayTextEff(i, scored ? row->RoleScore()[static_cast<size_t>(i)] : 0);
    }
    const VOAttributeInfo weaponBefore = RoleFormula::GetWeaponAttributeInfo(current->WeaponInfo);
    const VOAttributeInfo weaponAfter = RoleFormula::GetWeaponAttributeInfo(next.WeaponInfo);
    const AttributeTypeEnum kinds[] = {AttributeTypeEnum::ATTACK, AttributeTypeEnum::HP,
                                       AttributeTypeEnum::DEFENSE};
    // Weapon slots count from 1 and kinds from 0: slot 1 is attack, 2 is hp, 3 is defense. The
    // panel is called for each slot and gets the result of the comparison as its flag.
    for (int slot = 1; slot <= 3; ++slot) {
        const AttributeTypeEnum kind = kinds[slot - 1];
        m_RoleArmsPanel.PlayUpTextEffect(weaponBefore.GetValue(kind) != weaponAfter.GetValue(kind), slot);
    }
}

// m_OpenData.RoleId changes before ShowSpine, RefreshRoleView and AddRedTag, which work on the
// shown hero. The former record is dropped, since the difference between two heroes is not growth
// and must not play the value effects.
void RoleEquipCultivateForm::OnRoleSwitch(int roleId) {
    RemoveRedTag();
    m_OpenData.RoleId = roleId;
    m_CurrentRoleInfo.reset();
    ShowSpine();
    RefreshRoleView(false, false);
    AddRedTag();
}

// SingleSwitch picks the neighbour, wrapping at the ends, and comes back through the list's
// callback to OnRoleSwitch, so nothing needs refreshing here.
void RoleEquipCultivateForm::LeftBtn() {
    m_RoleSwitchList.SingleSwitch(-1);
}

void RoleEquipCultivateForm::RightBtn() {
    m_RoleSwitchList.SingleSwitch(1);
}

void RoleEquipCultivateForm::MainPanelSwitch(int index) {
    childviews::SetPage(m_PanelSwitch, index);
    if (index != 1) return;
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ClickBtn(CommonUtilityUI::GetRoleId2Index(m_OpenData.RoleId, 35, 3),
                      "角色：" + std::to_string(m_OpenData.RoleId) + "切换到装备界面", 1);
}

// ---------------------------------------------------------------- the animated display

void RoleEquipCultivateForm::ShowSpine() {
    // Stays false until the new model is loaded, and also if loading fails; PlaySpineAni does
    // nothing meanwhile.
    m_SpineComplete = false;
    if (m_RoleSpine == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    m_RoleSpine->SetLoadedCallback([this, alive](bool loaded) {
        if (!alive.expired() && loaded) SetSpine();
    });
    // The id and a fixed 1 are joined as text: hero 12 gives spine_role_121.
    m_RoleSpine->SetUrl(std::string("ui://") + VONewRoleInfo::SpinePackage + "/spine_role_" +
                        std::to_string(m_OpenData.RoleId) + "1");
}

void RoleEquipCultivateForm::SetSpine() {
    m_SpineComplete = true;
    engine::SkeletonAnimation* skeleton = m_RoleSpine != nullptr ? m_RoleSpine->Skeleton() : nullptr;
    if (skeleton == nullptr) return;
    // Show and Idle blend into each other over 0.2 seconds in both directions; without a mix the
    // pose would jump at the change.
    skeleton->SetMix("Show", "Idle", 0.2f);
    skeleton->SetMix("Idle", "Show", 0.2f);
    skeleton->SetAnimation(0, "Idle", true);
}

void RoleEquipCultivateForm::PlaySpineAni() {
    if (!m_SpineComplete || m_RoleSpine == nullptr) return;
    engine::SkeletonAnimation* skeleton = m_RoleSpine->Skeleton();
    if (skeleton == nullptr) return;
    // Clears what plays and waits on track 0, so that quick upgrade steps start Show afresh. Idle
    // is queued behind it, as Show runs once and the figure would otherwise stop moving at its
    // end.
    skeleton->ClearTrack(0);
    skeleton->SetAnimation(0, "Show", false);
    skeleton->AddAnimation(0, "Idle", true);
}

// The argument is one of the Effect values and is not range-checked. An effect that has not
// arrived yet is skipped.
void RoleEquipCultivateForm::PlayEffect(int which) {
    if (engine::ParticleSystem* particles = m_Effects[static_cast<size_t>(which)].Get()) particles->Play();
}

// ---------------------------------------------------------------- skills and rewards

void RoleEquipCultivateForm::OpenSkillPanel(int selelctSkill) {
    PlayFormSound(SoundSkill);
    try {
        // selelctSkill is the button's position in the banner. A hero with two skills accepts 0
        // and 1, while 2 returns without opening anything. A lookup that throws ends the same way.
        const std::vector<int>& skills = DataTableUtility::GetDRRoleBaseNew(m_OpenData.RoleId).NewRoleSkill();
        if (selelctSkill < 0 || selelctSkill >= static_cast<int>(skills.size()) || !m_SkillDescribePanel)
            return;
        m_SkillDescribePanel->ShowDescribePanel(skills[static_cast<size_t>(selelctSkill)]);
    } catch (const std::exception&) {
    }
}

void RoleEquipCultivateForm::OpenStarSkillPanel() {
    if (m_StarSkillPanel == nullptr || !m_CurrentRoleInfo) return;
    SetText(m_StarSkillPanel, "title", LocalizedText("text_star_title"));
    struct Line {
        int star;
        std::string text;
    };
    // Shared, because the list keeps the renderer after this method has returned; a local vector
    // would be gone by the time a cell is drawn again.
    auto lines = std::make_shared<std::vector<Line>>();
    for (const DRNewRoleStar* star : DataTableUtility::GetRoleStarByStar(
             m_OpenData.RoleId, DataTableUtility::GetRoleStarLimitNew(m_OpenData.RoleId))) {
        const DRStarSkillLib* skill = DataTableUtility::GetStarSkillByID(star->StarSkillID());
        // A star without a library skill gets no line, so a line's index does not tell its star;
        // the star is stored along with the text.
        if (skill == nullptr) continue;
        lines->push_back({star->RoleStar(), LocalizedText(skill->EffectDesID())});
    }
    const int current = m_CurrentRoleInfo->RoleStar;
    if (auto* list = At<uikit::ListView>(m_StarSkillPanel, "skillDescribeList")) {
        list->SetItemRenderer([lines, current](int index, uikit::GObject* item) {
            if (item == nullptr || index >= static_cast<int>(lines->size())) return;
            const Line& line = (*lines)[static_cast<size_t>(index)];
            SetText(item, "skillLevel", std::to_string(line.star));
            SetText(item, "Describe", line.text);
            // Page 1 marks a skill still out of reach: with 3 stars, the line for star 3 gets page
            // 0 and the one for star 4 gets page 1. The star count is the one at opening.
            childviews::SetPage(item, current < line.star ? 1 : 0, "c1");
        });
        list->SetItemCount(static_cast<int>(lines->size()));
    }
    m_StarSkillPanel->SetVisible(true);
}

void RoleEquipCultivateForm::CloseStarSkillPanel() {
    if (m_StarSkillPanel == nullptr) return;
    if (auto* list = At<uikit::ListView>(m_StarSkillPanel, "skillDescribeList")) list->SetItemCount(0);
    m_StarSkillPanel->SetVisible(false);
}

bool RoleEquipCultivateForm::CheckStatus() {
    const VOBreakthroughRewardInfo reward =
        NewRoleManager::Instance().GetRoleBreakthroughRewardInfo(m_OpenData.RoleId);
    VOBreakthroughRewardInfo copy = reward;
    for (int state : copy.BreakthroughRewardReceivedState())
        if (state == 1) return true;
    return false;
}

void RoleEquipCultivateForm::OpenRewardPanel() {
    PlayFormSound(SoundReward);
    VOBreakthroughRewardInfo reward =
        NewRoleManager::Instance().GetRoleBreakthroughRewardInfo(m_OpenData.RoleId);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BreakthroughRewardForm, std::any(std::move(reward)));
}

// ---------------------------------------------------------------- red dots

void RoleEquipCultivateForm::AddRedTag() {
    if (!IsCultivation()) return;
    RemoveRedTag();
    const int i = ShownRoleIndex();
    std::vector<int> ids;
    std::vector<uikit::GObject*> objects;
    // Joins ids and views by position and keeps both lists equally long: three ids with two views
    // bind the third id to null, and surplus views are dropped. The loop below relies on this when
    // it reads objects[k].
    auto add = [&ids, &objects](std::vector<int> more, std::vector<uikit::GObject*> at) {
        for (size_t k = 0; k < more.size(); ++k) {
            ids.push_back(more[k]);
            objects.push_back(k < at.size() ? at[k] : nullptr);
        }
    };
    add(m_RoleBottomPanel.GetRedTag(i), m_RoleBottomPanel.GetRedTagObj());
    add(m_RoleUpPanel.GetRedTag(i), m_RoleUpPanel.GetRedTagObj());
    add(m_RoleSwitchList.GetRedTag(), m_RoleSwitchList.GetRedTagObj());
    add(m_RoleArmsPanel.GetRedTag(i), m_RoleArmsPanel.GetRedTagObj());
    add(m_RoleInfoBanner.GetRedTagId(i), m_RoleInfoBanner.GetRedTagObj());
    add({CommonUtilityUI::RoleId2RedTagId(i, RedTagTypeEnum::RoleRewardBtn)},
        {At<uikit::GObject>(UI, "rolePanel.rewardBtn.redTag.effect")});
    for (size_t k = 0; k < ids.size(); ++k)
        RedTagBinding::Subscribe(ids[k], objects[k]);
    // Kept for RemoveRedTag, since the ids depend on the shown hero and could not be worked out
    // again after a switch.
    m_BoundRedTags = std::move(ids);
}

void RoleEquipCultivateForm::RemoveRedTag() {
    for (int id : m_BoundRedTags)
        RedTagBinding::UnSubscribe(id);
    m_BoundRedTags.clear();
}

// ---------------------------------------------------------------- leaving

void RoleEquipCultivateForm::OnReturn() {
    UpLoadGameInfo();
    PlayFormSound(SoundReturn);
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ClickBtn(27, "角色：" + std::to_string(m_OpenData.RoleId) + "，退出角色装备界面", 1);
    Close();
}

void RoleEquipCultivateForm::UpLoadGameInfo() {
    // Without a change since the opening or the last upload nothing is sent. The flag is cleared
    // before the call, so a second tap on return does not upload again.
    if (!IsCanUpLoadArchives) return;
    IsCanUpLoadArchives = false;
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->UpLoadAllDbData([](bool) {}, false, CloudUploadTrigger::HeroForm);
}

// ---------------------------------------------------------------- events

void RoleEquipCultivateForm::Delay(std::function<void()> action) {
    // The action runs after PopupDelay unless the form has been destroyed by then. Closing the
    // form does not stop it, so an action should bring its data along instead of reading
    // m_CurrentRoleInfo, which OnClose clears.
    std::weak_ptr<bool> alive = m_Alive;
    std::shared_ptr<GameTimer> timer = CommonUtility::DelayExecute(
        PopupDelay,
        [alive, action = std::move(action)] {
            if (!alive.expired()) action();
        },
        true);
    std::erase_if(m_Delays, [](const std::shared_ptr<GameTimer>& t) { return !t || t->IsDestroyed(); });
    if (timer) m_Delays.push_back(std::move(timer));
}

void RoleEquipCultivateForm::OnRoleLevelUp(const fw::GameEventArgs& e) {
    // A refused step changes neither the screen nor the upload flag.
    if (Failed(e)) return;
    PlayEffect(LevelUp);
    RefreshRoleView(true, false);
    IsCanUpLoadArchives = true;
}

// Shows a breakthrough in two parts. At once the figure takes the mask's child index, the mask
// appears, the effects play and the numbers count up. After the delay the mask goes, the figure
// returns to its old index and the success form opens.
void RoleEquipCultivateForm::OnRoleBreakThrough(const fw::GameEventArgs& e) {
    if (Failed(e)) return;
    const auto& event = static_cast<const DBRoleBreakThroughEvent&>(e);
    if (m_RoleSpineCom != nullptr && m_Mask != nullptr && UI != nullptr) {
        m_SpineIndex = UI->IndexOf(m_RoleSpineCom);
        UI->SetIndexOf(m_RoleSpineCom, UI->IndexOf(m_Mask));
    }
    if (m_Mask != nullptr) m_Mask->SetVisible(true);
    PlayEffect(Breakthrough);
    PlayEffect(LevelUp);
    // Type 1 is passed on as a skill unlock, so the banner leaves its skill buttons as they were.
    RefreshRoleView(true, event.SkillHandleType == 1);
    // Copied out of the event, because the delayed action runs after this handler has returned and
    // e is just a reference. Without a role in the event the shown hero is used.
    const int roleId = event.Role ? event.Role->roleId : m_OpenData.RoleId;
    const int skillId = event.SkillId;
    const int skillHandleType = event.SkillHandleType;
    std::shared_ptr<VONewRoleInfo> prev = event.PrevRoleInfo;
    Delay([this, roleId, skillId, skillHandleType, prev] {
        if (m_Mask != nullptr) m_Mask->SetVisible(false);
        if (m_RoleSpineCom != nullptr && UI != nullptr && m_SpineIndex >= 0)
            UI->SetIndexOf(m_RoleSpineCom, m_SpineIndex);
        ShowRoleLevelUpTipsSuccessForm(roleId, skillId, skillHandleType, prev);
    });
    IsCanUpLoadArchives = true;
}

void RoleEquipCultivateForm::OnRoleStarUp(const fw::GameEventArgs& e) {
    if (Failed(e)) return;
    const auto& event = static_cast<const DBRoleStarUpEvent&>(e);
    RefreshRoleView(true, false);
    PlayEffect(StarUp);
    // The refresh above has already replaced the record, so this is the new phase. Phase 0 is
    // treated as a completed star; any other phase is a step in between and gets no popup.
    if (m_CurrentRoleInfo && m_CurrentRoleInfo->RoleStarPhase == 0) {
        m_RoleUpPanel.StopTouch();
        PlayEffect(RankUp);
        UpgradeSuccessTipsFormData data;
        data.IsRole = true;
        data.RoleId = event.Role ? event.Role->roleId : m_OpenData.RoleId;
        if (event.NewPrevRoleInfo) data.VORoleInfos.push_back(*event.NewPrevRoleInfo);
        data.VORoleInfos.push_back(*m_CurrentRoleInfo);
        Delay([data] {
            UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::UpgradeSuccessTipsForm, std::any(data));
        });
    }
    IsCanUpLoadArchives = true;
}

void RoleEquipCultivateForm::OnWeaponLevelUp(const fw::GameEventArgs& e) {
    if (Failed(e)) return;
    const auto& event = static_cast<const DBRoleWeaponLevelUpEvent&>(e);
    // Type 2 adds the breakthrough effect to the level-up effect, which plays in either case.
    if (event.Type == 2) PlayEffect(Breakthrough);
    IsCanUpLoadArchives = true;
    PlayEffect(LevelUp);
    RefreshRoleView(true, false);
}

void RoleEquipCultivateForm::OnWeaponStarUp(const fw::GameEventArgs& e) {
    if (Failed(e)) return;
    const auto& event = static_cast<const DBRoleWeaponStarUpEvent&>(e);
    PlayEffect(StarUp);
    RefreshRoleView(true, false);
    if (m_CurrentRoleInfo && m_CurrentRoleInfo->WeaponInfo.WeaponStarPhase == 0) {
        m_RoleArmsPanel.StopTouch();
        PlayEffect(RankUp);
        const int roleId = event.RoleId;
        // With no former weapon in the event the old level cap is given as 0.
        const int before = event.PrevWeaponInfo ? event.PrevWeaponInfo->WeaponMaxLevel : 0;
        // A copy, since the popup opens later, when the form may show another hero or have dropped
        // its record.
        const VONewWeaponInfo weapon = m_CurrentRoleInfo->WeaponInfo;
        Delay([this, roleId, before, weapon] { ShowWeaponStarUpSuccessTipsForm(roleId, before, weapon); });
    }
    IsCanUpLoadArchives = true;
}

void RoleEquipCultivateForm::OnReceiveBreakthroughReward(const fw::GameEventArgs& e) {
    const auto& event = static_cast<const DBReceiveBreakthroughRewardEvent&>(e);
    if (Failed(e)) {
        CommonUtilityUI::FlyUIText(event.Message);
        return;
    }
    if (event.Data) CommonUtilityUI::ShowGetReward(event.Data);
    RefreshRoleView(true, false);
}

void RoleEquipCultivateForm::OnSkillLevelUp(const fw::GameEventArgs& e) {
    if (Failed(e)) return;
    RefreshRoleView(true, false);
    IsCanUpLoadArchives = true;
}

void RoleEquipCultivateForm::OnSkillChip(const fw::GameEventArgs& e) {
    if (Failed(e)) return;
    RefreshRoleView(true, false);
    // A purchase also gets a message; the other chip changes are seen just in the refreshed view.
    if (static_cast<const DBSkillChipRelatedEvent&>(e).notifyEnum == ChipNotifyEnum::BUY)
        CommonUtilityUI::FlyUIText(LocalizedText("text_chip_Buy"));
    IsCanUpLoadArchives = true;
}

void RoleEquipCultivateForm::OnSkillLevelReset(const fw::GameEventArgs& e) {
    if (Failed(e)) {
        IsCanUpLoadArchives = true;
        return;
    }
    RefreshRoleView(true, false);
    CommonUtilityUI::FlyUIText(LocalizedText("text_Skillupgrade_reset"));
    IsCanUpLoadArchives = true;
}

void RoleEquipCultivateForm::OnUINotify(const fw::GameEventArgs& e) {
    // The view is read again without a growth step. With isupgrade false the banner sets its
    // numbers at once, which also ends a count-up still running.
    if (static_cast<const UINotifyEventArgs&>(e).NotifyType == UINotifyType::PropRefresh)
        RefreshRoleView(false, false);
}

void RoleEquipCultivateForm::ShowRoleLevelUpTipsSuccessForm(
    int roleId, int skillId, int skillHandleType, const std::shared_ptr<VONewRoleInfo>& prevRoleInfo) {
    (void)skillId;
    RoleLevelUpSuccessTipsFormData data;
    data.ShowType = skillHandleType;
    // The former record, if there is one, comes before the new one. The new one is read from the
    // manager now, when the popup opens, and not when the breakthrough was answered.
    if (prevRoleInfo) data.VORoleInfoList.push_back(*prevRoleInfo);
    data.VORoleInfoList.push_back(NewRoleManager::Instance().GetRoleInfo(roleId));
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleLevelUpSuccessTipsForm, std::any(std::move(data)));
}

void RoleEquipCultivateForm::ShowWeaponStarUpSuccessTipsForm(int roleId, int prevWeaponLvLimit,
                                                             const VONewWeaponInfo& weaponInfo) {
    WeaponStarUpSuccessTipsFormData data;
    data.RoleId = roleId;
    data.BeforeLvLimit = prevWeaponLvLimit;
    data.WeaponInfo = weaponInfo;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::WeaponStarUpSuccessTipsForm,
                            std::any(std::move(data)));
}

} // namespace game
