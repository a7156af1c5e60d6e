/*
 * Carries packets between a helper, which knows their wire form, and an in-memory peer. Send
 * serializes a packet and calls the peer directly, while incoming bytes collect in m_Received
 * until Update cuts them into messages and dispatches them. Being connected means nothing more
 * than having a peer, so Close takes effect at once, even from inside a handler, and the code
 * tests Connected again after calling out.
 */
#include "framework/network/NetworkChannel.h"

#include <algorithm>

#include "framework/Log.h"
#include "framework/ReferencePool.h"
#include "framework/network/IPacketHeader.h"
#include "framework/network/Packet.h"

namespace fw {

NetworkChannel::NetworkChannel(std::string name, std::unique_ptr<INetworkChannelHelper> helper,
                               Listener listener)
    : m_Name(std::move(name)), m_Helper(std::move(helper)), m_Listener(std::move(listener)),
      m_LocalAddress("loopback:" + m_Name) {
    // Done in the body, when all members are initialized, because the helper receives a pointer to
    // this channel and may use it right away.
    if (m_Helper) m_Helper->Initialize(this);
}

NetworkChannel::~NetworkChannel() {
    // Listener and peer go first, so a Close called from the helper's Shutdown finds nothing to
    // close and no report leaves a channel that is being destroyed.
    m_Listener = {};
    m_Peer = nullptr;
    if (m_Helper) m_Helper->Shutdown();
}

void NetworkChannel::RegisterHandler(std::unique_ptr<IPacketHandler> handler) {
    if (!handler) return;
    const int id = handler->Id();
    if (m_Handlers.count(id) > 0) {
        Log::Error("Network channel '{0}' already has a handler of packet id '{1}'.", m_Name, id);
        return;
    }
    m_Handlers.emplace(id, std::move(handler));
}

void NetworkChannel::Connect(ILoopbackPeer* peer, std::string remoteAddress) {
    if (peer == nullptr) {
        ReportError(NetworkErrorCode::ConnectError, "No peer to connect to.");
        return;
    }
    if (Connected()) {
        ReportError(NetworkErrorCode::ConnectError, "Network channel is already connected.");
        return;
    }
    if (m_Helper) m_Helper->PrepareForConnecting();
    m_Peer = peer;
    m_RemoteAddress = std::move(remoteAddress);
    m_HeartBeatElapse = 0.0f;
    m_MissHeartBeatCount = 0;
    // Starts as true so that the first interval after connecting cannot end as a missed heartbeat.
    m_ReceivedSinceHeartBeat = true;
    m_Received.clear();
    if (m_Listener.connected) m_Listener.connected(*this);
}

void NetworkChannel::Close() {
    if (!Connected()) return;
    // The state is reset before the report, so a listener sees a channel that is no longer
    // connected and a nested Close returns at once.
    m_Peer = nullptr;
    m_Received.clear();
    m_HeartBeatElapse = 0.0f;
    m_MissHeartBeatCount = 0;
    if (m_Listener.closed) m_Listener.closed(*this);
}

bool NetworkChannel::Send(Packet* packet) {
    if (packet == nullptr) {
        ReportError(NetworkErrorCode::SendError, "Packet is invalid.");
        return false;
    }
    bool sent = false;
    if (!Connected()) {
        ReportError(NetworkErrorCode::SendError, "Network channel is not connected.");
    } else if (!m_Helper) {
        ReportError(NetworkErrorCode::SendError, "Network channel has no helper.");
    } else {
        std::vector<uint8_t> message;
        if (!m_Helper->Serialize(packet, message)) {
            ReportError(NetworkErrorCode::SerializeError, "Serialized packet failure.");
        } else {
            ++m_SentPacketCount;
            sent = true;
            ILoopbackPeer* peer = m_Peer;
            // The peer runs inside this call and may answer through Deliver immediately; those
            // bytes just wait in m_Received for the next read.
            peer->Receive(*this, message);
        }
    }
    ReferencePool::Release(packet);
    return sent;
}

void NetworkChannel::Deliver(std::span<const uint8_t> bytes) {
    if (!Connected()) return;
    m_Received.insert(m_Received.end(), bytes.begin(), bytes.end());
}

void NetworkChannel::Update(float elapse, float realElapse) {
    (void)elapse;
    if (!Connected()) return;
    ReadMessages();
    // A handler run by ReadMessages may have closed the channel, and then no heartbeat is due.
    if (!Connected() || m_HeartBeatInterval <= 0.0f) return;
    m_HeartBeatElapse += realElapse;
    if (m_HeartBeatElapse < m_HeartBeatInterval) return;
    // Time beyond the interval is dropped, not carried over: with an interval of 30, a step of 0.5
    // at 29.9 gives 30.4 and then 0.
    m_HeartBeatElapse = 0.0f;
    // Read before the flag is cleared for the next interval. On a silent channel with an interval
    // of 30, the heartbeat near 30 seconds is no miss, the one near 60 reports 1 and the one near
    // 90 reports 2.
    const bool missed = !m_ReceivedSinceHeartBeat;
    if (missed) ++m_MissHeartBeatCount;
    m_ReceivedSinceHeartBeat = false;
    if (m_Helper) m_Helper->SendHeartBeat();
    if (missed && m_Listener.missHeartBeat) m_Listener.missHeartBeat(*this, m_MissHeartBeatCount);
}

// A message is read only once all of it has arrived; an incomplete one waits for more bytes. Bytes that
// cannot be read (a broken header or body) are dropped with an error report, since nothing after them
// can be trusted to start a message.
void NetworkChannel::ReadMessages() {
    if (!m_Helper) return;
    const size_t headerLength = static_cast<size_t>(std::max(0, m_Helper->PacketHeaderLength()));
    size_t offset = 0;
    // A header length of 0 or less reads nothing, since empty headers would let the loop run
    // without using up bytes.
    while (Connected() && headerLength > 0 && m_Received.size() - offset >= headerLength) {
        // The view is made anew for each message, because a handler can cause a Deliver that grows
        // m_Received and moves its storage.
        std::span<const uint8_t> all(m_Received);
        std::any customError;
        IPacketHeader* header =
            m_Helper->DeserializePacketHeader(all.subspan(offset, headerLength), customError);
        if (customError.has_value() && m_Listener.customError) m_Listener.customError(*this, customError);
        if (header == nullptr) {
            m_Received.clear();
            ReportError(NetworkErrorCode::DeserializePacketHeaderError, "Deserialize packet header failure.");
            return;
        }
        const int length = header->PacketLength();
        const size_t bodyLength = length > 0 ? static_cast<size_t>(length) : 0;
        // With 4-byte headers, 10-byte bodies and 20 bytes waiting, the first message moves offset
        // to 14. The 6 bytes left hold a header but only 2 body bytes, so they stay, and the
        // header is read again on the next update. A negative length does not wait: the helper
        // gets an empty body and decides.
        if (length >= 0 && m_Received.size() - offset - headerLength < bodyLength) {
            ReferencePool::Release(header); // the body is still on its way
            break;
        }
        Packet* packet =
            m_Helper->DeserializePacket(header, all.subspan(offset + headerLength, bodyLength), customError);
        if (customError.has_value() && m_Listener.customError) m_Listener.customError(*this, customError);
        if (packet == nullptr) {
            m_Received.clear();
            ReportError(NetworkErrorCode::DeserializePacketError, "Deserialize packet failure.");
            return;
        }
        offset += headerLength + bodyLength;
        ++m_ReceivedPacketCount;
        m_ReceivedSinceHeartBeat = true;
        m_MissHeartBeatCount = 0;
        if (ResetHeartBeatElapseSecondsWhenReceivePacket) m_HeartBeatElapse = 0.0f;
        auto it = m_Handlers.find(packet->Id());
        if (it != m_Handlers.end()) {
            it->second->Handle(this, packet);
        } else if (m_DefaultHandler) {
            m_DefaultHandler(this, packet);
        } else {
            Log::Warning("Network channel '{0}' has no handler of packet id '{1}'.", m_Name, packet->Id());
        }
        // The packet returns to the pool as soon as its handler is done, so a handler must copy
        // whatever it wants to keep.
        ReferencePool::Release(packet);
    }
    // The messages read are removed in one go after the loop. Close has already emptied the
    // buffer, and erasing offset bytes from it would run past its end.
    if (Connected()) {
        m_Received.erase(m_Received.begin(), m_Received.begin() + static_cast<std::ptrdiff_t>(offset));
    }
}

void NetworkChannel::ReportError(NetworkErrorCode code, const std::string& message) {
    if (m_Listener.error)
        m_Listener.error(*this, code, message);
    else
        Log::Error("Network channel '{0}' error: {1}", m_Name, message);
}

} // namespace fw
