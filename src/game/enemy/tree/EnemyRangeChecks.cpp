/*
 * Answers the questions an enemy's behaviour tree asks before it moves or attacks: whether the
 * squad is near enough, which tagged object to go for, and what lies in view or inside an attack
 * shape. A check typically measures from its owner's position, writes what it found to a shared
 * variable and returns Success or Failure. Several square their radii or list tagged objects in
 * OnStart and rely on that in OnUpdate, so the start must come first. The attack shapes share one
 * update, which gathers colliders in a sphere and leaves the exact test to the shape. Picking a
 * lock point also raises a counter kept on that point.
 */
#include "game/enemy/tree/EnemyRangeChecks.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Log.h"
#include "game/core/Constant.h"
#include "game/core/utility/CommonUtility.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBattleContext.h"
#include "game/enemy/LockControl.h"
#include "game/enemy/MeleeEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/MiniGun.h"
#include "game/entity/PlayerSystem.h"

namespace game {

namespace {

// The squad's distance when there is no squad.
constexpr float NoSquadDistance = 99999.f;
// The squared tolerance of an Equal distance test.
constexpr float EqualTolerance = 0.1f;
// The shape checks see at most this many colliders a tick.
constexpr size_t ShapeHitLimit = 50;
// The search radius around a scripted enemy.
constexpr float ScriptedSearchRadius = 30.f;
// Turns the radians of acos into degrees, the unit of the angle fields.
constexpr float RadToDeg = 57.29578f;

bt::Status Answer(bool pass) {
    return pass ? bt::Status::Success : bt::Status::Failure;
}

PlayerSystem* Squad() {
    return EnemyBattleContext::Current().GetMainRole();
}

// Gives an empty reference when there is no squad, so the result can be written straight to a
// shared variable and clears it in that case.
engine::Ref<engine::GameObject> SquadObject() {
    PlayerSystem* squad = Squad();
    return squad != nullptr ? engine::Ref<engine::GameObject>(&squad->GetGameObject())
                            : engine::Ref<engine::GameObject>{};
}

bool IsRunAwayBattle() {
    return EnemyBattleContext::Current().CurrentBattleMode() == BattleModeEnum::RUNAWAY;
}

// Accepts null, so callers can pass a lookup's result directly.
bool AliveAndActive(const Enemy* enemy) {
    return enemy != nullptr && !enemy->IsDead() && enemy->IsActive();
}

// An enemy without data counts as not clustered, which in a runaway battle lets it seek at once.
bool IsClustered(const Enemy& enemy) {
    return enemy.GetEnemyData() && enemy.GetEnemyData()->ClusterType != ClusterType::NONE;
}

// A task without an owner measures from the world origin, so checks that must not do that test
// Owner themselves.
engine::Vector3 OwnPosition(const bt::Task& task) {
    return task.Owner() != nullptr ? task.Owner()->GetTransform().Position() : engine::Vector3{};
}

// Squared to save the root, so it has to be compared with a squared limit: a distance of 5 against
// a limit of 6 is 25 against 36.
float SqrDistance(const bt::Task& task, const engine::GameObject& object) {
    return (object.GetTransform().Position() - OwnPosition(task)).SqrMagnitude();
}

// An empty tag or a missing world gives an empty list. Lists are kept between ticks as references,
// so users have to test each entry for null before using it.
std::vector<engine::Ref<engine::GameObject>> ListTag(const bt::Task& task, const std::string& tag) {
    std::vector<engine::Ref<engine::GameObject>> listed;
    engine::World* world = task.Owner() != nullptr ? task.Owner()->GetWorld() : nullptr;
    if (world == nullptr || tag.empty()) return listed;
    for (engine::GameObject* object : world->FindAllWithTag(tag))
        listed.emplace_back(object);
    return listed;
}

// The lock point of the list the enemy goes for, counted on it; null for an empty list.
engine::GameObject* ChooseFrom(const bt::Task& task,
                               const std::vector<engine::Ref<engine::GameObject>>& listed) {
    std::vector<LockControl*> points;
    for (const auto& ref : listed)
        if (engine::GameObject* object = ref.Get()) {
            // An object without a LockControl is logged and left out, so a list made up of such
            // objects chooses like an empty one.
            if (auto* control = object->GetComponent<LockControl>())
                points.push_back(control);
            else
                fw::Log::Error("lock point '" + object->Name() + "' carries no LockControl");
        }
    LockControl* chosen = ChooseLockPoint(OwnPosition(task), points);
    if (chosen == nullptr) return nullptr;
    // Rises with each successful choice, also when the same enemy picks the same point again, and
    // isn't lowered here. Call this function only when a choice is really wanted.
    ++chosen->LockCount;
    return &chosen->GetGameObject();
}

// The buffer's size limits how many colliders can be returned, so the caller must size it
// beforehand; an empty one gives 0. Only the slots below the returned count belong to this search.
int Overlap(const bt::Task& task, float radius, int layerMask, std::vector<engine::Collider*>& buffer) {
    engine::Physics* physics = engine::Physics::Current();
    if (physics == nullptr || buffer.empty()) return 0;
    return physics->OverlapSphere(OwnPosition(task), radius, buffer, static_cast<uint32_t>(layerMask),
                                  engine::TriggerMode::Ignore);
}

} // namespace

// ---------------------------------------------------------------- the squad

void EnemySeekConditional::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Shared("targetPos", targetPos);
    b.Shared("ViewDistance", ViewDistance);
    b.Shared("SeekDistance", SeekDistance);
    b.Shared("ReturnLockTarget", ReturnLockTarget);
}

