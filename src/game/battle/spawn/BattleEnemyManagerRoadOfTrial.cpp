/*
 * Feeds a tower layer's enemy library to the timed waves and creates the layer's opening group
 * itself. The library pointer is the shared state: UpdateCurEnemyLib sets it from the mode's
 * choices, and Waves, CreateFirstGroupEnemy and its routine read it, so it has to be loaded before
 * they are used. While it is null, the waves have no tables and the opening group ends at once.
 * RestData empties the enemy lists between layers but leaves the library to the next
 * UpdateCurEnemyLib. Boss entrances and deaths come in as events.
 */
#include "game/battle/spawn/BattleEnemyManagerRoadOfTrial.h"

#include <exception>
#include <utility>

#include "framework/EntityComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/GameConfigInfo.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/SkillEnemy.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"

namespace game {

const TimedWaveMember BattleEnemyManagerRoadOfTrial::Member{
    "BattleEnemyManagerRoadOfTrial", &GameConfigInfo::BATTLE_ENEMY_MAX_LIMIT, 7, -1, 4, true, false};

BattleEnemyManagerRoadOfTrial::BattleEnemyManagerRoadOfTrial(const Source* mode)
    : BattleEnemyManagerTimedWaves(Member), m_Mode(mode) {
    Init();
}

void BattleEnemyManagerRoadOfTrial::Clear() {
    BattleEnemyManagerTimedWaves::Clear();
    // Goes through the setter rather than writing the field, after the base has finished its own
    // clearing.
    SetTargetEnemyNumber(0);
}

GameEventSubscriptions::HandlerList BattleEnemyManagerRoadOfTrial::EventHandlers() {
    GameEventSubscriptions::HandlerList handlers = BattleEnemyManagerTimedWaves::EventHandlers();
    handlers.insert(handlers.end(),
                    {
                        {BattleBossShowRequestEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerRoadOfTrial::OnBossShow)},
                        {BattleEnemyDeadResponseEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleEnemyManagerRoadOfTrial::OnEnemyDead)},
                    });
    return handlers;
}

int BattleEnemyManagerRoadOfTrial::TargetOf(const DRRoadOfTrialEnemyLib& lib) {
    // Uses the same row width as the waves' Member entry, so a row of another width adds nothing
    // to the target.
    return TotalOfWaveRows(lib.NaturalRefresh(), Member.rowNumbers, lib.Id());
}

void BattleEnemyManagerRoadOfTrial::UpdateCurEnemyLib() {
    fw::Log::Warning("更新当前层的怪物信息");
    // Cleared before anything can fail, so each early exit leaves no library instead of the
    // previous layer's.
    m_CurrentEnemyLib = nullptr;
    const DRBattleBaseRoadOfTrial* layer = m_Mode != nullptr ? m_Mode->BattleConfig() : nullptr;
    if (layer == nullptr) return;
    const std::vector<int>& strategies = layer->PushTowermonstergroup();
    const int index = m_Mode->RoadOfTrialStrategy();
    // The strategy index counts from 0: a layer with three strategies accepts 0 to 2, and a
    // negative or larger index is logged and loads nothing.
    if (index < 0 || static_cast<size_t>(index) >= strategies.size()) {
        fw::Log::Error(fw::Text::Format("试炼之路第{0}层的怪物策略列表没有第{1}项！", layer->Id(), index));
        return;
    }
    // The strategy row itself is not used. It is looked up so that a missing one throws before the
    // library is taken; either failure lands in the catch and leaves the pointer null.
    try {
        (void)DataTableUtility::GetRoadOfTrialStrategy(strategies[static_cast<size_t>(index)]);
        m_CurrentEnemyLib = &DataTableUtility::GetRoadOfTrialEnemyLib(m_Mode->EnemyLibId());
    } catch (const std::exception& error) {
        fw::Log::Error(error.what());
    }
}

BattleEnemyManagerTimedWaves::WaveTable BattleEnemyManagerRoadOfTrial::Waves() const {
    if (m_CurrentEnemyLib == nullptr) return {};
    return {&m_CurrentEnemyLib->NaturalRefresh(), &m_CurrentEnemyLib->NaturalRefreshLibNormal(),
            &m_CurrentEnemyLib->NaturalRefreshLibElite()};
}

engine::Routine BattleEnemyManagerRoadOfTrial::CreateWaveGroup(int count, std::vector<std::vector<int>> lib,
                                                               float wait, std::vector<int> row) {
    // The seventh number of the row is read unchecked, so the row must have the full width given
    // in Member. The first group passes 0 in its place.
    return CreateAutoWaveList(count, std::move(lib), wait, row[6], 1.f);
}

