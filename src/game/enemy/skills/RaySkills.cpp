/*
 * Runs beam skills of an enemy from set-up to final blast. A set-up task copies the skill row into
 * fields, an action task waits out the wind-up and then shows one ray entity, and that entity
 * moves its tip on physics steps, drawing the beam and dealing damage at an interval. Chasing rays
 * follow the target until their time is spent; line rays travel a fixed distance and may leave
 * delayed blasts. The set-up must have succeeded before the action does anything, because the
 * action polls its status each update and copies its values into the data that the ray and its
 * blasts go on to use.
 */
#include "game/enemy/skills/RaySkills.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/DRGameEffect.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/BattleContext.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EffectSkillRay.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/SkillManager.h"

namespace game {

namespace {

constexpr float LineStartAhead = 5.f;
constexpr float SweepAhead = 2.5f;
constexpr const char* WindUpClip = "Skill_3_1";

// Tallies one hit per damaged target, so a call with 3 damaged adds 3. Skill id 0 is not tallied.
void CountHits(int skillId, int damaged) {
    if (skillId == 0) return;
    for (int i = 0; i < damaged; ++i)
        EnemySkillTally::CountHit(skillId);
}

// Returns 0 when there is no sound component. The ray keeps the result as its handle and reads 0
// as "nothing to stop".
int PlaySound(int soundId) {
    fw::SoundComponent* sound = GameEntry::Sound();
    return sound != nullptr ? SoundExtension::PlayGameSound(*sound, soundId) : 0;
}

engine::GameObject* MainRole() {
    PlayerSystem* squad = BattleContext::Current().GetMainRole();
    return squad != nullptr ? &squad->GetGameObject() : nullptr;
}

} // namespace

// ---- The set-up tasks ----

std::span<const SkillParamKind> SetSkillRayBase::OtherParamKinds() const {
    // The array is static because the returned span only points at it. The order is the one
    // OnStart reads by index: tip speed, follow distance, seconds between hits.
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

std::span<const SkillParamKind> SetSkillRayLineBase::OtherParamKinds() const {
    // The first three positions match the base set-up; position 3 is the burn distance and
    // position 4 the delay of a blast. Inserting a value in between would shift the indexes used
    // in both OnStart methods.
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float,
                                      SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

// Gathers everything the action needs. m_RayReady is cleared first and set last, so any early
// return leaves OnUpdate answering Failure and a repeated start cannot pass on an old success.
void SetSkillRayBase::OnStart() {
    m_RayReady = false;
    EnemySkillBaseAction::OnStart();
    Enemy* enemy = GetSelf();
    if (!IsReady() || enemy == nullptr) return;
    // A missing start point is not fatal: StarObj stays empty, and CreateSkillObj puts the enemy's
    // own object in its place.
    engine::Transform* start = CustomExtension::FindChildByName(&enemy->CachedTransform(), StartPointName());
    StarObj = engine::Ref<engine::GameObject>(start != nullptr ? &start->GetGameObject() : nullptr);
    if (start == nullptr)
        fw::Log::Warning("{0}: the model has no \"{1}\"; the beam starts at the enemy", enemy->Name(),
                         StartPointName());
    TargetObj = engine::Ref<engine::GameObject>(MainRole());
    const std::vector<float>& range = DrSkillData->SkillRange();
    // A row without a range gives 0 here instead of reading past the end of an empty list.
    Boom_Range = range.empty() ? 0.f : range[0];
    Damage = std::make_shared<DamageInfo>(enemy);
    Damage->Damage = GetSKillDamageValue();
    Damage->DamageType = DamageType::NONE;
    KeepTime = DrSkillData->SkillDuration();
    Move_Speed = ParamFloat(0);
    FollowDis = ParamFloat(1);
    AttackInterval = ParamFloat(2);
    // The wind-up lasts as long as its clip, and the action holds the beam back until this time
    // has passed.
    AttackTime = enemy->AssignAnimationTime(WindUpClip);
    m_RayReady = true;
}

// Doubles as the readiness check that SkillRayAction makes on each of its updates.
bt::Status SetSkillRayBase::OnUpdate() {
    return m_RayReady ? bt::Status::Success : bt::Status::Failure;
}

void SetSkillRayBase::PlaySkill_3_2() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation("Skill_3_2", 0.f);
}

void SetSkillRayBase::PlaySkill_3_3() {
    if (Enemy* enemy = GetSelf()) enemy->PlayAnimation("Skill_3_3", 0.f);
}

// Runs the base set-up first and stops if that failed, since the parameters and DrSkillData are
// only usable after it succeeded.
void SetSkillRayLineBase::OnStart() {
    SetSkillRayBase::OnStart();
    if (!m_RayReady) return;
    BurnDis = ParamFloat(3);
    DelayBoomTime = ParamFloat(4);
    // A tip that does not move never burns out: the row is refused rather than left to run for ever.
    if (!(Move_Speed > 0.f)) {
        fw::Log::Error(
            "MonsterSkill row {0}, column OtherParams, position 0: the ray's speed must be above 0",
            DrSkillData->Id());
        m_RayReady = false;
        return;
    }
    // The action runs while the ray burns: the tip's travel time over the path.
    KeepTime = CustomExtension::GetRound(BurnDis / Move_Speed, 3);
}

void SetSkillRayLine::Describe(bt::FieldBinder& b) {
    SetSkillRayLineBase::Describe(b);
    b.Value("Skill31Scale", Skill31Scale);
}

// Plays the wind-up faster or slower and shortens or stretches the wait to match: a 1.5 s clip at
// scale 2 gives an AttackTime of 0.75 s. A scale of 0 or less counts as 1, which also keeps the
// division valid.
void SetSkillRayLine::OnStart() {
    SetSkillRayLineBase::OnStart();
    if (!m_RayReady) return;
    const float scale = Skill31Scale > 0.f ? Skill31Scale : 1.f;
    AttackTime /= scale;
    if (Enemy* enemy = GetSelf()) enemy->SetPlaySpeed(scale);
}

// Puts the play speed back to 1 before the firing clip, so the wind-up scale affects the wind-up
// only.
void SetSkillRayLine::PlaySkill_3_2() {
    if (Enemy* enemy = GetSelf()) enemy->SetPlaySpeed(1.f);
    SetSkillRayBase::PlaySkill_3_2();
}

// ---- The action tasks ----

template <class SetUp> void SkillRayAction<SetUp>::OnStart() {
    IsAttacked = false;
    RunTimeCount = 0.f;
    SetUp* setUp = this->skillData;
    Enemy* enemy = this->OwnerEnemy();
    if (setUp == nullptr || enemy == nullptr) return;
    RunTime = setUp->KeepTime + setUp->AttackTime;
    // Looks through the children first and falls back to the enemy's own object. If neither has
    // the component, each effect id resolves to 0 in CreateSkillObj.
    _mSkillEffectControl = enemy->GetGameObject().FindInChildren<SkillEffectControl>(true);
    if (_mSkillEffectControl == nullptr)
        _mSkillEffectControl = enemy->GetGameObject().GetComponent<SkillEffectControl>();
    if constexpr (std::is_base_of_v<SetSkillRayLineBase, SetUp>) {
        const engine::Transform& self = enemy->CachedTransform();
        const engine::Vector3 forward = self.Forward().Normalized();
        // The start is fixed here, before the wind-up, and reused by CreateSkillObj, so the
        // warning rectangle and the ray begin at the same point. For an enemy at the origin facing
        // +z that is (0, 0, 5).
        BeginPos = self.Position() + forward * LineStartAhead;
        SkillUtility::ShowSkillRange(SkillDamageCountType::RECTANGLE, setUp->AttackTime, BeginPos,
                                     setUp->BurnDis, setUp->Boom_Range, forward);
    }
}

template <class SetUp> bt::Status SkillRayAction<SetUp>::OnUpdate() {
    SetUp* setUp = this->skillData;
    Enemy* enemy = this->OwnerEnemy();
    if (setUp == nullptr || enemy == nullptr || setUp->OnUpdate() != bt::Status::Success)
        return bt::Status::Failure;
    // Only the chasing kind turns toward the target during the wind-up; a line keeps the heading
    // its warning was drawn with. Once the beam exists, the ray's TurnAttacker takes over the
    // facing. The length check avoids a zero forward vector.
    if constexpr (!std::is_base_of_v<SetSkillRayLineBase, SetUp>) {
        if (!IsAttacked)
            if (engine::GameObject* squad = setUp->TargetObj.Get()) {
                const engine::Vector3 to =
                    squad->GetTransform().Position() - enemy->CachedTransform().Position();
                if (to.SqrMagnitude() > 0.f) enemy->CachedTransform().SetForward(to);
            }
    }
    RunTimeCount += engine::Time::DeltaTime();
    if (!IsAttacked && RunTimeCount > setUp->AttackTime) {
        // Set before the beam is created, so it is tried once per run. If CreateSkillObj gives up,
        // the action still runs to its full time.
        IsAttacked = true;
        setUp->PlaySkill_3_2();
        CreateSkillObj();
    }
    return RunTimeCount >= RunTime ? bt::Status::Success : bt::Status::Running;
}

// Copies the set-up into fresh entity data and shows the ray. Without a beam row it logs and shows
// nothing, because the row supplies the asset name.
template <class SetUp> void SkillRayAction<SetUp>::CreateSkillObj() {
    SetUp* setUp = this->skillData;
    Enemy* enemy = this->OwnerEnemy();
    if (setUp == nullptr || enemy == nullptr) return;
    constexpr bool line = std::is_base_of_v<SetSkillRayLineBase, SetUp>;
    auto data = MakeEntityData<SkillRaySweepingObjData>();
    auto effectOf = [&](const char* name) {
        return _mSkillEffectControl != nullptr ? _mSkillEffectControl->GetEffectIDbySkillName(name) : 0;
    };
    const int beamId = effectOf("SkillRaySweeping");
    const DRGameEffect* beam = DataTableUtility::LenientRow<DRGameEffect>(beamId);
    if (beam == nullptr) {
        fw::Log::Error("{0}: no GameEffect row {1} for the beam of \"SkillRaySweeping\"", enemy->Name(),
                       beamId);
        return;
    }
    data->AssetName = beam->AssetName();
    data->BoomEffectID = effectOf("SkillRaySweeping_Boom");
    data->LandEffectID = effectOf("Skill_3");
    data->Name = std::is_same_v<SetUp, SetSkillRayLine> ? "SkillRay" : "SkillRaySweeping";
    // Tested again here because the reference may be empty from the start or have lost its object
    // during the wind-up.
    data->StartObj = setUp->StarObj.Get() != nullptr
                         ? setUp->StarObj
                         : engine::Ref<engine::GameObject>(&enemy->GetGameObject());
    data->TargetObj = setUp->TargetObj;
    data->Boom_Range = setUp->Boom_Range;
    data->Move_Speed = setUp->Move_Speed;
    data->FollowDis = setUp->FollowDis;
    data->Damage = setUp->Damage;
    data->AttackObj = engine::Ref<engine::GameObject>(&enemy->GetGameObject());
    data->Time = setUp->KeepTime;
    data->DamageRate = setUp->AttackInterval;
    data->SkillId = setUp->SkillId.Value();
    if constexpr (line) {
        data->IsLineAttack = true;
        data->BurnDis = setUp->BurnDis;
        data->BeginPos = BeginPos;
        data->DelayTime = setUp->DelayBoomTime;
    } else {
        engine::GameObject* squad = setUp->TargetObj.Get();
        const engine::Vector3 at =
            squad != nullptr ? squad->GetTransform().Position() : enemy->CachedTransform().Position();
        const engine::Vector3 back = (enemy->CachedTransform().Position() - at).Normalized();
        // A chasing ray lands 2.5 units short of the target, on the enemy's side. With the enemy
        // at (0, 0, 0) and the target at (10, 0, 0) it starts at (7.5, 0, 0).
        data->BeginPos = at + back * SweepAhead;
    }
    data->Position = data->BeginPos;
    data->Rotation = enemy->CachedTransform().Rotation();
    data->Scale = {1.f, 1.f, 1.f};
    // The entity type depends on the exact set-up, not on whether it is a line:
    // SetSkillRaySweepingLine also shows a SkillRaySweepingEntity, with IsLineAttack set.
    if constexpr (std::is_same_v<SetUp, SetSkillRayLine>)
        EntityExtension::Show<SkillRayEntity>(EntityShow::ShowSkillRay, data);
    else
        EntityExtension::Show<SkillRaySweepingEntity>(EntityShow::ShowSkillRaySweeping, data);
}

// The template bodies live in this source file, so each set-up type used with SkillRayAction needs
// an instantiation here; a new one without it fails to link.
template class SkillRayAction<SetSkillRayLine>;
template class SkillRayAction<SetSkillRaySweepingByEnemy>;
template class SkillRayAction<SetSkillRaySweepingLine>;

// ---- The ray entities ----

engine::LineRenderer* SkillRayEntity::LineRender() const {
    return m_LineRender.Get();
}

// Resets the state of any earlier show, then places and aims the tip. The trail effect comes last
// because it copies the position and rotation set here.
void SkillRayEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_RayData = EntityDataAs<SkillRaySweepingObjData>(userData);
    m_Ended = false;
    live_time = 0.f;
    lineSoundID = 0;
    point_list = {};
    if (!m_RayData) {
        fw::Log::Error("{0}: shown without ray data", Name());
        m_Ended = true;
        HideSelf();
        return;
    }
    if (!m_LineRender.Get())
        m_LineRender =
            engine::Ref<engine::LineRenderer>(GetGameObject().FindInChildren<engine::LineRenderer>(true));
    engine::Transform& self = CachedTransform();
    self.SetPosition(m_RayData->BeginPos);
    float duration = m_RayData->Time;
    if (m_RayData->IsLineAttack) {
        lineSoundID = PlaySound(LineSound);
        engine::GameObject* attacker = m_RayData->AttackObj.Get();
        const engine::Vector3 forward = attacker != nullptr ? attacker->GetTransform().Forward().Normalized()
                                                            : self.Forward().Normalized();
        // The line's heading is the attacker's forward at this moment. LineAttack then moves along
        // the entity's own forward, so later turns of the attacker do not bend the path.
        endPos = m_RayData->BeginPos + forward * m_RayData->BurnDis;
        if ((endPos - self.Position()).SqrMagnitude() > 0.f) self.LookAt(endPos);
        duration = m_RayData->Move_Speed > 0.f ? m_RayData->BurnDis / m_RayData->Move_Speed : 0.f;
    } else {
        lineSoundID = PlaySound(ChaseSound);
    }
    ShowRayEffect(duration);
}

// Stops the loop sound if the entity is hidden from outside before End ran. After End the handle
// is already 0 and nothing is stopped twice.
void SkillRayEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (lineSoundID != 0)
        if (fw::SoundComponent* sound = GameEntry::Sound()) sound->StopSound(lineSoundID);
    lineSoundID = 0;
    SceneEntity::OnHide(isShutdown, userData);
}

