/*
 * Shows the open banners and carries a draw from the button to the reward form. InitData loads the
 * banner list, and one index ties together the tab, the CtrlMode page and the banner that
 * ShownCard returns for costs and draws. A draw goes to RecruitManager and its answer arrives as a
 * DBRecruitEvent; from there the chest reveal, the hero reveal and the reward form follow one
 * another through callbacks. m_IsClick spans that chain. Item updates refresh the costs, and
 * OnUpdate swaps the free button with the single-draw button.
 */
#include "game/relics/ui/RecruitForm.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/core/CameraComponent.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/TextUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBRecruitEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/UIItemTypeEnum.h"
#include "game/relics/RecruitGetRoleFormData.h"
#include "game/relics/RecruitManager.h"
#include "game/relics/ui/OpenBoxFormData.h"
#include "game/relics/ui/RecruitFormPanels.h"
#include "game/ui/ChildViews.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/ConfirmTipsFormData.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/RoleEquipCultivateFormData.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

using childviews::At;

namespace {

constexpr int SoundDetails = 60001;
constexpr int SoundRoleDetail = 60000;
constexpr int SoundDraw = 60002;
constexpr int SoundConfirm = 60201;
constexpr int SoundCancel = 60202;
// The mall's page of the recruit tickets, and the menu's mall page.
constexpr int MallTicketTarget = 3;
constexpr int DiamondItem = static_cast<int>(ItemIdEnum::Diamond);
// The hero cultivation form opened from a rate-up hero.
constexpr int CultivateFromRecruit = 1;

void Open(UIFormId id, const std::any& data = {}) {
    UIExtension::OpenUIForm(GameEntry::UI(), id, data);
}

void OpenMall() {
    // The target is set before the menu opens, so it is in place by the time the mall page shows.
    // Without a target holder the menu still opens on the mall.
    if (IGetWayTargets* targets = IGetWayTargets::Current()) targets->SetMallTarget(MallTicketTarget, 0);
    Open(UIFormId::MenuForm, std::any(MenuPanelIndexEnum::Mall));
}

void ReportClick(int position, const char* name) {
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(position, name, 1);
}

} // namespace

GameEventSubscriptions::HandlerList RecruitForm::Handlers() {
    return {{DBRecruitEvent::EventId(), fw::EventHandler::Of(this, &RecruitForm::OnRecruitResponse)},
            {DBItemUpdateEvent::EventId(), fw::EventHandler::Of(this, &RecruitForm::OnItemUpdate)},
            {fw::FormOpenedEvent::EventId(), fw::EventHandler::Of(this, &RecruitForm::OnOpenUIFormSuccess)}};
}

RecruitForm::RecruitForm() : m_Subscriptions(Handlers()) {}

// Handlers bind to this object, so a copied form needs a list of its own rather than the other
// form's.
RecruitForm::RecruitForm(const RecruitForm& other) : UIFormBase(other), m_Subscriptions(Handlers()) {}

RecruitForm::~RecruitForm() {
    m_Subscriptions.UnsubscribeAll();
}

void RecruitForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_PermanentPanel = &AddPanel<RecruitFormPermanentPanel>(At<uikit::GComponent>(UI, "permentItem"));
    m_TimeLimitPanel = &AddPanel<RecruitFormTimeLimitPanel>(At<uikit::GComponent>(UI, "timelimitItem"));
    m_TopPanel = &AddPanel<RecruitFormTopPanel>(At<uikit::GComponent>(UI, "top"));
    m_ConsumeItemOne = &AddPanel<RecruitFormConsumeItem>(At<uikit::GComponent>(UI, "oneConsume"));
    m_ConsumeItemTen = &AddPanel<RecruitFormConsumeItem>(At<uikit::GComponent>(UI, "tenConsume"));
    m_TextTenTips = At<uikit::TextField>(UI, "textTenTips");
    m_BtnFree = At<uikit::Button>(UI, "btnFree");
    m_BtnOne = At<uikit::Button>(UI, "btnOne");
    m_BtnTen = At<uikit::Button>(UI, "btnTen");
    m_BtnDetails = At<uikit::Button>(UI, "btnDetails");
    m_CptFreeTimeCd = At<uikit::GComponent>(UI, "freeTimeCd");
    m_TextFreeTimeCd = At<uikit::TextField>(UI, "freeTimeCd.text");
    m_CtrlMode = UI->GetController("CtrlMode");
    // The layer's transition goes in ahead of the form's own, and OnOpen plays them in that order.
    // A view without transitions leaves the list empty.
    if (auto* layer = At<uikit::GComponent>(UI, "animationlayer");
        layer != nullptr && layer->TransitionCount() > 0)
        transList.push_back(layer->TransitionAt(0));
    if (UI->TransitionCount() > 0) transList.push_back(UI->TransitionAt(0));

    if (m_CtrlMode != nullptr) m_CtrlMode->SetSelectedIndex(0);
    if (m_BtnFree != nullptr) m_BtnFree->SetTitle(LocalizedText("text_shop_ads_btn_free"));
    if (m_BtnOne != nullptr) m_BtnOne->SetTitle(LocalizedText("text_recruit_btn_once"));
    if (m_BtnTen != nullptr)
        m_BtnTen->SetTitle(LocalizedText("text_recruit_btn_tentimes",
                                         TextUtility::FGUIChangeTextColor("#FFFF66", 30, "10")));
    if (m_TextTenTips != nullptr) m_TextTenTips->SetText(LocalizedText("text_recruit_info_tentimes_1"));
    if (m_BtnDetails != nullptr) m_BtnDetails->SetClick([this] { OnBtnDetailClick(); });
    if (m_BtnOne != nullptr) m_BtnOne->SetClick([this] { OnBtnOneClick(); });
    if (m_BtnTen != nullptr) m_BtnTen->SetClick([this] { OnBtnTenClick(); });
    if (m_BtnFree != nullptr) m_BtnFree->SetClick([this] { OnBtnFreeClick(); });
    // The tab bar is the form's own, not opened and closed with it.
    if (auto* tabs = At<uikit::GComponent>(UI, "tabBar")) {
        // The form holds the tab bar through the unique_ptr; m_TabBar is a plain view of it and
        // stays null when the layout has no tabBar child, which later uses check for.
        m_TabBarOwned = UIPanelLogicBase::Make<RecruitFormTabBar>(tabs);
        m_TabBar = m_TabBarOwned.get();
    }
}

void RecruitForm::BindFunc() {
    // Both banner panels report a clicked hero under the same key and lead to the same detail
    // form.
    m_PermanentPanel->BindCallbackWithInt("ItemClick", [this](int roleId) { OnShowRoleDetail(roleId); });
    m_TimeLimitPanel->BindCallbackWithInt("ItemClick", [this](int roleId) { OnShowRoleDetail(roleId); });
    m_TopPanel->BindCallback("ToShop", [this] { OnToShop(); });
    if (m_TabBar != nullptr)
        m_TabBar->BindCallbackWithInt("OnTabClick", [this](int index) { OnTabClick(index); });
}

void RecruitForm::SubscribeEvents() {
    m_Subscriptions.SubscribeAll();
}

void RecruitForm::UnsubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

void RecruitForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    if (IsPreLoadUI || UI == nullptr) return;
    // A draw that was never answered (the form closed under it) does not keep this open locked.
    m_IsClick = false;
    // Transitions play on a real open, not on a preload, which has returned above.
    for (uikit::Transition* t : transList)
        t->Play();
    // InitData has to come before RefreshCost, which reads the shown banner from the list loaded
    // here.
    InitData();
    RefreshCost();
    CheckGuide();
}

void RecruitForm::OnClose(bool isShutdown, const std::any& userData) {
    UIFormBase::OnClose(isShutdown, userData);
}

