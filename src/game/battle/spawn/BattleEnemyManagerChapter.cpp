/*
 * Runs a chapter battle's enemy waves from config tables: timed natural waves, top-ups of a
 * thinned field, trigger waves and the boss. OnUpdate drives it: StartDueBatch picks a wave whose
 * time has come, DealBattleBatch sets its mode and marks leftovers, and a routine then creates the
 * enemies spaced out in time. Enemies are first created, counted in AddEnemy, and later put into
 * play. m_FightTime (zero-based), m_IsCurWaveRefreshComplete and m_NoCheckTime are shared by the
 * routines and the frame checks, so top-ups and the end-of-battle notice wait until a wave has
 * been fully issued and its hold time has run down. Init has to find m_BattleConfig set, or no
 * timed wave is registered.
 */
#include "game/battle/spawn/BattleEnemyManagerChapter.h"

#include <algorithm>
#include <utility>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeChapter.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/LaunchSettings.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/BattleRandEvent.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/PlayerSystem.h"

namespace game {

using chapterbattle::FindSceneObject;

namespace {

const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

// Yields 0 when no config is loaded. CreateNumber then finds no room and falls back to its small
// fixed wave.
int ConfiguredEnemyLimit() {
    const GameConfigInfo* info = Config();
    return info != nullptr ? info->BATTLE_ENEMY_MAX_LIMIT : 0;
}

bool IsTestData() {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    return test != nullptr && test->IsTestData;
}

// Config rows may be shorter than the columns read from them, so a missing column counts as the
// fallback instead of reading past the end.
int ValueAt(const std::vector<int>& row, size_t index, int fallback = 0) {
    return index < row.size() ? row[index] : fallback;
}

// Viewport x and y run from 0 to 1 across the screen and z is the depth in front of the camera, so
// a point behind it or beyond the far plane is out of view. With no main camera every point counts
// as out of view, which makes the off-screen clearing in DealBattleBatch take all normal enemies.
bool IsInCameraView(const engine::Vector3& point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return false;
    const engine::Vector3 v = camera->WorldToViewport(point);
    return v.z > 0.f && v.z <= camera->Far() && v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f;
}

// The horde warning: the boss-warning form without a monster.
void ShowHordeWarning() {
    BattleUIManager::Instance().OpenBossWarningForm(2, 0);
}

} // namespace

// For position types below 2 the enemies already alive use up the limit; types 2 and above get the
// whole limit. With limit 200 and 190 alive, a wanted 40 becomes 10 for type 1 but stays 40 for
// type 2. When no room is left the answer is 5, so a wave is never empty.
int BattleEnemyManagerChapter::CreateNumber(int limit, int alive, int wanted, int batchShowPosType) {
    const int room = batchShowPosType < 2 ? limit - alive : limit;
    return room <= 0 ? 5 : std::min(room, wanted);
}

void BattleEnemyManagerChapter::Init() {
    BattleEnemyManagerBase::Init();
    m_TriggerTime = 0;
    m_TriggerWaveEnemies.clear();
    m_Boss.Reset();
    // OnUpdate returns early while this is false, so no wave starts until something outside Init
    // turns it on.
    IsCanCreateEnemy = false;
    m_IsLastFightTime = false;
    m_IsSpecialBatchWar = false;
    m_IsCanActiveEnemy = false;
    m_NoCheckTime = 3.f;
    m_SpecialBatch = 0;
    m_BatchShowPosType = 0;
    m_NumberOfIntervals = 1;
    m_BattleBatchEnemyMaxLimit = ConfiguredEnemyLimit();
    m_ClearBatchList.clear();
    m_EnemyCreateBatchs.clear();
    m_EnemyBatchEntitys.clear();
    m_EnemyCreateTimes.clear();
    // Reads m_BattleConfig, so the config has to be in place by now; a null one leaves the wave
    // list empty.
    InitCreateBatch();
    // The routine hosts are made on the manager's first frame; asked for now, they are there when the
    // first wave starts.
    CoroutineManager::Instance();
}

void BattleEnemyManagerChapter::Clear() {
    BattleEnemyManagerBase::Clear();
    m_TargetEnemyNumber = 0;
    m_TriggerTime = 0;
    m_TriggerWaveEnemies.clear();
    m_NoCheckTime = 3.f;
    m_EnemyCreateBatchs.clear();
    m_EnemyBatchEntitys.clear();
    m_EnemyCreateTimes.clear();
    m_ClearBatchList.clear();
    m_OnTargetEnemyUpdateEvent.clear();
    m_Boss.Reset();
    m_CreateEnemyBatchs.clear();
}

// The base's handlers stay at the front of the list, since OnEnemyDead counts on the base having
// dealt with the death first.
GameEventSubscriptions::HandlerList BattleEnemyManagerChapter::EventHandlers() {
    GameEventSubscriptions::HandlerList handlers = BattleEnemyManagerBase::EventHandlers();
    handlers.insert(handlers.end(),
                    {
                        {BattleEnemyDeadResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerChapter::OnEnemyDead)},
                        {BattleEnemyTriggerCreateRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerChapter::OnTriggerCreateRequest)},
                        {BattleEnemyTargetNumUpdateRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerChapter::OnTargetNumUpdateRequest)},
                    });
    return handlers;
}

