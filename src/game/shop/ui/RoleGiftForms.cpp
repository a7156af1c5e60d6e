/*
 * Presents a single hero's gift pack with a video, opening animations, hero details and rewards.
 * The base form finds the widgets, plays the video and draws whatever pack is in
 * m_VOCommodityInfo; the derived forms put the pack there, add their own animations and start the
 * purchase. Their Refresh sets the pack or its labels first and calls the base Refresh last. Paid
 * packs are built from the recharge table, while the advertisement pack comes from the open data
 * or the mall and tracks how many videos were played. A successful purchase of the same type
 * closes the form.
 */
#include "game/shop/ui/RoleGiftForms.h"

#include <exception>
#include <filesystem>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/VideoPlayer.h"
#include "framework/Log.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/core/UIEffectComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/shop/AdVideoExchangeGiftModule.h"
#include "game/shop/FirstImpulseModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/VOFirstImpulseInfo.h"
#include "game/shop/ui/FormChildren.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/PropItem.h"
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
using formchildren::SetShown;
using formchildren::SetText;

constexpr int SoundOpen = 40200;
constexpr int SoundBuy = 40201;
constexpr int SoundClose = 140007;
constexpr int ClickReportPosition = 79;

// A video's address: the streaming assets' folder and the file, with forward slashes.
std::string VideoAddress(const std::string& file) {
    // An empty name stays empty; joined to the folder it would give the folder's own address.
    if (file.empty()) return {};
    const engine::App* app = engine::App::Current();
    // With no running app there is no folder to join, so the name is used as given.
    if (app == nullptr) return file;
    // Resolves dot segments by text alone, without touching the disk: "data" and "clips/../a.mp4"
    // give "data/a.mp4". An absolute file name replaces the folder altogether.
    return (app->StreamingPath() / file).lexically_normal().generic_string();
}

} // namespace

// ---- The shared form ----

RoleGiftFormBase::RoleGiftFormBase()
    : m_Subscriptions(
          {{DBCommodityBuyEvent::EventId(), fw::EventHandler::Of(this, &RoleGiftFormBase::OnCommodityBuy)}}) {
}

// Copies the effect id, which a derived constructor may have changed, but binds the buy handler to
// this object. Widgets, animations and the pack are not taken over.
RoleGiftFormBase::RoleGiftFormBase(const RoleGiftFormBase& other)
    : UIFormBase(other), ROLE_EFFECT_ID(other.ROLE_EFFECT_ID),
      m_Subscriptions(
          {{DBCommodityBuyEvent::EventId(), fw::EventHandler::Of(this, &RoleGiftFormBase::OnCommodityBuy)}}) {
}

RoleGiftFormBase::~RoleGiftFormBase() {
    m_Subscriptions.UnsubscribeAll();
}

// Searches inside the role panel, so it is of use only after OnInit has set m_RoleInfoPanel.
uikit::TextField* RoleGiftFormBase::Text(const char* path) const {
    return At<uikit::TextField>(m_RoleInfoPanel, path);
}

// Does nothing when the holder graphic or the effect component is absent, so a layout may leave an
// effect out.
void RoleGiftFormBase::ShowEffect(const char* graph, int effectId) {
    if (auto* holder = At<uikit::GGraph>(UI, graph))
        if (UIEffectComponent* effects = GameEntry::UIEffect())
            effects->ShowUIEffect(effectId, *holder, nullptr);
}

// Adds only transitions that were found, which is why OnOpen can play the whole list without null
// checks.
void RoleGiftFormBase::AddOpenAni(uikit::GComponent* com, const char* name) {
    if (com != nullptr)
        if (uikit::Transition* t = com->GetTransition(name)) m_OpenAni.push_back(t);
}

// Takes the first transition by position, for layouts whose opening animation is not looked up by
// name.
void RoleGiftFormBase::AddFirstAni(uikit::GComponent* com) {
    if (com != nullptr)
        if (uikit::Transition* t = com->TransitionAt(0)) m_OpenAni.push_back(t);
}

