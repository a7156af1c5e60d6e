/*
 * Runs two area skills whose effects live on outside the task that began them. For the quicksand,
 * the set-up task reads the row and builds the damage; the action then shows a pit that drags
 * objects toward its centre and starts a routine on the caster that sends out two rings of stab
 * lines. For the whirlwind, the action hides the caster, has the set-up task spawn tornadoes and
 * brings the caster back after the skill's time, while each tornado wanders, seeks players and
 * hits by its own timers. Each set-up task must be ready before its action starts, and the
 * entities work from the data records handed to them when shown.
 */
#include "game/enemy/skills/QuicksandSkills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Log.h"
#include "framework/SoundComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/StabSkills.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/TargetableObjectData.h"

namespace game {

namespace {

// Plays nothing while the game has no sound component.
void PlayGameSound(int soundId) {
    if (fw::SoundComponent* sound = GameEntry::Sound()) SoundExtension::PlayGameSound(*sound, soundId);
}

// What one cast's waves are made of, copied so that a later start of the set-up task changes nothing of
// the waves under way.
struct Waves {
    engine::Vector3 forward;
    engine::Vector3 center;
    int count = 0;
    float step = 0.f;
    float interval = 0.f;
    int targetLayer = 0;
    float maxDistance = 0.f;
    float damageInterval = 0.f;
    float range1 = 0.f;
    float range2 = 0.f;
    float speed = 0.f;
    int damageType = 0;
    // Held by pointer, yet a later cast does not change it: the set-up task makes a new record
    // then instead of rewriting this one.
    std::shared_ptr<DamageInfo> damage;
    int skillId = 0;
    std::vector<int> objects;
};

// RunWaves calls this twice for each ring with the same offset, first with the entity that shows
// the range and then with the one that stabs. Both get the same values, so the warning lies where
// the stabs will run.
template <class T> void ShowWave(const Waves& waves, float offset) {
    for (const engine::Vector3& direction :
         SkillQuicksandAction::WaveDirections(waves.forward, waves.count, waves.step, offset)) {
        auto data = std::make_shared<SkillSingleBaseData>();
        data->Name = "boss1_thunder";
        data->AssetName = "Skill/boss1_thunder";
        data->Position = waves.center;
        data->Rotation = engine::Quaternion::LookRotation(direction);
        data->TargetLayer = waves.targetLayer;
        data->MaxDistance = waves.maxDistance;
        data->DamageIntervalTime = waves.damageInterval;
        data->DamageRange1 = waves.range1;
        data->DamageRange2 = waves.range2;
        data->Speed = waves.speed;
        data->SkillDamageType = waves.damageType;
        // One record for every line of the cast.
        data->damageInfo = waves.damage;
        data->SkillId = waves.skillId;
        data->ApplyDamageObjectTypes = waves.objects;
        EntityExtension::Show<T>(EntityShow::ShowSingleSKill, std::move(data));
    }
}

// Taken by value, so the coroutine owns its copy through all the waits; the action's local is gone
// by the time the first wait is over.
engine::Routine RunWaves(Waves waves) {
    co_await engine::WaitSeconds{SkillQuicksandAction::FirstWarning};
    ShowWave<SkillStabRangeShowEntity>(waves, 0.f);
    co_await engine::WaitSeconds{SkillQuicksandAction::WarningLead};
    ShowWave<SkillStabEntity>(waves, 0.f);
    // The interval counts from the first stabs to the second warning. The second stabs therefore
    // come interval + WarningLead after the first ones.
    co_await engine::WaitSeconds{waves.interval};
    // The second ring is turned by 45 degrees: with four directions its lines lie at 135, 225, 315
    // and 405 degrees from the forward, midway between those of the first ring.
    ShowWave<SkillStabRangeShowEntity>(waves, 45.f);
    co_await engine::WaitSeconds{SkillQuicksandAction::WarningLead};
    ShowWave<SkillStabEntity>(waves, 45.f);
}

} // namespace

// ---- Quicksand ----

std::span<const SkillParamKind> SetSkillQuicksandByEnemy::OtherParamKinds() const {
    // One kind for each ParamFloat index that OnStart reads, 0 to 5, in that order. Static,
    // because the span points into the array after the call has returned.
    static constexpr std::array kinds{SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float,
                                      SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float};
    return kinds;
}

void SetSkillQuicksandByEnemy::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("EffectDirCount", EffectDirCount);
}

