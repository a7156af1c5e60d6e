#pragma once
// Frame-rate read-out of a test scene: counts frames and, every 0.1 seconds of real time, works out the
// frames per second. The desktop window draws "FPS：" with the rate at (0, 120) in a 200 by 200 box.
#include <string>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"

namespace game {

class Fps_Display : public engine::Behaviour {
public:
    static constexpr float UpdateInterval = 0.1f;

    // Authored fields: "bOpenFPSDisplay", "fontSize".
    void Load(const nlohmann::json& fields) override;
    void OnFrameUpdate() override;

    // One frame of realDeltaTime seconds.
    void Tick(float realDeltaTime);
    std::string Text() const;

    bool bOpenFPSDisplay = true;
    int fontSize = 40;
    engine::Color color = engine::Color{0.f, 0.f, 0.f, 1.f};
    float m_FPS = 0.f;

private:
    int m_Frames = 0;
    float m_Elapsed = 0.f;
};

} // namespace game
