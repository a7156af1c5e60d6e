#pragma once
// What the enemies' skills are built from: the data of a skill entity, of a thrown axe and of a
// warning area, the map from a model's skill names to effects, and the base of the skill set-up actions
// of the trees. The skill entities themselves (the thrown venom and acid mucus) come with the enemy
// skills; their classes exist so that monsters can name them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "behavior/Task.h"
#include "engine/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class Transform;
}

namespace game {

class DRMonsterSkill;
class Enemy;
class TargetableObject;
struct SkillData;

enum class SkillDamageType { NONE = 0, TIMEINTERVAL = 1 };
enum class SkillDamageCountType { NONE = 0, SECTOR = 1, RECTANGLE = 2 };

// A skill entity's data, as the enemies fill it.
class SkillSingleBaseData : public SceneEntityData {
public:
    int TargetLayer = 0;
    float MaxDistance = 0.f;
    float DamageRange1 = 0.f;
    float DamageRange2 = 0.f;
    game::SkillDamageType SkillDamageType = game::SkillDamageType::NONE;
    std::shared_ptr<DamageInfo> damageInfo;
    float Speed = 0.f;
    fw::EntityHandle<TargetableObject> AttackObject;
    engine::Ref<engine::Transform> TargetTrans;
};

// A thrown axe's data.
class FlyingAxeData : public SceneEntityData {
public:
    explicit FlyingAxeData(int typeId) : SceneEntityData(typeId) {}
    engine::Vector3 EndPos;
    float LifeTime = 0.f;
    float Speed = 0.f;
    float Angle = 0.f;
    int Damage = 0;
    int HitEffectId = 0;
    int TargetMask = 0;
};

// A warning area on the ground before a skill lands.
class ShowSkillRangeData : public SceneEntityData {
public:
    SkillDamageCountType RangeType = SkillDamageCountType::NONE;
    float RangeNumber_1 = 0.f;
    float RangeNumber_2 = 0.f;
    float CompleteTime = 0.f;
};

// On a monster's model: the effect id of each skill name. Authored as "SkillEffects": a list of
// {"name": skill name, "id": effect id}.
class SkillEffectControl : public engine::Behaviour {
public:
    SkillEffectControl() = default;
    SkillEffectControl(const SkillEffectControl& other) : Behaviour(other), Effects(other.Effects) {}

    // 0 when the name is not mapped.
    int GetEffectIDbySkillName(const std::string& skillName) const;
    void Load(const nlohmann::json& fields) override;

    std::vector<std::pair<std::string, int>> Effects;
};

// The base of the skill set-up actions: at its start it takes the skill of its shared SkillId from the
// enemy's registry and the monster-skill row, and builds the skill's hit (warning "没有{0}的数据" when
// the enemy does not hold the skill). Its tick succeeds when it has an enemy or skill data.
class EnemySkillBaseAction : public bt::Action {
public:
    void OnStart() override;
    bt::Status OnUpdate() override;
    void Describe(bt::FieldBinder& b) override { b.Shared("SkillId", SkillId); }

    bt::SharedVar<int> SkillId;

protected:
    Enemy* m_Enemy = nullptr;
    SkillData* m_SkillData = nullptr;
    const DRMonsterSkill* m_MonsterSkill = nullptr;
    std::shared_ptr<DamageInfo> m_DamageInfo;
};

// The thrown venom and acid mucus; their flight and hits come with the enemy skills.
class SkillGreenVenomEntity : public SceneEntity {};
class SkillAcidMucusEntity : public SceneEntity {};

} // namespace game
