/*
 * Shows the permanent ad-free packs as tabs, with the price, rewards and VIP privileges of the
 * selected one. OnInit binds the children and renderers once, while OnOpen picks the starting tab,
 * subscribes to the gift events and calls Refresh. The selected index is the state everything
 * shares: Refresh turns it into a pack id, stores that pack's data and sets the item counts, and
 * the render callbacks read the stored data. Buying only sends the request; the form closes when
 * the bought event reports success.
 */
#include "game/shop/ui/PermanentAdFreeForm.h"

#include <string>

#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/database/events/DBPermanentAdFreeGiftEvent.h"
#include "game/database/events/DBPermanentAdFreeGiftRefreshEvent.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VOPermanentAdFreeGiftInfo.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetPage;
using formchildren::SetShown;
using formchildren::SetText;

constexpr int SoundClose = 140007;
constexpr int SoundTab = 140001;

// Returns 0 for an index outside the pack list, which SelectTab treats as no such tab.
int PackAt(int index) {
    const std::vector<int>& ids = PermanentManager::PermanentIds();
    return index >= 0 && static_cast<size_t>(index) < ids.size() ? ids[static_cast<size_t>(index)] : 0;
}

// The packs of difficult chapters show the tab look of their own.
bool IsDifficultPack(int id) {
    return id == 6003 || id == 6004;
}

} // namespace

PermanentAdFreeForm::PermanentAdFreeForm()
    : m_Subscriptions({{DBPermanentAdFreeGiftRefreshEvent::EventId(),
                        fw::EventHandler::Of(this, &PermanentAdFreeForm::OnRefreshEvent)},
                       {DBPermanentAdFreeGiftEvent::EventId(),
                        fw::EventHandler::Of(this, &PermanentAdFreeForm::OnBoughtEvent)}}) {}

// The copy builds its own subscriptions because the handlers are bound to an object; taking over
// the other form's would deliver events to that form instead of this one.
PermanentAdFreeForm::PermanentAdFreeForm(const PermanentAdFreeForm& other)
    : FGuiForm(other), m_Subscriptions({{DBPermanentAdFreeGiftRefreshEvent::EventId(),
                                         fw::EventHandler::Of(this, &PermanentAdFreeForm::OnRefreshEvent)},
                                        {DBPermanentAdFreeGiftEvent::EventId(),
                                         fw::EventHandler::Of(this, &PermanentAdFreeForm::OnBoughtEvent)}}) {}

// Covers a form destroyed without OnClose, so that no handler stays bound to a dead object.
PermanentAdFreeForm::~PermanentAdFreeForm() {
    m_Subscriptions.UnsubscribeAll();
}

void PermanentAdFreeForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_FreeGiftBtn = At<uikit::Button>(UI, "FreeGiftBtn");
    if (m_FreeGiftBtn != nullptr) {
        // The free gift button stays hidden; nothing in this form shows it again.
        m_FreeGiftBtn->SetVisible(false);
        m_CtrlFree = m_FreeGiftBtn->ControllerAt(0);
    }
    m_BuyBtn = At<uikit::Button>(UI, "BuyBtn");
    if (m_BuyBtn != nullptr) m_C1 = m_BuyBtn->GetController("c1");
    m_Reward = At<uikit::ListView>(UI, "RewardBg.Reward");
    m_ShowCtrl = UI->GetController("ShowCtrl");
    m_TabCtrl = UI->GetController("TabCtrl");
    m_VIPprivilegeList = At<uikit::ListView>(UI, "VIPprivilegeList");
    m_TabList = At<uikit::ListView>(UI, "TabList");
    m_Giveaway = At<uikit::TextField>(UI, "BuyBtn.giveaway1");
    m_Tips = At<uikit::TextField>(UI, "Tips0");
    m_Loader = At<uikit::Loader>(UI, "titleImage");

    if (m_TabList != nullptr)
        m_TabList->SetItemRenderer([this](int i, uikit::GObject* item) { OnTabRender(i, item); });
    if (m_Reward != nullptr)
        m_Reward->SetItemRenderer([this](int i, uikit::GObject* item) { OnItemRender(i, item); });
    if (m_VIPprivilegeList != nullptr)
        m_VIPprivilegeList->SetItemRenderer(
            [this](int i, uikit::GObject* item) { OnPrevilegeDescRender(i, item); });
    SetText(UI, "Tips", LocalizedText("text_ADS_commontitle"));
    // A starting text only: OnOpen writes the same child through m_Tips, choosing the text by the
    // number of packs.
    SetText(UI, "Tips0", LocalizedText("text_ADS_Annahint1"));
    SetText(UI, "name", LocalizedText("text_name_role_1002"));
    SetText(UI, "roleType", LocalizedText("text_career_role_1002"));
    SetText(m_BuyBtn, "extra", LocalizedText("text_shop_1_copywriting"));
    SetText(UI, "closetips", LocalizedText("text_battle_2_continue"));
    if (auto* bg = At<uikit::Button>(UI, "bg"))
        bg->SetClick([this] {
            PlayFormSound(SoundClose);
            Close();
        });
    if (m_BuyBtn != nullptr) m_BuyBtn->SetClick([this] { OnBuy(); });
}

void PermanentAdFreeForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preloaded form stops here, before subscribing, so it neither reacts to gift events nor
    // plays sounds or animations while it is not really open.
    if (IsPreLoadUI) return;
    m_Subscriptions.SubscribeAll();
    // A single pack starts at index 0 and uses its own hint, title image and page 1 of ShowCtrl.
    // Otherwise the second tab, index 1, is selected first.
    const bool single = PermanentManager::PermanentIds().size() == 1;
    m_SelectIndex = single ? 0 : 1;
    if (m_Tips != nullptr)
        m_Tips->SetText(LocalizedText(single ? "text_ADS_VIP6hint" : "text_ADS_Annahint2"));
    if (m_Loader != nullptr)
        m_Loader->SetUrl(
            CommonUtilityUI::GetLocalizationImgUrl(single ? "mianguanggaodifficult" : "mianguanggao"));
    if (m_ShowCtrl != nullptr) m_ShowCtrl->SetSelectedIndex(single ? 1 : 0);
    Refresh();
    if (UI != nullptr)
        for (int i = 0; i < UI->TransitionCount(); ++i)
            UI->TransitionAt(i)->Play();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10076, "1", "Int_去广告礼包界面");
}

void PermanentAdFreeForm::OnClose(bool isShutdown, const std::any& userData) {
    // Unsubscribing comes first, so no gift event can refresh or close the form while the base
    // class closes it.
    m_Subscriptions.UnsubscribeAll();
    FGuiForm::OnClose(isShutdown, userData);
}

// Redraws everything that depends on the selected tab. When the pack has no data it returns early
// and leaves the widgets as they were.
void PermanentAdFreeForm::Refresh() {
    const int packId = PackAt(m_SelectIndex);
    // Stored before any item count is set, because OnItemRender reads the rewards from here.
    m_ViewData = PermanentManager::Instance().GetInfo(packId);
    if (m_ViewData == nullptr) return;
    const VOPermanentAdFreeGiftInfo& pack = *m_ViewData;
    if (m_BuyBtn != nullptr) m_BuyBtn->SetTitle(pack.CurrencySymbol + " " + pack.Price);
    if (m_Giveaway != nullptr) m_Giveaway->SetText(fw::Text::Format("{0}%", pack.RechargeDiscount));
    // A discount of 30 gives the text "30%" and page 1 of the button; 0 gives page 0.
    if (m_C1 != nullptr) m_C1->SetSelectedIndex(pack.RechargeDiscount > 0 ? 1 : 0);
    if (m_Reward != nullptr) m_Reward->SetItemCount(static_cast<int>(pack.NormalReward.size()));
    if (m_TabList != nullptr)
        m_TabList->SetItemCount(static_cast<int>(PermanentManager::PermanentIds().size()));
    // A difficult pack takes page 1 whatever its position: pack 6003 alone at index 0 shows page
    // 1, while an ordinary pack at index 0 shows page 0.
    if (m_TabCtrl != nullptr) m_TabCtrl->SetSelectedIndex(IsDifficultPack(packId) ? 1 : m_SelectIndex);
    const auto vipRow = PermanentManager::AdToVipDics().find(packId);
    if (vipRow != PermanentManager::AdToVipDics().end()) {
        std::shared_ptr<VOVipInfo> vip = VipManager::Instance().GetVOVipInfo(vipRow->second);
        // Copied before the count is set, since OnPrevilegeDescRender takes its rows from this
        // vector. A VIP level without data gives an empty list.
        m_PreviewInfo = vip != nullptr ? vip->PrivilegeList : std::vector<VOPrevilegeInfo>{};
        if (m_VIPprivilegeList != nullptr) {
            m_VIPprivilegeList->SetItemCount(static_cast<int>(m_PreviewInfo.size()));
            // Back to the top, so a newly selected pack does not open at the scroll position of
            // the last one.
            m_VIPprivilegeList->ScrollTo(0);
        }
    }
}

