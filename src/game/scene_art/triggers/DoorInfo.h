#pragma once
// One door of a door-opening executer, as authored: the animator whose state animClip opens it (it
// stands in for the door's clip player), the passage shown when it opens and its effect objects.
// Objects are slash paths, found when the executer starts.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace game {

class DoorInfo {
public:
    // Reads one authored entry: "anim", "animClip", "DoorWayObj", "effectList".
    static DoorInfo Read(const nlohmann::json& entry);

    std::string animPath;
    std::string animClip;
    std::string DoorWayObjPath;
    std::vector<std::string> effectListPaths;

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> DoorWayObj;
    std::vector<engine::Ref<engine::GameObject>> effectList;
};

} // namespace game