// ---------------------------------------------------------------- deaths and removals

void BattleEnemyManagerChapter::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // After the base's handler has counted the kill.
    const auto& dead = static_cast<const BattleEnemyDeadResponseEventArgs&>(e);
    // The enemy leaves the lists before its drops are made. The entity is then looked up again by
    // id, and if it is gone or is not an Enemy, the death gives no reward and no props.
    RemoveEnemy(dead.EnemyEntityId);
    fw::EntityComponent* entities = GameEntry::Entity();
    fw::Entity* entity = entities != nullptr ? entities->GetEntity(dead.EnemyEntityId) : nullptr;
    auto* enemy = entity != nullptr ? dynamic_cast<Enemy*>(entity->Logic()) : nullptr;
    if (enemy == nullptr) return;
    const int monsterId = enemy->GetEnemyData() ? enemy->GetEnemyData()->MonsterId() : 0;
    FireGameEvent(this,
                  BattleBattleRewardDropRequestEventArgs::Create(monsterId, dead.EnemyDeadPos, dead.Type));
    if (PropSystem* props = BattleManager::Instance().GetPropSystem()) {
        props->DropProp(dead.EnemyDeadPos);
        // No boxes once the last wave has started.
        props->DropPropByEnemyType(enemy->GetEnemyType(), dead.EnemyDeadPos, !m_IsLastFightTime);
    }
}

// Lowers the target count only when the base really removed something, so a second removal of the
// same enemy does not count twice.
bool BattleEnemyManagerChapter::RemoveEnemy(Enemy* enemy) {
    const bool removed = BattleEnemyManagerBase::RemoveEnemy(enemy);
    if (removed) {
        --m_TargetEnemyNumber;
        if (m_IsLastFightTime)
            fw::Log::Warning(fw::Text::Format("活着的怪物数量 = {0},剩余的怪物数量 = {1}", ActiveEnemyCount(),
                                              CreatedEnemies().size() + ActiveEnemyCount()));
    }
    return removed;
}

bool BattleEnemyManagerChapter::RemoveEnemy(int enemyEntityId) {
    // The base's removal by id ends in the removal by enemy when the entity is still shown.
    fw::EntityComponent* entities = GameEntry::Entity();
    if (fw::Entity* entity = entities != nullptr ? entities->GetEntity(enemyEntityId) : nullptr)
        if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic())) return RemoveEnemy(enemy);
    // Reached only when no Enemy could be found for the id. The overload above has not run in that
    // case, so the target count is lowered here.
    const bool removed = BattleEnemyManagerBase::RemoveEnemy(enemyEntityId);
    if (removed) --m_TargetEnemyNumber;
    return removed;
}

void BattleEnemyManagerChapter::CheckCreateEnemy(int enemyEntityId) {
    // Waves of a chapter battle start by battle time only; a removal counts for the enclosure fight.
    CountEnclosureRemoval(FindActive(enemyEntityId));
}

// Counts down the ELITE_PLUSE enemies of an enclosure wave, whose number DealBattleBatch took from
// the wave row. With 3 set, the third removal brings the counter to zero and ends the special
// battle. Other enemy types and null are ignored.
void BattleEnemyManagerChapter::CountEnclosureRemoval(Enemy* removed) {
    if (removed == nullptr || removed->GetEnemyType() != EnemyType::ELITE_PLUSE) return;
    if (m_SpecialBatch > 0) --m_SpecialBatch;
    if (m_SpecialBatch == 0) BattleManager::Instance().DealSpecialBattle(false);
}

// ---------------------------------------------------------------- natural waves

void BattleEnemyManagerChapter::InitCreateBatch() {
    m_CreateEnemyBatchs.clear();
    ISShowTip.clear();
    ISShowTalk.clear();
    ISCloseUpView.clear();
    if (m_BattleConfig == nullptr) return;
    for (const std::vector<int>& row : m_BattleConfig->RefreshTimeNode()) {
        const int t = ValueAt(row, 0);
        const int f = ValueAt(row, 1);
        m_CreateEnemyBatchs.push_back(Batch{t, false});
        ISShowTip[t] = f == 1;
        ISShowTalk[t] = f == 2;
        // Only 3 and -3 make an entry, because StartDueBatch reads a missing key as "leave the
        // camera alone" and a false value as "restore the view".
        if (f == 3 || f == -3) ISCloseUpView[t] = f == 3;
    }
}

