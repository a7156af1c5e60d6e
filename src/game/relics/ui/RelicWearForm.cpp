/*
 * Lets the player pick a hero, see that hero's relic grids, talents and bag, and wear, level up or
 * unlock from there. The form wires the main panel to the info and level-up pop-ups with callbacks
 * and passes database events on to them. The main panel reloads its data from RelicManager on each
 * refresh, and the list renderers read it by index. Red dot ids derive from m_CurrentRole, so the
 * hero's bindings are dropped before that field changes and made again after the lists are filled.
 * A chosen relic waits in m_SelectRelic until a grid is picked or the choice is cancelled.
 */
#include "game/relics/ui/RelicWearForm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "framework/EventHandler.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/database/events/DBRelicGridUnlockEvent.h"
#include "game/database/events/DBRelicLevelUpEvent.h"
#include "game/database/events/DBRelicUnstallEvent.h"
#include "game/database/events/DBRelicWearEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/relics/RelicManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/RedTagTypeEnum.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int SoundClick = 10001;
// The talents and the red dots of their entries.
constexpr std::pair<int, RedTagTypeEnum> TalentRedTags[] = {{40001, RedTagTypeEnum::RelicTalentBtn1},
                                                            {40002, RedTagTypeEnum::RelicTalentBtn2},
                                                            {40003, RedTagTypeEnum::RelicTalentBtn3}};

// The default empty std::any opens a form without data.
void OpenForm(UIFormId id, const std::any& data = {}) {
    UIExtension::OpenUIForm(GameEntry::UI(), id, data);
}

// Accepts a null object, an object that is no component and an index past the last controller, and
// returns null for each. Callers therefore check just the result.
uikit::Controller* ControllerOf(uikit::GObject* object, int index) {
    auto* com = object != nullptr ? object->AsCom() : nullptr;
    return com != nullptr && com->ControllerCount() > index ? com->ControllerAt(index) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- main panel

RelicWearMainPanel::~RelicWearMainPanel() {
    // The count tween's getter and setter capture this, so it must not run on after the panel is
    // gone.
    if (m_CountTween.IsActive()) m_CountTween.Kill();
}

void RelicWearMainPanel::Init(uikit::GComponent* root, RelicClick onRelicClick,
                              std::function<void()> onReturn) {
    // Stored before the null check, so Open can tell from m_Root that there is no view and do
    // nothing.
    m_Root = root;
    m_OnRelicClick = std::move(onRelicClick);
    if (root == nullptr) return;
    m_SelectCtrl = ControllerOf(root, 0);
    m_BagCtrl = ControllerOf(root, 1);
    m_OpenAnim = root->TransitionAt(0);
    m_TipAnim = root->TransitionAt(1);
    m_RoleList = At<uikit::ListView>(root, "roleList");
    m_TalentList = At<uikit::ListView>(root, "talentList");
    m_GridList = At<uikit::ListView>(root, "gridList");
    m_BagList = At<uikit::ListView>(root, "bagList");
    auto* title = At<uikit::GComponent>(root, "talentTitle");
    m_TalentTitleCtrl = ControllerOf(title, 0);
    SetText(title, "title", LocalizedText("text_relics_talent"));
    SetText(title, "tip", LocalizedText("text_trial_none"));
    SetText(root, "emptyTip", LocalizedText("text_trial_none"));
    if (auto* info = At<uikit::Button>(root, "infoBtn")) {
        info->SetTitle(LocalizedText("text_relics_Atlas"));
        info->SetClick([this] { OnInfoBtn(); });
    }
    if (auto* allUp = At<uikit::Button>(root, "allUp")) {
        allUp->SetTitle(LocalizedText("text_relics_Onekeyupgrade"));
        allUp->SetClick([this] { OnAllUpBtn(); });
    }
    if (auto* back = At<uikit::Button>(root, "returnBtn")) {
        back->SetTitle(LocalizedText("text_role_1_btn_return"));
        // The callback is moved into the click handler, so onReturn is empty from here on and
        // can't be used further down.
        back->SetClick([onReturn = std::move(onReturn)] {
            PlayFormSound(SoundClick);
            if (onReturn) onReturn();
        });
    }
    m_SelectItem.Init(At<uikit::GComponent>(root, "selectBar.relicItem"), true);
    if (auto* cancel = At<uikit::Button>(root, "selectBar.cancelBtn")) {
        cancel->SetTitle(LocalizedText("text_equip_cancel"));
        cancel->SetClick([this] { OnCancelSelectRelicWear(); });
    }
    m_CombatTip = At<uikit::GComponent>(root, "combatTip");
    m_CombatTotal = At<uikit::TextField>(m_CombatTip, "total");
    m_CombatChange = At<uikit::TextField>(m_CombatTip, "change");
    if (m_RoleList != nullptr)
        m_RoleList->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnRoleListRender(index, item); });
    if (m_GridList != nullptr)
        m_GridList->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnRelicGridListRender(index, item); });
    if (m_TalentList != nullptr)
        m_TalentList->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnTalentListRender(index, item); });
    if (m_BagList != nullptr)
        m_BagList->SetItemRenderer(
            [this](int index, uikit::GObject* item) { OnRelicBagListRender(index, item); });
}