void RecruitForm::InitData() {
    m_CurCardIndex = 0;
    if (m_CtrlMode != nullptr) m_CtrlMode->SetSelectedIndex(0);
    // The list is fetched afresh on each real open, so banners that opened or ended in the
    // meantime are picked up. Pointers from ShownCard point into this list and do not outlive its
    // replacement.
    m_RecruitCardInfos = RecruitManager::Instance().GetRecruitCardList();
    m_HasGroup = !m_RecruitCardInfos.empty();
    if (!m_HasGroup) {
        fw::Log::Warning(NoOpenGroupMessage);
        ShowGroupParts(false);
        return;
    }
    ShowGroupParts(true);
    // Position decides the panel: entry 0 fills the permanent panel and entry 1 the time-limited
    // one, matching tab indexes 0 and 1.
    if (m_RecruitCardInfos.size() == 1) {
        m_PermanentPanel->SetInfo(m_RecruitCardInfos[0]);
    } else if (m_RecruitCardInfos.size() == 2) {
        m_PermanentPanel->SetInfo(m_RecruitCardInfos[0]);
        m_TimeLimitPanel->SetInfo(m_RecruitCardInfos[1]);
    }
}

void RecruitForm::ShowGroupParts(bool shown) {
    for (uikit::GObject* part :
         std::initializer_list<uikit::GObject*>{m_PermanentPanel->Root(), m_TimeLimitPanel->Root(),
                                                m_TabBar != nullptr ? m_TabBar->Root() : nullptr, m_BtnOne,
                                                m_BtnTen, m_BtnFree, m_CptFreeTimeCd})
        if (part != nullptr) part->SetVisible(shown);
}

// Null stands for no banner, whether the list is empty or the index lies outside it. The click
// handlers and RefreshCost rely on this instead of checking the list themselves.
const VORecruitCardInfo* RecruitForm::ShownCard() const {
    if (m_CurCardIndex < 0 || m_CurCardIndex >= static_cast<int>(m_RecruitCardInfos.size())) return nullptr;
    return &m_RecruitCardInfos[static_cast<size_t>(m_CurCardIndex)];
}

void RecruitForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    // Without a banner the draw buttons must stay hidden; going on would show one of them again on
    // the next frame.
    if (IsPreLoadUI || !m_HasGroup) return;
    const fw::DateTime now = GameClock::Now();
    const fw::DateTime& free = RecruitManager::Instance().RefreshFreeTime();
    // The moment of the refresh time itself already counts as free. With a refresh at 12:00:00,
    // the countdown and the single-draw button show at 11:59:59, and the free button replaces both
    // at 12:00:00.
    const bool waiting = now < free;
    if (waiting && m_TextFreeTimeCd != nullptr)
        m_TextFreeTimeCd->SetText(TextUtility::GetRefreshTimeing(free.Subtract(now)).value_or(""));
    if (m_CptFreeTimeCd != nullptr) m_CptFreeTimeCd->SetVisible(waiting);
    if (m_BtnFree != nullptr) m_BtnFree->SetVisible(!waiting);
    if (m_BtnOne != nullptr) m_BtnOne->SetVisible(waiting);
}

// Each item record is fetched for its description and then has its Num overwritten: with the held
// amount for the top bar, and with 1 and 10 for the two price tags. It runs on open, on a tab
// change, on an item update and after a successful draw.
void RecruitForm::RefreshCost() {
    const VORecruitCardInfo* card = ShownCard();
    if (card == nullptr) return;
    ItemManager& items = ItemManager::Instance();
    const int ticket = card->RecruitCostItem.Id;
    VOItemInfo held = items.GetItemInfo(ticket);
    held.Num = items.GetItemNum(ticket);
    VOItemInfo diamonds = items.GetItemInfo(DiamondItem);
    diamonds.Num = items.GetItemNum(DiamondItem);
    m_TopPanel->SetInfo(diamonds, held);
    VOItemInfo one = items.GetItemInfo(ticket);
    one.Num = 1;
    m_ConsumeItemOne->SetInfo(one);
    VOItemInfo ten = one;
    ten.Num = 10;
    m_ConsumeItemTen->SetInfo(ten);
}