// The radii are squared once here, so a shared distance changed while the task runs has no effect
// until the next start.
void EnemySeekConditional::OnStart() {
    BaseConditional::OnStart();
    m_IsRunAway = IsRunAwayBattle();
    m_SqrView = ViewDistance.Value() * ViewDistance.Value();
    m_SqrSeek = SeekDistance.Value() * SeekDistance.Value();
}

bt::Status EnemySeekConditional::OnUpdate() {
    Enemy* enemy = GetEnemy();
    if (!AliveAndActive(enemy)) return bt::Status::Failure;
    PlayerSystem* squad = Squad();
    if (squad == nullptr || !squad->IsActive()) return bt::Status::Failure;
    // In a runaway battle the enemy's own distance to the squad isn't looked at. A boss or an
    // unclustered enemy seeks at once; a clustered one waits until the squad comes within
    // ViewDistance of targetPos. This method never clears m_IsSeek, so the chase goes on after the
    // squad has left that place.
    if (m_IsRunAway) {
        if (!IsClustered(*enemy) || enemy->GetEnemyType() == EnemyType::BOSS)
            m_IsSeek = true;
        else if ((squad->CachedTransform().Position() - targetPos.Value()).SqrMagnitude() < m_SqrView)
            m_IsSeek = true;
        if (!m_IsSeek) return bt::Status::Failure;
    } else if (SqrDistance(*this, squad->GetGameObject()) > m_SqrSeek) {
        return bt::Status::Failure;
    }
    // Written only on success; a failure leaves the earlier target in place.
    ReturnLockTarget.SetValue(&squad->GetGameObject());
    return bt::Status::Success;
}

void EnemyAttackConditional::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Shared("ReturnLockTarget", ReturnLockTarget);
    b.Shared("AttackDistance", AttackDistance);
}

bt::Status EnemyAttackConditional::OnUpdate() {
    if (!AliveAndActive(GetEnemy())) return bt::Status::Failure;
    PlayerSystem* squad = Squad();
    if (squad == nullptr || !squad->IsActive()) return bt::Status::Failure;
    // Squared on each tick, so a change of AttackDistance counts at once, unlike the distances of
    // EnemySeekConditional.
    if (SqrDistance(*this, squad->GetGameObject()) > AttackDistance.Value() * AttackDistance.Value())
        return bt::Status::Failure;
    ReturnLockTarget.SetValue(&squad->GetGameObject());
    return bt::Status::Success;
}

void IsFindTarget::Describe(bt::FieldBinder& b) {
    b.Shared("ReturnLockTarget", ReturnLockTarget);
    b.Shared("ViewDistance", ViewDistance);
}