int BattleEnemyManagerChapter::StartedWaves() const {
    return static_cast<int>(std::count_if(m_CreateEnemyBatchs.begin(), m_CreateEnemyBatchs.end(),
                                          [](const Batch& b) { return b.started; }));
}

int BattleEnemyManagerChapter::NaturalWaves() const {
    return m_BattleConfig != nullptr ? static_cast<int>(m_BattleConfig->NaturalRefresh().size()) : 0;
}

// The pointer leads into the config's own table, and the wave routines keep it across waits, so
// that table must stay alive and unchanged while they run. A wave outside the table gives null,
// and callers then do nothing more for it.
const std::vector<int>* BattleEnemyManagerChapter::NaturalRefreshRow(int wave) const {
    if (m_BattleConfig == nullptr || wave < 0 || wave >= NaturalWaves()) return nullptr;
    return &m_BattleConfig->NaturalRefresh()[static_cast<size_t>(wave)];
}

// Returns a copy, which a routine can keep across its waits. A wave without a library gets an
// empty one.
std::vector<std::vector<int>>
BattleEnemyManagerChapter::WaveLib(const std::vector<std::vector<std::vector<int>>>& libs, int wave) const {
    return wave >= 0 && static_cast<size_t>(wave) < libs.size() ? libs[static_cast<size_t>(wave)]
                                                                : std::vector<std::vector<int>>{};
}

// Stops whatever the host is running before starting the new routine, so at most one wave or
// top-up routine runs on it. If the host is missing or inactive, the routine is dropped without
// being started.
void BattleEnemyManagerChapter::StartOnAutoCreate(engine::Routine routine) {
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager != nullptr ? manager->BattleAutoCreateEnemyCoroutine() : nullptr;
    if (host == nullptr || !host->IsActiveAndEnabled()) return;
    host->StopAllRoutines();
    StartOn(*host, std::move(routine));
}

// Starts at most one wave per call, the first in list order that is due and not yet started. If
// two are overdue, the second follows on a later frame. The wave is marked as started before
// anything else happens, so it cannot be picked again.
bool BattleEnemyManagerChapter::StartDueBatch() {
    const float passed = BattleTimerManager::Instance().BattlePassedTime();
    for (size_t i = 0; i < m_CreateEnemyBatchs.size(); ++i) {
        Batch& batch = m_CreateEnemyBatchs[i];
        if (batch.started || static_cast<float>(batch.startTime) > passed) continue;
        batch.started = true;
        const int t = batch.startTime;
        if (ISShowTip[t]) ShowHordeWarning();
        if (ISShowTalk[t]) BattleUIManager::Instance().ShowTalkPanel(static_cast<float>(t));
        if (auto closeUp = ISCloseUpView.find(t); closeUp != ISCloseUpView.end()) {
            if (closeUp->second)
                BattleSceneStuffManager::Instance().CloseUpView(12.f, 1.f);
            else
                BattleSceneStuffManager::Instance().RestoreCloseUpView();
        }
        DealBattleBatch(static_cast<int>(i));
        return true;
    }
    return false;
}

// Switches the battle to the given wave. Column 8 of its row packs two digits: tens give the
// position type, units the clearing mode. So 12 means type 1 and clear mode 2, while 21 means type
// 2 and clear mode 1. Codes 11 to 19 also make the wave an enclosure fight. The index is stored
// before the row is checked, so a wave without a row still moves m_FightTime on.
void BattleEnemyManagerChapter::DealBattleBatch(int index) {
    m_FightTime = index;
    // The last wave is flagged as it starts, not when it is complete: from here on top-ups stop
    // and deaths drop no boxes.
    if (index == NaturalWaves() - 1) {
        m_IsAllRefreshComplete = true;
        m_IsLastFightTime = true;
        fw::Log::Info("已经刷新到最大波次");
    }
    const std::vector<int>* natural = NaturalRefreshRow(index);
    if (natural == nullptr) return;
    StopCreateEnemyByFightTime();
    const int code = ValueAt(*natural, 8);
    m_BatchShowPosType = code / 10;
    if (code >= 11 && code <= 19) {
        m_IsSpecialBatchWar = true;
        // Column 1 is the wave's elite count; CountEnclosureRemoval lowers this figure until the
        // enclosure ends.
        m_SpecialBatch = ValueAt(*natural, 1);
    } else {
        m_IsSpecialBatchWar = false;
        m_SpecialBatch = 0;
    }
    // The first wave has nothing before it to clear, so its units digit is ignored.
    if (index > 0) {
        const int clear = code % 10;
        if (clear == 1 || clear == 2) {
            fw::Log::Info(fw::Text::Format(clear == 1 ? "1.干掉第{0}波激活和未激活的怪"
                                                      : "2.干掉第{0}波屏幕以外的激活和未激活的怪",
                                           index));
            // Enemies that never entered play vanish without a death.
            for (Enemy* enemy : CreatedEnemies())
                enemy->HideSelf(true);
            m_CreateEnemyList.clear();
            // Active enemies are only marked here; the wave routine kills them. Mode 1 marks all
            // of them and leaves their drops as they are. Mode 2 marks just the normal ones out of
            // view and turns off their drops, so elites and whatever the player can see stay in
            // the fight.
            for (Enemy* enemy : ActiveEnemies()) {
                if (clear == 2) {
                    if (enemy->GetEnemyType() != EnemyType::NORMAL ||
                        IsInCameraView(enemy->CachedTransform().Position()))
                        continue;
                    enemy->SetCanDropItemOrExp(false);
                }
                m_ClearBatchList.emplace_back(enemy);
            }
        }
    }
    // Lowered before the new wave is created, so that a wave of position type 2 or 3 is held back
    // until AddEnemy has counted it in full.
    m_IsCanActiveEnemy = false;
    if (m_SpecialBatch > 0) BattleManager::Instance().DealSpecialBattle(true);
    fw::Log::Info(fw::Text::Format("开始刷新第{0}波怪", index + 1));
    StartCreateEnemyByFightTime();
}

