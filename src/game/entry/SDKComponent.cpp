/*
 * Connects the game to a single platform adapter and follows up on requests that wait for its
 * answer. The constructor reads the install settings and registers this component for module saves
 * and the mall's purchases; the destructor withdraws both. InitSDK creates the adapter, and calls
 * that need it earlier get a default, a failure or nothing. After that, OnFrameUpdate drives the
 * adapter, the advertisement poll and the purchase time limit. Each video request ends in a local
 * finish function that reports the result to events, trace and caller, while m_AskedMask remembers
 * which waiting mask was last requested.
 */
#include "game/entry/SDKComponent.h"

#include <algorithm>

#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/PlatformBridge.h"
#include "engine/Time.h"
#include "engine/core/EnumTraits.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/utility/Rand.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/WebUtility.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/DBService.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "game/sdk/bridge/SDKUtility.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

CompanyEnum CompanyFromName(const std::string& name) {
    // The name must match the enumerator's spelling exactly, including case. A company missing
    // from this list is reported as unknown even if the enum has it, so a new enumerator has to be
    // added here too.
    for (CompanyEnum company :
         {CompanyEnum::Corvane, CompanyEnum::Mistrel, CompanyEnum::Pelloran, CompanyEnum::Quintarr})
        if (engine::EnumName(company) == name) return company;
    fw::Log::Warning("LaunchSettings.json: SDK.m_Company \"" + name +
                     "\" is not a known company; Corvane is used.");
    return CompanyEnum::Corvane;
}

ReleasePlatform PlatformFromName(const std::string& name) {
    // An unknown name is only warned about and replaced, so a wrong setting does not keep the
    // component from being built.
    if (auto platform = ReleasePlatformFromName(name)) return *platform;
    fw::Log::Warning("LaunchSettings.json: SDK.m_Platform \"" + name +
                     "\" is not a known release channel; \"" +
                     std::string(ReleasePlatformName(ReleasePlatform::OverseasAndroid)) + "\" is used.");
    return ReleasePlatform::OverseasAndroid;
}

// The text of an IPv4 address ("a.b.c.d", each part 0 to 255), else false.
bool IsIPv4(const std::string& text) {
    int parts = 0;
    size_t i = 0;
    // Using <= lets the loop see the empty part after a trailing dot: for "1.2.3." the last pass
    // starts at i = 6, the size of the text, finds an empty part and rejects it. Empty text is
    // rejected the same way on the first pass.
    while (i <= text.size()) {
        size_t end = text.find('.', i);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(i, end - i);
        // The order matters: std::stoi throws on text without digits, and it is reached only after
        // the part has proved to be one to three digits. So "256" is refused for its value, "1a"
        // before any conversion, and "007" is accepted.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        i = end + 1;
        if (end == text.size()) break;
    }
    // Every part may be valid and the count still wrong, as with "1.2.3" or "1.2.3.4.5".
    return parts == 4;
}

} // namespace

// The base class keeps the company and platform as text under the same names as the enum members
// here. The initialisers therefore read the text from the installed settings, since the plain
// names mean the enums.
SDKComponent::SDKComponent()
    : LaunchSettings::SdkSettings(LaunchSettings::Installed().SDK),
      m_Company(CompanyFromName(LaunchSettings::Installed().SDK.m_Company)),
      m_Platform(PlatformFromName(LaunchSettings::Installed().SDK.m_Platform)),
      m_AnalyticsServer(LaunchSettings::Installed().Servers.AnalyticsServer) {
    SetFrameworkPriority(CustomComponentOrder::Of("SDKComponent"));
    IsUploadArchives = m_Company == CompanyEnum::Corvane;
    // The listener holds this, as do the purchase handlers set below, so both must be withdrawn
    // before the component is gone.
    DBService::SetSaveListener([this](std::string_view module) { NoteSaved(module); });
    // The mall's purchases go through this component.
    MallPurchaseRoad::Set(
        {.pay = [this](const std::string& productId,
                       MallPurchaseRoad::PayCallBack callBack) { Pay(productId, std::move(callBack)); },
         .purchase = [this](bool isBuy, const VORechargeInfo& info, const std::string& buyPos,
                            const std::string& price,
                            bool result) { Purchase(isBuy, info, buyPos, price, result); },
         .goodsPrice = [this](int id) { return GetGoodsPrice(id); },
         .adFreePurchase =
             [this](bool isBuy, const std::string& id, const std::string& price, const std::string& buyPos,
                    bool result) { PermanentAdFreeGiftPurchase(isBuy, id, price, buyPos, result); },
         .battlePassPurchase =
             [this](bool isBuy, const std::string& id, const std::string& price, const std::string& goodsName,
                    bool result) { BattlePassPurchase(isBuy, id, price, goodsName, result); },
         .goodsPurchase =
             [this](bool isBuy, const std::string& goodsName, const std::string& goodsId,
                    const std::string& hasNum, const std::string& buyPos, const std::string& price,
                    bool result) { Purchase(isBuy, goodsName, goodsId, hasNum, buyPos, price, result); }});
}

