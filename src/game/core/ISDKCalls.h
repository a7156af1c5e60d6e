#pragma once
// The calls the game makes on the SDK front (the publisher's platform and the analytics server)
// without knowing the start-up's SDK component, which implements them. Reached through
// GameEntry::SDKCalls(), empty while there is no SDK component.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace game {

struct VOStageInfo;
class VOGlobalSkillInfo;

// An analytics event's labels, in order.
using SDKLabels = std::vector<std::pair<std::string, std::string>>;
// Labels whose values are any JSON value of the bridge's small JSON (texts, numbers, lists, ...), in
// order.
using SDKObjectLabels = engine::OrderedMap<std::string, std::any>;

// One gain or use of an item, or a newly unlocked hero, for the analytics server's item path.
struct SDKItemChange {
    bool isGet = true;
    // The item kind's name ("ROLE_FRAG"), or the hero kind for a hero.
    std::string itemType;
    // "道具ID:" and the id, or the hero's name.
    std::string itemName;
    int itemNum = 0;
    std::string method;
    std::string reason;
    // A hero unlocked (itemName its name), not an item.
    bool isRole = false;
    bool operator==(const SDKItemChange&) const = default;
};

// What asked for a cloud upload, with its name in the run's report.
#define GAME_CLOUD_UPLOAD_TRIGGERS(X)                                                                        \
    X(Purchase, "purchase")                                                                                  \
    X(Finish, "finish")                                                                                      \
    X(HeroForm, "heroForm")                                                                                  \
    X(Manual, "manual")

enum class CloudUploadTrigger {
#define GAME_CLOUD_UPLOAD_TRIGGER_ENUM(name, text) name,
    GAME_CLOUD_UPLOAD_TRIGGERS(GAME_CLOUD_UPLOAD_TRIGGER_ENUM)
#undef GAME_CLOUD_UPLOAD_TRIGGER_ENUM
};

inline const char* CloudUploadTriggerName(CloudUploadTrigger trigger) {
    switch (trigger) {
#define GAME_CLOUD_UPLOAD_TRIGGER_NAME(name, text)                                                           \
    case CloudUploadTrigger::name:                                                                           \
        return text;
        GAME_CLOUD_UPLOAD_TRIGGERS(GAME_CLOUD_UPLOAD_TRIGGER_NAME)
#undef GAME_CLOUD_UPLOAD_TRIGGER_NAME
    }
    return "";
}

// One cost item of a growth step, for the upgrade report.
struct SDKCultivateCost {
    int id = 0;
    // The item kind's name ("ROLE_EXP").
    std::string itemType;
    int num = 0;
    bool operator==(const SDKCultivateCost&) const = default;
};

class ISDKCalls {
public:
    virtual ~ISDKCalls() = default;

