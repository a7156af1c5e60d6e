#pragma once
// Raised (queued) when a network channel has connected.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkErrorCode.h"

namespace fw {

class NetworkChannel;

class NetworkConnectedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.NetworkConnectedEvent";
    static int EventId() { return EventIdOf<NetworkConnectedEvent>(); }
    int Id() const override { return EventId(); }

    static NetworkConnectedEvent* Create(NetworkChannel* networkChannel) {
        auto* e = ReferencePool::Acquire<NetworkConnectedEvent>();
        e->Channel = networkChannel;
        return e;
    }

    void Clear() override { Channel = nullptr; }

    // The channel the event is about; compare it with your own channel before using it.
    NetworkChannel* Channel = nullptr;
};

} // namespace fw
