/*
 * Carries game-service operations along two routes that meet at one hub. On the device an
 * operation lists its arguments and CallServices turns them into a static call through the
 * engine's platform bridge, with no result returned to the caller. Off the device Services finds
 * the live BrimleaServices, To builds a callback that remembers the receiver's name, and Answer
 * wraps the result in JSON and passes it to the hub. Both routes run InitManager before anything
 * else, because an answer needs a hub to land on. The hub is looked up again for each answer and
 * no pointer to it is kept between calls.
 */
#include "game/sdk/services/DrumvelMobileServices.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlatformBridge.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "game/sdk/bridge/DrumvelMobileBase.h"
#include "game/sdk/services/BrimleaServices.h"
#include "game/sdk/services/DrumvelMobileServicesManger.h"

namespace game {

// Makes only what is absent, so both routes can call it before each operation. The bridge's own
// hub is seen to first, even when the services hub already exists or no engine is running.
void DrumvelMobileServicesBase::InitManager() {
    DrumvelMobileBase::InitManager();
    if (DrumvelMobileServicesManger::Instance() != nullptr) return;
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        fw::Log::Error("The game services have no running engine: their answers have nowhere to go.");
        return;
    }
    // The component's OnCreate fills Instance(), and from then on the check above ends this method
    // early.
    engine->GetWorld()
        .CreateObject(DrumvelMobileServicesManger::ObjectName)
        .AddComponent<DrumvelMobileServicesManger>();
}

// ---- On the device ----

namespace {

using engine::BridgeValue;

// The shared path of the device operations. The operation is the C++ name and appears only in the
// error log; the method is the name called on ServicesClass. The two are given separately because
// one cannot be derived from the other: _PayValidate calls googleValidate. The arguments go in the
// order listed, so that order is part of the contract with the service class.
void CallServices(const char* operation, const char* method, std::initializer_list<BridgeValue> args) {
    DrumvelMobileServicesBase::InitManager();
    engine::Engine* engine = engine::Engine::Current();
    // Without an engine InitManager has already logged its own error; the bridge then stays null
    // and the message below adds which operation was dropped. The caller gets no exception and no
    // return value.
    engine::IPlatformBridge* bridge = engine != nullptr ? engine->GetServices().bridge : nullptr;
    if (bridge == nullptr) {
        fw::Log::Error(std::string("DrumvelMobileServicesAndroid.") + operation +
                       ": there is no platform bridge; the call is not made.");
        return;
    }
    // The bridge takes a vector, while an initializer list only refers to an array that ends with
    // the caller's statement.
    const std::vector<BridgeValue> list(args);
    bridge->CallStatic(DrumvelMobileServicesAndroid::ServicesClass, method, list);
}

} // namespace

