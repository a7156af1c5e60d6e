/*
 * Keeps a list of named network channels and turns what they report into framework events.
 * CreateNetworkChannel wires five callbacks into a new channel, and FireEvent passes the resulting
 * event args to the event component. The component owns its channels, so the pointers it gives out
 * are borrowed. A channel is muted before it is removed, because its callbacks hold this component
 * and would otherwise still fire while it goes away.
 */
#include "framework/NetworkComponent.h"

#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkError.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkClosedEvent.h"
#include "framework/network/NetworkConnectedEvent.h"
#include "framework/network/NetworkCustomErrorEvent.h"
#include "framework/network/NetworkErrorEvent.h"
#include "framework/network/NetworkMissHeartBeatEvent.h"
#include "framework/text/Text.h"

namespace fw {

// Repeats the shutdown steps for a component that is destroyed without FrameworkShutdown. After a
// shutdown the list is already empty and nothing happens here.
NetworkComponent::~NetworkComponent() {
    for (auto& channel : m_Channels)
        channel->Mute();
    m_Channels.clear();
}

// Linear search by exact name. Names are unique because CreateNetworkChannel refuses a second one,
// so the first match is the only one.
NetworkChannel* NetworkComponent::GetNetworkChannel(std::string_view name) const {
    for (const auto& channel : m_Channels) {
        if (channel->Name() == name) return channel.get();
    }
    return nullptr;
}

// Builds a new vector on each call, so channels can be added or removed while the caller walks it.
// The pointers are borrowed, and one becomes invalid once its channel is destroyed.
std::vector<NetworkChannel*> NetworkComponent::GetAllNetworkChannels() const {
    std::vector<NetworkChannel*> all;
    for (const auto& channel : m_Channels)
        all.push_back(channel.get());
    return all;
}

NetworkChannel* NetworkComponent::CreateNetworkChannel(const std::string& name,
                                                       std::unique_ptr<INetworkChannelHelper> helper) {
    // Both checks come before anything is stored, so a throw leaves the channel list as it was.
    // The helper was passed by value and is destroyed with the parameter in that case.
    if (!helper) throw FrameworkError("Network channel helper is invalid.");
    if (HasNetworkChannel(name))
        throw FrameworkError(Text::Format("Already exist network channel '{0}'.", name));
    NetworkChannel::Listener listener;
    // The callbacks capture this component, not the list, and receive the reporting channel as an
    // argument. They are valid because the component owns the channel and so outlives it.
    listener.connected = [this](NetworkChannel& c) { FireEvent(NetworkConnectedEvent::Create(&c)); };
    listener.closed = [this](NetworkChannel& c) { FireEvent(NetworkClosedEvent::Create(&c)); };
    listener.missHeartBeat = [this](NetworkChannel& c, int missCount) {
        FireEvent(NetworkMissHeartBeatEvent::Create(&c, missCount));
    };
    listener.error = [this](NetworkChannel& c, NetworkErrorCode code, const std::string& message) {
        FireEvent(NetworkErrorEvent::Create(&c, code, message));
    };
    listener.customError = [this](NetworkChannel& c, const std::any& data) {
        FireEvent(NetworkCustomErrorEvent::Create(&c, data));
    };
    // The channel lives on the heap, so the returned pointer stays valid when the vector grows and
    // moves its elements.
    m_Channels.push_back(std::make_unique<NetworkChannel>(name, std::move(helper), std::move(listener)));
    return m_Channels.back().get();
}

bool NetworkComponent::DestroyNetworkChannel(std::string_view name) {
    for (auto it = m_Channels.begin(); it != m_Channels.end(); ++it) {
        if ((*it)->Name() != name) continue;
        // Muted first: a report queued now would name a channel that is gone when it is delivered.
        (*it)->Mute();
        (*it)->Close();
        // Erasing frees the channel and invalidates the iterator, so the loop must end here. The
        // name is not read again either, as it may be a view of the channel's own name.
        m_Channels.erase(it);
        return true;
    }
    return false;
}

void NetworkComponent::FrameworkUpdate(float elapse, float realElapse) {
    // A channel may be destroyed by code its update runs, so walk a copy of the list.
    for (NetworkChannel* channel : GetAllNetworkChannels()) {
        if (GetNetworkChannel(channel->Name()) == channel) channel->Update(elapse, realElapse);
    }
}

void NetworkComponent::FrameworkShutdown() {
    for (auto& channel : m_Channels)
        channel->Mute();
    m_Channels.clear();
}

// Takes over the args: they go either to the event component or back to the reference pool, so
// callers must not touch them afterwards.
void NetworkComponent::FireEvent(GameEventArgs* args) {
    FrameworkEntry* entry = Entry();
    EventComponent* events = entry != nullptr ? entry->Get<EventComponent>() : nullptr;
    if (events == nullptr) {
        // Without an entry or an event component nobody would consume the args, so they are handed
        // back here instead of leaking.
        ReferencePool::Release(args);
        return;
    }
    events->Fire(this, args);
}

} // namespace fw
