/*
 * Drives a chapter battle's enemies from the per-frame update. OnUpdate compares the battle time
 * with the start times copied from the battle row, and a due wave runs as a routine that picks
 * enemy types by weight and asks the base class to create them. Creation and showing are separate
 * steps: the routine raises a count of pending shows and AddEnemy lowers it, so a wave is complete
 * when its routine has ended and that count is back to zero. The battle row must be set before
 * Init, and no wave starts until IsCanCreateEnemy is switched on.
 */
#include "game/battle/BattleEnemyManagerChapter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleEnemyDeadResponseEventArgs.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeChapter.h"
#include "game/battle/BattleTimerManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/events/BattleBossShowRequestEventArgs.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/LaunchSettings.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleEntityDataPoolManager.h"

namespace game {

using chapterbattle::FindSceneObject;

namespace {

// Without the configuration the limit is 0, which IsEnemyNumMax reads as full even with no active
// enemy, since 0 >= 0.
int ConfiguredEnemyLimit() {
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    return info != nullptr ? info->BATTLE_ENEMY_MAX_LIMIT : 0;
}

bool IsTestData() {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    return test != nullptr && test->IsTestData;
}

// Configuration rows may be shorter than the columns read from them; a missing column gives the
// fallback instead of an access past the end.
int ValueAt(const std::vector<int>& row, size_t index, int fallback = 0) {
    return index < row.size() ? row[index] : fallback;
}

} // namespace

void BattleEnemyManagerChapter::Init() {
    BattleEnemyManagerBase::Init();
    IsCanCreateEnemy = false;
    m_IsAllRefreshComplete = false;
    m_Boss.Reset();
    m_IsBossRequested = false;
    m_AnnouncedBosses.clear();
    m_NumberOfIntervals = 1;
    // A starting value that lasts until the first wave runs; DoCreateEnemyByFightTime replaces it
    // with the wave's own limit when its time row has four values.
    m_BattleBatchEnemyMaxLimit = ConfiguredEnemyLimit();
    m_PendingShows = 0;
    InitCreateBatch();
    // The routine hosts are made on the manager's first frame; asked for now, they are there when the
    // first wave starts.
    CoroutineManager::Instance();
}

// The listeners are dropped as well, so they have to be added again after a Clear. The battle row
// given to SetBattleConfig stays.
void BattleEnemyManagerChapter::Clear() {
    BattleEnemyManagerBase::Clear();
    m_OnTargetEnemyUpdateEvent.clear();
    m_AnnouncedBosses.clear();
    m_Boss.Reset();
    m_CreateEnemyBatchs.clear();
    m_PendingShows = 0;
}

void BattleEnemyManagerChapter::SubscribeEvents() {
    BattleEnemyManagerBase::SubscribeEvents();
    SubscribeGameEvent(BattleEnemyDeadResponseEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleEnemyManagerChapter::OnEnemyDeadRemove));
}

// The handler is built anew from the same object and method, so this pair must name the same
// method as SubscribeEvents for the removal to match.
void BattleEnemyManagerChapter::UnsubscribeEvents() {
    BattleEnemyManagerBase::UnsubscribeEvents();
    UnsubscribeGameEvent(BattleEnemyDeadResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerChapter::OnEnemyDeadRemove));
}

void BattleEnemyManagerChapter::OnEnemyDeadRemove(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // After the base's handler has counted the kill: a dead enemy leaves the active list.
    RemoveEnemy(static_cast<const BattleEnemyDeadResponseEventArgs&>(e).EnemyEntityId);
}

// ---------------------------------------------------------------- natural waves

void BattleEnemyManagerChapter::InitCreateBatch() {
    m_CreateEnemyBatchs.clear();
    if (m_BattleConfig == nullptr) return;
    // The position in this list is the wave index used later to look up NaturalRefresh and the
    // libraries, so rows must not be sorted or skipped. A row {30, 1} becomes a wave due at second
    // 30 with the warning flag set.
    for (const std::vector<int>& row : m_BattleConfig->RefreshTimeNode())
        m_CreateEnemyBatchs.push_back(Batch{ValueAt(row, 0), ValueAt(row, 1), false});
}

int BattleEnemyManagerChapter::StartedWaves() const {
    return static_cast<int>(std::count_if(m_CreateEnemyBatchs.begin(), m_CreateEnemyBatchs.end(),
                                          [](const Batch& b) { return b.started; }));
}

