/*
 * Steers enemies along the navigation mesh for a behaviour tree, and stages the sand worm's dive
 * and rise with its agent switched off. A seek hands its speeds to the agent at start and sends it
 * to the goal; each later pass tests arrival first and otherwise sends the goal again, so a moving
 * target is followed. The enemy version puts death checks and a tick interval in front of that.
 * The worm does its picking, placing and striking at start, and its ticks then only turn the body
 * and count the clip down, reading fields that the start has filled.
 */
#include "game/enemy/tree/EnemyNavActions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/PhysicsUtility.h"
#include "game/enemy/AIUtility.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/tree/EnemyTreeTypes.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/PlayerSystem.h"

namespace game {

namespace {

// How far the worm looks for heroes to come up at, and the least distance of a pick.
constexpr float BurrowSearchRadius = 100.f;
constexpr float BurrowLeastDistance = 1.f;
constexpr float SurfaceBlowRadius = 5.f;
// Added to a random length of 0 to 1, which is what puts the worm 3 to 4 away from the squad.
constexpr float SurfaceOffset = 3.f;

// NavSeek sends no destination to an agent that fails this test and counts it as arrived, so the
// task ends instead of running on with nothing to move.
bool UsableAgent(engine::NavAgent* agent) {
    return agent != nullptr && agent->Enabled() && agent->GetGameObject().ActiveInTree();
}

} // namespace

// ---------------------------------------------------------------- the navigation base

void GameAction::Describe(bt::FieldBinder& b) {
    b.Value("speed", speed);
    b.Value("angularSpeed", angularSpeed);
    b.Value("arriveDistance", arriveDistance);
    b.Value("stopOnTaskEnd", stopOnTaskEnd);
    b.Value("updateRotation", updateRotation);
}

// Looks the agent up again whenever the kept reference reads null, so one added after OnLoad is
// still found. The result can be null, and callers have to test it.
engine::NavAgent* GameAction::Agent() {
    if (m_Agent.Get() == nullptr && Owner() != nullptr) m_Agent = Owner()->GetComponent<engine::NavAgent>();
    return m_Agent.Get();
}

void GameAction::OnLoad() {
    m_Agent = Owner() != nullptr ? Owner()->GetComponent<engine::NavAgent>() : nullptr;
}

void GameAction::OnStart() {
    engine::NavAgent* agent = Agent();
    if (agent == nullptr) return;
    // The tree's ticks read the agent while the action runs.
    NoteAhead(agent, sizeof(engine::NavAgent));
    agent->SetSpeed(speed);
    agent->SetAngularSpeed(angularSpeed);
    agent->SetStopped(false);
    // The agent's own flag must be read before the next line overwrites it; OnEnd and Stop put
    // this value back.
    startUpdateRotation = agent->RotateWithMovement();
    UpdateRotation(updateRotation);
}

// Both branches restore the rotation flag, because Stop does so too. They differ only in whether
// the agent is also halted.
void GameAction::OnEnd() {
    if (stopOnTaskEnd)
        Stop();
    else
        UpdateRotation(startUpdateRotation);
}

bool GameAction::SetDestination(const engine::Vector3& position) {
    engine::NavAgent* agent = Agent();
    if (agent == nullptr) return false;
    // Stop leaves the agent halted, so the halt is lifted before a new destination is given.
    agent->SetStopped(false);
    return agent->SetDestination(position);
}

void GameAction::UpdateRotation(bool update) {
    if (engine::NavAgent* agent = Agent()) {
        agent->SetRotateWithMovement(update);
        agent->SetKeepUpright(update);
    }
}

// Stricter than the agent's own answer: a path whose rest is within arriveDistance no longer
// counts.
bool GameAction::HasPath() {
    engine::NavAgent* agent = Agent();
    return agent != nullptr && agent->HasPath() && agent->RemainingDistance() > arriveDistance;
}

engine::Vector3 GameAction::Velocity() {
    engine::NavAgent* agent = Agent();
    return agent != nullptr ? agent->Velocity() : engine::Vector3{};
}

// While a path is still being computed the distance counts as infinite, so a stale or empty value
// can't pass for arrival. Without an agent the answer is true, so that a wait on it can end.
bool GameAction::HasArrived() {
    engine::NavAgent* agent = Agent();
    if (agent == nullptr) return true;
    const float remaining =
        agent->PathPending() ? std::numeric_limits<float>::infinity() : agent->RemainingDistance();
    return remaining <= arriveDistance;
}

void GameAction::Stop() {
    UpdateRotation(startUpdateRotation);
    engine::NavAgent* agent = Agent();
    if (agent != nullptr && agent->HasPath()) agent->SetStopped(true);
}

bool GameAction::SamplePosition(const engine::Vector3& position) {
    engine::NavAgent* agent = Agent();
    engine::Navigation* nav = engine::Navigation::Current();
    if (agent == nullptr || nav == nullptr) return false;
    return nav->SamplePosition(position, agent->Height() * 2.f).has_value();
}

// ---------------------------------------------------------------- seeking

void NavSeek::Describe(bt::FieldBinder& b) {
    GameAction::Describe(b);
    b.Shared("target", target);
    b.Shared("targetPosition", targetPosition);
}

// A live target wins over targetPosition, and its position is read at each call, which is what
// lets a seek follow it. If the object goes away, the fixed position takes over.
engine::Vector3 NavSeek::Goal() const {
    engine::GameObject* object = target.Value().Get();
    return object != nullptr ? object->GetTransform().Position() : targetPosition.Value();
}

void NavSeek::Head() {
    if (UsableAgent(Agent())) SetDestination(Goal());
}

bool NavSeek::Arrived() {
    engine::NavAgent* agent = Agent();
    if (!UsableAgent(agent)) return true;
    return !agent->PathPending() && agent->RemainingDistance() <= arriveDistance;
}

void NavSeek::OnStart() {
    GameAction::OnStart();
    Head();
}

// Arrival is judged on the path asked for earlier. Sending the goal first could leave a new path
// pending, and Arrived would then say no even next to the target.
bt::Status NavSeek::OnUpdate() {
    if (Arrived()) return bt::Status::Success;
    Head();
    return bt::Status::Running;
}

void EnemySeekPlayer::Describe(bt::FieldBinder& b) {
    NavSeek::Describe(b);
    b.Value("IsWander", IsWander);
}

// Scales the configured speed by the enemy's multiple: 10 with a multiple of 0.5 gives 5, and
// without data the multiple is 1. The stopping distance is set to arriveDistance so that the agent
// halts where Arrived starts to succeed.
void EnemySeekPlayer::ApplySpeed(Enemy& enemy) {
    const auto& data = enemy.GetEnemyData();
    const float moveSpeed = speed * (data ? data->MoveSpeedMultiple() : 1.f);
    enemy.SetPlaySpeed(1.f);
    if (engine::NavAgent* agent = Agent()) {
        agent->SetSpeed(moveSpeed);
        agent->SetStoppingDistance(arriveDistance);
    }
}

void EnemySeekPlayer::OnStart() {
    Enemy* enemy = OwnerComponent(*this, m_Enemy);
    if (enemy == nullptr) {
        fw::Log::Warning((Owner() != nullptr ? Owner()->Name() : std::string()) + "没有指定");
        return;
    }
    if (enemy->IsDead()) {
        fw::Log::Warning(" " + enemy->GetGameObject().Name() + " 死亡了");
        return;
    }
    // This writes the unscaled speed to the agent, so ApplySpeed has to follow it.
    NavSeek::OnStart();
    ApplySpeed(*enemy);
    // Each steer reads the enemy's kind and its speed multiple from its data.
    if (const auto& data = enemy->GetEnemyData()) {
        NoteAhead(&data->m_EnemyType, sizeof(data->m_EnemyType));
        NoteAhead(&data->Attributes().FinalAttr(), sizeof(AttributeData));
    }
    // The 30 percent chance is drawn again at each start until it hits. The flag isn't cleared
    // here, so later starts of the same action stay silent.
    if (!m_HasRoared && CommonUtility::IsPercentTrigger(30.f)) {
        m_HasRoared = true;
        enemy->PlayRoarSound();
    }
    if (engine::GameObject* object = target.Value().Get()) enemy->FindTarget(object, IsWander);
}

bt::Status EnemySeekPlayer::OnUpdate() {
    Enemy* enemy = m_Enemy.Get();
    if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive()) return bt::Status::Success;
    engine::GameObject* object = target.Value().Get();
    if (object == nullptr || !object->ActiveInTree()) return bt::Status::Success;
    ++m_SeekCount;
    // Ticks the interval skips return Running with neither an arrival test nor a new goal, so
    // arrival may be noticed some ticks late. An allowed tick resets the count and applies the
    // speed again, which picks up a multiple changed in the meantime.
    if (!AIUtility::IsEnemyCanSeek(m_SeekCount, enemy->GetEnemyType())) return bt::Status::Running;
    m_SeekCount = 0;
    ApplySpeed(*enemy);
    return NavSeek::OnUpdate();
}

