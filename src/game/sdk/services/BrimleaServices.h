#pragma once
// The publisher's game-service API spoken over HTTP: remote configuration, redeem codes, account login,
// save upload, server-side orders, heartbeat, feedback, leaderboards, activities and announcements. Each
// operation posts one signed JSON body to apiUrl + its path and answers its callback once: code 1 with
// the payload, or code 2 with a message.
//
// The component lives on the scene object "BrimleaServices", which survives scene loads, and waits for
// its requests in the per-frame update; callbacks run on the main thread. A request that has no answer
// after TimeoutSeconds of unscaled time fails as a transport error ("time-out").
//
// What is never logged: a request body or any of its fields, the account secret, the login token, a
// decoded payload. The logs carry the paths and the answer codes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/WebRequest.h"
#include "engine/core/Ref.h"
#include "game/base/SingletonBase.h"
#include "game/sdk/services/ServicesCodec.h"

namespace game {

// The service's base addresses, which the test tools read from their settings file. The account (game
// id and secret) comes from the install settings' AdManagerSettings.
struct BrimleaServicesAddresses : SingletonBase<BrimleaServicesAddresses> {
    static constexpr const char* Format = "publisher-services/1";
    std::string apiUrl;
    std::string URL_ROOT;
};

// Reads the addresses from a settings file (format publisher-services/1: {"format", "apiUrl",
// "URL_ROOT"}, both addresses texts, no other member) into BrimleaServicesAddresses. Empty on success,
// else what is wrong, naming the file (and the byte of a JSON fault); the addresses are then unchanged.
std::string LoadBrimleaServicesAddresses(const std::filesystem::path& file);

// One answer of the service as the operations read it.
struct BrimleaAnswer {
    // Empty for a good answer, else the message the operation fails with.
    std::string message;
    // The code the check logs: -1 a transport error, 0 no answer text (or none that is JSON), else the
    // answer's own "code".
    int64_t code = 0;
    // The answer read as JSON (null unless the check passed).
    nlohmann::json document;

    bool Good() const { return message.empty(); }
};

class BrimleaServices : public engine::Behaviour {
public:
    using Callback = std::function<void(int code, const std::string& text)>;
    using OrderCallback = std::function<void(int code, const std::string& returnAppLink,
                                             const std::string& orderid, const std::string& answer)>;
    using ScoreCallback = std::function<void(bool uploaded)>;

    static constexpr const char* ObjectName = "BrimleaServices";
    static constexpr int Success = 1;
    static constexpr int Failure = 2;
    static constexpr float TimeoutSeconds = 30.f;
    static constexpr const char* NotConfigured = "没有配置BrimleaService配置";
    static constexpr const char* DecryptError = "DES解密字符串错误 : ";

    // The paths of the operations.
    static constexpr const char* ChannelpayOrder = "/api/Channelpay/Order";
    static constexpr const char* ChannelpayGetAppVersion = "/api/Channelpay/GetAppVersion";
    static constexpr const char* ConfigSync = "/api/Config/Sync";
    static constexpr const char* DedeemConsume = "/api/Dedeem/Consume";
    static constexpr const char* UserLogin = "/api/User/Login";
    static constexpr const char* UserSync = "/api/User/Sync";
    static constexpr const char* UserSyncStream = "/api/User/SyncStream";
    static constexpr const char* UserHeartbeat = "/api/User/Heartbeat";
    static constexpr const char* UserOrder = "/api/User/Order";
    static constexpr const char* UserResumepurchase = "/api/User/Resumepurchase";
    static constexpr const char* UserConsume = "/api/User/Consume";
    static constexpr const char* UserQueryOrder = "/api/User/QueryOrder";
    static constexpr const char* UserLeaderboard = "/api/User/Leaderboard";
    static constexpr const char* UserUploadScore = "/api/User/UploadScore";
    static constexpr const char* UserGetUserRank = "/api/User/GetUserRank";
    static constexpr const char* feedback = "/api/Feedback/Submit";
    static constexpr const char* getActivitiesWithChannel = "/api/Activity/GetActivitiesWithChannel";
    static constexpr const char* gameAnoncementsWithChannel = "/api/Anoncement/GameAnoncementsWithChannel";
    static constexpr const char* RedeemConsume = "/api/Redeem/Consume";
    static constexpr const char* RedeemUserConsume = "/api/Redeem/UserConsume";
    static constexpr const char* PayrecordSubmit = "/api/Payrecord/Submit";

    BrimleaServices();
    BrimleaServices(const BrimleaServices& other);
    ~BrimleaServices() override;

    // The live component; the first call makes it on a new scene object of the current engine (null,
    // with an error, without one). Making it checks the configuration: an empty apiUrl, game id or secret
    // logs NotConfigured, and every request then fails with that message.
    static BrimleaServices* Instance();

