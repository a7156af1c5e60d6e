#pragma once
// The one front through which the game reaches the publisher's platform (sign-in, purchases,
// advertisements, analytics events, review prompt, cloud save) and the game's own analytics server.
// Its switches come from the install settings (LaunchSettings.json, "SDK" and "Servers").
// Built: platform start-up and sign-in, custom events and their company gate, the forwarding calls,
// the device queries, rewarded videos, the cloud download request, the recover check and the
// reporting-API gate. The analytics reports, purchases and cloud uploads come later; the adapter's
// report, upload and recover hooks only log until then.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "game/core/ISDKCalls.h"
#include "game/core/LaunchSettings.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include "game/sdk/CompanyEnum.h"
#include "game/sdk/ReleasePlatform.h"
#include "game/sdk/bridge/SDKBase.h"

namespace game {

class SDKComponent : public fw::FrameworkComponent, public LaunchSettings::SdkSettings, public ISDKCalls {
public:
    SDKComponent();
    ~SDKComponent() override;

    // Runs action at once while the reporting API is off or the device has no network. With the API on
    // the analytics login answer would run it; until those reports exist it also runs at once.
    void APIInit(std::function<void()> action);
    // Analytics register and login reports; nothing while the reporting API is off.
    void APIRegister();
    void APILogin();
    // Makes the platform adapter (SDKFactory.CreateSDK), starts it with callBack (run by the adapter
    // once the platform's sign-in succeeded, never here), starts its advertisement module when
    // advertisements are on, and last starts the advertisement-availability poll. A second call
    // replaces the adapter.
    void InitSDK(std::function<void()> callBack);
    // Asks the adapter for the cloud save when cloud archives are on. A manual request first checks
    // the network (a toast and nothing else without one).
    void DownAllDbData(bool isManual);
    // The adapter's answer to DownAllDbData: whether a document came, and its text.
    void DealArchives(bool isSuccess, const std::string& dataSource) override;
    // Grants a purchase the store finished while the game was not waiting for it, when the adapter
    // holds one, and forgets it.
    void CheckRecover();
    // ---- Custom analytics events: forwarded with a network and an adapter only ----
    void CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAd = false) override;
    // Object labels. A template, so that a braced list of text pairs always picks the overload above.
    template <class Labels>
    requires std::same_as<Labels, SDKObjectLabels>
    void CustomEvent(const std::string& eventId, const Labels& labels, bool isAd) {
        CustomObjectEvent(eventId, labels, isAd);
    }
    void CustomEvent(const std::string& eventId);
    // The companion events of the analytics reports: forwarded only for Quintarr builds. The label
    // variants first warn "上报事件:" + the name, labels or not, and forward nothing without labels.
    void WexlorSdkCustomEvent(const std::string& eventName);
    void WexlorSdkCustomEvent(const std::string& eventName, const SDKLabels* lable);
    void WexlorSdkCustomEvent(const std::string& eventName, const SDKObjectLabels* lable);

    // ---- Forwarding to the adapter. Before InitSDK each logs an error naming itself and answers its
    // default; the purchase shortcuts and the review prompt need a network as well. ----
    // Whether purchase pages may be offered (true before the adapter exists, the adapter's default).
    bool GetInpSwitch() const override;
    void LaunchReview(std::function<void(bool)> callBack = nullptr);
    void ProblemFeedback();
    void PrivacyPolicy();
    void UserAgreement();
    void MoreGame();
    int GetSettingPanel();
    void PayNoAds();
    void PreferentialBuyNoAds();
    void DiscountBuyNoAds();
    void FirstFlushBuy();

    // ---- Device queries ----
    // "android", "ios" or "".
    std::string GetPlatform() const;
    // The last IPv4 address over every interface and address, or "".
    std::string GetIP() const;
    // The hardware address of the first interface named "en0" or with a hardware address, or "".
    std::string GetMac() const;
    // The device's two-letter region.
    std::string GetRegion() const;
    // len letters and digits, drawn uniformly; "" for 0 or less.
    std::string GetRandomUUID(int len) const;

    // ---- The adapter's calls back into the game ----
    bool AdsSwitchOn() const override { return IsAdsSwitch; }
    // The adshow report (posted by the analytics reports once they exist; logged until then).
    void Adshow(int type, const std::string& pos, bool result) override;
    // The result of a cloud upload (the cloud save's upload flow waits on it; logged until then).
    void UpLoadAllDataSuccess(bool isSuccess) override;
    // A purchase the store finished outside a pending purchase (granted by the mall once purchases
    // exist; logged until then).
    void RecoverBuy(const std::string& productId) override;
    // Reports a button click to the analytics server; nothing while the reporting API is off or
    // position is 0.
    void ClickBtn(int position, const std::string& name, int result) override;
    // On the launch page, when there is one.
    void ShowWarring(const std::string& text, float height) override;
    // Keeps the report (the latest ItemChangeKept of them) until the analytics item path sends it.
    void ItemChange(const SDKItemChange& change) override;
    const std::vector<SDKItemChange>& ItemChanges() const { return m_ItemChanges; }
    static constexpr size_t ItemChangeKept = 256;