bool BattleEnemyManagerChapter::IsFightTimesLessConfigTimes() {
    return m_FightTime < NaturalWaves();
}

bool BattleEnemyManagerChapter::IsEnemyNumMax() {
    return static_cast<int>(ActiveEnemyCount()) >= m_BattleBatchEnemyMaxLimit;
}

// For position types 2 and 3 the wave enters play as a whole: nothing is released until every
// planned enemy has been shown, then num covers the entire waiting list. Other types follow the
// base's rule.
bool BattleEnemyManagerChapter::IsSCanActive(int& num) {
    if (m_BatchShowPosType == 2 || m_BatchShowPosType == 3) {
        if (!m_IsCanActiveEnemy) return false;
        num = static_cast<int>(m_CreateEnemyList.size());
        return true;
    }
    return BattleEnemyManagerBase::IsSCanActive(num);
}

// Type 3 takes its candidates from m_RD_EDBPs and type 2 from m_4vertexs. Each point is snapped to
// the navigation mesh within 1.5 or 2.5 units, and points that are gone or too far from it drop
// out. One of the rest is picked at random; if none is left, the base chooses the position.
engine::Vector3 BattleEnemyManagerChapter::GetActivePos(int batchShowPosType) {
    bornPoints.clear();
    const auto collect = [this](const std::vector<engine::Ref<engine::Transform>>& points, float within) {
        for (const auto& point : points)
            if (const engine::Transform* t = point.Get())
                if (auto hit = CommonUtility::NavMeshSamplePosition(t->Position(), within, 5))
                    bornPoints.push_back(*hit);
    };
    if (batchShowPosType == 3) collect(m_RD_EDBPs, 1.5f);
    if (batchShowPosType == 2) collect(m_4vertexs, 2.5f);
    if (!bornPoints.empty())
        return bornPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bornPoints.size())))];
    if (batchShowPosType > 1) fw::Log::Error("未重置位置");
    return BattleEnemyManagerBase::GetActivePos(batchShowPosType);
}

