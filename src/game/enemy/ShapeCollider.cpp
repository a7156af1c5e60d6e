/*
 * Passes a player's trigger contacts on to the owning shape's flag, resolving the owner's handle
 * anew at each contact, so that one arriving after the shape has gone is simply dropped.
 */
#include "game/enemy/ShapeCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/enemy/NormalEnemy.h"

namespace game {

void ShapeCollider::OnTriggerEnter(engine::Collider& other) {
    if (NormalEnemy_Shape* shape = m_Shape.Get();
        shape != nullptr && other.GetGameObject().CompareTag("Player"))
        shape->TargetableObject::IsCanAttack = true;
}

void ShapeCollider::OnTriggerExit(engine::Collider& other) {
    if (NormalEnemy_Shape* shape = m_Shape.Get();
        shape != nullptr && other.GetGameObject().CompareTag("Player"))
        shape->TargetableObject::IsCanAttack = false;
}

} // namespace game
