#pragma once
// The scene object "DrumvelMobile" that the publisher's platform addresses its answers to. It hands
// every message (sign-in, cloud save, purchases) to the adapter that installed a handler; without a
// handler the message is logged and dropped.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace game {

class DrumvelMobileManger : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "DrumvelMobile";

    using Handler = std::function<void(std::string_view method, const std::string& payload)>;

    void SetHandler(Handler handler) { m_Handler = std::move(handler); }
    bool HasHandler() const { return static_cast<bool>(m_Handler); }

    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // The hub in the world: the kept object named ObjectName, made (and kept across scene loads) when
    // there is none. Null without a running engine.
    static DrumvelMobileManger* Ensure();

private:
    Handler m_Handler;
};

} // namespace game
