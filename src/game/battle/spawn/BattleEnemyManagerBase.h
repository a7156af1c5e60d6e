#pragma once
// The common base of every mode's enemy manager. It keeps the battle's two enemy lists (the created
// enemies waiting to be put into play, oldest first, and the active ones), the stage's birth groups
// (children of "BornPosRoot" and their points), creates enemies from EnemyData (logic class
// "GameMain." + the data's class name), puts waiting enemies into play at a controlled pace (one at
// once, then five a frame), answers the sight queries, and counts kills by enemy type.
//
// Where enemies stand is decided here too: fixed birth points of the scene, and points the manager
// builds around the camera's view as the battle begins (the view's four ground corners pushed outwards,
// a ring every 3 units along a slightly smaller rectangle, an ellipse of 36 points around the squad),
// children of the camera so that they follow it. Enemies appear just outside what the player sees, on
// the walkable area, and normal enemies left far outside the view are pulled back ahead of the squad.
//
// The timed waves are the modes' own: the hooks IsFightTimesLessConfigTimes, DoCreateEnemyByFightTime,
// IsEnemyNumMax, IsSCanActive and GetActivePos are theirs to give.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "framework/entity/EntityHandle.h"
#include "game/battle/events/StatisticsEnemyEvent.h"
#include "game/battle/spawn/EnemySightIndex.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/sceneconfig/MonsterBornRelatedInfo.h"
#include "game/data/sceneconfig/SaveMonsterBornInfo.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/IBattleEnemyManager.h"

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
    // Unsubscribes; every created and active enemy is hidden as a clean-up (no death announced); the
    // view corners and the rectangle ring are destroyed; every list is emptied, the birth point names
    // too (the ellipse ring stays on the camera and is found again by name).
    void Clear() override;
    // A null enemy: warning "添加的怪物是无效的" and false. An enemy a trigger made is put into play at
    // once; any other waits in the created list. Neither list takes an enemy twice.
    bool AddEnemy(Enemy* enemy) override;
    bool RemoveEnemy(Enemy* enemy) override;
    bool RemoveEnemy(int enemyEntityId) override;
    // Shows the enemy of the data's class; it reaches AddEnemy through the current battle phase. An
    // elite-plus enemy first moves to a walkable point within 15 of the squad. A class no registry knows
    // logs an error naming it and the monster and shows nothing.
    void CreateSingleEnemy(std::shared_ptr<EnemyData> enemyData) override;
    void ClearAllActiveEnemy() override;
    const std::vector<engine::Vector3>& GetEnemyBornPointUsableList() override;
    std::vector<Enemy*> GetEnemyBySight(const engine::Vector3& center, float sight) override;
    int GetValidEnemyBySightCount(const engine::Vector3& center, float sight) override;
    std::vector<Enemy*> GetValidEnemyBySight(const engine::Vector3& center, float sight) override;
    std::vector<engine::GameObject*> GetValidEnemyBySight(const engine::Transform& centerObj,
                                                          float sight) override;
    std::vector<Enemy*> GetAllEnemy() override;
    int GetActivatedEnemyNumber() override;
    bool IsFindActiveEnemyBySight(const engine::Vector3& center, float sight) override;
    // When enemies wait, the active count is below the mode's limit and the mode allows it: (re)starts
    // the activation routine on the activation host for the count the mode gives, or `number`.
    void ActivationEnemy(int number) override;
    // The view's corners, the rectangle ring and the ellipse ring, children of the main camera.
    void ViewSizePointInit() override;
    // The scene's birth points within 15 of the squad, then up to 20 walkable points sampled around it;
    // failing every one, the squad's own place sampled 15 times.
    std::vector<engine::Vector3> InPlayerRangPosList() override;
    // The pull of normal enemies left outside the view.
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
    void ActivationEnemyAll() { ActivationEnemy(static_cast<int>(m_CreateEnemyList.size())); }
    // (Re)starts the timed waves on the automatic-creation host; StopCreateEnemyByFightTime stops them.
    void StartCreateEnemyByFightTime();
    void StopCreateEnemyByFightTime();
    // The scene-stuff manager's flag: this scene's enemies are created outside the camera view.
    bool IsNeedCreateInOutSight() const;
    // Entity id -> position of at most the 3 active enemies of those types nearest the main hero. An
    // empty type list is a caller's mistake: it logs "获取怪物的位置中所需怪物类型不正确！" as an error
    // and answers an empty map, so the caller's update goes on.
    engine::OrderedMap<int, engine::Vector3> GetEnemyPoints(const std::vector<EnemyType>& enemyTypes);
    // A natural wave of enemyNum monsters drawn from the weighted list, waitTime apart: on the bornPointNum
    // nearest allowed points beyond the long distance, or placed automatically when there are not so many.
    virtual engine::Routine CreateAutoEnemyList(int enemyNum, std::vector<std::vector<int>> natualRefreshLib,
                                                float waitTime, int bornPointNum, float difficultRota);
    // A point just outside the view, else a point by distance band; then CreateSingleEnemy.
    void CreateEnemyByAuto(std::shared_ptr<EnemyData> enemyData);
    void CreateEnemyByAutoWithBornList(std::shared_ptr<EnemyData> enemyData,
                                       const std::vector<engine::Vector3>& bornPointList);
    // The active enemies on one side of startPoint: 0 z at least, 1 z at most, 2 x at most, 3 x at least.
    std::vector<Enemy*> GetEnemyList(const engine::Vector3& startPoint, int direction) const;
    // The clear request: those enemies hidden as a clear (clearType 1) or killed, then removed.
    void ClearEnemyByDirection(const engine::Vector3& startPoint, int direction, int clearType);

    // ---- Spawn points ----
    // The bornPointNum usable points strictly farther from the squad than the long distance, nearest
    // first, or an empty list (fewer such points, none asked, no squad). A reused list: copy it.
    const std::vector<engine::Vector3>& GetAutoEnemyBornPointList(int bornPointNum);
    // A birth point of the scene outside the camera view and inside the view's corners, or zero.
    engine::Vector3 GetViewRoundRandomPoint();
    // A usable point by distance band from the squad (or its last place), or zero without usable points.
    engine::Vector3 GetAutoCreatePoint(const EnemyData& enemyData);
    // One point of the list: within [minDis, maxDis] of the last squad place when the percent roll
    // passes and there is one, else any.
    engine::Vector3 GetEnemyBornPoint(const std::vector<engine::Vector3>& usableList, int minDis, int maxDis,
                                      int createPercent);
    std::vector<engine::Vector3>
    FindCreatePointBetweenDistance(const engine::Vector3& mainRolePos,
                                   const std::vector<engine::Vector3>& usableList, float minDis,
                                   float maxDis) const;
    engine::Vector3 FindCreatePointGreaterDistance(const engine::Vector3& mainRolePos,
                                                   const std::vector<engine::Vector3>& usableList);
    // One walkable point within dis of the squad, in a list; empty without a squad. At most 30 draws,
    // then the squad's own place sampled within 5; failing that an empty list.
    std::vector<engine::Vector3> GetRoleRoundPoints(float dis);
    // Walkable rectangle-ring points within `angle` degrees of the squad's heading (all when it stands
    // still, and all when none lies within the angle).
    std::vector<engine::Vector3> GetRoleForWardPoints(float angle);
    // Moves normal enemies standing outside the view's corners to a point ahead of the squad.
    void UpdateEnemyOutCameraPos();
    // Even-odd rule on the ground plane; edges level with the x axis never count.
    static bool IsPointInPolygon(const engine::Vector3& p, const std::vector<engine::Vector3>& vertexs);

    // The sight queries read the grid of active enemies (true, the default) or scan every active enemy
    // (the benchmark's peer).
    void SetUseSightIndex(bool use) { m_UseSightIndex = use; }

    // ---- Reading ----
    std::vector<Enemy*> CreatedEnemies() const;
    std::vector<Enemy*> ActiveEnemies() const;
    size_t ActiveEnemyCount() const;
    // At least count live active enemies (stops counting there).
    bool HasActiveEnemies(size_t count) const;
    const std::vector<std::string>& BornPointNames() const { return m_BornPointNameList; }
    const engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Transform>>>& BornGroups() const {
        return m_AllEnemyCreatePoint;
    }
    const KillEnemyCounts& KillCounts() const { return m_KillEnemyNums; }
    // The battle's enemies by monster id: taken by AddEnemy, put into play, and killed as the kill
    // statistics count them. Emptied by Init and Clear.
    struct EnemyTallies {
        std::map<int, int> created;
        std::map<int, int> activated;
        std::map<int, int> killed;
        // The entity class each shown enemy plays as (its data's class name) to how many were shown.
        std::map<std::string, int> classes;
    };
    const EnemyTallies& Tallies() const { return m_Tallies; }
    const std::vector<engine::Ref<engine::Transform>>& SizePoints() const { return m_SizePoints; }
    const std::vector<engine::Ref<engine::Transform>>& RectangleRing() const { return m_RT_EDBPs; }
    const std::vector<engine::Ref<engine::Transform>>& RectangleVertices() const { return m_4vertexs; }
    const std::vector<engine::Ref<engine::Transform>>& EllipseRing() const { return m_RD_EDBPs; }
    // The ground corners' current positions (missing ones read as zero).
    std::vector<engine::Vector3> SizePointPositions() const;

    // ---- Handlers ----
    void OnEnemyCreateRequest(void* sender, const fw::GameEventArgs& e);
    void OnEnemyDead(void* sender, const fw::GameEventArgs& e);
    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    void OnClearByDirectionRequest(void* sender, const fw::GameEventArgs& e);