SDKComponent::~SDKComponent() {
    // Empty handlers replace the ones that hold this. Left in place, the next module save or mall
    // purchase would call into a destroyed component.
    DBService::SetSaveListener({});
    MallPurchaseRoad::Set({});
    UnsubscribeWebRequests();
}

void SDKComponent::OnStart() {
    // Worked out again because m_Company is public and may have been changed since the constructor
    // ran.
    IsUploadArchives = m_Company == CompanyEnum::Corvane;
}

void SDKComponent::OnFrameUpdate() {
    // The adapter is updated first, so a purchase result it delivers in this frame comes ahead of
    // the timeout check below.
    if (m_SDK) m_SDK->OnUpdate();
    // Unscaled time keeps the poll and the purchase limit running while the game's time scale is
    // zero.
    const float realDelta = engine::Time::UnscaledDeltaTime();
    if (m_PollingAds) PollAds(realDelta);
    if (m_Paying) {
        m_Paying->elapsed += realDelta;
        // The time is summed frame by frame, so the purchase ends on the first frame at or past
        // the limit: at a steady 60 frames a second, after about 7200 frames.
        if (m_Paying->elapsed >= PayTimeoutSeconds) {
            fw::Log::Warning("支付超时：商品" + m_Paying->productId + "在" +
                             std::to_string(int(PayTimeoutSeconds)) + "秒内没有结果。");
            // The store may still acknowledge it; that late answer is then a purchase to recover.
            if (m_SDK) m_SDK->ForgetPayCallBack();
            // Comes after the log, which still reads the product from m_Paying, and after the
            // adapter was told to forget its callback, so a purchase started in response cannot
            // have its own callback forgotten.
            EndPay(false, "支付超时");
        }
    }
}

void SDKComponent::PollAds(float unscaledDeltaTime) {
    m_PollElapsed += unscaledDeltaTime;
    if (m_PollElapsed < m_AdsCheckInterval) return;
    // Reset to zero without carrying the excess over, so the real interval is rounded up to whole
    // frames: with 0.15-second frames and an interval of 0.4, a pass runs every 0.45 seconds.
    m_PollElapsed = 0.f;
    // The poll runs all run long: buttons hear when the first video is ready and also when the cached
    // one has been used up. Only a change (or the first pass) is announced.
    const bool hasAds = HasRewardedVideo();
    // m_PolledOnce lets the first pass through even when the answer is false and equals the
    // initial m_HasAds, so listeners get a starting value.
    if (m_PolledOnce && hasAds == m_HasAds) return;
    m_PolledOnce = true;
    // Stored before the event goes out, so a listener that asks HasAds sees the new answer.
    m_HasAds = hasAds;
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, AdsLoadedRefreshEvent::Create(m_HasAds));
}

bool SDKComponent::HasVideo() const {
    return m_SDK != nullptr && m_SDK->HasRewardedVideo();
}

bool SDKComponent::HasRewardedVideo() const {
    // Ad removal and tickets are checked before the adapter, so the answer can be true while m_SDK
    // is null. Callers that go on to use the adapter must check it themselves.
    if (PermanentManager::Instance().HasBuy()) return true;
    if (AdsTicketManager::Instance().GetAdsTicketNum() >= 1) return true;
    return HasVideo();
}

