/*
 * Runs a row's timed waves through the shared wave base and turns each reported death into a
 * removal followed by drops. The base pulls the waves from Waves() and starts each group through
 * CreateWaveGroup(), which places enemies automatically. Deaths arrive as events through the
 * handler added in EventHandlers(). The battle row is borrowed, so it must outlive its use here.
 */
#include "game/battle/spawn/BattleEnemyManagerSpider.h"

#include <utility>

#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/BattleBattleItemEvents.h"
#include "game/battle/spawn/BattleBattleRewardDropRequestEventArgs.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/GameConfigInfo.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"

namespace game {

const TimedWaveMember BattleEnemyManagerSpider::Member{
    "BattleEnemyManagerSpider", &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT_SPIDER, 5, 3, 4, true, false};

// m_BattleConfig is set before the body runs, and virtual calls made from Init() here reach this
// class's overrides, which they would not from the base constructor.
BattleEnemyManagerSpider::BattleEnemyManagerSpider(const DRBattleBaseSpider* battleConfig)
    : BattleEnemyManagerTimedWaves(Member), m_BattleConfig(battleConfig) {
    Init();
}

GameEventSubscriptions::HandlerList BattleEnemyManagerSpider::EventHandlers() {
    // Extends the base's list; starting from an empty one would drop the base's own handlers.
    GameEventSubscriptions::HandlerList handlers = BattleEnemyManagerTimedWaves::EventHandlers();
    handlers.emplace_back(BattleEnemyDeadResponseEventArgs::EventId(),
                          fw::EventHandler::Of(this, &BattleEnemyManagerSpider::OnEnemyDead));
    return handlers;
}

BattleEnemyManagerTimedWaves::WaveTable BattleEnemyManagerSpider::Waves() const {
    // No row gives an empty table of null pointers. Otherwise the table points into the row and
    // copies nothing.
    if (m_BattleConfig == nullptr) return {};
    return {&m_BattleConfig->NaturalRefresh(), &m_BattleConfig->NaturalRefreshLibNormal(),
            &m_BattleConfig->NaturalRefreshLibElite()};
}

engine::Routine BattleEnemyManagerSpider::CreateWaveGroup(int count, std::vector<std::vector<int>> lib,
                                                          float wait, std::vector<int> row) {
    (void)row;
    return CreateAutoWaveList(count, std::move(lib), wait, 0, 1.f);
}

void BattleEnemyManagerSpider::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& dead = static_cast<const BattleEnemyDeadResponseEventArgs&>(e);
    // The count drops here and the mode may finish the battle inside this call.
    RemoveEnemy(dead.EnemyEntityId);
    fw::EntityComponent* entities = GameEntry::Entity();
    // The removal above can end the battle, so the entity is looked up again and a vanished one
    // drops nothing.
    if (entities == nullptr || entities->GetEntity(dead.EnemyEntityId) == nullptr) return;
    Enemy* enemy = FindActive(dead.EnemyEntityId);
    // The id falls back to 0 when the enemy is no longer active or has no data; both requests
    // still go out.
    const int monsterId = enemy != nullptr && enemy->GetEnemyData() ? enemy->GetEnemyData()->MonsterId() : 0;
    FireGameEvent(this, BattleBattleItemDropRequestEventArgs::Create(monsterId, dead.EnemyDeadPos));
    FireGameEvent(this, BattleBattleRewardDropRequestEventArgs::Create(monsterId, dead.EnemyDeadPos, 0));
    if (PropSystem* props = BattleManager::Instance().GetPropSystem()) props->DropProp(dead.EnemyDeadPos);
}

} // namespace game