void SetSkillQuicksandByEnemy::OnStart() {
    EnemySkillBaseAction::OnStart();
    // The range check has to come before SkillRange()[0] is read below, which would run past the
    // end of an empty list.
    if (!IsReady() || !RequireSkillRange(1)) return;
    EffectInterval = ParamFloat(0);
    Speed = ParamFloat(1);
    MaxDistance = DrSkillData->SkillRange()[0];
    DamageIntervalTime = ParamFloat(2);
    DamageRange1 = ParamFloat(3);
    DamageRange2 = ParamFloat(4);
    SkillDamageType = DrSkillData->SkillRangeType();
    // The same row value as MaxDistance: the limit of the stab lines and the radius of the pit
    // change together.
    Range = DrSkillData->SkillRange()[0];
    MoveSpeed = ParamFloat(5);
    AttackRate = 1.f;
    // The stab lines hit with the plain share of the caster's attack: no buffs, no obstacle damage.
    Damage = std::make_shared<DamageInfo>(m_Enemy);
    Damage->DamageType = DamageType::NONE;
    const TargetableObjectData* data = GetObjectData();
    const float attack = data != nullptr ? static_cast<float>(data->Attack()) : 0.f;
    // SkillApplyValue is a percentage: 150 with an attack of 33 gives 49.5, cut to 49. Without
    // object data the attack counts as 0, and so does the damage.
    Damage->Damage =
        static_cast<int>(std::trunc(static_cast<float>(DrSkillData->SkillApplyValue()) * 0.01f * attack));
    TargetLayer = Constant::Layer::PlayerLayerMask();
}

std::vector<engine::Vector3> SkillQuicksandAction::WaveDirections(const engine::Vector3& forward, int count,
                                                                  float step, float offset) {
    std::vector<engine::Vector3> out;
    // The angles run from one step up to a full turn, so with no offset the last line points along
    // the forward itself. A count of 4 and a step of 90 give 90, 180, 270 and 360 degrees; a count
    // of 0 gives an empty list.
    for (int i = 1; i <= count; ++i)
        out.push_back(
            CustomExtension::Rotate(forward, engine::Vector3::up, step * static_cast<float>(i) + offset)
                .Normalized());
    return out;
}

void SkillQuicksandAction::OnStart() {
    // Cleared first and set only once set-up and caster are both there, so OnUpdate can fail a
    // start that did nothing.
    m_Started = false;
    runTime = 0.f;
    if (skillData == nullptr || !skillData->IsReady()) return;
    Enemy* enemy = skillData->GetSelf();
    if (enemy == nullptr) return;
    m_Started = true;
    SetSkillQuicksandByEnemy& setUp = *skillData;
    // No directions make an endless step and no wave: the loops run from 1 to 0.
    rotateAngle = 360.f / static_cast<float>(setUp.EffectDirCount);
    engine::Transform& self = enemy->CachedTransform();
    // Facing and position are read once. The pit, the ground effect and both rings use these
    // values, so they share one centre even if the caster is moved later.
    transForward = self.Forward().Normalized();
    CenterPoint = self.Position();
    // The caster's agent stays off for the length of the cast; OnUpdate switches it on again when
    // the time is up.
    enemy->EnableAgent(false);

    auto ground = std::make_shared<GameEffectData>(GroundEffect);
    ground->Position = CenterPoint;
    ground->LifeTime = setUp.SkillTime;
    ground->ResidualTime = setUp.SkillTime - 1.f;
    EffectManager::Instance().AddGameEffect(ground);

    // The pit counts Time down inside this record, so each cast needs a fresh one.
    auto pit = std::make_shared<SkillQuicksandData>();
    pit->Name = "SkillQuicksand";
    pit->AssetName = "Skill/SkillQuicksand";
    pit->Position = CenterPoint;
    pit->Range = setUp.Range;
    pit->MoveSpeed = setUp.MoveSpeed;
    pit->TargetLayer = setUp.TargetLayer;
    pit->Time = setUp.SkillTime;
    pit->AttackRate = setUp.AttackRate;
    pit->Damage = setUp.Damage;
    EntityExtension::Show<SkillQuicksand>(EntityShow::ShowSkillQuicksand, std::move(pit));

    engine::Transform* roar = CustomExtension::FindChildByName(&self, "RoarPoint");
    EffectManager::Instance().AddGameEffect(RoarEffect, setUp.SkillTime, CenterPoint,
                                            engine::Vector3(1.f, 1.f, 1.f), enemy, roar, true);

    Waves waves;
    waves.forward = transForward;
    waves.center = CenterPoint;
    waves.count = setUp.EffectDirCount;
    waves.step = rotateAngle;
    waves.interval = setUp.EffectInterval;
    waves.targetLayer = setUp.TargetLayer;
    waves.maxDistance = setUp.MaxDistance;
    waves.damageInterval = setUp.DamageIntervalTime;
    waves.range1 = setUp.DamageRange1;
    waves.range2 = setUp.DamageRange2;
    waves.speed = setUp.Speed;
    waves.damageType = setUp.SkillDamageType;
    waves.damage = setUp.Damage;
    waves.skillId = setUp.SkillId.Value();
    waves.objects = setUp.GetDrSkillApplyObjectTypes();
    // The waves run on the caster: they go on when the task has ended.
    enemy->StartRoutine(RunWaves(std::move(waves)));
}

