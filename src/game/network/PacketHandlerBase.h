#pragma once
// The base of the game's packet handlers, one per packet id.
#include "framework/network/IPacketHandler.h"

namespace game {

class PacketHandlerBase : public fw::IPacketHandler {};

} // namespace game
