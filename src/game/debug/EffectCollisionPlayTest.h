#pragma once
// Break-apart test: when an object tagged "Player" enters it, spawns one particle burst per mesh piece
// (each mesh renderer of its object and its children), aimed away from the player, with start speed 10
// minus the piece size clamped to 1..10 and a rotation curve from 1 to 0. Headless a burst is its
// record: the piece and its direction.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class EffectCollisionPlayTest : public engine::Behaviour {
public:
    static constexpr const char* PlayerTag = "Player";

    static float StartSpeed(float pieceSize) { return std::clamp(10.f - pieceSize, 1.f, 10.f); }

    struct Burst {
        std::string piece;
        engine::Vector3 direction; // from the player through the piece, unit length
    };

    void OnTriggerEnter(engine::Collider& other) override;

    int m_Bursts = 0;
    std::vector<Burst> m_LastBursts;
};

} // namespace game
