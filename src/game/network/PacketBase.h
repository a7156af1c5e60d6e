#pragma once
// The base of the game's packets. A packet writes its known fields itself; fields it does not know,
// read from a newer peer, are kept as they came and written back, so that they survive a round trip.
#include <cstdint>
#include <span>
#include <vector>

#include "framework/network/Packet.h"
#include "game/network/PacketType.h"

namespace game {

class PacketBase : public fw::Packet {
public:
    virtual game::PacketType PacketType() const = 0;

    // Clears the event arguments, then the packet's own fields and the kept unknown fields.
    void Clear() override {
        fw::Packet::Clear();
        ClearPacket();
        UnknownFields.clear();
    }

    // Appends the body: the known fields, then the unknown ones.
    void WriteBody(std::vector<uint8_t>& out) const;
    // Reads the whole body; false (the packet is then unusable) when it is malformed.
    bool ReadBody(std::span<const uint8_t> body);

    // The fields this packet does not know, as they came.
    std::vector<uint8_t> UnknownFields;

protected:
    virtual void ClearPacket() {}
    virtual void WriteFields(std::vector<uint8_t>& out) const { (void)out; }
    // Reads one known field (its whole bytes, key included);
    // false when the field is not one of this packet's.
    virtual bool ReadField(std::span<const uint8_t> field) {
        (void)field;
        return false;
    }
};

class CSPacketBase : public PacketBase {
public:
    game::PacketType PacketType() const override { return game::PacketType::ClientToServer; }
};

class SCPacketBase : public PacketBase {
public:
    game::PacketType PacketType() const override { return game::PacketType::ServerToClient; }
};

} // namespace game
