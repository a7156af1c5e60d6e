#pragma once
// Raised (queued) when a heartbeat interval passed with no answer to the last heartbeat.
#include <any>
#include <string>

#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkErrorCode.h"

namespace fw {

class NetworkChannel;

class NetworkMissHeartBeatEvent final : public GameEventArgs {
public:
    static constexpr const char* EventName = "fw.NetworkMissHeartBeatEvent";
    static int EventId() { return EventIdOf<NetworkMissHeartBeatEvent>(); }
    int Id() const override { return EventId(); }

    static NetworkMissHeartBeatEvent* Create(NetworkChannel* networkChannel, int missCount) {
        auto* e = ReferencePool::Acquire<NetworkMissHeartBeatEvent>();
        e->Channel = networkChannel;
        e->MissCount = missCount;
        return e;
    }

    void Clear() override {
        Channel = nullptr;
        MissCount = 0;
    }

    // The channel the event is about; compare it with your own channel before using it.
    NetworkChannel* Channel = nullptr;
    int MissCount = 0;
};

} // namespace fw