    // Sends a custom analytics event through the platform adapter, with a network and an adapter only.
    virtual void CustomEvent(const std::string& eventId, const SDKLabels& labels, bool isAd) = 0;
    // Reports a button click to the analytics server; nothing while the reporting API is off or
    // position is 0.
    virtual void ClickBtn(int position, const std::string& name, int result) = 0;
    // Whether purchase pages may be offered.
    virtual bool GetInpSwitch() const = 0;
    // Whether the rating request may be offered.
    virtual bool IsOpenFiveStarEvaluation() const { return false; }
    // The platform adapter's answer to a cloud download: whether a document came, and its text.
    virtual void DealArchives(bool isSuccess, const std::string& dataSource) = 0;
    // The platform adapter's answer to a cloud download that found the slot empty (a success without
    // data): nothing to restore, and the first download is settled.
    virtual void DealEmptyArchives() = 0;
    // Whether a rewarded advertisement can be offered: ad removal bought, a ticket held, or a video
    // ready.
    virtual bool HasRewardedVideo() const = 0;
    // Whether the platform has a rewarded advertisement loaded (ad removal and tickets aside).
    virtual bool HasVideo() const = 0;
    // Plays a rewarded advertisement for the placement (named pos, numbered adPos); callBack gets
    // whether the reward was earned and the failure message. See SDKComponent for when it is called.
    virtual void ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                         const std::string& pos, int adPos) = 0;
    // Reports an item gain or use (or a hero unlock); fire and forget.
    virtual void ItemChange(const SDKItemChange& change) = 0;
    // Reports a growth step: type 1 hero, 2 weapon, 3 skill; propertyType "1" level, "2" star; the cost
    // items; desId the hero or weapon id; level the new level or star; stage the new phase, -1 for a
    // level step.
    virtual void Cultivate(int type, const std::string& propertyType,
                           const std::vector<SDKCultivateCost>& list, int roleId, const std::string& desId,
                           int level, int stage) = 0;
    // Shows a platform failure the player must see (a failed sign-in) on the launch page.
    virtual void ShowWarring(const std::string& text, float height) = 0;
    // Whether advertisements are switched on in this build.
    virtual bool AdsSwitchOn() const = 0;
    // The platform adapter's advertisement report: type 2 load result, 4 button pressed, 5 shown, 6
    // finished or closed early.
    virtual void Adshow(int type, const std::string& pos, bool result) = 0;
    // The platform adapter's answer to a cloud upload.
    virtual void UpLoadAllDataSuccess(bool isSuccess) = 0;
    // A purchase the store finished outside a pending purchase (its store identifier), to be granted.
    virtual void RecoverBuy(const std::string& productId) = 0;
    // Reports the start of a challenge: the stage's mode (0 a chapter stage), its id and its difficulty
    // (2 hard, played by the hard-stage team).
    virtual void ChallengeStart(int stageMode, int stageId, int stageDifficulty) = 0;
    // Reports a guide event: its id, its type and its name.
    virtual void GuideEvent(int guideId, const std::string& guideType, const std::string& name) = 0;
    // Sets the brightness of the game's window (0 to 1; values outside are clamped), not the system's.
    virtual void SetApplicationBrightnessTo(float brightness) = 0;

    // ---- The battle's end (the finish form) ----
    // Plays an interstitial advertisement for the placement; callBack gets whether it was shown.
    // Failure at once without network or a rewarded video, success at once with advertisements off or
    // removed. mode and difficult are not used.
    virtual void ShowInterstitialAds(std::function<void(bool success)> callBack, const std::string& pos,
                                     int mode, int difficult) = 0;
    // Reports the end of a challenge: the stage, the finish result (BattleFinishResultEnum), the skills
    // gained in the battle and a free text. It also measures the battle's length (ChallengeTime).
    virtual void ChallengeEnd(const VOStageInfo& stage, int result,
                              const std::vector<VOGlobalSkillInfo>& skills, const std::string& otherInfo) = 0;
    // The last battle's length as "hours:minutes:seconds", for the battle-end event.
    virtual std::string ChallengeTime() const = 0;
    // Uploads every player-database module to the cloud save; silent unless isManual. trigger names
    // what asked for it.
    virtual void UpLoadAllDbData(std::function<void(bool success)> callBack, bool isManual,
                                 CloudUploadTrigger trigger) = 0;
    // The distributing company's number (0 the company whose builds send the battle events).
    virtual int CompanyValue() const = 0;

    // ---- The settings form and the rating request ----
    // The adapter's settings panel (0 to 3), which decides the settings form's extra buttons.
    virtual int GetSettingPanel() { return 0; }
    // Hands the store-review request to the platform (nothing without network); callBack, when given,
    // runs once the request is handed over, with whether it was.
    virtual void LaunchReview(std::function<void(bool)> callBack) { (void)callBack; }
    // Asks for the cloud save; a manual request without network shows a toast and stops.
    virtual void DownAllDbData(bool isManual) { (void)isManual; }
    // The adapter's pages: problem feedback, privacy policy, user agreement, more games.
    virtual void ProblemFeedback() {}
    virtual void PrivacyPolicy() {}
    virtual void UserAgreement() {}
    virtual void MoreGame() {}

protected:
    ISDKCalls() = default;
    ISDKCalls(const ISDKCalls&) = default;
    ISDKCalls& operator=(const ISDKCalls&) = default;
};

} // namespace game
