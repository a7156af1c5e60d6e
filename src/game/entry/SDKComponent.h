#pragma once
// The one front through which the game reaches the publisher's platform (sign-in, purchases,
// advertisements, analytics events, review prompt, cloud save) and the game's own analytics server.
// Its switches come from the install settings (LaunchSettings.json, "SDK" and "Servers").
// Built: platform start-up and sign-in, custom events and their company gate, the forwarding calls,
// the device queries, the analytics reports and their answers, purchases, rewarded videos and
// interstitials, the cloud download request, the cloud upload and the recover check.
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/time/DateTime.h"
#include "game/core/ISDKCalls.h"
#include "game/core/LaunchSettings.h"
#include "game/core/MaskType.h"
#include "game/data/BattleModeEnum.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include "game/sdk/CompanyEnum.h"
#include "game/sdk/ReleasePlatform.h"
#include "game/sdk/bridge/SDKBase.h"

namespace fw {
class EventComponent;
class GameEventArgs;
} // namespace fw

namespace game {

struct VOStageInfo;
class VOGlobalSkillInfo;
class VOItemInfo;
class VORechargeInfo;

// The form fields of one analytics report, in order.
using APIFields = std::vector<std::pair<std::string, std::string>>;

class SDKComponent : public fw::FrameworkComponent, public LaunchSettings::SdkSettings, public ISDKCalls {
public:
    SDKComponent();
    ~SDKComponent() override;

    // ---- Analytics reports (fire and forget; nothing is queued or retried) ----
    // Reports are on with IsEnableAPI and a non-empty analytics server address.
    bool ReportsOn() const { return IsEnableAPI && !m_AnalyticsServer.empty(); }
    // Keeps action as the continuation of the userstatus answer. With reports on and a network it
    // listens to every web request's end from then on ("初始化API SDK"); otherwise it runs action at
    // once (IsEnableAPI with no server address also warns once).
    void APIInit(std::function<void()> action);
    // The register and userstatus reports.
    void APIRegister();
    void APILogin();
    // The register answer stores the user id (code 200 with an id only) and posts userstatus; the
    // userstatus answer runs the continuation once. Requests to other addresses are not the reports'.
    void OnWebRequestSuccess(void* sender, const fw::GameEventArgs& e);
    void OnWebRequestFailure(void* sender, const fw::GameEventArgs& e);
    // The purchase report ("type" 1 when the purchase starts, 2 for its outcome); with a network only.
    void Purchase(bool isBuy, const std::string& goodsName, const std::string& goodsId,
                  const std::string& hasnum, const std::string& buyPos, const std::string& price,
                  bool result);
    // A mall product: named by its type, its goods and held count from its first reward ("" and "0"
    // for a product without rewards).
    void Purchase(bool isBuy, const VORechargeInfo& info, const std::string& buyPos, const std::string& price,
                  bool result);
    void BattlePassPurchase(bool isBuy, const std::string& id, const std::string& price,
                            const std::string& goodsname, bool result);
    void PermanentAdFreeGiftPurchase(bool isBuy, const std::string& id, const std::string& price,
                                     const std::string& buyPos, bool result);
    // The short purchase report, without type, user id or companion event.
    void Purchase(const std::string& purType, const std::string& purPos, const std::string& purName,
                  const std::string& purGrade, const std::string& goodsLeft, bool result);
    void GetItem(const std::string& itemtype, int id, int num, const std::string& method);
    void UseItem(const std::string& itemtype, int id, int num, const std::string& method);
    // The upgrade report: type 1 hero, 2 weapon, 3 skill; stage -1 for a plain level.
    void Cultivate(int type, const std::string& propertyType, const std::vector<SDKCultivateCost>& list,
                   int roleId, const std::string& desId, int level, int stage) override;
    // The battle-start report of a stage; it also starts the battle's clock (m_StartTime).
    void ChallengeStart(const VOStageInfo& stage);
    // The battle-end report: result as BattleFinishResultEnum, the skills gained in the battle and a
    // free text. The time since the start becomes ChallengeTime.
    void ChallengeEnd(const VOStageInfo& stage, int result, const std::vector<VOGlobalSkillInfo>& skills,
                      const std::string& otherInfo) override;
    // The guide report with type "1" and no name, without companion event.
    void GuideEvent(int guideId);
    // When the last battle-start report was made (the game clock).
    fw::DateTime m_StartTime;
    // The last battle's length, "hours:minutes:seconds" ("" before the first battle-end report).
    std::string ChallengeTime() const override { return m_ChallengeTime; }

