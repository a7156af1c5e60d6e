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
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/PermanentManager.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

CompanyEnum CompanyFromName(const std::string& name) {
    for (CompanyEnum company :
         {CompanyEnum::Corvane, CompanyEnum::Mistrel, CompanyEnum::Pelloran, CompanyEnum::Quintarr})
        if (engine::EnumName(company) == name) return company;
    fw::Log::Warning("LaunchSettings.json: SDK.m_Company \"" + name +
                     "\" is not a known company; Corvane is used.");
    return CompanyEnum::Corvane;
}

ReleasePlatform PlatformFromName(const std::string& name) {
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
    while (i <= text.size()) {
        size_t end = text.find('.', i);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(i, end - i);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255)
            return false;
        ++parts;
        i = end + 1;
        if (end == text.size()) break;
    }
    return parts == 4;
}

} // namespace

SDKComponent::SDKComponent()
    : LaunchSettings::SdkSettings(LaunchSettings::Installed().SDK),
      m_Company(CompanyFromName(LaunchSettings::Installed().SDK.m_Company)),
      m_Platform(PlatformFromName(LaunchSettings::Installed().SDK.m_Platform)),
      m_AnalyticsServer(LaunchSettings::Installed().Servers.AnalyticsServer) {
    SetFrameworkPriority(CustomComponentOrder::Of("SDKComponent"));
    IsUploadArchives = m_Company == CompanyEnum::Corvane;
}

SDKComponent::~SDKComponent() = default;

void SDKComponent::OnStart() {
    IsUploadArchives = m_Company == CompanyEnum::Corvane;
}

void SDKComponent::OnFrameUpdate() {
    if (m_SDK) m_SDK->OnUpdate();
    if (m_PollingAds) PollAds(engine::Time::UnscaledDeltaTime());
}

void SDKComponent::PollAds(float unscaledDeltaTime) {
    m_PollElapsed += unscaledDeltaTime;
    if (m_PollElapsed < m_AdsCheckInterval) return;
    m_PollElapsed = 0.f;
    m_HasAds = HasRewardedVideo();
    if (m_HasAds) m_PollingAds = false;
    if (fw::EventComponent* events = GameEntry::Event())
        events->Fire(this, AdsLoadedRefreshEvent::Create(m_HasAds));
}

bool SDKComponent::HasVideo() const {
    return m_SDK != nullptr && m_SDK->HasRewardedVideo();
}

bool SDKComponent::HasRewardedVideo() const {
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

void SDKComponent::ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                           const std::string& pos, int adPos) {
    auto success = [this, callBack, adPos] {
        if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowMask1(false, MaskType::NONE);
        VideoPlayComplete(DBResponseResultEnum::SUCCESS, AdType::RewardedAd, adPos);
        if (callBack) callBack(true, std::string());
    };
    if (!IsAdsSwitch || PermanentManager::Instance().HasBuy()) {
        success();
        return;
    }
    if (!WebUtility::HasNetwork()) return;
    if (!HasRewardedVideo() || !m_SDK) {
        NotAdsTips();
        return;
    }
    auto lose = [this, callBack, adPos](const std::string& message) {
        if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowMask1(false, MaskType::NONE);
        VideoPlayComplete(DBResponseResultEnum::FAILURE, AdType::RewardedAd, adPos);
        if (callBack) callBack(false, message);
    };
    if (MenueReadyMaskComponent* mask = GameEntry::MenuMask()) mask->ShowMask1(true, MaskType::WAITAD);
    m_SDK->ShowAds(success, lose, pos);
}

void SDKComponent::APIInit(std::function<void()> action) {
    // The analytics login answer that would run the action with the API on is not built yet, so the
    // action runs at once either way; start-up never waits on a report.
    if (IsEnableAPI && WebUtility::HasNetwork())
        fw::Log::Warning("The reporting API is on, but its reports are not available in this build.");
    if (action) action();
}

void SDKComponent::APIRegister() {
    if (!IsEnableAPI) return;
    fw::Log::Warning("The reporting API is on, but the register report is not available in this build.");
}

void SDKComponent::APILogin() {
    if (!IsEnableAPI) return;
    fw::Log::Warning("The reporting API is on, but the login report is not available in this build.");
}

void SDKComponent::ClickBtn(int position, const std::string& name, int result) {
    (void)name;
    (void)result;
    if (!IsEnableAPI || position == 0) return;
    fw::Log::Warning("The reporting API is on, but the click report is not available in this build.");
}