// Shows one hero's data. The order matters: the fields the renderers use are set first, then the
// lists are filled, and the red dots are bound last because they need the views the renderers
// record.
void RelicWearMainPanel::Open(const RelicWearFormData& data) {
    if (m_Root == nullptr) return;
    m_CurrentRole = data.SelectRoleId;
    // The starting value for the combat power tip. Later changes are measured against it.
    m_OriginalCombatPower = NewRoleManager::Instance().GetRoleAttack(m_CurrentRole);
    m_SelectRelic.reset();
    CloseSelectRelicPanel();
    m_RoleIdList = data.RoleIdList;
    // Sized before the list is filled, since OnRoleListRender stores a view only at an index that
    // already exists here.
    m_RoleRedTagObj.assign(m_RoleIdList.size(), nullptr);
    // The old controller belongs to the previous fill; OnRoleListRender sets this again when it
    // meets the current hero.
    m_CurrentRoleCtrl = nullptr;
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
    if (m_RoleList != nullptr) {
        m_RoleList->SetItemCount(static_cast<int>(m_RoleIdList.size()));
        for (size_t i = 0; i < m_RoleIdList.size(); ++i)
            if (m_RoleIdList[i].RoleId == m_CurrentRole) m_RoleList->ScrollTo(static_cast<int>(i));
    }
    RefreshRelicBagPanel();
    // No talent dots need unbinding on a fresh open, hence false.
    RefreshGridPanel(false);
    BindRoleRedTags(true);
    BindAllUpRedTag(true);
}

// Undoes the bindings made by Open and by later refreshes. m_CurrentRole must still be the hero
// they were made for, as the ids are worked out again from it.
void RelicWearMainPanel::Close() {
    BindRoleRedTags(false);
    BindAllUpRedTag(false);
    BindTalentRedTags(false);
    if (m_CountTween.IsActive()) m_CountTween.Kill();
}

// The id is built from the hero's position among all heroes, not from the hero id: a hero third in
// the list passes 2 to RoleId2RedTagId. An unknown hero gives 0, which the binding methods take as
// nothing to bind.
int RelicWearMainPanel::RoleRedTagId(int roleId, int kind) const {
    const std::vector<int>& all = NewRoleManager::Instance().GetAllRoleId();
    const auto at = std::find(all.begin(), all.end(), roleId);
    if (at == all.end()) return 0;
    return CommonUtilityUI::RoleId2RedTagId(static_cast<int>(at - all.begin()), kind);
}