bt::Status IsFindTarget::OnUpdate() {
    Enemy* enemy = OwnEnemy();
    PlayerSystem* squad = Squad();
    const bool found =
        enemy != nullptr && !enemy->IsDead() && squad != nullptr &&
        SqrDistance(*this, squad->GetGameObject()) <= ViewDistance.Value() * ViewDistance.Value();
    // A miss clears the variable, where the seek and attack checks above leave the old target
    // standing.
    ReturnLockTarget.SetValue(found ? SquadObject() : engine::Ref<engine::GameObject>{});
    return Answer(found);
}

void IsQuickLockTarget::Describe(bt::FieldBinder& b) {
    b.Shared("ReturnLockTarget", ReturnLockTarget);
    b.Shared("LessNum", LessNum);
    b.Shared("MoreNum", MoreNum);
}

// The enemy's own flag decides and no distance is measured, so the squad is locked from anywhere.
// A failure leaves ReturnLockTarget untouched.
bt::Status IsQuickLockTarget::OnUpdate() {
    Enemy* enemy = TreeOwnerEnemy(*this, m_Owner);
    if (enemy == nullptr || enemy->IsDead() || !enemy->IsQuickLockTarget()) return bt::Status::Failure;
    engine::Ref<engine::GameObject> squad = SquadObject();
    if (squad.Get() == nullptr) return bt::Status::Failure;
    ReturnLockTarget.SetValue(squad);
    return bt::Status::Success;
}

void IsWanderToPlayer::Describe(bt::FieldBinder& b) {
    b.Value("WaitTime", WaitTime);
    b.Shared("Returntarget", Returntarget);
}

bt::Status IsWanderToPlayer::OnUpdate() {
    // Before WaitTime has passed nothing is written. Afterwards the target is set even if the
    // enemy turns out dead or inactive and the check fails.
    if (BattleTimerManager::Instance().BattlePassedTime() < WaitTime) return bt::Status::Failure;
    Returntarget.SetValue(SquadObject());
    return Answer(AliveAndActive(TreeOwnerEnemy(*this, m_Owner)) && Returntarget.Value().Get() != nullptr);
}

void IsCanSeek::Describe(bt::FieldBinder& b) {
    b.Shared("SeekDistance", SeekDistance);
    b.Shared("WithInSeek", WithInSeek);
    b.Shared("CheckLockTarget", CheckLockTarget);
    b.Shared("LockTarget", LockTarget);
}

// Success means that there is still ground to cover in two of the three cases: a lock target
// farther than SeekDistance, or WithInSeek set and the squad at least that far. With WithInSeek
// off the test is reversed. For a SeekDistance of 5 and a squad at 7, WithInSeek on succeeds and
// off fails.
bt::Status IsCanSeek::OnUpdate() {
    const float seek = SeekDistance.Value();
    if (CheckLockTarget.Value()) {
        // Without a target there is nothing to measure.
        engine::GameObject* target = LockTarget.Value().Get();
        return Answer(target != nullptr && SqrDistance(*this, *target) > seek * seek);
    }
    PlayerSystem* squad = Squad();
    const float d =
        squad != nullptr ? std::sqrt(SqrDistance(*this, squad->GetGameObject())) : NoSquadDistance;
    return Answer(WithInSeek.Value() ? d >= seek : d < seek);
}

void WithinSpecifiedLocationDistance::Describe(bt::FieldBinder& b) {
    b.Shared("targetPos", targetPos);
    b.Shared("ViewDistance", ViewDistance);
    b.Value("objectLayerMask", objectLayerMask);
    b.Shared("lockTarget", lockTarget);
}

void WithinSpecifiedLocationDistance::OnStart() {
    m_IsRunAway = IsRunAwayBattle();
    m_SqrView = ViewDistance.Value() * ViewDistance.Value();
    m_Owner = TreeOwnerEnemy(*this);
}

bt::Status WithinSpecifiedLocationDistance::OnUpdate() {
    // Outside a runaway battle the check doesn't hold anything back. Once m_IsSeek is set it
    // passes before the target is read, so losing the target later no longer makes it fail.
    if (!m_IsRunAway || m_IsSeek) return bt::Status::Success;
    engine::GameObject* target = lockTarget.Value().Get();
    if (target == nullptr) return bt::Status::Failure;
    Enemy* enemy = m_Owner.Get();
    if (enemy != nullptr && enemy->GetEnemyType() == EnemyType::BOSS) {
        m_IsSeek = true;
        return bt::Status::Success;
    }
    // An enemy that wasn't found is judged like a clustered one, by how near the target is to
    // targetPos rather than to the enemy.
    if (enemy != nullptr && !IsClustered(*enemy))
        m_IsSeek = true;
    else if ((target->GetTransform().Position() - targetPos.Value()).SqrMagnitude() < m_SqrView)
        m_IsSeek = true;
    return Answer(m_IsSeek);
}

