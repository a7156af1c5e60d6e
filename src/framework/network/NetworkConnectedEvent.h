#pragma once
// Raised (queued) when a network channel has connected.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"
#include "framework/network/NetworkErrorCode.h"

// Channel: the channel the event is about; compare it with your own channel before using it.
#define FW_NETWORKCONNECTEDEVENT_FIELDS(X) X(Reset, NetworkChannel*, Channel)

namespace fw {

class NetworkChannel;

class NetworkConnectedEvent final : public GameEventArgs {
    FW_GAME_EVENT(NetworkConnectedEvent, "fw.NetworkConnectedEvent", FW_NETWORKCONNECTEDEVENT_FIELDS)
};

} // namespace fw