void RoleGiftFormBase::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    // The player sits on the game object, not in the UI, so it is set up before the UI check
    // below.
    m_VideoPlayer = GetGameObject().GetComponent<engine::VideoPlayer>();
    if (m_VideoPlayer != nullptr) m_VideoPlayer->Url = VideoAddress(m_VideoUrl());
    if (UI == nullptr) return;
    // Reads the id a derived constructor has already chosen; changing it after this call has no
    // effect on the shown graphic.
    ShowEffect("effect", ROLE_EFFECT_ID);
    if (auto* close = At<uikit::Button>(UI, "closeBtn"))
        close->SetClick([this] {
            PlayFormSound(SoundClose);
            StopVideo();
            Close();
        });
    // Set before the lookups that follow, since Text and most of the widgets are searched for
    // inside this panel.
    m_RoleInfoPanel = UI->ComponentByPath("roleInfo");
    m_VideoLoader = At<uikit::Loader>(m_RoleInfoPanel, "video");
    m_RoleName = Text("name");
    if (uikit::GComponent* star = At<uikit::GComponent>(m_RoleInfoPanel, "star"))
        m_Star = star->GetController("starNum");
    m_RewardList = At<uikit::ListView>(m_RoleInfoPanel, "rewardList");
    m_BtnRecharge = At<uikit::Button>(m_RoleInfoPanel, "recharge");
    m_TextDiscount = Text("discount");
    m_TextRoleType = Text("roleType");
    m_TextRoleContent = Text("roleContent");
    m_Control = m_RoleInfoPanel != nullptr ? m_RoleInfoPanel->ControllerAt(0) : nullptr;
    SetText(m_RoleInfoPanel, "value", LocalizedText("text_shop_1_value"));
    SetText(UI, "closeText", LocalizedText("text_sign_hint"));
    if (m_VideoLoader != nullptr && m_VideoPlayer != nullptr && !m_VideoLoader->Url().empty())
        m_VideoLoader->SetUrl(m_VideoPlayer->Target);
    if (m_RewardList != nullptr)
        m_RewardList->SetItemRenderer([this](int index, uikit::GObject* item) { RenderReward(index, item); });
    if (m_BtnRecharge != nullptr) m_BtnRecharge->SetClick([this] { BuyGift(); });
    // A second click target that leads to the same purchase as the button.
    if (auto* area = At<uikit::GGraph>(UI, "BuyButtonArea")) area->SetClick([this] { BuyGift(); });
}

void RoleGiftFormBase::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // A preload ends here, without video, sound, animation or refresh.
    if (IsPreLoadUI) return;
    // A player that is already running is left alone, and a form without a video file does not
    // start one.
    if (m_VideoPlayer != nullptr && !m_VideoPlayer->IsPlaying() && !m_VideoUrl().empty())
        m_VideoPlayer->Play();
    PlayFormSound(SoundOpen);
    for (uikit::Transition* t : m_OpenAni)
        t->Play();
    Refresh();
}

void RoleGiftFormBase::OnClose(bool isShutdown, const std::any& userData) {
    // Also covers a close that did not come from the close button, so the video cannot go on
    // playing behind other forms.
    StopVideo();
    UIFormBase::OnClose(isShutdown, userData);
}

void RoleGiftFormBase::SubscribeEvents() {
    m_Subscriptions.SubscribeAll();
}

void RoleGiftFormBase::UnsubscribeEvents() {
    m_Subscriptions.UnsubscribeAll();
}

// Draws the hero first and the pack second, and the two are independent: a hero that cannot be
// loaded is logged and the pack is still shown.
void RoleGiftFormBase::Refresh() {
    try {
        const VONewRoleInfo role = NewRoleManager::Instance().GetRoleInfo(m_RoleId());
        if (m_TextRoleType != nullptr) m_TextRoleType->SetText(role.LocationCareer);
        if (m_RoleName != nullptr) m_RoleName->SetText(role.RoleName);
        if (m_Star != nullptr) m_Star->SetSelectedIndex(role.RoleMinStar);
        // Page 1 is for heroes whose lowest star is 1; a hero starting at 3 stars gets page 0,
        // while the star controller goes to page 3.
        if (m_Control != nullptr) m_Control->SetSelectedIndex(role.RoleMinStar == 1 ? 1 : 0);
    } catch (const std::exception& e) {
        fw::Log::Error("{0}: 英雄{1}无法展示：{2}", GetGameObject().Name(), m_RoleId(), e.what());
    }
    // Without a pack only the hero part is updated.
    if (!m_VOCommodityInfo) return;
    if (m_TextRoleContent != nullptr)
        m_TextRoleContent->SetText(
            LocalizedText("text_giftbag_introduce_" + std::to_string(m_VOCommodityInfo->Id)));
    // RenderReward reads the same pack by index, so m_VOCommodityInfo must be assigned before this
    // count is set.
    if (m_RewardList != nullptr)
        m_RewardList->SetItemCount(static_cast<int>(m_VOCommodityInfo->RewardInfoList.size()));
}