// Ignores a click on the tab already shown and an index without a pack, so neither plays the sound
// nor redraws. The index is stored before Refresh, which works from it.
void PermanentAdFreeForm::SelectTab(int index) {
    if (index == m_SelectIndex || PackAt(index) == 0) return;
    PlayFormSound(SoundTab);
    m_SelectIndex = index;
    Refresh();
}

// Does not close the form: it stays open until OnBoughtEvent arrives with success, so a failed
// purchase can be tried again.
void PermanentAdFreeForm::OnBuy() {
    PermanentManager::Instance().BuyPermanentAdFreeGift(PackAt(m_SelectIndex));
}

void PermanentAdFreeForm::OnTabRender(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr) return;
    const int packId = PackAt(index);
    // Names the row by its pack, such as "tab_6003", so it can be found by id rather than by
    // position.
    com->SetName("tab_" + std::to_string(packId));
    SetPage(com, "TabCtrl", index);
    // Page 0 marks the selected tab, page 1 the others.
    SetPage(com, "SelectCtrl", index == m_SelectIndex ? 0 : 1);
    SetShown(com, "redDot", false);
    std::string title = LocalizedText("text_ADS_Generictitle");
    const std::string extra = LocalizedText(fw::Text::Format("text_ADS_{0}_1", packId));
    // The second title line is added only when the pack has one, which avoids a trailing line
    // break. For pack 6003 the key is "text_ADS_6003_1".
    if (!extra.empty()) title += "\n" + extra;
    SetText(com, "Content1", title);
    SetText(com, "Content2", LocalizedText(fw::Text::Format("text_ADS_{0}_2", packId)));
    // Set again on each render, so a reused row reports the index it currently shows.
    com->SetClick([this, index] { SelectTab(index); });
}

void PermanentAdFreeForm::OnItemRender(int index, uikit::GObject* item) {
    // The bounds check covers a render call that arrives when there is no pack data or after the
    // reward list became shorter.
    if (m_ViewData == nullptr || index < 0 || static_cast<size_t>(index) >= m_ViewData->NormalReward.size())
        return;
    if (PropItem* cell = PropItem::On(item)) {
        const VOUIItemInfo& reward = m_ViewData->NormalReward[static_cast<size_t>(index)];
        cell->Refresh(reward, &reward, 0);
    }
}

void PermanentAdFreeForm::OnPrevilegeDescRender(int index, uikit::GObject* item) {
    uikit::GComponent* com = item != nullptr ? item->AsCom() : nullptr;
    if (com == nullptr || index < 0 || static_cast<size_t>(index) >= m_PreviewInfo.size()) return;
    const VOPrevilegeInfo& privilege = m_PreviewInfo[static_cast<size_t>(index)];
    SetPage(com, "type", 3);
    SetText(com, "desc", privilege.desc);
    SetPage(com, "c1", privilege.icon ? 1 : 0);
}

void PermanentAdFreeForm::OnRefreshEvent(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // Redraws from the manager's current data and keeps the selected tab.
    Refresh();
}

void PermanentAdFreeForm::OnBoughtEvent(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast relies on this handler being registered only under the id of
    // DBPermanentAdFreeGiftEvent. Any result other than success leaves the form open.
    if (static_cast<const DBPermanentAdFreeGiftEvent&>(e).ResponseResult == DBResponseResultEnum::SUCCESS)
        Close();
}

} // namespace game
