#pragma once
// Nearest-object and ring queries with preallocated result buffers, and ray checks. The buffers
// are shared by every call: read the results before the next call.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace game {

class PhysicsUtility {
public:
    // Result buffer of FindNearestGameObject.
    static std::array<engine::Collider*, 2> colsResult0;
    // Result buffer of FindNearestGameObjectList.
    static std::array<engine::Collider*, 100> colsResult1;

    // The object of the first collider found by spheres of growing radius around center: radius 0
    // first, then 0.1 more per query while below maxRadius. Within one step of 0.1 the collider
    // made first wins. Null when none is found.
    static engine::GameObject* FindNearestGameObject(const engine::Vector3& center, float maxRadius,
                                                     uint32_t layerMask);
    // The objects of the colliders that overlap the sphere of maxRadius (at most 100, ascending
    // collider id) whose position is at least minRadius from center. radiusStep is not used.
    static std::vector<engine::GameObject*> FindNearestGameObjectList(const engine::Vector3& center,
                                                                      float minRadius, float maxRadius,
                                                                      float radiusStep, uint32_t layerMask);
    // Every hit of a ray from the main camera through the screen point, up to distance, on the
    // mask's layers; empty when there is no main camera.
    static std::vector<engine::RayHit> RayCheckFromUICamera(const engine::Vector2& screenPos,
                                                            uint32_t layerMask, float distance);
    // Whether a ray from `from` towards `to` hits something within distance on the mask's layers;
    // the nearest hit goes to hitInfo.
    static bool RayCheckFromPos(const engine::Vector3& from, const engine::Vector3& to, uint32_t layerMask,
                                float distance, engine::RayHit& hitInfo);
};

} // namespace game
