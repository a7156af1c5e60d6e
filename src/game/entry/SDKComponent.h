#pragma once
// The one front through which the game reaches the publisher's platform (sign-in, purchases,
// advertisements, analytics events, review prompt, cloud save) and the game's own analytics server.
// Its switches come from the install settings (LaunchSettings.json, "SDK" and "Servers").
// For now: platform start-up and sign-in, custom events, the cloud download request, the recover check
// and the reporting-API gate; the analytics reports, purchases and advertisements come later.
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
#include "game/sdk/SDKBase.h"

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
    // Makes the platform adapter over the engine's platform bridge and starts it. callBack runs on every
    // successful platform sign-in (not here). A second call replaces the adapter.
    void InitSDK(std::function<void()> callBack);
    // Asks the adapter for the cloud save when cloud archives are on. A manual request first checks
    // the network (a toast and nothing else without one).
    void DownAllDbData(bool isManual);
    // The adapter's answer to DownAllDbData: whether a document came, and its text.
    void DealArchives(bool isSuccess, const std::string& dataSource) override;
    // Grants a purchase the store finished while the game was not waiting for it, when the adapter
    // holds one, and forgets it.
    void CheckRecover();
    // The adapter's purchase switch (true before the adapter exists, as the adapter's default).
    bool GetInpSwitch() const override;
    // Sends a custom analytics event through the adapter, with a network and an adapter only.
    void CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAd = false) override;
    // Reports a button click to the analytics server; nothing while the reporting API is off or
    // position is 0.
    void ClickBtn(int position, const std::string& name, int result) override;
    // On the launch page, when there is one.
    void ShowWarring(const std::string& text, float height) override;
    // Keeps the report (the latest ItemChangeKept of them) until the analytics item path sends it.
    void ItemChange(const SDKItemChange& change) override;
    const std::vector<SDKItemChange>& ItemChanges() const { return m_ItemChanges; }
    static constexpr size_t ItemChangeKept = 256;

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
    // Base address of the analytics server.
    std::string m_AnalyticsServer;

private:
    void PollAds(float unscaledDeltaTime);

    std::unique_ptr<SDKBase> m_SDK;
    bool m_HasAds = false;
    std::vector<SDKItemChange> m_ItemChanges;
    bool m_PollingAds = false;
    float m_PollElapsed = 0.f;
};

} // namespace game
