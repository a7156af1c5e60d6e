/*
 * Runs a battle's timed waves as one coroutine and keeps the number of enemies still to kill in
 * step with them. DoCreateEnemyByFightTime advances m_FightTime through the mode's rows, gives the
 * elites and then the normal enemies to CreateWaveGroup, and waits out the row's pause. Successful
 * removals and empty draws both lower the target, and AnnounceTarget hands the new number to the
 * listeners. A run that meets a full field ends and leaves a flag, which CheckCreateEnemy turns
 * into a fresh run after a removal. Init must come before the first run, and the mode's table must
 * stay in place while a wave is being created.
 */
#include "game/battle/spawn/BattleEnemyManagerTimedWaves.h"

#include <algorithm>
#include <utility>

#include "framework/EntityComponent.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/core/GameEntry.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"

namespace game {

namespace {

const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

} // namespace

// `numbers` must be at least 2, since the first two entries are read after nothing but the size
// test. With numbers = 5, the rows {10, 2, 30, 0, 5} and {8, 1, 20} total 12: the short second row
// adds nothing.
int BattleEnemyManagerTimedWaves::TotalOfWaveRows(const std::vector<std::vector<int>>& rows, size_t numbers,
                                                  int configId) {
    int total = 0;
    for (const std::vector<int>& row : rows) {
        if (row.size() != numbers) {
            fw::Log::Error(fw::Text::Format("战斗配置id={0}数据有问题,每波怪物配置参数必须是{1}个！",
                                            configId, numbers));
            continue;
        }
        total += row[0] + row[1];
    }
    return total;
}

void BattleEnemyManagerTimedWaves::Init() {
    // Cleared before the base runs, so nothing the base starts can act on a retry left from an
    // earlier battle.
    m_RetryAfterRemoval = false;
    BattleEnemyManagerBase::Init();
}

void BattleEnemyManagerTimedWaves::Clear() {
    BattleEnemyManagerBase::Clear();
    // Cleared last, so the flag ends false whatever the base's clearing does in between.
    m_RetryAfterRemoval = false;
}

// ---------------------------------------------------------------- the target number

void BattleEnemyManagerTimedWaves::SetTargetEnemyNumber(int number) {
    m_TargetEnemyNumber = number;
    AnnounceTarget();
}

void BattleEnemyManagerTimedWaves::AnnounceTarget() {
    // Stored before the listeners run, so one that reads it finds the number being announced. The
    // loop reads the member for each call: if a listener changes the target, the listeners after
    // it receive the newer number.
    m_LastAnnounced = m_TargetEnemyNumber;
    // A copy: a listener may finish the battle and remove itself.
    const auto listeners = m_OnTargetEnemyUpdateEvent;
    for (const auto& listener : listeners)
        listener(m_TargetEnemyNumber);
}

void BattleEnemyManagerTimedWaves::AddTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    m_OnTargetEnemyUpdateEvent.push_back(listener);
}

void BattleEnemyManagerTimedWaves::RemoveTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    // Drops the first equal entry only, so a listener added twice must be removed twice. An
    // unknown listener changes nothing.
    auto it = std::find(m_OnTargetEnemyUpdateEvent.begin(), m_OnTargetEnemyUpdateEvent.end(), listener);
    if (it != m_OnTargetEnemyUpdateEvent.end()) m_OnTargetEnemyUpdateEvent.erase(it);
}

bool BattleEnemyManagerTimedWaves::RemoveEnemy(Enemy* enemy) {
    const bool removed = BattleEnemyManagerBase::RemoveEnemy(enemy);
    AfterRemoval(removed);
    return removed;
}

bool BattleEnemyManagerTimedWaves::RemoveEnemy(int enemyEntityId) {
    // The base's removal by id ends in the removal by enemy when the entity is still shown.
    fw::EntityComponent* entities = GameEntry::Entity();
    // A shown enemy goes straight to the overload above, which calls AfterRemoval itself. Through
    // the base's removal by id that override would run as well, and the target would fall by two
    // for one enemy.
    if (fw::Entity* entity = entities != nullptr ? entities->GetEntity(enemyEntityId) : nullptr)
        if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic())) return RemoveEnemy(enemy);
    const bool removed = BattleEnemyManagerBase::RemoveEnemy(enemyEntityId);
    AfterRemoval(removed);
    return removed;
}

