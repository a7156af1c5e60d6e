#pragma once
// The common base of every mode's enemy manager. It keeps the battle's two enemy lists (the created
// enemies waiting to be put into play, oldest first, and the active ones), the stage's birth groups
// (children of "BornPosRoot" and their points), creates enemies from EnemyData (logic class
// "GameMain." + the data's class name), puts waiting enemies into play at a controlled pace (one at
// once, then five a frame), answers the sight queries, and counts kills by enemy type.
//
// The timed waves are the modes' own: the hooks IsFightTimesLessConfigTimes, DoCreateEnemyByFightTime,
// IsEnemyNumMax, IsSCanActive and GetActivePos say nothing in this base. The view-edge points and the
// clear-by-direction request come with the spawning.
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "framework/entity/EntityHandle.h"
#include "game/battle/IBattleEnemyManager.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/data/sceneconfig/SaveMonsterBornInfo.h"
#include "game/enemy/Enemy.h"

namespace fw {
class GameEventArgs;
} // namespace fw

namespace game {

class BattleEnemyManagerBase : public IBattleEnemyManager {
public:
    static constexpr const char* BORN_POS_ROOT = "BornPosRoot";

    BattleEnemyManagerBase();
    ~BattleEnemyManagerBase() override;

    // ---- The interface ----
    int TargetEnemyNumber() const override { return m_TargetEnemyNumber; }
    void SetTargetEnemyNumber(int number) override { m_TargetEnemyNumber = number; }
    // Empties the lists, the caches and the kill counts, reads the birth groups of the scene, and
    // subscribes the handlers.
    void Init() override;
    // Unsubscribes; every created and active enemy is hidden as a clean-up (no death announced); every
    // list is emptied, the birth point names too.
    void Clear() override;
    // A null enemy: warning "添加的怪物是无效的" and false. An enemy a trigger made is put into play at
    // once; any other waits in the created list. Neither list takes an enemy twice.
    bool AddEnemy(Enemy* enemy) override;
    bool RemoveEnemy(Enemy* enemy) override;
    bool RemoveEnemy(int enemyEntityId) override;
    // Shows the enemy of the data's class; it reaches AddEnemy through the current battle phase.
    void CreateSingleEnemy(std::shared_ptr<EnemyData> enemyData) override;
    void ClearAllActiveEnemy() override;
    std::vector<Enemy*> GetEnemyBySight(const engine::Vector3& center, float sight) override;
    int GetValidEnemyBySightCount(const engine::Vector3& center, float sight) override;
    std::vector<Enemy*> GetValidEnemyBySight(const engine::Vector3& center, float sight) override;
    std::vector<Enemy*> GetAllEnemy() override;
    int GetActivatedEnemyNumber() override { return static_cast<int>(ActiveEnemies().size()); }
    bool IsFindActiveEnemyBySight(const engine::Vector3& center, float sight) override;
    // When enemies wait, the active count is below the mode's limit and the mode allows it: (re)starts
    // the activation routine on the activation host for the count the mode gives, or `number`.
    void ActivationEnemy(int number) override;
    void ViewSizePointInit() override {}
    void OnUpdate(float deltaTime, float realDeltaTime) override;
    // When the current wave has finished creating and fewer than BATTLE_ENEMY_MIN_LIMIT enemies are
    // active, the next wave starts at once (warning "当场上小怪低于指定数量，立即创建下一波怪!").
    void CheckCreateEnemy(int enemyEntityId) override;
    void NotifyKillEnemyCount() override;

