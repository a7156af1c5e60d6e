/*
 * Fills the item information panels and runs the go-to panel's ad and purchase buttons. Each
 * panel's Init looks up its widgets by name and its Open fills them, so Init has to come first.
 * Lists pull their rows through a renderer, which reads the panel's stored data by index, so that
 * data must be in place before the item count is set. In the go-to panel, Refresh derives the
 * button states from the quick-buy record, and OnUpdate calls it again once a cooldown has run
 * out.
 */
#include "game/ui/PropInfoPanels.h"

#include <exception>
#include <string>
#include <utility>

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/BackpackItem.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IShopServices.h"
#include "game/ui/ItemGetWay.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "game/ui/UIExtension.h"
#include "tween/TweenManager.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"
#include "uikit/UITween.h"

namespace game {

namespace {

// A null object or one that is not a text field is passed over, so callers can hand in the result
// of a lookup directly.
void SetText(uikit::GObject* object, const std::string& text) {
    if (auto* field = dynamic_cast<uikit::TextField*>(object)) field->SetText(text);
}

std::string OwnedText(int itemId) {
    return LocalizedText("text_item_own") +
           UIExtension::GetString(ItemManager::Instance().GetItemNum(itemId));
}

void Select(uikit::Controller* ctrl, int page) {
    if (ctrl != nullptr) ctrl->SetSelectedIndex(page);
}

// A free function, so that purchase and ad callbacks can close the form without holding a pointer
// to the panel.
void CloseInfoForm() {
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::PropInfoForm);
}

// The countdown's form: minutes and seconds.
constexpr int CountdownForm = 2;

} // namespace

// ---- The base ----

PropInfoPanelBase::~PropInfoPanelBase() = default;

void PropInfoPanelBase::Init(uikit::GComponent* root) {
    m_Root = root;
    if (root == nullptr) return;
    // Widgets the layout lacks stay null, which is why the Open methods test each one before use.
    m_OpenAnim = root->TransitionAt(0);
    m_ItemName = dynamic_cast<uikit::TextField*>(root->FindChild("name"));
    m_ItemDetail = dynamic_cast<uikit::TextField*>(root->FindChild("details"));
    m_Item.Init(dynamic_cast<uikit::GComponent*>(root->FindChild("item")));
    SetText(root->FindChild("tips"), LocalizedText("text_battle_2_continue"));
}

void PropInfoPanelBase::Open(const VOUIItemInfo& item) {
    Open(item, false);
}

void PropInfoPanelBase::Open(const VOUIItemInfo& item, bool isShowNum) {
    m_ItemData = item;
    if (m_OpenAnim != nullptr) m_OpenAnim->Play();
    if (m_ItemName != nullptr) m_ItemName->SetText(item.ItemName);
    if (m_ItemDetail != nullptr) m_ItemDetail->SetText(item.ItemDes);
    m_Item.SetShow(item, isShowNum);
}

void PropInfoPanelBase::OnUpdate(float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
}

// ---- The plain panel ----

void PropInfoNormalPanel::Init(uikit::GComponent* root) {
    PropInfoPanelBase::Init(root);
    // The base Init accepts a null root, so only this panel's own lookup needs the test.
    if (root != nullptr) m_Number = dynamic_cast<uikit::TextField*>(root->FindChild("number"));
}

void PropInfoNormalPanel::Open(const VOUIItemInfo& item) {
    PropInfoPanelBase::Open(item);
    // This is the number the player owns, read from ItemManager; the count carried by the item
    // itself stays hidden, because the base Open passes false.
    if (m_Number != nullptr) m_Number->SetText(OwnedText(item.ID));
}

// ---- The select box's panel ----

PropInfoBoxPanel::PropInfoBoxPanel() = default;
PropInfoBoxPanel::~PropInfoBoxPanel() = default;

void PropInfoBoxPanel::Init(uikit::GComponent* root) {
    PropInfoPanelBase::Init(root);
    if (root == nullptr) return;
    SetText(root->FindChild("title"), LocalizedText("text_Backpack_ChestContents"));
    m_ItemNum = dynamic_cast<uikit::TextField*>(root->FindChild("num"));
    m_List = dynamic_cast<uikit::ListView*>(root->FindChild("list"));
    if (m_List != nullptr)
        m_List->SetItemRenderer([this](int index, uikit::GObject* entry) { DrawChoice(index, entry); });
}