// Only the click sound is shared; the derived versions call this and then start their own
// purchase.
void RoleGiftFormBase::BuyGift() {
    PlayFormSound(SoundBuy);
}

void RoleGiftFormBase::RenderReward(int index, uikit::GObject* item) {
    uikit::GComponent* cell = item != nullptr ? item->AsCom() : nullptr;
    // Guards against a cell being drawn after the pack was reset or replaced by one with fewer
    // rewards.
    if (!m_VOCommodityInfo || cell == nullptr || index < 0 ||
        static_cast<size_t>(index) >= m_VOCommodityInfo->RewardInfoList.size())
        return;
    uikit::GObject* holder = cell->FindByPath("PropItem");
    // Uses the child called PropItem if the cell has one, otherwise the cell itself.
    if (PropItem* prop = PropItem::On(holder != nullptr ? holder : cell))
        prop->Refresh(m_VOCommodityInfo->RewardInfoList[static_cast<size_t>(index)], nullptr, 0);
}

void RoleGiftFormBase::StopVideo() {
    if (m_VideoPlayer != nullptr) m_VideoPlayer->Stop();
}

// Returns -1 when the controller was not found, which cannot be mistaken for a real page.
int RoleGiftFormBase::RoleInfoPage() const {
    return m_Control != nullptr ? m_Control->SelectedIndex() : -1;
}

int RoleGiftFormBase::StarPage() const {
    return m_Star != nullptr ? m_Star->SelectedIndex() : -1;
}

void RoleGiftFormBase::OnCommodityBuy(void*, const fw::GameEventArgs& e) {
    const auto& bought = static_cast<const DBCommodityBuyEvent&>(e);
    if (bought.ResponseResult != DBResponseResultEnum::SUCCESS || !bought.CommodityInfo) return;
    // Compares the type and not the id, so any successful purchase of this pack's type closes the
    // form. A failed one leaves it open for another try.
    if (!m_VOCommodityInfo || bought.CommodityInfo->Type != m_VOCommodityInfo->Type) return;
    if (bought.GetRewardFormData) CommonUtilityUI::ShowGetReward(bought.GetRewardFormData);
    StopVideo();
    Close();
}

// ---- The paid hero packs ----

void RoleFirstChargeGiftForm::OnInit(const std::any& userData) {
    RoleGiftFormBase::OnInit(userData);
}

void RoleFirstChargeGiftForm::Refresh() {
    // A pack the recharge table does not sell offers nothing: the form says so and shows no pack.
    const DRRechargeLib* row = DataTableUtility::LenientRow<DRRechargeLib>(PackId());
    if (row == nullptr) {
        fw::Log::Error("{0}: 充值表中没有礼包{1}", GetGameObject().Name(), PackId());
        // Drops a pack from an earlier refresh; BuyGift then finds none and starts no purchase.
        m_VOCommodityInfo.reset();
        RoleGiftFormBase::Refresh();
        return;
    }
    auto pack = std::make_shared<VOFirstImpulseInfo>();
    pack->Init(*row);
    // Stored before the base Refresh, which takes the introduction text and the rewards from it.
    m_VOCommodityInfo = pack;
    if (m_BtnRecharge != nullptr) m_BtnRecharge->SetTitle(pack->Price);
    if (m_TextDiscount != nullptr) m_TextDiscount->SetText(std::to_string(pack->Ratio) + "[size=18]%[/size]");
    RoleGiftFormBase::Refresh();
}

void RoleFirstChargeGiftForm::BuyGift() {
    RoleGiftFormBase::BuyGift();
    // Refresh stored the pack under its base type. The cast gives null for no pack or another
    // kind, and then neither a purchase nor a click report follows.
    auto pack = std::dynamic_pointer_cast<VOFirstImpulseInfo>(m_VOCommodityInfo);
    if (!pack) return;
    const Labels labels = PurchaseLabels();
    MallManager::FirstGift().BuyCommodity(pack, labels.buyPos, "活动", labels.purName);
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(ClickReportPosition, labels.clickName, 1);
}

