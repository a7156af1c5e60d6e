/*
 * Fills a page with two lists of hero cells, owned heroes above a filtered set of locked ones, and
 * opens the hero screen for the one tapped. Tab taps, opening and hero change events all end in
 * UpdateUI, which reloads both lists from the hero manager, sorts them and lets the list views
 * draw one cell per entry. The renderers index straight into those vectors, so the vectors must be
 * final before the item counts are set. Red-tag badges are bound afterwards, because they need the
 * finished cells, and are released by the ids remembered from binding.
 */
#include "game/ui/role/RoleForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/database/events/DBRoleLevelUpEvent.h"
#include "game/database/events/DBRoleStarUpEvent.h"
#include "game/database/events/DBRoleUnlockEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/RedTagTypeEnum.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "tween/TweenManager.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/UITween.h"

namespace game {

using childviews::At;
using childviews::SetText;

namespace {

constexpr int EffectId = 10020;
constexpr int SoundTap = 50002;
// The first-purchase gift whose sell-out shows its hero.
constexpr int FirstGiftId = 2001;

// A missing target provider counts as a locked function, so heroes that depend on it stay hidden.
bool FunctionOn(GetWayFunction function) {
    const IGetWayTargets* targets = IGetWayTargets::Current();
    return targets != nullptr && targets->IsUnlocked(function);
}

// Without an SDK object purchases count as switched off, which hides the heroes tied to them.
bool PurchaseSwitch() {
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    return sdk != nullptr && sdk->GetInpSwitch();
}

} // namespace

// ---------------------------------------------------------------- tab bar

void RoleFormTabBar::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    m_CtrlShow = root->ControllerAt(0);
    if (m_CtrlShow != nullptr) m_CtrlShow->SetSelectedIndex(0);
    // Each handler captures its own copy of i, so btn1 reports page 0 and btn4 page 3. A button
    // missing from the layout is skipped.
    for (int i = 0; i < 4; ++i)
        if (uikit::GObject* btn = root->FindChild("btn" + std::to_string(i + 1)))
            btn->SetClick([this, i] { OnTab(i); });
    SetText(root, "All", LocalizedText("text_role_title_type1"));
}

// Moves the highlight itself, then passes the filter value, not the page number, to whoever bound
// "ItemClick". The form reads that value as a hero profession, with 0 meaning no filter.
void RoleFormTabBar::OnTab(int page) {
    childviews::SetPage(m_CtrlShow, page);
    ExecuteCallbackWithInt("ItemClick", Filters[page]);
}

// ---------------------------------------------------------------- cell

void RoleFormRoleItem::OnInitUI(uikit::GComponent* root) {
    if (root == nullptr) return;
    SetText(root, "title.label", LocalizedText("text_role_unlock_1"));
    SetText(root, "unlockTip.unlockTip", LocalizedText("text_role_unlock"));
    root->SetClick([this] { OnItemClick(); });
}

// Copies the hero data, so the cell doesn't depend on the form's vectors, which are replaced on
// every refresh.
void RoleFormRoleItem::SetInfo(bool isUnlock, const VONewRoleInfo& voNewRoleInfo) {
    m_IsUnlock = isUnlock;
    m_VORoleInfo = voNewRoleInfo;
    UpdateUI();
}

void RoleFormRoleItem::UpdateUI() {
    uikit::GComponent* root = Root();
    if (root == nullptr) return;
    // Page 1 is the look of an owned hero, page 0 that of a locked one. It is set before the check
    // for hero data, so it is right even for a cell without any.
    childviews::SetPage(root, m_IsUnlock ? 1 : 0);
    auto* item = At<uikit::GComponent>(root, "item");
    childviews::SetPage(item, 1, "RecommendCtrl");
    childviews::SetPage(item, 1, "CallShowCtrl");
    if (!m_VORoleInfo) return;
    const VONewRoleInfo& role = *m_VORoleInfo;
    auto* title = At<uikit::GComponent>(root, "title");
    SetText(title, "diamond.num", std::to_string(role.RolePieceUnlock));
    SetText(title, "text", LocalizedText("text_role_unlock_" + std::to_string(role.RoleId)));
    // The price shows only when there is one: a RolePieceUnlock of 30 writes "30" and picks page
    // 1, while 0 picks page 0.
    childviews::SetPage(title, role.RolePieceUnlock > 0 ? 1 : 0, "diamond");
    childviews::SetUrl(item, "QualityLoader",
                       "ui://Ui_MenuReadyBattleForm/mrgf_img_" + std::to_string(role.RoleStar));
    childviews::SetUrl(item, "RoleIcon.RoleIconLoader", role.RoleImage);
    childviews::SetUrl(item, "LocationLoader", role.RoleProfessionImage);
    SetText(item, "LevelText", std::to_string(role.RoleLevel));
    SetText(item, "RoleNameText", role.RoleName);
    childviews::SetPage(At<uikit::GObject>(item, "StarNode"), role.RoleStar);
}

