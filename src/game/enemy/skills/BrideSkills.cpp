/*
 * Raises the bride's mirrors and runs the ghost that chases the squad. The action task works on
 * its set-up task through skillData: its start creates the mirror enemies, adds them to the
 * bride's count and switches her look, and its update then waits in periods of SkillTime until
 * that count has fallen below one. Once enough periods have passed she is paused, and the end of
 * the skill resumes her. The ghost is a separate scene entity with its own tick: it waits,
 * follows, ages and tests for contact, and a step that ends it stops the rest of that tick.
 */
#include "game/enemy/skills/BrideSkills.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "behavior/TaskRegistry.h"
#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Log.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BossKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/IBattleEnemyManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleBase.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/effects/EffectMotionGhost.h"
#include "game/ui/TipManger.h"

namespace game {

// ---- Set-up task ----

Boss_Bride* SetSkillNetherMagicMirror::Bride() const {
    // The cast gives null when the caster is of another class, which is why the callers test the
    // pointer before they act.
    return dynamic_cast<Boss_Bride*>(GetSelf());
}

void SetSkillNetherMagicMirror::OnStart() {
    EnemySkillBaseAction::OnStart();
    if (!IsReady()) return;
    // DrSkillData is read only past the IsReady test; a start that stops there keeps the earlier
    // MirrorCount, 0 on a fresh task.
    MirrorCount = DrSkillData->SkillApplyValue();
}

void SetSkillNetherMagicMirror::ShowPhantom() {
    if (Boss_Bride* bride = Bride()) bride->SetMainRender(false);
}

void SetSkillNetherMagicMirror::UpdateMirrorCount() {
    if (Boss_Bride* bride = Bride())
        for (int i = 0; i < MirrorCount; ++i)
            bride->UpdateMirrorCount(true);
}

int SetSkillNetherMagicMirror::GetMirrorCount() const {
    const Boss_Bride* bride = Bride();
    // Zero for another caster, so the action's wait for the mirrors ends with its first full
    // period.
    return bride != nullptr ? bride->GetMirrorCount() : 0;
}

void SetSkillNetherMagicMirror::MoveBrideToHide() {
    Boss_Bride* bride = Bride();
    if (bride == nullptr) return;
    engine::Transform& transform = bride->CachedTransform();
    engine::Vector3 at = transform.Position();
    at.y = HideHeight;
    transform.SetPosition(at);
}

void SetSkillNetherMagicMirror::PauseState() {
    Boss_Bride* bride = Bride();
    // The action calls this again at the end of later periods; isPaused lets only the first call
    // through until ResumeState clears it.
    if (bride == nullptr || isPaused) return;
    MoveBrideToHide();
    bride->EnableAgent(false);
    bride->EnableCollider(false);
    bride->SetActive(false);
    bride->ShowRenderer(false);
    isPaused = true;
}

void SetSkillNetherMagicMirror::ResumeState() {
    Boss_Bride* bride = Bride();
    if (bride == nullptr || !isPaused) return;
    bride->EnableAgent(true);
    bride->EnableCollider(true);
    isPaused = false;
}

// ---- Action task ----

engine::Vector3 SkillNetherMagicMirror::MirrorOffset(int index, int count) {
    // The bride's arc as her tree is tuned on: the step is 1 - 170 / n degrees, in integer division.
    const int step = 1 - 170 / std::max(count, 1);
    // With 3 mirrors 170 / 3 is 56, the step is -55 and the angles are -10, -65 and -120. With 5
    // the step is -33 and the last angle is -142. A count of 0 is taken as 1, which keeps the
    // division valid.
    const float angle = -10.f + static_cast<float>(index * step);
    return CustomExtension::Rotate(engine::Vector3::right, engine::Vector3::up, angle) * MirrorDistance;
}

void SkillNetherMagicMirror::OnStart() {
    skillTimeCount = 0.f;
    hideBrideTime = 0.f;
    hasPaused = false;
    if (skillData == nullptr || !skillData->IsReady()) return;
    Enemy* caster = skillData->GetSelf();
    if (caster == nullptr) return;
    const DRMonsterBase* row = DataTableUtility::LenientRow<DRMonsterBase>(MirrorMonster);
    IBattleEnemyManager* enemies = EnemyBattleContext::Current().BattleEnemyManager();
    const int count = skillData->MirrorCount;
    if (row == nullptr)
        fw::Log::Error("MonsterBase row {0} (the bride's mirror) is missing; no mirror is raised",
                       MirrorMonster);
    for (int i = 0; row != nullptr && enemies != nullptr && i < count; ++i) {
        const engine::Vector3 offset = MirrorOffset(i, count);
        auto data = std::make_shared<EnemyData>(MirrorMonster);
        data->Position = caster->CachedTransform().Position() + offset;
        // The mirror looks along its offset, away from the bride. The offset is MirrorDistance
        // long, so the direction is never zero.
        data->Rotation = engine::Quaternion::LookRotation(offset);
        data->AssetName = "Enemy/" + data->ClassName;
        data->m_EnemyType = EnemyType::OTHER;
        // Raised by the skill, it joins the enemies in play at once rather than waiting its turn.
        data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
        data->Creator = caster;
        // The waits are spread out: 5, 10 and 15 for the first three mirrors.
        data->WaitTime = 5.f * static_cast<float>(i) + 5.f;
        // The data is given away here, so its fields have to be filled in above and the pointer
        // not used afterwards.
        enemies->CreateSingleEnemy(std::move(data));
    }
    // The bride's count has to be up before the first period ends, or OnUpdate would find no
    // mirror and finish.
    skillData->UpdateMirrorCount();
    skillData->ShowPhantom();
    TipManger::Instance().Boss_Bride_Mirror();
    hideBrideTime = 0.f;
}

bt::Status SkillNetherMagicMirror::OnUpdate() {
    if (skillData == nullptr || !skillData->IsReady()) return bt::Status::Failure;
    const float dt = engine::Time::DeltaTime();
    skillTimeCount += dt;
    if (skillTimeCount <= skillData->SkillTime) return bt::Status::Running;
    // One frame step a period: the bride's pacing her tree is tuned on.
    hideBrideTime += dt;
    // hideBrideTime gains one frame step per finished period, not the period's length. With steps
    // of 0.02 s it passes 0.7 after about 36 periods, some 72 s at a SkillTime of 2 s.
    if (hideBrideTime > SinkAfter) skillData->PauseState();
    skillTimeCount = 0.f;
    // The pause test comes first, so a bride whose last mirror has just gone can be paused and
    // resumed within one tick.
    if (skillData->GetMirrorCount() >= 1) return bt::Status::Running;
    skillData->ResumeState();
    if (Enemy* bride = skillData->GetSelf())
        if (auto* ghost = bride->GetGameObject().GetComponent<EffectMotionGhost>()) ghost->SetGhost(false);
    return bt::Status::Success;
}

// ---- The ghost ----

void GhostData::Load(const nlohmann::json& fields) {
    // A key that is absent leaves its field at the default, and content that is not an object
    // leaves all four.
    if (!fields.is_object()) return;
    if (auto it = fields.find("MoveSpeed"); it != fields.end())
        MoveSpeed = engine::content::ReadFloat(*it, "MoveSpeed");
    if (auto it = fields.find("RotaSpeed"); it != fields.end())
        RotaSpeed = engine::content::ReadFloat(*it, "RotaSpeed");
    if (auto it = fields.find("LifeTime"); it != fields.end())
        LifeTime = engine::content::ReadFloat(*it, "LifeTime");
    if (auto it = fields.find("DamagePercentage"); it != fields.end())
        DamagePercentage = engine::content::ReadFloat(*it, "DamagePercentage");
}

void SkillGhost::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    engine::GameObject& go = GetGameObject();
    GhostData* data = go.GetComponent<GhostData>();
    // An asset without the component gets one with the default numbers, so that Follow and Life
    // have values to work with.
    if (data == nullptr) data = &go.AddComponent<GhostData>();
    m_BaseData = data;
    m_ParticleSystem = go.FindInChildren<engine::ParticleSystem>(true);
    // Emptied first, so that another init does not list the same trails twice.
    Trails.clear();
    for (engine::TrailRenderer* trail : go.FindAllInChildren<engine::TrailRenderer>(true))
        Trails.emplace_back(trail);
}

