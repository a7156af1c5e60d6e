/*
 * Logs the id of a received packet; a null packet is ignored and sender is unused.
 */
#include "game/network/SCHeartBeatHandler.h"

#include "framework/Log.h"
#include "framework/network/Packet.h"

namespace game {

void SCHeartBeatHandler::Handle(void* sender, fw::Packet* packet) {
    (void)sender;
    if (packet == nullptr) return;
    fw::Log::Info("Receive packet '{0}'.", packet->Id());
}

} // namespace game