void SDKComponent::VideoPlayComplete(DBResponseResultEnum result, AdType adType, int adPos) {
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, DBAdVideoPlaySuccessEvent::Create(result, adType, adPos, ""));
}

void SDKComponent::NotAdsTips() {
    CommonUtilityUI::FlyUIText("text_shop_ads_hint_1");
}

void SDKComponent::WaitingMask(bool show, MaskType maskType) {
    // Recorded even when there is no mask component, since the cloud save's answers decide by this
    // value whether a mask is theirs to hide. Hiding stores NONE whatever type is passed.
    m_AskedMask = show ? maskType : MaskType::NONE;
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowMask1(show, maskType);
}

void SDKComponent::ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                           const std::string& pos, int adPos) {
    // Captures its values by copy because the adapter may run it long after ShowAds has returned.
    // The caller is told last, so a new video started from callBack shows its mask after this one
    // was hidden and not before.
    auto finish = [this, callBack, pos, adPos](bool won, const std::string& message) {
        WaitingMask(false, MaskType::NONE);
        VideoPlayComplete(won ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE,
                          AdType::RewardedAd, adPos);
        m_Trace.ads.push_back({pos, adPos, "RewardedAd", won ? "SUCCESS" : "FAILURE"});
        if (callBack) callBack(won, message);
    };
    // Checked ahead of the adapter and the network, so a player who bought ad removal gets the
    // reward offline and before InitSDK as well.
    if (!IsAdsSwitch || PermanentManager::Instance().HasBuy()) {
        finish(true, std::string());
        return;
    }
    // Needed in addition to the video check below, which a ticket can pass without an adapter.
    if (!m_SDK) {
        fw::Log::Error("SDKComponent.ShowAds: the SDK has not been started (InitSDK); the video fails.");
        finish(false, "SDK未初始化");
        return;
    }
    // Without a network or a video the caller still hears the outcome, so its buttons do not stay
    // waiting for an answer that never comes.
    if (!WebUtility::HasNetwork()) {
        CommonUtilityUI::FlyUIText(NoNetworkKey);
        finish(false, "没有网络连接");
        return;
    }
    if (!HasRewardedVideo()) {
        NotAdsTips();
        finish(false, "没有缓存好的广告");
        return;
    }
    // Shown before the adapter is called. Should the adapter answer within the call, finish hides
    // the mask; in the opposite order the mask would go up after the answer and stay.
    WaitingMask(true, MaskType::WAITAD);
    m_SDK->ShowAds([finish] { finish(true, std::string()); },
                   [finish](const std::string& m) { finish(false, m); }, pos);
}

void SDKComponent::ShowInterstitialAds(std::function<void(bool success)> callBack, const std::string& pos,
                                       int mode, int difficult) {
    (void)mode;
    (void)difficult;
    // Unlike in ShowAds, the caller is told first, before the event and the trace entry, and no
    // mask is touched.
    auto finish = [this, callBack, pos](bool won) {
        if (callBack) callBack(won);
        VideoPlayComplete(won ? DBResponseResultEnum::SUCCESS : DBResponseResultEnum::FAILURE,
                          AdType::InterstitialAd, 0);
        m_Trace.ads.push_back({pos, 0, "InterstitialAd", won ? "SUCCESS" : "FAILURE"});
    };
    // The network is checked before ad removal, so a player who bought it still gets a failure
    // while offline. ShowAds answers success in that case.
    if (!WebUtility::HasNetwork() || !HasRewardedVideo()) return finish(false);
    if (!IsAdsSwitch || PermanentManager::Instance().HasBuy()) return finish(true);
    // Still needed after the video check: a held ticket makes HasRewardedVideo true without an
    // adapter.
    if (!m_SDK) return finish(false);
    // The adapter's failure message is dropped, as this callback carries only the result.
    m_SDK->ShowInterstitialAds([finish] { finish(true); }, [finish](const std::string&) { finish(false); },
                               pos);
}

