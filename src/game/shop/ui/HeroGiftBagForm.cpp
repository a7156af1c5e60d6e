/*
 * Runs the form of a hero pack that is bought once and then pays a daily reward through the same
 * button. OnInit looks up the widgets and wires the clicks and cell renderers, OnOpen fetches the
 * card and product rows and sizes both lists, and UpdateUI redraws from what HeroGiftBag and
 * SuperCardGiftBagManager report. The form's own flags, isBuy and isGet, only tell the renderers
 * which cells to mark as done. A purchase runs from BuyGift through the payment callback to
 * BuyResult, which applies it and redraws.
 */
#include "game/shop/ui/HeroGiftBagForm.h"

#include <string>

#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/HeroGiftBag.h"
#include "game/shop/MallManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;

constexpr int SoundFreeGift = 140001;
constexpr int SoundClose = 140007;
// Each reward cell gets this one background, bg_prop_5, whatever item it shows.
constexpr int CellQuality = 5;

void Play(uikit::Transition* t) {
    if (t != nullptr) t->Play();
}

} // namespace

// A child that is not found leaves its pointer null, so later code checks each widget before use
// and a layout lacking one still opens.
void HeroGiftBagForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    title = At<uikit::TextField>(UI, "Title");
    introduce = At<uikit::TextField>(UI, "introduce");
    buyCom = UI->ComponentByPath("buy");
    getCom = UI->ComponentByPath("get");
    buyTitle = At<uikit::TextField>(buyCom, "title");
    getTitle = At<uikit::TextField>(getCom, "title");
    buyList = At<uikit::ListView>(buyCom, "icons");
    getList = At<uikit::ListView>(getCom, "icons");
    buyButton = At<uikit::Button>(UI, "buyButton");
    closeButton = At<uikit::Button>(UI, "CloseBtn");
    m_FreeGiftBtn = At<uikit::Button>(UI, "FreeGiftBtn");
    // The page controller and the red dot sit inside the free gift button, so they are looked up
    // only once the button is found.
    if (m_FreeGiftBtn != nullptr) {
        m_CtrlFree = m_FreeGiftBtn->GetController("open");
        m_RedTag = m_FreeGiftBtn->FindByPath("redTag.effect");
        m_FreeGiftBtn->SetClick([this] { FreeGiftBtn(); });
    }
    if (closeButton != nullptr) closeButton->SetClick([this] { CloseBtn(); });
    // One handler for the button's two roles: it buys until the pack is bought, then collects.
    if (buyButton != nullptr) buyButton->SetClick([this] { OnBuyButton(); });
    showAni1 = UI->TransitionAt(0);
    if (uikit::GComponent* bg = UI->ComponentByPath("BG")) showAni2 = bg->TransitionAt(0);
    // The renderer reads giftData and isBuy when it runs, not when it is set up. Cells drawn
    // before OnOpen has set the row are left alone, and cells drawn after UpdateUI changes the
    // flag show the new mark.
    if (buyList != nullptr)
        buyList->SetItemRenderer([this](int index, uikit::GObject* cell) {
            if (giftData != nullptr && index >= 0 &&
                static_cast<size_t>(index) < giftData->RechargeItem().size())
                GetItem(cell, giftData->RechargeItem()[static_cast<size_t>(index)], isBuy);
        });
    // Works like the list above, but with the card's daily rewards and isGet, so the two lists are
    // marked independently.
    if (getList != nullptr)
        getList->SetItemRenderer([this](int index, uikit::GObject* cell) {
            if (dayAward != nullptr && index >= 0 && static_cast<size_t>(index) < dayAward->Rewards().size())
                GetItem(cell, dayAward->Rewards()[static_cast<size_t>(index)], isGet);
        });
}

void HeroGiftBagForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload ends before the rows are fetched. Until a real open sets them, the renderers and
    // BuyGift return without doing anything.
    if (IsPreLoadUI) return;
    if (title != nullptr) title->SetText(LocalizedText("text_Heropack_title"));
    if (introduce != nullptr) introduce->SetText(LocalizedText("text_Heropack_describe"));
    if (buyTitle != nullptr) buyTitle->SetText(LocalizedText("text_Heropack_Getitnow"));
    if (getTitle != nullptr) getTitle->SetText(LocalizedText("text_Heropack_Available"));
    // These point at rows held elsewhere; the form does not own them. They must be set before the
    // item counts below, because the renderers draw nothing while they are null.
    dayAward = &HeroGiftBag::Card();
    giftData = &HeroGiftBag::Product();
    if (buyList != nullptr) buyList->SetItemCount(static_cast<int>(giftData->RechargeItem().size()));
    if (getList != nullptr) getList->SetItemCount(static_cast<int>(dayAward->Rewards().size()));
    // The counts above are set while isBuy and isGet still hold their earlier values. With a pack
    // already bought, the first draw on a new form uses isBuy == false, and this call then
    // corrects the marks.
    UpdateUI();
    Play(showAni1);
    Play(showAni2);
}

void HeroGiftBagForm::UpdateUI() {
    uikit::Controller* page = buyButton != nullptr ? buyButton->ControllerAt(0) : nullptr;
    const bool bought = HeroGiftBag::IsBought();
    // The daily cells follow the collection moment on every update: done while the reward is taken,
    // not done again once it can be collected.
    const bool wasGet = isGet;
    // An unbought pack gives false whatever CanGetAward says, a bought pack with a reward due
    // gives false, and a bought pack with nothing to collect gives true.
    isGet = bought && !CanGetAward();
    if (bought) {
        const bool due = CanGetAward();
        if (page != nullptr) page->SetSelectedIndex(due ? BtnReceive : BtnReceived);
        if (buyButton != nullptr)
            buyButton->SetTitle(LocalizedText(due ? "text_Heropack_receive" : "text_sign_Received"));
        // The flag has to change before the count is set again, since the renderer reads it for
        // each cell. Setting the count to its present value is how the list is asked to redraw.
        isBuy = true;
        if (buyList != nullptr) buyList->SetItemCount(buyList->ItemCount());
    } else {
        isBuy = false;
        if (page != nullptr) page->SetSelectedIndex(BtnBuy);
        // Until it is bought, the button's title is the price of the card's recharge id; dayAward
        // is null before the first real open.
        if (buyButton != nullptr && dayAward != nullptr)
            buyButton->SetTitle(MallPurchaseRoad::GetGoodsPrice(dayAward->RechargeId()));
    }
    // Redraws the daily cells only when their mark flipped, for example from false to true right
    // after GetAward.
    if (getList != nullptr && wasGet != isGet) getList->SetItemCount(getList->ItemCount());
    // FreeGiftBtn passes the same true when collecting, so the state shown here and the gift
    // collected there belong to the same slot. Page 0 means due, page 1 not due.
    const bool freeDue = SuperCardGiftBagManager::Instance().HasFreeGift(true);
    if (m_CtrlFree != nullptr) m_CtrlFree->SetSelectedIndex(freeDue ? 0 : 1);
    if (m_RedTag != nullptr) m_RedTag->SetVisible(freeDue);
}

// Fills one cell from an entry laid out as kind, id, count. An entry with fewer than three numbers
// is skipped and the cell stays as it was.
void HeroGiftBagForm::GetItem(uikit::GObject* item, const std::vector<int>& entry, bool done) {
    uikit::GComponent* cell = item != nullptr ? item->AsCom() : nullptr;
    if (cell == nullptr || entry.size() < 3) return;
    if (uikit::Controller* c = cell->ControllerAt(0)) c->SetSelectedIndex(done ? 1 : 0);
    const int kind = entry[0];
    const int id = entry[1];
    std::string icon;
    if (kind == RewardUtility::RoleKind) {
        // The id is followed by a fixed 1: id 12 gives icon_role_121.
        icon = DataTableUtility::UiItemUrl("Icon_Role", fw::Text::Format("icon_role_{0}1", id));
    } else if (kind == RewardUtility::ItemKind) {
        icon = DataTableUtility::UiItemUrl("Icon_Prop", "icon_item_" + std::to_string(id));
        // When no icon is found under the item's own id, the last digit is dropped and a role
        // piece icon is tried: id 1203 gives 120.3, cut to 120, hence icon_piece_role_120.
        if (icon.empty())
            icon = DataTableUtility::UiItemUrl(
                "Icon_Prop", fw::Text::Format("icon_piece_role_{0}", static_cast<int>(id * 0.1)));
    }
    // The url is set even if neither kind matched, so a reused cell does not keep the url of its
    // previous entry.
    if (auto* loader = At<uikit::Loader>(cell, "icon")) loader->SetUrl(icon);
    if (auto* bg = At<uikit::Loader>(cell, "bg"))
        bg->SetUrl(DataTableUtility::UiItemUrl("Icon_Common", "bg_prop_" + std::to_string(CellQuality)));
    if (auto* num = At<uikit::TextField>(cell, "num"))
        num->SetText(UIExtension::GetString(static_cast<float>(entry[2]), 0));
}

