#pragma once
// Raised (queued) when a network channel has closed.
#include <any>
#include <string>

#include "framework/GameEventDecl.h"
#include "framework/network/NetworkErrorCode.h"

// Channel: the channel the event is about; compare it with your own channel before using it.
#define FW_NETWORKCLOSEDEVENT_FIELDS(X) X(Reset, NetworkChannel*, Channel)

namespace fw {

class NetworkChannel;

class NetworkClosedEvent final : public GameEventArgs {
    FW_GAME_EVENT(NetworkClosedEvent, "fw.NetworkClosedEvent", FW_NETWORKCLOSEDEVENT_FIELDS)
};

} // namespace fw