    // ---- Analytics reports: kept in order; sending them to the server comes with the reports ----
    struct ChallengeStartReport {
        int stageMode = 0;
        int stageId = 0;
        std::vector<int> team;
    };
    struct GuideEventReport {
        int guideId = 0;
        std::string guideType;
        std::string name;
    };
    void ChallengeStart(int stageMode, int stageId, const std::vector<int>& team) override;
    void GuideEvent(int guideId, const std::string& guideType, const std::string& name) override;
    const std::vector<ChallengeStartReport>& ChallengeStarts() const { return m_ChallengeStarts; }
    const std::vector<GuideEventReport>& GuideEvents() const { return m_GuideEvents; }

    // On the platform's user-interface thread: the host activity's window takes the clamped brightness
    // as its layout's "screenBrightness". Each clamped value is kept, in call order.
    void SetApplicationBrightnessTo(float brightness) override;
    const std::vector<float>& Brightnesses() const { return m_Brightnesses; }

    // ---- Rewarded advertisements ----
    // True with ad removal bought or an advertisement ticket held, else the adapter's answer (with
    // advertisements off the adapter is always ready; before InitSDK nothing is).
    bool HasRewardedVideo() const override;
    // The adapter's answer alone.
    bool HasVideo() const;
    // With advertisements off or ad removal bought: success at once. Without network: nothing at
    // all. Without a video: the no-video toast, no callback. Otherwise the waiting mask (WAITAD) and
    // the adapter's video; success or failure hides the mask, fires DBAdVideoPlaySuccessEvent and calls
    // back. Tickets are not spent here: the features offer them before.
    void ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                 const std::string& pos, int adPos) override;
    // Fires DBAdVideoPlaySuccessEvent with the result, from this component.
    void VideoPlayComplete(DBResponseResultEnum result, AdType adType, int adPos);
    void NotAdsTips();
    // Polls availability every AdsCheckInterval seconds of real time from InitSDK, firing
    // AdsLoadedRefreshEvent each pass, until a video is there.
    float m_AdsCheckInterval = 0.4f;
    bool HasAds() const { return m_HasAds; }
    bool IsPollingAds() const { return m_PollingAds; }

    void OnStart() override;
    void OnFrameUpdate() override;

    // The adapter; null before InitSDK.
    SDKBase* Adapter() const { return m_SDK.get(); }
    // Cloud save is on exactly for Corvane builds; fixed when the component starts.
    bool IsUploadArchives = false;
    // The last cloud document that arrived and was read whole, waiting for the player's confirmation
    // to restore it (the archive confirm comes with the cloud-save forms).
    std::string m_PendingCloudDocument;
    // Number of cloud downloads asked of the adapter.
    int m_DownloadRequests = 0;

    // The distributing company, from the install settings' "m_Company" name (an unknown name is
    // reported and read as Corvane). It hides the name kept in SdkSettings on purpose: the game reads
    // the company as this enum.
    CompanyEnum m_Company = CompanyEnum::Corvane;
    // The release channel, from the install settings' "m_Platform" name (an unknown name is reported
    // and read as the first channel). Hides the name kept in SdkSettings, as m_Company does.
    game::ReleasePlatform m_Platform = game::ReleasePlatform::OverseasAndroid;
    game::ReleasePlatform ReleasePlatform() const { return m_Platform; }
    // The five-star review prompt is offered.
    bool IsOpenFiveStarEvaluation() const override { return m_IsOpenEvaluation; }
    // Base address of the analytics server.
    std::string m_AnalyticsServer;

private:
    void PollAds(float unscaledDeltaTime);
    void CustomObjectEvent(const std::string& eventId, const SDKObjectLabels& labels, bool isAd);
    // The adapter for a forwarding call; null, with an error naming the call, before InitSDK.
    SDKBase* AdapterFor(const char* operation) const;

    std::unique_ptr<SDKBase> m_SDK;
    bool m_HasAds = false;
    std::vector<SDKItemChange> m_ItemChanges;
    bool m_PollingAds = false;
    float m_PollElapsed = 0.f;
    std::vector<ChallengeStartReport> m_ChallengeStarts;
    std::vector<GuideEventReport> m_GuideEvents;
    std::vector<float> m_Brightnesses;

public:
    // ---- The battle's end: the finish form's calls, kept in order until the reports send them ----
    struct ChallengeEndReport {
        int stageMode = 0;
        int stageId = 0;
        int finishResult = 0;
        std::vector<int> skills;
        std::string extra;
    };
    void ShowInterstitialAds(std::function<void(bool success)> callBack, const std::string& pos, int mode,
                             int difficult) override;
    void ChallengeEnd(int stageMode, int stageId, int finishResult, const std::vector<int>& skills,
                      const std::string& extra) override;
    std::string ChallengeTime() const override { return m_ChallengeTime; }
    int CompanyValue() const override { return static_cast<int>(m_Company); }
    // Nothing while cloud archives are off; otherwise the upload is counted (the cloud-save upload
    // comes with the reports) and callBack gets success.
    void UpLoadAllDbData(std::function<void(bool success)> callBack, bool isManual) override;
    const std::vector<ChallengeEndReport>& ChallengeEnds() const { return m_ChallengeEnds; }
    int UploadRequests() const { return m_UploadRequests; }
    std::string m_ChallengeTime;

private:
    std::vector<ChallengeEndReport> m_ChallengeEnds;
    int m_UploadRequests = 0;
};

} // namespace game