    // ---- Offered to the mode and its phases ----
    // Appends every group's bornGroupName to the birth point names (duplicates kept).
    void InitConfigBornPoint(const std::vector<SaveMonsterBornInfo>& bornInfoList);
    // Starts creating enemyNumber enemies of the data at the group's points, one a frame, and returns
    // enemyNumber; for a group it does not have logs "不存在这个出生点：" + name and returns 0.
    int CreateEnemyByGroup(const std::string& bornGroupName, int enemyNumber,
                           std::shared_ptr<EnemyData> enemyData);
    void ActivationEnemyAll() { ActivationEnemy(static_cast<int>(CreatedEnemies().size())); }
    // (Re)starts the timed waves on the automatic-creation host; StopCreateEnemyByFightTime stops them.
    void StartCreateEnemyByFightTime();
    void StopCreateEnemyByFightTime();
    // The scene-stuff manager's flag: this scene's enemies are created outside the camera view.
    bool IsNeedCreateInOutSight() const;
    // Entity id -> position of at most the 3 active enemies of those types nearest the main hero. An
    // empty type list throws "获取怪物的位置中所需怪物类型不正确！".
    engine::OrderedMap<int, engine::Vector3> GetEnemyPoints(const std::vector<EnemyType>& enemyTypes);

    // ---- Reading ----
    std::vector<Enemy*> CreatedEnemies() const;
    std::vector<Enemy*> ActiveEnemies() const;
    size_t ActiveEnemyCount() const { return ActiveEnemies().size(); }
    const std::vector<std::string>& BornPointNames() const { return m_BornPointNameList; }
    const engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Transform>>>& BornGroups() const {
        return m_AllEnemyCreatePoint;
    }
    const KillEnemyCounts& KillCounts() const { return m_KillEnemyNums; }

    // ---- Handlers ----
    void OnEnemyCreateRequest(void* sender, const fw::GameEventArgs& e);
    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);
    void OnUINotify(void* sender, const fw::GameEventArgs& e);

protected:
    // ---- The modes' hooks ----
    virtual bool IsNeedActiveEnemyLessLimitCreateEnemy() { return true; }
    virtual bool IsFightTimesLessConfigTimes() { return false; }
    // The routine of the timed waves.
    virtual engine::Routine DoCreateEnemyByFightTime();
    virtual bool IsEnemyNumMax() { return false; }
    // Whether activation may run now, and the count the mode gives (below 1: the count asked for).
    virtual bool IsSCanActive(int& num) {
        num = 0;
        return true;
    }
    // Where an enemy goes when it is put into play; zero leaves it where it is.
    virtual engine::Vector3 GetActivePos(int showPosType) {
        (void)showPosType;
        return {};
    }
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();

    // Shows a fresh data object of the same monster with the given one's settings at bornPos.
    void CreateEnemyByBornPos(const std::shared_ptr<EnemyData>& enemyData, const engine::Vector3& bornPos);
    Enemy* FindActive(int enemyEntityId) const;

    std::vector<fw::EntityHandle<Enemy>> m_CreateEnemyList;
    std::vector<fw::EntityHandle<Enemy>> m_ActivedEnemyList;
    std::vector<std::string> m_BornPointNameList;
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Transform>>> m_AllEnemyCreatePoint;
    KillEnemyCounts m_KillEnemyNums;
    int m_FightTime = 0;
    bool m_IsCurWaveRefreshComplete = false;
    bool m_IsAllRefreshComplete = false;
    bool m_IsStandOut = false;
    int m_TargetEnemyNumber = 0;

private:
    // Starts the routine on the host and keeps its handle, so the manager can stop what works on it.
    void StartOn(engine::Behaviour& host, engine::Routine routine);
    void StopOwnRoutines();
    engine::Routine Activate(int num);
    engine::Routine CreateAtGroup(std::vector<engine::Vector3> points, int enemyNumber,
                                  std::shared_ptr<EnemyData> enemyData);
    void ReadBornGroups();
    fw::EventHandler Handler(void (BattleEnemyManagerBase::*method)(void*, const fw::GameEventArgs&));

    std::map<std::string, const fw::EntityLogicClass*> m_Enemytypes;
    std::vector<std::pair<engine::Ref<engine::Behaviour>, engine::RoutineHandle>> m_Routines;
};

} // namespace game