// Creates one natural wave in order: kill the marked leftovers, read the wave's limits, work out
// the numbers, then issue elites before normals. The wave index is copied at the start, so the
// table lookups and logs keep to the same wave across the waits.
engine::Routine BattleEnemyManagerChapter::DoCreateEnemyByFightTime() {
    const int w = m_FightTime;
    const std::vector<int>* natural = NaturalRefreshRow(w);
    if (natural == nullptr) co_return;
    m_IsCurWaveRefreshComplete = false;
    // The previous wave's enemies marked for clearing die now, the first ones at once and the rest in
    // slices of about a tenth of the list a frame.
    if (!m_ClearBatchList.empty()) {
        const std::vector<fw::EntityHandle<Enemy>> clearList = std::move(m_ClearBatchList);
        // A moved-from vector has no guaranteed contents, so it is emptied explicitly before new
        // enemies are marked in it.
        m_ClearBatchList.clear();
        const size_t n = clearList.size();
        const size_t slice = std::max<size_t>(1, n / 10);
        // With 50 enemies a slice is 5: indexes 0 to 15 die in the first frame, then five per
        // frame. Handles are used because an enemy may disappear during the waits; its handle then
        // gives null and is skipped.
        for (size_t k = 0; k < n; ++k) {
            if (Enemy* enemy = clearList[k].Get()) enemy->EnemyDie();
            if (k >= 11 && k % slice == 0) co_await engine::NextFrame{};
        }
    }
    const std::vector<int> timeNode = static_cast<size_t>(w) < m_BattleConfig->RefreshTimeNode().size()
                                          ? m_BattleConfig->RefreshTimeNode()[static_cast<size_t>(w)]
                                          : std::vector<int>{};
    // Columns 2 and 3 count only when the row has at least four entries. Otherwise there is a
    // pause after every enemy and the global limit applies.
    const bool full = timeNode.size() >= 4;
    m_NumberOfIntervals = full ? std::max(1, timeNode[2]) : 1;
    m_BattleBatchEnemyMaxLimit = full ? timeNode[3] : ConfiguredEnemyLimit();
    fw::Log::Info(fw::Text::Format("屏幕怪物上限:{0}", m_BattleBatchEnemyMaxLimit));
    const int normal = ValueAt(*natural, 0);
    int elite = ValueAt(*natural, 1);
    const int spread = ValueAt(*natural, 2);
    const int airDrop = ValueAt(*natural, 3);
    const int bornPointNum = ValueAt(*natural, 6);
    // Column 7 is a percentage, so 150 gives a factor of 1.5; a row too short to have it means 1.
    const float difficulty = natural->size() >= 8 ? static_cast<float>((*natural)[7]) / 100.f : 1.f;
    // Counted after the clearing above, so enemies that have just died do not take up room.
    // Created enemies still waiting to enter play do count.
    int alive = static_cast<int>(CreatedEnemies().size());
    for (Enemy* enemy : ActiveEnemies())
        if (!enemy->IsDead()) ++alive;
    // Uses the global limit rather than the wave's own, which serves the active-enemy check and
    // the top-ups.
    const int createNum = CreateNumber(ConfiguredEnemyLimit(), alive, normal + elite, m_BatchShowPosType);
    fw::Log::Warning(fw::Text::Format("开始生成自然波数：【{0}】怪物数量：小怪={1}，精英={2}", w + 1,
                                      createNum - elite, elite));
    if (bornPointNum > 0) ShowHordeWarning();
    if (airDrop > 0) BattleAirDropManager::Instance().StartCreateAirDrop(airDrop);
    // The spread in seconds is divided over the wanted number: 20 seconds for 35 normals and 5
    // elites gives 0.5 seconds per pause. The test avoids dividing by zero for an empty wave.
    const float waitTime =
        normal + elite > 0 ? static_cast<float>(spread) / static_cast<float>(normal + elite) : 0.f;
    // Start time and planned number are filed under the one-based wave number, the same number
    // enemies carry as BatchNum. They must be set before the first enemy is created, as AddEnemy
    // compares against them.
    m_EnemyCreateTimes[w + 1] = GameClock::Now();
    m_EnemyCreateBatchs[w + 1] = createNum;
    if (elite > 0) {
        const BattleRandEvent* events = BattleManager::Instance().GetBattleRandEvent();
        const std::vector<float>* extra = nullptr;
        // The extra elite takes the place of a normal: the normals below are createNum minus
        // elite, so 40 planned with 5 elites becomes 6 and 34, and the planned total still fits as
        // long as it exceeds the elite count.
        if (events != nullptr && events->GetRandEventData(1009, extra)) ++elite;
        co_await CreateAutoEnemyList(elite, WaveLib(m_BattleConfig->NaturalRefreshLibElite(), w), waitTime,
                                     bornPointNum, difficulty);
    }
    if (createNum > 0)
        co_await CreateAutoEnemyList(createNum - elite, WaveLib(m_BattleConfig->NaturalRefreshLibNormal(), w),
                                     waitTime, bornPointNum, difficulty);
    fw::Log::Warning(fw::Text::Format("自然波数【{0}】怪物生成完成！", w + 1));
    m_IsCurWaveRefreshComplete = true;
    // OnUpdate runs this hold down only while the wave is marked complete, so top-ups and the
    // end-of-battle notice wait two more seconds after the last creation.
    m_NoCheckTime = 2.f;
    if (w == NaturalWaves() - 1) {
        fw::Log::Warning("所有怪物生成完成！");
        m_IsAllRefreshComplete = true;
    }
}