// Binds or unbinds the dots on the hero icons. Unbinding works from m_RoleIdList, so that list
// must not be replaced while the dots are bound. A hero whose view was not recorded is skipped
// when binding.
void RelicWearMainPanel::BindRoleRedTags(bool on) {
    for (size_t i = 0; i < m_RoleIdList.size(); ++i) {
        const int id =
            RoleRedTagId(m_RoleIdList[i].RoleId, static_cast<int>(RedTagTypeEnum::RelicWearRoleIcon));
        if (id == 0) continue;
        if (on) {
            if (i < m_RoleRedTagObj.size() && m_RoleRedTagObj[i] != nullptr)
                RedTagBinding::Subscribe(id, m_RoleRedTagObj[i]);
        } else {
            RedTagBinding::UnSubscribe(id);
        }
    }
}

void RelicWearMainPanel::BindAllUpRedTag(bool on) {
    const int id = RoleRedTagId(m_CurrentRole, static_cast<int>(RedTagTypeEnum::RelicAllLevelUpBtn));
    if (id == 0) return;
    if (on) {
        RedTagBinding::Subscribe(id, m_Root != nullptr ? m_Root->FindByPath("allUp.redtag.effect") : nullptr);
        // The flag makes a repeated unbind do nothing, so Close may follow a role switch or
        // another Close.
        m_AllUpBound = true;
    } else if (m_AllUpBound) {
        RedTagBinding::UnSubscribe(id);
        m_AllUpBound = false;
    }
}

// Talents missing from m_RelicTalentRedTagObj are skipped in both directions. The map therefore
// has to be filled before binding and kept until unbinding is done.
void RelicWearMainPanel::BindTalentRedTags(bool on) {
    for (const auto& [talent, kind] : TalentRedTags) {
        const int id = RoleRedTagId(m_CurrentRole, static_cast<int>(kind));
        if (id == 0) continue;
        const auto it = m_RelicTalentRedTagObj.find(talent);
        if (it == m_RelicTalentRedTagObj.end()) continue;
        if (on) {
            RedTagBinding::Subscribe(id, it->second);
        } else {
            RedTagBinding::UnSubscribe(id);
        }
    }
}

void RelicWearMainPanel::RefreshRelicBagPanel() {
    m_AllRelic = RelicManager::Instance().GetRoleAllRelicInfo(m_CurrentRole);
    // Page 0 is the empty bag, page 1 the filled one.
    if (m_BagCtrl != nullptr) m_BagCtrl->SetSelectedIndex(m_AllRelic.empty() ? 0 : 1);
    if (m_BagList != nullptr) m_BagList->SetItemCount(static_cast<int>(m_AllRelic.size()));
}

// Pass true when talent dots are still bound for this same hero, as after a relic change. Open and
// OnRoleSwitch pass false: the first has none bound yet, the second has already dropped them.
void RelicWearMainPanel::RefreshGridPanel(bool unSubcribe) {
    m_GridData = RelicManager::Instance().GetRelicWearInfo(m_CurrentRole);
    // Has to run before the map is cleared, because the map tells which talents to unbind.
    if (unSubcribe) BindTalentRedTags(false);
    m_RelicTalentRedTagObj.clear();
    if (m_TalentTitleCtrl != nullptr)
        m_TalentTitleCtrl->SetSelectedIndex(m_GridData->AllRelicTalent.empty() ? 0 : 1);
    if (m_GridList != nullptr) m_GridList->SetItemCount(static_cast<int>(m_GridData->GridList.size()));
    if (m_TalentList != nullptr)
        m_TalentList->SetItemCount(static_cast<int>(m_GridData->AllRelicTalent.size()));
    // A relic still waiting for a grid survives the refresh, so the wear buttons are offered again
    // on the new entries.
    if (m_SelectRelic) SetGridsSelect(1);
    // Comes after the talent list is filled, since OnTalentListRender records the views the dots
    // attach to.
    BindTalentRedTags(true);
}