    // ---- Operations ----
    void ServerConfig(Callback callback);
    void RedemptionCode(const std::string& code, Callback callback);
    void _redeemConsume(const std::string& code, int channel, Callback callback);
    void _redeemUserConsume(const std::string& code, int channel, const std::string& clientid,
                            Callback callback);
    void GameServerVersion(int channel, Callback callback);
    void ActivityBy(int channel, const std::string& language, Callback callback);
    void AnnouncementBy(int channel, const std::string& version, const std::string& language,
                        Callback callback);
    // A good answer stores "data"."tokenid" and "data"."userid" as the login; the later requests carry it.
    void Login(const std::string& id, int type, const std::string& name, const std::string& icon,
               Callback callback);
    // The payload is the "Archive" of the decrypted "data"; its "Archiveversion" becomes
    // GameServerArchiveversion.
    void CommitArchive(const std::string& archiveStr, int archiveVersion, Callback callback);
    void RequestOrder(const std::string& goodsid, const std::string& activityid, OrderCallback callback);
    void _channelPayOrder(int channel, const std::string& goodsid, Callback callback);
    void _userQueryOrder(const std::string& goodsid, const std::string& orderId, Callback callback);
    void _userHeartbeat(Callback callback);
    // Succeeds only when the decrypted "Orderstatus" is 2.
    void ConsumeOrder(const std::string& goodsid, const std::string& orderid, Callback callback);
    void ResumeOrder(Callback callback);
    void Feedback(const std::string& imsg, const std::string& contact, const std::string& savedata,
                  const std::string& appVer, const std::string& deviceid, const std::string& countrycode,
                  Callback callback);
    void UploadScore(const std::string& rankingid, int score, const std::string& info,
                     ScoreCallback callback);
    void _userGetUserRank(const std::string& rankingid, Callback callback);

    // URL_ROOT + "/ranking/index?gameid=" + game id + "&userid=" + user id + "&rankid=" + rankId.
    std::string GetLeaderboardLink(const std::string& rankId) const;
    // Whole seconds since 1970-01-01 UTC on the game's clock.
    static int64_t GetUnixTime();

    // ---- The answer reader ----
    // The check of one answer: a transport error, no text, text that is not a JSON object or a code
    // outside the good ones fails with its message.
    static BrimleaAnswer CheckError(std::string_view transportError, std::string_view text);
    // The "data" of a good answer decrypted under `key`: the text, or none with the message the operation
    // fails with (DecryptError followed by the reason).
    static std::optional<std::string> DecryptData(const nlohmann::json& document,
                                                  const ServicesCodec::Block& key, std::string& message);
    // The payload keys: the first 8 characters of the secret; the first 4 of the token without its dashes
    // followed by the first 4 of the secret. None (with the reason) when they do not make 8 bytes.
    std::optional<ServicesCodec::Block> AccountKey(std::string& error) const;
    std::optional<ServicesCodec::Block> LoginKey(std::string& error) const;

    const std::string& ApiUrl() const { return apiUrl; }
    const std::string& GameId() const { return gameId; }
    const std::string& TokenId() const { return tokenid; }
    const std::string& UserId() const { return userid; }
    int GameServerArchiveversion() const { return m_GameServerArchiveversion; }
    bool Configured() const { return !apiUrl.empty() && !gameId.empty() && !gameKey.empty(); }
    size_t PendingCount() const { return m_Pending.size(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrameUpdate() override;

private:
    using Field = std::pair<std::string, nlohmann::ordered_json>;
    // Gets a good answer's document; a failed one has already been logged and answered.
    using Reader = std::function<void(const nlohmann::json& document, const std::string& text)>;
    struct Pending;

    // The common fields ("nonce", "timestamp", "gameid") or the login fields ("userid", "token", then
    // those), the operation's own, then "sign".
    nlohmann::ordered_json Body(bool login, std::vector<Field> own) const;
    // Posts the body; a good answer goes to `read`, a failure to `fail` with its message.
    void PostJson(const char* path, const nlohmann::ordered_json& body, Reader read,
                  std::function<void(const std::string&)> fail);
    // The operations whose payload is the answer text, or the "data" decrypted with a key.
    void Plain(const char* path, bool login, std::vector<Field> own, Callback callback);
    enum class Key { Account, Login };
    void Decrypted(const char* path, bool login, std::vector<Field> own, Key key,
                   std::function<void(const std::string& payload, Callback& callback)> use,
                   Callback callback);

    std::string apiUrl;
    std::string URL_ROOT;
    std::string gameId;
    std::string gameKey;
    std::string tokenid;
    std::string userid;
    int m_GameServerArchiveversion = 0;
    std::vector<std::unique_ptr<Pending>> m_Pending;

    static inline engine::Ref<BrimleaServices> s_Instance;
};

} // namespace game
