#pragma once
// The data an enemy is shown with. Made from a monster row id, it holds the row, the monster's skill
// rows, its kind, its logic class and asset, and its starting attributes: the row's values scaled by
// the stage's difficulty row and by the battle's random events. The creator (an enemy manager, a battle
// phase, a summoning skill, a splitting monster) then fills in where and how the monster enters.
//
// At low quality every normal monster, and the special "Special_Dog_01", is shown as the one
// low-quality shape model.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/data/sceneconfig/ClusterType.h"
#include "game/data/sceneconfig/EnemyBronType.h"
#include "game/data/sceneconfig/EnemyRallyType.h"
#include "game/enemy/EnemyType.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

class DRMonsterBase;
class DRMonsterSkill;
class DRStageDifficulty;
class TargetableObject;

class EnemyData : public TargetableObjectData {
public:
    // No row: the creator sets every field (tests and debug tools).
    EnemyData() = default;
    // The monster of the row, HP and maximum HP both the row's Hp. A missing monster or skill row
    // throws the tables' missing-row error.
    explicit EnemyData(int monsterId);
    // The monster with its own HP and maximum HP before the difficulty (the halves of a split monster).
    EnemyData(int monsterId, int maxHp, int hp);

    // Multiplies the base maximum HP and HP by rota and recomputes (the waves' difficulty factor).
    void DifficultRota(float rota);
    // The difficulty row of this battle's monsters: the trial layer's in the road of trial, else the
    // row of the stage the battle plays.
    static const DRStageDifficulty& GetCurrentDifficulty();

    int MonsterId() const { return TypeId; }
    // The monster row; null for data made without one.
    const DRMonsterBase* BaseData() const { return m_BaseData; }
    const std::map<int, const DRMonsterSkill*>& SkillDatas() const {
        return m_SkillDatas ? *m_SkillDatas : NoSkills();
    }
    // The run speed of the attributes.
    float RunSpeed() const;
    float SensingRange() const;
    float AttackDistance() const;
    float DamageDistance() const;

    EnemyBronType m_BronType = EnemyBronType::STANDOUT;
    int m_SplitCount = 2;
    EnemyType m_EnemyType = EnemyType::NORMAL;
    EnemyBeCreateType m_BeCreateType = EnemyBeCreateType::NATURE;
    bool m_IsKnockDown = true;
    bool m_IsRebirth = false;
    // Sound set of roars, hits and deaths: 1 or 2; any other value plays none.
    int SoundType = 0;
    std::string RallyPointName;
    EnemyRallyType RallyType = EnemyRallyType::WALK;
    game::ClusterType ClusterType = game::ClusterType::NONE;
    engine::Vector3 ClusterPoint;
    // Above 0 it replaces the tree's cluster distance.
    float SeekDistance = 0.f;
    // The entity that made this monster (a summoning skill's caster), or none.
    engine::Ref<TargetableObject> Creator;
    // The logic class's name without its namespace ("NormalEnemy").
    std::string ClassName;
    float WaitTime = 0.f;
    // The scene object whose children are the monster's patrol points.
    std::string PatrolPoint;
    // A point the monster faces when shown; zero means none.
    engine::Vector3 GnawCorpse;
    // The kind of position the enemy manager puts it at when it activates it.
    int ShowPosType = 0;
    // The wave batch; -1 for none.
    int BatchNum = -1;
    // Hits the monster ignores.
    int InjuryFreeNum = 0;

private:
    void InitBase();
    void CheckQuality();
    void InitSkills();
    void InitAttr(float maxHp, float hp);

    using Skills = std::map<int, const DRMonsterSkill*>;
    static const Skills& NoSkills();

    const DRMonsterBase* m_BaseData = nullptr;
    // Made for a monster with skills only: most monsters have none.
    std::unique_ptr<Skills> m_SkillDatas;
};

} // namespace game
