#pragma once
// What a game supplies to a network channel: the wire form of its packets and its heartbeat.
#include <any>
#include <cstdint>
#include <span>
#include <vector>

namespace fw {

class NetworkChannel;
class Packet;
class IPacketHeader;

class INetworkChannelHelper {
public:
    virtual ~INetworkChannelHelper() = default;
    // The fixed length of a message header in bytes.
    virtual int PacketHeaderLength() const = 0;
    // Called once when the channel is made with this helper.
    virtual void Initialize(NetworkChannel* networkChannel) = 0;
    // Called once when the channel goes away.
    virtual void Shutdown() = 0;
    // Called just before the channel connects.
    virtual void PrepareForConnecting() = 0;
    // Sends one heartbeat on the channel; false when none was sent.
    virtual bool SendHeartBeat() = 0;
    // Writes the whole message (header and body) of the packet to destination, which starts empty;
    // false when the packet cannot be sent (nothing is sent then).
    virtual bool Serialize(Packet* packet, std::vector<uint8_t>& destination) = 0;
    // The header read from exactly PacketHeaderLength() bytes (a pooled object, handed back by
    // DeserializePacket), or null when the bytes are no header.
    virtual IPacketHeader* DeserializePacketHeader(std::span<const uint8_t> source,
                                                   std::any& customErrorData) = 0;
    // The packet read from exactly header->PacketLength() body bytes, or null. Hands the header back
    // to the pool in every case.
    virtual Packet* DeserializePacket(IPacketHeader* packetHeader, std::span<const uint8_t> source,
                                      std::any& customErrorData) = 0;
};

} // namespace fw
