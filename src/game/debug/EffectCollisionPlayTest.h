#pragma once
// Break-apart test: when an object tagged "Player" enters it, spawns one particle burst per mesh piece,
// aimed away from the player, with start speed 10 minus the piece size clamped to 1..10 and a rotation
// curve from 1 to 0.
#include <algorithm>

#include "engine/Behaviour.h"

namespace game {

class EffectCollisionPlayTest : public engine::Behaviour {
public:
    static constexpr const char* PlayerTag = "Player";

    static float StartSpeed(float pieceSize) { return std::clamp(10.f - pieceSize, 1.f, 10.f); }

    int m_Bursts = 0;
};

} // namespace game
