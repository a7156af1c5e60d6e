/*
 * Fans named text messages out to one signal for each kind of answer. Two tables drive it: the
 * first maps message names to events and feeds Receive and MessageNames, the second lists the
 * events alone and feeds the signal fields and Events. Listeners attach to the signals of
 * Instance(), while senders need only a name and a text. The text is passed on unparsed, so
 * reading its JSON is left to the listener.
 */
#pragma once
// The game services' event hub on the scene object "DrumvelMobileServices": the answers of the services
// (from the device's service class, or from the off-device services over HTTP) arrive as messages, a
// name and one JSON text, and each raises its event with the text.
//
// The first hub that wakes is Instance; a hub whose object has no parent keeps it across scene loads.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace game {

// The messages and the events they raise: X(message, event). Two messages raise PayValidateEvent.
#define DRUMVEL_SERVICES_MESSAGES(X)                                                                         \
    X("ConfigSync", ConfigSyncResponsesEvent)                                                                \
    X("ChannelpayOrder", ChannelpayOrderResponsesEvent)                                                      \
    X("ChannelpayGetAppVersion", ChannelpayGetAppVersionResponsesEvent)                                      \
    X("DedeemConsume", DedeemConsumeResponsesEvent)                                                          \
    X("UserLogin", UserLoginResponsesEvent)                                                                  \
    X("UserSync", UserSyncResponsesEvent)                                                                    \
    X("UserHeartbeat", UserHeartbeatResponsesEvent)                                                          \
    X("UserOrder", UserOrderResponsesEvent)                                                                  \
    X("UserResumepurchase", UserResumepurchaseResponsesEvent)                                                \
    X("UserConsume", UserConsumeResponsesEvent)                                                              \
    X("UserQueryOrder", UserQueryOrderResponsesEvent)                                                        \
    X("UserUploadScore", UserUploadScoreResponsesEvent)                                                      \
    X("UserGetUserRank", UserGetUserRankResponsesEvent)                                                      \
    X("GetActivitiesWithChannel", GetActivitiesWithChannelkEvent)                                            \
    X("GameAnoncementsWithChannel", GameAnoncementsWithChannelEvent)                                         \
    X("RedeemConsume", RedeemConsumeEvent)                                                                   \
    X("RedeemUserConsume", RedeemUserConsumeEvent)                                                           \
    X("feedBackSubmitComplected", MfeedBackSubmitEvent)                                                      \
    X("LoginStatus", LoginStatusEvent)                                                                       \
    X("PurchaseCallBack", PurchaseCallBackEvent)                                                             \
    X("GoogleValidate", PayValidateEvent)                                                                    \
    X("OverseaPayAppleValidate", PayValidateEvent)                                                           \
    X("GamekeyinfoUpload", GamekeyinfoUploadEvent)                                                           \
    X("Serverinfo", ServerinfoEvent)

// The events, each once: X(event).
#define DRUMVEL_SERVICES_EVENTS(X)                                                                           \
    X(ConfigSyncResponsesEvent)                                                                              \
    X(ChannelpayOrderResponsesEvent)                                                                         \
    X(ChannelpayGetAppVersionResponsesEvent)                                                                 \
    X(DedeemConsumeResponsesEvent)                                                                           \
    X(UserLoginResponsesEvent)                                                                               \
    X(UserSyncResponsesEvent)                                                                                \
    X(UserHeartbeatResponsesEvent)                                                                           \
    X(UserOrderResponsesEvent)                                                                               \
    X(UserResumepurchaseResponsesEvent)                                                                      \
    X(UserConsumeResponsesEvent)                                                                             \
    X(UserQueryOrderResponsesEvent)                                                                          \
    X(UserUploadScoreResponsesEvent)                                                                         \
    X(UserGetUserRankResponsesEvent)                                                                         \
    X(GetActivitiesWithChannelkEvent)                                                                        \
    X(GameAnoncementsWithChannelEvent)                                                                       \
    X(RedeemConsumeEvent)                                                                                    \
    X(RedeemUserConsumeEvent)                                                                                \
    X(MfeedBackSubmitEvent)                                                                                  \
    X(LoginStatusEvent)                                                                                      \
    X(PurchaseCallBackEvent)                                                                                 \
    X(PayValidateEvent)                                                                                      \
    X(GamekeyinfoUploadEvent)                                                                                \
    X(ServerinfoEvent)

// To add a message, add a row to the first table, and a row to the second as well if its event is
// new. An event missing from the second table has no field, and one listed there twice is declared
// twice; neither compiles. The tables are separate because PayValidateEvent has two message rows
// but must be one field.
class DrumvelMobileServicesManger : public engine::Behaviour {
public:
    // InitManager creates the hub's scene object under this name.
    static constexpr const char* ObjectName = "DrumvelMobileServices";

    // Null until some hub has run OnCreate, so callers test it before use; InitManager relies on
    // that null to know that a hub must be made.
    static DrumvelMobileServicesManger* Instance() { return s_Instance.Get(); }

// Turns each row of the event table into a public signal that carries the text. For example,
// X(UserLoginResponsesEvent) becomes engine::Signal<std::string> UserLoginResponsesEvent.
#define DRUMVEL_SERVICES_EVENT_FIELD(name) engine::Signal<std::string> name;
    DRUMVEL_SERVICES_EVENTS(DRUMVEL_SERVICES_EVENT_FIELD)
#undef DRUMVEL_SERVICES_EVENT_FIELD

    // Raises the event of a message name with its text; false for a name the hub does not know.
    bool Receive(std::string_view name, const std::string& text);
    // The engine's way in: it passes the string value of the arguments to Receive and ignores
    // whatever else they hold. Off-device answers skip it and call Receive directly.
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;
    // The names in table order, as views of string literals that stay valid for the whole run.
    // There are 24 names for 23 events, because "GoogleValidate" and "OverseaPayAppleValidate"
    // share one.
    static std::vector<std::string_view> MessageNames();
    // Each event with its name, for a listener of them all.
    struct NamedEvent {
        // The field's name and not the message's: the message "GetActivitiesWithChannel" is listed
        // here as "GetActivitiesWithChannelkEvent".
        std::string_view name;
        // Refers to the hub's own signal, so a listener added through it is added to the hub, and
        // the entry must not be used after the hub is gone.
        engine::Signal<std::string>& event;
    };
    // Not static, unlike MessageNames, because the entries point into this one hub. The shared
    // PayValidateEvent appears once, so a listener of the whole list hears each answer a single
    // time.
    std::vector<NamedEvent> Events();

    // Registers the hub if no other holds the place. The step that keeps the object across scene
    // loads runs for a hub that was not registered too.
    void OnCreate() override;

private:
    // Shared by all hubs and written in OnCreate. Being inline, it needs no separate definition in
    // a source file.
    static inline engine::Ref<DrumvelMobileServicesManger> s_Instance;
};

} // namespace game
