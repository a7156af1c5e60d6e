#pragma once
// The timed waves that the mini-gun, road-of-trial, spider and story-guard battles share. A mode's wave
// rows read: 0 normal enemies, 1 elite enemies, 2 seconds over which the wave is spread, and further
// numbers the mode describes (an air-drop strategy, the pause after the wave in whole seconds, a
// born-point count or a refresh circle). Row 0 is the opening group, created by the battle flow; the
// routine creates rows 1 and later, one run per wave: the elites first, then the normal enemies, one
// every spread / (normal + elite) seconds, then the row's pause before the next wave. A removal that
// leaves fewer than BATTLE_ENEMY_MIN_LIMIT enemies in play starts the next wave at once when the mode
// allows it and the current wave is complete.
//
// The manager keeps the battle's target number (the enemies still to kill), announces each change of it
// to the mode's listeners, and records every wave it started with the enemies it actually created.
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/battle/spawn/ModeWaveLog.h"
#include "game/entity/BattleDelegates.h"

namespace game {

class GameConfigInfo;

// How one mode runs the shared timed waves.
struct TimedWaveMember {
    // The manager's name, given in the errors of its wave rows.
    const char* name = "";
    // The game setting that caps the enemies in play: no wave starts at or above it.
    int GameConfigInfo::*cap = nullptr;
    // The numbers every wave row must hold.
    size_t rowNumbers = 5;
    // The position of the air-drop strategy (started with the wave when 1 or more); -1: none.
    int airDropPosition = -1;
    // The position of the pause after the wave, in whole seconds.
    int pausePosition = 4;
    // A removal may start the next wave early.
    bool earlyNextWave = true;
    // The mode counts the pause down on its form before the next wave.
    bool countdown = false;
};

class BattleEnemyManagerTimedWaves : public BattleEnemyManagerBase, public ModeWaveLog {
public:
    // Stores the number and announces it.
    void SetTargetEnemyNumber(int number) override;
    void AddTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);
    void RemoveTargetEnemyUpdateListener(const BattleDelegates::OnEnemyNumberUpdate& listener);
    const TimedWaveMember& Member() const { return m_Member; }

    int FightTime() const { return m_FightTime; }
    bool IsCurWaveRefreshComplete() const { return m_IsCurWaveRefreshComplete; }
    bool IsAllRefreshComplete() const { return m_IsAllRefreshComplete; }

    bool RemoveEnemy(Enemy* enemy) override;
    bool RemoveEnemy(int enemyEntityId) override;
    void CheckCreateEnemy(int enemyEntityId) override;
    void Init() override;
    void Clear() override;

    // The sum of normal and elite enemies over the rows that hold exactly `numbers` numbers; every other
    // row is logged as "战斗配置id={configId}数据有问题,每波怪物配置参数必须是{numbers}个！" and left out.
    static int TotalOfWaveRows(const std::vector<std::vector<int>>& rows, size_t numbers, int configId);
    // The sound of a normal enemy by its entity id: 1 for an even id, 2 for an odd one.
    static int NormalSoundType(int entityId) { return entityId % 2 == 0 ? 1 : 2; }

protected:
    explicit BattleEnemyManagerTimedWaves(const TimedWaveMember& member) : m_Member(member) {}

    // The mode's wave rows and their weight lists; null rows: no waves.
    struct WaveTable {
        const std::vector<std::vector<int>>* rows = nullptr;
        const std::vector<std::vector<std::vector<int>>>* normal = nullptr;
        const std::vector<std::vector<std::vector<int>>>* elite = nullptr;
    };
    virtual WaveTable Waves() const = 0;
    // Creates one group of a wave (the elites, then the normal enemies): count monsters drawn from lib,
    // `wait` seconds apart. Reports each creation with CountCreated and each empty draw with SkipEnemy.
    virtual engine::Routine CreateWaveGroup(int count, std::vector<std::vector<int>> lib, float wait,
                                            std::vector<int> row) = 0;
    // The mode's countdown of the pause before the next wave.
    virtual void StartWaveCountdown(int pauseSeconds) { (void)pauseSeconds; }
    // After a removal (true when the base removed the enemy): a successful one lowers the target by one.
    virtual void AfterRemoval(bool removed);

    bool IsNeedActiveEnemyLessLimitCreateEnemy() override { return m_Member.earlyNextWave; }
    bool IsFightTimesLessConfigTimes() override;
    bool IsEnemyNumMax() override;
    engine::Routine DoCreateEnemyByFightTime() override;

    // The base's natural list with the creations counted and the empty draws reported.
    engine::Routine CreateAutoWaveList(int count, std::vector<std::vector<int>> lib, float wait,
                                       int bornPointNum, float difficultRota);
    // An enemy of the current wave was asked to be shown.
    void CountCreated() { ModeWaveLog::CountCreated(m_CurrentRecord); }
    using ModeWaveLog::CountCreated;
    // A draw of the list gave no monster: the wave has one enemy fewer than its row counts, so the target
    // drops by one (warning naming the wave and the list).
    void SkipEnemy(const char* list);
    void AnnounceTarget();
    // The list name of the group being created ("elite" or "normal"), for SkipEnemy.
    const char* CurrentList() const { return m_CurrentList; }

    std::vector<BattleDelegates::OnEnemyNumberUpdate> m_OnTargetEnemyUpdateEvent;

private:
    TimedWaveMember m_Member;
    size_t m_CurrentRecord = static_cast<size_t>(-1);
    // A run found the field at its cap: the next successful removal starts it again.
    bool m_RetryAfterRemoval = false;
    const char* m_CurrentList = "normal";
};

} // namespace game