    // Makes the platform adapter (SDKFactory.CreateSDK), starts it with callBack (run by the adapter
    // once the platform's sign-in succeeded, never here), starts its advertisement module when
    // advertisements are on, and last starts the advertisement-availability poll. A second call
    // replaces the adapter.
    void InitSDK(std::function<void()> callBack);
    // Asks the adapter for the cloud save when cloud archives are on. A manual request first checks
    // the network (a toast and nothing else without one).
    void DownAllDbData(bool isManual) override;
    // The adapter's answer to DownAllDbData: whether a document came, and its text.
    void DealArchives(bool isSuccess, const std::string& dataSource) override;
    // Run at each menu entry: retries the paid orders the mall keeps, then grants a purchase the store
    // finished while the game was not waiting for it, when the adapter holds one, and has the adapter
    // forget it once the mall applied it.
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
    // The review request goes to the adapter's callback form when a callback is given; an adapter
    // without one answers at once once it has taken the request.
    void LaunchReview(std::function<void(bool)> callBack = nullptr) override;
    void ProblemFeedback() override;
    void PrivacyPolicy() override;
    void UserAgreement() override;
    void MoreGame() override;
    int GetSettingPanel() override;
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
    // The adshow report: with reports on and a network only.
    void Adshow(int type, const std::string& pos, bool result) override;
    // The platform's answer to an upload: hides the upload mask and runs the waiting callback once.
    void UpLoadAllDataSuccess(bool isSuccess) override;
    // The click report; nothing when position is 0.
    void ClickBtn(int position, const std::string& name, int result) override;
    // On the launch page, when there is one.
    void ShowWarring(const std::string& text, float height) override;
    // The items report of an item's gain or use, or of a hero unlocked. The latest ItemChangeKept
    // changes are also kept, reports on or off.
    void ItemChange(const SDKItemChange& change) override;
    const std::vector<SDKItemChange>& ItemChanges() const { return m_ItemChanges; }
    static constexpr size_t ItemChangeKept = 256;

    // The battle starts and guide steps reported, kept in order (the latest ReportsKept), reports on
    // or off.
    struct ChallengeStartReport {
        int stageMode = 0;
        int stageId = 0;
    };
    struct GuideEventReport {
        int guideId = 0;
        std::string guideType;
        std::string name;
    };
    static constexpr size_t ReportsKept = 256;
    void ChallengeStart(int stageMode, int stageId, int stageDifficulty) override;
    void GuideEvent(int guideId, const std::string& guideType, const std::string& name) override;
    const std::vector<ChallengeStartReport>& ChallengeStarts() const { return m_ChallengeStarts; }
    const std::vector<GuideEventReport>& GuideEvents() const { return m_GuideEvents; }

    // ---- Purchases ----
    // The store identifier of a product: the prefix and the product's number.
    static constexpr const char* ProductPrefix = "com.kabrune58.lorvadine7.";
    // A purchase with no answer from the store ends as failed after this many seconds of real time.
    static constexpr float PayTimeoutSeconds = 120.f;
    // Buys the product (its number as text). One purchase at a time: a Pay while another waits for its
    // result is ignored and logged. Without network: the toast "text_common_nonetwork" and
    // buyCallBack(false, "没有网络连接"); before InitSDK: buyCallBack(false, ...) at once. Otherwise the
    // WAITPAY mask and the store; the result hides the mask and calls back, and a success sets
    // "IsPay", saves the settings and uploads the data. With no result after PayTimeoutSeconds:
    // buyCallBack(false, "支付超时"), and the store's late acknowledgement goes to RecoverBuy.
    void Pay(const std::string& productId,
             std::function<void(bool success, const std::string& message)> buyCallBack);
    bool IsPaying() const { return m_Paying.has_value(); }
    // The store's price text, else the recharge table's fallback (m_CurrencySymbol, "$" when empty,
    // and the amount); "" for a product with neither.
    std::string GetGoodsPrice(int id);
    // Grants a purchase the store finished outside a pending purchase, then uploads the data. One the
    // mall cannot apply now is kept by the mall to be retried.
    void RecoverBuy(const std::string& productId) override;
    // The number of a store identifier or of a plain number given as text; 0 (with an error) for
    // anything else.
    static int GetProductId(const std::string& productId);
    // ---- Cloud save: all of it does nothing unless IsUploadArchives ----
    // The backed-up settings, in the document's order, each as its text (a flag "True" or "False", a
    // number in decimal; the version null when the store has none).
    using SettingTexts = std::vector<std::pair<std::string, std::optional<std::string>>>;
    SettingTexts GetSettingData() const;
    // One setting added as text: false, 0 and null when the store lacks it.
    void GetBoolValue(SettingTexts& data, const std::string& settingName) const;
    void GetIntValue(SettingTexts& data, const std::string& settingName) const;
    void GetFloatValue(SettingTexts& data, const std::string& settingName) const;
    void GetStrValue(SettingTexts& data, const std::string& settingName) const;
    // The settings as the document's "Settings" object.
    static std::string SettingJson(const SettingTexts& data);
    // Builds the document of every module, the item records and the settings, and hands it to the
    // adapter for the cloud slot (logging "上传游戏存档" first).
    void UpLoadAllDbData();
    // An upload: a manual one without a network only toasts "text_Manualupload_Nonetwork" (the callback
    // is not run); with one it shows the UPLOADARCHIVES mask. The callback waits for the platform's
    // answer (a later manual upload replaces it). A silent upload waits until the first download is
    // settled (CloudDownloadSettled): before that it sends nothing, so a fresh install never overwrites
    // a slot it has not yet offered to restore.
    void UpLoadAllDbData(std::function<void(bool success)> callBack, bool isManual,
                         CloudUploadTrigger trigger) override;
    // Documents handed to the adapter.
    int m_UploadRequests = 0;

