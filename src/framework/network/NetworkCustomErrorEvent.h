#pragma once
// Raised (queued) when the channel helper reports an error of its own while reading a message.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkErrorCode.h"

namespace fw {

class NetworkChannel;

class NetworkCustomErrorEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.NetworkCustomErrorEvent";
    static int EventId() { return EventIdOf<NetworkCustomErrorEvent>(); }
    int Id() const override { return EventId(); }

    static NetworkCustomErrorEvent* Create(NetworkChannel* networkChannel, const std::any& customErrorData) {
        auto* e = ReferencePool::Acquire<NetworkCustomErrorEvent>();
        e->Channel = networkChannel;
        e->CustomErrorData = customErrorData;
        return e;
    }

    void Clear() override {
        Channel = nullptr;
        CustomErrorData.reset();
    }

    // The channel the event is about; compare it with your own channel before using it.
    NetworkChannel* Channel = nullptr;
    std::any CustomErrorData;
};

} // namespace fw