void SDKComponent::SetApplicationBrightnessTo(float brightness) {
    // Keeps the value SDKUtility returns, not the one passed in.
    m_Brightnesses.push_back(SDKUtility::SetApplicationBrightnessTo(brightness));
}

void SDKComponent::InitSDK(std::function<void()> callBack) {
    engine::Engine* engine = engine::Engine::Current();
    // Without a running engine the bridge is null, and the factory is called with that null.
    engine::IPlatformBridge* bridge = engine ? engine->GetServices().bridge : nullptr;
    // The result is used without a check, so CreateSDK has to return an adapter. It is stored
    // before InitBase starts, so a sign-in callback can already reach it through this component.
    m_SDK = SDKFactory::CreateSDK(bridge);
    m_SDK->InitBase(std::move(callBack));
    if (IsAdsSwitch) m_SDK->InitAds();
    m_HasAds = false;
    // Starting the poll afresh makes the first pass announce its answer again, also when a second
    // InitSDK has replaced the adapter. That pass comes one full interval later, not at once.
    m_PolledOnce = false;
    m_PollElapsed = 0.f;
    m_PollingAds = true;
}

bool SDKComponent::GetInpSwitch() const {
    SDKBase* sdk = AdapterFor("GetInpSwitch");
    return sdk != nullptr ? sdk->GetInpSwitch() : true;
}

void SDKComponent::CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAd) {
    // An event raised offline or before InitSDK is dropped silently and not sent later.
    if (!m_SDK || !WebUtility::HasNetwork()) return;
    m_SDK->CustomEvent(eventId, labels, isAd);
}

void SDKComponent::CustomObjectEvent(const std::string& eventId, const SDKObjectLabels& labels, bool isAd) {
    // Reached through the header's template for object labels; the conditions are the same as for
    // text labels.
    if (!m_SDK || !WebUtility::HasNetwork()) return;
    m_SDK->CustomEvent(eventId, labels, isAd);
}

void SDKComponent::CustomEvent(const std::string& eventId) {
    if (!m_SDK || !WebUtility::HasNetwork()) return;
    m_SDK->CustomEvent(eventId);
}

void SDKComponent::WexlorSdkCustomEvent(const std::string& eventName) {
    // Other companies' builds drop the event here without a log line, so callers need no check of
    // their own.
    if (m_Company != CompanyEnum::Quintarr || !WebUtility::HasNetwork() || !m_SDK) return;
    m_SDK->CustomEvent(eventName);
}

void SDKComponent::WexlorSdkCustomEvent(const std::string& eventName, const SDKLabels* lable) {
    fw::Log::Warning("上报事件:" + eventName);
    // The null check must precede the dereference of lable below. The warning above is written
    // even for events that this line then drops.
    if (lable == nullptr || m_Company != CompanyEnum::Quintarr || !WebUtility::HasNetwork() || !m_SDK) return;
    m_SDK->CustomEvent(eventName, *lable, false);
}

void SDKComponent::WexlorSdkCustomEvent(const std::string& eventName, const SDKObjectLabels* lable) {
    fw::Log::Warning("上报事件:" + eventName);
    if (lable == nullptr || m_Company != CompanyEnum::Quintarr || !WebUtility::HasNetwork() || !m_SDK) return;
    m_SDK->CustomEvent(eventName, *lable, false);
}

SDKBase* SDKComponent::AdapterFor(const char* operation) const {
    // Logs and returns null together, so each forwarding call needs only a null test and its own
    // default.
    if (!m_SDK)
        fw::Log::Error(std::string("SDKComponent.") + operation +
                       ": the SDK has not been started (InitSDK); the call does nothing.");
    return m_SDK.get();
}

void SDKComponent::LaunchReview(std::function<void(bool)> callBack) {
    SDKBase* sdk = AdapterFor("LaunchReview");
    // Offline, the method returns without running callBack, so the caller gets no answer in that
    // case.
    if (sdk == nullptr || !WebUtility::HasNetwork()) return;
    // The adapter has two forms of the request; the one without a parameter is used when there is
    // nobody to tell.
    if (callBack)
        sdk->LaunchReview(std::move(callBack));
    else
        sdk->LaunchReview();
}

