/*
 * Binds the first-charge form to its authored children once, then derives what they show from
 * FirstImpulseModule, which holds the purchase and claim state. OnOpen runs Refresh, which loads
 * one view per day into m_VOCommodityInfo and ends in UpdateUI, which picks the pages of the day
 * blocks and of the button. Refresh has to come first, because the reward cells and the purchase
 * event read those views. A purchase is answered on two paths, the callback of BuyGift and the
 * commodity event, and the event closes the form.
 */
#include "game/shop/ui/FirstImpulseForm.h"

#include <cstddef>
#include <exception>
#include <filesystem>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/VideoPlayer.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/shop/FirstImpulseModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
#include "game/ui/UINotifyEventArgs.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

using formchildren::At;
using formchildren::SetText;

constexpr int SoundOpen = 40200;
constexpr int SoundBuy = 40201;
constexpr int SoundClose = 140007;
constexpr const char* DayBlocks[FirstImpulseForm::Days] = {"reward1", "reward2", "reward3"};

FirstImpulseModule& Module() {
    return MallManager::FirstGift();
}

bool Bought() {
    return FirstImpulseModule::IsBought();
}

int ClaimedDays() {
    return FirstImpulseModule::ClaimedDays();
}

// The presentation video's address: the streaming assets' folder and the file, as a regular path.
std::string VideoAddress() {
    const engine::App* app = engine::App::Current();
    if (app == nullptr) return FirstImpulseForm::m_VideoUrl;
    // Normalizing drops dot segments and the generic form uses forward slashes, so a folder of
    // data/./stream gives data/stream/FirstImpulse.mp4.
    return (app->StreamingPath() / FirstImpulseForm::m_VideoUrl).lexically_normal().generic_string();
}

} // namespace

FirstImpulseForm::FirstImpulseForm()
    : m_Subscriptions({{DBCommodityBuyEvent::EventId(),
                        fw::EventHandler::Of(this, &FirstImpulseForm::OnReceiveFirstImpulseReward)}}) {}

// The event handler is bound to this, so a copy builds its own subscription instead of taking over
// one that would call the source form. The remaining members of this class are not copied either:
// child pointers start null and the day views empty until the copy's own OnInit and Refresh.
FirstImpulseForm::FirstImpulseForm(const FirstImpulseForm& other)
    : UIFormBase(other),
      m_Subscriptions({{DBCommodityBuyEvent::EventId(),
                        fw::EventHandler::Of(this, &FirstImpulseForm::OnReceiveFirstImpulseReward)}}) {}

// The handler refers to this form, so the subscription must not outlive it, even when
// UnsubscribeEvents was not called before.
FirstImpulseForm::~FirstImpulseForm() {
    m_Subscriptions.UnsubscribeAll();
}

void FirstImpulseForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    m_VideoPlayer = GetGameObject().GetComponent<engine::VideoPlayer>();
    if (m_VideoPlayer != nullptr) m_VideoPlayer->Url = VideoAddress();
    if (UI == nullptr) return;
    if (auto* effect = At<uikit::GGraph>(UI, "effect"))
        if (UIEffectComponent* effects = GameEntry::UIEffect())
            effects->ShowUIEffect(ROLE_EFFECT_ID, *effect, nullptr);
    if (auto* close = At<uikit::Button>(UI, "closeBtn"))
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            StopVideo();
            Close();
        });
    m_RoleInfoPanel = UI->ComponentByPath("roleInfo");
    m_OpenAni = {UI, m_RoleInfoPanel, UI->ComponentByPath("roleInfo.star")};
    m_VideoLoader = At<uikit::Loader>(UI, "video");
    // The player's target replaces the loader's address just when one was authored there; a loader
    // with an empty address is left alone.
    if (m_VideoLoader != nullptr && m_VideoPlayer != nullptr && !m_VideoLoader->Url().empty())
        m_VideoLoader->SetUrl(m_VideoPlayer->Target);
    m_RoleName = At<uikit::TextField>(UI, "roleInfo.name");
    if (uikit::GComponent* star = UI->ComponentByPath("roleInfo.star"))
        m_Star = star->GetController("starNum");
    for (int day = 0; day < Days; ++day) {
        uikit::GComponent* block = UI->ComponentByPath(DayBlocks[day]);
        m_Reward[day] = block;
        m_RewardList[day] = At<uikit::ListView>(block, "rewardList");
        m_Day[day] = At<uikit::TextField>(block, "day");
        m_GetTitle[day] = At<uikit::TextField>(block, "getTitle");
        m_Ctrl[day] = block != nullptr ? block->GetController("c1") : nullptr;
        if (m_RewardList[day] != nullptr)
            m_RewardList[day]->SetItemRenderer(
                [this, day](int index, uikit::GObject* item) { RenderReward(day, index, item); });
    }
    dis = UI->ComponentByPath("dis");
    m_TextDiscount = At<uikit::TextField>(dis, "discount");
    SetText(dis, "value", LocalizedText("text_shop_1_value"));
    SetText(UI, "closeText", LocalizedText("text_sign_hint"));
    m_TextRoleType = At<uikit::TextField>(UI, "roleInfo.roleType");
    m_TextRoleContent = At<uikit::TextField>(UI, "roleInfo.roleContent");
    m_Control = m_RoleInfoPanel != nullptr ? m_RoleInfoPanel->ControllerAt(0) : nullptr;
    m_BtnRecharge = At<uikit::Button>(UI, "recharge");
    if (m_BtnRecharge != nullptr) {
        m_BtnRechargeCtrl = m_BtnRecharge->ControllerAt(0);
        btnGraph = At<uikit::GGraph>(m_BtnRecharge, "effect");
        // One handler for both roles: before the purchase it buys, after it claims (the handler is not
        // swapped while it runs).
        m_BtnRecharge->SetClick([this] {
            if (Bought())
                GetAward();
            else
                BuyGift();
        });
    }
    // This area calls BuyGift alone, which returns at once for a bought pack, so after the
    // purchase a tap here does nothing, while the button claims.
    if (auto* area = At<uikit::GGraph>(UI, "BuyButtonArea")) area->SetClick([this] { BuyGift(); });
}

void FirstImpulseForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI) return;
    if (m_VideoPlayer != nullptr && !m_VideoPlayer->IsPlaying()) m_VideoPlayer->Play();
    PlayFormSound(SoundOpen);
    for (uikit::GComponent* com : m_OpenAni)
        if (com != nullptr)
            if (uikit::Transition* t = com->GetTransition("OpenAni")) t->Play();
    Refresh();
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->GuideEvent(10030, "1", "Int_首充礼包界面");
}

void FirstImpulseForm::OnClose(bool isShutdown, const std::any& userData) {
    // Stopped here as well as before the form's own Close calls, so that a closing started
    // elsewhere does not leave the video running.
    StopVideo();
    UIFormBase::OnClose(isShutdown, userData);
}

void FirstImpulseForm::SubscribeEvents() {
    m_Subscriptions.SubscribeAll();
}

void FirstImpulseForm::UnsubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