bool HeroGiftBagForm::CanGetAward() {
    return HeroGiftBag::CanGetAward();
}

// The role is decided from HeroGiftBag at the moment of the click, not from isBuy, which is only
// as fresh as the last UpdateUI.
void HeroGiftBagForm::OnBuyButton() {
    if (HeroGiftBag::IsBought())
        GetAward();
    else
        BuyGift();
}

void HeroGiftBagForm::BuyGift() {
    if (dayAward == nullptr || giftData == nullptr || HeroGiftBag::IsBought()) return;
    // The callback captures copies of the id, price and rewards, so what gets applied is what was
    // on offer at the click, even if the form's row pointers change before the payment answers.
    const int cardId = dayAward->Id();
    const std::string id = std::to_string(dayAward->RechargeId());
    const std::string price = MallPurchaseRoad::GetGoodsPrice(dayAward->RechargeId());
    const std::vector<std::vector<int>> rewards = giftData->RechargeItem();
    // GoodsPurchase is called once before paying and again after success, with its first and last
    // flags swapped. A failed payment makes only the first call.
    MallPurchaseRoad::GoodsPurchase(true, id, id, "0", HeroGiftBag::Position, price, false);
    MallPurchaseRoad::Pay(id, [this, cardId, id, price, rewards](bool success, const std::string& msg) {
        if (!success) return;
        MallPurchaseRoad::GoodsPurchase(false, id, id, "0", HeroGiftBag::Position, price, true);
        BuyResult(true, cardId, rewards, msg);
    });
}

void HeroGiftBagForm::BuyResult(bool success, int cardId, const std::vector<std::vector<int>>& rewards,
                                const std::string& msg) {
    (void)msg;
    if (!success) return;
    // A paid order that cannot be applied is kept, to be applied later.
    if (!HeroGiftBag::BuyResult(cardId, rewards)) {
        // The recharge id comes from the row of the cardId passed in, not from dayAward, so the
        // kept order matches the card that was paid for.
        const DRSuperCardGiftBagLib* card = DataTableUtility::LenientRow<DRSuperCardGiftBagLib>(cardId);
        if (card != nullptr) MallManager::Instance().KeepUnrecoveredOrder(card->RechargeId());
        return;
    }
    // The purchase has been applied by now whether or not the form is still available; only the
    // redraw depends on it.
    if (Available()) UpdateUI();
}

// The reward is checked again here, so a call with nothing due changes nothing. After collecting,
// UpdateUI moves the button to BtnReceived and marks the daily cells if nothing more is due.
void HeroGiftBagForm::GetAward() {
    if (!CanGetAward()) return;
    HeroGiftBag::GetAward();
    UpdateUI();
}

void HeroGiftBagForm::FreeGiftBtn() {
    PlayFormSound(SoundFreeGift);
    SuperCardGiftBagManager::Instance().CollectFreeGift(true);
    UpdateUI();
}

void HeroGiftBagForm::CloseBtn() {
    PlayFormSound(SoundClose);
    Close();
}

// Returns -1 when the button or its controller is missing, which matches none of the Btn pages.
int HeroGiftBagForm::BuyPage() const {
    uikit::Controller* c = buyButton != nullptr ? buyButton->ControllerAt(0) : nullptr;
    return c != nullptr ? c->SelectedIndex() : -1;
}

int HeroGiftBagForm::FreePage() const {
    return m_CtrlFree != nullptr ? m_CtrlFree->SelectedIndex() : -1;
}

} // namespace game