void IsCanUseSkillDistance::Describe(bt::FieldBinder& b) {
    b.Shared("LockTarget", LockTarget);
    b.Value("judgeType", judgeType);
    b.Shared("Distance", Distance);
}

bt::Status IsCanUseSkillDistance::OnUpdate() {
    engine::GameObject* target = LockTarget.Value().Get();
    if (TreeOwnerEnemy(*this, m_Owner) == nullptr || target == nullptr) return bt::Status::Failure;
    const float s = SqrDistance(*this, *target);
    const float limit = Distance.Value() * Distance.Value();
    // A target exactly at the limit fails both Within and Without. A judgeType that matches no
    // case falls through to Failure.
    switch (static_cast<JudgeType>(judgeType)) {
    case JudgeType::Within:
        return Answer(s < limit);
    case JudgeType::Without:
        return Answer(s > limit);
    case JudgeType::Equal:
        // The tolerance applies to squares, so its width shrinks as the distance grows. At a
        // Distance of 5, a target at 5.005 differs by about 0.05 and passes, while one at 5.02
        // differs by about 0.2 and fails.
        return Answer(std::fabs(s - limit) < EqualTolerance);
    }
    return bt::Status::Failure;
}

// ---------------------------------------------------------------- lock points and obstructions

void EnemySeekObstructionsConditional::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Shared("LockTarget", LockTarget);
    b.Value("targetTag", targetTag);
}

void EnemySeekObstructionsConditional::OnStart() {
    BaseConditional::OnStart();
    // Listed once per start to spare a world search on each tick; OnUpdate lists again only when
    // no choice can be made from it.
    m_Points = ListTag(*this, targetTag);
}

bt::Status EnemySeekObstructionsConditional::OnUpdate() {
    // An unbound LockTarget fails early, because the chosen point is kept in that variable from
    // tick to tick.
    if (!AliveAndActive(GetEnemy()) || !LockTarget.IsBound()) return bt::Status::Failure;
    // A target already held is kept, so the enemy doesn't switch points and the point isn't
    // counted again.
    if (LockTarget.Value().Get() != nullptr) return bt::Status::Success;
    if (!targetTag.empty()) {
        engine::GameObject* chosen = ChooseFrom(*this, m_Points);
        // The points may have gone since the start, so one fresh listing is tried before giving
        // up.
        if (chosen == nullptr) {
            m_Points = ListTag(*this, targetTag);
            chosen = ChooseFrom(*this, m_Points);
        }
        // The last resort applies only when the listing is empty, not when its objects merely lack
        // a LockControl. An object found this way isn't counted.
        if (chosen == nullptr && m_Points.empty())
            if (engine::World* world = Owner() != nullptr ? Owner()->GetWorld() : nullptr)
                chosen = world->FindWithTag(targetTag);
        LockTarget.SetValue(chosen);
    }
    // Reached with nothing held, either because no point was found or because targetTag is empty,
    // in which case no search was made.
    if (LockTarget.Value().Get() == nullptr) {
        fw::Log::Error("没有找到锁定点");
        return bt::Status::Failure;
    }
    return bt::Status::Success;
}

void IsFindTag::Describe(bt::FieldBinder& b) {
    b.Shared("targetTag", targetTag);
    b.Shared("Returntarget", Returntarget);
}

void IsFindTag::OnStart() {
    // Clears an earlier result, so that an empty tag, which succeeds without searching, leaves no
    // old target behind.
    Returntarget.SetValue({});
    m_Points = ListTag(*this, targetTag.Value());
}

bt::Status IsFindTag::OnUpdate() {
    if (targetTag.Value().empty()) return bt::Status::Success;
    // Chosen anew on each tick, so the target can change while the task runs, and each success is
    // counted on the point.
    engine::GameObject* chosen = ChooseFrom(*this, m_Points);
    if (chosen == nullptr) {
        m_Points = ListTag(*this, targetTag.Value());
        chosen = ChooseFrom(*this, m_Points);
    }
    Returntarget.SetValue(chosen);
    return Answer(chosen != nullptr);
}