// Unlike a plain seek, a running charm doesn't fall back to targetPosition when its object is
// gone. The body is turned to the lure on each tick, whatever direction the path takes.
bt::Status EnemyCharmSeekTarget::OnUpdate() {
    engine::GameObject* lure = target.Value().Get();
    if (lure == nullptr || !lure->ActiveInTree() || Owner() == nullptr) return bt::Status::Failure;
    Owner()->GetTransform().LookAt(lure->GetTransform().Position());
    return NavSeek::OnUpdate();
}

// ---------------------------------------------------------------- the sand worm

void SandwormMove::Describe(bt::FieldBinder& b) {
    b.Value("MoveType", MoveType);
    b.Value("AnimationName", AnimationName);
    b.Value("RotaSpeed", RotaSpeed);
    b.Shared("Move_point", Move_point);
}

void SandwormMove::OnStart() {
    // Clears what an earlier run left, so an old failure or turning goal can't carry over. If no
    // worm is found, m_Worm stays null and OnUpdate fails.
    m_NoPick = false;
    m_Target = nullptr;
    SkillEnemy* worm = Owner() != nullptr ? Owner()->GetComponent<SkillEnemy>() : nullptr;
    m_Worm = worm;
    if (worm == nullptr) return;
    // The body is placed and turned directly from here on, so the agent must not move it as well.
    if (engine::NavAgent* agent = worm->GetNavMeshAgent()) agent->SetEnabled(false);
    m_AnimTime = worm->AssignAnimationTime(AnimationName);
    engine::Transform& body = worm->CachedTransform();
    if (MoveType == 1) {
        worm->SetPlaySpeed(1.f);
        worm->SetFightState(FightStateEnum::NO_SELECTED_AND_NO_HURT);
        const std::vector<engine::GameObject*> heroes = PhysicsUtility::FindNearestGameObjectList(
            body.Position(), 0.f, BurrowSearchRadius, 0.f, engine::Layers::Mask("Player"));
        // Having no hero in range differs from having none far enough away: m_NoPick stays false
        // and Move_point keeps its value, and the clip isn't started, though its time still runs
        // down.
        if (heroes.empty()) return;
        // Only heroes far enough from the worm can be picked; with none the last point stays and the
        // task fails.
        std::vector<engine::GameObject*> far;
        for (engine::GameObject* hero : heroes)
            if (engine::Vector3::Distance(hero->GetTransform().Position(), body.Position()) >=
                BurrowLeastDistance)
                far.push_back(hero);
        if (far.empty()) {
            m_NoPick = true;
        } else {
            // The index depends on Range leaving out its upper bound. The position is copied now,
            // so the hero may walk on without moving the point.
            Move_point.SetValue(
                far[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(far.size())))]
                    ->GetTransform()
                    .Position());
        }
    } else if (MoveType == 2) {
        PlayerSystem* squad = EnemyBattleContext::Current().GetMainRole();
        if (squad != nullptr) m_Target = &squad->GetGameObject();
        const engine::Vector2 v = engine::Random::InsideUnitCircle();
        // Keeps the random direction and lengthens it by the offset. For v = (0.3, 0.4) the length
        // is 0.5 and the direction (0.6, 0.8), so n = (2.1, 2.8), which is 3.5 long. Its y is used
        // as world z below.
        const engine::Vector2 n = v.Normalized() * (v.Magnitude() + SurfaceOffset);
        if (squad != nullptr) {
            const engine::Vector3 point = squad->CachedTransform().Position();
            Move_point.SetValue(point);
            body.SetPosition({point.x + n.x, point.y, point.z + n.y});
            body.LookAt(point);
        }
        // Searched after the move, so the strike is centred on where the worm comes up. Without a
        // squad the worm hasn't moved and strikes around its old place.
        const std::vector<engine::GameObject*> near = PhysicsUtility::FindNearestGameObjectList(
            body.Position(), 0.f, SurfaceBlowRadius, 0.f,
            static_cast<uint32_t>(Constant::Layer::MonsterLayerMask()));
        for (engine::GameObject* object : near) {
            auto* struck = object->GetComponent<TargetableObject>();
            if (struck == nullptr || !struck->IsActive() || struck->IsDead()) continue;
            // Each victim gets its own DamageInfo. Without object data the blow is still dealt,
            // with a damage of 0.
            auto blow = std::make_shared<DamageInfo>(worm);
            blow->DamageType = DamageType::NONE;
            blow->Damage = worm->GetObjectData() ? worm->GetObjectData()->Attack() : 0;
            struck->ApplyDamage(blow);
        }
    }
    worm->PlayAnimation(AnimationName, 0.f);
}