protected:
    // ---- The modes' hooks ----
    virtual bool IsNeedActiveEnemyLessLimitCreateEnemy() { return true; }
    virtual bool IsFightTimesLessConfigTimes() { return false; }
    // The routine of the timed waves.
    virtual engine::Routine DoCreateEnemyByFightTime();
    virtual bool IsEnemyNumMax() { return false; }
    // Whether the battle's last enemies are all out: then far enemies are pulled back in front of the
    // squad however few are left (otherwise only while 20 or more are active).
    virtual bool IsLastEnemiesOut() const { return false; }
    // Whether activation may run now, and the count the mode gives (below 1: the count asked for).
    virtual bool IsSCanActive(int& num) {
        num = 0;
        return true;
    }
    // Where an enemy goes when it is put into play: a point of the ring ahead of the squad; zero leaves
    // it where it is.
    virtual engine::Vector3 GetActivePos(int batchShowPosType);
    // The events the manager handles with their handlers, in the order they are subscribed: the base's,
    // then those a mode's manager adds after them.
    virtual GameEventSubscriptions::HandlerList EventHandlers();
    // Subscribes the list and keeps it; unsubscribing walks the kept list, so the base's destructor takes
    // off a mode's handlers too and a manager dropped without Clear leaves none of them subscribed.
    void SubscribeEvents();
    void UnsubscribeEvents();

    // A pooled data object of a natural wave's monster: the difficulty applied, no turn, unit scale, the
    // sound set by the entity id for normal enemies, standing out or climbing out as the scene has them.
    std::shared_ptr<EnemyData> NaturalEnemyData(int typeId, float difficultRota) const;
    // A pooled data object of a monster a trigger brings in: no turn, unit scale, made by a trigger, born
    // and rallying as the trigger's birth entry says.
    static std::shared_ptr<EnemyData> TriggerEnemyData(int typeId, const MonsterBornRelatedInfo& born);
    // Shows a fresh data object of the same monster with the given one's settings at bornPos.
    void CreateEnemyByBornPos(const std::shared_ptr<EnemyData>& enemyData, const engine::Vector3& bornPos);
    Enemy* FindActive(int enemyEntityId) const;
    // A cell of a row of texts (a trigger's configuration) read as a whole number or a number over its
    // whole text; none when the row has no such cell or the text is not one.
    static std::optional<int> IntCell(const std::vector<std::string>& row, size_t column);
    static std::optional<float> FloatCell(const std::vector<std::string>& row, size_t column);
    // The active list changed (or an enemy of it was moved by the manager): the sight grid is rebuilt at
    // its next query.
    void ActiveListChanged() { ++m_ActiveVersion; }
    // Starts the routine on the host and keeps its handle, so the manager can stop what works on it.
    void StartOn(engine::Behaviour& host, engine::Routine routine);

    std::vector<fw::EntityHandle<Enemy>> m_CreateEnemyList;
    std::vector<fw::EntityHandle<Enemy>> m_ActivedEnemyList;
    std::vector<std::string> m_BornPointNameList;
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Transform>>> m_AllEnemyCreatePoint;
    engine::Vector3 m_BeforePos;
    KillEnemyCounts m_KillEnemyNums;
    int m_FightTime = 0;
    bool m_IsCurWaveRefreshComplete = false;
    bool m_IsAllRefreshComplete = false;
    bool m_IsStandOut = false;
    std::vector<engine::Vector3> m_TempBornList;
    std::vector<engine::Vector3> m_UsableList;
    std::vector<engine::Ref<engine::Transform>> m_SizePoints;
    std::vector<engine::Ref<engine::Transform>> m_4vertexs;
    std::vector<engine::Ref<engine::Transform>> m_RT_EDBPs;
    std::vector<engine::Ref<engine::Transform>> m_RD_EDBPs;
    int m_UpdateFrame = 0;
    int m_TargetEnemyNumber = 0;