void EnemyAttackObstructionConditional::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Shared("LockTarget", LockTarget);
    b.Shared("AttackDistance", AttackDistance);
    b.Value("TagName", TagName);
}

void EnemyAttackObstructionConditional::OnStart() {
    BaseConditional::OnStart();
    m_SqrAttack = AttackDistance.Value() * AttackDistance.Value();
    // Listed only at start: an object that appears later isn't considered until the task starts
    // again.
    m_Objects = ListTag(*this, TagName);
}

bt::Status EnemyAttackObstructionConditional::OnUpdate() {
    if (!AliveAndActive(GetEnemy())) return bt::Status::Failure;
    // The loop doesn't stop at a match, so the last listed object in range wins, not the nearest.
    // With a range of 4 and objects listed at distances 1 and 3, the one at 3 is locked.
    for (const auto& ref : m_Objects)
        if (engine::GameObject* object = ref.Get();
            object != nullptr && SqrDistance(*this, *object) < m_SqrAttack)
            LockTarget.SetValue(ref);
    engine::GameObject* target = LockTarget.Value().Get();
    // Tests the variable rather than the loop's result, so a target locked earlier can pass too if
    // it carries the tag and is in range. The bound is inclusive here and strict in the loop: an
    // object exactly at the range isn't picked, but one already held passes.
    return Answer(target != nullptr && target->CompareTag(TagName) &&
                  SqrDistance(*this, *target) <= m_SqrAttack);
}

void FindObstructions::Describe(bt::FieldBinder& b) {
    b.Shared("targetTag", targetTag);
    b.Shared("Returntarget", Returntarget);
    b.Shared("CheckRadius", CheckRadius);
}

// Looks for the tagged object with the fewest monsters around it, counted in a full circle of
// CheckRadius. The first one with none is taken at once. Otherwise the lowest count wins and the
// earlier entry keeps a tie: counts of 3, 1 and 1 give the second object.
engine::GameObject* FindObstructions::Choose() const {
    const std::vector<engine::Ref<engine::GameObject>> listed = ListTag(*this, targetTag.Value());
    if (listed.empty() || Owner() == nullptr) return nullptr;
    engine::GameObject* choice = listed.front().Get();
    // A start value meant to lie above a real crowd; if no count falls below it, the first listed
    // object remains the choice.
    size_t fewest = 9999;
    for (const auto& ref : listed) {
        engine::GameObject* object = ref.Get();
        if (object == nullptr) continue;
        const size_t crowd =
            SkillUtility::GetUmbrellaObjects(Owner()->GetTransform(), object->GetTransform().Position(),
                                             CheckRadius.Value(), 360.f, Constant::Layer::MonsterLayerMask())
                .size();
        if (crowd == 0) return object;
        if (crowd < fewest) {
            fewest = crowd;
            choice = object;
        }
    }
    return choice;
}

void FindObstructions::OnStart() {
    // Filled already at start, so the variable holds a current choice before the first tick.
    Returntarget.SetValue(Choose());
}

bt::Status FindObstructions::OnUpdate() {
    if (targetTag.Value().empty()) return bt::Status::Success;
    // Lists and counts afresh on each tick, so the choice follows the monsters as they move. That
    // costs one area search per tagged object until an empty one turns up.
    Returntarget.SetValue(Choose());
    return Answer(Returntarget.Value().Get() != nullptr);
}

// ---------------------------------------------------------------- sight

void IsFindObject::Describe(bt::FieldBinder& b) {
    BaseConditional::Describe(b);
    b.Value("ReturnTargets", ReturnTargets);
    b.Shared("ReturnTargetList", ReturnTargetList);
    b.Shared("ViewDistance", ViewDistance);
    b.Shared("ViewAngle", ViewAngle);
    b.Shared("Returntarget", Returntarget);
    b.Value("maxCollisionCount", maxCollisionCount);
    b.Value("objectLayerMask", objectLayerMask);
    b.Shared("targetTag", targetTag);
    b.Value("IsNearby", IsNearby);
}