// The cast selects the 32-bit integer kind of BridgeValue, so the number crosses the bridge as a
// number and not as text.
void DrumvelMobileServicesAndroid::_channelPayOrder(int channel, const std::string& goodsid) {
    CallServices("_channelPayOrder", "channelPayOrder", {int32_t(channel), goodsid});
}
// Here the channel crosses as text, unlike in the other operations that take one: channel 3 is
// sent as "3". Passing the integer would change the kind of argument the service method receives.
void DrumvelMobileServicesAndroid::_channelPayGetAppVersion(int channel) {
    CallServices("_channelPayGetAppVersion", "channelPayGetAppVersion", {std::to_string(channel)});
}
void DrumvelMobileServicesAndroid::_configSync(const std::string& appVer, int lastVer) {
    CallServices("_configSync", "configSync", {appVer, int32_t(lastVer)});
}
void DrumvelMobileServicesAndroid::_dedeemConsume(const std::string& redeemcode) {
    CallServices("_dedeemConsume", "dedeemConsume", {redeemcode});
}
void DrumvelMobileServicesAndroid::_userLogin(const std::string& id, int type, const std::string& name,
                                              const std::string& icon) {
    CallServices("_userLogin", "userLogin", {id, int32_t(type), name, icon});
}
void DrumvelMobileServicesAndroid::_userSync(const std::string& archive, int archiveVersion) {
    CallServices("_userSync", "userSync", {archive, int32_t(archiveVersion)});
}
void DrumvelMobileServicesAndroid::_userHeartbeat() {
    CallServices("_userHeartbeat", "userHeartbeat", {});
}
void DrumvelMobileServicesAndroid::_userResumepurchase() {
    CallServices("_userResumepurchase", "userResumepurchase", {});
}
void DrumvelMobileServicesAndroid::_userConsume(const std::string& goodsid, const std::string& orderId) {
    CallServices("_userConsume", "userConsume", {goodsid, orderId});
}
void DrumvelMobileServicesAndroid::_userQueryOrder(const std::string& goodsid, const std::string& orderId) {
    CallServices("_userQueryOrder", "userQueryOrder", {goodsid, orderId});
}
void DrumvelMobileServicesAndroid::_userUploadScore(int score, const std::string& info,
                                                    const std::string& rankingid) {
    CallServices("_userUploadScore", "userUploadScore", {int32_t(score), info, rankingid});
}
void DrumvelMobileServicesAndroid::_userGetUserRank(const std::string& rankingid) {
    CallServices("_userGetUserRank", "userGetUserRank", {rankingid});
}
void DrumvelMobileServicesAndroid::_getActivitiesWithChannel(int channel, const std::string& language) {
    CallServices("_getActivitiesWithChannel", "getActivitiesWithChannel", {int32_t(channel), language});
}
void DrumvelMobileServicesAndroid::_getGameAnoncementsWithChannel(int channel, const std::string& version,
                                                                  const std::string& language) {
    // The method name has no "get", so it is not simply the operation's name without the
    // underscore.
    CallServices("_getGameAnoncementsWithChannel", "gameAnoncementsWithChannel",
                 {int32_t(channel), version, language});
}
void DrumvelMobileServicesAndroid::_redeemConsume(const std::string& redeemCode, int channel) {
    CallServices("_redeemConsume", "redeemConsume", {redeemCode, int32_t(channel)});
}
void DrumvelMobileServicesAndroid::_redeemUserConsume(const std::string& redeemCode, int channel,
                                                      const std::string& clientId) {
    CallServices("_redeemUserConsume", "redeemUserConsume", {redeemCode, int32_t(channel), clientId});
}
void DrumvelMobileServicesAndroid::_FeedBackSubmit(const std::string& msg, const std::string& connect,
                                                   const std::string& docInfo) {
    CallServices("_FeedBackSubmit", "feedbackSubmit", {msg, connect, docInfo});
}
void DrumvelMobileServicesAndroid::_PayValidate(const std::string& payToken, const std::string& gporderId,
                                                const std::string& sku, const std::string& price,
                                                const std::string& skuType, const std::string& actId) {
    // All six values are texts, the price included, so a swapped pair would still compile; keep
    // them in this order.
    CallServices("_PayValidate", "googleValidate", {payToken, gporderId, sku, price, skuType, actId});
}
// Flattens the labels into one JSON text, so the bridge carries a single string however many
// labels there are. A repeated key keeps its first place but takes the last value: a=1, b=2, a=3
// gives {"a":"3","b":"2"}.
void DrumvelMobileServicesAndroid::_GameInfoUpload(
    const std::vector<std::pair<std::string, std::string>>& lable) {
    // Starting from an object makes an empty list come out as {}; a default-made value would be
    // written as null. The ordered type keeps insertion order, where the plain json type would
    // sort the keys.
    nlohmann::ordered_json labels = nlohmann::ordered_json::object();
    for (const auto& [key, value] : lable)
        labels[key] = value;
    // The -1 writes the text on one line. With the replace handler, bytes that are not valid UTF-8
    // become the replacement character; the default handler would throw.
    CallServices("_GameInfoUpload", "gameInfoUpload",
                 {labels.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)});
}
void DrumvelMobileServicesAndroid::_Serverinfo() {
    // The capital S belongs to the method name as it is called on the service class.
    CallServices("_Serverinfo", "Serverinfo", {});
}