// The pointer refers into the battle row, so it is valid only as long as that row is. A negative
// index or one past the last row gives null, which callers take as a wave without enemies.
const std::vector<int>* BattleEnemyManagerChapter::NaturalRefreshRow(int wave) const {
    if (m_BattleConfig == nullptr || wave < 0) return nullptr;
    const auto& rows = m_BattleConfig->NaturalRefresh();
    return static_cast<size_t>(wave) < rows.size() ? &rows[static_cast<size_t>(wave)] : nullptr;
}

bool BattleEnemyManagerChapter::StartDueBatch() {
    const float passed = BattleTimerManager::Instance().BattlePassedTime();
    for (size_t i = 0; i < m_CreateEnemyBatchs.size(); ++i) {
        Batch& batch = m_CreateEnemyBatchs[i];
        if (batch.started || static_cast<float>(batch.startTime) > passed) continue;
        // Marked before the wave is dealt with, so the next update moves on to a later row even
        // when this wave has nothing to create.
        batch.started = true;
        // The horde warning; the talk bubble and the camera's close-up come with the battle interface.
        if (batch.flag == 1) BattleUIManager::Instance().OpenBossWarningForm(2, 0);
        DealBattleBatch(static_cast<int>(i));
        return true;
    }
    return false;
}

// Records the wave index and then starts the creation routine, which reads the index back from
// m_FightTime. With three NaturalRefresh rows, index 2 is the last wave and sets the all-refreshed
// flag already at its start; OnUpdate therefore also waits for IsCurWaveRefreshComplete.
void BattleEnemyManagerChapter::DealBattleBatch(int index) {
    m_FightTime = index;
    const int waves =
        m_BattleConfig != nullptr ? static_cast<int>(m_BattleConfig->NaturalRefresh().size()) : 0;
    if (index == waves - 1) {
        m_IsAllRefreshComplete = true;
        fw::Log::Info("已经刷新到最大波次");
    }
    // There can be more start times than NaturalRefresh rows; such a wave still counts as started
    // but creates nothing.
    if (NaturalRefreshRow(index) == nullptr) return;
    fw::Log::Info(fw::Text::Format("开始刷新第{0}波怪", index + 1));
    StartCreateEnemyByFightTime();
}

void BattleEnemyManagerChapter::CheckCreateEnemy(int enemyEntityId) {
    // The waves of a chapter battle start by battle time only; a removed enemy ends an enclosure fight,
    // which comes with the spawning.
    (void)enemyEntityId;
}

bool BattleEnemyManagerChapter::IsFightTimesLessConfigTimes() {
    return m_BattleConfig != nullptr &&
           m_FightTime < static_cast<int>(m_BattleConfig->NaturalRefresh().size());
}

bool BattleEnemyManagerChapter::IsEnemyNumMax() {
    return static_cast<int>(ActiveEnemyCount()) >= m_BattleBatchEnemyMaxLimit;
}