void RosaliaGiftForm::OnInit(const std::any& userData) {
    // Runs first because it sets m_RoleInfoPanel, which the animation lookups below search in.
    RoleFirstChargeGiftForm::OnInit(userData);
    if (UI == nullptr) return;
    ShowEffect("effect_Light", LightEffectId);
    AddOpenAni(UI, "OpenAni");
    AddOpenAni(m_RoleInfoPanel, "OpenAni");
    // These sit in child components of the UI, each with its own transition of the same name; a
    // child without one is skipped.
    for (const char* child : {"leftAni", "rightAni", "cloudAni"})
        AddOpenAni(UI->ComponentByPath(child), "OpenAni");
    AddOpenAni(At<uikit::GComponent>(m_RoleInfoPanel, "star"), "OpenAni");
}

// The animations of the window, the panel and the stars are collected here and started together in
// OnOpen.
void RoleJarrowGiftForm::OnInit(const std::any& userData) {
    RoleFirstChargeGiftForm::OnInit(userData);
    if (UI == nullptr) return;
    AddFirstAni(UI);
    AddFirstAni(m_RoleInfoPanel);
    AddFirstAni(At<uikit::GComponent>(m_RoleInfoPanel, "star"));
}

void RoleOmegaGiftForm::OnInit(const std::any& userData) {
    RoleFirstChargeGiftForm::OnInit(userData);
    if (UI == nullptr) return;
    // Adds a second effect to the one the base has already shown on its own holder.
    ShowEffect("effect1", ROLE_EFFECT1_ID);
    AddFirstAni(UI);
    AddFirstAni(m_RoleInfoPanel);
    AddFirstAni(At<uikit::GComponent>(m_RoleInfoPanel, "star"));
}

// ---- The advertisement pack ----

RoleDaricGiftForm::RoleDaricGiftForm()
    : m_DaricSubscriptions(
          {{DBMallGiftRefreshEvent::EventId(), fw::EventHandler::Of(this, &RoleDaricGiftForm::OnGiftRefresh)},
           {AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &RoleDaricGiftForm::OnAdsLoaded)}}) {
    // Set in the constructor because the base OnInit already shows the effect with this id.
    ROLE_EFFECT_ID = 10059;
}

// The effect id arrives through the base copy. This form's two handlers are bound afresh, as they
// must call this object.
RoleDaricGiftForm::RoleDaricGiftForm(const RoleDaricGiftForm& other)
    : RoleGiftFormBase(other),
      m_DaricSubscriptions(
          {{DBMallGiftRefreshEvent::EventId(), fw::EventHandler::Of(this, &RoleDaricGiftForm::OnGiftRefresh)},
           {AdsLoadedRefreshEvent::EventId(), fw::EventHandler::Of(this, &RoleDaricGiftForm::OnAdsLoaded)}}) {
}

RoleDaricGiftForm::~RoleDaricGiftForm() {
    // These handlers call members of the derived part, so they are removed here, before the base
    // destructor runs.
    m_DaricSubscriptions.UnsubscribeAll();
}

void RoleDaricGiftForm::OnInit(const std::any& userData) {
    RoleGiftFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_TipsText = Text("Tips");
    // Switches the recharge button between its ad states; it stays null if the button is missing,
    // and SetAdState checks for that.
    m_CheckAds = m_BtnRecharge != nullptr ? m_BtnRecharge->GetController("loadingAd") : nullptr;
    AddOpenAni(UI, "OpenAni");
    AddOpenAni(UI->ComponentByPath("anim"), "OpenAni");
    AddOpenAni(m_RoleInfoPanel, "OpenAni");
    AddOpenAni(At<uikit::GComponent>(m_RoleInfoPanel, "star"), "OpenAni");
    // Fixed wording that is set once, as Refresh does not write to this text here.
    if (m_TextDiscount != nullptr) m_TextDiscount->SetText(LocalizedText("text_giftbag_ValueTag"));
}

