#include "game/entry/SDKComponent.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/core/EnumTraits.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/CustomComponentOrder.h"
#include "game/core/GameEntry.h"
#include "game/core/MenueReadyMaskComponent.h"
#include "game/core/WebUtility.h"
#include "game/database/DBCloudDocument.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/sdk/SDKFactory.h"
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

} // namespace

SDKComponent::SDKComponent()
    : LaunchSettings::SdkSettings(LaunchSettings::Installed().SDK),
      m_Company(CompanyFromName(LaunchSettings::Installed().SDK.m_Company)),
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

void SDKComponent::InitSDK(std::function<void()> callBack) {
    engine::Engine* engine = engine::Engine::Current();
    engine::IPlatformBridge* bridge = engine ? engine->GetServices().bridge : nullptr;
    if (bridge == nullptr)
        fw::Log::Warning(
            "No platform bridge: the SDK runs without a publisher platform and signs in at once.");
    m_SDK = SDKFactory::CreateSDK(bridge);
    m_SDK->AdsSwitch = IsAdsSwitch;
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
    return m_SDK ? m_SDK->GetInpSwitch() : true;
}

void SDKComponent::CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAd) {
    if (!m_SDK || !WebUtility::HasNetwork()) return;
    m_SDK->CustomEvent(eventId, labels, isAd);
}

void SDKComponent::ShowWarring(const std::string& text, float height) {
    if (LaunchPageComponent* page = GameEntry::LaunchPage()) page->ShowWarring(text, height);
}

} // namespace game