engine::Routine BattleEnemyManagerChapter::CreateAutoEnemyList(int enemyNum,
                                                               std::vector<std::vector<int>> natualRefreshLib,
                                                               float waitTime, int bornPointNum,
                                                               float difficultRota) {
    // Chapter enemies are shown at the origin and take their place when they are put into play.
    (void)bornPointNum;
    // Ends early once the battle is finished. A draw of type 0 creates nothing and also skips the
    // pause for that turn.
    for (int i = 0; i < enemyNum; ++i) {
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        const int typeId = CommonUtility::GetWeightID(natualRefreshLib);
        if (typeId == 0) continue;
        std::shared_ptr<EnemyData> data = NaturalEnemyData(typeId, difficultRota);
        data->Position = engine::Vector3();
        data->ShowPosType = m_BatchShowPosType;
        // One-based, to match the keys the wave routine used for its planned number and start
        // time.
        data->BatchNum = m_FightTime + 1;
        CreateSingleEnemy(std::move(data));
        // The static test values replace the wave's figures only when test data is switched on and
        // they are positive.
        const int intervals = IsTestData() && NumberOfIntervals > 0 ? NumberOfIntervals : m_NumberOfIntervals;
        const float wait = IsTestData() && WaitTime > 0.f ? WaitTime : waitTime;
        // Pauses after index 0 and then after every further group: with 3 intervals the pauses
        // follow the 1st, 4th and 7th enemy. The max keeps the divisor at one or more.
        if (i % std::max(1, intervals) == 0) co_await engine::WaitSeconds{wait};
    }
}

// ---------------------------------------------------------------- counting a shown wave

bool BattleEnemyManagerChapter::AddEnemy(Enemy* enemy) {
    if (!BattleEnemyManagerBase::AddEnemy(enemy)) return false;
    if (enemy->GetEnemyType() == EnemyType::BOSS) m_Boss = fw::EntityHandle<Enemy>(enemy);
    const std::shared_ptr<EnemyData>& data = enemy->GetEnemyData();
    const int batch = data ? data->BatchNum : -1;
    if (batch >= 0) {
        const int shown = ++m_EnemyBatchEntitys[batch];
        auto planned = m_EnemyCreateBatchs.find(batch);
        // Tested for equality, so the message and the unlock come once per planned number; top-up
        // enemies carry the same wave number and push the tally beyond it.
        if (planned != m_EnemyCreateBatchs.end() && shown == planned->second) {
            const auto began = m_EnemyCreateTimes.find(batch);
            // Ticks are 100 nanoseconds long here, so 10000 of them make the millisecond that the
            // log reports.
            const int64_t ms = began != m_EnemyCreateTimes.end()
                                   ? GameClock::Now().Subtract(began->second).Ticks() / 10000
                                   : 0;
            fw::Log::Info(fw::Text::Format("第【{0}】波,数量 {1},结束创建用时：{2}毫秒", batch, shown, ms));
            m_IsCanActiveEnemy = true;
        }
    }
    return true;
}

// ---------------------------------------------------------------- the frame

void BattleEnemyManagerChapter::AddTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    m_OnTargetEnemyUpdateEvent.push_back(listener);
}

// Removes the first equal listener only, so one that was added twice needs two removals. An
// unknown listener is ignored.
void BattleEnemyManagerChapter::RemoveTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    auto it = std::find(m_OnTargetEnemyUpdateEvent.begin(), m_OnTargetEnemyUpdateEvent.end(), listener);
    if (it != m_OnTargetEnemyUpdateEvent.end()) m_OnTargetEnemyUpdateEvent.erase(it);
}

void BattleEnemyManagerChapter::OnUpdate(float deltaTime, float realDeltaTime) {
    BattleEnemyManagerBase::OnUpdate(deltaTime, realDeltaTime);
    // A paused frame, with no time passed, starts no wave and runs down no hold time.
    if (deltaTime <= 0.f || !IsCanCreateEnemy) return;
    if (!StartDueBatch()) {
        // The battle counts as cleared when the last wave in the time list has been issued, its
        // hold is over and no enemy is waiting or active. It is tested only when no wave started
        // this frame, and the listeners are told again on each frame for which it still holds.
        if (m_IsCurWaveRefreshComplete && m_NoCheckTime <= 0.f &&
            m_FightTime == static_cast<int>(m_CreateEnemyBatchs.size()) - 1 && CreatedEnemies().empty() &&
            ActiveEnemies().empty()) {
            // A copy: a listener may finish the battle and remove itself.
            const auto listeners = m_OnTargetEnemyUpdateEvent;
            for (const auto& listener : listeners)
                listener(0);
        }
    }
    if (m_IsCurWaveRefreshComplete && m_NoCheckTime > 0.f) {
        m_NoCheckTime -= deltaTime;
        if (m_NoCheckTime <= 0.f) {
            m_NoCheckTime = 0.f;
            fw::Log::Info("保护时间已过");
        }
    }
    // Comes after the countdown, so a top-up can start in the very frame the hold ends.
    DoReplenishEnemyCheck();
}

// Says that nothing more is waiting to enter play from the last wave; active enemies may still be
// alive.
bool BattleEnemyManagerChapter::IsLastEnemiesOut() const {
    return m_IsLastFightTime && m_IsCurWaveRefreshComplete && CreatedEnemies().empty();
}