void PropInfoBoxPanel::Open(const VOUIItemInfo& item) {
    PropInfoPanelBase::Open(item);
    if (m_ItemNum != nullptr) m_ItemNum->SetText(OwnedText(item.ID));
    // Replaced before the count is set, since DrawChoice reads m_BoxReward by index and ignores an
    // index beyond its end.
    m_BoxReward = ItemManager::Instance().GetSelectBoxReward(item.ID);
    if (m_List != nullptr) m_List->SetItemCount(static_cast<int>(m_BoxReward.size()));
}

void PropInfoBoxPanel::DrawChoice(int index, uikit::GObject* entry) {
    if (entry == nullptr || index < 0 || index >= static_cast<int>(m_BoxReward.size())) return;
    // Cells are kept by entry object and not by index: an entry drawn again for another index
    // reuses its cell and is only refreshed.
    std::unique_ptr<BackpackItem>& cell = m_Pool[entry];
    if (!cell) {
        cell = std::make_unique<BackpackItem>();
        // A choice is an item of its own: a tap opens its information, never a select-box pop-up.
        cell->Init(entry->AsCom(), nullptr);
    }
    cell->Refresh(m_BoxReward[static_cast<size_t>(index)]);
}

// ---- The go-to panel ----

PropInfoGoToPanel::~PropInfoGoToPanel() {
    // Stops the reveal so that it does not play on after the panel is gone.
    if (m_Sequence) m_Sequence.Kill();
}

void PropInfoGoToPanel::Init(uikit::GComponent* root) {
    PropInfoPanelBase::Init(root);
    if (root == nullptr) return;
    m_ShowAdLoading = root->ControllerAt(0);
    SetText(root->FindChild("title"), LocalizedText("text_survival_channel"));
    SetText(root->FindChild("tips1"), LocalizedText("text_insufficient_hint"));
    SetText(root->FindChild("title1"), LocalizedText("text_insufficient_title"));
    m_GoToList = dynamic_cast<uikit::ListView*>(root->FindChild("gotoList"));
    BuyBtn = dynamic_cast<uikit::Button*>(root->FindChild("PayBtn"));
    AdBtn = dynamic_cast<uikit::Button*>(root->FindChild("AdBtn"));
    Tips2 = dynamic_cast<uikit::TextField*>(root->FindChild("tips2"));
    if (AdBtn != nullptr) {
        AdBtn->SetTitle(LocalizedText("text_insufficient_button"));
        AdBtn->SetClick([this] { OnAdBtn(); });
    }
    if (BuyBtn != nullptr) BuyBtn->SetClick([this] { OnBuyBtn(); });
    if (m_GoToList != nullptr)
        m_GoToList->SetItemRenderer([this](int index, uikit::GObject* entry) { DrawEntry(index, entry); });
}

void PropInfoGoToPanel::Open(const PropInfoFormData& data, const std::vector<std::vector<int>>& goToData) {
    PropInfoPanelBase::Open(data.ItemInfo);
    // A reveal left from the previous opening is killed and replaced before the list is filled,
    // because DrawEntry inserts each entry's tweens into m_Sequence.
    if (m_Sequence) m_Sequence.Kill();
    m_Sequence = tween::Sequence();
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
        m_Sequence = tweens->NewSequence();
        m_Sequence.Delay(RevealDelay);
    }
    m_GoToData = goToData;
    m_CloseForm = data.CloseForms;
    LevelUpType = data.LevelType;
    LevelUpId = data.LevelUpId;
    m_ItemId = data.ItemInfo.ID;
    m_ItemNum = data.ItemInfo.Number();
    // Restarts the one-second count and forgets a cooldown seen during an earlier opening; the
    // Refresh at the end sets the buttons for the new item.
    m_TimeCount = 0.f;
    m_IsCanRefresh = false;
    if (m_GoToList != nullptr) {
        m_GoToList->ScrollTo(0);
        m_GoToList->SetItemCount(static_cast<int>(m_GoToData.size()));
        // The entries start left of their place (the list has laid them out) and slide in.
        for (int i = 0; i < m_GoToList->ItemCount(); ++i)
            if (uikit::GObject* entry = m_GoToList->ChildAt(i)) entry->SetXY(EntryStartX, entry->Y());
    }
    Refresh();
}