// Attaches the trail to the tip. It follows for the ray's duration and outlives it by
// EffectExtraLife; an id below 1 means no trail and is skipped without a log entry.
void SkillRayEntity::ShowRayEffect(float duration) {
    const int effectId = m_RayData ? m_RayData->LandEffectID : 0;
    if (effectId < 1) return;
    if (DataTableUtility::LenientRow<DRGameEffect>(effectId) == nullptr) {
        fw::Log::Error("{0}: no GameEffect row {1} for the ray's trail", Name(), effectId);
        return;
    }
    std::shared_ptr<GameEffectData> effect =
        BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(effectId);
    if (!effect) return;
    effect->Position = CachedTransform().Position();
    effect->Rotation = CachedTransform().Rotation();
    effect->Scale = {1.f, 1.f, 1.f};
    effect->LifeTime = duration + EffectExtraLife;
    effect->FollowObject = engine::Ref<engine::Transform>(&CachedTransform());
    effect->FollowTime = duration;
    EffectManager::Instance().AddGameEffect<EffectSkillRay>(effect);
}

void SkillRayEntity::SetBeam(const engine::Vector3& from, const engine::Vector3& to) {
    point_list = {from, to};
    if (engine::LineRenderer* beam = m_LineRender.Get()) {
        if (beam->PointCount() < 2) beam->SetPointCount(2);
        beam->SetPoint(0, from);
        beam->SetPoint(1, to);
    }
}

