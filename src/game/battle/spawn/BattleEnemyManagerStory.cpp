/*
 * Spawns enemies for guard waves, search groups and scene triggers, and keeps the counts that the
 * story mode reads. Guard waves pass from the timed-wave base through CreateWaveGroup() to a
 * routine that spreads enemies over a group's child points. Search groups start on request and
 * trigger waves on an event, each as a routine on its own coroutine host. The routines outlive the
 * calls that start them, so they take their arguments by value and check the battle or the row
 * again after each wait. AddEnemy() and AfterRemoval() keep the counts by the sub-mode at that
 * moment, so Init() must have loaded the round's row first.
 */
#include "game/battle/spawn/BattleEnemyManagerStory.h"

#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleBattleItemEvents.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/entity/BattleEntityDataPoolManager.h"

namespace game {

namespace {

// Answers null alike for no running engine, an empty name and no active object of that name, so
// callers need one check only.
engine::GameObject* FindObject(const std::string& name) {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr && !name.empty() ? engine->GetWorld().FindActive(name) : nullptr;
}

} // namespace

const TimedWaveMember BattleEnemyManagerStory::Member{
    "BattleEnemyManagerStory", &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT_STORY_GUARD, 7, -1, 4, false, true};

BattleEnemyManagerStory::BattleEnemyManagerStory(Source* mode)
    : BattleEnemyManagerTimedWaves(Member), m_BattleModeStory(mode) {}

void BattleEnemyManagerStory::Init() {
    BattleEnemyManagerTimedWaves::Init();
    InitData();
}

// The patrol index and the trigger wave number are not reset here, so both run on from one
// sub-mode to the next.
void BattleEnemyManagerStory::Clear() {
    BattleEnemyManagerTimedWaves::Clear();
    ClearData();
}

void BattleEnemyManagerStory::InitData() {
    m_BattleConfig = m_BattleModeStory != nullptr ? m_BattleModeStory->GetCurrentBattleConfig() : nullptr;
    m_CurSearchModeEnemyNum = 0;
    if (m_BattleConfig == nullptr) {
        fw::Log::Error("剧情模式没有当前回合的战斗配置！");
        // With limit 0 and count 0 the test 0 >= 0 reports the search as full, so no group starts
        // without a row.
        m_SearchModeEnemyLimit = 0;
        return;
    }
    m_SearchModeEnemyLimit = m_BattleConfig->MonsterNumberLimit();
}

void BattleEnemyManagerStory::ClearData() {
    SetTargetEnemyNumber(0);
    m_SearchModeEnemyLimit = 0;
    m_CurSearchModeEnemyNum = 0;
    // Also stops a search group still waiting: its loop looks at the limit and the row before each
    // enemy.
    m_BattleConfig = nullptr;
}

GameEventSubscriptions::HandlerList BattleEnemyManagerStory::EventHandlers() {
    GameEventSubscriptions::HandlerList handlers = BattleEnemyManagerTimedWaves::EventHandlers();
    handlers.insert(handlers.end(),
                    {
                        {BattleEnemyDeadResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerStory::OnEnemyDead)},
                        {BattleEnemyTriggerCreateRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerStory::OnEnemyTriggerCreate)},
                    });
    return handlers;
}

// Every enemy that passes through here during search takes a place under the limit, whatever asked
// for it. AfterRemoval() is the counterpart and must stay in step.
bool BattleEnemyManagerStory::AddEnemy(Enemy* enemy) {
    const bool added = BattleEnemyManagerTimedWaves::AddEnemy(enemy);
    // Counted whatever the base answered: the search routines read the count as the enemies alive.
    if (IsSearch()) ++m_CurSearchModeEnemyNum;
    return added;
}

void BattleEnemyManagerStory::AfterRemoval(bool removed) {
    (void)removed;
    // Whatever the removal's result: the mode's phases are tuned on these counts.
    if (IsGuard()) {
        // There is no floor: a removal at 0 gives -1, and that value is announced too.
        --m_TargetEnemyNumber;
        AnnounceTarget();
    } else if (IsSearch()) {
        --m_CurSearchModeEnemyNum;
    }
}

// ---------------------------------------------------------------- guard waves

BattleEnemyManagerTimedWaves::WaveTable BattleEnemyManagerStory::Waves() const {
    // Without a row the table is empty. With one it points into the row, which must stay alive
    // while the waves run.
    if (m_BattleConfig == nullptr) return {};
    return {&m_BattleConfig->NaturalRefresh(), &m_BattleConfig->NaturalRefreshLibNormal(),
            &m_BattleConfig->NaturalRefreshLibElite()};
}