// ---- Off the device ----

namespace {

// The services with the hubs made first; null (answered as a failure) without an engine.
BrimleaServices* Services(const char* receiver) {
    // The hubs come before the lookup, so that the failure below also has a receiver to reach.
    DrumvelMobileServicesBase::InitManager();
    BrimleaServices* services = BrimleaServices::Instance();
    // The caller gets null and skips its request, but a listener still hears a failure under the
    // same name instead of waiting for an answer.
    if (services == nullptr)
        DrumvelMobileServicesEditor::Answer(receiver, BrimleaServices::Failure,
                                            BrimleaServices::NotConfigured);
    return services;
}

// Builds the callback for requests that answer with a code and a text. It captures the pointer and
// not a copy of the name, and may run after the operation has returned, so the receiver must
// outlive the request. The callers pass string literals, which last as long as the program.
BrimleaServices::Callback To(const char* receiver) {
    return [receiver](int code, const std::string& text) {
        DrumvelMobileServicesEditor::Answer(receiver, code, text);
    };
}

} // namespace

// Delivers both real results and the failure from Services. The receiver must be spelled exactly
// as in DRUMVEL_SERVICES_MESSAGES, as a name that is not there raises no event.
void DrumvelMobileServicesEditor::Answer(const char* receiver, int code, const std::string& text) {
    // The text is stored as a JSON string even when it holds JSON itself, so a listener parses
    // twice: code 200 with the text {"a":1} becomes {"code":200,"data":"{\"a\":1}"}.
    const nlohmann::ordered_json answer = {{"code", code}, {"data", text}};
    fw::Log::Debug("{0} code = {1}", receiver, code);
    DrumvelMobileServicesManger* hub = DrumvelMobileServicesManger::Instance();
    if (hub == nullptr) {
        fw::Log::Error(std::string("DrumvelMobileServicesEditor: there is no services hub for ") + receiver +
                       ".");
        return;
    }
    hub->Receive(receiver, answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// The pattern of the operations below: the receiver is named twice, once for the failure without
// services and once for the request's answer. Both must be the same name, or the two outcomes
// would raise different events.
void DrumvelMobileServicesEditor::_channelPayOrder(int channel, const std::string& goodsid) {
    if (BrimleaServices* s = Services("ChannelpayOrder"))
        s->_channelPayOrder(channel, goodsid, To("ChannelpayOrder"));
}
void DrumvelMobileServicesEditor::_channelPayGetAppVersion(int channel) {
    if (BrimleaServices* s = Services("ChannelpayGetAppVersion"))
        s->GameServerVersion(channel, To("ChannelpayGetAppVersion"));
}
// Both arguments are ignored: ServerConfig is asked without the app version or the last version.
void DrumvelMobileServicesEditor::_configSync(const std::string&, int) {
    if (BrimleaServices* s = Services("ConfigSync")) s->ServerConfig(To("ConfigSync"));
}
void DrumvelMobileServicesEditor::_dedeemConsume(const std::string& redeemcode) {
    if (BrimleaServices* s = Services("DedeemConsume")) s->RedemptionCode(redeemcode, To("DedeemConsume"));
}
void DrumvelMobileServicesEditor::_userLogin(const std::string& id, int type, const std::string& name,
                                             const std::string& icon) {
    if (BrimleaServices* s = Services("UserLogin")) s->Login(id, type, name, icon, To("UserLogin"));
}
void DrumvelMobileServicesEditor::_userSync(const std::string& archive, int archiveVersion) {
    if (BrimleaServices* s = Services("UserSync")) s->CommitArchive(archive, archiveVersion, To("UserSync"));
}
void DrumvelMobileServicesEditor::_userHeartbeat() {
    if (BrimleaServices* s = Services("UserHeartbeat")) s->_userHeartbeat(To("UserHeartbeat"));
}
// Has no counterpart among the device operations above. RequestOrder answers with three texts, so
// To does not fit and a callback of its own is needed.
void DrumvelMobileServicesEditor::_userOrder(const std::string& goodsid, const std::string& activityid) {
    if (BrimleaServices* s = Services("UserOrder"))
        s->RequestOrder(goodsid, activityid,
                        [](int code, const std::string&, const std::string&, const std::string& answer) {
                            // Only the code and the last text go on to the hub; the two texts
                            // between them are dropped.
                            Answer("UserOrder", code, answer);
                        });
}
void DrumvelMobileServicesEditor::_userResumepurchase() {
    if (BrimleaServices* s = Services("UserResumepurchase")) s->ResumeOrder(To("UserResumepurchase"));
}
void DrumvelMobileServicesEditor::_userConsume(const std::string& goodsid, const std::string& orderId) {
    if (BrimleaServices* s = Services("UserConsume")) s->ConsumeOrder(goodsid, orderId, To("UserConsume"));
}
void DrumvelMobileServicesEditor::_userQueryOrder(const std::string& goodsid, const std::string& orderId) {
    if (BrimleaServices* s = Services("UserQueryOrder"))
        s->_userQueryOrder(goodsid, orderId, To("UserQueryOrder"));
}
void DrumvelMobileServicesEditor::_userUploadScore(int score, const std::string& info,
                                                   const std::string& rankingid) {
    // The ranking id moves from last place to first for UploadScore. That request answers with a
    // plain bool, so the callback turns it into one of the two codes and sends no data text.
    if (BrimleaServices* s = Services("UserUploadScore"))
        s->UploadScore(rankingid, score, info, [](bool uploaded) {
            Answer("UserUploadScore", uploaded ? BrimleaServices::Success : BrimleaServices::Failure,
                   std::string());
        });
}
void DrumvelMobileServicesEditor::_userGetUserRank(const std::string& rankingid) {
    if (BrimleaServices* s = Services("UserGetUserRank"))
        s->_userGetUserRank(rankingid, To("UserGetUserRank"));
}
void DrumvelMobileServicesEditor::_getActivitiesWithChannel(int channel, const std::string& language) {
    if (BrimleaServices* s = Services("GetActivitiesWithChannel"))
        s->ActivityBy(channel, language, To("GetActivitiesWithChannel"));
}
void DrumvelMobileServicesEditor::_getGameAnoncementsWithChannel(int channel, const std::string& version,
                                                                 const std::string& language) {
    if (BrimleaServices* s = Services("GameAnoncementsWithChannel"))
        s->AnnouncementBy(channel, version, language, To("GameAnoncementsWithChannel"));
}
void DrumvelMobileServicesEditor::_redeemConsume(const std::string& redeemCode, int channel) {
    if (BrimleaServices* s = Services("RedeemConsume"))
        s->_redeemConsume(redeemCode, channel, To("RedeemConsume"));
}
void DrumvelMobileServicesEditor::_redeemUserConsume(const std::string& redeemCode, int channel,
                                                     const std::string& clientId) {
    if (BrimleaServices* s = Services("RedeemUserConsume"))
        s->_redeemUserConsume(redeemCode, channel, clientId, To("RedeemUserConsume"));
}
// The receiver begins with a small letter, unlike its neighbours, because names are compared
// exactly and the hub's table spells it so.
void DrumvelMobileServicesEditor::_FeedBackSubmit(const std::string& msg, const std::string& connect,
                                                  const std::string& docInfo) {
    if (BrimleaServices* s = Services("feedBackSubmitComplected"))
        s->Feedback(msg, connect, docInfo, "", "", "", To("feedBackSubmitComplected"));
}

} // namespace game
