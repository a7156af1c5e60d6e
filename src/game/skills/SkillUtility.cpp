/*
 * Finds the targets inside a sphere through the physics scene and returns them as one shared list.
 * Both public searches go through Query, which refills the same static buffers, so a result holds
 * until the next search from anywhere. A caller that may trigger another search while it walks the
 * list has to copy it first.
 */
#include "game/skills/SkillUtility.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Constant.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {
// The buffer's size caps a search at 100 colliders, not 100 targets.
std::array<engine::Collider*, 100> s_Colliders{};
std::vector<TargetableObject*> s_Result;
} // namespace

std::vector<TargetableObject*>& SkillUtility::Query(const engine::Vector3& center, float range,
                                                    int layerMask) {
    s_Result.clear();
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr) return s_Result;
    const int count = physics->OverlapSphere(center, range, s_Colliders, static_cast<uint32_t>(layerMask));
    for (int i = 0; i < count; ++i) {
        // The collider may sit on a child object, so the target is looked for up the hierarchy. A
        // target with several colliders in range is listed once; otherwise one blast would hurt it
        // repeatedly.
        auto* target = s_Colliders[static_cast<size_t>(i)]->GetGameObject().FindInParents<TargetableObject>();
        if (target != nullptr && std::find(s_Result.begin(), s_Result.end(), target) == s_Result.end())
            s_Result.push_back(target);
    }
    return s_Result;
}

std::vector<TargetableObject*>& SkillUtility::GetSphereEnemy(const engine::Transform& transform,
                                                             const engine::Vector3& offset, float range,
                                                             bool sortByDistance) {
    const engine::Vector3 center = transform.Position() + offset;
    std::vector<TargetableObject*>& result = Query(center, range, Constant::Layer::MonsterLayerMask());
    // Squared distances give the same order without a square root.
    if (sortByDistance)
        std::stable_sort(result.begin(), result.end(), [&center](TargetableObject* a, TargetableObject* b) {
            return (a->CachedTransform().Position() - center).SqrMagnitude() <
                   (b->CachedTransform().Position() - center).SqrMagnitude();
        });
    return result;
}

std::vector<TargetableObject*>& SkillUtility::GetSphereObj(const engine::Transform& transform,
                                                           const engine::Vector3& offset, float range,
                                                           int layerMask) {
    return Query(transform.Position() + offset, range, layerMask);
}

} // namespace game
