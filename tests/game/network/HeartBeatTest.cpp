// The packet sample over the loopback channel: the message form, header checks, heartbeats answered
// by a fake server, and the channel closing after the second missed heartbeat.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/NetworkComponent.h"
#include "framework/ReferencePool.h"
#include "game/core/GameEntry.h"
#include "game/network/CSHeartBeat.h"
#include "game/network/NetworkChannelHelper.h"
#include "game/network/PacketHeaderBase.h"
#include "game/network/SCHeartBeat.h"

namespace game {
namespace {

using Bytes = std::vector<uint8_t>;

// A server that records every message and answers heartbeats while it is awake.
struct FakeServer final : fw::ILoopbackPeer {
    // Answers from inside the delivery of the message. The answer only waits in the channel here
    // and is read on a later frame, which is why the received count runs one behind the sent one.
    void Receive(fw::NetworkChannel& channel, std::span<const uint8_t> bytes) override {
        // The span only views the sender's bytes, so they are copied before they are kept.
        received.emplace_back(bytes.begin(), bytes.end());
        // The id takes the first two bytes, low byte first, so id 1 arrives as 1, 0. The size is
        // tested before either byte is read.
        if (awake && bytes.size() >= 2 && bytes[0] == CSHeartBeat::PacketId && bytes[1] == 0) {
            // Id 2 and body length 0, two bytes each: a header with nothing after it.
            const Bytes answer = {SCHeartBeat::PacketId, 0, 0, 0};
            channel.Deliver(answer);
        }
    }
    std::vector<Bytes> received;
    // While false, messages are still recorded but get no answer.
    bool awake = true;
};

class LoopbackChannel : public ::testing::Test {
protected:
    LoopbackChannel() {
        auto& go = eng.GetWorld().CreateObject("GameFramework");
        events = &go.AddComponent<fw::EventComponent>();
        network = &go.AddComponent<fw::NetworkComponent>();
        GameEntry::SetEvent(events);
        GameEntry::SetNetwork(network);
        auto owned = std::make_unique<NetworkChannelHelper>();
        // Taken before the move, which leaves the unique_ptr empty. The channel owns the helper
        // from then on, so this pointer is good only until the channel is destroyed.
        helper = owned.get();
        channel = network->CreateNetworkChannel("Test", std::move(owned));
        // With frames of 0.5 s a heartbeat falls due on every second frame.
        channel->SetHeartBeatInterval(1.0f);
    }
    ~LoopbackChannel() override {
        // The channel goes first, while GameEntry still points to both components.
        network->DestroyNetworkChannel("Test");
        GameEntry::SetEvent(nullptr);
        GameEntry::SetNetwork(nullptr);
    }
    // One frame of 0.5 s: the channel runs, then the queued network events are handled.
    void Frame() {
        network->FrameworkUpdate(0.5f, 0.5f);
        events->DeliverQueued();
    }

