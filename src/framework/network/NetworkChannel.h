#pragma once
// A network channel over an in-memory loopback: no socket is opened. Connect attaches a peer that
// receives every message the channel sends, as bytes; the peer answers by handing bytes to Deliver.
// Delivered bytes are read on the channel's next update, message by message (the header first, then
// the body it announces), and each packet goes to the handler of its id.
//
// Heartbeat: every HeartBeatInterval seconds of unscaled time the helper sends a heartbeat. When an
// interval ends with no packet received since the last heartbeat, the missed count grows and the
// missed-heartbeat event carries it; any received packet sets the count back to 0.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/network/INetworkChannelHelper.h"
#include "framework/network/IPacketHandler.h"
#include "framework/network/NetworkErrorCode.h"

namespace fw {

class NetworkChannel;

// The other end of a loopback channel.
class ILoopbackPeer {
public:
    virtual ~ILoopbackPeer() = default;
    // One whole message sent by the channel.
    virtual void Receive(NetworkChannel& channel, std::span<const uint8_t> bytes) = 0;
};

class NetworkChannel {
public:
    // What the channel reports; the network component turns these into framework events.
    struct Listener {
        std::function<void(NetworkChannel&)> connected;
        std::function<void(NetworkChannel&)> closed;
        std::function<void(NetworkChannel&, int missCount)> missHeartBeat;
        std::function<void(NetworkChannel&, NetworkErrorCode, const std::string&)> error;
        std::function<void(NetworkChannel&, const std::any&)> customError;
    };

    // The helper is owned by the channel and initialized here.
    NetworkChannel(std::string name, std::unique_ptr<INetworkChannelHelper> helper, Listener listener = {});
    ~NetworkChannel();
    NetworkChannel(const NetworkChannel&) = delete;
    NetworkChannel& operator=(const NetworkChannel&) = delete;

    const std::string& Name() const { return m_Name; }
    INetworkChannelHelper* Helper() const { return m_Helper.get(); }
    bool Connected() const { return m_Peer != nullptr; }
    const std::string& LocalAddress() const { return m_LocalAddress; }
    const std::string& RemoteAddress() const { return m_RemoteAddress; }

    int ReceiveBufferSize() const { return m_ReceiveBufferSize; }
    void SetReceiveBufferSize(int size) { m_ReceiveBufferSize = size; }
    int SendBufferSize() const { return m_SendBufferSize; }
    void SetSendBufferSize(int size) { m_SendBufferSize = size; }

    // Seconds between heartbeats; 0 or less sends none. 30 by default.
    float HeartBeatInterval() const { return m_HeartBeatInterval; }
    void SetHeartBeatInterval(float seconds) { m_HeartBeatInterval = seconds; }
    float HeartBeatElapseSeconds() const { return m_HeartBeatElapse; }
    int MissHeartBeatCount() const { return m_MissHeartBeatCount; }
    // When set, a received packet also restarts the wait for the next heartbeat.
    bool ResetHeartBeatElapseSecondsWhenReceivePacket = false;

    int SentPacketCount() const { return m_SentPacketCount; }
    int ReceivedPacketCount() const { return m_ReceivedPacketCount; }

    // A second handler of one packet id replaces nothing: it is refused with an error line.
    void RegisterHandler(std::unique_ptr<IPacketHandler> handler);
    bool HasHandler(int packetId) const { return m_Handlers.count(packetId) > 0; }
    // Receives the packets that have no handler of their own (they are dropped without one).
    void SetDefaultHandler(std::function<void(void* sender, Packet* packet)> handler) {
        m_DefaultHandler = std::move(handler);
    }

    // Connects to the peer: the helper prepares, then the connected report follows. A channel that is
    // already connected, or a null peer, reports a connect error.
    void Connect(ILoopbackPeer* peer, std::string remoteAddress = "loopback");
    // Closes the channel (the closed report follows); nothing when it is not connected.
    void Close();
    // Serializes the packet through the helper and hands the message to the peer. The packet goes
    // back to the reference pool in every case. False (with an error report) when the channel is not
    // connected or the helper refused the packet.
    bool Send(Packet* packet);
    // Bytes arriving from the peer, read on the next update.
    void Deliver(std::span<const uint8_t> bytes);
    size_t PendingReceiveBytes() const { return m_Received.size(); }

    // Reads the arrived messages, then runs the heartbeat.
    void Update(float elapse, float realElapse);
    // Stops every report (used when the framework shuts down).
    void Mute() { m_Listener = {}; }

private:
    void ReadMessages();
    void ReportError(NetworkErrorCode code, const std::string& message);

    std::string m_Name;
    std::unique_ptr<INetworkChannelHelper> m_Helper;
    Listener m_Listener;
    ILoopbackPeer* m_Peer = nullptr;
    std::string m_LocalAddress;
    std::string m_RemoteAddress;
    int m_ReceiveBufferSize = 0;
    int m_SendBufferSize = 0;
    float m_HeartBeatInterval = 30.0f;
    float m_HeartBeatElapse = 0.0f;
    int m_MissHeartBeatCount = 0;
    bool m_ReceivedSinceHeartBeat = true;
    int m_SentPacketCount = 0;
    int m_ReceivedPacketCount = 0;
    std::map<int, std::unique_ptr<IPacketHandler>> m_Handlers;
    std::function<void(void*, Packet*)> m_DefaultHandler;
    std::vector<uint8_t> m_Received;
};

} // namespace fw
