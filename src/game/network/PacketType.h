#pragma once
// The direction of a packet.
namespace game {

enum class PacketType {
    Undefined = 0,
    ClientToServer = 1,
    ServerToClient = 2,
};

} // namespace game