// Makes the enemy face the tip. The tip's height is replaced by the enemy's own, so it turns about
// the vertical axis without tilting, and it is left alone when the tip is directly above or below.
void SkillRayEntity::TurnAttacker() {
    engine::GameObject* attacker = m_RayData->AttackObj.Get();
    if (attacker == nullptr) return;
    engine::Transform& turned = attacker->GetTransform();
    const engine::Vector3 tip = CachedTransform().Position();
    const engine::Vector3 at{tip.x, turned.Position().y, tip.z};
    if ((at - turned.Position()).SqrMagnitude() > 0.f) turned.LookAt(at);
}

// Sets m_Ended first so that further physics steps do nothing, and collapses both beam points onto
// one so no stale line remains.
void SkillRayEntity::End() {
    m_Ended = true;
    SetBeam({}, {});
    if (lineSoundID != 0)
        if (fw::SoundComponent* sound = GameEntry::Sound()) sound->StopSound(lineSoundID);
    lineSoundID = 0;
    HideSelf();
}

void SkillRayEntity::OnPhysicsStep() {
    if (!Available() || m_Ended || !m_RayData) return;
    const float step = engine::Time::PhysicsStep();
    if (!m_RayData->IsLineAttack)
        FollowAttack(step);
    else
        LineAttack(step);
}

