#pragma once
// The trigger child of a low-quality shape enemy: a collider tagged "Player" entering it sets the owner's
// targetable attack flag, leaving it clears that (the shape's own contact gate is its own). Without an
// owner, or for other tags, nothing changes.
#include "engine/Behaviour.h"
#include "framework/entity/EntityHandle.h"

namespace game {

class NormalEnemy_Shape;

class ShapeCollider : public engine::Behaviour {
public:
    void SetShape(NormalEnemy_Shape* shape) { m_Shape = shape; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    fw::EntityHandle<NormalEnemy_Shape> m_Shape;
};

} // namespace game