void RecruitForm::OnTabClick(int index) {
    // A tab whose banner is not open changes nothing.
    if (index < 0 || index >= static_cast<int>(m_RecruitCardInfos.size())) {
        // The page goes back to the current banner, in case the click had already moved the
        // controller.
        if (m_CtrlMode != nullptr) m_CtrlMode->SetSelectedIndex(m_CurCardIndex);
        return;
    }
    m_CurCardIndex = index;
    if (m_CtrlMode != nullptr) m_CtrlMode->SetSelectedIndex(index);
    RefreshCost();
}

void RecruitForm::OnBtnDetailClick() {
    const VORecruitCardInfo* card = ShownCard();
    if (card == nullptr) return;
    PlayFormSound(SoundDetails);
    // The details form gets a copy of the banner, so it does not depend on this form's list.
    Open(UIFormId::RecruitProbabilityDetailsForm, std::any(*card));
}

void RecruitForm::OnBtnOneClick() {
    // The lock is tested before the click is reported, so repeated taps during a pending draw are
    // not counted.
    if (m_IsClick || ShownCard() == nullptr) return;
    ReportClick(10, "招募单抽按钮");
    RecruitCard(1);
}

void RecruitForm::OnBtnTenClick() {
    if (m_IsClick || ShownCard() == nullptr) return;
    ReportClick(11, "招募十连抽按钮");
    RecruitCard(10);
}

void RecruitForm::OnBtnFreeClick() {
    const VORecruitCardInfo* card = ShownCard();
    if (m_IsClick || card == nullptr) return;
    // A free draw has no cost to check, so the lock is taken here and the request goes out
    // directly. The lock then holds until the answer is handled.
    m_IsClick = true;
    ReportClick(10, "招募免费按钮");
    RecruitManager::Instance().RecruitFree(card->RecruitGroup);
}

void RecruitForm::OnShowRoleDetail(int roleId) {
    PlayFormSound(SoundRoleDetail);
    RoleEquipCultivateFormData data;
    data.RoleId = roleId;
    data.InterfaceSource = CultivateFromRecruit;
    data.RoleList = {roleId};
    Open(UIFormId::RoleEquipCultivateForm, std::any(data));
}

void RecruitForm::OnToShop() {
    OpenMall();
}

// Draws n times on the shown banner, paying with tickets if enough are held and otherwise offering
// diamonds for the shortfall. Callers must have checked ShownCard, since its result is
// dereferenced at once.
void RecruitForm::RecruitCard(int n) {
    const VORecruitCardInfo card = *ShownCard();
    m_IsClick = true;
    PlayFormSound(SoundDraw);
    ItemManager& items = ItemManager::Instance();
    const int ticket = card.RecruitCostItem.Id;
    const int group = card.RecruitGroup;
    const int held = items.GetItemNum(ticket);
    if (held >= n) {
        RecruitManager::Instance().Recruit(group, n, false);
        return;
    }
    // Just the missing tickets are priced. With 4 held and a ten-draw, missing is 6 and the price
    // is that of 6 tickets, while the request still asks for 10 draws.
    const int missing = n - held;
    const int price = DataTableUtility::GetItemTransformDiamond(ticket, missing);
    ConfirmTipsFormData data;
    data.Title = LocalizedText("text_recruit_2_title");
    data.Content = LocalizedText("text_recruit_2_info", missing, items.GetItemInfo(ticket).Name, price,
                                 LocalizedText("text_name_item_1002"));
    // The action captures plain values rather than the form, so it works on the group, count and
    // price that the dialog showed.
    data.ConfirmCallBack = [group, n, price] {
        PlayFormSound(SoundConfirm);
        // The balance is tested at the moment of confirming, as it may have changed while the
        // dialog was open. Too few diamonds lead to the tips form, which is handed the way to the
        // mall.
        if (ItemManager::Instance().IsEnoughItem(DiamondItem, price)) {
            RecruitManager::Instance().Recruit(group, n, true);
        } else {
            Open(UIFormId::PropsTipsForm, std::any(std::function<void()>(OpenMall)));
        }
    };
    data.CancelCallback = [] { PlayFormSound(SoundCancel); };
    // The lock ends once the dialog is open, so cancelling has nothing to release and the player
    // can draw again.
    data.OpenCompleteCallback = [this] { m_IsClick = false; };
    Open(UIFormId::CommonConfirmTipsForm, std::any(data));
}

