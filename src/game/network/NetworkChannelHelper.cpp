/*
 * Turns packets into bytes and back for one network channel, and reacts to the events that channel
 * raises. Initialize stores the channel, registers the server packet classes and the handler, and
 * subscribes; Shutdown undoes the subscription and forgets the channel. Sending goes through
 * Serialize, while receiving takes two steps: DeserializePacketHeader yields a pooled header, and
 * DeserializePacket uses it to pick the packet class and then releases it. Packets and headers
 * come from the reference pool, so each path has to settle who gives them back.
 */
#include "game/network/NetworkChannelHelper.h"

#include "engine/core/EnumTraits.h"
#include "framework/Log.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkChannel.h"
#include "framework/network/NetworkClosedEvent.h"
#include "framework/network/NetworkConnectedEvent.h"
#include "framework/network/NetworkCustomErrorEvent.h"
#include "framework/network/NetworkErrorEvent.h"
#include "framework/network/NetworkMissHeartBeatEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/network/CSHeartBeat.h"
#include "game/network/PacketCodec.h"
#include "game/network/PacketHeaderBase.h"
#include "game/network/SCHeartBeat.h"
#include "game/network/SCHeartBeatHandler.h"

namespace game {

NetworkChannelHelper::~NetworkChannelHelper() {
    // The subscribed handlers point at this object, so they must be gone before it is.
    Subscribe(false);
}

void NetworkChannelHelper::Initialize(fw::NetworkChannel* networkChannel) {
    m_NetworkChannel = networkChannel;
    // Room for typical bodies up front; a larger body still fits, as the vector grows.
    m_CachedStream.reserve(8192);
    // The game's server packet classes and handlers.
    RegisterServerToClientPacketType("GameMain.SCHeartBeat",
                                     [] { return fw::ReferencePool::Acquire<SCHeartBeat>(); });
    if (m_NetworkChannel != nullptr)
        m_NetworkChannel->RegisterHandler(std::make_unique<SCHeartBeatHandler>());
    Subscribe(true);
}

void NetworkChannelHelper::Shutdown() {
    // Events are dropped first, then the channel. The registered packet classes stay in the map.
    Subscribe(false);
    m_NetworkChannel = nullptr;
}

void NetworkChannelHelper::Subscribe(bool on) {
    // Makes a repeated call harmless: a second Initialize adds no second set of handlers, and the
    // destructor does nothing after a Shutdown that cleared the flag.
    if (on == m_Subscribed) return;
    if (on && GameEntry::Event() == nullptr) fw::Log::Warning("没有事件组件，网络频道的事件无法处理。");
    // The same list serves both directions, so an event added here is subscribed and unsubscribed
    // alike.
    GameEventSubscriptions handlers({
        {fw::NetworkConnectedEvent::EventId(),
         fw::EventHandler::Of(this, &NetworkChannelHelper::OnNetworkConnected)},
        {fw::NetworkClosedEvent::EventId(),
         fw::EventHandler::Of(this, &NetworkChannelHelper::OnNetworkClosed)},
        {fw::NetworkMissHeartBeatEvent::EventId(),
         fw::EventHandler::Of(this, &NetworkChannelHelper::OnNetworkMissHeartBeat)},
        {fw::NetworkErrorEvent::EventId(), fw::EventHandler::Of(this, &NetworkChannelHelper::OnNetworkError)},
        {fw::NetworkCustomErrorEvent::EventId(),
         fw::EventHandler::Of(this, &NetworkChannelHelper::OnNetworkCustomError)},
    });
    if (on)
        handlers.SubscribeAll();
    else
        handlers.UnsubscribeAll();
    // Takes what the list reports rather than the wish, so a subscription that did not take hold
    // can be tried again.
    m_Subscribed = handlers.IsSubscribed();
}

void NetworkChannelHelper::PrepareForConnecting() {
    if (m_NetworkChannel == nullptr) return;
    m_NetworkChannel->SetReceiveBufferSize(65536);
    m_NetworkChannel->SetSendBufferSize(65536);
}

bool NetworkChannelHelper::SendHeartBeat() {
    if (m_NetworkChannel == nullptr) return false;
    return m_NetworkChannel->Send(fw::ReferencePool::Acquire<CSHeartBeat>());
}

// The channel hands the packet back to the pool after this call.
bool NetworkChannelHelper::Serialize(fw::Packet* packet, std::vector<uint8_t>& destination) {
    // The cast gives null both for a null packet and for one that is not of the game's own packet
    // base, so one check covers both.
    auto* packetImpl = dynamic_cast<PacketBase*>(packet);
    if (packetImpl == nullptr) {
        fw::Log::Warning("Packet is invalid.");
        return false;
    }
    if (packetImpl->PacketType() != PacketType::ClientToServer) {
        fw::Log::Warning("Send packet invalid.");
        return false;
    }
    const int id = packetImpl->Id();
    // The header has 16 bits for the id. Without this check the cast below would cut 65537 down to
    // 1 and the message would pass for another packet.
    if (id <= 0 || id > 0xFFFF) {
        fw::Log::Warning("Packet id '{0}' does not fit the message header.", id);
        return false;
    }
    // Drops the previous message's bytes but keeps the capacity; without it they would be sent
    // again in front of this body.
    m_CachedStream.clear();
    packetImpl->WriteBody(m_CachedStream);
    const int length = static_cast<int>(m_CachedStream.size());
    // 65535 bytes still pass. One more would be written as length 0, and the receiver would lose
    // its place in the stream.
    if (length > MaxPacketLength) {
        fw::Log::Warning("Packet '{0}' is too long: {1} bytes.", id, length);
        return false;
    }
    auto* header = fw::ReferencePool::Acquire<CSPacketHeader>();
    header->SetId(id);
    header->SetPacketLength(length);
    // Every refusal returns before this line, so a failed call leaves the destination untouched.
    // Example: id 1 with a body of 300 bytes starts 01 00 2C 01, since 300 is 0x012C.
    destination.clear();
    PacketCodec::WriteUInt16(destination, static_cast<uint16_t>(header->Id()));
    PacketCodec::WriteUInt16(destination, static_cast<uint16_t>(header->PacketLength()));
    fw::ReferencePool::Release(header);
    destination.insert(destination.end(), m_CachedStream.begin(), m_CachedStream.end());
    return true;
}

fw::IPacketHeader* NetworkChannelHelper::DeserializePacketHeader(std::span<const uint8_t> source,
                                                                 std::any& customErrorData) {
    (void)customErrorData;
    if (static_cast<int>(source.size()) < PacketHeaderLength()) {
        fw::Log::Warning("Packet header is too short: {0} bytes.", static_cast<int>(source.size()));
        return nullptr;
    }
    // The header belongs to the caller from here on; passing it to DeserializePacket returns it to
    // the pool.
    auto* header = fw::ReferencePool::Acquire<SCPacketHeader>();
    header->SetId(PacketCodec::ReadUInt16(source, 0));
    // The length sits behind the two id bytes: 2C 01 reads as 0x2C + 0x01 * 256 = 300.
    header->SetPacketLength(PacketCodec::ReadUInt16(source, 2));
    return header;
}

// Starts from a null result and fills it only when the header is valid, its id is registered and
// the body parses. Each other case logs a warning and returns null, and the header is consumed
// whatever the outcome, so the caller must not use it afterwards.
fw::Packet* NetworkChannelHelper::DeserializePacket(fw::IPacketHeader* packetHeader,
                                                    std::span<const uint8_t> source,
                                                    std::any& customErrorData) {
    (void)customErrorData;
    auto* scHeader = dynamic_cast<SCPacketHeader*>(packetHeader);
    fw::Packet* packet = nullptr;
    if (scHeader == nullptr || !scHeader->IsValid()) {
        fw::Log::Warning("Packet header is invalid.");
    } else if (auto it = m_ServerToClientPacketTypes.find(scHeader->Id());
               it == m_ServerToClientPacketTypes.end()) {
        fw::Log::Warning("Can not deserialize packet for packet id '{0}'.", scHeader->Id());
    } else {
        SCPacketBase* made = it->second.factory();
        if (made->ReadBody(source)) {
            // From here the caller owns the pooled packet. A packet whose body fails to parse is
            // released below instead and never leaves this method.
            packet = made;
        } else {
            fw::Log::Warning("Packet '{0}' has a malformed body of {1} bytes.", scHeader->Id(),
                             static_cast<int>(source.size()));
            fw::ReferencePool::Release(made);
        }
    }
    // Has to stay last, because the branches above still read the id from the header. It tests the
    // original pointer, so a header of another class is released too.
    if (packetHeader != nullptr) fw::ReferencePool::Release(packetHeader);
    return packet;
}

void NetworkChannelHelper::RegisterServerToClientPacketType(const std::string& className,
                                                            PacketFactory factory) {
    // The id is known only to a packet instance, so one is made just to ask for it and goes
    // straight back to the pool. The factory must therefore never return null.
    SCPacketBase* probe = factory();
    const int id = probe->Id();
    fw::ReferencePool::Release(probe);
    auto it = m_ServerToClientPacketTypes.find(id);
    if (it != m_ServerToClientPacketTypes.end()) {
        fw::Log::Warning("Already exist packet type '{0}', check '{1}' or '{2}'?.", id, it->second.name,
                         className);
        return;
    }
    // Keyed by the id the packet itself reports; the class name serves only for messages and
    // lookup.
    m_ServerToClientPacketTypes.emplace(id, PacketClass{className, std::move(factory)});
}

const std::string* NetworkChannelHelper::GetServerToClientPacketType(int id) const {
    auto it = m_ServerToClientPacketTypes.find(id);
    // Points into the map entry, which later registrations neither move nor replace, so it stays
    // valid while the helper lives.
    return it != m_ServerToClientPacketTypes.end() ? &it->second.name : nullptr;
}

void NetworkChannelHelper::OnNetworkConnected(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::NetworkConnectedEvent&>(e);
    // Events of other channels are ignored. The null test matters on its own: without a stored
    // channel, a null event channel would compare equal and the log call would dereference null.
    if (args.Channel == nullptr || args.Channel != m_NetworkChannel) return;
    fw::Log::Info("Network channel '{0}' connected, local address '{1}', remote address '{2}'.",
                  m_NetworkChannel->Name(), m_NetworkChannel->LocalAddress(),
                  m_NetworkChannel->RemoteAddress());
}

void NetworkChannelHelper::OnNetworkClosed(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::NetworkClosedEvent&>(e);
    if (args.Channel == nullptr || args.Channel != m_NetworkChannel) return;
    fw::Log::Info("Network channel '{0}' closed.", m_NetworkChannel->Name());
}

void NetworkChannelHelper::OnNetworkMissHeartBeat(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::NetworkMissHeartBeatEvent&>(e);
    if (args.Channel == nullptr || args.Channel != m_NetworkChannel) return;
    fw::Log::Info("Network channel '{0}' miss heart beat '{1}' times.", m_NetworkChannel->Name(),
                  args.MissCount);
    // One missed heartbeat is tolerated; a count of 2 or more closes the channel.
    if (args.MissCount < 2) return;
    m_NetworkChannel->Close();
}

void NetworkChannelHelper::OnNetworkError(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::NetworkErrorEvent&>(e);
    if (args.Channel == nullptr || args.Channel != m_NetworkChannel) return;
    fw::Log::Error("Network channel '{0}' error, error code is '{1}', error message is '{2}'.",
                   m_NetworkChannel->Name(), engine::EnumName(args.ErrorCode), args.ErrorMessage);
    // Any error reported for this channel ends the connection, whatever its code. The log comes
    // first, while the error's details are at hand.
    m_NetworkChannel->Close();
}

// Custom errors are received but have no effect: nothing is logged and the channel stays open.
void NetworkChannelHelper::OnNetworkCustomError(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
}

} // namespace game
