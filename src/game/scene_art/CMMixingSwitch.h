#pragma once
// The runaway road's three-way camera: a mixing camera whose child shots look front (0), left (1) and
// right (2), blended by the direction volumes of the road. When it starts it finds the first volume of
// each kind in the scene and listens to it; a volume entered tweens each of the three weights from
// where it stands to its target over `tweenDuration` seconds (left (0, 1, 0), right (0, 0, 1), front
// (1, 0, 0)). A switch during a running blend starts three more tweens from the current values, which
// take the weights over, so the last volume entered decides where the mix settles.
//
// Authored fields: "tweenDuration" (seconds; 1).
#include <array>
#include <cstddef>

#include "engine/Behaviour.h"
#include "engine/CameraMixer.h"
#include "engine/HandlerList.h"
#include "engine/core/Ref.h"
#include "game/scene_art/CMMixDirection.h"

namespace game {

class CMMixingSwitch : public engine::Behaviour {
public:
    // The mixing camera's children by index.
    static constexpr size_t Front = 0;
    static constexpr size_t Left = 1;
    static constexpr size_t Right = 2;

    CMMixingSwitch() = default;
    CMMixingSwitch(const CMMixingSwitch& other);

    void Load(const nlohmann::json& fields) override;

    float tweenDuration = 1.f;
    engine::Ref<engine::CameraMixer> _mixCam;
    engine::Ref<CMMixDirectionL> directionL;
    engine::Ref<CMMixDirectionR> directionR;
    engine::Ref<CMMixDirectionF> directionF;

    void LookatLeft() { BlendTo({0.f, 1.f, 0.f}); }
    void LookatRight() { BlendTo({0.f, 0.f, 1.f}); }
    void LookatFront() { BlendTo({1.f, 0.f, 0.f}); }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void BlendTo(const std::array<float, 3>& target);

    engine::HandlerList<>::Id m_LeftId = 0;
    engine::HandlerList<>::Id m_RightId = 0;
    engine::HandlerList<>::Id m_FrontId = 0;
};

} // namespace game