void BattleEnemyManagerStory::StartWaveCountdown(int pauseSeconds) {
    if (m_BattleModeStory != nullptr) m_BattleModeStory->UpdateGuardNextWaveEnemyTime(pauseSeconds);
}

std::string BattleEnemyManagerStory::GetRefreshGroupName(int refreshCircleId) const {
    const SaveGuardModeBaseInfo* guard =
        m_BattleModeStory != nullptr ? m_BattleModeStory->GuardSceneConfig() : nullptr;
    std::string name = guard != nullptr ? guard->BornGroupNameOf(refreshCircleId) : std::string();
    if (name.empty()) fw::Log::Error(fw::Text::Format("获取刷新点组名称{0}失败！", refreshCircleId));
    return name;
}

engine::Routine BattleEnemyManagerStory::CreateWaveGroup(int count, std::vector<std::vector<int>> lib,
                                                         float wait, std::vector<int> row) {
    // The row needs at least seven cells, as cell 6 names the circle. A circle without a group
    // yields an empty name, which the routine below logs as a missing object before it ends with
    // no enemy created.
    return CreateAutoEnemyListByRefreshGroup(count, std::move(lib), wait, GetRefreshGroupName(row[6]));
}

engine::Routine BattleEnemyManagerStory::CreateAutoEnemyListByRefreshGroup(int count,
                                                                           std::vector<std::vector<int>> lib,
                                                                           float wait,
                                                                           std::string groupName) {
    if (BattleManager::Instance().IsBattleFinish() || count <= 0) co_return;
    // Taken once before the first wait, so all skips of this group are booked to the same list.
    const char* list = CurrentList();
    const SaveGuardModeBaseInfo* guard =
        m_BattleModeStory != nullptr ? m_BattleModeStory->GuardSceneConfig() : nullptr;
    // Optional: without an entry for the group the enemies still come, with no rally point and the
    // WALK type. If several entries share the name, the first is used.
    const SaveMonsterBornInfo* born = nullptr;
    if (guard != nullptr)
        for (const SaveMonsterBornInfo& info : guard->commonInfo.bornInfoList)
            if (info.bornGroupName == groupName) {
                born = &info;
                break;
            }
    engine::GameObject* group = FindObject(groupName);
    if (group == nullptr) {
        fw::Log::Error("场景中找不到物体:" + groupName);
        co_return;
    }
    std::vector<engine::Vector3> points;
    // Positions are copied once, so the loop never touches the scene objects again after a wait.
    for (engine::Transform* child : group->GetTransform().Children())
        points.push_back(child->Position());
    if (points.empty()) {
        fw::Log::Error("场景中找不到物体:" + groupName + " 的出生点");
        co_return;
    }
    // Copied out of the scene config here, so that no pointer into it is held across the waits
    // below.
    const std::string rallyPoint = born != nullptr ? born->rallyPointName : std::string();
    const EnemyRallyType rallyType = born != nullptr ? born->rallyType : EnemyRallyType::WALK;
    for (int i = 0; i < count; ++i) {
        // Asked again for each enemy, because the battle can finish during the wait.
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        // Points are drawn independently, so one point can serve several enemies in a row.
        const engine::Vector3 at =
            points[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(points.size())))];
        const int typeId = CommonUtility::GetWeightID(lib);
        // A draw of 0 means no enemy. It uses up one of the count but jumps over the wait: a count
        // of 5 with one such draw gives four enemies and four waits.
        if (typeId == 0) {
            SkipEnemy(list);
            continue;
        }
        std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
        data->Position = at;
        data->Rotation = engine::Quaternion::Identity();
        data->Scale = engine::Vector3(1.f, 1.f, 1.f);
        data->RallyPointName = rallyPoint;
        data->RallyType = rallyType;
        data->m_BronType = m_IsStandOut ? EnemyBronType::STANDOUT : EnemyBronType::CLIMBOUT;
        // Only normal enemies get their sound type here; other types keep what their data holds.
        if (data->m_EnemyType == EnemyType::NORMAL) data->SoundType = NormalSoundType(data->Id());
        CreateSingleEnemy(std::move(data));
        CountCreated();
        co_await engine::WaitSeconds{wait};
    }
}

// ---------------------------------------------------------------- search groups

