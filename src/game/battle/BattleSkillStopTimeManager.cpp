/*
 * Runs a time stop, in which a buff freezes one side while particles halt and the world turns
 * gray. StopEnemyTime or StopRoleTime starts it, and Update carries it through three phases: fade
 * to gray, count down, fade back. m_IsTimeStopingLoigc says that the stop is in force, m_IsFadeing
 * that the gray is moving, and m_IsTimeStoping that full gray was reached, which also gives the
 * next fade's direction. m_TimeStopType names the side that caused the stop, so Role freezes
 * enemies and Enemy freezes the squad.
 */
#include "game/battle/BattleSkillStopTimeManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/ShaderGlobals.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/Log.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"
#include "game/battle/BattleManager.h"
#include "game/core/GameEventFire.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/PlayerSystem.h"
#include "game/scene_art/SceneLook.h"

namespace game {

namespace {

engine::Vector3 PositionOf(const TargetableObject& target) {
    return target.CachedTransform().Position();
}

// The nearest entity on the object or above it.
fw::Entity* EntityAbove(engine::GameObject& object) {
    // The walk starts at the object itself, so an entity on it wins over one further up.
    for (engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        if (auto* entity = t->GetGameObject().GetComponent<fw::Entity>()) return entity;
    return nullptr;
}

bool IsEffectOrSkill(const fw::Entity& entity) {
    const fw::EntityGroup* group = entity.GetEntityGroup();
    // An entity without a group counts as neither, so StopEffect halts its particles.
    if (group == nullptr) return false;
    return group->Name() == "Effect" || group->Name() == "Skill";
}

// Whether a game effect of this type belongs to the side a stop freezes.
bool IsFrozenEffectType(int typeId, TimeStopType type) {
    // For a Role stop, 20001 and 200001 to 499999 freeze, while 200000 and 500000 do not. For an
    // Enemy stop everything below 200000 freezes, so 150000 halts only there, 300000 only in a
    // Role stop, and 20001 in both.
    if (type == TimeStopType::Role) return typeId == 20001 || (typeId >= 200001 && typeId <= 499999);
    return typeId < 200000;
}

} // namespace

void BattleSkillStopTimeManager::Init() {
    SetTimeStopingLoigc(false);
    m_IsFadeing = false;
    m_IsTimeStoping = false;
    m_EnemyList.clear();
    m_AddNextFrameList.clear();
    m_RoleList.Reset();
    m_StopTimer = 0.f;
    m_StopTime = 0.f;
    m_Gray = 0.f;
    m_BuffId = 0;
    ClearNowCasterAndBuff();
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    shaders.SetFloat(GrayProperty, 0.f);
    shaders.SetFloat(ActorGrayProperty, 0.f);
}

void BattleSkillStopTimeManager::SetTimeStopingLoigc(bool on) {
    // The flag is mirrored into the scene look, so it should be changed only through this method
    // or the two drift apart.
    m_IsTimeStopingLoigc = on;
    look::SetTimeStopRunning(on);
}

void BattleSkillStopTimeManager::EndBattle() {
    m_EnemyList.clear();
}

void BattleSkillStopTimeManager::ClearNowCasterAndBuff() {
    m_NowCaster.Reset();
    // A null m_NowBuff also tells StopEnemyUpdate that there is nothing to spread to newcomers.
    m_NowBuff = nullptr;
}

TargetableObject* BattleSkillStopTimeManager::NowCaster() const {
    return m_NowCaster.Get();
}

TargetableObject* BattleSkillStopTimeManager::RoleStopCaster() const {
    return IsRoleTimeStopped() ? NowCaster() : nullptr;
}

// Returns a separate list of the enemies that still exist, so callers can add or remove buffs
// without disturbing a loop over m_EnemyList. The pointers are for immediate use, not for keeping.
std::vector<Enemy*> BattleSkillStopTimeManager::FrozenEnemies() const {
    std::vector<Enemy*> enemies;
    for (const auto& handle : m_EnemyList)
        if (Enemy* enemy = handle.Get()) enemies.push_back(enemy);
    return enemies;
}

const DRBuff* BattleSkillStopTimeManager::BuffRow(int buffId) const {
    const DRBuff* row = DataTableUtility::LenientRow<DRBuff>(buffId);
    if (row == nullptr)
        fw::Log::Error("The time-stop buff " + std::to_string(buffId) +
                       " has no row; the stop freezes nobody.");
    return row;
}

// False means only that another stop is in the way. True means the stop has begun, even if it
// froze nobody.
bool BattleSkillStopTimeManager::StopEnemyTime(TargetableObject* caster, float time, int buffId) {
    if (IsBusy()) return false;
    // The type must be set before StopEffect, which uses it to choose the effects to halt.
    m_TimeStopType = TimeStopType::Role;
    m_StopTime = time;
    SetTimeStopingLoigc(true);
    StopEffect();
    m_EnemyList.clear();
    m_AddNextFrameList.clear();
    IBattleEnemyManager* enemies = BattleManager::Instance().BattleEnemyManager();
    if (caster != nullptr && enemies != nullptr)
        for (Enemy* enemy : enemies->GetEnemyBySight(PositionOf(*caster), StartRange))
            m_EnemyList.emplace_back(enemy);
    FireGameEvent(this, BattleStopTimeCountRequestEventArgs::Create(time, false));
    // With nobody in range, or no buff row, m_NowBuff stays null: the gray and the countdown still
    // run, but StopEnemyUpdate stays idle.
    if (m_EnemyList.empty()) return true;
    const DRBuff* row = BuffRow(buffId);
    if (row == nullptr) return true;
    for (Enemy* enemy : FrozenEnemies())
        enemy->AddBuff(caster, buffId, 0.f);
    m_BuffId = buffId;
    m_NowCaster = fw::EntityHandle<TargetableObject>(caster);
    m_NowBuff = row;
    return true;
}

bool BattleSkillStopTimeManager::StopRoleTime(TargetableObject* caster, float time, int buffId) {
    if (IsBusy()) return false;
    m_StopTime = time;
    // Enemy is the side that caused the stop; the frozen one is the squad. Without a squad the
    // gray and the countdown run all the same.
    m_TimeStopType = TimeStopType::Enemy;
    SetTimeStopingLoigc(true);
    StopEffect();
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    m_RoleList = fw::EntityHandle<PlayerSystem>(squad);
    if (squad == nullptr) return true;
    const DRBuff* row = BuffRow(buffId);
    m_BuffId = buffId;
    m_NowCaster = fw::EntityHandle<TargetableObject>(caster);
    m_NowBuff = row;
    if (row != nullptr) squad->AddBuff(caster, buffId, 0.f);
    return true;
}

void BattleSkillStopTimeManager::StopEffect() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine != nullptr) {
        for (engine::ParticleSystem* particles : engine->GetWorld().FindAll<engine::ParticleSystem>()) {
            engine::GameObject& object = particles->GetGameObject();
            fw::Entity* entity = object.GetComponent<fw::Entity>();
            if (entity != nullptr) {
                // Particles of an entity that is neither effect nor skill halt whatever its type.
                // Those in the "Effect" or "Skill" group go on to the type check below.
                if (!IsEffectOrSkill(*entity)) {
                    particles->SetSimulationSpeed(0.f);
                    continue;
                }
            } else {
                entity = EntityAbove(object);
                // Particles that belong to no entity at all, such as scenery, halt in both kinds
                // of stop.
                if (entity == nullptr) {
                    particles->SetSimulationSpeed(0.f);
                    continue;
                }
                if (!IsEffectOrSkill(*entity)) particles->SetSimulationSpeed(0.f);
            }
            // Effects and skills halt only if their logic is a GameEffect with data of a frozen
            // type; others play on, so the side that caused the stop keeps its visuals.
            auto* effect = dynamic_cast<GameEffect*>(entity->Logic());
            if (effect != nullptr && effect->EffectData() &&
                IsFrozenEffectType(effect->EffectData()->TypeId, m_TimeStopType))
                particles->SetSimulationSpeed(0.f);
        }
    }
    GrayWorldColor();
}

