/*
 * Answers overlap and ray queries through the current physics world, and gives an empty result
 * when there is none. The two sphere searches write into static arrays shared by all calls, so a
 * nested or parallel call would overwrite results still being read.
 */
#include "game/core/utility/PhysicsUtility.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

std::array<engine::Collider*, 2> PhysicsUtility::colsResult0{};
std::array<engine::Collider*, 100> PhysicsUtility::colsResult1{};

engine::GameObject* PhysicsUtility::FindNearestGameObject(const engine::Vector3& center, float maxRadius,
                                                          uint32_t layerMask) {
    colsResult0.fill(nullptr);
    engine::Physics* physics = engine::Physics::Current();
    if (!physics) return nullptr;
    float radius = 0.f;
    // With maxRadius 0.25 the radii tried are 0, 0.1 and 0.2; the limit itself is not queried, and
    // a maxRadius of 0 gives null without a query.
    while (radius < maxRadius) {
        int count = physics->OverlapSphere(center, radius, colsResult0, layerMask);
        radius += 0.1f;
        if (count >= 1) return &colsResult0[0]->GetGameObject();
    }
    return nullptr;
}

std::vector<engine::GameObject*> PhysicsUtility::FindNearestGameObjectList(const engine::Vector3& center,
                                                                           float minRadius, float maxRadius,
                                                                           float radiusStep,
                                                                           uint32_t layerMask) {
    (void)radiusStep;
    std::vector<engine::GameObject*> list;
    list.reserve(50);
    engine::Physics* physics = engine::Physics::Current();
    if (!physics) return list;
    int count = physics->OverlapSphere(center, maxRadius, colsResult1, layerMask);
    // Squares are compared to spare a root. The distance is that of the object's position, not of
    // its collider's surface, so an object may overlap the sphere and still be left out for
    // standing too near.
    const float minSqr = minRadius * minRadius;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = colsResult1[static_cast<size_t>(i)]->GetGameObject();
        if ((go.GetTransform().Position() - center).SqrMagnitude() >= minSqr) list.push_back(&go);
    }
    return list;
}

std::vector<engine::RayHit> PhysicsUtility::RayCheckFromUICamera(const engine::Vector2& screenPos,
                                                                 uint32_t layerMask, float distance) {
    engine::Camera* camera = engine::Camera::Main();
    engine::Physics* physics = engine::Physics::Current();
    if (!camera || !physics) return {};
    return physics->ScreenRaycastHits(*camera, screenPos, distance, layerMask);
}

bool PhysicsUtility::RayCheckFromPos(const engine::Vector3& from, const engine::Vector3& to,
                                     uint32_t layerMask, float distance, engine::RayHit& hitInfo) {
    engine::Physics* physics = engine::Physics::Current();
    if (!physics) return false;
    // The direction is the difference of the points, but the reach is distance alone, so a hit
    // beyond the point to also counts. hitInfo keeps its old value on false.
    auto hit = physics->Raycast(from, to - from, distance, layerMask);
    if (!hit) return false;
    hitInfo = *hit;
    return true;
}

} // namespace game
