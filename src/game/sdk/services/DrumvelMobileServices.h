#pragma once
// The publisher bridge's game-service calls, in two forms with the same operation names: on the device
// each is one static call on the service class "com.brimlea.api.ApiManager", whose answer comes back later
// as a message to the services hub; off the device each runs the matching BrimleaServices request and
// hands its answer, {"code": code, "data": text}, to the hub's receiver of the same kind. The first use
// of either makes the hubs of the bridge and of the services.
#include <string>
#include <vector>

namespace game {

class DrumvelMobileServicesBase {
public:
    // The bridge's hub and the services hub, each when there is no live one.
    static void InitManager();
    static void InitializeServices() {}
};

class DrumvelMobileServicesAndroid : public DrumvelMobileServicesBase {
public:
    static constexpr const char* ServicesClass = "com.brimlea.api.ApiManager";

    static void _channelPayOrder(int channel, const std::string& goodsid);
    static void _channelPayGetAppVersion(int channel);
    static void _configSync(const std::string& appVer, int lastVer);
    static void _dedeemConsume(const std::string& redeemcode);
    static void _userLogin(const std::string& id, int type, const std::string& name, const std::string& icon);
    static void _userSync(const std::string& archive, int archiveVersion);
    static void _userHeartbeat();
    static void _userResumepurchase();
    static void _userConsume(const std::string& goodsid, const std::string& orderId);
    static void _userQueryOrder(const std::string& goodsid, const std::string& orderId);
    static void _userUploadScore(int score, const std::string& info, const std::string& rankingid);
    static void _userGetUserRank(const std::string& rankingid);
    static void _getActivitiesWithChannel(int channel, const std::string& language);
    static void _getGameAnoncementsWithChannel(int channel, const std::string& version,
                                               const std::string& language);
    static void _redeemConsume(const std::string& redeemCode, int channel);
    static void _redeemUserConsume(const std::string& redeemCode, int channel, const std::string& clientId);
    static void _FeedBackSubmit(const std::string& msg, const std::string& connect,
                                const std::string& docInfo);
    static void _PayValidate(const std::string& payToken, const std::string& gporderId,
                             const std::string& sku, const std::string& price, const std::string& skuType,
                             const std::string& actId);
    // The labels go as one JSON object text, in their order.
    static void _GameInfoUpload(const std::vector<std::pair<std::string, std::string>>& lable);
    static void _Serverinfo();
};

// The facade the device build calls.
class DrumvelMobileServices : public DrumvelMobileServicesAndroid {};

class DrumvelMobileServicesEditor : public DrumvelMobileServicesBase {
public:
    static void _channelPayOrder(int channel, const std::string& goodsid);
    static void _channelPayGetAppVersion(int channel);
    static void _configSync(const std::string& appVer, int lastVer);
    static void _dedeemConsume(const std::string& redeemcode);
    static void _userLogin(const std::string& id, int type, const std::string& name, const std::string& icon);
    static void _userSync(const std::string& archive, int archiveVersion);
    static void _userHeartbeat();
    static void _userOrder(const std::string& goodsid, const std::string& activityid);
    static void _userResumepurchase();
    static void _userConsume(const std::string& goodsid, const std::string& orderId);
    static void _userQueryOrder(const std::string& goodsid, const std::string& orderId);
    static void _userUploadScore(int score, const std::string& info, const std::string& rankingid);
    // Answers through "UserGetUserRank", the hub's receiver for ranks.
    static void _userGetUserRank(const std::string& rankingid);
    static void _getActivitiesWithChannel(int channel, const std::string& language);
    static void _getGameAnoncementsWithChannel(int channel, const std::string& version,
                                               const std::string& language);
    static void _redeemConsume(const std::string& redeemCode, int channel);
    static void _redeemUserConsume(const std::string& redeemCode, int channel, const std::string& clientId);
    static void _FeedBackSubmit(const std::string& msg, const std::string& connect,
                                const std::string& docInfo);
    // Off the device these have no service to reach and do nothing.
    static void _PayValidate(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&, const std::string&) {}
    static void _GameInfoUpload(const std::vector<std::pair<std::string, std::string>>&) {}
    static void _PayrecordSubmit() {}
    static void _Serverinfo() {}

    // The answer as the hub gets it: {"code": code, "data": text}. Only the receiver and the code are
    // written to the debug log; the text may hold the login token or a decrypted payload.
    static void Answer(const char* receiver, int code, const std::string& text);
};

} // namespace game