engine::Routine BattleEnemyManagerChapter::DoCreateEnemyByFightTime() {
    // Kept in a local because the routine is suspended between creations, and a later wave may
    // change m_FightTime in the meantime.
    const int wave = m_FightTime;
    const std::vector<int>* natural = NaturalRefreshRow(wave);
    if (natural == nullptr) co_return;
    // Cleared before the first wait, so that OnUpdate cannot take the state of the previous wave
    // for this one.
    m_IsCurWaveRefreshComplete = false;
    const std::vector<int> timeNode = static_cast<size_t>(wave) < m_BattleConfig->RefreshTimeNode().size()
                                          ? m_BattleConfig->RefreshTimeNode()[static_cast<size_t>(wave)]
                                          : std::vector<int>{};
    const bool full = timeNode.size() >= 4;
    // At least 1, because CreateAutoEnemyList uses the value as a divisor in its modulo test.
    m_NumberOfIntervals = full ? std::max(1, timeNode[2]) : 1;
    m_BattleBatchEnemyMaxLimit = full ? timeNode[3] : ConfiguredEnemyLimit();
    fw::Log::Info(fw::Text::Format("屏幕怪物上限:{0}", m_BattleBatchEnemyMaxLimit));
    const int normal = ValueAt(*natural, 0);
    const int elite = ValueAt(*natural, 1);
    const int spread = ValueAt(*natural, 2);
    int alive = 0;
    for (Enemy* enemy : ActiveEnemies())
        if (!enemy->IsDead()) ++alive;
    // Room is counted against the configured limit, not the wave's own one, and includes enemies
    // created but not yet active. With a limit of 50, 10 created and 35 alive, 5 places remain; a
    // wave of 8 normal and 2 elite enemies is then cut to 5, that is 2 elites and 3 normals.
    const int room = ConfiguredEnemyLimit() - static_cast<int>(CreatedEnemies().size()) - alive;
    const int createNum = room <= 0 ? 5 : std::min(room, normal + elite);
    fw::Log::Info(fw::Text::Format("开始生成自然波数：【{0}】怪物数量：小怪={1}，精英={2}", wave + 1,
                                   createNum - elite, elite));
    if (ValueAt(*natural, 6) > 0) BattleUIManager::Instance().OpenBossWarningForm(2, 0);
    // The pause follows from the configured counts, not from the reduced number: 20 seconds for 8
    // normal and 2 elite enemies give 2 seconds. The test avoids a division by zero for a wave
    // with no enemies.
    const float waitTime =
        normal + elite > 0 ? static_cast<float>(spread) / static_cast<float>(normal + elite) : 0.f;
    // Yields a copy of the wave's library, which the creation routine then owns while it is
    // suspended. A wave without a library gets an empty one, and CreateAutoEnemyList ends at once
    // on that.
    const auto lib = [&](const auto& libs) {
        return static_cast<size_t>(wave) < libs.size() ? libs[static_cast<size_t>(wave)]
                                                       : std::vector<std::vector<int>>{};
    };
    // Elites come first and are awaited to the end before the normal enemies begin. The room
    // calculation reduces the normals, not the elites.
    if (elite > 0)
        co_await CreateAutoEnemyList(elite, lib(m_BattleConfig->NaturalRefreshLibElite()), waitTime);
    if (createNum - elite > 0)
        co_await CreateAutoEnemyList(createNum - elite, lib(m_BattleConfig->NaturalRefreshLibNormal()),
                                     waitTime);
    fw::Log::Info(fw::Text::Format("自然波数【{0}】怪物生成完成！", wave + 1));
    // Says that the requests are out, not that the enemies are visible; m_PendingShows covers the
    // rest.
    m_IsCurWaveRefreshComplete = true;
    if (wave == static_cast<int>(m_BattleConfig->NaturalRefresh().size()) - 1) {
        fw::Log::Info("所有怪物生成完成！");
        m_IsAllRefreshComplete = true;
    }
}

std::string BattleEnemyManagerChapter::DrawBornGroup() const {
    const std::vector<std::string>& names = BornPointNames();
    if (names.empty()) return {};
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

// Each library entry holds a type id and its weight: {{101, 70}, {102, 30}} gives the weights 70
// and 30. The index drawn from the weights is used on the library, so both lists must keep the
// same order. The library is taken by value because the routine outlives the call that started it.
engine::Routine BattleEnemyManagerChapter::CreateAutoEnemyList(int enemyNum,
                                                               std::vector<std::vector<int>> lib,
                                                               float waitTime) {
    std::vector<int> weights;
    for (const std::vector<int>& entry : lib)
        weights.push_back(ValueAt(entry, 1));
    for (int i = 0; i < enemyNum; ++i) {
        // Checked for each enemy, since the battle may end during one of the waits.
        if (m_Mode != nullptr && m_Mode->IsBattleFinish()) co_return;
        if (lib.empty()) co_return;
        const int typeId = ValueAt(lib[static_cast<size_t>(BattleModeChapter::GetWeightIndex(weights))], 0);
        if (typeId <= 0) continue;
        std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
        data->m_BronType = m_IsStandOut ? EnemyBronType::STANDOUT : EnemyBronType::CLIMBOUT;
        const std::string group = DrawBornGroup();
        // Adds the number the base reports; AddEnemy takes one off again for each non-boss enemy
        // that joins.
        if (!group.empty()) m_PendingShows += CreateEnemyByGroup(group, 1, data);
        const int intervals = IsTestData() && NumberOfIntervals > 0 ? NumberOfIntervals : m_NumberOfIntervals;
        const float wait = IsTestData() && WaitTime > 0.f ? WaitTime : waitTime;
        // With an interval of 3 the pauses come after i = 0, 3 and 6, so seven enemies appear as
        // one, then three, then three. An interval of 1 pauses after each enemy.
        if (i % intervals == 0 && wait > 0.f) co_await engine::WaitSeconds{wait};
    }
}

void BattleEnemyManagerChapter::AddTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    m_OnTargetEnemyUpdateEvent.push_back(listener);
}

