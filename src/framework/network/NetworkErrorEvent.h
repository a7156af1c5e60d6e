#pragma once
// Raised (queued) when a network channel fails.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkErrorCode.h"

namespace fw {

class NetworkChannel;

class NetworkErrorEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.NetworkErrorEvent";
    static int EventId() { return EventIdOf<NetworkErrorEvent>(); }
    int Id() const override { return EventId(); }

    static NetworkErrorEvent* Create(NetworkChannel* networkChannel, NetworkErrorCode errorCode,
                                     const std::string& errorMessage) {
        auto* e = ReferencePool::Acquire<NetworkErrorEvent>();
        e->Channel = networkChannel;
        e->ErrorCode = errorCode;
        e->ErrorMessage = errorMessage;
        return e;
    }

    void Clear() override {
        Channel = nullptr;
        ErrorCode = NetworkErrorCode::Unknown;
        ErrorMessage.clear();
    }

    // The channel the event is about; compare it with your own channel before using it.
    NetworkChannel* Channel = nullptr;
    NetworkErrorCode ErrorCode = NetworkErrorCode::Unknown;
    std::string ErrorMessage;
};

} // namespace fw