    // Set once the first download of this install is settled: the slot was empty, or its document was
    // restored or declined. Until then every start downloads again and silent uploads wait.
    static constexpr const char* DownloadSettledKey = "SDK.CloudDownloadSettled";
    bool CloudDownloadSettled() const;
    // The adapter's answer for an empty slot: the download-failed toast, and the download is settled.
    void DealEmptyArchives() override;
    // The restore proper, after the player confirmed: no manager ticks from here on, every module of
    // the document is written by its manager, then the settings; callBack runs when it is done
    // (whether the restore held or put the files back).
    void DealArchives(const std::string& dataSource, std::function<void()> callBack);
    // The localization keys and sounds of the restore prompts.
    static constexpr const char* DownloadFailKey = "text_Manualdownload_fail";
    static constexpr int SoundConfirm = 60201;
    static constexpr int SoundCancel = 60202;

    // What the cloud save did in this run, for the run's report. Each member's text is as its module's
    // file holds it (the item records for "Item", the settings object for "Settings").
    struct CloudMember {
        std::string name;
        size_t length = 0;
        uint32_t crc32 = 0;
        bool operator==(const CloudMember&) const = default;
    };
    struct CloudUpload {
        int frame = 0;
        std::string trigger;
        std::vector<CloudMember> members;
        // The modules whose file, read back as the upload was built, differs from the member sent.
        std::vector<std::string> mismatches;
    };
    struct CloudTrace {
        // Each download's answer: "document", "empty" or "failed".
        std::vector<std::string> downloads;
        std::vector<CloudUpload> uploads;
        // The modules saved since the last upload (since the start before one), in the order first saved.
        std::vector<std::string> savedSinceUpload;
        // The members a restore wrote, in order.
        std::vector<std::string> restores;
        // Counts every change, so a reader copies it only when it changed.
        int version = 0;
    };
    const CloudTrace& CloudTraced() const { return m_Cloud; }
    // The length and CRC-32 of a member's text.
    static CloudMember MemberOf(std::string name, std::string_view text);

    // ---- What went out, for the run's report: posts by report name, advertisements by placement and
    // purchases by product, each with its result, in order ----
    struct AdRecord {
        std::string placement;
        int adPos = 0;
        std::string type;
        std::string result;
    };
    struct PurchaseRecord {
        std::string product;
        std::string result;
    };
    struct Trace {
        std::vector<std::string> posts;
        std::vector<AdRecord> ads;
        std::vector<PurchaseRecord> purchases;
    };
    const Trace& Traced() const { return m_Trace; }
    // The waiting mask this component last asked for (NONE once hidden).
    MaskType AskedMask() const { return m_AskedMask; }

    // Through SDKUtility: on the platform's user-interface thread the host activity's window takes the
    // clamped brightness as its layout's "screenBrightness". Each clamped value is kept, in call order.
    void SetApplicationBrightnessTo(float brightness) override;
    const std::vector<float>& Brightnesses() const { return m_Brightnesses; }