void SDKComponent::ChallengeStart(int stageMode, int stageId, const std::vector<int>& team) {
    m_ChallengeStarts.push_back({stageMode, stageId, team});
    fw::Log::Info("SDK: challenge start, stage mode {0}, stage {1}, {2} heroes.", stageMode, stageId,
                  team.size());
}

void SDKComponent::GuideEvent(int guideId, const std::string& guideType, const std::string& name) {
    m_GuideEvents.push_back({guideId, guideType, name});
    fw::Log::Info("SDK: guide event {0} ({1}) {2}.", guideId, guideType, name);
}

void SDKComponent::SetApplicationBrightnessTo(float brightness) {
    const float value = std::clamp(brightness, 0.f, 1.f);
    m_Brightnesses.push_back(value);
    engine::Engine* engine = engine::Engine::Current();
    engine::IPlatformBridge* bridge = engine ? engine->GetServices().bridge : nullptr;
    if (bridge == nullptr) return;
    bridge->RunOnUiThread([bridge, value] {
        const engine::BridgeValue window = bridge->Call(bridge->CurrentActivity(), "getWindow", {});
        const auto* windowObject = std::get_if<engine::BridgeObject>(&window);
        if (windowObject == nullptr || !*windowObject) return;
        const engine::BridgeValue attributes = bridge->Call(*windowObject, "getAttributes", {});
        const auto* attributesObject = std::get_if<engine::BridgeObject>(&attributes);
        if (attributesObject == nullptr || !*attributesObject) return;
        const engine::BridgeValue field[] = {std::string("screenBrightness"), value};
        bridge->Call(*attributesObject, "setFloatField", field);
        const engine::BridgeValue layout[] = {*attributesObject};
        bridge->Call(*windowObject, "setAttributes", layout);
    });
}

void SDKComponent::InitSDK(std::function<void()> callBack) {
    engine::Engine* engine = engine::Engine::Current();
    engine::IPlatformBridge* bridge = engine ? engine->GetServices().bridge : nullptr;
    m_SDK = SDKFactory::CreateSDK(bridge);
    m_SDK->InitBase(std::move(callBack));
    if (IsAdsSwitch) m_SDK->InitAds();
    m_HasAds = false;
    m_PollElapsed = 0.f;
    m_PollingAds = true;
}

void SDKComponent::DownAllDbData(bool isManual) {
    if (!IsUploadArchives) return;
    if (isManual && !WebUtility::HasNetwork()) {
        CommonUtilityUI::FlyUIText("text_Manualdownload_Nonetwork");
        return;
    }
    if (!m_SDK) {
        fw::Log::Error("DownAllDbData: the SDK has not been started; no cloud save is asked for.");
        return;
    }
    ++m_DownloadRequests;
    m_SDK->DownGameDBInfo(GameData);
}

void SDKComponent::DealArchives(bool isSuccess, const std::string& dataSource) {
    if (!isSuccess) {
        fw::Log::Warning("The cloud save could not be downloaded; the local data stays as it is.");
        return;
    }
    std::string error;
    if (!DBCloudDocument::Read(dataSource, &error)) {
        fw::Log::Error("The downloaded cloud save is not a valid document (" + error +
                       "); the local data stays as it is.");
        return;
    }
    // Restoring replaces every module and restarts the game, so it waits for the player's confirm.
    m_PendingCloudDocument = dataSource;
    fw::Log::Info("A cloud save arrived; it is kept until the player confirms the restore.");
}

void SDKComponent::CheckRecover() {
    if (!m_SDK) return;
    std::string productId = m_SDK->CheckRecover();
    if (productId.empty()) return;
    // The mall grants recovered purchases once purchases are built; the record is kept until then.
    fw::Log::Warning("An unfinished purchase of " + productId + " waits to be granted.");
}

bool SDKComponent::GetInpSwitch() const {
    SDKBase* sdk = AdapterFor("GetInpSwitch");
    return sdk != nullptr ? sdk->GetInpSwitch() : true;
}

void SDKComponent::CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAd) {
    if (!m_SDK || !WebUtility::HasNetwork()) return;
    m_SDK->CustomEvent(eventId, labels, isAd);
}

void SDKComponent::CustomObjectEvent(const std::string& eventId, const SDKObjectLabels& labels, bool isAd) {
    if (!m_SDK || !WebUtility::HasNetwork()) return;
    m_SDK->CustomEvent(eventId, labels, isAd);
}