// With the start object gone the beam starts at the fallback, which the callers pass as the tip,
// so it shrinks to zero length.
static engine::Vector3 StartOf(const SkillRaySweepingObjData& data, const engine::Transform& fallback) {
    engine::GameObject* start = data.StartObj.Get();
    return start != nullptr ? start->GetTransform().Position() : fallback.Position();
}

// One step of the chase. Time is counted down in the ray's data, and the ray ends in the same step
// in which it reaches 0.
void SkillRayEntity::FollowAttack(float step) {
    engine::Transform& self = CachedTransform();
    if (m_RayData->Time > 0.f) {
        m_RayData->Time -= step;
        live_time += step;
        SetBeam(StartOf(*m_RayData, self), self.Position());
        // If the target is gone, endPos keeps its last known position and the ray goes on to that.
        if (engine::GameObject* squad = m_RayData->TargetObj.Get()) endPos = squad->GetTransform().Position();
        const engine::Vector3 to = endPos - self.Position();
        // The tip rests while within FollowDis of the target. Otherwise it advances by speed times
        // step: at speed 5 and a step of 0.02 s, 0.1 units.
        if (to.Magnitude() > m_RayData->FollowDis) {
            self.LookAt(endPos);
            self.SetPosition(self.Position() + self.Forward() * (m_RayData->Move_Speed * step));
        }
        TurnAttacker();
        // The timer restarts from 0, dropping the excess, so hits fall on whole steps: with a rate
        // of 0.1 s and steps of 0.03 s the fourth step hits, at 0.12 s.
        if (live_time > m_RayData->DamageRate) {
            live_time = 0.f;
            SkillDamage();
        }
    }
    if (m_RayData->Time <= 0.f) End();
}

