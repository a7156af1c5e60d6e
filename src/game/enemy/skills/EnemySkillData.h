#pragma once
// What the enemies' skills are built from: the kinds of move and hit of skill entities, the data of a
// thrown axe and of a warning area, and the map from a model's skill names to effects.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/entity/GameEntityData.h"

namespace game {

class DamageInfo;

// When a skill entity's effect fires: every interval while it moves, or once when its move ends.
enum class SkillDamageType { NONE = 0, TIMEINTERVAL = 1, MOVEEND = 2 };
// How a skill entity moves.
enum class SkillMoveType { NONE = 0, STRAIGHT_LINE = 1, BEZIER_CURVE = 2, FOLLOW_MOVE = 3 };
enum class SkillDamageCountType { NONE = 0, SECTOR = 1, RECTANGLE = 2 };

// A thrown axe's data: its Position is the launch point, its type id the game-effect row of its asset.
class FlyingAxeData : public SceneEntityData {
public:
    explicit FlyingAxeData(int typeId) : SceneEntityData(typeId), m_TypeId(typeId) {}
    int TypeId() const { return m_TypeId; }

    engine::Vector3 EndPos;
    float LifeTime = 0.f;
    // Launch strength: the launch velocity is (EndPos - Position) x Speed / 3, lifted by 3.
    float Speed = 0.f;
    // The thrower's yaw.
    float Angle = 0.f;
    // Copied into the record's HitEffectId when the axe shows.
    int HitEffectId = 0;
    int FlyAudio = 0;
    int TargetMask = 0;
    // Applied on every hit.
    std::shared_ptr<DamageInfo> Damage;

private:
    int m_TypeId = 0;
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

} // namespace game