const SavePatrolRefreshInfo* BattleEnemyManagerStory::GetSearchPatrolRefreshGroupInfo() {
    const SaveSearchModeSceneConfigInfo* search =
        m_BattleModeStory != nullptr ? m_BattleModeStory->SearchSceneConfig() : nullptr;
    if (search == nullptr || search->PatrolRefreshInfoList.empty()) {
        fw::Log::Error("搜索场景没有巡逻刷新配置！");
        return nullptr;
    }
    const int n = static_cast<int>(search->PatrolRefreshInfoList.size());
    // Steps before reading: with 3 entries and a start at 0 the groups take entries 1, 2, 0, 1.
    // With a single entry the index stays 0.
    m_CurSearchModeRefreshIndex = (m_CurSearchModeRefreshIndex + 1) % n;
    return &search->PatrolRefreshInfoList[static_cast<size_t>(m_CurSearchModeRefreshIndex)];
}

void BattleEnemyManagerStory::TryCreateSearchModeEnemy() {
    // Only the start is refused here. A group larger than the room left is cut short by its
    // routine, not by this test.
    if (IsSearchModeEnemyMax() || m_BattleConfig == nullptr) return;
    const std::vector<int>& number = m_BattleConfig->MonsterNumber();
    if (number.size() < 2) {
        fw::Log::Error(fw::Text::Format("剧情配置id={0}的MonsterNumber必须有2个数！", m_BattleConfig->Id()));
        return;
    }
    const int size = CommonUtility::GetMathRandomLR(number[0], number[1]);
    // Taking the entry moves the index on, even if no active host then runs the group.
    const SavePatrolRefreshInfo* patrol = GetSearchPatrolRefreshGroupInfo();
    if (patrol == nullptr) return;
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager != nullptr ? manager->BattleAutoCreateEnemyCoroutine() : nullptr;
    // The entry is passed by value, so the routine keeps its own copy rather than a pointer into
    // the scene's list.
    if (host != nullptr && host->IsActiveAndEnabled()) StartOn(*host, CreateSearchModeEnemy(*patrol, size));
}

engine::Routine BattleEnemyManagerStory::CreateSearchModeEnemy(SavePatrolRefreshInfo patrol, int groupSize) {
    // The limit is tested before each enemy, since other groups and triggers change the count
    // during the waits. With limit 10, count 8 and a group of 5, two more enemies bring the count
    // to 10 and the rest are dropped, unless a removal makes room first.
    for (int i = 0; i < groupSize && m_CurSearchModeEnemyNum < m_SearchModeEnemyLimit; ++i) {
        // Clearing sets the limit to 0, which ends the loop at count 0; a count of -1 would still
        // pass, and this check then stops the routine before the row is read.
        if (m_BattleConfig == nullptr) co_return;
        const int typeId = CommonUtility::GetWeightID(m_BattleConfig->MonsterType());
        // An empty draw still uses up a place in the group and the wait, unlike in the guard
        // waves.
        if (typeId != 0) CreateSearchModeEnemy(typeId, patrol);
        co_await engine::WaitSeconds{waitTime};
    }
}

void BattleEnemyManagerStory::CreateSearchModeEnemy(int monsterId, const SavePatrolRefreshInfo& patrol) {
    engine::GameObject* born = FindObject(patrol.bornGroupObjectName);
    if (born == nullptr) {
        fw::Log::Error("场景中找不到出生点组" + patrol.bornGroupObjectName);
        return;
    }
    std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(monsterId);
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    if (data->m_EnemyType == EnemyType::NORMAL) data->SoundType = NormalSoundType(data->Id());
    data->m_BronType = m_IsStandOut ? EnemyBronType::STANDOUT : EnemyBronType::CLIMBOUT;
    data->PatrolPoint = patrol.PatrolPointName;
    // Every enemy of the group appears at the object's own position; its children are not used as
    // points, as they are for guard waves.
    data->Position = born->GetTransform().Position();
    CreateSingleEnemy(std::move(data));
}

// ---------------------------------------------------------------- trigger waves

void BattleEnemyManagerStory::OnEnemyTriggerCreate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleEnemyTriggerCreateRequestEventArgs&>(e);
    CreateTriggerEnemy(request.TriggerPoint, EntriesOf(request.BornInfoList));
}