void SkillGhost::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_Data = EntityDataAs<SkillGhostData>(userData);
    // The counters restart with each show; otherwise a ghost shown again would begin with part of
    // its life already spent.
    m_LifeTimeCount = 0.f;
    m_WaitTimeCount = 0.f;
    m_DamageIntervalCount = 0;
    m_IsPlay = false;
    Target = nullptr;
    if (!m_Data) HideSelf();
}

void SkillGhost::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_Data || !Available()) return;
    m_WaitTimeCount += elapse;
    if (m_WaitTimeCount < m_WaitTime) return;
    // The wait is not part of the ghost's life: with the defaults it idles 0.5 s and then has 8 s.
    // The tick that ends the wait only starts the particles and trails; the chase begins on the
    // next one.
    if (!m_IsPlay) {
        m_IsPlay = true;
        if (engine::ParticleSystem* particles = m_ParticleSystem.Get()) particles->Play();
        for (const auto& trail : Trails)
            if (engine::TrailRenderer* t = trail.Get()) t->SetEmitting(true);
        return;
    }
    // Follow and Life answer false after Vanish. Going on would move and test a ghost that is
    // already hidden and could play its end effect twice.
    if (!Follow(elapse)) return;
    if (!Life(elapse)) return;
    Contact();
}

bool SkillGhost::Follow(float elapse) {
    EnemyBattleContext& battle = EnemyBattleContext::Current();
    if (battle.GetRoleNumber() < 1) {
        Vanish();
        return false;
    }
    RoleBase* target = Target.Get();
    if (target == nullptr || target->IsDead()) {
        target = battle.GetMainRole();
        Target = target;
    }
    // With no target the ghost holds its place but still answers true, so that Life gets its turn
    // and can end it.
    if (target == nullptr) return true;
    GhostData* numbers = m_BaseData.Get();
    if (numbers == nullptr) return true;
    engine::Transform& self = CachedTransform();
    engine::Vector3 toTarget = target->CachedTransform().Position() - self.Position();
    toTarget.y = 0.f;
    if (toTarget.SqrMagnitude() > 0.f) {
        const float angle = CommonUtility::AngleSigned(self.Forward(), toTarget, engine::Vector3::up);
        // The limit is per tick and not scaled by elapse: at 4 degrees, a target 90 degrees aside
        // is faced after 23 ticks.
        self.Rotate(engine::Vector3::up, std::clamp(angle, -numbers->RotaSpeed, numbers->RotaSpeed));
    }
    self.SetPosition(self.Position() + self.Forward() * (numbers->MoveSpeed * elapse));
    return true;
}

