#pragma once
// Raised (queued) when a network channel fails.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"
#include "framework/network/NetworkErrorCode.h"

// Channel: the channel the event is about; compare it with your own channel before using it.
#define FW_NETWORKERROREVENT_FIELDS(X)                                                                       \
    X(Reset, NetworkChannel*, Channel)                                                                       \
    X(Reset, NetworkErrorCode, ErrorCode)                                                                    \
    X(Reset, const std::string&, ErrorMessage)

namespace fw {

class NetworkChannel;

class NetworkErrorEvent final : public GameEventArgs {
    FW_GAME_EVENT(NetworkErrorEvent, "fw.NetworkErrorEvent", FW_NETWORKERROREVENT_FIELDS)
};

} // namespace fw