void IsFindObject::OnStart() {
    BaseConditional::OnStart();
    m_SqrView = ViewDistance.Value() * ViewDistance.Value();
    // The list only grows during a run, so each start has to empty it.
    ReturnTargetList.SetValue({});
    std::fill(m_Hits.begin(), m_Hits.end(), nullptr);
    std::fill(ReturnTargets.begin(), ReturnTargets.end(), engine::Ref<engine::GameObject>{});
}

bool IsFindObject::InSight(engine::GameObject& object) const {
    if (SqrDistance(*this, object) > m_SqrView || Owner() == nullptr) return false;
    const engine::Vector3 d = (object.GetTransform().Position() - OwnPosition(*this)).Normalized();
    // Rounding can push the dot product of two unit vectors slightly past 1. acos would then give
    // NaN, the comparison would be false, and an object straight ahead would go unseen.
    const float cosine = std::clamp(engine::Vector3::Dot(Owner()->GetTransform().Forward(), d), -1.f, 1.f);
    // ViewAngle is the full opening, so 90 means up to 45 degrees to either side.
    return std::acos(cosine) * RadToDeg <= ViewAngle.Value() * 0.5f;
}

// Tries its sources in a fixed order and stops at the first that yields a target: anything near a
// scripted enemy, the marked target, the squad when IsNearby is set, the squad on a quick lock,
// colliders in sight, and last tagged objects in sight. Changing the order changes whom the enemy
// goes for.
bt::Status IsFindObject::OnUpdate() {
    Enemy* enemy = GetEnemy();
    // Keeps the buffer in step with maxCollisionCount. A negative count is taken as 0, and Overlap
    // then finds nothing.
    if (m_Hits.size() != static_cast<size_t>(std::max(maxCollisionCount, 0)))
        m_Hits.assign(static_cast<size_t>(std::max(maxCollisionCount, 0)), nullptr);
    // Works on a copy that keeps the entries of earlier ticks. Each return goes through finish,
    // which moves the copy back into the variable, so finish may be called only once per tick.
    auto list = ReturnTargetList.Value();
    auto finish = [&](bool found) {
        ReturnTargetList.SetValue(std::move(list));
        return Answer(found);
    };
    // A scripted enemy takes any object near it.
    if (enemy != nullptr && enemy->GetEnemyData() &&
        enemy->GetEnemyData()->m_BeCreateType == EnemyBeCreateType::NPC) {
        const int n = Overlap(*this, ScriptedSearchRadius, objectLayerMask, m_Hits);
        // With nothing near, a scripted enemy goes on to the ordinary sources below. The random
        // index must stay under n, because slots from n on aren't part of this search.
        if (n > 0) {
            Returntarget.SetValue(
                &m_Hits[static_cast<size_t>(CommonUtility::GetMathRandom(0, n))]->GetGameObject());
            return finish(true);
        }
    }
    // The marked target.
    engine::Ref<engine::GameObject> marked;
    // Once the battle is finished nothing is marked. In a MINIGUN battle the gun takes the mark;
    // in other modes the squad has it while it carries the buff.
    if (!EnemyBattleContext::Current().IsBattleFinish()) {
        if (EnemyBattleContext::Current().CurrentBattleMode() == BattleModeEnum::MINIGUN) {
            engine::World* world = Owner() != nullptr ? Owner()->GetWorld() : nullptr;
            if (MiniGun* gun = world != nullptr ? world->FindFirst<MiniGun>() : nullptr)
                marked = &gun->GetGameObject();
        } else if (PlayerSystem* squad = Squad()) {
            BattleBuffManager* buffs = squad->GetBattleBuffManager();
            if (buffs != nullptr && buffs->HasBuff(BuffType::生化标记)) marked = &squad->GetGameObject();
        }
    }
    // Written even when empty, which drops the last tick's target before the remaining sources are
    // tried.
    Returntarget.SetValue(marked);
    if (marked.Get() != nullptr) return finish(true);
    // Neither distance nor view angle is tested here: an existing squad is enough.
    if (IsNearby && Squad() != nullptr) {
        Returntarget.SetValue(SquadObject());
        return finish(true);
    }
    if (enemy != nullptr && enemy->IsQuickLockTarget()) {
        Returntarget.SetValue(SquadObject());
        // The quick lock ends the search either way: without a squad the check fails and no
        // colliders are looked at.
        return finish(Returntarget.Value().Get() != nullptr);
    }
    auto firstInSight = [&](const std::vector<engine::Ref<engine::GameObject>>& candidates) {
        for (const auto& candidate : candidates) {
            engine::GameObject* object = candidate.Get();
            const bool seen = object != nullptr && InSight(*object);
            // Writes the variable for each candidate, so an object out of sight is cleared again
            // and a fruitless pass leaves it empty.
            Returntarget.SetValue(seen ? candidate : engine::Ref<engine::GameObject>{});
            if (seen) return true;
        }
        return false;
    };
    const int n = Overlap(*this, ViewDistance.Value(), objectLayerMask, m_Hits);
    if (n > 0) {
        // Guards the reads below in case the reported count is larger than the buffer.
        const size_t m = std::min(static_cast<size_t>(n), m_Hits.size());
        // Grows but doesn't shrink here, so entries beyond m can still come from an earlier
        // search.
        if (ReturnTargets.size() < m) ReturnTargets.resize(m);
        std::vector<engine::Ref<engine::GameObject>> hits;
        for (size_t i = 0; i < m; ++i) {
            hits.emplace_back(&m_Hits[i]->GetGameObject());
            ReturnTargets[i] = hits.back();
            // All hits are listed, also those outside the view angle; sight decides only the
            // single target. A collider can also reach into the sphere while its object's position
            // lies beyond ViewDistance, and InSight then rejects it.
            list.push_back(hits.back());
        }
        if (firstInSight(hits)) return finish(true);
    }
    if (targetTag.Value().empty()) return finish(false);
    // Replaces the collider hits with the tagged objects of the whole world. InSight still holds
    // them to the view distance and angle.
    ReturnTargets = ListTag(*this, targetTag.Value());
    list.insert(list.end(), ReturnTargets.begin(), ReturnTargets.end());
    return finish(firstInSight(ReturnTargets));
}