void SDKComponent::CustomEvent(const std::string& eventId) {
    if (!m_SDK || !WebUtility::HasNetwork()) return;
    m_SDK->CustomEvent(eventId);
}

void SDKComponent::WexlorSdkCustomEvent(const std::string& eventName) {
    if (m_Company != CompanyEnum::Quintarr || !WebUtility::HasNetwork() || !m_SDK) return;
    m_SDK->CustomEvent(eventName);
}

void SDKComponent::WexlorSdkCustomEvent(const std::string& eventName, const SDKLabels* lable) {
    fw::Log::Warning("上报事件:" + eventName);
    if (lable == nullptr || m_Company != CompanyEnum::Quintarr || !WebUtility::HasNetwork() || !m_SDK) return;
    m_SDK->CustomEvent(eventName, *lable, false);
}

void SDKComponent::WexlorSdkCustomEvent(const std::string& eventName, const SDKObjectLabels* lable) {
    fw::Log::Warning("上报事件:" + eventName);
    if (lable == nullptr || m_Company != CompanyEnum::Quintarr || !WebUtility::HasNetwork() || !m_SDK) return;
    m_SDK->CustomEvent(eventName, *lable, false);
}

SDKBase* SDKComponent::AdapterFor(const char* operation) const {
    if (!m_SDK)
        fw::Log::Error(std::string("SDKComponent.") + operation +
                       ": the SDK has not been started (InitSDK); the call does nothing.");
    return m_SDK.get();
}

void SDKComponent::LaunchReview(std::function<void(bool)> callBack) {
    SDKBase* sdk = AdapterFor("LaunchReview");
    if (sdk == nullptr || !WebUtility::HasNetwork()) return;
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
    return sdk != nullptr ? sdk->GetSettingPanel() : 0;
}

void SDKComponent::PayNoAds() {
    SDKBase* sdk = AdapterFor("PayNoAds");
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
    const std::string platform = device != nullptr ? device->Environment().platform : std::string();
    if (platform == "Android") return "android";
    if (platform == "iPhone" || platform == "IPhonePlayer") return "ios";
    return {};
}

std::string SDKComponent::GetIP() const {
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
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    for (int i = 0; i < len; ++i)
        out += kChars[size_t(fw::Rand::Next(int(kChars.size())))];
    return out;
}

void SDKComponent::Adshow(int type, const std::string& pos, bool result) {
    fw::Log::Info("Adshow: type {0}, placement {1}, result {2} (the adshow report is not sent in this build)",
                  type, pos, result);
}

void SDKComponent::UpLoadAllDataSuccess(bool isSuccess) {
    fw::Log::Info("UpLoadAllDataSuccess: {0} (the cloud upload flow is not built yet)", isSuccess);
}

void SDKComponent::RecoverBuy(const std::string& productId) {
    fw::Log::Warning("RecoverBuy: the store finished a purchase of " + productId +
                     " outside a pending purchase; the mall grants it once purchases are built.");
}

void SDKComponent::ShowWarring(const std::string& text, float height) {
    if (LaunchPageComponent* page = GameEntry::LaunchPage()) page->ShowWarring(text, height);
}

// ---- The battle's end ----

void SDKComponent::ShowInterstitialAds(std::function<void(bool success)> callBack, const std::string& pos,
                                       int mode, int difficult) {
    (void)mode;
    (void)difficult;
    auto done = [callBack](bool success) {
        if (callBack) callBack(success);
    };
    if (!IsAdsSwitch || PermanentManager::Instance().HasBuy()) return done(true);
    if (!WebUtility::HasNetwork() || !m_SDK || !HasVideo()) return done(false);
    m_SDK->ShowInterstitialAds([done] { done(true); }, [done](const std::string&) { done(false); }, pos);
}

void SDKComponent::ChallengeEnd(int stageMode, int stageId, int finishResult, const std::vector<int>& skills,
                                const std::string& extra) {
    m_ChallengeEnds.push_back({stageMode, stageId, finishResult, skills, extra});
}

void SDKComponent::UpLoadAllDbData(std::function<void(bool success)> callBack, bool isManual) {
    (void)isManual;
    if (!IsUploadArchives) return;
    ++m_UploadRequests;
    if (callBack) callBack(true);
}

} // namespace game
