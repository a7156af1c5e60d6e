/*
 * Turns the timed waves of a battle row into enemies placed on three sets of scene points. The
 * base class gets its tables through Waves and its spawning through CreateWaveGroup, while this
 * class draws the enemies, picks a side and paces them. InitBornPoint must have filled the sides
 * before a group is created, because a side without points yields no enemies. Deaths and number
 * requests arrive as events and end in a removal, a reward request or a changed target number.
 */
#include "game/battle/spawn/BattleEnemyManagerMiniGun.h"

#include <utility>

#include "engine/Transform.h"
#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigInfo.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/entity/BattleEntityDataPoolManager.h"

namespace game {

const TimedWaveMember BattleEnemyManagerMiniGun::Member{
    "BattleEnemyManagerMiniGun", &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT_MINIGUN, 6, 3, 4, true, false};

BattleEnemyManagerMiniGun::BattleEnemyManagerMiniGun(const DRBattleBaseMiniGun* battleConfig)
    : BattleEnemyManagerTimedWaves(Member), m_BattleConfig(battleConfig) {
    // A virtual call in a constructor runs this class's own Init, so an override in a further
    // derived class would not be reached from here.
    Init();
}

void BattleEnemyManagerMiniGun::Init() {
    BattleEnemyManagerTimedWaves::Init();
    // Drops the handle of an earlier battle's boss; Clear does not touch it, so Boss() can still
    // answer after Clear until the next Init.
    m_Boss.Reset();
}

void BattleEnemyManagerMiniGun::Clear() {
    BattleEnemyManagerTimedWaves::Clear();
    SetTargetEnemyNumber(0);
}

bool BattleEnemyManagerMiniGun::AddEnemy(Enemy* enemy) {
    const bool added = BattleEnemyManagerTimedWaves::AddEnemy(enemy);
    // The base decides whether the enemy is taken; a refused one is not read and leaves the
    // current boss in place.
    if (added && enemy->GetEnemyType() == EnemyType::BOSS) m_Boss = fw::EntityHandle<Enemy>(enemy);
    return added;
}

GameEventSubscriptions::HandlerList BattleEnemyManagerMiniGun::EventHandlers() {
    // Starts from the base's handlers and appends to them, so that the timed waves keep receiving
    // their own events.
    GameEventSubscriptions::HandlerList handlers = BattleEnemyManagerTimedWaves::EventHandlers();
    handlers.insert(handlers.end(),
                    {
                        {BattleEnemyDeadResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerMiniGun::OnEnemyDead)},
                        {BattleEnemyTargetNumUpdateRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerMiniGun::OnTargetEnemyUpdateRequest)},
                    });
    return handlers;
}

int BattleEnemyManagerMiniGun::TargetOf(const DRBattleBaseMiniGun& battleConfig) {
    return TotalOfWaveRows(battleConfig.NaturalRefresh(), Member.rowNumbers, battleConfig.Id());
}

// The table points into the battle row rather than copying it, so the row must outlive the waves
// that read it. Without a row the table is empty.
BattleEnemyManagerTimedWaves::WaveTable BattleEnemyManagerMiniGun::Waves() const {
    if (m_BattleConfig == nullptr) return {};
    return {&m_BattleConfig->NaturalRefresh(), &m_BattleConfig->NaturalRefreshLibNormal(),
            &m_BattleConfig->NaturalRefreshLibElite()};
}

void BattleEnemyManagerMiniGun::InitBornPoint() {
    // The order here fixes which born-group name feeds which side: name 0 is head, 1 left, 2
    // right.
    std::vector<engine::Ref<engine::Transform>>* sides[] = {&m_HeadPoints, &m_LeftPoints, &m_RightPoints};
    for (size_t i = 0; i < 3; ++i) {
        // Emptied before the checks, so a failed lookup does not leave the points of an earlier
        // scene behind.
        sides[i]->clear();
        // Runs for each missing side: with one name configured, sides 1 and 2 both log the error
        // and stay empty.
        if (i >= m_BornPointNameList.size()) {
            fw::Log::Error("机枪模式需要3个出生点组（头部、左侧、右侧），场景配置只有" +
                           std::to_string(m_BornPointNameList.size()) + "个");
            continue;
        }
        const std::string& name = m_BornPointNameList[i];
        if (const auto* group = m_AllEnemyCreatePoint.Find(name))
            *sides[i] = *group;
        else
            fw::Log::Error("不存在这个出生点：" + name);
    }
}