// ---------------------------------------------------------------- shapes

bt::Status EnemyShapeCheck::OnUpdate() {
    if (Owner() == nullptr) return bt::Status::Failure;
    const engine::Transform& own = Owner()->GetTransform();
    std::vector<engine::Collider*> hits(ShapeHitLimit, nullptr);
    // The sphere only narrows the candidates down; Inside makes the exact test for each shape. At
    // most ShapeHitLimit colliders are looked at, so in a dense crowd some may be left out.
    const int n = Overlap(*this, SearchRadius(), TargetLayer.Value(), hits);
    // Starts from what the variable already holds. The answer looks at the whole list, so entries
    // left from an earlier tick also make the check succeed.
    auto found = ReturnTarget.Value();
    for (int i = 0; i < n && hits[static_cast<size_t>(i)] != nullptr; ++i) {
        engine::GameObject& object = hits[static_cast<size_t>(i)]->GetGameObject();
        // Judged by the object's position, not by its collider's edge: a large object that reaches
        // into the shape with its position outside isn't taken.
        if (Inside(object.GetTransform().Position() - own.Position(), own)) found.emplace_back(&object);
    }
    ReturnTarget.SetValue(std::move(found));
    if (SkillUtility::IsDebugDrawing()) Draw(own);
    return Answer(!ReturnTarget.Value().empty());
}

void WithinAttackCir::Describe(bt::FieldBinder& b) {
    b.Shared("CirRadius", CirRadius);
    b.Shared("TargetLayer", TargetLayer);
    b.Shared("ReturnTarget", ReturnTarget);
    b.Value("IsShowDraw", IsShowDraw);
}

bool WithinAttackCir::Inside(const engine::Vector3& d, const engine::Transform& own) const {
    (void)own;
    // The circle has the same reach in all directions, so the owner's facing isn't needed. A
    // height difference counts towards the distance.
    return d.Magnitude() <= CirRadius.Value();
}

void WithinAttackCir::Draw(const engine::Transform& own) {
    // This drawing needs its own switch as well as the general debug setting tested in OnUpdate;
    // the other shapes need only the latter.
    if (!IsShowDraw) return;
    engine::GameObject& drawing = SkillUtility::DebugMeshObject(m_Drawing, "circle", {0.f, 0.1f, 0.f});
    SkillUtility::CreateMeshSectorSolid(drawing, own.Forward(), own.Position(), 360.f, CirRadius.Value());
}