private:
    void StopOwnRoutines();
    engine::Routine Activate(int num);
    engine::Routine CreateAtGroup(std::vector<engine::Vector3> points, int enemyNumber,
                                  std::shared_ptr<EnemyData> enemyData);
    void ReadBornGroups();
    void BuildRectangleRing(float d);
    void BuildEllipseRing();
    // The sight grid as of this frame phase; rebuilt when the phase, the frame or the list changed.
    const EnemySightIndex& SightIndex();
    // Calls fn(enemy) for every live active enemy strictly closer than sight, in the active list's order;
    // readsHealth: fn reads the enemy's health. fn only reads.
    template <class F>
    void ForEachInSight(const engine::Vector3& center, float sight, bool readsHealth, F&& fn);

    std::map<std::string, const fw::EntityLogicClass*> m_Enemytypes;
    EnemyTallies m_Tallies;
    std::vector<std::pair<engine::Ref<engine::Behaviour>, engine::RoutineHandle>> m_Routines;
    GameEventSubscriptions::HandlerList m_Subscribed;

    EnemySightIndex m_SightIndex;
    std::vector<Enemy*> m_SightEnemies;
    std::vector<engine::Vector3> m_SightPositions;
    std::vector<uint8_t> m_SightPresent;
    std::vector<const engine::Transform*> m_SightTransforms;
    std::vector<int> m_SightCandidates;
    std::vector<Enemy*> m_SightLive;
    bool m_UseSightIndex = true;
    uint64_t m_ActiveVersion = 1;
    uint64_t m_IndexedVersion = 0;
    int m_IndexedFrame = -1;
    int m_IndexedPhase = -2;
};

} // namespace game
