#pragma once
// The header in front of every message: the packet id and the length of the body.
#include "framework/network/IPacketHeader.h"
#include "game/network/PacketType.h"

namespace game {

class PacketHeaderBase : public fw::IPacketHeader {
public:
    virtual game::PacketType PacketType() const = 0;
    int PacketLength() const override { return m_PacketLength; }
    void SetPacketLength(int length) { m_PacketLength = length; }
    int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }

    // A direction, an id above 0 and a length that is not negative.
    bool IsValid() const {
        return PacketType() != game::PacketType::Undefined && m_Id > 0 && m_PacketLength >= 0;
    }

    void Clear() override {
        m_Id = 0;
        m_PacketLength = 0;
    }

private:
    int m_Id = 0;
    int m_PacketLength = 0;
};

class CSPacketHeader final : public PacketHeaderBase {
public:
    game::PacketType PacketType() const override { return game::PacketType::ClientToServer; }
};

class SCPacketHeader final : public PacketHeaderBase {
public:
    game::PacketType PacketType() const override { return game::PacketType::ServerToClient; }
};

} // namespace game