// Loads the three day views from consecutive ids, FirstChargeId + 0 to + 2, and fills what does
// not depend on claim progress. Price, discount and introduction come from the first day's view. A
// view is expected for all three ids.
void FirstImpulseForm::Refresh() {
    for (int day = 0; day < Days; ++day)
        m_VOCommodityInfo[day] =
            MallManager::GetVOCommodityInfo<VOFirstImpulseInfo>(FirstImpulseModule::FirstChargeId + day);
    const VOFirstImpulseInfo& first = *m_VOCommodityInfo[0];
    if (m_BtnRecharge != nullptr) m_BtnRecharge->SetTitle(first.Price);
    if (m_TextDiscount != nullptr) m_TextDiscount->SetText(std::to_string(first.Ratio * 100) + "%");
    // An exception while reading the hero is logged and ends just this block: the hero's fields
    // keep what they had, and the rewards and pages below are still filled.
    try {
        const VONewRoleInfo role = NewRoleManager::Instance().GetRoleInfo(m_RoleId);
        if (m_TextRoleType != nullptr) m_TextRoleType->SetText(role.LocationCareer);
        if (m_RoleName != nullptr) m_RoleName->SetText(role.RoleName);
        // The minimum star is itself the page index here, while the panel's controller below tells
        // a minimum of 1 from the rest: star 3 gives page 3 here and page 0 there.
        if (m_Star != nullptr) m_Star->SetSelectedIndex(role.RoleMinStar);
        if (m_Control != nullptr) m_Control->SetSelectedIndex(role.RoleMinStar == 1 ? 1 : 0);
    } catch (const std::exception& e) {
        fw::Log::Error("FirstImpulseForm: 英雄{0}无法展示：{1}", m_RoleId, e.what());
    }
    if (m_TextRoleContent != nullptr)
        m_TextRoleContent->SetText(LocalizedText("text_giftbag_introduce_" + std::to_string(first.Id)));
    for (int day = 0; day < Days; ++day) {
        if (m_RewardList[day] != nullptr)
            m_RewardList[day]->SetItemCount(static_cast<int>(m_VOCommodityInfo[day]->RewardInfoList.size()));
        if (m_Day[day] != nullptr)
            m_Day[day]->SetText(LocalizedText("text_Giftbag_day_" + std::to_string(day + 1)));
        if (m_GetTitle[day] != nullptr) m_GetTitle[day]->SetText(LocalizedText("text_sign_Available"));
    }
    // Must stay last: for a bought pack it replaces the price set on the button above with the
    // claim or tomorrow text. It may also close the form.
    UpdateUI();
}

void FirstImpulseForm::UpdateUI() {
    const bool bought = Bought();
    // The count of claimed days doubles as the zero-based index of the next day to claim: with 1
    // claimed, day 0 is behind and day 1 is next.
    const int day = ClaimedDays();
    for (int d = 0; d < Days; ++d) {
        int page = DayLocked;
        // A claimed day wins over the open check. With 1 day claimed, block 0 shows DayClaimed,
        // and block 1 shows DayOpen if CanGetAward(1) holds and DayLocked otherwise. Before the
        // purchase all three are locked.
        if (bought) page = day > d ? DayClaimed : (FirstImpulseModule::CanGetAward(d) ? DayOpen : DayLocked);
        if (m_Ctrl[d] != nullptr) m_Ctrl[d]->SetSelectedIndex(page);
    }
    const bool open = bought && FirstImpulseModule::CanGetAward(day);
    if (m_BtnRecharge != nullptr && bought)
        m_BtnRecharge->SetTitle(LocalizedText(open ? "text_firstcharge_btn_claim" : "text_Giftbag_tomorrow"));
    for (uikit::ListView* list : m_RewardList)
        if (list != nullptr) list->SetItemCount(list->ItemCount());
    if (m_BtnRechargeCtrl != nullptr)
        m_BtnRechargeCtrl->SetSelectedIndex(!bought ? BtnBuy : open ? BtnClaim : BtnWaiting);
    if (btnGraph != nullptr) btnGraph->SetVisible(!bought);
    if (dis != nullptr) dis->SetVisible(!bought);
    // Days - 1 is 2, so this holds once the third day is claimed. Refresh reaches it as well, so a
    // form opened after the last claim closes itself again.
    if (day > Days - 1) {
        StopVideo();
        Close();
        FunctionUnlockManager::Instance().SetIsFirstChargeUnlock(false);
    }
}