// Keeps one widget per entry view and runs Init when the widget is made. The returned reference
// stays valid as the pool grows, because std::map does not move its elements on insert.
RelicItem& RelicWearMainPanel::Pooled(std::map<uikit::GObject*, RelicItem>& pool, uikit::GObject* entry) {
    auto [it, made] = pool.try_emplace(entry);
    if (made) it->second.Init(entry != nullptr ? entry->AsCom() : nullptr, true);
    return it->second;
}

void RelicWearMainPanel::OnRoleListRender(int index, uikit::GObject* item) {
    const int roleId = m_RoleIdList[static_cast<size_t>(index)].RoleId;
    item->SetData(roleId);
    // OnRoleSwitch finds the entry by this name, so both places must build it alike.
    item->SetName("role_" + std::to_string(roleId));
    if (static_cast<size_t>(index) < m_RoleRedTagObj.size())
        m_RoleRedTagObj[static_cast<size_t>(index)] =
            item->AsCom() != nullptr ? item->AsCom()->FindByPath("effect.effect") : nullptr;
    // The icon name is the hero id followed by a 1: hero 12 gives img_role_121.
    childviews::SetUrl(item, "icon", "ui://Icon_Role/img_role_" + std::to_string(roleId) + "1");
    uikit::Controller* ctrl = ControllerOf(item, 0);
    if (ctrl != nullptr) {
        ctrl->SetSelectedIndex(roleId == m_CurrentRole ? 1 : 0);
        // Remembered so that the next switch can reset this entry without searching the list.
        if (roleId == m_CurrentRole) m_CurrentRoleCtrl = ctrl;
    }
    item->SetClick([this, roleId] { OnRoleSwitch(roleId); });
}

void RelicWearMainPanel::OnRoleSwitch(int roleId) {
    if (m_RoleList == nullptr) return;
    uikit::GObject* entry = m_RoleList->FindChild("role_" + std::to_string(roleId));
    uikit::Controller* ctrl = ControllerOf(entry, 0);
    // A hero whose entry isn't found, or who is already selected, changes nothing and plays no
    // sound.
    if (ctrl == nullptr || ctrl->SelectedIndex() == 1) return;
    PlayFormSound(SoundClick);
    // Both unbind calls must run while m_CurrentRole is still the old hero. After the change they
    // would work out the new hero's ids and leave the old bindings in place.
    BindAllUpRedTag(false);
    BindTalentRedTags(false);
    m_RelicTalentRedTagObj.clear();
    ctrl->SetSelectedIndex(1);
    if (m_CurrentRoleCtrl != nullptr) m_CurrentRoleCtrl->SetSelectedIndex(0);
    m_CurrentRoleCtrl = ctrl;
    m_CurrentRole = roleId;
    // Without this reset the next tip would compare the new hero's power with the old hero's.
    m_OriginalCombatPower = NewRoleManager::Instance().GetRoleAttack(m_CurrentRole);
    RefreshRelicBagPanel();
    RefreshGridPanel(false);
    BindAllUpRedTag(true);
}

void RelicWearMainPanel::OnRelicGridListRender(int index, uikit::GObject* item) {
    const VORelicGridInfo& grid = m_GridData->GridList[static_cast<size_t>(index)];
    item->SetName("grid_" + std::to_string(index));
    // The grid status is used directly as the page number, so the pages of the entry must follow
    // the status values.
    childviews::SetPage(item, grid.GridStatus);
    if (auto* wear = At<uikit::GObject>(item, "wearBtn")) {
        wear->SetData(grid.GridId);
        // The grid is looked up at click time and not captured, so the click uses the data of the
        // latest refresh. The range check covers a list that has become shorter.
        wear->SetClick([this, index] {
            if (m_GridData && static_cast<size_t>(index) < m_GridData->GridList.size())
                OnWearRelic(m_GridData->GridList[static_cast<size_t>(index)]);
        });
    }
    if (grid.GridStatus == DBRelicGridInfo::StatusLocked) {
        SetText(item, "unlockText", LocalizedText("text_chip_unlock", grid.UnlockLevel));
        if (auto* buy = At<uikit::GObject>(item, "buyBtn")) {
            buy->SetData(grid.GridId);
            SetText(buy, "price", std::to_string(grid.UnlockDiamond));
            // Just the id is captured, because the grid reference points into m_GridData, which a
            // refresh replaces.
            const int gridId = grid.GridId;
            buy->SetClick([this, gridId] { OnUnlockGridBtn(gridId); });
        }
    }
    // A grid without a relic leaves its relic view as it is and gets no click handler for it.
    if (grid.RelicInfo) {
        auto* entry = At<uikit::GComponent>(item, "relicItem");
        RelicItem& widget = Pooled(m_GridRelicItemPool, entry);
        widget.Show(*grid.RelicInfo);
        if (entry != nullptr) entry->SetClick([this, index] { OnGridRelicItemClick(index); });
    }
}