BattleEnemyManagerMiniGun::BornGroup BattleEnemyManagerMiniGun::BornGroupOf(EnemyType type, int roll) {
    // The first test takes elites whatever their roll, and rolls from 31 up; what reaches the next
    // line is 0 to 30. So 31 gives the head, 30 and 16 the left, 15 the right.
    if (type == EnemyType::ELITE || roll > 30) return BornGroup::Head;
    return roll >= 16 ? BornGroup::Left : BornGroup::Right;
}

const std::vector<engine::Ref<engine::Transform>>&
BattleEnemyManagerMiniGun::PointsOf(BornGroup group) const {
    switch (group) {
    case BornGroup::Left:
        return m_LeftPoints;
    case BornGroup::Right:
        return m_RightPoints;
    case BornGroup::Head:
        break;
    }
    return m_HeadPoints;
}

engine::Routine BattleEnemyManagerMiniGun::CreateWaveGroup(int count, std::vector<std::vector<int>> lib,
                                                           float wait, std::vector<int> row) {
    (void)row;
    return CreateMiniGunEnemyList(count, std::move(lib), wait);
}

engine::Routine
BattleEnemyManagerMiniGun::CreateMiniGunEnemyList(int count, std::vector<std::vector<int>> lib, float wait) {
    const char* list = CurrentList();
    for (int i = 0; i < count; ++i) {
        // Tested again after each wait, so a battle that ends in the middle of a group stops the
        // rest of it.
        if (BattleManager::Instance().IsBattleFinish()) co_return;
        const int typeId = CommonUtility::GetWeightID(lib);
        // An id of 0 means that the draw gave no enemy. The skip is reported to the base and the
        // loop goes on without waiting, so a skipped enemy costs no time.
        if (typeId == 0) {
            SkipEnemy(list);
            continue;
        }
        std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(typeId);
        data->Rotation = engine::Quaternion::Identity();
        data->Scale = engine::Vector3(1.f, 1.f, 1.f);
        if (data->m_EnemyType == EnemyType::NORMAL) data->SoundType = NormalSoundType(data->Id());
        // Elites keep this roll of 100; the others, bosses included, draw their own below.
        int roll = 100;
        if (data->m_EnemyType != EnemyType::ELITE) {
            data->m_BronType = m_IsStandOut ? EnemyBronType::STANDOUT : EnemyBronType::CLIMBOUT;
            roll = CommonUtility::GetMathRandomLR(0, 100);
        }
        // A side without points (a scene missing its group, logged at InitBornPoint) makes no enemy.
        const auto& points = PointsOf(BornGroupOf(data->m_EnemyType, roll));
        const engine::Transform* at = nullptr;
        // The size is passed as the upper bound and the result is used as an index, so this relies
        // on GetMathRandom leaving that bound out.
        if (!points.empty())
            at = points[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(points.size())))]
                     .Get();
        if (at == nullptr) {
            SkipEnemy(list);
            continue;
        }
        data->Position = at->Position();
        CreateSingleEnemy(std::move(data));
        CountCreated();
        // The wait also follows the last enemy: 3 enemies with a wait of 0.5 take 1.5 seconds when
        // none is skipped.
        co_await engine::WaitSeconds{wait};
    }
}

void BattleEnemyManagerMiniGun::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& dead = static_cast<const BattleEnemyDeadResponseEventArgs&>(e);
    // Removal comes first, so the enemy is off the manager's books even when the check below ends
    // the handler without a reward request.
    RemoveEnemy(dead.EnemyEntityId);
    fw::EntityComponent* entities = GameEntry::Entity();
    if (entities == nullptr || entities->GetEntity(dead.EnemyEntityId) == nullptr) return;
    Enemy* enemy = FindActive(dead.EnemyEntityId);
    const int monsterId = enemy != nullptr && enemy->GetEnemyData() ? enemy->GetEnemyData()->MonsterId() : 0;
    FireGameEvent(this,
                  BattleBattleRewardDropRequestEventArgs::Create(monsterId, dead.EnemyDeadPos, dead.Type));
}

void BattleEnemyManagerMiniGun::OnTargetEnemyUpdateRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The change is added as it comes, with no clamping: a target of 40 and a change of 3 give 43,
    // which is then announced.
    m_TargetEnemyNumber += static_cast<const BattleEnemyTargetNumUpdateRequestEventArgs&>(e).ChangeNumber;
    AnnounceTarget();
}

} // namespace game