void FirstImpulseForm::RenderReward(int day, int index, uikit::GObject* item) {
    const auto& view = m_VOCommodityInfo[static_cast<size_t>(day)];
    uikit::GComponent* cell = item != nullptr ? item->AsCom() : nullptr;
    if (!view || cell == nullptr || index < 0 || static_cast<size_t>(index) >= view->RewardInfoList.size())
        return;
    if (PropItem* prop = PropItem::On(cell->FindByPath("PropItem")))
        prop->Refresh(view->RewardInfoList[static_cast<size_t>(index)], nullptr, 0);
    // With 2 days claimed, the cells of days 0 and 1 take page 1 and those of day 2 page 0.
    if (uikit::Controller* claimed = cell->ControllerAt(0))
        claimed->SetSelectedIndex(day < ClaimedDays() ? 1 : 0);
}

// Returns before the sound when the pack is bought, because the buy area stays wired after the
// purchase. A failed purchase changes nothing on the form.
void FirstImpulseForm::BuyGift() {
    if (Bought()) return;
    PlayFormSound(SoundBuy);
    Module().BuyGift([this](bool success) {
        // The pack is marked bought and day 1 claimed by the module; the menu's side panel follows.
        if (success) BuyResult(true);
    });
}

void FirstImpulseForm::BuyResult(bool success) {
    if (!success) return;
    // The menu is notified in any case of success; the form's own children are touched after
    // Available() confirms it, since the answer can come later than the request.
    FireGameEvent(nullptr, UINotifyEventArgs::Create(UINotifyType::UpdateMenuUnlock, {}));
    if (Available()) UpdateUI();
}

// Checks the next unclaimed day, so a tap while the button shows the waiting page does nothing.
// After the third claim UpdateUI closes the form.
void FirstImpulseForm::GetAward() {
    if (!FirstImpulseModule::CanGetAward(ClaimedDays())) return;
    Module().GetAward();
    UpdateUI();
}

int FirstImpulseForm::RechargePage() const {
    return m_BtnRechargeCtrl != nullptr ? m_BtnRechargeCtrl->SelectedIndex() : -1;
}

int FirstImpulseForm::DayPage(int day) const {
    if (day < 0 || day >= Days || m_Ctrl[static_cast<size_t>(day)] == nullptr) return -1;
    return m_Ctrl[static_cast<size_t>(day)]->SelectedIndex();
}

uikit::GComponent* FirstImpulseForm::DayBlock(int day) const {
    return day >= 0 && day < Days ? m_Reward[static_cast<size_t>(day)] : nullptr;
}

uikit::ListView* FirstImpulseForm::DayRewards(int day) const {
    return day >= 0 && day < Days ? m_RewardList[static_cast<size_t>(day)] : nullptr;
}

bool FirstImpulseForm::DiscountShown() const {
    return dis != nullptr && dis->Visible();
}

const std::shared_ptr<VOFirstImpulseInfo>& FirstImpulseForm::DayView(int day) const {
    // The day must be 0 to 2, as it is not checked here; the pointer is null until the first
    // Refresh.
    return m_VOCommodityInfo[static_cast<size_t>(day)];
}

void FirstImpulseForm::StopVideo() {
    if (m_VideoPlayer != nullptr) m_VideoPlayer->Stop();
}

void FirstImpulseForm::OnReceiveFirstImpulseReward(void*, const fw::GameEventArgs& e) {
    const auto& bought = static_cast<const DBCommodityBuyEvent&>(e);
    if (bought.ResponseResult != DBResponseResultEnum::SUCCESS || !bought.CommodityInfo) return;
    // The pack is recognised by the type of the first day's product, so purchases of other types
    // are passed over, as is an event that arrives before Refresh has loaded the views.
    if (!m_VOCommodityInfo[0] || bought.CommodityInfo->Type != m_VOCommodityInfo[0]->Type) return;
    if (bought.GetRewardFormData) CommonUtilityUI::ShowGetReward(bought.GetRewardFormData);
    StopVideo();
    Close();
}

} // namespace game