    // The sink and its scope are declared before the engine, so they are there when it is built
    // and outlive it when the members are destroyed.
    engine::MemorySink log;
    engine::ScopedSink scoped{log};
    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    fw::EventComponent* events = nullptr;
    fw::NetworkComponent* network = nullptr;
    NetworkChannelHelper* helper = nullptr;
    fw::NetworkChannel* channel = nullptr;
    // The channel holds a plain pointer to this server after Connect. That is sound because the
    // destructor body destroys the channel before any member goes.
    FakeServer server;
};

TEST_F(LoopbackChannel, HeartbeatsCrossTheChannelAndAreAnswered) {
    channel->Connect(&server);
    // The connect event is queued, and its log line appears only once the queue is delivered.
    events->DeliverQueued();
    EXPECT_EQ(channel->SendBufferSize(), 65536);
    EXPECT_EQ(channel->ReceiveBufferSize(), 65536);
    EXPECT_TRUE(
        log.Contains("Network channel 'Test' connected, local address 'loopback:Test', remote address "
                     "'loopback'."));
    // 8 frames of 0.5 s make 4 s, so four heartbeats at an interval of 1 s.
    for (int i = 0; i < 8; ++i)
        Frame();
    // A heartbeat every second: exactly the 4 header bytes and an empty body each time.
    ASSERT_EQ(server.received.size(), 4u);
    for (const Bytes& message : server.received)
        EXPECT_EQ(message, (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(channel->ReceivedPacketCount(), 3); // the last answer is read on the next frame
    // Each answer arrives before the next heartbeat is due, so no miss builds up.
    EXPECT_EQ(channel->MissHeartBeatCount(), 0);
    EXPECT_TRUE(channel->Connected());
    EXPECT_TRUE(log.Contains("Receive packet '2'."));
    EXPECT_FALSE(log.Contains("miss heart beat"));
}

TEST_F(LoopbackChannel, TheSecondMissedHeartbeatClosesTheChannel) {
    channel->Connect(&server);
    // The channel stays connected but hears nothing more, which is what the miss count measures.
    server.awake = false;
    Frame();
    Frame(); // 1 s: the first heartbeat goes out
    Frame();
    Frame(); // 2 s: no answer came, one miss
    EXPECT_TRUE(log.Contains("Network channel 'Test' miss heart beat '1' times."));
    // One miss is tolerated; the channel closes on the second.
    EXPECT_TRUE(channel->Connected());
    Frame();
    Frame(); // 3 s: the second miss closes it
    EXPECT_TRUE(log.Contains("Network channel 'Test' miss heart beat '2' times."));
    EXPECT_FALSE(channel->Connected());
    events->DeliverQueued();
    EXPECT_TRUE(log.Contains("Network channel 'Test' closed."));
}

TEST_F(LoopbackChannel, OnlyClientPacketsAreSent) {
    channel->Connect(&server);
    // A server packet has the wrong direction for sending, so Send refuses it and nothing reaches
    // the peer.
    EXPECT_FALSE(channel->Send(fw::ReferencePool::Acquire<SCHeartBeat>()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Send packet invalid."));
    EXPECT_TRUE(server.received.empty());
    Bytes destination;
    auto* packet = fw::ReferencePool::Acquire<SCHeartBeat>();
    EXPECT_FALSE(helper->Serialize(packet, destination));
    // A refused packet must leave the destination untouched, with no partial header in it.
    EXPECT_TRUE(destination.empty());
    // Serialize does not take the packet over, so the caller still has to release it.
    fw::ReferencePool::Release(packet);
}

TEST_F(LoopbackChannel, MessagesHoldOnlyTheirOwnBytesAndKeepUnknownFields) {
    Bytes first;
    auto* big = fw::ReferencePool::Acquire<CSHeartBeat>();
    big->UnknownFields = {0x0A, 0x03, 'a', 'b', 'c'}; // field 1, 3 bytes: from a newer peer
    ASSERT_TRUE(helper->Serialize(big, first));
    // The length in the header counts the body alone: 5 here, in a message of 9 bytes.
    EXPECT_EQ(first, (Bytes{1, 0, 5, 0, 0x0A, 0x03, 'a', 'b', 'c'}));
    fw::ReferencePool::Release(big);
    Bytes second;
    // The pool may hand back the object just released, so this also shows that its unknown fields
    // were cleared.
    auto* empty = fw::ReferencePool::Acquire<CSHeartBeat>();
    ASSERT_TRUE(helper->Serialize(empty, second));
    EXPECT_EQ(second, (Bytes{1, 0, 0, 0})) << "nothing is left over from the message before";
    fw::ReferencePool::Release(empty);
}

TEST_F(LoopbackChannel, ServerPacketReadsBackWithItsUnknownFields) {
    std::any custom;
    // Id 2 with a body of 2 bytes, matching the body given below.
    const Bytes header = {2, 0, 2, 0};
    fw::IPacketHeader* read = helper->DeserializePacketHeader(header, custom);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PacketLength(), 2);
    const Bytes body = {0x10, 0x07}; // field 2, varint 7
    fw::Packet* packet = helper->DeserializePacket(read, body, custom);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->Id(), SCHeartBeat::PacketId);
    // The body comes back byte for byte, the field key 0x10 included, so fields this version
    // doesn't know survive a read.
    EXPECT_EQ(static_cast<SCHeartBeat*>(packet)->UnknownFields, body);
    fw::ReferencePool::Release(packet);
}

TEST_F(LoopbackChannel, InvalidHeadersAndUnknownIdsGiveNoPacket) {
    struct Case {
        // Id 0 and a negative length fail the header check. Id 99 passes it and fails only because
        // no packet is registered under it.
        int id;
        int length;
        const char* message;
    } cases[] = {{0, 0, "Packet header is invalid."},
                 {2, -1, "Packet header is invalid."},
                 {99, 0, "Can not deserialize packet for packet id '99'."}};
    for (const Case& c : cases) {
        auto* header = fw::ReferencePool::Acquire<SCPacketHeader>();
        header->SetId(c.id);
        header->SetPacketLength(c.length);
        std::any custom;
        // The header is handed over with the call and is not released here, whatever the outcome.
        EXPECT_EQ(helper->DeserializePacket(header, {}, custom), nullptr) << c.id;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.message)) << c.id;
    }
    // The count before the call, to show that a client header does not end up in the pool of
    // server headers.
    const size_t pooled = fw::ReferencePool::PooledCount<SCPacketHeader>();
    auto* client = fw::ReferencePool::Acquire<CSPacketHeader>();
    // Id 2 is a registered server packet, so the refusal can only come from the header being a
    // client one.
    client->SetId(2);
    std::any custom;
    EXPECT_EQ(helper->DeserializePacket(client, {}, custom), nullptr);
    EXPECT_EQ(fw::ReferencePool::PooledCount<SCPacketHeader>(), pooled);
    EXPECT_EQ(fw::ReferencePool::PooledCount<CSPacketHeader>() > 0, true)
        << "the header goes back to the pool";
}

TEST_F(LoopbackChannel, HeaderValidityNeedsADirectionAnIdAndALength) {
    SCPacketHeader header;
    EXPECT_FALSE(header.IsValid());
    header.SetId(1);
    // The length is still 0 here and that is valid, as a heartbeat has an empty body.
    EXPECT_TRUE(header.IsValid());
    header.SetPacketLength(-1);
    EXPECT_FALSE(header.IsValid());
    // Clearing returns both fields to 0, so a header reused from the pool carries nothing over and
    // is invalid until it is given an id.
    header.Clear();
    EXPECT_EQ(header.Id(), 0);
    EXPECT_EQ(header.PacketLength(), 0);
}

TEST_F(LoopbackChannel, ABrokenMessageClosesTheChannelWithAnError) {
    channel->Connect(&server);
    // The header is correct and announces one byte, so the failure comes from the body: wire kinds
    // end at 5, and 7 can't be read.
    const Bytes broken = {2, 0, 1, 0, 0x07}; // a field key of wire kind 7
    channel->Deliver(broken);
    // Deliver only hands the bytes over; the channel parses them, fails and closes in this frame.
    Frame();
    EXPECT_FALSE(channel->Connected());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Network channel 'Test' error, error code is "
                                                      "'DeserializePacketError'"));
}

TEST_F(LoopbackChannel, ARepeatedServerPacketIdKeepsTheFirstClass) {
    // Only a name and a factory are passed, and the factory makes a packet with id 2, which the
    // helper has already registered.
    helper->RegisterServerToClientPacketType("GameMain.OtherHeartBeat",
                                             [] { return fw::ReferencePool::Acquire<SCHeartBeat>(); });
    EXPECT_TRUE(log.Contains("Already exist packet type '2', check 'GameMain.SCHeartBeat' or "
                             "'GameMain.OtherHeartBeat'?."));
    ASSERT_NE(helper->GetServerToClientPacketType(2), nullptr);
    EXPECT_EQ(*helper->GetServerToClientPacketType(2), "GameMain.SCHeartBeat");
    // Id 1 belongs to the client's heartbeat, so the table of server packets has no entry for it.
    EXPECT_EQ(helper->GetServerToClientPacketType(1), nullptr);
}

} // namespace
} // namespace game