void BattleEnemyManagerTimedWaves::AfterRemoval(bool removed) {
    // A removal the base refused leaves the target alone, so asking twice for the same enemy
    // counts it once.
    if (!removed) return;
    --m_TargetEnemyNumber;
    AnnounceTarget();
    if (m_IsAllRefreshComplete)
        fw::Log::Warning(fw::Text::Format("活着的怪物数量 = {0},剩余的怪物数量 = {1}", ActiveEnemyCount(),
                                          m_TargetEnemyNumber));
}

void BattleEnemyManagerTimedWaves::CheckCreateEnemy(int enemyEntityId) {
    // A run that found the field full would otherwise never come again while the field stays above the
    // lower limit, and the target it counts could never be reached: the first removal starts it.
    if (m_RetryAfterRemoval && IsFightTimesLessConfigTimes()) {
        // Cleared before the start, because the new run may find the field full again and set the
        // flag anew; clearing it afterwards would lose that request.
        m_RetryAfterRemoval = false;
        fw::Log::Warning("场上怪物已低于上限，继续创建下一波怪!");
        StartCreateEnemyByFightTime();
        // The base's own check is skipped here, so one removal cannot start two runs.
        return;
    }
    BattleEnemyManagerBase::CheckCreateEnemy(enemyEntityId);
}

// ---------------------------------------------------------------- the waves

bool BattleEnemyManagerTimedWaves::IsFightTimesLessConfigTimes() {
    const WaveTable table = Waves();
    // m_FightTime is the index of the last row started. With 4 rows, 0 to 2 allow another wave and
    // 3 does not. The cast comes before the subtraction, so an empty table gives -1 instead of a
    // huge unsigned number.
    return table.rows != nullptr && m_FightTime < static_cast<int>(table.rows->size()) - 1;
}

bool BattleEnemyManagerTimedWaves::IsEnemyNumMax() {
    const GameConfigInfo* config = Config();
    // Without a config or a cap setting the field counts as unlimited.
    if (config == nullptr || m_Member.cap == nullptr) return false;
    return static_cast<int>(ActiveEnemyCount()) >= config->*m_Member.cap;
}

