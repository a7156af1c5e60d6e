#pragma once
// Network channels. Registered because the start scene carries it; the game talks to no game server.
// Channels run over an in-memory loopback (see NetworkChannel): no socket is opened. What a channel
// reports is fired as framework events: NetworkConnectedEvent, NetworkClosedEvent,
// NetworkMissHeartBeatEvent, NetworkErrorEvent and NetworkCustomErrorEvent.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/network/INetworkChannelHelper.h"
#include "framework/network/NetworkChannel.h"

namespace fw {

class NetworkComponent : public FrameworkComponent {
public:
    NetworkComponent() = default;
    ~NetworkComponent() override;

    int NetworkChannelCount() const { return static_cast<int>(m_Channels.size()); }
    bool HasNetworkChannel(std::string_view name) const { return GetNetworkChannel(name) != nullptr; }
    NetworkChannel* GetNetworkChannel(std::string_view name) const;
    std::vector<NetworkChannel*> GetAllNetworkChannels() const;
    // A channel served by the helper (initialized with it). A null helper or a name in use throws
    // fw::FrameworkError.
    NetworkChannel* CreateNetworkChannel(const std::string& name,
                                         std::unique_ptr<INetworkChannelHelper> helper);
    // Closes the channel and shuts its helper down; false when there is none of that name.
    bool DestroyNetworkChannel(std::string_view name);

    // Every channel reads its arrived messages and runs its heartbeat.
    void FrameworkUpdate(float elapse, float realElapse) override;
    // Every channel goes away, without reports.
    void FrameworkShutdown() override;

private:
    void FireEvent(class GameEventArgs* args);

    std::vector<std::unique_ptr<NetworkChannel>> m_Channels;
};

} // namespace fw
