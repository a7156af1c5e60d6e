/*
 * Carries the refresh id over unchanged and swaps the group's saved name for its active scene
 * object and back; a name without such an object survives the round trip.
 */
#pragma once
// The authoring twin of a story refresh circle.
#include "game/data/sceneconfig/SaveMonsterRefreshCircleInfo.h"
#include "game/data/sceneconfig/SceneObjectSlot.h"

namespace game {

class ShowMonsterRefreshCircleInfo {
public:
    int RefreshId = 0;
    SceneObjectSlot bornGroupObject;

    void LoadInfo(const SaveMonsterRefreshCircleInfo& info, const AuthoringScene& scene) {
        RefreshId = info.RefreshId;
        bornGroupObject = SceneObjectSlot::Find(scene, info.bornGroupObjectName);
    }
    SaveMonsterRefreshCircleInfo SaveInfo() const { return {RefreshId, bornGroupObject.Name()}; }
};

} // namespace game
