// The loopback network channel: messages are read whole (a split message waits for the rest), packets
// go to the handler of their id, and the component names its channels uniquely.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/FrameworkError.h"
#include "framework/NetworkComponent.h"
#include "framework/ReferencePool.h"
#include "framework/network/IPacketHeader.h"
#include "framework/network/NetworkChannel.h"
#include "framework/network/Packet.h"

namespace {

using Bytes = std::vector<uint8_t>;

// No test registers a handler for id 7, so these packets end up in the channel's default handler.
struct NumberPacket final : fw::Packet {
    int Id() const override { return 7; }
    std::vector<uint8_t> body;
    void Clear() override { body.clear(); }
};
// Carries the body length from the header byte, which tells the channel how many more bytes a
// message needs.
struct LengthHeader final : fw::IPacketHeader {
    int length = 0;
    int PacketLength() const override { return length; }
    void Clear() override { length = 0; }
};

// A one-byte header holding the body length; every body is a NumberPacket.
struct TinyHelper final : fw::INetworkChannelHelper {
    int PacketHeaderLength() const override { return 1; }
    void Initialize(fw::NetworkChannel*) override { ++initialized; }
    void Shutdown() override { ++*shutdowns; }
    void PrepareForConnecting() override {}
    bool SendHeartBeat() override { return false; }
    // Writes the length byte and then the body, so a body of {42} becomes the bytes 1, 42. The
    // length has to fit in one byte, which limits a body to 255 bytes.
    bool Serialize(fw::Packet* packet, Bytes& destination) override {
        const auto& p = static_cast<NumberPacket&>(*packet);
        destination.push_back(static_cast<uint8_t>(p.body.size()));
        destination.insert(destination.end(), p.body.begin(), p.body.end());
        return true;
    }
    // The header comes from the reference pool and is given back by DeserializePacket, so the two
    // methods share its ownership.
    fw::IPacketHeader* DeserializePacketHeader(std::span<const uint8_t> source, std::any&) override {
        auto* h = fw::ReferencePool::Acquire<LengthHeader>();
        h->length = source[0];
        return h;
    }
    fw::Packet* DeserializePacket(fw::IPacketHeader* header, std::span<const uint8_t> source,
                                  std::any&) override {
        // The body length is already expressed by the size of source, so the header is no longer
        // needed and can go back to the pool.
        fw::ReferencePool::Release(header);
        auto* p = fw::ReferencePool::Acquire<NumberPacket>();
        // Copies the bytes, so the packet does not depend on the buffer behind source.
        p->body.assign(source.begin(), source.end());
        return p;
    }
    int initialized = 0;
    // Shared, so a test can still read the count after the helper itself has been destroyed.
    std::shared_ptr<int> shutdowns = std::make_shared<int>(0);
};

// Hands sent bytes straight back to the same channel, where they queue behind what has already
// been delivered.
struct EchoPeer final : fw::ILoopbackPeer {
    void Receive(fw::NetworkChannel& channel, std::span<const uint8_t> bytes) override {
        channel.Deliver(bytes);
    }
};

TEST(NetworkChannelTest, SplitMessagesWaitForTheirRestAndReachTheirHandler) {
    std::vector<Bytes> handled;
    fw::NetworkChannel channel("Tiny", std::make_unique<TinyHelper>());
    channel.SetHeartBeatInterval(0.0f);
    // Copies the body out, so the record does not depend on how long the packet lives.
    channel.SetDefaultHandler(
        [&](void*, fw::Packet* p) { handled.push_back(static_cast<NumberPacket*>(p)->body); });
    EchoPeer peer;
    channel.Connect(&peer);
    // Three messages: length 2 with 10 and 11, length 0 with no body, and length 3 of which only
    // 20 is here yet.
    const Bytes stream = {2, 10, 11, 0, 3, 20};
    channel.Deliver(std::span(stream).first(2)); // the first message, cut after one body byte
    channel.Update(0.1f, 0.1f);
    EXPECT_TRUE(handled.empty());
    channel.Deliver(std::span(stream).subspan(2));
    channel.Update(0.1f, 0.1f);
    // One update handles both complete messages, and the one with length 0 still reaches the
    // handler as an empty body.
    EXPECT_EQ(handled, (std::vector<Bytes>{{10, 11}, {}}));
    // The pending bytes are the header 3 and the body byte 20, so a header stays counted while its
    // body is incomplete.
    EXPECT_EQ(channel.PendingReceiveBytes(), 2u) << "the third message still waits for two bytes";

    const Bytes rest = {21, 22};
    channel.Deliver(rest);
    auto* sent = fw::ReferencePool::Acquire<NumberPacket>();
    sent->body = {42};
    // The send becomes 1, 42, so the waiting stream reads 3, 20, 21, 22, 1, 42 and splits into two
    // packets in the next update.
    EXPECT_TRUE(channel.Send(sent)); // echoed back behind the rest
    channel.Update(0.1f, 0.1f);
    EXPECT_EQ(handled.back(), (Bytes{42}));
    EXPECT_EQ(handled[2], (Bytes{20, 21, 22}));
    // The bodies were {10, 11}, {}, {20, 21, 22} and {42}.
    EXPECT_EQ(channel.ReceivedPacketCount(), 4);
}

TEST(NetworkChannelTest, SendingOnAClosedChannelReportsAnError) {
    std::vector<fw::NetworkErrorCode> errors;
    fw::NetworkChannel::Listener listener;
    listener.error = [&](fw::NetworkChannel&, fw::NetworkErrorCode code, const std::string&) {
        errors.push_back(code);
    };
    fw::NetworkChannel channel("Tiny", std::make_unique<TinyHelper>(), listener);
    // Nothing is connected yet, so the send returns false and reports through the listener instead
    // of throwing.
    EXPECT_FALSE(channel.Send(fw::ReferencePool::Acquire<NumberPacket>()));
    // A null peer is reported the same way, as a ConnectError.
    channel.Connect(nullptr);
    EXPECT_EQ(errors, (std::vector<fw::NetworkErrorCode>{fw::NetworkErrorCode::SendError,
                                                         fw::NetworkErrorCode::ConnectError}));
}

TEST(NetworkComponentTest, ChannelsHaveUniqueNamesAndShutTheirHelpersDown) {
    fw::NetworkComponent network;
    auto helper = std::make_unique<TinyHelper>();
    // Taken before the helper is moved into the channel, because the count is checked after the
    // channel is gone.
    std::shared_ptr<int> shutdowns = helper->shutdowns;
    fw::NetworkChannel* channel = network.CreateNetworkChannel("A", std::move(helper));
    EXPECT_EQ(static_cast<TinyHelper*>(channel->Helper())->initialized, 1);
    // The refused name must not disturb the existing channel, which GetNetworkChannel still
    // returns below.
    EXPECT_THROW(network.CreateNetworkChannel("A", std::make_unique<TinyHelper>()), fw::FrameworkError);
    EXPECT_THROW(network.CreateNetworkChannel("B", nullptr), fw::FrameworkError);
    EXPECT_EQ(network.GetNetworkChannel("A"), channel);
    EXPECT_TRUE(network.DestroyNetworkChannel("A"));
    EXPECT_FALSE(network.HasNetworkChannel("A"));
    EXPECT_EQ(*shutdowns, 1);
    // Destroying an unknown name is not an error; it just returns false.
    EXPECT_FALSE(network.DestroyNetworkChannel("A"));
}

} // namespace
