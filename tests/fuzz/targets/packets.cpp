// Bytes arriving on a network channel with the game's packet helper: headers and bodies read as
// they come, in two deliveries so that a message may arrive in parts. A broken message is reported
// on the channel and dropped.
#include <memory>

#include "FuzzTarget.h"
#include "framework/network/NetworkChannel.h"
#include "game/network/NetworkChannelHelper.h"

namespace {
struct SilentPeer final : fw::ILoopbackPeer {
    void Receive(fw::NetworkChannel&, std::span<const uint8_t>) override {}
};
} // namespace

FUZZ_TARGET(packets) {
    fw::NetworkChannel::Listener listener;
    listener.error = [](fw::NetworkChannel&, fw::NetworkErrorCode, const std::string&) {};
    fw::NetworkChannel channel("Fuzz", std::make_unique<game::NetworkChannelHelper>(), listener);
    SilentPeer peer;
    channel.Connect(&peer);
    const size_t half = data.size() / 2;
    channel.Deliver(data.first(half));
    channel.Update(0.f, 0.f);
    channel.Deliver(data.subspan(half));
    channel.Update(0.f, 0.f);
}