void BattleEnemyManagerStory::CreateTriggerEnemy(const std::string& triggerPoint,
                                                 const std::vector<MonsterBornRelatedInfo>& bornInfoList) {
    // The row is asked from the mode, not taken from m_BattleConfig, so a trigger works on the
    // round current at this moment.
    const DRBattleBaseStory* config =
        m_BattleModeStory != nullptr ? m_BattleModeStory->GetCurrentBattleConfig() : nullptr;
    if (config == nullptr) return;
    int count = 0;
    float wait = 0.f;
    for (const std::vector<std::string>& row : config->TriggerRefresh()) {
        if (row.empty() || row[0] != triggerPoint) continue;
        const std::optional<int> c = IntCell(row, 1);
        const std::optional<float> spread = FloatCell(row, 2);
        if (!c || !spread) {
            fw::Log::Error("剧情模式触发刷新配置错误:triggerPoint:" + triggerPoint);
            // One malformed row of this name cancels the whole wave, even if an earlier row was
            // good.
            return;
        }
        // The last row of the name wins.
        count = *c;
        // The cell holds the time for the whole wave: 10 seconds for 5 enemies gives a wait of 2
        // seconds each. A count of 0 must not reach the division.
        wait = count != 0 ? *spread / static_cast<float>(count) : 0.f;
    }
    if (count <= 0) return;
    // The routine picks from the born list without checking it again, so an empty one has to be
    // stopped here.
    if (bornInfoList.empty() || config->TriggerRefreshLib().empty()) {
        fw::Log::Error("剧情模式触发刷新没有出生信息或怪物库:triggerPoint:" + triggerPoint);
        return;
    }
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager != nullptr ? manager->BattleTriggerCreateEnemyCoroutine() : nullptr;
    // The wave is numbered and recorded only when a host can run it; the first one gets number 1.
    // The record goes along so that enemies are booked to their own wave, even when several waves
    // overlap.
    if (host != nullptr && host->IsActiveAndEnabled())
        StartOn(*host,
                CreateTriggerEnemies(count, wait, bornInfoList, RecordWave(++m_TriggerWaves, count, 0)));
}

engine::Routine BattleEnemyManagerStory::CreateTriggerEnemies(
    int count, float wait, std::vector<MonsterBornRelatedInfo> bornInfoList, size_t record) {
    for (int i = 0; i < count; ++i) {
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        // Fetched again for each enemy: the round may change during a wait, and the rest of the
        // wave then draws from the new round's library.
        const DRBattleBaseStory* config =
            m_BattleModeStory != nullptr ? m_BattleModeStory->GetCurrentBattleConfig() : nullptr;
        if (config == nullptr || config->TriggerRefreshLib().empty()) co_return;
        const MonsterBornRelatedInfo& born = bornInfoList[static_cast<size_t>(
            CommonUtility::GetMathRandom(0, static_cast<int>(bornInfoList.size())))];
        const int typeId = CommonUtility::GetWeightID(config->TriggerRefreshLib().front());
        if (typeId > 0) {
            std::shared_ptr<EnemyData> data = TriggerEnemyData(typeId, born);
            // Asks for one enemy at a time and counts it only if the group really produced it, so
            // the record can end below the announced count.
            if (CreateEnemyByGroup(born.bornGroupName, 1, data) > 0) CountCreated(record);
        }
        // Waits even after an empty draw or a failed creation, which keeps the wave's total length
        // as configured.
        co_await engine::WaitSeconds{wait};
    }
}

// ---------------------------------------------------------------- deaths

void BattleEnemyManagerStory::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& dead = static_cast<const BattleEnemyDeadResponseEventArgs&>(e);
    // Removed first, so the counts are up to date before any drop request goes out, and they
    // change even when the entity is already gone and the drops are skipped.
    RemoveEnemy(dead.EnemyEntityId);
    fw::EntityComponent* entities = GameEntry::Entity();
    if (entities == nullptr || entities->GetEntity(dead.EnemyEntityId) == nullptr) return;
    Enemy* enemy = FindActive(dead.EnemyEntityId);
    // Without an active enemy or its data the requests carry monster id 0; the position comes from
    // the event and does not depend on the enemy.
    const int monsterId = enemy != nullptr && enemy->GetEnemyData() ? enemy->GetEnemyData()->MonsterId() : 0;
    FireGameEvent(this, BattleBattleItemDropRequestEventArgs::Create(monsterId, dead.EnemyDeadPos));
    FireGameEvent(this, BattleBattleRewardDropRequestEventArgs::Create(monsterId, dead.EnemyDeadPos, 0));
}

} // namespace game
