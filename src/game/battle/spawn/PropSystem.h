#pragma once
// The battle experience and the pickups of one battle, made per battle by the battle manager: the
// squad's experience counter and level curve (every level gained offers one skill choice), the opening
// experience balls, the drop rolls of a dead enemy, the creation of every pickup, and two registries of
// the pickups now in the scene (their entity ids, and their positions by kind, which the guide arrows
// point at).
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/enemy/EnemyType.h"

namespace game {

class DRFightExp;
} // namespace game
namespace fw {
class GameEventArgs;
}
namespace game {

// The robot magnet's cool-down report: the fraction of its cycle left, 1 at the start, falling to 0.
using RobotCD = std::function<void(float)>;

class PropSystem {
public:
    PropSystem();
    ~PropSystem();
    PropSystem(const PropSystem&) = delete;
    PropSystem& operator=(const PropSystem&) = delete;

    // The experience a hero skill scatters (SkillExpDropRequestEventArgs): one ball roll per count.
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnSkillExpDrop(void* sender, const fw::GameEventArgs& e);

    // ---- Experience and level ----
    // The curve of every experience row; level 1 with none gathered.
    void InitExp();
    // Level 1 with none gathered; no curve.
    void ClearExp();
    // Adds experience, raises the level while enough is gathered and a higher level exists, announces
    // the change (notification 105, whether or not a level was gained), and restarts the cool-down
    // reduction of the skill that shortens cool-downs when experience comes.
    void AddExp(int exp);
    // Gathered / needed x 100; 0 while nothing is needed (no curve), so a mode without levels shows an
    // empty bar instead of a division by zero.
    float GetExpRatio() const;
    int GetNowLevel() const { return nowlevel; }
    int MaxLevel() const { return maxlevel; }
    int NowExp() const { return nowExp; }
    int MaxExp() const { return maxExp; }

    // ---- Pickups ----
    // 6 to 13 balls of kind 0 and 2 to 5 of kind 1 at the enemy manager's places near the squad.
    void InitExpBall();
    // A dead enemy's rolls: an experience ball, a magnet, a health ball, a bomb, each on its own.
    void DropProp(const engine::Vector3& position);
    // The certain drops of elites: elite plus a magnet and a health ball, elite a health ball; either a
    // box when isBox.
    void DropPropByEnemyType(EnemyType enemyType, const engine::Vector3& position, bool isBox);
    // One pickup of the kind (1 magnet, 2 health ball, 3 bomb, 4 box; anything else nothing).
    void DropPropById(DropItemTypeEnum type, const engine::Vector3& position);
    void CreateBattleDropEntity(DropItemTypeEnum type, const engine::Vector3& position) {
        DropPropById(type, position);
    }
    // The experience ball roll at the position.
    void CreateExpEntity(const engine::Vector3& position);
    // An experience ball of the kind near the position, at height 0.5.
    void CreateExpEntity(const engine::Vector3& position, int index);
    void CreateExpMagnetEntity(const engine::Vector3& position);
    void CreateHpBallEntity(const engine::Vector3& position);
    void CreateBoomEntity(const engine::Vector3& position);
    void CreateBoxEntity(const engine::Vector3& position);
    // Shows the robot magnet.
    void CreatRobot();

    // ---- Registries ----
    void AddProp(int id) { propList.push_back(id); }
    void RemoveProp(int id);
    void AddPropPos(DropItemTypeEnum type, const engine::Vector3& position);
    void RemovePropPos(DropItemTypeEnum type, const engine::Vector3& position);
    // Hides every pickup still registered and forgets them all.
    void RemoveAllProp();
    const std::vector<int>& PropList() const { return propList; }
    // The pickups lying in the scene by kind; the guide-point event carries this very dictionary.
    const GuideDropItemDict& GetPropByType() const { return propDic; }
    const GuideDropItemDict& DropItemDict() const { return propDic; }
    int PropCount() const;

    // Pickups the squad collected in this battle, by kind (an experience ball is of kind Null).
    struct CollectedTally {
        int exp = 0;
        int magnet = 0;
        int hp = 0;
        int bomb = 0;
        int box = 0;
    };
    void CountCollected(DropItemTypeEnum type);
    const CollectedTally& Collected() const { return m_Collected; }

    // Set and unset by the battle form while its robot button is on.
    RobotCD robotCD;

private:
    void UpLevel();

    bool m_Subscribed = false;
    std::vector<const DRFightExp*> allExpData;
    bool m_HasCurve = false;
    int nowExp = 0;
    int maxExp = 0;
    int nowlevel = 0;
    int maxlevel = 0;
    std::vector<int> propList;
    GuideDropItemDict propDic;
    CollectedTally m_Collected;
};

} // namespace game
