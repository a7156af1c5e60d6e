#pragma once
// Raised (queued) when a network channel has closed.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkErrorCode.h"

namespace fw {

class NetworkChannel;

class NetworkClosedEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.NetworkClosedEvent";
    static int EventId() { return EventIdOf<NetworkClosedEvent>(); }
    int Id() const override { return EventId(); }

    static NetworkClosedEvent* Create(NetworkChannel* networkChannel) {
        auto* e = ReferencePool::Acquire<NetworkClosedEvent>();
        e->Channel = networkChannel;
        return e;
    }

    void Clear() override { Channel = nullptr; }

    // The channel the event is about; compare it with your own channel before using it.
    NetworkChannel* Channel = nullptr;
};

} // namespace fw
