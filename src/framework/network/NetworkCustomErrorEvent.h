#pragma once
// Raised (queued) when the channel helper reports an error of its own while reading a message.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"
#include "framework/network/NetworkErrorCode.h"

// Channel: the channel the event is about; compare it with your own channel before using it.
#define FW_NETWORKCUSTOMERROREVENT_FIELDS(X)                                                                 \
    X(Reset, NetworkChannel*, Channel)                                                                       \
    X(Reset, const std::any&, CustomErrorData)

namespace fw {

class NetworkChannel;

class NetworkCustomErrorEvent final : public GameEventArgs {
    FW_GAME_EVENT(NetworkCustomErrorEvent, "fw.NetworkCustomErrorEvent", FW_NETWORKCUSTOMERROREVENT_FIELDS)
};

} // namespace fw