void PropInfoGoToPanel::DrawEntry(int index, uikit::GObject* entry) {
    uikit::GComponent* com = entry != nullptr ? entry->AsCom() : nullptr;
    if (com == nullptr || index < 0 || index >= static_cast<int>(m_GoToData.size())) return;
    const std::vector<int>& way = m_GoToData[static_cast<size_t>(index)];
    // A way holds a text id and then a jump code, and a missing number counts as 0: {12, 305}
    // shows text_access_12 and jumps with 305.
    const int textId = !way.empty() ? way[0] : 0;
    const int code = way.size() > 1 ? way[1] : 0;
    SetText(com->FindChild("title"), LocalizedText("text_access_" + std::to_string(textId)));
    if (auto* go = dynamic_cast<uikit::Button*>(com->FindChild("goto"))) {
        go->SetTitle(LocalizedText("text_item_btn_jump"));
        go->SetData(code);
        // The code is captured by value, because way refers into m_GoToData, which the next Open
        // replaces. The forms to close are read from the member at the time of the tap.
        go->SetClick([this, code] {
            PlayFormSound(EntrySound);
            ItemGetWay::GoToForm(code, &m_CloseForm);
        });
    }
    com->SetAlpha(0.f);
    if (m_Sequence) {
        // Entries follow each other by EntryStep: entry 0 starts at 0 and entry 3 at 3 x
        // EntryStep, each sliding for 0.2 s and fading in for 0.3 s.
        const float at = static_cast<float>(index) * EntryStep;
        m_Sequence.Insert(at, uikit::UITween::MoveX(*com, 0.f, 0.2f));
        m_Sequence.Insert(at, uikit::UITween::Alpha(*com, 1.f, 0.3f));
    }
}

int PropInfoGoToPanel::ProductId() const {
    const NewRoleManager& roles = NewRoleManager::Instance();
    try {
        // LevelUpType decides which recharge id is looked up for LevelUpId; any type other than
        // Weapon is treated as a hero. Callers take 0 to mean that there is nothing to buy.
        return LevelUpType == static_cast<int>(GrowthLevelType::Weapon)
                   ? roles.GetCurrentWeaponRechargeId(LevelUpId)
                   : roles.GetCurrentRoleRechargeId(LevelUpId);
    } catch (const std::exception&) {
        return 0; // past the last level row nothing is sold
    }
}

bool PropInfoGoToPanel::CoolingDown() const {
    const DBRef<DBQuickBuyOrGetItemInfo> info =
        QuickBuyOrGetItemManager::Instance().GetInfo(QuickType::LevelUp);
    // A default DateTime means that no cooldown was set. An end time equal to now still counts as
    // cooling down.
    return info != nullptr && info->CdUseTime != fw::DateTime() && info->CdUseTime >= GameClock::Now();
}

void PropInfoGoToPanel::ShowCountdown() {
    const DBRef<DBQuickBuyOrGetItemInfo> info =
        QuickBuyOrGetItemManager::Instance().GetInfo(QuickType::LevelUp);
    if (AdBtn != nullptr && info != nullptr)
        AdBtn->SetTitle(TextUtility::GetTimeString(info->CdUseTime - GameClock::Now(), CountdownForm));
}

// Sets the purchase button first, then the ad button by the first case that applies: cooldown, ads
// removed, none left, and last whether a video is ready. The early returns keep a later case from
// overwriting an earlier one.
void PropInfoGoToPanel::Refresh() {
    const int product = ProductId();
    if (BuyBtn != nullptr) {
        // A step no product sells has no purchase to offer.
        BuyBtn->SetVisible(product != 0);
        if (product != 0) BuyBtn->SetTitle(IShopServices::PriceOf(product));
    }
    const DBRef<DBQuickBuyOrGetItemInfo> info =
        QuickBuyOrGetItemManager::Instance().GetInfo(QuickType::LevelUp);
    // Without a record the count is 0, which leads to the none-left state unless ads are removed.
    const int left = info != nullptr ? info->Remaining_Ads_Count : 0;
    if (Tips2 != nullptr)
        Tips2->SetText(LocalizedText("text_insufficient_frequency") + ":" + std::to_string(left));
    if (AdBtn == nullptr) return;
    uikit::Controller* state = AdBtn->ControllerAt(0);
    uikit::Controller* icon = AdBtn->ControllerAt(1);
    uikit::GObject* noAds = AdBtn->FindChild("noAds");
    // Cleared up front, because only the last case below turns the loading page on and the others
    // would otherwise keep an old one.
    Select(m_ShowAdLoading, 0);
    if (CoolingDown()) {
        Select(state, AdPageCooldown);
        ShowCountdown();
        AdBtn->SetTouchable(false);
        if (noAds != nullptr) noAds->SetVisible(false);
        return;
    }
    // Undoes what a cooldown or none-left state set earlier; the cases below change only what
    // differs.
    Select(state, AdPageWatch);
    AdBtn->SetTouchable(true);
    AdBtn->SetTitle(LocalizedText("text_insufficient_button"));
    // With ads removed, the ticket icon, the remaining count and the loading state are not looked
    // at.
    if (IShopServices::AdsRemoved()) {
        if (noAds != nullptr) noAds->SetVisible(true);
        return;
    }
    if (noAds != nullptr) noAds->SetVisible(false);
    Select(icon, IShopServices::TicketCount() > 0 ? 1 : 0);
    if (left <= 0) {
        Select(state, AdPageNoneLeft);
        AdBtn->SetTouchable(false);
        return;
    }
    const ISDKCalls* sdk = GameEntry::SDKCalls();
    // A missing SDK is treated like a video that has not loaded yet.
    if (sdk == nullptr || !sdk->HasRewardedVideo()) Select(m_ShowAdLoading, 1);
}