void SDKComponent::ProblemFeedback() {
    if (SDKBase* sdk = AdapterFor("ProblemFeedback")) sdk->ProblemFeedback();
}

void SDKComponent::PrivacyPolicy() {
    if (SDKBase* sdk = AdapterFor("PrivacyPolicy")) sdk->PrivacyPolicy();
}

void SDKComponent::UserAgreement() {
    if (SDKBase* sdk = AdapterFor("UserAgreement")) sdk->UserAgreement();
}

void SDKComponent::MoreGame() {
    if (SDKBase* sdk = AdapterFor("MoreGame")) sdk->MoreGame();
}

int SDKComponent::GetSettingPanel() {
    SDKBase* sdk = AdapterFor("GetSettingPanel");
    // 0 is the answer before InitSDK, when no adapter can name a panel.
    return sdk != nullptr ? sdk->GetSettingPanel() : 0;
}

void SDKComponent::PayNoAds() {
    SDKBase* sdk = AdapterFor("PayNoAds");
    // The adapter is looked up before the network is checked, so a missing InitSDK is logged even
    // offline, while a missing network alone stays silent. The three shortcuts below work the same
    // way.
    if (sdk != nullptr && WebUtility::HasNetwork()) sdk->PayNoAds();
}

void SDKComponent::PreferentialBuyNoAds() {
    SDKBase* sdk = AdapterFor("PreferentialBuyNoAds");
    if (sdk != nullptr && WebUtility::HasNetwork()) sdk->PreferentialBuyNoAds();
}

void SDKComponent::DiscountBuyNoAds() {
    SDKBase* sdk = AdapterFor("DiscountBuyNoAds");
    if (sdk != nullptr && WebUtility::HasNetwork()) sdk->DiscountBuyNoAds();
}

void SDKComponent::FirstFlushBuy() {
    SDKBase* sdk = AdapterFor("FirstFlushBuy");
    if (sdk != nullptr && WebUtility::HasNetwork()) sdk->FirstFlushBuy();
}

std::string SDKComponent::GetPlatform() const {
    const engine::DeviceInfo* device = engine::DeviceInfo::Current();
    // Without a device the name is empty, matches none of the cases below and gives an empty
    // result.
    const std::string platform = device != nullptr ? device->Environment().platform : std::string();
    if (platform == "Android") return "android";
    if (platform == "iPhone" || platform == "IPhonePlayer") return "ios";
    return {};
}

std::string SDKComponent::GetIP() const {
    // Each match overwrites the one before, so the interface order decides the result. IPv6 texts
    // fail IsIPv4 and are skipped.
    std::string last;
    if (const engine::DeviceInfo* device = engine::DeviceInfo::Current())
        for (const engine::NetworkInterface& nic : device->NetworkInterfaces())
            for (const std::string& address : nic.addresses)
                if (IsIPv4(address)) last = address;
    return last;
}

std::string SDKComponent::GetMac() const {
    const engine::DeviceInfo* device = engine::DeviceInfo::Current();
    if (device == nullptr) return {};
    for (const engine::NetworkInterface& nic : device->NetworkInterfaces()) {
        fw::Log::Debug(nic.description);
        if (nic.description == "en0" || !nic.mac.empty()) return nic.mac;
    }
    return {};
}

std::string SDKComponent::GetRegion() const {
    const engine::DeviceInfo* device = engine::DeviceInfo::Current();
    return device != nullptr ? device->Region() : std::string();
}

std::string SDKComponent::GetRandomUUID(int len) const {
    // The table has 62 characters, so Next(62) has to give an index from 0 to 61. The result is
    // plain random text, without the dashes or fixed positions of a standard UUID.
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (int i = 0; i < len; ++i)
        out += kChars[size_t(fw::Rand::Next(int(kChars.size())))];
    return out;
}

void SDKComponent::ShowWarring(const std::string& text, float height) {
    // Without a launch page the warning is dropped and not kept for later.
    if (LaunchPageComponent* page = GameEntry::LaunchPage()) page->ShowWarring(text, height);
}

} // namespace game
