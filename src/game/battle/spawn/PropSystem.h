#pragma once
// The drops and pickups of one battle, made per battle by the battle manager: the squad's battle
// experience and level, and the pickups lying in the scene by kind (which the guide arrows point at).
//
// Shell: the experience rows, the experience balls, the pickup entities and their effects come with the
// battle's drops; this records experience and pickups by kind.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"

namespace game {

class PropSystem {
public:
    PropSystem();

    // Forgets every pickup (by kind too).
    void RemoveAllProp();
    // Experience 0, battle level 1.
    void InitExp();
    // Scatters the start's experience balls (none are made yet).
    void InitExpBall() {}
    // Experience 0, battle level 1.
    void ClearExp();
    void AddExp(int experience) { m_Exp += experience; }
    // One pickup of the kind at the position.
    void DropPropById(DropItemTypeEnum type, const engine::Vector3& position);
    // Spawns the robot pickup of the development key (none is made yet).
    void CreatRobot() { ++m_RobotRequests; }

    int Exp() const { return m_Exp; }
    int BattleLevel() const { return m_BattleLevel; }
    int RobotRequests() const { return m_RobotRequests; }
    // The pickups lying in the scene by kind; the guide-point event carries this very dictionary.
    const GuideDropItemDict& DropItemDict() const { return m_DropItemDict; }
    int PropCount() const;

private:
    int m_Exp = 0;
    int m_BattleLevel = 1;
    int m_RobotRequests = 0;
    GuideDropItemDict m_DropItemDict;
};

// The battle's chests: the stage's chest rule and the drop counters. Shell: the chest drops come with
// the battle's drops; this keeps the stage and the chests dropped.
class BattleChestManager {
public:
    void Init(int stageId) {
        m_StageId = stageId;
        m_Chests.clear();
    }
    void Clear() {
        m_StageId = 0;
        m_Chests.clear();
    }
    void AddChest(int chestId) { m_Chests.push_back(chestId); }
    int StageId() const { return m_StageId; }
    const std::vector<int>& Chests() const { return m_Chests; }

private:
    int m_StageId = 0;
    std::vector<int> m_Chests;
};

} // namespace game