bool SkillGhost::Life(float elapse) {
    m_LifeTimeCount += elapse;
    GhostData* numbers = m_BaseData.Get();
    if (numbers != nullptr && m_LifeTimeCount >= numbers->LifeTime) {
        Vanish();
        return false;
    }
    return true;
}

void SkillGhost::Contact() {
    // Counted in ticks, not seconds: the sphere is tested on the third, sixth and ninth tick of
    // the chase.
    if (++m_DamageIntervalCount < ContactEvery) return;
    m_DamageIntervalCount = 0;
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr) return;
    std::array<engine::Collider*, ContactSlots> found{};
    const int count = physics->OverlapSphere(CachedTransform().Position(), ContactRadius, found,
                                             static_cast<uint32_t>(m_Data->TargetLayer));
    for (int i = 0; i < count; ++i) {
        auto* hit = found[static_cast<size_t>(i)]->GetGameObject().GetComponent<TargetableObject>();
        if (hit == nullptr) continue;
        auto damage = std::make_shared<DamageInfo>();
        damage->Damage = m_Data->DamageValue;
        hit->ApplyDamage(damage);
    }
    // Any collider found on the target layer ends the ghost, even one whose object has no
    // TargetableObject to hurt.
    if (count > 0) Vanish();
}

void SkillGhost::Vanish() {
    if (engine::ParticleSystem* particles = m_ParticleSystem.Get()) particles->Stop();
    for (const auto& trail : Trails)
        if (engine::TrailRenderer* t = trail.Get()) t->SetEmitting(false);
    EffectManager::Instance().AddGameEffect(DieEffect, 10.f,
                                            CachedTransform().Position() + engine::Vector3::up * 1.2f, 1.f);
    HideSelf();
}

void RegisterBrideSkills(bt::TaskRegistry& tasks) {
// The registered name is the class name behind "GameMain.", as in
// "GameMain.SkillNetherMagicMirror". A task added to the list macro in the header is registered
// here without further code.
#define GAME_REGISTER_BRIDE_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_BRIDE_SKILL_TASKS(GAME_REGISTER_BRIDE_TASK)
#undef GAME_REGISTER_BRIDE_TASK
}

} // namespace game
