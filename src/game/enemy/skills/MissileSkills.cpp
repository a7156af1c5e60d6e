/*
 * Turns a salvo skill's set-up values into rockets in the air. The set-up task works out the
 * timings when it starts and copies target point, damage and ranges once its base update succeeds;
 * the action then counts time, calls FireRocket up to three times and turns the caster. FireRocket
 * copies what one salvo needs into a MissileSalvoState and hands it to RunSalvo, a routine on the
 * caster that creates two rockets with a pause between them. That state links task and routine: it
 * can outlive the task, and it carries the landing point back to TargetPos.
 */
#include "game/enemy/skills/MissileSkills.h"

#include <algorithm>
#include <array>
#include <vector>

#include "behavior/TaskRegistry.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/GameEffectData.h"

namespace game {

// The roll is scaled once here: a 1.8 s clip gives a SkillTime of 2.0 s and the first salvo at
// 0.46 s. Divided by the scale of 0.9, the 0.91 s between salvos becomes about 1.01 s.
const MissileStyle SetSkillAMMissiles::AlloyMech{"Skill_4", 0.9f,  0.23f,      false,
                                                 true,      0.91f, true,       true,
                                                 200305,    0.2f,  "AMRocket", "Skill/Boss_AlloyMecha_Rocket",
                                                 false};

// The roll is scaled twice here: a 2.1 s clip gives a SkillTime of 3.0 s, 0.3 of that is 0.9 s,
// and the second division by 0.7 puts the first salvo at about 1.29 s. The later ones follow about
// 0.71 s apart.
const MissileStyle SetSkillRocketRMissile::Rockets{
    "Skill_3", 0.7f, 0.3f, true, false, 0.5f, false, false, 300109, 0.15f, "Rocket", "Skill/Rocket", true};

// One salvo's own copy of the set-up values, so a later start of the set-up task leaves a salvo
// under way as it was. The damage record is the exception: it is held by pointer and shared with
// the task. The style pointer stays valid because the styles are static constants.
struct MissileSalvoState {
    const MissileStyle* style = nullptr;
    engine::Ref<engine::GameObject> caster;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> launcher1;
    engine::Ref<engine::Transform> launcher2;
    float randomRound = 0.f;
    float speed = 0.f;
    float range1 = 0.f;
    float range2 = 0.f;
    SkillDamageCountType damageType = SkillDamageCountType::NONE;
    std::shared_ptr<DamageInfo> damage;
    int skillId = 0;
    int targetLayer = 0;
    std::vector<int> objects;
    engine::Vector3 targetPos;
};

namespace {

constexpr float LaunchEffectLife = 6.f;
constexpr float RocketArcHeight = 5.f;

// The caster while it is still in play: a salvo stops when it has died or gone.
Enemy* LiveCaster(const MissileSalvoState& state) {
    engine::GameObject* object = state.caster.Get();
    Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr;
    return enemy != nullptr && enemy->Available() && !enemy->IsDead() && !enemy->IsDeaded() ? enemy : nullptr;
}

void PlayLaunchEffect(const MissileSalvoState& state, Enemy& enemy) {
    auto effect = BattleEntityDataPoolManager::Instance().GetData<GameEffectData>(state.style->LaunchEffect);
    effect->Position = enemy.CachedTransform().Position();
    effect->Rotation = enemy.CachedTransform().Rotation();
    effect->Scale = engine::Vector3{1.f, 1.f, 1.f};
    effect->LifeTime = LaunchEffectLife;
    EffectManager::Instance().AddGameEffect(effect);
}

// One rocket from the launcher (the caster's position on a model without it) to a point scattered
// around where the target stands now, with its own warning for the arc's flight at this frame's step.
void CreateRocketEntity(MissileSalvoState& state, Enemy& enemy,
                        const engine::Ref<engine::Transform>& launcher) {
    engine::GameObject* target = state.target.Get();
    if (target == nullptr) return;
    const engine::Vector3 start =
        launcher.Get() != nullptr ? launcher.Get()->Position() : enemy.CachedTransform().Position();
    engine::Vector3 landing = target->GetTransform().Position();
    // The scatter is a square, not a circle: with a randomRound of 2 the rocket lands up to 2 off
    // on x and up to 2 off on z, so at most about 2.83 from the target. The height stays the
    // target's own.
    landing.x += engine::Random::Range(-state.randomRound, state.randomRound);
    landing.z += engine::Random::Range(-state.randomRound, state.randomRound);
    state.targetPos = landing;
    const float distance = (landing - start).Magnitude();
    // With a step of 0.02 s, a distance of 12 and a speed of 4 the warning lasts 0.02 x 10 x 12 /
    // 4 = 0.6 s. The test keeps a speed of 0 from dividing by zero.
    const float warning = state.speed > 0.f ? engine::Time::DeltaTime() * 10.f * distance / state.speed : 0.f;
    SkillUtility::ShowSkillRange(SkillDamageCountType::SECTOR, warning, landing, state.range1, state.range2,
                                 engine::Vector3::zero);
    // Every rocket of the cast blasts with the set-up task's one template.
    if (state.damage) state.damage->DamageType = game::DamageType::BOOM;
    auto data = std::make_shared<SkillSingleBaseData>();
    data->Name = state.style->RocketName;
    data->Position = start;
    data->BezierHight = RocketArcHeight;
    data->AssetName = state.style->RocketAsset;
    data->TargetPos = landing;
    if (state.style->GivesTargetTransform)
        data->TargetTrans = engine::Ref<engine::Transform>(&target->GetTransform());
    data->TargetLayer = state.targetLayer;
    data->DamageRange1 = state.range1;
    data->DamageRange2 = state.range2;
    data->SkillDamageType = static_cast<int>(state.damageType);
    data->Speed = state.speed;
    data->AttackObject = fw::EntityHandle<TargetableObject>(&enemy);
    data->AttackerData = enemy.GetObjectData();
    data->damageInfo = state.damage;
    data->SkillId = state.skillId;
    data->ApplyDamageObjectTypes = state.objects;
    EntityExtension::Show<SkillThrowBallEntity>(EntityShow::ShowSingleSKill, std::move(data));
}

// The shared pointer is a by-value parameter, so the coroutine keeps the state alive across the
// wait even when the task has moved on to a newer one. A reference could dangle after the first
// suspension.
engine::Routine RunSalvo(std::shared_ptr<MissileSalvoState> state) {
    Enemy* enemy = LiveCaster(*state);
    if (enemy == nullptr) co_return;
    PlayLaunchEffect(*state, *enemy);
    CreateRocketEntity(*state, *enemy, state->launcher1);
    co_await engine::WaitSeconds{state->style->RocketGap};
    // The caster may have died or gone during the gap, so the pointer from before the wait must
    // not be used again.
    enemy = LiveCaster(*state);
    if (enemy == nullptr) co_return;
    CreateRocketEntity(*state, *enemy, state->launcher2);
}

} // namespace

// ---- The set-up tasks ----

std::span<const SkillParamKind> SetSkillMissilesBase::OtherParamKinds() const {
    // Static, because the returned span points into this array and has to outlive the call. Its
    // one entry belongs to ParamFloat(0) in OnStart; kinds and indices must stay in step.
    static constexpr std::array kinds{SkillParamKind::Float};
    return kinds;
}

void SetSkillMissilesBase::Describe(bt::FieldBinder& b) {
    EnemySkillBaseAction::Describe(b);
    b.Value("MoveSpeed", MoveSpeed);
    b.Value("RotaSpeed", RotaSpeed);
    b.Value("ViewAngle", ViewAngle);
}

void SetSkillMissilesBase::OnLoad() {
    engine::GameObject* owner = Owner();
    if (owner == nullptr) return;
    StartObj1 = engine::Ref<engine::Transform>(
        CustomExtension::FindChildByName(&owner->GetTransform(), FirstLauncher));
    StartObj2 = engine::Ref<engine::Transform>(
        CustomExtension::FindChildByName(&owner->GetTransform(), SecondLauncher));
}

void SetSkillMissilesBase::OnStart() {
    EnemySkillBaseAction::OnStart();
    Enemy* enemy = GetSelf();
    if (!IsReady() || enemy == nullptr) return;
    const MissileStyle& style = Style();
    RandomRound = ParamFloat(0);
    // A clip played at AnimationSpeedScale lasts its length divided by that scale. The action
    // passes the same scale to SetPlaySpeed; if the two differed, the salvos would drift away from
    // the animation.
    SkillTime = enemy->AssignAnimationTime(style.Animation) / AnimationSpeedScale;
    RollForwardTime = SkillTime * style.RollFraction;
    if (style.RollScaledTwice) RollForwardTime /= AnimationSpeedScale;
    if (style.LogsSetUp) {
        fw::Log::Info("SkillTime {0}", SkillTime);
        fw::Log::Info("RollForwardTime {0}", RollForwardTime);
    }
}

bt::Status SetSkillMissilesBase::OnUpdate() {
    const bt::Status status = EnemySkillBaseAction::OnUpdate();
    // The fields below are filled only when the base update succeeds; on any other result they
    // keep their earlier values.
    if (status != bt::Status::Success || DrSkillData == nullptr) return status;
    if (engine::GameObject* target = LockTarget.Value().Get())
        TargetPoint = target->GetTransform().Position();
    Damage = m_Damage;
    DamageType = static_cast<SkillDamageCountType>(DrSkillData->SkillRangeType());
    const std::vector<float>& range = DrSkillData->SkillRange();
    // A row with fewer than two range values gives 0 for the missing ones, where plain indexing
    // would read past the end.
    DamageRange1 = range.size() > 0 ? range[0] : 0.f;
    DamageRange2 = range.size() > 1 ? range[1] : 0.f;
    return bt::Status::Success;
}

// ---- The action ----

SkillMissilesAction::SkillMissilesAction() : m_State(std::make_shared<MissileSalvoState>()) {}

// The constructor makes an empty state and FireRocket swaps in new ones, so there is always one to
// read; before the first rocket it holds the default vector. The reference belongs to the current
// state, so copy the point if it is needed past the next salvo.
const engine::Vector3& SkillMissilesAction::TargetPos() const {
    return m_State->targetPos;
}

void SkillMissilesAction::OnStart() {
    m_IsDamage = false;
    m_TimeCount = 0.f;
    m_intervalCount = 0.f;
    m_AttackNum = 3;
    m_IsCanFire = true;
    if (skillData == nullptr || !skillData->IsReady()) return;
    Enemy* enemy = skillData->GetSelf();
    if (enemy == nullptr) return;
    m_Forward = enemy->CachedTransform().Forward();
    m_interval = skillData->Style().SalvoInterval / skillData->AnimationSpeedScale;
    enemy->SetPlaySpeed(skillData->AnimationSpeedScale);
}

bt::Status SkillMissilesAction::OnUpdate() {
    SetSkillMissilesBase* setUp = skillData;
    Enemy* enemy = setUp != nullptr ? setUp->GetSelf() : nullptr;
    if (enemy == nullptr || !setUp->IsReady() || setUp->LockTarget.Value().Get() == nullptr)
        return bt::Status::Failure;
    const MissileStyle& style = setUp->Style();
    const float dt = engine::Time::DeltaTime();
    m_TimeCount += dt;
    if (m_TimeCount >= setUp->RollForwardTime) {
        if (m_AttackNum > 0 && m_IsCanFire) {
            if (style.LogsFire) fw::Log::Warning("Fire:{0}", m_AttackNum);
            --m_AttackNum;
            FireRocket();
            m_IsCanFire = false;
        }
        // The count starts on the firing tick itself, and the flag it raises is used on the tick
        // after. With an interval of 1.011 s and a step of 0.02 s the salvos are 51 ticks, or 1.02
        // s, apart. What runs over the interval is dropped.
        m_intervalCount += dt;
        if (m_intervalCount >= m_interval) {
            m_intervalCount = 0.f;
            m_IsCanFire = true;
        }
        // Tested after the firing, so a salvo due on this very tick still goes out. A salvo not
        // yet due when SkillTime is reached is not fired at all.
        if (m_TimeCount >= setUp->SkillTime) {
            enemy->SetPlaySpeed(1.f);
            return bt::Status::Success;
        }
        if (!style.TurnsWhileFiring) return bt::Status::Running;
    }
    RotateToTarget();
    return bt::Status::Running;
}

void SkillMissilesAction::FireRocket() {
    SetSkillMissilesBase& setUp = *skillData;
    Enemy* enemy = setUp.GetSelf();
    if (enemy == nullptr) return;
    // A new salvo gets its own state; the last one's stays readable until then.
    auto state = std::make_shared<MissileSalvoState>();
    state->style = &setUp.Style();
    state->caster = engine::Ref<engine::GameObject>(&enemy->GetGameObject());
    state->target = setUp.LockTarget.Value();
    state->launcher1 = setUp.StartObj1;
    state->launcher2 = setUp.StartObj2;
    state->randomRound = setUp.RandomRound;
    state->speed = setUp.MoveSpeed;
    state->range1 = setUp.DamageRange1;
    state->range2 = setUp.DamageRange2;
    state->damageType = setUp.DamageType;
    state->damage = setUp.Damage;
    state->skillId = setUp.SkillId.Value();
    state->targetLayer = setUp.TargetLayer;
    state->objects = setUp.GetDrSkillApplyObjectTypes();
    m_State = state;
    enemy->StartRoutine(RunSalvo(std::move(state)));
}

void SkillMissilesAction::RotateToTarget() {
    engine::GameObject* target = skillData->LockTarget.Value().Get();
    if (target == nullptr) return;
    engine::Transform& self = skillData->GetSelf()->CachedTransform();
    const engine::Vector3 toTarget = target->GetTransform().Position() - self.Position();
    // A target at the caster's own position gives no direction to turn to.
    if (toTarget.SqrMagnitude() <= 0.f) return;
    // The cone is measured from the facing at the start of the cast, so turning does not carry it
    // along. A ViewAngle of 120 allows 60 degrees to either side; beyond that the caster holds its
    // facing.
    if (engine::Vector3::Angle(m_Forward, toTarget) > skillData->ViewAngle * 0.5f) return;
    const float angle =
        CommonUtility::AngleSigned(self.Forward(), toTarget.Normalized(), engine::Vector3::up);
    const float limit = skillData->RotaSpeed;
    // RotaSpeed caps the turn of one tick, to either side: with 6, a target 20 degrees off is
    // faced after steps of 6, 6, 6 and 2.
    self.Rotate(engine::Vector3::up, std::clamp(angle, -limit, limit), engine::Space::World);
}

void RegisterMissileSkills(bt::TaskRegistry& tasks) {
    // The strings are the keys the tasks are registered under. The spelling with a single l in
    // SkilRocketRMissile is part of its key.
    tasks.Register<SetSkillAMMissiles>("GameMain.SetSkillAMMissiles");
    tasks.Register<SetSkillRocketRMissile>("GameMain.SetSkillRocketRMissile");
    tasks.Register<SkillAMMissiles>("GameMain.SkillAMMissiles");
    tasks.Register<SkilRocketRMissile>("GameMain.SkilRocketRMissile");
}

} // namespace game