bt::Status SkillQuicksandAction::OnUpdate() {
    if (!m_Started || skillData == nullptr) return bt::Status::Failure;
    // The time is tested before the step is added, so the tick that passes SkillTime still returns
    // Running and the next one finishes. A SkillTime of 0 finishes on the first update.
    if (runTime < skillData->SkillTime) {
        runTime += engine::Time::DeltaTime();
        return bt::Status::Running;
    }
    if (Enemy* enemy = skillData->GetSelf()) enemy->EnableAgent(true);
    return bt::Status::Success;
}

void SkillQuicksand::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_PitData = EntityDataAs<SkillQuicksandData>(userData);
    liveTime = 0.f;
    attackTime = 0.f;
    // Squared once here, so that Pull can compare squared lengths. Without data it is 0, and
    // OnUpdate does nothing.
    sqrDis = m_PitData ? m_PitData->Range * m_PitData->Range : 0.f;
}

void SkillQuicksand::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_PitData) return;
    // Tested before the time is reduced, so the pit hides on the tick after its time has run out
    // and can still pull on the last one.
    if (m_PitData->Time <= 0.f) {
        HideSelf();
        return;
    }
    m_PitData->Time -= elapse;
    liveTime += elapse;
    attackTime += elapse;
    // Time beyond PullGate is dropped, so even a very long tick gives one pull, not several.
    if (liveTime >= PullGate) {
        liveTime = 0.f;
        Pull();
    }
}

void SkillQuicksand::Pull() {
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr) return;
    std::array<engine::Collider*, QueryCapacity> found{};
    const engine::Vector3 center = CachedTransform().Position();
    // Only the first count entries of the array are filled, and one pull sees at most
    // QueryCapacity colliders.
    const int count = physics->OverlapSphere(center, m_PitData->Range, found,
                                             static_cast<uint32_t>(m_PitData->TargetLayer));
    std::vector<engine::GameObject*> pulled;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = found[static_cast<size_t>(i)]->GetGameObject();
        // An object with more than one collider is pulled once.
        if (std::find(pulled.begin(), pulled.end(), &object) != pulled.end()) continue;
        pulled.push_back(&object);
        engine::Transform& transform = object.GetTransform();
        const engine::Vector3 toCenter = center - transform.Position();
        // The query finds colliders that touch the sphere, while this test asks for the object's
        // own position. With a Range of 5 (sqrDis 25), an object positioned 5.4 away (29.16) is
        // left alone even if its collider reaches in.
        if (toCenter.SqrMagnitude() > sqrDis) continue;
        // MoveSpeed is the length of one pull, not a speed per second: with 0.1 the object is
        // shifted by 0.1 toward the centre each time PullGate has passed.
        transform.SetPosition(transform.Position() + toCenter.Normalized() * m_PitData->MoveSpeed);
    }
}