// The cell reports only the hero id. The form bound a different callback for owned and locked
// cells, so the cell needn't know what a tap leads to.
void RoleFormRoleItem::OnItemClick() {
    ExecuteCallbackWithInt("ItemClick", RoleId());
}

// ---------------------------------------------------------------- the form

GameEventSubscriptions::HandlerList RoleForm::Handlers() {
    // Unlock, level-up and star-up share this handler. Breakthrough has its own because the true
    // flag lets OnRoleChanged read the message that event carries.
    auto refresh = [this](void*, const fw::GameEventArgs& e) { OnRoleChanged(e, false); };
    return {{DBRoleUnlockEvent::EventId(), fw::EventHandler::Bind(this, "unlock", refresh)},
            {DBRoleLevelUpEvent::EventId(), fw::EventHandler::Bind(this, "levelUp", refresh)},
            {DBRoleStarUpEvent::EventId(), fw::EventHandler::Bind(this, "starUp", refresh)},
            {DBRoleBreakThroughEvent::EventId(),
             fw::EventHandler::Bind(this, "breakThrough",
                                    [this](void*, const fw::GameEventArgs& e) { OnRoleChanged(e, true); })}};
}

RoleForm::RoleForm() : m_Subscriptions(Handlers()) {}

// The handlers capture this, so a copy builds its own list; sharing the other form's subscriptions
// would send events to the wrong object. The lists, widget pointers and bound tags are not taken
// over either.
RoleForm::RoleForm(const RoleForm& other) : UIFormBase(other), m_Subscriptions(Handlers()) {}

// Covers a form destroyed without OnClose: the event handlers and the red-tag bindings would
// otherwise outlive the form they refer to.
RoleForm::~RoleForm() {
    m_Subscriptions.UnsubscribeAll();
    RemoveRoleRedTag();
}

// Runs once the layout exists and only wires it up: renderers, titles and the tab callback. No
// hero is loaded here; the lists are filled from OnOpen on.
void RoleForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    if (auto* graph = At<uikit::GGraph>(UI, "effect"))
        if (UIEffectComponent* effects = GameEntry::UIEffect())
            effects->ShowUIEffect(EffectId, *graph, nullptr);
    m_UnlockedList = At<uikit::ListView>(UI, "List.unlockedList");
    m_LockedList = At<uikit::ListView>(UI, "List.lockedList");
    if (auto* list = At<uikit::GComponent>(UI, "List"))
        m_TitleShow = childviews::ControllerOf(list, "titleShow");
    if (m_UnlockedList != nullptr)
        m_UnlockedList->SetItemRenderer(
            [this](int i, uikit::GObject* item) { OnUnlockItemRenderer(i, item); });
    if (m_LockedList != nullptr)
        m_LockedList->SetItemRenderer([this](int i, uikit::GObject* item) { OnLockItemRenderer(i, item); });
    SetText(UI, "List.title2", LocalizedText("text_role_title_unlock"));
    m_TabBar = &AddPanel<RoleFormTabBar>(At<uikit::GComponent>(UI, "tabBar"));
    m_TabBar->BindCallbackWithInt("ItemClick", [this](int index) { UpdateUI(index); });
}

void RoleForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload pass stops here, before events, tweens or badges are set up. OnClose tests the
    // same flag, so the two must stay matched.
    if (IsPreLoadUI || UI == nullptr) return;
    m_Subscriptions.SubscribeAll();
    // Marks the first fill, the only one whose cells pop in. Later rebuilds find the flag cleared
    // and draw cells at full size at once.
    m_IsOpen = true;
    // The sequences must exist before the rebuild below, since RenderCell inserts its tweens into
    // them. With no tween manager they aren't created here.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
        m_UnlockSQ = tweens->NewSequence();
        m_LockSQ = tweens->NewSequence();
    }
    RebuildAndBind(0);
    m_IsOpen = false;
    CheckGuide();
}