void RelicWearMainPanel::OnTalentListRender(int index, uikit::GObject* item) {
    const VORelicTalentItemInfo& talent = m_GridData->AllRelicTalent[static_cast<size_t>(index)];
    item->SetData(talent.RelicTalenType);
    childviews::SetUrl(item, "icon",
                       "ui://Ui_RelicWear/relictalent_" + std::to_string(talent.RelicTalenType));
    const bool many = talent.CurrentNumber > 1;
    childviews::SetPage(item, many ? 1 : 0);
    // A count above 1 is coloured and uses page 1: 2 of 4 gives a yellow 2 followed by /4, while 1
    // of 4 keeps a white 1 on page 0.
    SetText(item, "number",
            fw::Text::Format(many ? "[color=#ffd65a]{0}[/color]/{1}" : "[color=#ffffff]{0}[/color]/{1}",
                             talent.CurrentNumber, talent.TotalNumber));
    // Recorded for BindTalentRedTags, which RefreshGridPanel calls once the lists are filled.
    if (auto* com = item->AsCom())
        m_RelicTalentRedTagObj[talent.RelicTalenType] = com->FindByPath("redtag.effect");
    // The handler keeps its own copy, since a refresh replaces the vector the reference points
    // into.
    const VORelicTalentItemInfo copy = talent;
    item->SetClick([this, copy] {
        PlayFormSound(SoundClick);
        RelicManager::Instance().OpenTalentPopup(m_CurrentRole, copy);
    });
}

void RelicWearMainPanel::OnRelicBagListRender(int index, uikit::GObject* item) {
    const VOBagRelicItemInfo& bag = m_AllRelic[static_cast<size_t>(index)];
    item->SetName("relic_" + std::to_string(index));
    // ShowWearTip drives the worn label here and is passed on as the worn flag when the relic is
    // clicked.
    childviews::SetPage(item, bag.ShowWearTip ? 1 : 0);
    if (bag.ShowWearTip) SetText(item, "tip", LocalizedText("text_relics_Worn"));
    auto* entry = At<uikit::GComponent>(item, "relicItem");
    Pooled(m_BagRelicItemPool, entry).Show(bag.RelicItem);
    item->SetClick([this, index] { OnBagRelicItemClick(index); });
}

void RelicWearMainPanel::OnBagRelicItemClick(int index) {
    if (static_cast<size_t>(index) >= m_AllRelic.size()) return;
    PlayFormSound(SoundClick);
    // Copied before the callback runs, so the callback gets a relic that doesn't depend on
    // m_AllRelic staying unchanged.
    const VOBagRelicItemInfo bag = m_AllRelic[static_cast<size_t>(index)];
    if (m_OnRelicClick) m_OnRelicClick(bag.RelicItem, bag.ShowWearTip);
}

void RelicWearMainPanel::OnGridRelicItemClick(int index) {
    if (!m_GridData || static_cast<size_t>(index) >= m_GridData->GridList.size()) return;
    const std::optional<VORelicItemInfo> relic = m_GridData->GridList[static_cast<size_t>(index)].RelicInfo;
    if (!relic) return;
    PlayFormSound(SoundClick);
    // A relic clicked in a grid is being worn, so the flag is fixed to true.
    if (m_OnRelicClick) m_OnRelicClick(*relic, true);
}

