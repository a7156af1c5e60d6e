#pragma once
// Notes each server heartbeat in the log.
#include "game/network/PacketHandlerBase.h"
#include "game/network/SCHeartBeat.h"

namespace game {

class SCHeartBeatHandler final : public PacketHandlerBase {
public:
    int Id() const override { return SCHeartBeat::PacketId; }
    // Logs "Receive packet '{id}'.".
    void Handle(void* sender, fw::Packet* packet) override;
};

} // namespace game