void RoleForm::OnClose(bool isShutdown, const std::any& userData) {
    if (!IsPreLoadUI) {
        m_Subscriptions.UnsubscribeAll();
        // The tweens hold cells of this page, so they are stopped before the base class closes it.
        if (m_UnlockSQ) m_UnlockSQ.Kill();
        if (m_LockSQ) m_LockSQ.Kill();
        RemoveRoleRedTag();
    }
    UIFormBase::OnClose(isShutdown, userData);
}

void RoleForm::UpdateUI(int index) {
    // Remembered so that a later hero event rebuilds the page under the tab the player is on.
    m_NowType = index;
    if (index == 0) {
        RefreshAllRoleInfos();
    } else {
        RefreshRoleInfosByProfession(index);
    }
    // Judged after filtering, so the second title disappears when the chosen profession has no
    // locked hero to show.
    if (m_TitleShow != nullptr) m_TitleShow->SetSelectedIndex(m_LockRoleInfoList.empty() ? 0 : 1);
    // Higher level first, then more stars, then the smaller id. For example, level 12 with 1 star
    // comes before level 10 with 3 stars, which comes before level 10 with 2 stars.
    std::stable_sort(m_UnlockRoleInfoList.begin(), m_UnlockRoleInfoList.end(),
                     [](const VONewRoleInfo& a, const VONewRoleInfo& b) {
                         if (a.RoleLevel != b.RoleLevel) return a.RoleLevel > b.RoleLevel;
                         if (a.RoleStar != b.RoleStar) return a.RoleStar > b.RoleStar;
                         return a.RoleId < b.RoleId;
                     });
    // Only UnlockType decides here; being stable, the sort keeps heroes of equal type in the order
    // the manager gave them.
    std::stable_sort(
        m_LockRoleInfoList.begin(), m_LockRoleInfoList.end(),
        [](const VONewRoleInfo& a, const VONewRoleInfo& b) { return a.UnlockType < b.UnlockType; });
    // The counter and the cell store are reset before the counts are set, because RenderCell
    // advances the one and appends to the other. The owned list is filled first, so the locked
    // cells continue its numbering.
    m_AniIndex = 0;
    m_Items.clear();
    if (m_UnlockedList != nullptr) {
        m_UnlockedList->SetItemCount(static_cast<int>(m_UnlockRoleInfoList.size()));
        m_UnlockedList->ResizeToFit();
    }
    if (m_LockedList != nullptr) {
        m_LockedList->SetItemCount(static_cast<int>(m_LockRoleInfoList.size()));
        m_LockedList->ResizeToFit();
    }
}

void RoleForm::RefreshAllRoleInfos() {
    const NewRoleManager& heroes = NewRoleManager::Instance();
    m_UnlockRoleInfoList = heroes.GetUnlockRoleInfoList();
    DealLockRole(heroes.GetLockRoleInfoList());
}

// Same result as RefreshAllRoleInfos, narrowed to one profession. Locked heroes pass through
// DealLockRole in both cases, so a tab can't reveal one that the full list hides.
void RoleForm::RefreshRoleInfosByProfession(int roleProfession) {
    const NewRoleManager& heroes = NewRoleManager::Instance();
    m_UnlockRoleInfoList.clear();
    for (VONewRoleInfo& role : heroes.GetUnlockRoleInfoList())
        if (role.RoleProfession == roleProfession) m_UnlockRoleInfoList.push_back(std::move(role));
    std::vector<VONewRoleInfo> locked;
    for (VONewRoleInfo& role : heroes.GetLockRoleInfoList())
        if (role.RoleProfession == roleProfession) locked.push_back(std::move(role));
    DealLockRole(std::move(locked));
}

// Decides whether a hero not yet owned is listed at all. Those named here appear only while their
// way of getting them is open: with purchases off, 1004 is hidden whatever its function says,
// while 1001 asks only for its function. An id not named is shown.
bool RoleForm::IsLockRoleShown(int roleId) {
    switch (roleId) {
    case 1001:
        return FunctionOn(GetWayFunction::DaricGift);
    case 1002:
    case 1009:
        return PurchaseSwitch() && FunctionOn(GetWayFunction::Vip);
    case 1004:
        return PurchaseSwitch() && FunctionOn(GetWayFunction::FirstCharge);
    case 1005:
        return PurchaseSwitch() && FunctionOn(GetWayFunction::OmegaGift);
    case 1007:
    case 1018:
        return PurchaseSwitch();
    case 1010: {
        const IGetWayTargets* targets = IGetWayTargets::Current();
        // The targets pointer is checked first, so without a provider the hero stays hidden rather
        // than being taken as one whose gift is gone.
        return PurchaseSwitch() && targets != nullptr && !targets->HasFirstGift(FirstGiftId);
    }
    default:
        return true;
    }
}

