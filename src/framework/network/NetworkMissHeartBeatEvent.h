#pragma once
// Raised (queued) when a heartbeat interval passed with no answer to the last heartbeat.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"
#include "framework/network/NetworkErrorCode.h"

// Channel: the channel the event is about; compare it with your own channel before using it.
#define FW_NETWORKMISSHEARTBEATEVENT_FIELDS(X)                                                               \
    X(Reset, NetworkChannel*, Channel)                                                                       \
    X(Reset, int, MissCount)

namespace fw {

class NetworkChannel;

class NetworkMissHeartBeatEvent final : public GameEventArgs {
    FW_GAME_EVENT(NetworkMissHeartBeatEvent, "fw.NetworkMissHeartBeatEvent",
                  FW_NETWORKMISSHEARTBEATEVENT_FIELDS)
};

} // namespace fw
