#pragma once
// The record of a hero skill shown as an area that hurts what lies in it rather than as a flying
// bullet (the ice rocket, the sword storm, the sword art). The effects that deal it (the scene-art zone
// effects) are handed it when the areas show them.
#include <memory>

#include "engine/math/Vector3.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/GameEntityData.h"
#include "game/scene_art/effects/EffectZone.h"

namespace game {

class RegionalSkillData : public SceneEntityData, public RegionalSkillDamage {
public:
    // AssetName, the effect asset the area is shown from, is the scene entity's own.
    // Seconds the area lives.
    float LifeTime = 0.f;
    // Euler angles the area is turned to.
    engine::Vector3 Angle;
    // Damage and AttackCount (the sword storm's strikes) are what the area's effects are handed.
};

} // namespace game
