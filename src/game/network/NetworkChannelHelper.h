#pragma once
// The game's side of a network channel: the wire form of its packets, the heartbeat, and the log of
// what the channel reports. No game code opens a channel; the helper is complete so that one could.
//
// Wire form of one message: a 4-byte header, then the body.
//   header: the packet id as a little-endian 16-bit integer, then the body length as a little-endian
//           16-bit integer;
//   body:   the packet's fields, each a varint key (field number * 8 + wire kind) and its value.
// The header used to be written with a general-purpose encoder whose length varies with the numbers,
// which a reader that takes exactly 4 bytes cannot follow; the fixed form always fills the 4 bytes.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/EventHandler.h"
#include "framework/network/INetworkChannelHelper.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class SCPacketBase;
class PacketHandlerBase;

class NetworkChannelHelper final : public fw::INetworkChannelHelper {
public:
    // The largest body a 16-bit length can announce.
    static constexpr int MaxPacketLength = 0xFFFF;
    // Makes a pooled packet of one server packet class.
    using PacketFactory = std::function<SCPacketBase*()>;

    NetworkChannelHelper() = default;
    ~NetworkChannelHelper() override;

    int PacketHeaderLength() const override { return 4; }
    // Registers the game's server packet classes and packet handlers, then listens to the network
    // events of the framework.
    void Initialize(fw::NetworkChannel* networkChannel) override;
    void Shutdown() override;
    // Receive and send buffers of 65,536 bytes.
    void PrepareForConnecting() override;
    // Sends a pooled client heartbeat; false when the channel could not send it.
    bool SendHeartBeat() override;
    // Only client packets are sent. The message holds exactly the bytes written for this packet.
    bool Serialize(fw::Packet* packet, std::vector<uint8_t>& destination) override;
    fw::IPacketHeader* DeserializePacketHeader(std::span<const uint8_t> source,
                                               std::any& customErrorData) override;
    fw::Packet* DeserializePacket(fw::IPacketHeader* packetHeader, std::span<const uint8_t> source,
                                  std::any& customErrorData) override;

    // A repeated id keeps the first class, with a warning naming both.
    void RegisterServerToClientPacketType(const std::string& className, PacketFactory factory);
    // The class name registered for the id, or null.
    const std::string* GetServerToClientPacketType(int id) const;
    fw::NetworkChannel* Channel() const { return m_NetworkChannel; }

private:
    struct PacketClass {
        std::string name;
        PacketFactory factory;
    };

    void OnNetworkConnected(void* sender, const fw::GameEventArgs& e);
    void OnNetworkClosed(void* sender, const fw::GameEventArgs& e);
    void OnNetworkMissHeartBeat(void* sender, const fw::GameEventArgs& e);
    void OnNetworkError(void* sender, const fw::GameEventArgs& e);
    void OnNetworkCustomError(void* sender, const fw::GameEventArgs& e);
    void Subscribe(bool on);

    std::map<int, PacketClass> m_ServerToClientPacketTypes;
    fw::NetworkChannel* m_NetworkChannel = nullptr;
    bool m_Subscribed = false;
    // Reused for every message, so sending allocates only when a body is larger than any before.
    std::vector<uint8_t> m_CachedStream;
};

} // namespace game