// ---- Desert whirlwind ----

std::span<const SkillParamKind> SetSkillDesertWhirlwindByEnemy::OtherParamKinds() const {
    // The first entry is an Int and is read with ParamInt(0); the six floats after it are read
    // with ParamFloat(1) to ParamFloat(6). Changing the order here means changing the indices in
    // OnStart.
    static constexpr std::array kinds{SkillParamKind::Int,   SkillParamKind::Float, SkillParamKind::Float,
                                      SkillParamKind::Float, SkillParamKind::Float, SkillParamKind::Float,
                                      SkillParamKind::Float};
    return kinds;
}

void SetSkillDesertWhirlwindByEnemy::OnStart() {
    EnemySkillBaseAction::OnStart();
    // Null when the caster is not a SkillEnemy. CreateWhirlwind then passes effect id 0, which
    // SkillWhirlwind::OnShow takes as no effect.
    skillEnemy = dynamic_cast<SkillEnemy*>(m_Enemy);
    if (!IsReady()) return;
    SkillNumber = ParamInt(0);
    SkillRange = ParamFloat(1);
    DamageRange = ParamFloat(2);
    AttackRate = ParamFloat(3);
    MoveRange = ParamFloat(4);
    MoveSpeed = ParamFloat(5);
    SeekRange = ParamFloat(6);
}

bt::Status SetSkillDesertWhirlwindByEnemy::OnUpdate() {
    skillDamage = m_Damage;
    return EnemySkillBaseAction::OnUpdate();
}

void SetSkillDesertWhirlwindByEnemy::PlayHide() {
    if (Enemy* enemy = GetSelf()) {
        enemy->PlayAnimation("Skill_5_2", 0.f);
        enemy->SetPlaySpeed(0.5f);
    }
}

// Returns the time the action has to wait for the clip, or 0 without a caster.
float SetSkillDesertWhirlwindByEnemy::PlayShow() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return 0.f;
    enemy->PlayAnimation("Skill_5_3", 0.f);
    return enemy->AssignAnimationTime("Skill_5_3");
}

// ResumeState turns back each of the four switches made here. A switch added to only one of the
// two would leave the caster altered after the skill.
void SetSkillDesertWhirlwindByEnemy::PauseState() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return;
    UpdateFightState(static_cast<int>(FightStateEnum::NO_SELECTED_AND_NO_HURT));
    enemy->EnableAgent(false);
    enemy->EnableCollider(false);
    enemy->SetActive(false);
}

void SetSkillDesertWhirlwindByEnemy::ResumeState() {
    Enemy* enemy = GetSelf();
    if (enemy == nullptr) return;
    UpdateFightState(static_cast<int>(FightStateEnum::SELECTED_AND_HURT));
    enemy->EnableAgent(true);
    enemy->EnableCollider(true);
    enemy->SetActive(true);
}

int SetSkillDesertWhirlwindByEnemy::DrawTornadoCount(int skillNumber) {
    // A skillNumber of 5 draws from 3 upward, and the clamp below keeps the result from passing 5.
    // With 1 the draw starts at -1 and is lifted to 1, so there is at least one tornado. The inner
    // max keeps the upper bound at 1 or more, since clamp needs its bounds in order.
    const int drawn = engine::Random::Range(skillNumber - 2, skillNumber);
    return std::clamp(drawn, 1, std::max(skillNumber, 1));
}