// Ends by distance, not by Time. The distance is tested before the move, so the tip can pass
// BurnDis by up to one step, and End follows on the next step.
void SkillRayEntity::LineAttack(float step) {
    engine::Transform& self = CachedTransform();
    if ((self.Position() - m_RayData->BeginPos).Magnitude() <= m_RayData->BurnDis) {
        live_time += step;
        SetBeam(StartOf(*m_RayData, self), self.Position());
        self.SetPosition(self.Position() + self.Forward() * (m_RayData->Move_Speed * step));
        TurnAttacker();
        if (live_time > m_RayData->DamageRate) {
            live_time = 0.f;
            SkillDamage();
            // Blasts are dropped only on damage ticks, at the tip's new position, so their spacing
            // is roughly speed times DamageRate.
            if (LeavesBlasts()) ShowRayBoom();
        }
        return;
    }
    End();
}

// Hits the full 360 degrees around the tip on the player layer, then tallies the count under the
// skill's id.
void SkillRayEntity::SkillDamage() {
    const int damaged = SkillUtility::UmbrellaDamage(
        CachedTransform(), CachedTransform().Position(), m_RayData->Boom_Range, 360.f,
        Constant::Layer::PlayerLayerMask(), m_RayData->Damage, nullptr, 0);
    CountHits(m_RayData->SkillId, damaged);
}