void PropInfoGoToPanel::OnUpdate(float elapse, float realElapse) {
    (void)elapse;
    m_TimeCount += realElapse;
    // Acts on the first frame past one second and then restarts from 0: with frames of 0.4 s the
    // sum reaches 1.2 on the third frame, and that one acts.
    if (m_TimeCount <= 1.f) return;
    m_TimeCount = 0.f;
    if (CoolingDown()) {
        ShowCountdown();
        // Remembers that a cooldown was seen, so that its end triggers exactly one Refresh instead
        // of one every second.
        m_IsCanRefresh = true;
    } else if (m_IsCanRefresh) {
        m_IsCanRefresh = false;
        Refresh();
    }
}

void PropInfoGoToPanel::OnAdsLoaded(bool isLoaded) {
    const DBRef<DBQuickBuyOrGetItemInfo> info =
        QuickBuyOrGetItemManager::Instance().GetInfo(QuickType::LevelUp);
    // The event changes nothing without a button or a record, with no ads left, or while the
    // player holds a ticket.
    if (AdBtn == nullptr || info == nullptr || info->Remaining_Ads_Count <= 0 ||
        IShopServices::TicketCount() > 0)
        return;
    Select(m_ShowAdLoading, isLoaded ? 0 : 1);
    Select(AdBtn->ControllerAt(0), AdPageCooldown);
    Select(AdBtn->ControllerAt(1), 0);
    AdBtn->SetTouchable(isLoaded);
}

void PropInfoGoToPanel::OnAdBtn() {
    PlayFormSound(ClickSound);
    QuickBuyOrGetItemManager& quick = QuickBuyOrGetItemManager::Instance();
    // The reward is the item and amount stored by Open, and it is handed over before the request
    // that is to grant it.
    quick.SetAdsRewards({{m_ItemId, m_ItemNum}});
    quick.QuickBuyOrGetItem(QuickType::LevelUp, false, 0, "广告道具", [] { CloseInfoForm(); });
}

void PropInfoGoToPanel::OnBuyBtn() {
    PlayFormSound(ClickSound);
    const int product = ProductId();
    // The product is looked up again at the tap; with 0 the method ends before a pending level-up
    // is written.
    if (product == 0) return;
    const GrowthLevelType type = LevelUpType == static_cast<int>(GrowthLevelType::Weapon)
                                     ? GrowthLevelType::Weapon
                                     : GrowthLevelType::Hero;
    // Type and id are copied into locals and captured by value, so the callback still levels the
    // right hero or weapon if the panel is gone or reopened for another item by then.
    const int roleId = LevelUpId;
    // Kept until the step is made, so that an order the store loses is restored to this hero.
    QuickBuyOrGetItemManager::WritePendingLevelUp({product, type, roleId});
    QuickBuyOrGetItemManager::Instance().QuickBuyOrGetItem(
        QuickType::LevelUp, true, product, "购买升级", [type, roleId] {
            PlayFormSound(BoughtSound);
            if (type == GrowthLevelType::Hero)
                NewRoleManager::Instance().RoleLevelUpByMoney(roleId);
            else
                NewRoleManager::Instance().WeaponLevelUpByMoney(roleId);
            // Cleared only after the level-up call; clearing it earlier would drop the record
            // while the step was still to be made.
            QuickBuyOrGetItemManager::ClearPendingLevelUp();
            CloseInfoForm();
        });
}

} // namespace game
