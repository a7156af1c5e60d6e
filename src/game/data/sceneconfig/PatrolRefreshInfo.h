/*
 * Converts a patrol spawn between two stored object names and slots of an open scene, with
 * LoadInfo looking the names up and SaveInfo reading them back.
 */
#pragma once
// The authoring twin of a story patrol spawn.
#include "game/data/sceneconfig/SavePatrolRefreshInfo.h"
#include "game/data/sceneconfig/SceneObjectSlot.h"

namespace game {

class PatrolRefreshInfo {
public:
    SceneObjectSlot bornGroupObject;
    SceneObjectSlot PatrolPoint;

    void LoadInfo(const SavePatrolRefreshInfo& info, const AuthoringScene& scene) {
        bornGroupObject = SceneObjectSlot::Find(scene, info.bornGroupObjectName);
        PatrolPoint = SceneObjectSlot::Find(scene, info.PatrolPointName);
    }
    // The braces fill the record by position, so the spawn group must come first.
    SavePatrolRefreshInfo SaveInfo() const { return {bornGroupObject.Name(), PatrolPoint.Name()}; }
};

} // namespace game