bt::Status SandwormMove::OnUpdate() {
    SkillEnemy* worm = m_Worm.Get();
    if (worm == nullptr || m_NoPick) return bt::Status::Failure;
    engine::Transform& body = worm->CachedTransform();
    if (engine::GameObject* goal = m_Target.Get(); MoveType != 1 && goal != nullptr) {
        const float a =
            CommonUtility::AngleSigned(body.Forward(), goal->GetTransform().Position() - body.Position(),
                                       engine::Vector3(0.f, 1.f, 0.f));
        // RotaSpeed caps the turn per tick, not per second. With a cap of 0.5, an angle of -40
        // turns by -0.5, while -0.2 turns by exactly -0.2 and so doesn't overshoot.
        const float turn = std::min(RotaSpeed, std::fabs(a));
        body.Rotate(engine::Vector3(0.f, 1.f, 0.f), a > 0.f ? turn : -turn, engine::Space::World);
    }
    // The tick that brings the time to 0 still returns Running; the closing steps below run on the
    // next one.
    if (m_AnimTime > 0.f) {
        m_AnimTime = std::max(0.f, m_AnimTime - engine::Time::DeltaTime());
        return bt::Status::Running;
    }
    auto* particles = worm->GetGameObject().GetComponent<engine::ParticleSystem>();
    if (particles == nullptr) particles = worm->GetGameObject().FindInChildren<engine::ParticleSystem>(true);
    if (MoveType == 2) {
        // Type 1 made the worm impossible to select or hurt. That is lifted only here, once the
        // rising clip has run out.
        worm->SetFightState(FightStateEnum::SELECTED_AND_HURT);
        if (particles != nullptr) particles->Play();
    } else if (particles != nullptr) {
        particles->Stop();
    }
    return bt::Status::Success;
}

// Only the concrete actions are registered; GameAction and NavSeek serve as their bases.
void RegisterEnemyNavActions(bt::TaskRegistry& tasks) {
    tasks.Register<EnemySeekPlayer>("GameMain.EnemySeekPlayer");
    tasks.Register<EnemyCharmSeekTarget>("GameMain.EnemyCharmSeekTarget");
    tasks.Register<SandwormMove>("GameMain.SandwormMove");
}

} // namespace game
