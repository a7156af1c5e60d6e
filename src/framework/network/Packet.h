#pragma once
// A message of a network channel. Packets are pooled event arguments: the channel hands every
// received packet to its handler, then back to the reference pool.
#include "framework/GameEventArgs.h"

namespace fw {

class Packet : public GameEventArgs {
public:
    // The packet id (Id() of the event arguments) names the kind of message.
};

} // namespace fw
