#pragma once
// The shared sphere queries of the hero skills. Both return one list that every call reuses: read it
// before the next call.
#include <vector>

#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class TargetableObject;

class SkillUtility {
public:
    // The targetable objects on the monster layers within range of the transform's position plus the
    // offset (one per object, in collider order), nearest first when sorted is asked.
    static std::vector<TargetableObject*>& GetSphereEnemy(const engine::Transform& transform,
                                                          const engine::Vector3& offset, float range,
                                                          bool sortByDistance);
    // The targetable objects on the mask's layers within range.
    static std::vector<TargetableObject*>& GetSphereObj(const engine::Transform& transform,
                                                        const engine::Vector3& offset, float range,
                                                        int layerMask);

private:
    static std::vector<TargetableObject*>& Query(const engine::Vector3& center, float range, int layerMask);
};

} // namespace game