void RecruitForm::OnRecruitResponse(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const DBRecruitEvent&>(e);
    // An answer without reward data is handled like a failure, because the steps below read it.
    // The lock is freed at once, as no reward form will follow to do it.
    if (args.ResponseResult == DBResponseResultEnum::FAILURE || args.RewardData == nullptr) {
        m_IsClick = false;
        if (!args.Message.empty()) CommonUtilityUI::FlyUIText(args.Message);
        return;
    }
    // The lists are copied because the callback runs after the reveal closes, when the event may
    // be gone.
    const std::vector<VOUIItemInfo> origin = args.RewardData->OriginUIItemInfos;
    const std::vector<VOUIItemInfo> fresh = args.RewardData->NewUIItemInfos;
    OpenBoxFormData data;
    data.VOUIItemInfos = origin;
    data.CallBack = [this, origin, fresh] { RecruitShow(origin, fresh); };
    Open(UIFormId::OpenBoxForm, std::any(data));
    RefreshCost();
}

// Picks the heroes out of the drawn records in draw order and keeps duplicates: ten records with
// two heroes give two entries. With none, the hero reveal is skipped and the reward form opens
// directly; otherwise it opens from the hero reveal's callback.
void RecruitForm::RecruitShow(const std::vector<VOUIItemInfo>& origin,
                              const std::vector<VOUIItemInfo>& fresh) {
    RecruitGetRoleFormData data;
    for (const VOUIItemInfo& record : origin) {
        if (record.Type != UIItemTypeEnum::Role) continue;
        VONewRoleInfo role(record.ID);
        // The new mark comes from the drawn record, since the role is built from its id alone.
        role.SetNew(record.IsNew);
        data.VORoleInfos.push_back(std::move(role));
    }
    if (data.VORoleInfos.empty()) {
        ShowRecruitGetRewardForm(origin, fresh);
        return;
    }
    data.CallBack = [this, origin, fresh] { ShowRecruitGetRewardForm(origin, fresh); };
    Open(UIFormId::RecruitGetRoleForm, std::any(data));
}

void RecruitForm::ShowRecruitGetRewardForm(const std::vector<VOUIItemInfo>& origin,
                                           const std::vector<VOUIItemInfo>& fresh) {
    CommonGetRewardFormData data;
    data.OriginUIItemInfos = origin;
    data.NewUIItemInfos = fresh;
    data.PanelStatu = 1;
    // This is where a successful draw gives the lock back; until the reward form runs this
    // callback, the draw buttons ignore clicks.
    data.CallBack = [this] { m_IsClick = false; };
    Open(UIFormId::CommonGetRewardForm, std::any(data));
}

void RecruitForm::OnItemUpdate(void*, const fw::GameEventArgs&) {
    RefreshCost();
}

void RecruitForm::OnOpenUIFormSuccess(void*, const fw::GameEventArgs& e) {
    // The chest reveal switched the cameras off; the reveal's followers switch them on again.
    const auto& args = static_cast<const fw::FormOpenedEvent&>(e);
    // Either form can come first after the chest, depending on whether heroes were drawn, so both
    // are matched; other forms leave the cameras alone.
    if (args.UIFormAssetName != UIExtension::UIFormAssetPath("CommonGetRewardForm") &&
        args.UIFormAssetName != UIExtension::UIFormAssetPath("RecruitGetRoleForm"))
        return;
    if (CameraComponent* cameras = GameEntry::Camera()) cameras->OpenAllCamera();
}

} // namespace game
