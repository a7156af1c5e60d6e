#pragma once
// Pointer-drag movement test: turns toward the drag direction, moves 0.1 units per physics step while
// the drag is held and sets the animator flag "isRun"; the right button bends the spine.
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class PlayerControlTest : public engine::Behaviour {
public:
    static constexpr float StepDistance = 0.1f;

    // Starts (or changes) a drag toward `direction` (flat, in world axes); a zero direction ends it.
    void Drag(const engine::Vector3& direction);
    void Release() { Drag(engine::Vector3{}); }
    void OnPhysicsStep() override;

    bool m_IsRun = false;
    bool m_BendSpine = false;
    engine::Vector3 m_Direction;
};

} // namespace game