engine::Vector3 SetSkillDesertWhirlwindByEnemy::GetRandomPoint(float minDis, float maxDis) const {
    const Enemy* enemy = GetSelf();
    const engine::Vector3 caster = enemy != nullptr ? enemy->CachedTransform().Position() : engine::Vector3{};
    engine::Vector3 candidate = caster;
    // The candidate starts on the caster, so a minDis above 0 forces at least one draw. Draws that
    // fall too near are thrown away, and PlaceDraws ends the search when none can fit: with a
    // minDis of 3 and a maxDis of 2 on level ground at height 0, the fallback below sets the point
    // 3 away.
    for (int draw = 0; draw < PlaceDraws && (candidate - caster).Magnitude() < minDis; ++draw) {
        const engine::Vector2 u = engine::Random::InsideUnitCircle() * maxDis;
        candidate = {caster.x + u.x, 0.f, caster.z + u.y};
    }
    if ((candidate - caster).Magnitude() < minDis) {
        // No place of the ring is far enough (its radius is not above the least distance): the least
        // distance in a random direction.
        engine::Vector2 direction = engine::Random::InsideUnitCircle();
        // A draw at the very centre has no direction to normalise, so the z axis is used.
        if (direction.SqrMagnitude() < 1e-8f) direction = {0.f, 1.f};
        direction = direction.Normalized() * minDis;
        candidate = {caster.x + direction.x, 0.f, caster.z + direction.y};
    }
    candidate.y = 0.f;
    return candidate;
}

void SetSkillDesertWhirlwindByEnemy::CreateWhirlwind() {
    PlayGameSound(TornadoSound);
    const int count = DrawTornadoCount(SkillNumber);
    const int effectId = skillEnemy != nullptr ? skillEnemy->GetEffectIDbySkillName("Skill_5_Tornado") : 0;
    for (int i = 0; i < count; ++i) {
        auto data = std::make_shared<SkillWhirlwindData>();
        data->Position = GetRandomPoint(LeastTornadoDistance, SkillRange);
        data->AssetName = "Skill/SkillWhirlwind";
        data->Scale = engine::Vector3(1.f, 1.f, 1.f);
        data->AttackDamage = skillDamage;
        data->AttackRange = DamageRange;
        data->AttackRate = AttackRate;
        data->MoveRange = MoveRange;
        data->MoveSpeed = MoveSpeed;
        data->SeekRange = SeekRange;
        data->Time = SkillTime;
        data->EffectID = effectId;
        EntityExtension::Show<SkillWhirlwind>(EntityShow::ShowSkillWhirlwind, std::move(data));
    }
}

void SkillDesertWhirlwind::OnStart() {
    m_LiveTime = 0.f;
    m_EndTime = 0.f;
    m_Paused = false;
    if (skillData == nullptr || !skillData->IsReady() || skillData->GetSelf() == nullptr) return;
    // The hide clip is started before the caster goes inactive. m_Paused is raised right after the
    // pause, so it is true just while there is a pause to undo.
    skillData->PlayHide();
    skillData->PauseState();
    m_Paused = true;
    skillData->CreateWhirlwind();
}

bt::Status SkillDesertWhirlwind::OnUpdate() {
    if (!m_Paused || skillData == nullptr) return bt::Status::Failure;
    const float dt = engine::Time::DeltaTime();
    if (m_LiveTime < skillData->SkillTime) {
        m_LiveTime += dt;
        return bt::Status::Running;
    }
    // An m_EndTime of 0 means the show clip has not begun. The added 0.5 keeps the value above 0
    // even when PlayShow returns 0, so the clip is started once. A clip of 1.2 s keeps the caster
    // paused for 1.7 s more.
    if (m_EndTime <= 0.f) {
        m_EndTime = skillData->PlayShow() + 0.5f;
        return bt::Status::Running;
    }
    m_EndTime -= dt;
    if (m_EndTime > 0.f) return bt::Status::Running;
    skillData->ResumeState();
    m_Paused = false;
    return bt::Status::Success;
}

// Undoes the pause when the skill ends before OnUpdate has finished. After a normal finish
// m_Paused is already false, so ResumeState does not run twice.
void SkillDesertWhirlwind::OnSkillEnd() {
    if (!m_Paused || skillData == nullptr) return;
    m_Paused = false;
    skillData->ResumeState();
}

void SkillWhirlwind::OnInit(const std::any& userData) {
    SceneEntity::OnInit(userData);
    // Stays empty on an object without an agent. The later uses test for that: such a tornado is
    // not moved here but still hits around itself.
    m_NavMesh = GetGameObject().GetComponent<engine::NavAgent>();
}