void BattleEnemyManagerRoadOfTrial::CreateFirstGroupEnemy() {
    // The waves are stopped before the host is looked at, so they stay stopped even when no active
    // host is found and no first group starts.
    StopCreateEnemyByFightTime();
    CoroutineManager* manager = CoroutineManager::Instance();
    CoroutineMono* host = manager != nullptr ? manager->BattleFirstGroupCreateEnemyCoroutine() : nullptr;
    if (host != nullptr && host->IsActiveAndEnabled()) StartOn(*host, CreateFirstGroupEnemyEntity());
}

engine::Routine BattleEnemyManagerRoadOfTrial::CreateFirstGroupEnemyEntity() {
    // The pointer is kept in a local because the routine is suspended between enemies: if the
    // member is changed meanwhile, the row and the libraries used here still belong to the same
    // layer.
    const DRRoadOfTrialEnemyLib* lib = m_CurrentEnemyLib;
    if (lib == nullptr || lib->NaturalRefresh().empty()) co_return;
    const std::vector<int>& row = lib->NaturalRefresh().front();
    // Row 0 needs a normal count at 0 and an elite count at 1, and both library lists need a first
    // entry; this guards the indexing and the front() calls below.
    if (row.size() < 2 || lib->NaturalRefreshLibNormal().empty() || lib->NaturalRefreshLibElite().empty()) {
        fw::Log::Error(fw::Text::Format("试炼之路怪物配置id={0}的第一组怪物配置不完整！", lib->Id()));
        co_return;
    }
    constexpr float kGap = 0.05f;
    // The normal enemies wait until the elites are done. A row starting 20, 2 creates 2 elites in
    // about 0.1 seconds, then 20 normal enemies in about 1 second.
    co_await CreateAutoWaveList(row[1], lib->NaturalRefreshLibElite().front(), kGap, 0, 1.f);
    co_await CreateAutoWaveList(row[0], lib->NaturalRefreshLibNormal().front(), kGap, 0, 1.f);
}

void BattleEnemyManagerRoadOfTrial::RestData() {
    m_FightTime = 0;
    m_IsCurWaveRefreshComplete = false;
    m_IsAllRefreshComplete = false;
    // The enemies are hidden while the lists still name them; once the lists are cleared below,
    // the manager could no longer reach them.
    for (Enemy* enemy : CreatedEnemies())
        enemy->HideSelf(true);
    for (Enemy* enemy : ActiveEnemies())
        enemy->HideSelf(true);
    m_CreateEnemyList.clear();
    m_ActivedEnemyList.clear();
    // The active list was emptied directly instead of through RemoveEnemy, so the change has to be
    // reported by hand.
    ActiveListChanged();
    m_BornPointNameList.clear();
    m_TempBornList.clear();
    m_UsableList.clear();
}

void BattleEnemyManagerRoadOfTrial::OnBossShow(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& request = static_cast<const BattleBossShowRequestEventArgs&>(e);
    // Other exhibit types are ignored and get no response from here.
    if (request.ExhibitType != BossExhibitEnum::ENTER) return;
    // The handle may have gone empty by now. The response below is sent in that case too, so the
    // requester still gets its answer.
    if (SkillEnemy* boss = request.boss.Get()) {
        boss->ShowRenderer(true);
        boss->EnemyToBeBorn();
    }
    FireGameEvent(
        this, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER, BattleModeEnum::ROADOFTRIAL));
}

void BattleEnemyManagerRoadOfTrial::OnEnemyDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& dead = static_cast<const BattleEnemyDeadResponseEventArgs&>(e);
    // The layer may be reset through the mode inside this removal.
    RemoveEnemy(dead.EnemyEntityId);
    // The entity is looked up after the removal, not before, so no pointer is carried across a
    // possible layer reset. If the entity is gone by then, nothing is dropped.
    fw::EntityComponent* entities = GameEntry::Entity();
    if (entities == nullptr || entities->GetEntity(dead.EnemyEntityId) == nullptr) return;
    Enemy* enemy = FindActive(dead.EnemyEntityId);
    PropSystem* props = BattleManager::Instance().GetPropSystem();
    if (props == nullptr) return;
    props->DropProp(dead.EnemyDeadPos);
    if (enemy != nullptr) props->DropPropByEnemyType(enemy->GetEnemyType(), dead.EnemyDeadPos, false);
}

} // namespace game