void WithinAttackSector::Describe(bt::FieldBinder& b) {
    b.Shared("SectorAngle", SectorAngle);
    b.Shared("SectorRadius", SectorRadius);
    b.Shared("TargetLayer", TargetLayer);
    b.Shared("ReturnTarget", ReturnTarget);
}

bool WithinAttackSector::Inside(const engine::Vector3& d, const engine::Transform& own) const {
    // Clamped for acos as in InSight.
    const float cosine = std::clamp(engine::Vector3::Dot(d.Normalized(), own.Forward()), -1.f, 1.f);
    // SectorAngle is the full opening and both bounds are strict: with 60, an object 25 degrees
    // off the facing passes and one at 35 fails.
    return std::acos(cosine) * RadToDeg < SectorAngle.Value() * 0.5f && d.Magnitude() < SectorRadius.Value();
}

void WithinAttackSector::Draw(const engine::Transform& own) {
    engine::GameObject& drawing = SkillUtility::DebugMeshObject(m_Drawing, "mesh", {0.f, 0.1f, 0.5f});
    SkillUtility::CreateMeshSectorSolid(drawing, own.Forward(), own.Position(), SectorAngle.Value(),
                                        SectorRadius.Value());
}

void WithinAttackRectangle::Describe(bt::FieldBinder& b) {
    b.Shared("RectLength", RectLength);
    b.Shared("RectWeight", RectWeight);
    b.Shared("TargetLayer", TargetLayer);
    b.Shared("ReturnTarget", ReturnTarget);
}

float WithinAttackRectangle::SearchRadius() const {
    return std::max(RectLength.Value(), RectWeight.Value());
}

bool WithinAttackRectangle::Inside(const engine::Vector3& d, const engine::Transform& own) const {
    const float along = engine::Vector3::Dot(d, own.Forward());
    return along > 0.f && along <= RectLength.Value() &&
           std::fabs(engine::Vector3::Dot(d, own.Right())) < RectWeight.Value();
}

void WithinAttackRectangle::Draw(const engine::Transform& own) {
    engine::GameObject& drawing = SkillUtility::DebugMeshObject(m_Drawing, "Rectang", {0.f, 0.1f, 0.f});
    SkillUtility::CreateMeshRectangle(drawing, own.LocalPosition(), own.Forward(), own.Right(),
                                      RectLength.Value(), RectWeight.Value());
}

// The names are the keys the checks are registered under, so a tree that refers to one needs the
// exact string. EnemyShapeCheck isn't listed, since it leaves the shape to the three attack checks
// at the end.
void RegisterEnemyRangeChecks(bt::TaskRegistry& tasks) {
    tasks.Register<EnemySeekConditional>("GameMain.EnemySeekConditional");
    tasks.Register<EnemyAttackConditional>("GameMain.EnemyAttackConditional");
    tasks.Register<IsFindTarget>("GameMain.IsFindTarget");
    tasks.Register<IsQuickLockTarget>("GameMain.IsQuickLockTarget");
    tasks.Register<IsWanderToPlayer>("GameMain.IsWanderToPlayer");
    tasks.Register<IsCanSeek>("GameMain.IsCanSeek");
    tasks.Register<WithinSpecifiedLocationDistance>("GameMain.WithinSpecifiedLocationDistance");
    tasks.Register<IsCanUseSkillDistance>("GameMain.IsCanUseSkillDistance");
    tasks.Register<EnemySeekObstructionsConditional>("GameMain.EnemySeekObstructionsConditional");
    tasks.Register<IsFindTag>("GameMain.IsFindTag");
    tasks.Register<EnemyAttackObstructionConditional>("GameMain.EnemyAttackObstructionConditional");
    tasks.Register<FindObstructions>("GameMain.FindObstructions");
    tasks.Register<IsFindObject>("GameMain.IsFindObject");
    tasks.Register<WithinAttackCir>("GameMain.WithinAttackCir");
    tasks.Register<WithinAttackSector>("GameMain.WithinAttackSector");
    tasks.Register<WithinAttackRectangle>("GameMain.WithinAttackRectangle");
}

} // namespace game
