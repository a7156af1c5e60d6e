/*
 * Resolves a spawn group's two saved names to active scene objects and back, carrying both enum
 * values over unchanged.
 */
#pragma once
// The authoring twin of a spawn group: the group and rally objects themselves.
#include "game/data/sceneconfig/SaveMonsterBornInfo.h"
#include "game/data/sceneconfig/SceneObjectSlot.h"

namespace game {

class ShowMonsterBornInfo {
public:
    SceneObjectSlot bornGroupObject;
    EnemyBronType bornType = EnemyBronType::STANDOUT;
    SceneObjectSlot rallyPointObject;
    EnemyRallyType rallyType = EnemyRallyType::RUN;

    void LoadInfo(const SaveMonsterBornInfo& info, const AuthoringScene& scene) {
        bornGroupObject = SceneObjectSlot::Find(scene, info.bornGroupName);
        rallyPointObject = SceneObjectSlot::Find(scene, info.rallyPointName);
        bornType = info.bornType;
        rallyType = info.rallyType;
    }
    SaveMonsterBornInfo SaveInfo() const {
        // The values are matched by position, so their order must follow SaveMonsterBornInfo.
        // Name() still returns the saved name when no object was found.
        return {bornGroupObject.Name(), bornType, rallyPointObject.Name(), rallyType};
    }
};

} // namespace game
