/*
 * Converts a stack between its saved form, which names the spawn object, and a slot looked up in
 * the scene.
 */
#pragma once
// The authoring twin of a marked enemy stack.
#include "game/data/sceneconfig/SaveClusterInfo.h"
#include "game/data/sceneconfig/SceneObjectSlot.h"

namespace game {

class ClusterInfo {
public:
    SceneObjectSlot bornGroupObject;
    ClusterType clusterType = ClusterType::NONE;

    // Overwrites both members, so no reset is needed before loading again.
    void LoadInfo(const SaveClusterInfo& info, const AuthoringScene& scene) {
        bornGroupObject = SceneObjectSlot::Find(scene, info.bornGroupObjectName);
        clusterType = info.clusterType;
    }
    SaveClusterInfo SaveInfo() const { return {bornGroupObject.Name(), clusterType}; }
};

} // namespace game
