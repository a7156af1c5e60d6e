#pragma once
// The data an enemy is shown with. Made from a monster row id, it holds the row, the monster's kind, its
// logic class and asset, and its starting attributes from the row; the creator (an enemy manager, a
// battle phase) then fills in where and how the monster enters: position, rotation, scale, how it is
// born, who made it, and where it rallies.
//
// Shell: the stage difficulty, the battle's random events, the low-quality swap and the monster's skill
// rows come with the enemies.
#include <string>

#include "game/data/sceneconfig/EnemyBronType.h"
#include "game/data/sceneconfig/EnemyRallyType.h"
#include "game/enemy/EnemyType.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

class DRMonsterBase;

class EnemyData : public TargetableObjectData {
public:
    // No row: the creator sets every field (tests and debug tools).
    EnemyData() = default;
    // The monster of the row: its kind, class, asset ("Enemy/" + the row's asset), name, shape factor,
    // knock-down flag and attributes (HP and maximum HP both the row's Hp). A missing row throws the
    // tables' missing-row error.
    explicit EnemyData(int monsterId);

    int MonsterId() const { return TypeId; }
    // The monster row; null for data made without one.
    const DRMonsterBase* BaseData() const { return m_BaseData; }
    // The run speed of the attributes.
    float RunSpeed() const;

    EnemyBronType m_BronType = EnemyBronType::STANDOUT;
    EnemyType m_EnemyType = EnemyType::NORMAL;
    EnemyBeCreateType m_BeCreateType = EnemyBeCreateType::NATURE;
    bool m_IsKnockDown = true;
    // The logic class's name without its namespace ("NormalEnemy").
    std::string ClassName;
    int SoundType = 0;
    std::string RallyPointName;
    EnemyRallyType RallyType = EnemyRallyType::WALK;
    // The kind of position the enemy manager puts it at when it activates it.
    int ShowPosType = 0;

private:
    const DRMonsterBase* m_BaseData = nullptr;
};

} // namespace game