    // ---- Rewarded advertisements ----
    // True with ad removal bought or an advertisement ticket held, else the adapter's answer (with
    // advertisements off the adapter is always ready; before InitSDK nothing is).
    bool HasRewardedVideo() const override;
    // The adapter's answer alone.
    bool HasVideo() const override;
    // With advertisements off or ad removal bought: success at once. Before InitSDK it fails at once.
    // Without network: the toast "text_common_nonetwork", then it fails with "没有网络连接". Without a
    // video: the no-video toast, then it fails with "没有缓存好的广告". Otherwise the waiting mask
    // (WAITAD) and the adapter's video. Success and failure hide the mask, fire
    // DBAdVideoPlaySuccessEvent (RewardedAd, adPos) and call back. Tickets are not spent here: the
    // features offer them before.
    void ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                 const std::string& pos, int adPos) override;
    // An interstitial: fails with "" without network or rewarded video, succeeds at once with
    // advertisements off or ad removal bought, else the adapter's. No mask; its result event has
    // position 0. mode and difficult are not used.
    void ShowInterstitialAds(std::function<void(bool success)> callBack, const std::string& pos, int mode,
                             int difficult) override;
    // Fires DBAdVideoPlaySuccessEvent with the result, from this component.
    void VideoPlayComplete(DBResponseResultEnum result, AdType adType, int adPos);
    void NotAdsTips();
    // The toast of a purchase or video asked for without a network.
    static constexpr const char* NoNetworkKey = "text_common_nonetwork";
    // Polls HasRewardedVideo every AdsCheckInterval seconds of real time from InitSDK for the whole
    // run, firing AdsLoadedRefreshEvent on its first pass and whenever the answer changes.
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
    int CompanyValue() const override { return static_cast<int>(m_Company); }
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
    // Posts the report's form (each value escaped once before the form escapes it again).
    void PostReport(const char* path, const APIFields& fields);
    std::string UserId() const;
    // The items report of GetItem (isGet) and UseItem.
    void ItemKindReport(bool isGet, const std::string& itemtype, int id, int num, const std::string& method);
    // "角色数据=>" and one entry per occupied slot of the team, in the start or the end report's form.
    std::string TeamText(int teamIndex, bool forEnd, SDKObjectLabels* rolesInfo) const;
    // Hands a paid order to the mall; whether it was applied (a missing recharge row is not).
    bool ApplyRecoveredOrder(int id);
    void EndPay(bool success, const std::string& message);
    // Shows (with its reason) or hides the waiting mask through the menu mask.
    void WaitingMask(bool show, MaskType maskType);
    void UnsubscribeWebRequests();
    void CustomObjectEvent(const std::string& eventId, const SDKObjectLabels& labels, bool isAd);
    // The adapter for a forwarding call; null, with an error naming the call, before InitSDK.
    SDKBase* AdapterFor(const char* operation) const;

    // The cloud save's steps after a download was read: the restore prompt (pausing the game once it is
    // up) and, after the restore, the one-button prompt whose confirm quits.
    void OpenRestorePrompt();
    void OpenRestoredPrompt();
    void SettleDownload();
    void NoteDownload(const char* result);
    void NoteUpload(const std::string& document);
    void NoteSaved(std::string_view module);

    std::unique_ptr<SDKBase> m_SDK;
    std::function<void(bool)> m_UpLoadCallBack;
    CloudUploadTrigger m_UploadTrigger = CloudUploadTrigger::Manual;
    CloudTrace m_Cloud;
    bool m_HasAds = false;
    bool m_PolledOnce = false;
    std::function<void()> m_CallBack;
    bool m_ListensToWebRequests = false;
    fw::EventComponent* m_WebEvents = nullptr;
    // The purchase waiting for its result.
    struct Paying {
        std::string productId;
        std::function<void(bool, const std::string&)> callBack;
        float elapsed = 0.f;
    };
    std::optional<Paying> m_Paying;
    std::map<std::string, bool> m_CheckPay;
    std::optional<std::map<int, std::string>> m_NormalPrice;
    Trace m_Trace;
    MaskType m_AskedMask = MaskType::NONE;
    std::vector<SDKItemChange> m_ItemChanges;
    bool m_PollingAds = false;
    float m_PollElapsed = 0.f;
    std::vector<ChallengeStartReport> m_ChallengeStarts;
    std::vector<GuideEventReport> m_GuideEvents;
    std::vector<float> m_Brightnesses;

    std::string m_ChallengeTime;
};

} // namespace game