void RoleForm::DealLockRole(std::vector<VONewRoleInfo> list) {
    m_LockRoleInfoList.clear();
    for (VONewRoleInfo& role : list)
        if (IsLockRoleShown(role.RoleId)) m_LockRoleInfoList.push_back(std::move(role));
}

void RoleForm::OnUnlockItemRenderer(int index, uikit::GObject* item) {
    RenderCell(index, item, true);
}

void RoleForm::OnLockItemRenderer(int index, uikit::GObject* item) {
    RenderCell(index, item, false);
}

void RoleForm::RenderCell(int index, uikit::GObject* item, bool unlocked) {
    const std::vector<VONewRoleInfo>& list = unlocked ? m_UnlockRoleInfoList : m_LockRoleInfoList;
    // Both lists share this code, so the index is checked against the vector that was picked; a
    // stray index or null item draws nothing and uses no animation slot.
    if (item == nullptr || index < 0 || index >= static_cast<int>(list.size())) return;
    const VONewRoleInfo& role = list[static_cast<size_t>(index)];
    // Position in the pop-in order across both lists: with 3 owned heroes the first locked cell
    // gets 3 and starts at 4 * CellStep.
    const int n = m_AniIndex++;
    item->SetName("Role_" + std::to_string(role.RoleId));
    auto cell = UIPanelLogicBase::Make<RoleFormRoleItem>(item->AsCom());
    cell->SetInfo(unlocked, role);
    if (unlocked) {
        cell->BindCallbackWithInt("ItemClick", [this](int id) { OnUnlockClickItem(id); });
    } else {
        cell->BindCallbackWithInt("ItemClick", [this](int id) { OnLockClickItem(id); });
    }
    // The click handler set in the cell holds a bare pointer to it, so the form must keep the cell
    // for as long as its item can be tapped.
    m_Items.push_back(std::move(cell));
    if (auto* lockIcon = At<uikit::GObject>(item, "lockIcon")) {
        std::string msg;
        // An owned hero never shows the lock. For a locked one the icon goes away once
        // CheckRoleUnLuck agrees; the text it can return isn't used here.
        lockIcon->SetVisible(!unlocked && !NewRoleManager::Instance().CheckRoleUnLuck(role.RoleId, msg));
    }
    tween::Sequence& sequence = unlocked ? m_UnlockSQ : m_LockSQ;
    if (!m_IsOpen || !sequence) return;
    // Start state for the tweens: half size and invisible until the cell's turn comes.
    item->SetScale(0.5f, 0.5f);
    item->SetAlpha(0);
    const float at = static_cast<float>(n + 1) * CellStep;
    // The cell fades in over 0.03 s while it grows to 1.2 in 0.02 s and settles to 1 in the last
    // 0.01 s, so both end together. The settling tween starts at + 0.02 because both scale tweens
    // drive the same property.
    sequence.Insert(at, uikit::UITween::Alpha(*item, 1, 0.03f));
    sequence.Insert(at, uikit::UITween::Scale(*item, {1.2f, 1.2f}, 0.02f));
    sequence.Insert(at + 0.02f, uikit::UITween::Scale(*item, {1, 1}, 0.01f));
}

void RoleForm::OnUnlockClickItem(int roleId) {
    PlayFormSound(SoundTap);
    // Asks the manager again rather than trusting the drawn cell, and does nothing if the hero
    // isn't owned.
    if (!NewRoleManager::Instance().IsRoleUnlock(roleId)) return;
    RoleEquipCultivateFormData data;
    data.RoleId = roleId;
    // Source 0 is what the hero screen treats as cultivation; the locked path passes 2.
    data.InterfaceSource = 0;
    // The ids go over in the order shown and under the current tab, so paging left and right there
    // follows this page.
    for (const VONewRoleInfo& role : m_UnlockRoleInfoList)
        data.RoleList.push_back(role.RoleId);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, std::any(std::move(data)));
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ClickBtn(CommonUtilityUI::GetRoleId2Index(roleId, 14, 0),
                      "角色列表点击角色：" + std::to_string(roleId), 1);
}

