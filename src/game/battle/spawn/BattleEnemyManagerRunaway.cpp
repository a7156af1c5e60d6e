/*
 * Creates enemies when scene triggers fire: a trigger wave draws its enemies over a span of
 * seconds, and a stack puts a fixed group on numbered scene points. Both kinds start as an event,
 * find their configuration row by trigger point name, and run as coroutines on the battle's
 * trigger host. The target number goes up by a trigger wave's whole count when the wave is
 * accepted and down by one at each successful removal. The order of triggering matters, because
 * m_TriggerTime picks the library of the next wave.
 */
#include "game/battle/spawn/BattleEnemyManagerRunaway.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerStackCreateRequestEventArgs.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"

namespace game {

BattleEnemyManagerRunaway::BattleEnemyManagerRunaway(const DRBattleBaseRunaway* battleConfig,
                                                     int stageTriggerNum)
    : m_BattleConfig(battleConfig), m_StageTriggerNum(stageTriggerNum) {
    // Runs once the members are set. A virtual call in a constructor stays within this class, so a
    // further derived override would not be reached from here.
    Init();
}

void BattleEnemyManagerRunaway::Init() {
    BattleEnemyManagerBase::Init();
    // The next accepted trigger is wave 1 again and draws from the first trigger library.
    m_TriggerTime = 0;
}

void BattleEnemyManagerRunaway::Clear() {
    BattleEnemyManagerBase::Clear();
    m_TargetEnemyNumber = 0;
    m_TriggerTime = 0;
}

GameEventSubscriptions::HandlerList BattleEnemyManagerRunaway::EventHandlers() {
    // Extends the base's list rather than replacing it, so the base keeps its own events.
    GameEventSubscriptions::HandlerList handlers = BattleEnemyManagerBase::EventHandlers();
    handlers.insert(handlers.end(),
                    {
                        {BattleBossShowRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerRunaway::OnBossShow)},
                        {BattleEnemyDeadResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerRunaway::OnEnemyDead)},
                        {BattleEnemyTriggerCreateRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerRunaway::OnEnemyTriggerCreate)},
                        {BattleEnemyTriggerStackCreateRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerRunaway::OnEnemyTriggerStackCreate)},
                    });
    return handlers;
}

bool BattleEnemyManagerRunaway::IsEnemyNumMax() {
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    // Counts active enemies and not those created but still waiting. Reaching the limit counts as
    // full, and without a configuration there is no limit.
    return info != nullptr && static_cast<int>(ActiveEnemyCount()) >= info->BATTLE_ENEMY_MAX_LIMIT;
}

bool BattleEnemyManagerRunaway::RemoveEnemy(Enemy* enemy) {
    const bool removed = BattleEnemyManagerBase::RemoveEnemy(enemy);
    // Lowered only when the base really removed something, so a second removal of the same enemy
    // does not count twice.
    if (removed) --m_TargetEnemyNumber;
    return removed;
}

bool BattleEnemyManagerRunaway::RemoveEnemy(int enemyEntityId) {
    fw::EntityComponent* entities = GameEntry::Entity();
    // A living entity goes through the pointer overload, which does the counting; returning its
    // result at once keeps the number from being lowered again below.
    if (fw::Entity* entity = entities != nullptr ? entities->GetEntity(enemyEntityId) : nullptr)
        if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic())) return RemoveEnemy(enemy);
    // Reached when the entity is gone or its logic is not an Enemy. The base then removes by id,
    // and the count has to be lowered here.
    const bool removed = BattleEnemyManagerBase::RemoveEnemy(enemyEntityId);
    if (removed) --m_TargetEnemyNumber;
    return removed;
}

int BattleEnemyManagerRunaway::GetRandomEnemyId(const std::vector<std::vector<int>>& enemyLib) {
    return CommonUtility::GetWeightID(enemyLib);
}

void BattleEnemyManagerRunaway::StartOnTriggerHost(engine::Routine routine) {
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager != nullptr ? manager->BattleTriggerCreateEnemyCoroutine() : nullptr;
    // With no active host the routine is not started and its enemies are not created; nothing is
    // queued for later.
    if (host != nullptr && host->IsActiveAndEnabled()) StartOn(*host, std::move(routine));
}

// ---------------------------------------------------------------- trigger waves

void BattleEnemyManagerRunaway::OnEnemyTriggerCreate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleEnemyTriggerCreateRequestEventArgs&>(e);
    CreateTriggerEnemy(request.TriggerPoint, EntriesOf(request.BornInfoList));
}