void BattleSkillStopTimeManager::ResetEffect() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return;
    for (engine::ParticleSystem* particles : engine->GetWorld().FindAll<engine::ParticleSystem>())
        particles->SetSimulationSpeed(1.f);
}

void BattleSkillStopTimeManager::GrayWorldColor() {
    // A fade already under way is not restarted. The direction is not chosen here: Update reads it
    // from m_IsTimeStoping.
    if (m_IsFadeing) return;
    engine::ShaderGlobals::Current().SetFloat(SpeedToggleProperty, 1.f);
    m_IsFadeing = true;
}

void BattleSkillStopTimeManager::ResetWorldColor() {
    if (m_IsFadeing) return;
    engine::ShaderGlobals::Current().SetFloat(SpeedToggleProperty, 0.f);
    m_IsFadeing = true;
}

void BattleSkillStopTimeManager::SetGray() {
    engine::ShaderGlobals& shaders = engine::ShaderGlobals::Current();
    shaders.SetFloat(GrayProperty, m_Gray);
    // Actors turn gray only when enemies are frozen. The type has to stay unchanged until the fade
    // back is over, or the actor gray would not return to 0.
    if (m_TimeStopType != TimeStopType::Role) return;
    shaders.SetFloat(ActorGrayProperty, m_Gray);
    GrayBossColor(m_Gray);
}

void BattleSkillStopTimeManager::AddGray() {
    // Clamping lets the value land exactly on 1, which Update waits for. The step is per call and
    // does not depend on the frame time.
    m_Gray = std::clamp(m_Gray + GrayStep, 0.f, 1.f);
    SetGray();
}