// Starts the choice of a grid for a relic. With no unlocked grid it shows a hint and returns
// false, and the form then leaves the info pop-up open. An occupied grid counts as available,
// because just the locked status is tested.
bool RelicWearMainPanel::OpenSelectRelicPanel(const VORelicItemInfo& data) {
    const bool anyOpen =
        m_GridData && std::any_of(m_GridData->GridList.begin(), m_GridData->GridList.end(),
                                  [](const VORelicGridInfo& grid) {
                                      return grid.GridStatus != DBRelicGridInfo::StatusLocked;
                                  });
    if (!anyOpen) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_equip_hint"));
        return false;
    }
    m_SelectRelic = data;
    if (m_SelectCtrl != nullptr) m_SelectCtrl->SetSelectedIndex(1);
    SetGridsSelect(1);
    m_SelectItem.Show(data);
    return true;
}

void RelicWearMainPanel::SetGridsSelect(int page) {
    if (m_GridList == nullptr || !m_GridData) return;
    for (int i = 0; i < m_GridList->ItemCount(); ++i) {
        // Only an open grid offers the wear button: a locked one cannot take a relic.
        const bool offer =
            page == 1 && static_cast<size_t>(i) < m_GridData->GridList.size() &&
            m_GridData->GridList[static_cast<size_t>(i)].GridStatus != DBRelicGridInfo::StatusLocked;
        // Controller 1 of the entry carries the offer, so switching it leaves the status page set
        // by the renderer alone. Page 0 withdraws the offer from all entries.
        if (uikit::Controller* c = ControllerOf(m_GridList->ChildAt(i), 1))
            c->SetSelectedIndex(offer ? 1 : 0);
    }
}

void RelicWearMainPanel::OnWearRelic(const VORelicGridInfo& grid) {
    PlayFormSound(SoundClick);
    // Copied first, because CloseSelectRelicPanel clears m_SelectRelic. With no relic waiting, the
    // click just closes the selection.
    const std::optional<VORelicItemInfo> relic = m_SelectRelic;
    CloseSelectRelicPanel();
    if (relic) RelicManager::Instance().RelicWear(*relic, grid.GridId);
}

void RelicWearMainPanel::OnCancelSelectRelicWear() {
    PlayFormSound(SoundClick);
    CloseSelectRelicPanel();
}

// Clears the waiting relic as well as the display; if it stayed set, the next RefreshGridPanel
// would offer the wear buttons again.
void RelicWearMainPanel::CloseSelectRelicPanel() {
    m_SelectRelic.reset();
    SetGridsSelect(0);
    if (m_SelectCtrl != nullptr) m_SelectCtrl->SetSelectedIndex(0);
}

bool RelicWearMainPanel::InSelection() const {
    return m_SelectCtrl != nullptr && m_SelectCtrl->SelectedIndex() == 1;
}

void RelicWearMainPanel::OnUnlockGridBtn(int gridId) {
    PlayFormSound(SoundClick);
    RelicManager::Instance().UnlockGridByDiamond(m_CurrentRole, gridId);
}

void RelicWearMainPanel::OnInfoBtn() {
    PlayFormSound(SoundClick);
    OpenForm(UIFormId::RelicPokedexForm);
}

void RelicWearMainPanel::OnAllUpBtn() {
    PlayFormSound(SoundClick);
    // Sends the whole bag list from the last refresh and leaves it to RelicManager to decide what
    // can be levelled.
    RelicManager::Instance().AllRelicLevelUp(m_AllRelic);
}

// The tip comes first and compares the hero's present power with the stored one; the bag and the
// grids are then read again.
void RelicWearMainPanel::OnRelicChanged() {
    OpenCombatPowerTip();
    RefreshRelicBagPanel();
    RefreshGridPanel(true);
}

