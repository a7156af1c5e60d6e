#pragma once
// The client's heartbeat (packet id 1). It has no fields.
#include "game/network/PacketBase.h"

namespace game {

class CSHeartBeat final : public CSPacketBase {
public:
    static constexpr int PacketId = 1;
    int Id() const override { return PacketId; }
};

} // namespace game
