/*
 * Expands the message and event tables of the header into the hub's dispatch and its two listings,
 * so a new row reaches all of them without a change here. ReceiveMessage and direct callers both
 * end in Receive, which raises the matching event before it returns.
 */
#include "game/sdk/services/DrumvelMobileServicesManger.h"

#include "engine/GameObject.h"
#include "engine/MessageArgs.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

bool DrumvelMobileServicesManger::Receive(std::string_view name, const std::string& text) {
#define DRUMVEL_SERVICES_RECEIVE(message, event)                                                             \
    if (name == message) {                                                                                   \
        event.Emit(text);                                                                                    \
        return true;                                                                                         \
    }
    // Becomes one exact, case-sensitive comparison for each row; the first match emits and
    // returns, so a repeated name would never reach its second row.
    DRUMVEL_SERVICES_MESSAGES(DRUMVEL_SERVICES_RECEIVE)
#undef DRUMVEL_SERVICES_RECEIVE
    return false;
}

bool DrumvelMobileServicesManger::ReceiveMessage(std::string_view name, const engine::MessageArgs& args) {
    return Receive(name, args.stringValue);
}

std::vector<std::string_view> DrumvelMobileServicesManger::MessageNames() {
#define DRUMVEL_SERVICES_NAME(message, event) message,
    return {DRUMVEL_SERVICES_MESSAGES(DRUMVEL_SERVICES_NAME)};
#undef DRUMVEL_SERVICES_NAME
}

std::vector<DrumvelMobileServicesManger::NamedEvent> DrumvelMobileServicesManger::Events() {
#define DRUMVEL_SERVICES_NAMED(event) NamedEvent{#event, event},
    return {DRUMVEL_SERVICES_EVENTS(DRUMVEL_SERVICES_NAMED)};
#undef DRUMVEL_SERVICES_NAMED
}

void DrumvelMobileServicesManger::OnCreate() {
    // A later hub does not displace the one already registered, so listeners on Instance() keep
    // their hub.
    if (s_Instance == nullptr) s_Instance = engine::Ref<DrumvelMobileServicesManger>(this);
    engine::GameObject& go = GetGameObject();
    if (go.GetTransform().Parent() == nullptr)
        if (engine::World* world = go.GetWorld()) world->KeepAcrossSceneLoads(go);
}

} // namespace game