void BattleEnemyManagerRunaway::CreateTriggerEnemy(const std::string& triggerPoint,
                                                   const std::vector<MonsterBornRelatedInfo>& bornInfoList) {
    if (m_BattleConfig == nullptr) return;
    const std::vector<std::string>* found = nullptr;
    // The first row whose first cell equals the trigger point wins; later rows with the same name
    // are not reached. A point without a row is ignored without a log line.
    for (const std::vector<std::string>& row : m_BattleConfig->TriggerRefresh())
        if (!row.empty() && row[0] == triggerPoint) {
            found = &row;
            break;
        }
    if (found == nullptr) return;
    // The cells are text: cell 1 is the number of enemies and cell 2 the seconds they are spread
    // over. A cell that cannot be read gives no value and ends the trigger with an error.
    const std::optional<int> count = IntCell(*found, 1);
    const std::optional<float> spread = FloatCell(*found, 2);
    if (!count || !spread) {
        fw::Log::Error("逃亡模式触发刷新配置错误:triggerPoint:" + triggerPoint);
        return;
    }
    const int c = *count;
    // Also keeps the division by c further down away from zero.
    if (c < 1) return;
    // Numbers the trigger waves from 1 in the order they fire, whichever row matched: the first
    // point triggered draws from library 0 even if its row stands third. Triggers turned away
    // above use up no number.
    const int k = ++m_TriggerTime;
    // Both limits are inclusive: with a stage limit of 3 and at least three libraries, waves 1 to
    // 3 run and the fourth creates nothing. The second test also keeps k - 1 a valid index for the
    // routine.
    if (k > m_StageTriggerNum || k > static_cast<int>(m_BattleConfig->TriggerRefreshLib().size())) return;
    m_TargetEnemyNumber += c;
    fw::Log::Warning(fw::Text::Format("触发刷新:triggerPoint:{0},create_number:{1},触发波次:{2},触发点:{3}",
                                      triggerPoint, c, k, triggerPoint));
    if (bornInfoList.empty()) {
        fw::Log::Error("逃亡模式触发刷新没有出生信息:triggerPoint:" + triggerPoint);
        return;
    }
    // The spread is shared out evenly: 10 enemies over 5 seconds are 0.5 seconds apart. The wave
    // is recorded here and its record handed to the routine, which counts its own enemies there
    // even when several waves overlap.
    StartOnTriggerHost(
        CreateTriggerEnemies(c, *spread / static_cast<float>(c), k - 1, bornInfoList, RecordWave(k, c, 0)));
}

// The born list is taken by value because the routine outlives the call that started it; a
// reference could dangle after the first wait. The list must not be empty, which
// CreateTriggerEnemy has checked.
engine::Routine BattleEnemyManagerRunaway::CreateTriggerEnemies(
    int count, float wait, int libIndex, std::vector<MonsterBornRelatedInfo> bornInfoList, size_t record) {
    // Copied into the routine's frame, so the later draws do not go back to the battle row.
    const std::vector<std::vector<int>> lib =
        m_BattleConfig->TriggerRefreshLib()[static_cast<size_t>(libIndex)];
    for (int i = 0; i < count; ++i) {
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        // Drawn anew for each enemy, so one wave can mix several born groups, with their own born
        // types and rally settings.
        const MonsterBornRelatedInfo& born = bornInfoList[static_cast<size_t>(
            CommonUtility::GetMathRandom(0, static_cast<int>(bornInfoList.size())))];
        const int typeId = GetRandomEnemyId(lib);
        if (typeId > 0) {
            std::shared_ptr<EnemyData> data = TriggerEnemyData(typeId, born);
            data->GnawCorpse = born.GnawCorpsePoint;
            // Counted only when the group really produced an enemy.
            if (CreateEnemyByGroup(born.bornGroupName, 1, data) > 0) CountCreated(record);
        }
        // Waits after an empty draw as well, so a wave keeps its planned length even if fewer
        // enemies appear.
        co_await engine::WaitSeconds{wait};
    }
}

// ---------------------------------------------------------------- stacks

void BattleEnemyManagerRunaway::OnEnemyTriggerStackCreate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleEnemyTriggerStackCreateRequestEventArgs&>(e);
    CreateTriggerStackEnemyAll(request.TriggerPoint, EntriesOf(request.BornInfoList));
}

void BattleEnemyManagerRunaway::CreateTriggerStackEnemyAll(
    const std::string& triggerPoint, const std::vector<MonsterBornRelatedInfo>& bornInfoList) {
    fw::Log::Info("聚落怪[" + triggerPoint + "] 触发！");
    if (m_BattleConfig == nullptr) return;
    const auto& rows = m_BattleConfig->TriggerStackGroup();
    // Starting at the size stands for "not found", since no valid row has that index.
    size_t index = rows.size();
    for (size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].empty() && rows[i][0] == triggerPoint) {
            index = i;
            break;
        }
    const auto& normalLibs = m_BattleConfig->TriggerStackNormalLib();
    const auto& eliteLibs = m_BattleConfig->TriggerStackEliteLib();
    // The row and the two library tables are matched by position, so the index must be valid in
    // all three before any of them is read.
    if (index == rows.size() || index >= normalLibs.size() || index >= eliteLibs.size()) {
        fw::Log::Error("聚落怪配置中找不到触发点：" + triggerPoint);
        return;
    }
    const std::vector<std::string>& row = rows[index];
    // Cell 1 is the normal count and cell 2 the elite count; both must be readable, otherwise
    // neither part of the stack is created.
    const std::optional<int> normal = IntCell(row, 1);
    const std::optional<int> elite = IntCell(row, 2);
    if (!normal || !elite) {
        fw::Log::Error("聚落怪配置的数量不是整数：" + triggerPoint);
        return;
    }
    // Each born entry gets the full numbers: a row with 5 normal and 1 elite and two entries asks
    // for 10 normal enemies and 2 elites.
    for (const MonsterBornRelatedInfo& born : bornInfoList) {
        fw::Log::Info(born.bornGroupName);
        // A battle's stacks end with it: they run on a battle host, which the battle's end stops.
        StartOnTriggerHost(CreateTriggerStackEnemy(*normal, normalLibs[index], born));
        // Starts beside the normal routine, not after it; the two do not wait for each other.
        StartOnTriggerHost(CreateTriggerStackEnemy(*elite, eliteLibs[index], born));
    }
}