void RoleForm::OnLockClickItem(int roleId) {
    PlayFormSound(SoundTap);
    if (roleId == 0) return;
    RoleEquipCultivateFormData data;
    data.RoleId = roleId;
    data.InterfaceSource = 2;
    // A list of one, so the preview has no other hero to page to.
    data.RoleList = {roleId};
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleEquipCultivateForm, std::any(std::move(data)));
}

// The ids run owned heroes first, then locked, exactly as GetRoleRedTagObj orders its objects.
// Each comes from the hero's place among all hero ids, not its row, so sorting or filtering
// doesn't change a hero's tag.
std::vector<int> RoleForm::GetRoleRedTag() const {
    std::vector<int> ids;
    const std::vector<int>& all = NewRoleManager::Instance().GetAllRoleId();
    auto indexOf = [&all](int roleId) {
        auto it = std::find(all.begin(), all.end(), roleId);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    };
    for (const VONewRoleInfo& role : m_UnlockRoleInfoList)
        ids.push_back(CommonUtilityUI::RoleId2RedTagId(indexOf(role.RoleId), RedTagTypeEnum::RoleListBtn));
    for (const VONewRoleInfo& role : m_LockRoleInfoList)
        ids.push_back(
            CommonUtilityUI::RoleId2RedTagId(indexOf(role.RoleId), RedTagTypeEnum::UnLockRoleListBtn));
    return ids;
}

// Adds one entry per hero even when a list or cell is missing, so positions keep matching
// GetRoleRedTag: with 3 owned and 2 locked heroes, entry 3 belongs to the first locked one. It
// relies on child i of a list being hero i of its vector.
std::vector<uikit::GObject*> RoleForm::GetRoleRedTagObj() const {
    std::vector<uikit::GObject*> objects;
    for (size_t i = 0; i < m_UnlockRoleInfoList.size(); ++i) {
        uikit::GObject* cell =
            m_UnlockedList != nullptr ? m_UnlockedList->FindChildAt(static_cast<int>(i)) : nullptr;
        objects.push_back(At<uikit::GObject>(cell, "effect.effect"));
    }
    for (size_t i = 0; i < m_LockRoleInfoList.size(); ++i) {
        uikit::GObject* cell =
            m_LockedList != nullptr ? m_LockedList->FindChildAt(static_cast<int>(i)) : nullptr;
        objects.push_back(At<uikit::GObject>(cell, "unlockTip.unlockTip"));
    }
    return objects;
}

void RoleForm::AddRoleRedTag() {
    // Dropping the old bindings first keeps repeated calls from piling up.
    RemoveRoleRedTag();
    const std::vector<int> ids = GetRoleRedTag();
    const std::vector<uikit::GObject*> objects = GetRoleRedTagObj();
    for (size_t i = 0; i < ids.size(); ++i)
        RedTagBinding::Subscribe(ids[i], objects[i]);
    // Kept because the hero vectors may have changed by the time the tags are released, so the ids
    // couldn't be worked out again.
    m_BoundRedTags = ids;
}

void RoleForm::RemoveRoleRedTag() {
    for (int id : m_BoundRedTags)
        RedTagBinding::UnSubscribe(id);
    m_BoundRedTags.clear();
}

// Handles all four hero events. A failed request leaves the page as it is, and only a breakthrough
// shows its message; that cast holds because Handlers passes true for that event alone.
void RoleForm::OnRoleChanged(const fw::GameEventArgs& e, bool breakThrough) {
    const auto& result = static_cast<const DBResponseEvent&>(e);
    if (result.ResponseResult == DBResponseResultEnum::FAILURE) {
        if (breakThrough) CommonUtilityUI::FlyUIText(static_cast<const DBRoleBreakThroughEvent&>(e).Message);
        return;
    }
    // Released before the rebuild, so no tag stays bound to a cell about to be redrawn, even if
    // the rebuild throws before AddRoleRedTag.
    RemoveRoleRedTag();
    RebuildAndBind(m_NowType);
}

// The order matters: badges attach to cells that UpdateUI creates. If loading the heroes throws,
// binding is skipped too and the form stays open.
void RoleForm::RebuildAndBind(int index) {
    try {
        UpdateUI(index);
        AddRoleRedTag();
    } catch (const std::exception& e) {
        // The hero tables are missing (a tool or a test without them): the page shows no hero.
        fw::Log::Warning("RoleForm: no hero to list: {0}", std::string(e.what()));
    }
}

} // namespace game