void BattleEnemyManagerChapter::RemoveTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    // Removes the first equal entry, so a listener added twice must be removed twice.
    auto it = std::find(m_OnTargetEnemyUpdateEvent.begin(), m_OnTargetEnemyUpdateEvent.end(), listener);
    if (it != m_OnTargetEnemyUpdateEvent.end()) m_OnTargetEnemyUpdateEvent.erase(it);
}

void BattleEnemyManagerChapter::OnUpdate(float deltaTime, float realDeltaTime) {
    BattleEnemyManagerBase::OnUpdate(deltaTime, realDeltaTime);
    AnnounceActivatedBosses();
    // Boss announcements come before this test and so also happen in frames without game time or
    // before creation is allowed.
    if (deltaTime <= 0.f || !IsCanCreateEnemy) return;
    if (StartDueBatch()) return;
    if (!m_IsAllRefreshComplete || !IsCurWaveRefreshComplete() || !CreatedEnemies().empty() ||
        !ActiveEnemies().empty())
        return;
    // A copy: a listener may finish the battle and remove itself.
    const auto listeners = m_OnTargetEnemyUpdateEvent;
    for (const auto& listener : listeners)
        listener(0);
}

void BattleEnemyManagerChapter::AnnounceActivatedBosses() {
    for (Enemy* enemy : ActiveEnemies()) {
        if (enemy->GetEnemyType() != EnemyType::BOSS) continue;
        auto* boss = dynamic_cast<SkillEnemy*>(enemy);
        if (boss == nullptr) continue;
        const bool announced =
            std::any_of(m_AnnouncedBosses.begin(), m_AnnouncedBosses.end(),
                        [boss](const fw::EntityHandle<SkillEnemy>& h) { return h.Get() == boss; });
        if (announced) continue;
        // Remembered before the event is fired, so this boss is skipped in later updates.
        m_AnnouncedBosses.emplace_back(boss);
        const DRMonsterBase* row =
            DataTableUtility::LenientRow<DRMonsterBase>(boss->GetEnemyData()->MonsterId());
        // A boss without a monster row still gets its entrance, just without the timeline.
        const BossExhibitEnum type = row != nullptr && row->IsShowTimeLine()
                                         ? BossExhibitEnum::ENTER
                                         : BossExhibitEnum::ENTER_NO_TIMELINE;
        FireGameEvent(this, BattleBossShowRequestEventArgs::Create(type, fw::EntityHandle<SkillEnemy>(boss)));
    }
}

void BattleEnemyManagerChapter::CreateBossEnemy() {
    const SaveBaseConfigInfo* config = m_Mode != nullptr ? m_Mode->GetSceneCommonConfig() : nullptr;
    const std::vector<std::string>* names =
        config != nullptr ? &config->bossWarInfo.bossBornPosNameList : nullptr;
    engine::GameObject* point =
        names != nullptr && !names->empty() ? FindSceneObject(names->front()) : nullptr;
    if (point == nullptr) {
        fw::Log::Error("场景配置中未配置Boss的出生点！");
        return;
    }
    const int bossId = m_BattleConfig != nullptr ? m_BattleConfig->NaturalRefreshLibBoss() : 0;
    if (bossId <= 0) return;
    auto data = std::make_shared<EnemyData>(bossId);
    data->Position = point->GetTransform().Position();
    // Set before the creation so that AddEnemy can recognise the boss whenever it joins. The boss
    // is not added to m_PendingShows.
    m_IsBossRequested = true;
    CreateSingleEnemy(data);
}

bool BattleEnemyManagerChapter::AddEnemy(Enemy* enemy) {
    const bool added = BattleEnemyManagerBase::AddEnemy(enemy);
    // Bosses are left out because CreateBossEnemy does not count them. The test against zero
    // covers enemies no wave asked for: a negative count would keep IsCurWaveRefreshComplete
    // false.
    if (added && enemy->GetEnemyType() != EnemyType::BOSS && m_PendingShows > 0) --m_PendingShows;
    if (added && m_IsBossRequested && enemy->GetEnemyType() == EnemyType::BOSS && !m_Boss) {
        m_Boss = fw::EntityHandle<Enemy>(enemy);
        m_IsBossRequested = false;
    }
    return added;
}

// Searches the lists instead of using m_Boss, so it also finds a boss that is created but not yet
// active, or one that CreateBossEnemy did not request.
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
