/*
 * Records one burst per mesh piece, pointing away from the player that entered.
 */
#include "game/debug/EffectCollisionPlayTest.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

void EffectCollisionPlayTest::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& player = other.GetGameObject();
    if (!player.CompareTag(PlayerTag)) return;
    const engine::Vector3 from = player.GetTransform().Position();
    // Only the newest entry's bursts are kept, while m_Bursts keeps counting: three pieces entered
    // twice leave 3 records and a count of 6.
    m_LastBursts.clear();
    for (engine::MeshRenderer* piece : GetGameObject().FindAllInChildren<engine::MeshRenderer>()) {
        engine::Vector3 away = piece->GetTransform().Position() - from;
        // A zero vector has no direction to normalize, so straight up is used.
        if (away.Magnitude() <= 0.f) away = engine::Vector3{0.f, 1.f, 0.f};
        m_LastBursts.push_back({piece->GetGameObject().Name(), away.Normalized()});
        ++m_Bursts;
    }
}

} // namespace game
