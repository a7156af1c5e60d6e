#include "game/battle/BattleEnemyManagerChapter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/events/BattleBossShowRequestEventArgs.h"
#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/enemy/EnemyData.h"

namespace game {

namespace {

engine::GameObject* FindSceneObject(const std::string& name) {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetWorld().FindActive(name) : nullptr;
}

} // namespace

void BattleEnemyManagerChapter::Init() {
    BattleEnemyManagerBase::Init();
    IsCanCreateEnemy = false;
    m_IsAllRefreshComplete = false;
    m_Boss.Reset();
    m_IsBossRequested = false;
    m_AnnouncedBosses.clear();
}

void BattleEnemyManagerChapter::Clear() {
    BattleEnemyManagerBase::Clear();
    m_OnTargetEnemyUpdateEvent.clear();
    m_AnnouncedBosses.clear();
    m_Boss.Reset();
}

void BattleEnemyManagerChapter::AddTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    m_OnTargetEnemyUpdateEvent.push_back(listener);
}

void BattleEnemyManagerChapter::RemoveTargetEnemyUpdateListener(
    const BattleDelegates::OnEnemyNumberUpdate& listener) {
    auto it = std::find(m_OnTargetEnemyUpdateEvent.begin(), m_OnTargetEnemyUpdateEvent.end(), listener);
    if (it != m_OnTargetEnemyUpdateEvent.end()) m_OnTargetEnemyUpdateEvent.erase(it);
}

void BattleEnemyManagerChapter::OnUpdate(float deltaTime, float realDeltaTime) {
    BattleEnemyManagerBase::OnUpdate(deltaTime, realDeltaTime);
    AnnounceActivatedBosses();
    if (!m_IsAllRefreshComplete || !CreatedEnemies().empty() || !ActiveEnemies().empty()) return;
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
        m_AnnouncedBosses.emplace_back(boss);
        const DRMonsterBase* row =
            DataTableUtility::LenientRow<DRMonsterBase>(boss->GetEnemyData()->MonsterId());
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
    const int bossId = m_BossMonsterId;
    if (bossId <= 0) return;
    auto data = std::make_shared<EnemyData>(bossId);
    data->Position = point->GetTransform().Position();
    m_IsBossRequested = true;
    CreateSingleEnemy(data);
}

bool BattleEnemyManagerChapter::AddEnemy(Enemy* enemy) {
    const bool added = BattleEnemyManagerBase::AddEnemy(enemy);
    if (added && m_IsBossRequested && enemy->GetEnemyType() == EnemyType::BOSS && !m_Boss) {
        m_Boss = fw::EntityHandle<Enemy>(enemy);
        m_IsBossRequested = false;
    }
    return added;
}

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