void RoleDaricGiftForm::OnOpen(const std::any& userData) {
    // The pack handed over by the opener comes first, then the mall's own data if the recharge
    // table has the pack. The pointer form of any_cast gives null for empty or foreign data and
    // does not throw. A missing pack is logged as an error only outside a preload.
    if (const auto* pack = std::any_cast<std::shared_ptr<VOAdVideoGiftData>>(&userData);
        pack != nullptr && *pack)
        m_VOCommodityInfo = *pack;
    else if (DataTableUtility::LenientRow<DRRechargeLib>(AdVideoExchangeGiftModule::DaricGiftId) != nullptr)
        m_VOCommodityInfo =
            MallManager::AdVideoExchangeGift().GetVOData(AdVideoExchangeGiftModule::DaricGiftId);
    else if (!IsPreLoad(userData))
        fw::Log::Error("RoleDaricGiftForm: 充值表中没有礼包{0}", AdVideoExchangeGiftModule::DaricGiftId);
    // Has to follow the choice of the pack, because the base OnOpen calls Refresh.
    RoleGiftFormBase::OnOpen(userData);
}

void RoleDaricGiftForm::SubscribeEvents() {
    // Both sets are needed: the base one for purchases, this form's own for gift changes and
    // loaded ads.
    RoleGiftFormBase::SubscribeEvents();
    m_DaricSubscriptions.SubscribeAll();
}

void RoleDaricGiftForm::UnsubscribeEvents() {
    RoleGiftFormBase::UnsubscribeEvents();
    m_DaricSubscriptions.UnsubscribeAll();
}

void RoleDaricGiftForm::Refresh() {
    auto pack = std::dynamic_pointer_cast<VOAdVideoGiftData>(m_VOCommodityInfo);
    if (pack) {
        // With 5 videos in total and 2 played, the hint says 3 are left and the button reads 2/5.
        const int left = pack->TotalPlayNum - pack->CurrentPlayNum;
        if (m_TipsText != nullptr) m_TipsText->SetText(LocalizedText("text_Daric_hint1", left));
        if (m_BtnRecharge != nullptr)
            m_BtnRecharge->SetTitle(std::to_string(pack->CurrentPlayNum) + "[size=30]/" +
                                    std::to_string(pack->TotalPlayNum) + "[/size]");
    }
    // Once the permanent purchase exists the button is ready whether or not a video is loaded;
    // otherwise it depends on the SDK, and without an SDK it shows loading.
    if (PermanentManager::Instance().HasBuy()) {
        SetShown(m_BtnRecharge, "noAds", true);
        SetAdState(true);
    } else {
        SetShown(m_BtnRecharge, "noAds", false);
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        SetAdState(sdk != nullptr && sdk->HasVideo());
    }
    RoleGiftFormBase::Refresh();
}

void RoleDaricGiftForm::BuyGift() {
    RoleGiftFormBase::BuyGift();
    // Here the purchase consists of playing a video. The count on the button changes when
    // OnGiftRefresh fetches new data.
    if (auto pack = std::dynamic_pointer_cast<VOAdVideoGiftData>(m_VOCommodityInfo))
        MallManager::AdVideoExchangeGift().PlayVideo(pack);
}

void RoleDaricGiftForm::SetAdState(bool hasVideo) {
    if (m_CheckAds == nullptr) return;
    // The purchase is checked again because OnAdsLoaded passes in the bare load result; a false
    // there must not put a buyer's button back to loading.
    m_CheckAds->SetSelectedIndex(hasVideo || PermanentManager::Instance().HasBuy() ? AdReady : AdLoading);
}

int RoleDaricGiftForm::AdPage() const {
    return m_CheckAds != nullptr ? m_CheckAds->SelectedIndex() : -1;
}

void RoleDaricGiftForm::OnAdsLoaded(void*, const fw::GameEventArgs& e) {
    SetAdState(static_cast<const AdsLoadedRefreshEvent&>(e).isLoaded);
}

void RoleDaricGiftForm::OnGiftRefresh(void*, const fw::GameEventArgs& e) {
    const auto& refresh = static_cast<const DBMallGiftRefreshEvent&>(e);
    // The event also reports other gift types, and before a pack is set there is nothing to
    // compare with, so both cases are ignored.
    if (!m_VOCommodityInfo || refresh.GiftType != m_VOCommodityInfo->Type) return;
    // Fetched again so that Refresh works out the hint and the button count from the mall's
    // current data.
    m_VOCommodityInfo = MallManager::AdVideoExchangeGift().GetVOData(AdVideoExchangeGiftModule::DaricGiftId);
    Refresh();
}

} // namespace game
