#pragma once
// The record every hero skill bullet is shown with: the skill's level row (and evolution row), one
// placement (a point, a target, a parent transform with an optional number) and the bullet's effect
// asset, picked from the effect sources of the evolution row when there is one, else of the level row.
// It also holds the raw damage of one hit of the skill.
//
// A record whose effect index lies past its effect sources, or names no effect row, logs an error
// naming the row and the index and is not Valid(): the controller shows no bullet for it.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class Transform;
}

namespace game {

class DRNewSkillPPF;
class DRNewMaxSkillPPF;
class DamageInfo;
class GameEntity;
class TargetableObject;

class SkillBulletDataLevel : public SceneEntityData {
public:
    SkillBulletDataLevel(const DRNewSkillPPF* skill, const engine::Vector3& targetPos, int effIndex);
    SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                         const engine::Vector3& targetPos, int effIndex);
    // TargetPos is the target's position when a target is given, else targetPos.
    SkillBulletDataLevel(const DRNewSkillPPF* skill, TargetableObject* target,
                         const engine::Vector3& targetPos, int effIndex);
    SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                         TargetableObject* target, const engine::Vector3& targetPos, int effIndex);
    SkillBulletDataLevel(const DRNewSkillPPF* skill, engine::Transform* parent, int effIndex);
    SkillBulletDataLevel(const DRNewSkillPPF* skill, engine::Transform* parent,
                         engine::Transform* followParent, int effIndex);
    SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                         engine::Transform* parent, int effIndex);
    SkillBulletDataLevel(const DRNewSkillPPF* skill, engine::Transform* parent, int skillNum, int effIndex);
    SkillBulletDataLevel(const DRNewSkillPPF* skill, const DRNewMaxSkillPPF* maxSkill,
                         engine::Transform* parent, int skillNum, int effIndex);

    // The raw damage of one hit: the hero attack coefficient times the attack, times the evolution's
    // (isMaxSkill) or the level's damage coefficient, of the continued damage when isLoop; in single
    // precision, truncated toward zero. A missing row leaves its factor out.
    int CalculationDamage(int roleAttack, bool isMaxSkill, bool isLoop) const;
    // AssetsName from the effect row: its low asset when the battle runs at low quality.
    bool GetEffectPath(int id);
    // False when the effect asset could not be picked (logged).
    bool Valid() const { return m_Valid; }

    const DRNewSkillPPF* skillData = nullptr;
    const DRNewMaxSkillPPF* maxSkillData = nullptr;
    std::string AssetsName;
    std::shared_ptr<DamageInfo> Damage;
    engine::Vector3 TargetPos;
    fw::EntityHandle<TargetableObject> Target;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<engine::Transform> followParent;
    fw::EntityHandle<GameEntity> ParentEntity;
    int SkillNum = 0;
    // Shared by a flight and the blast waiting at its end: set when the blast goes off, so that the flight
    // ends with it. Null for every other bullet.
    std::shared_ptr<bool> BlastDone;

private:
    void PickAsset(int effIndex);
    bool m_Valid = false;
};

} // namespace game
