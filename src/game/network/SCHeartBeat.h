#pragma once
// The server's heartbeat (packet id 2). It has no fields.
#include "game/network/PacketBase.h"

namespace game {

class SCHeartBeat final : public SCPacketBase {
public:
    static constexpr int PacketId = 2;
    int Id() const override { return PacketId; }
};

} // namespace game