// Refills the field between waves once the configured battle time is reached, but not during the
// last wave, an enclosure fight, a running creation or the hold time.
void BattleEnemyManagerChapter::DoReplenishEnemyCheck() {
    const GameConfigInfo* config = Config();
    const float replenishTime = config != nullptr ? config->BATTLE_REPLENISH_TIME : 0.f;
    if (BattleTimerManager::Instance().BattlePassedTime() < replenishTime || !m_IsCurWaveRefreshComplete ||
        m_IsLastFightTime || m_IsSpecialBatchWar || m_NoCheckTime > 0.f)
        return;
    // Waiting enemies count as well as active ones, since they will soon fill the field. With
    // limit 100, 60 active and 10 waiting, the gap is 30, so 20 are created over 0.2 seconds. A
    // gap of 15 or less is left alone, and a refill stays 10 short of the limit.
    const int gap = m_BattleBatchEnemyMaxLimit - static_cast<int>(ActiveEnemyCount()) -
                    static_cast<int>(CreatedEnemies().size());
    if (gap <= 15 || !IsNeedActiveEnemyLessLimitCreateEnemy() || !IsFightTimesLessConfigTimes()) return;
    fw::Log::Info(
        fw::Text::Format("低于{0}怪,继续刷新第{1}波怪", m_BattleBatchEnemyMaxLimit, m_FightTime + 1));
    const int count = gap - 10;
    // Marked at once: the routine starts on the host's next step.
    m_IsCurWaveRefreshComplete = false;
    StartOnAutoCreate(ReplenishEnemy(count, static_cast<float>(count) * 0.01f));
}

// Adds normal enemies from the current wave's library at its difficulty. The caller passes at
// least 6 as count, so the division for the pause has a non-zero divisor.
engine::Routine BattleEnemyManagerChapter::ReplenishEnemy(int count, float duration) {
    const int w = m_FightTime;
    const std::vector<int>* natural = NaturalRefreshRow(w);
    if (natural == nullptr) co_return;
    m_IsCurWaveRefreshComplete = false;
    const int bornPointNum = ValueAt(*natural, 6);
    const float difficulty = natural->size() >= 8 ? static_cast<float>((*natural)[7]) / 100.f : 1.f;
    // The hold does not run down while creation is marked incomplete, so the whole of it is still
    // ahead when the routine ends.
    m_NoCheckTime = duration + 2.f;
    fw::Log::Warning(fw::Text::Format("补充生成第【{0}】波的怪物数量：小怪={1}", w + 1, count));
    if (bornPointNum > 0) ShowHordeWarning();
    co_await CreateAutoEnemyList(count, WaveLib(m_BattleConfig->NaturalRefreshLibNormal(), w),
                                 duration / static_cast<float>(count), bornPointNum, difficulty);
    fw::Log::Warning(fw::Text::Format("补充生成第【{0}】波怪物生成完成！", w + 1));
    m_IsCurWaveRefreshComplete = true;
}

// ---------------------------------------------------------------- trigger waves and target counts

void BattleEnemyManagerChapter::OnTriggerCreateRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleEnemyTriggerCreateRequestEventArgs&>(e);
    if (m_BattleConfig == nullptr) return;
    int count = 0;
    float wait = 0.f;
    bool found = false;
    // There is no early exit, so if several rows name the same trigger point, the last one decides
    // the count and the spread.
    for (const std::vector<std::string>& row : m_BattleConfig->TriggerRefresh()) {
        if (row.empty() || row[0] != request.TriggerPoint) continue;
        found = true;
        count = row.size() > 1 ? std::atoi(row[1].c_str()) : 0;
        const float spread = row.size() > 2 ? static_cast<float>(std::atof(row[2].c_str())) : 0.f;
        wait = count > 0 ? spread / static_cast<float>(count) : 0.f;
    }
    if (!found || count < 1) return;
    // Counted before the bounds are checked, so the first wave is number 1 and uses library 0. A
    // request for an unknown point or with a count below one uses up no number.
    ++m_TriggerTime;
    const SaveBaseConfigInfo* scene = m_Mode != nullptr ? m_Mode->GetSceneCommonConfig() : nullptr;
    const int stageTriggerNum = scene != nullptr ? scene->stageTriggerNum : 0;
    // Every library entry serves one trigger wave: the scene's allowance and the number of libraries
    // both bound the waves, the last library included.
    const int libraries = static_cast<int>(m_BattleConfig->TriggerRefreshLib().size());
    if (m_TriggerTime > stageTriggerNum || m_TriggerTime > libraries) return;
    // Raised by the full count before any enemy exists, so the number shown to the player covers
    // the whole wave from the start.
    m_TargetEnemyNumber += count;
    BattleUIManager::Instance().UpdateLeftEnemyNumber(m_TargetEnemyNumber);
    fw::Log::Warning(fw::Text::Format("触发刷新:create_number:{0},触发波次:{1}/{2}", count, m_TriggerTime,
                                      stageTriggerNum));
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager != nullptr ? manager->BattleTriggerCreateEnemyCoroutine() : nullptr;
    // Running routines on this host are not stopped, so trigger waves may overlap; the natural
    // waves' host allows only one at a time.
    if (host != nullptr && host->IsActiveAndEnabled())
        StartOn(*host, CreateTriggerEnemies(request.TriggerPoint, count, wait, m_TriggerTime - 1,
                                            EntriesOf(request.BornInfoList)));
}