// Library and born entry are taken by value, since the routine goes on after the loop that started
// it has ended.
engine::Routine BattleEnemyManagerRunaway::CreateTriggerStackEnemy(int count,
                                                                   std::vector<std::vector<int>> lib,
                                                                   MonsterBornRelatedInfo born) {
    for (int j = 0; j < count; ++j) {
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        const int typeId = GetRandomEnemyId(lib);
        // An empty draw costs no wait, and the point meant for this j stays vacant, because the
        // next enemy uses its own j.
        if (typeId == 0) continue;
        std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
        data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        data->m_BronType = born.bornType;
        data->RallyType = born.rallyType;
        data->RallyPointName = born.rallyPointName;
        data->ClusterType = born.clusterType;
        data->ClusterPoint = born.clusterPoint;
        data->SeekDistance = born.SeekDistance;
        data->m_IsKnockDown = false;
        data->GnawCorpse = born.GnawCorpsePoint;
        const bool elite = data->m_EnemyType == EnemyType::ELITE;
        // Child 0 of the group is kept for elites and normal enemies take the children from 1 on,
        // so 5 normal enemies need a group of at least 6 points. The type in the enemy's data
        // decides, not the library it was drawn from.
        const std::optional<engine::Vector3> at = GetStackBornPos(born.bornGroupName, elite ? 0 : j + 1);
        // A missing group or point ends the whole routine: the remaining enemies are given up too,
        // and the lookup has already logged why.
        if (!at) co_return;
        data->Position = *at;
        // Elites are turned towards the squad's hero; the others keep the rotation their data came
        // with. The length test is there because a zero vector has no direction to look along.
        if (elite)
            if (PlayerSystem* hero = BattleManager::Instance().GetMainRole()) {
                engine::Vector3 toHero = hero->CachedTransform().Position() - *at;
                if (toHero.SqrMagnitude() > 0.f) data->Rotation = engine::Quaternion::LookRotation(toHero);
            }
        CreateSingleEnemy(std::move(data));
        co_await engine::WaitSeconds{0.1f};
    }
}

// Looks the point up in the running scene at each call and returns its current position. Each
// failure logs its own error and returns no value, so the caller needs no message of its own.
std::optional<engine::Vector3> BattleEnemyManagerRunaway::GetStackBornPos(const std::string& bornGroupName,
                                                                          int index) const {
    engine::Engine* engine = engine::Engine::Current();
    // Only an active root object is found, so the born points count as missing while the root is
    // switched off.
    engine::GameObject* root = engine != nullptr ? engine->GetWorld().FindActive(BORN_POS_ROOT) : nullptr;
    engine::Transform* group = root != nullptr ? root->GetTransform().FindPath(bornGroupName) : nullptr;
    if (group == nullptr) {
        fw::Log::Error("场景中找不到" + bornGroupName + "出生点组！");
        return std::nullopt;
    }
    const std::vector<engine::Transform*> children = group->Children();
    // An index equal to the number of children is already too large: a group of 5 points serves 0
    // to 4.
    if (index < 0 || static_cast<size_t>(index) >= children.size()) {
        fw::Log::Error("场景中[" + bornGroupName + "]配置点小于[聚落怪]配置的怪物数量！");
        return std::nullopt;
    }
    engine::Transform* point = children[static_cast<size_t>(index)];
    if (point == nullptr) {
        fw::Log::Error(fw::Text::Format("场景中找不到[聚落怪]生成点 bornGroupName={0} index={1}！",
                                        bornGroupName, index));
        return std::nullopt;
    }
    return point->Position();
}

// ---------------------------------------------------------------- the boss and deaths

void BattleEnemyManagerRunaway::OnBossShow(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleBossShowRequestEventArgs&>(e);
    if (request.ExhibitType != BossExhibitEnum::ENTER) return;
    // An empty handle skips the entrance itself but not the response below, so the requester is
    // answered either way.
    if (SkillEnemy* boss = request.boss.Get()) {
        boss->ShowRenderer(true);
        boss->EnemyToBeBorn();
    }
    FireGameEvent(this, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER));
}

void BattleEnemyManagerRunaway::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The overload by id lowers the target number when the enemy is found. A death asks for no
    // pickup or reward in this handler.
    RemoveEnemy(static_cast<const BattleEnemyDeadResponseEventArgs&>(e).EnemyEntityId);
}

} // namespace game