void BattleSkillStopTimeManager::ReduceGray() {
    m_Gray = std::clamp(m_Gray - GrayStep, 0.f, 1.f);
    SetGray();
}

void BattleSkillStopTimeManager::GrayBossColor(float gray) {
    for (Enemy* enemy : FrozenEnemies()) {
        const EnemyType type = enemy->GetEnemyType();
        if (type != EnemyType::ELITE && type != EnemyType::BOSS) continue;
        auto* skilled = dynamic_cast<SkillEnemy*>(enemy);
        if (skilled == nullptr) continue;
        for (const auto& mesh : skilled->SkinnedMeshes()) {
            engine::SkinnedMeshRenderer* renderer = mesh.Get();
            if (renderer == nullptr) continue;
            // The renderer's present block is read, changed and written back, so its other
            // overrides survive.
            engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
            block.SetFloat(ActorGrayProperty, gray);
            renderer->SetPropertyBlock(block);
        }
    }
}

void BattleSkillStopTimeManager::Update(float deltaTime, float realDeltaTime) {
    (void)realDeltaTime;
    if (m_IsFadeing) {
        // Full gray was reached earlier, so this fade runs back towards 0. Both flags drop only at
        // 0, which ends the whole cycle.
        if (m_IsTimeStoping) {
            if (m_Gray > 0.f) {
                ReduceGray();
            } else {
                m_IsFadeing = false;
                m_IsTimeStoping = false;
                return;
            }
        } else {
            // The countdown waits for full gray: were GrayStep 0.25, four updates would fade and
            // the fifth would begin counting. The stop therefore lasts its set time plus the fade.
            if (m_Gray < 1.f) {
                AddGray();
                return;
            }
            m_IsFadeing = false;
            m_IsTimeStoping = true;
        }
    } else if (!m_IsTimeStoping) {
        return;
    }
    // During the fade-out the stop has run out already: nothing is left to count.
    if (!m_IsTimeStopingLoigc) return;
    m_StopTimer += deltaTime;
    // With a stop time of 3 and steps of 0.5, the sixth counted update ends the stop. The timer is
    // zeroed here so that the next stop counts from the start.
    if (m_StopTimer >= m_StopTime) {
        m_StopTimer = 0.f;
        SetTimeStopingLoigc(false);
        ResetEffect();
        if (m_TimeStopType == TimeStopType::Enemy)
            ResetRoleTime();
        else
            ResetEnemyTime();
    } else if (m_TimeStopType == TimeStopType::Role) {
        StopEnemyUpdate();
    }
}

void BattleSkillStopTimeManager::StopEnemyUpdate() {
    if (m_NowBuff == nullptr) return;
    TargetableObject* caster = NowCaster();
    // Enemies noted in the previous update are frozen now, and this update's newcomers are noted
    // after the list is emptied. An enemy stepping into FollowRange thus gets the buff one update
    // later, and once it has a buff of that type it is not noted again.
    for (const auto& handle : m_AddNextFrameList) {
        Enemy* enemy = handle.Get();
        if (enemy == nullptr) continue;
        enemy->AddBuff(caster, m_NowBuff->Id(), 0.f);
        m_EnemyList.push_back(handle);
    }
    m_AddNextFrameList.clear();
    IBattleEnemyManager* enemies = BattleManager::Instance().BattleEnemyManager();
    if (caster != nullptr && enemies != nullptr) {
        const auto buffType = static_cast<BuffType>(m_NowBuff->BuffType());
        for (Enemy* enemy : enemies->GetEnemyBySight(PositionOf(*caster), FollowRange))
            if (!enemy->IsHaveBuff(buffType)) m_AddNextFrameList.emplace_back(enemy);
    }
    // Runs from the back, so erasing an entry does not shift those still to be checked.
    for (size_t i = m_EnemyList.size(); i-- > 0;) {
        Enemy* enemy = m_EnemyList[i].Get();
        if (enemy == nullptr || enemy->IsDead()) m_EnemyList.erase(m_EnemyList.begin() + long(i));
    }
}

void BattleSkillStopTimeManager::ResetEnemyTime() {
    // The buffs come off but m_EnemyList stays filled: GrayBossColor still needs it during the
    // fade back to bring elites and bosses out of gray.
    for (Enemy* enemy : FrozenEnemies())
        enemy->RemoveBuff(m_BuffId);
    ResetWorldColor();
    ClearNowCasterAndBuff();
}

void BattleSkillStopTimeManager::ResetRoleTime() {
    if (PlayerSystem* squad = m_RoleList.Get()) squad->RemoveBuff(m_BuffId);
    // Update calls this after the fade-in is over, so m_IsFadeing is false and the request for the
    // fade back is accepted.
    ResetWorldColor();
    ClearNowCasterAndBuff();
}

} // namespace game