// The name and the born list are taken by value: the routine goes on after the event handler has
// returned, and references into the request could then dangle.
engine::Routine
BattleEnemyManagerChapter::CreateTriggerEnemies(std::string triggerPoint, int count, float wait, int libIndex,
                                                std::vector<MonsterBornRelatedInfo> bornInfoList) {
    const std::vector<std::vector<int>> lib = WaveLib(m_BattleConfig->TriggerRefreshLib(), libIndex);
    for (int i = 0; i < count; ++i) {
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        // A random born entry is drawn for every enemy, so one group may be used several times.
        // With no entries, or a draw of type 0, nothing is created but the pause still passes.
        if (!bornInfoList.empty()) {
            const MonsterBornRelatedInfo& born = bornInfoList[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(bornInfoList.size())))];
            const int typeId = CommonUtility::GetWeightID(lib);
            if (typeId > 0) {
                std::shared_ptr<EnemyData> data = TriggerEnemyData(typeId, born);
                m_TriggerWaveEnemies[triggerPoint] += CreateEnemyByGroup(born.bornGroupName, 1, data);
            }
        }
        co_await engine::WaitSeconds{wait};
    }
}

void BattleEnemyManagerChapter::OnTargetNumUpdateRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    m_TargetEnemyNumber += static_cast<const BattleEnemyTargetNumUpdateRequestEventArgs&>(e).ChangeNumber;
}

// ---------------------------------------------------------------- the boss

void BattleEnemyManagerChapter::CreateBossEnemy() {
    const int bossId = m_BattleConfig != nullptr ? m_BattleConfig->NaturalRefreshLibBoss() : 0;
    if (bossId <= 0) return;
    auto data = MakeEntityData<EnemyData>(bossId);
    data->Name = "Boss";
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = bossId == 4010 ? engine::Vector3(2.f, 2.f, 2.f) : engine::Vector3(1.f, 1.f, 1.f);
    data->m_EnemyType = EnemyType::BOSS;
    data->Height = 2.f;
    const SaveBaseConfigInfo* config = m_Mode != nullptr ? m_Mode->GetSceneCommonConfig() : nullptr;
    const std::vector<std::string>* names =
        config != nullptr ? &config->bossWarInfo.bossBornPosNameList : nullptr;
    if (names != nullptr && !names->empty()) {
        const std::string& group = names->front();
        if (BornGroups().Find(group) != nullptr) {
            CreateEnemyByGroup(group, 1, data);
            return;
        }
        // A boss point that is a scene object of its own, not a born group.
        if (engine::GameObject* point = FindSceneObject(group)) {
            data->Position = point->GetTransform().Position();
            CreateSingleEnemy(data);
            return;
        }
    }
    // Without a boss group the mode would wait for a boss that never comes: it stands near the squad.
    fw::Log::Error("场景配置中未配置Boss的出生点！");
    // The first point around the squad is used; if there is none, the boss takes the squad's own
    // position.
    const std::vector<engine::Vector3> near = GetRoleRoundPoints(BossNearSquadDistance);
    if (!near.empty())
        data->Position = near.front();
    else if (PlayerSystem* squad = BattleManager::Instance().GetMainRole())
        data->Position = squad->CachedTransform().Position();
    CreateSingleEnemy(data);
}

// Looks among the active enemies first and then among those still waiting, so the boss is found
// before it enters play. One that is not a SkillEnemy is passed over, and null means there is
// none.
SkillEnemy* BattleEnemyManagerChapter::GetBossEnemy() const {
    for (Enemy* enemy : ActiveEnemies())
        if (enemy->GetEnemyType() == EnemyType::BOSS)
            if (auto* boss = dynamic_cast<SkillEnemy*>(enemy)) return boss;
    for (Enemy* enemy : CreatedEnemies())
        if (enemy->GetEnemyType() == EnemyType::BOSS)
            if (auto* boss = dynamic_cast<SkillEnemy*>(enemy)) return boss;
    return nullptr;
}

} // namespace game