void SkillWhirlwind::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_WindData = EntityDataAs<SkillWhirlwindData>(userData);
    m_LiveTime = 0.f;
    m_DurationTime = 0.f;
    // With no move time left, the first update picks a target at once.
    m_MoveTime = 0.f;
    if (!m_WindData) return;
    if (m_WindData->EffectID != 0)
        EffectManager::Instance().AddGameEffect(m_WindData->EffectID, m_WindData->Time,
                                                CachedTransform().Position(), engine::Vector3(1.f, 1.f, 1.f),
                                                this, nullptr, true, m_WindData->Time - 0.5f);
    if (engine::NavAgent* agent = m_NavMesh.Get()) {
        agent->SetSpeed(m_WindData->MoveSpeed);
        agent->Warp(CachedTransform().Position());
    }
}

void SkillWhirlwind::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_WindData) return;
    if (m_DurationTime >= m_WindData->Time) {
        HideSelf();
        return;
    }
    m_DurationTime += elapse;
    // A tick that picks a target does only that: the tornado's life goes on, but neither the move
    // time nor the hit timer advances.
    if (m_MoveTime <= 0.f) {
        Retarget();
        return;
    }
    m_MoveTime -= elapse;
    m_LiveTime += elapse;
    // The destination is set anew on each moving tick, so a target chosen while the agent was off
    // its area takes effect once it is back on.
    if (engine::NavAgent* agent = m_NavMesh.Get(); agent != nullptr && agent->IsOnArea()) {
        agent->SetStopped(false);
        agent->SetDestination(m_MoveTarget);
    }
    // AttackRate is the seconds between hits, so a smaller value hits more often. The first hit
    // comes after a full AttackRate, not on appearing, and the angle of 360 covers the whole
    // circle.
    if (m_LiveTime >= m_WindData->AttackRate) {
        m_LiveTime = 0.f;
        SkillUtility::UmbrellaDamage(CachedTransform(), CachedTransform().Position(), m_WindData->AttackRange,
                                     360.f, Constant::Layer::PlayerLayerMask(), m_WindData->AttackDamage,
                                     nullptr, 0);
    }
}

void SkillWhirlwind::Retarget() {
    m_MoveTime = engine::Random::Range(1.f, 2.f);
    const engine::Vector3 at = CachedTransform().Position();
    engine::Navigation* navigation = engine::Navigation::Current();
    const engine::NavAgent* agent = m_NavMesh.Get();
    const float reach = 2.f * (agent != nullptr ? agent->Height() : 0.f);
    float radius = m_WindData->MoveRange;
    bool found = false;
    // Each failed try widens the circle by 1: a MoveRange of 4 tries 4, then 5, then 6, for as
    // long as RetargetTries allows. The sample only tells whether a mesh lies within reach; the
    // drawn point itself stays the target.
    for (int attempt = 0; attempt < RetargetTries && !found; ++attempt) {
        const engine::Vector2 u = engine::Random::InsideUnitCircle() * radius;
        m_MoveTarget = at + engine::Vector3(u.x, 0.f, u.y);
        found = navigation != nullptr && navigation->SamplePosition(m_MoveTarget, reach).has_value();
        radius += 1.f;
    }
    // Off every mesh within reach: the tornado keeps its place.
    if (!found) m_MoveTarget = at;
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr) return;
    std::array<engine::Collider*, SeekCapacity> seen{};
    // A player within SeekRange replaces the random place. The first collider reported is taken,
    // which need not be the nearest. Its position is copied, so the tornado heads for where the
    // player stood until the next Retarget.
    if (physics->OverlapSphere(at, m_WindData->SeekRange, seen,
                               static_cast<uint32_t>(Constant::Layer::PlayerLayerMask())) > 0) {
        engine::GameObject& hero = seen[0]->GetGameObject();
        m_MoveTarget = hero.GetTransform().Position();
        fw::Log::Warning("目标是玩家" + hero.Name());
    }
}

void RegisterQuicksandSkills(bt::TaskRegistry& tasks) {
// The list macro applies this to each task class it names. The key is built from the class name
// itself, so renaming a class also changes the key it is registered under.
#define GAME_REGISTER_QUICKSAND_TASK(Name) tasks.Register<Name>("GameMain." #Name);
    GAME_QUICKSAND_SKILL_TASKS(GAME_REGISTER_QUICKSAND_TASK)
#undef GAME_REGISTER_QUICKSAND_TASK
}

} // namespace game