// Leaves a blast where the tip is now. It carries its own copy of the range, delay and effect id,
// so it does not read the ray's data afterwards.
void SkillRayEntity::ShowRayBoom() {
    auto data = MakeEntityData<SkillRayBoomData>();
    data->Name = "RayBoom";
    data->AssetName = SkillRayBoomEntity::Asset;
    data->Position = CachedTransform().Position();
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = {1.f, 1.f, 1.f};
    data->AttackObj = engine::Ref<engine::GameObject>(&GetGameObject());
    data->Boom_Range = m_RayData->Boom_Range;
    data->WaitBoomTime = m_RayData->DelayTime;
    data->Damage = m_RayData->Damage;
    data->BoomEffectID = m_RayData->BoomEffectID;
    data->SkillId = m_RayData->SkillId;
    EntityExtension::Show<SkillRayBoomEntity>(EntityShow::ShowSingleSKill, data);
}

// ---- The blast ----

void SkillRayBoomEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_BoomData = EntityDataAs<SkillRayBoomData>(userData);
    m_Done = false;
    if (!m_BoomData) {
        fw::Log::Error("{0}: shown without blast data", Name());
        m_Done = true;
        HideSelf();
    }
}

// Counts the delay down and detonates once. A delay of 0 or less goes off on the first update;
// m_Done keeps later updates from repeating the damage.
void SkillRayBoomEntity::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (m_Done || !m_BoomData) return;
    m_BoomData->WaitBoomTime -= elapse;
    if (m_BoomData->WaitBoomTime > 0.f) return;
    m_Done = true;
    SkillDamage();
    HideSelf();
}

void SkillRayBoomEntity::SkillDamage() {
    const engine::Vector3 at = CachedTransform().Position();
    const int damaged =
        SkillUtility::UmbrellaDamage(CachedTransform(), at, m_BoomData->Boom_Range * 0.5f, 360.f,
                                     Constant::Layer::PlayerLayerMask(), m_BoomData->Damage, nullptr, 0);
    CountHits(m_BoomData->SkillId, damaged);
    if (m_BoomData->BoomEffectID > 0 && DataTableUtility::LenientRow<DRGameEffect>(m_BoomData->BoomEffectID))
        EffectManager::Instance().AddGameEffect(m_BoomData->BoomEffectID, EffectLife, at, 1.f);
    PlaySound(BoomSound);
}

// Each set-up is registered next to its action, since an action is of no use without its set-up.
// The string is the name a task is registered under.
void RegisterRaySkills(bt::TaskRegistry& tasks) {
    tasks.Register<SetSkillRayLine>("GameMain.SetSkillRayLine");
    tasks.Register<SkillRayLine>("GameMain.SkillRayLine");
    tasks.Register<SetSkillRaySweepingByEnemy>("GameMain.SetSkillRaySweepingByEnemy");
    tasks.Register<SkillRaySweeping>("GameMain.SkillRaySweeping");
    tasks.Register<SetSkillRaySweepingLine>("GameMain.SetSkillRaySweepingLine");
    tasks.Register<SkillRaySweepingLine>("GameMain.SkillRaySweepingLine");
}

} // namespace game