// An unlock changes the grids, so the bag is not reloaded and no power tip is shown.
void RelicWearMainPanel::OnRelicUnlock() {
    RefreshGridPanel(true);
}

// Shows how far the combat power moved and counts the total up or down to it. From 1200 to 1350
// the change reads 150 on page 1; from 1350 back to 1200 it reads 150 on page 0. An equal value
// shows nothing.
void RelicWearMainPanel::OpenCombatPowerTip() {
    const int now = NewRoleManager::Instance().GetRoleAttack(m_CurrentRole);
    if (now == m_OriginalCombatPower) return;
    const int from = m_OriginalCombatPower;
    if (m_CombatChange != nullptr) m_CombatChange->SetText(std::to_string(std::abs(now - from)));
    if (uikit::Controller* c = ControllerOf(m_CombatTip, 0)) c->SetSelectedIndex(now > from ? 1 : 0);
    if (m_CountTween.IsActive()) m_CountTween.Kill();
    // The count starts from the last settled power, even when a running count was just stopped
    // halfway.
    m_CountValue = static_cast<float>(from);
    if (m_CombatTotal != nullptr) m_CombatTotal->SetText(std::to_string(from));
    if (tween::TweenManager::Current() != nullptr) {
        m_CountTween =
            tween::To([this] { return m_CountValue; },
                      [this](float v) {
                          // The value is kept as a float between steps and rounded for display, so
                          // the total is shown as a whole number.
                          m_CountValue = v;
                          if (m_CombatTotal != nullptr)
                              m_CombatTotal->SetText(std::to_string(static_cast<int>(std::lround(v))));
                      },
                      static_cast<float>(now), CombatCountTime);
    } else if (m_CombatTotal != nullptr) {
        // Without a tween manager the final total is written at once.
        m_CombatTotal->SetText(std::to_string(now));
    }
    if (m_TipAnim != nullptr) m_TipAnim->Play();
    // Stored last, so the next change is measured from this value and the same change isn't shown
    // twice.
    m_OriginalCombatPower = now;
}

int RelicWearMainPanel::CombatTipPage() const {
    uikit::Controller* c = ControllerOf(m_CombatTip, 0);
    return c != nullptr ? c->SelectedIndex() : -1;
}

// ---------------------------------------------------------------- the form

GameEventSubscriptions::HandlerList RelicWearForm::Handlers() {
    // Wearing and taking off share one handler, as both call for the same refresh. Level-up and
    // unlock have their own because they also close the level-up pop-up.
    return {{DBRelicWearEvent::EventId(), fw::EventHandler::Of(this, &RelicWearForm::OnRelicChanged)},
            {DBRelicUnstallEvent::EventId(), fw::EventHandler::Of(this, &RelicWearForm::OnRelicChanged)},
            {DBRelicLevelUpEvent::EventId(), fw::EventHandler::Of(this, &RelicWearForm::OnRelicLevelUp)},
            {DBRelicGridUnlockEvent::EventId(), fw::EventHandler::Of(this, &RelicWearForm::OnRelicUnlock)}};
}

RelicWearForm::RelicWearForm() : m_Subscriptions(Handlers()) {}

// The copy builds handlers bound to itself; the panels are not copied and get their views in the
// copy's own OnInit.
RelicWearForm::RelicWearForm(const RelicWearForm& other) : FGuiForm(other), m_Subscriptions(Handlers()) {}

RelicWearForm::~RelicWearForm() {
    m_Subscriptions.UnsubscribeAll();
}

void RelicWearForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_RelicInfoPopupPanel.Init(At<uikit::GComponent>(UI, "reilcInfoPanel"));
    // From the info pop-up the player goes on to levelling up or to choosing a grid. The form sits
    // between them, so the pop-up and the main panel don't need to know each other.
    m_RelicInfoPopupPanel.BindCallBack(
        [this](const VORelicPropertyInfo& data) { OpenRelicLevelUpPopupPanel(data); },
        [this](const VORelicItemInfo& data) { OpenSelectRelicPanel(data); });
    // A relic clicked in the bag or in a grid opens the info pop-up, and the return button closes
    // the form.
    m_MainPanel.Init(
        At<uikit::GComponent>(UI, "mainPanel"),
        [this](const VORelicItemInfo& relic, bool worn) { m_RelicInfoPopupPanel.Open(relic, worn); },
        [this] { Close(); });
    m_RelicLevelUpPopupPanel.Init(At<uikit::GComponent>(UI, "relicLevelUpPanel"));
}

void RelicWearForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    const auto* data = std::any_cast<RelicWearFormData>(&userData);
    m_Subscriptions.SubscribeAll();
    if (data != nullptr) {
        m_MainPanel.Open(*data);
        return;
    }
    // Opened without data (a test or a direct open): the first hero and every hero.
    std::vector<VORelicRoleInfo> roles = RelicManager::Instance().GetRelicRoleInfo();
    // With no heroes at all the main panel isn't opened and keeps its initial state.
    if (!roles.empty()) m_MainPanel.Open(RelicWearFormData(roles.front().RoleId, roles));
}

// Events are dropped first, so no handler can refresh the panels while they are being closed.
void RelicWearForm::OnClose(bool isShutdown, const std::any& userData) {
    m_Subscriptions.UnsubscribeAll();
    m_MainPanel.Close();
    m_RelicInfoPopupPanel.Close();
    m_RelicLevelUpPopupPanel.Close();
    FGuiForm::OnClose(isShutdown, userData);
}

void RelicWearForm::OpenSelectRelicPanel(const VORelicItemInfo& data) {
    PlayFormSound(SoundClick);
    // The info pop-up closes once the selection has started. When no grid is open it stays, so the
    // player can choose something else.
    if (m_MainPanel.OpenSelectRelicPanel(data)) m_RelicInfoPopupPanel.Close();
}

void RelicWearForm::OpenRelicLevelUpPopupPanel(const VORelicPropertyInfo& data) {
    PlayFormSound(SoundClick);
    // A relic with no next step gets a message instead of the level-up pop-up, and the info pop-up
    // stays open.
    if (!RelicManager::Instance().HasNext(data.RelicItem.Id)) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_equip_UpgradeTips"));
        return;
    }
    // The data arrives by reference from the info pop-up's callback, so it is used before that
    // pop-up is closed.
    m_RelicLevelUpPopupPanel.Open(data);
    m_RelicInfoPopupPanel.Close();
}

void RelicWearForm::OnRelicChanged(void*, const fw::GameEventArgs&) {
    m_MainPanel.OnRelicChanged();
}

void RelicWearForm::OnRelicLevelUp(void*, const fw::GameEventArgs&) {
    // The level-up pop-up shows the relic as it was before, so it is closed before the main panel
    // refreshes.
    m_RelicLevelUpPopupPanel.Close();
    m_MainPanel.OnRelicChanged();
}

// Success refreshes the grids. Any other result offers a way to the mall, provided the SDK calls
// exist and their switch is on; otherwise nothing is shown.
void RelicWearForm::OnRelicUnlock(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBRelicGridUnlockEvent&>(e);
    if (args.ResponseResult == DBResponseResultEnum::SUCCESS) {
        m_RelicLevelUpPopupPanel.Close();
        m_MainPanel.OnRelicUnlock();
        return;
    }
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr || !sdk->GetInpSwitch()) return;
    // The tips form receives this function as its data. When run, it sets the mall target before
    // the menu opens on the mall, then closes this form. Without a target holder the menu still
    // opens.
    OpenForm(UIFormId::PropsTipsForm, std::any(std::function<void()>([this] {
                 if (IGetWayTargets* targets = IGetWayTargets::Current())
                     targets->SetMallTarget(MallDiamondTarget, 0);
                 OpenForm(UIFormId::MenuForm, std::any(MenuPanelIndexEnum::Mall));
                 Close();
             })));
}

} // namespace game