engine::Routine BattleEnemyManagerTimedWaves::DoCreateEnemyByFightTime() {
    // One pass of the loop is one run: a wave, then its pause. The next run follows in the same routine,
    // as a fresh start on the host would.
    for (;;) {
        const WaveTable table = Waves();
        if (table.rows == nullptr || table.rows->size() < 2 || !IsFightTimesLessConfigTimes()) co_return;
        if (IsEnemyNumMax()) {
            // No wave is in progress when the run stops here, so the state must not read as one
            // still being created.
            m_IsCurWaveRefreshComplete = true;
            m_RetryAfterRemoval = true;
            co_return;
        }
        const int w = ++m_FightTime;
        m_IsCurWaveRefreshComplete = false;
        const std::vector<int>& row = (*table.rows)[static_cast<size_t>(w)];
        if (row.size() < m_Member.rowNumbers) {
            fw::Log::Error(fw::Text::Format("{0}：自然波数【{1}】的配置只有{2}个数，至少需要{3}个！",
                                            m_Member.name, w, row.size(), m_Member.rowNumbers));
            co_return;
        }
        // Both weight lists must have an entry for row w. They are checked before the wave is
        // recorded or an air drop starts, so a rejected row leaves neither behind.
        const auto lists = [&](const std::vector<std::vector<std::vector<int>>>* libs, const char* which) {
            if (libs != nullptr && static_cast<size_t>(w) < libs->size()) return true;
            fw::Log::Error(
                fw::Text::Format("{0}：自然波数【{1}】没有{2}怪物的权重列表！", m_Member.name, w, which));
            return false;
        };
        if (!lists(table.elite, "elite") || !lists(table.normal, "normal")) co_return;
        // A row starting 16, 4, 40 gives t = 40 / 20 = 2 seconds for both groups: the 4 elites
        // take about 8 seconds and the 16 normal enemies about 32.
        const int normal = row[0];
        const int elite = row[1];
        const int spread = row[2];
        // One enemy every spread / (normal + elite) seconds; a wave of none waits for nothing.
        const float t =
            normal + elite > 0 ? static_cast<float>(spread) / static_cast<float>(normal + elite) : 0.f;
        fw::Log::Warning(
            fw::Text::Format("开始生成自然波数：【{0}】怪物数量：小怪={1}，精英={2}", w, normal, elite));
        // The record must exist before the first group, because CountCreated adds to the record
        // held in m_CurrentRecord.
        m_CurrentRecord = RecordWave(w, normal, elite);
        if (m_Member.airDropPosition >= 0) {
            const int strategy = row[static_cast<size_t>(m_Member.airDropPosition)];
            if (strategy >= 1) BattleAirDropManager::Instance().StartCreateAirDrop(strategy);
        }
        m_CurrentList = "elite";
        // The weight list and the row are passed by value, so the group keeps its own copies
        // across its waits. Here `row` stays a reference into the mode's table and is read again
        // for the pause.
        co_await CreateWaveGroup(elite, (*table.elite)[static_cast<size_t>(w)], t, row);
        m_CurrentList = "normal";
        co_await CreateWaveGroup(normal, (*table.normal)[static_cast<size_t>(w)], t, row);
        fw::Log::Warning(fw::Text::Format("自然波数【{0}】怪物生成完成！", w));
        m_IsCurWaveRefreshComplete = true;
        // The last row ends the routine without its pause: with 4 rows that is w = 3.
        if (w >= static_cast<int>(table.rows->size()) - 1) {
            fw::Log::Warning("所有怪物生成完成！");
            m_IsAllRefreshComplete = true;
            co_return;
        }
        // The position must lie below the mode's rowNumbers, the only length checked above; the
        // defaults, 4 and 5, fit.
        const int pause = row[static_cast<size_t>(m_Member.pausePosition)];
        // The countdown is started, not awaited, so it runs alongside the wait below.
        if (m_Member.countdown) StartWaveCountdown(pause);
        fw::Log::Warning("等待间隔时间：" + std::to_string(pause));
        co_await engine::WaitSeconds{static_cast<float>(pause)};
    }
}

void BattleEnemyManagerTimedWaves::SkipEnemy(const char* list) {
    fw::Log::Warning(fw::Text::Format("{0}：自然波数【{1}】的{2}权重列表没有抽到怪物，目标数量减一",
                                      m_Member.name, m_FightTime, list));
    --m_TargetEnemyNumber;
    AnnounceTarget();
}

engine::Routine BattleEnemyManagerTimedWaves::CreateAutoWaveList(int count, std::vector<std::vector<int>> lib,
                                                                 float wait, int bornPointNum,
                                                                 float difficultRota) {
    // A copy: the list is reused by the next ask.
    const std::vector<engine::Vector3> points = GetAutoEnemyBornPointList(bornPointNum);
    // Taken once before the first wait, so a warning still names this group's list if
    // m_CurrentList changes later.
    const char* list = m_CurrentList;
    for (int i = 0; i < count; ++i) {
        // Tested for each enemy, since the battle may finish during the wait before it.
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        const int typeId = CommonUtility::GetWeightID(lib);
        // An empty draw also skips the wait. With count 10, wait 2 and three empty draws, 7
        // enemies are created over 14 seconds instead of 20.
        if (typeId == 0) {
            SkipEnemy(list);
            continue;
        }
        // An empty `points` means that no born-point count was asked for or that too few points
        // lie far enough away; the place is then left to CreateEnemyByAuto.
        std::shared_ptr<EnemyData> data = NaturalEnemyData(typeId, difficultRota);
        if (points.empty())
            CreateEnemyByAuto(std::move(data));
        else
            CreateEnemyByAutoWithBornList(std::move(data), points);
        CountCreated();
        co_await engine::WaitSeconds{wait};
    }
}

} // namespace game
