/*
 * Drives one showing of a skill object through two member-function pointers, one for the move and
 * one for the effect, picked in OnShow and called in that order on each update. The move reports
 * its end in m_IsEndMove, the subclass's effect reports its own through SkillOver, and OnUpdate
 * hides the entity once both flags are up. InitProperty has to run before the warning area is
 * shown, because an arc's landing point and step are worked out there. The area hit turns the
 * data's shape into a query and tallies what it damaged.
 */
#include "game/enemy/skills/SkillSingleBaseEntity.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/Log.h"
#include "game/core/utility/CommonUtility.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/BattleContext.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/SkillManager.h"
#include "game/entity/TargetableObject.h"
#include "tween/Tweens.h"

namespace game {

namespace {
// An arc always gets somewhere: a step that would round to nothing lands it in 100 frames.
constexpr float LeastArcStep = 0.01f;

// Looks on the object itself, then up, then down, so a control on the object wins over one
// elsewhere in its hierarchy; null when none of the three searches finds one.
DamageControl* DamageControlNear(engine::GameObject& target) {
    if (auto* own = target.GetComponent<DamageControl>()) return own;
    if (auto* parent = target.FindInParents<DamageControl>()) return parent;
    return target.FindInChildren<DamageControl>(true);
}
} // namespace

// typeid on *this gives the running subclass, not this base, so a log names the real entity:
// game::SkillStabEntity becomes GameMain.SkillStabEntity. If demangling fails, the raw name is
// used.
std::string SkillSingleBaseEntity::ClassName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is freed here, after the copy into
    // name; freeing null is allowed.
    std::free(demangled);
    if (name.rfind("game::", 0) == 0) name = "GameMain." + name.substr(6);
    return name;
}

void SkillSingleBaseEntity::OnShow(const std::any& userData) {
    SceneEntity::OnShow(userData);
    m_SkillData = EntityDataAs<SkillSingleBaseData>(userData);
    // Cleared before the checks because the returns below skip the assignments and NONE assigns no
    // move; a pointer kept from an earlier showing would otherwise still run.
    m_MoveAction = nullptr;
    m_DamageAction = nullptr;
    if (!m_SkillData) {
        HideSelf();
        return;
    }
    // Compared as plain integers so that a value outside the known ones ends in a logged hide. Let
    // through, it would match no case, and an entity without an action has nothing here to finish
    // it.
    const int moveType = static_cast<int>(MoveType());
    const int damageType = static_cast<int>(DamageType());
    if (moveType < 0 || moveType > 3 || damageType < 0 || damageType > 2) {
        fw::Log::Error("{0}: the move type {1} or the damage type {2} is not one the skill entities know; "
                       "it is not shown.",
                       ClassName(), moveType, damageType);
        HideSelf();
        return;
    }
    InitProperty();
    switch (MoveType()) {
    case SkillMoveType::STRAIGHT_LINE:
        m_MoveAction = &SkillSingleBaseEntity::StraightMove;
        ShowSkillStraightLineMoveRange();
        break;
    case SkillMoveType::BEZIER_CURVE:
        m_MoveAction = &SkillSingleBaseEntity::BezierMove;
        ShowSkillBezierCurveMoveRange();
        break;
    case SkillMoveType::FOLLOW_MOVE:
        m_MoveAction = &SkillSingleBaseEntity::FollowMove;
        break;
    // A stationary entity gets no move action, so nothing in this class raises m_IsEndMove for it;
    // the subclass has to do so, or hide the entity itself, for the showing to end.
    case SkillMoveType::NONE:
        break;
    }
    if (DamageType() == game::SkillDamageType::TIMEINTERVAL)
        m_DamageAction = &SkillSingleBaseEntity::IntervalDamage;
    if (DamageType() == game::SkillDamageType::MOVEEND)
        m_DamageAction = &SkillSingleBaseEntity::MoveEndDamage;
}

void SkillSingleBaseEntity::InitProperty() {
    // Stopped before the flags are reset: a delayed effect left from an earlier showing could
    // otherwise call SkillOver on the new one.
    for (engine::RoutineHandle handle : m_Routines)
        StopRoutine(handle);
    m_Routines.clear();
    m_MoveDis = 0.f;
    m_MoveTicker = 0.f;
    m_InterValTimeCount = 0.f;
    m_IsEndMove = false;
    m_IsSkillOver = false;
    m_IsApplyDamage = false;
    if (MoveType() != SkillMoveType::BEZIER_CURVE || !m_SkillData) return;
    SkillSingleBaseData& data = *m_SkillData;
    const engine::Transform& transform = CachedTransform();
    m_MoveProgress = 0.f;
    m_StartPoint = transform.Position();
    m_EndPoint = data.MaxDistance > 0.f ? m_StartPoint + transform.Forward().Normalized() * data.MaxDistance
                                        : data.TargetPos;
    const float distance = (m_EndPoint - m_StartPoint).Magnitude();
    // The drawn height is written into the data object, so a later call on the same object finds
    // it positive and keeps it. A 10 unit arc draws between 4 and 6.
    if (data.BezierHight <= 0.f) data.BezierHight = distance * engine::Random::Range(0.4f, 0.6f);
    // The curve is pulled towards this point but does not pass through it: at t = 0.5 it stands
    // half of BezierHight above the midpoint, so 1 for a height of 2.
    m_CenterPoint = (m_StartPoint + m_EndPoint) * 0.5f + engine::Vector3::up * data.BezierHight;
    m_BzDistance = data.MaxDistance > 0.f ? data.MaxDistance : distance;
    // Progress per update, rounded to hundredths. Speed 12 over 10 units with 10 points gives 12 /
    // 100 = 0.12, which lands on the ninth update; speed 0.4 gives 0.004, rounds to 0 and is
    // raised to 0.01. An arc of no length takes step 1 and lands at once.
    const float step =
        m_BzDistance > 0.f
            ? std::round(data.Speed / (m_BzDistance * static_cast<float>(m_PointCount)) * 100.f) / 100.f
            : 1.f;
    m_Offset = std::max(step, LeastArcStep);
}

void SkillSingleBaseEntity::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!m_SkillData) return;
    // The move goes first so that the effect sees a move ending in this same update; an effect
    // that calls SkillOver at once then lets the entity hide in this update too.
    if (m_MoveAction != nullptr) (this->*m_MoveAction)(elapse);
    if (m_DamageAction != nullptr) (this->*m_DamageAction)(elapse);
    if (m_IsEndMove && m_IsSkillOver && Available()) {
        // Tweens go before the hide, so none keeps driving the transform of a hidden entity.
        tween::KillTweensOf(CachedTransform());
        HideSelf();
    }
}

void SkillSingleBaseEntity::OnHide(bool isShutdown, const std::any& userData) {
    // A kept effect still waiting for its delay is dropped here and does not strike after the
    // hide.
    for (engine::RoutineHandle handle : m_Routines)
        StopRoutine(handle);
    m_Routines.clear();
    SceneEntity::OnHide(isShutdown, userData);
}

void SkillSingleBaseEntity::EndMove(bool callBack) {
    // Raised before the callback, so MoveOverFunc already reads IsEndMove as true.
    m_IsEndMove = true;
    if (callBack && MoveOverFunc) MoveOverFunc();
}

void SkillSingleBaseEntity::StraightMove(float dt) {
    if (m_IsEndMove) return;
    const SkillSingleBaseData& data = *m_SkillData;
    if (data.MaxDistance > 0.f) {
        m_MoveDis += data.Speed * dt;
        if (m_MoveDis >= data.MaxDistance) EndMove(true);
    }
    // Distance and time limits can both be set, and the first one reached ends the move. The flag
    // test keeps MoveOverFunc from being called twice when both are reached in one update.
    if (data.MoveTime > 0.f && !m_IsEndMove) {
        m_MoveTicker += dt;
        if (m_MoveTicker >= data.MoveTime) EndMove(true);
    }
    engine::Transform& transform = CachedTransform();
    // The step that reaches the limit is still taken whole, after the callback. With speed 20, dt
    // 0.1 and MaxDistance 5, the object covers 2, 4, then 6 units, and MoveOverFunc runs while it
    // stands at 4.
    transform.SetPosition(transform.Position() + transform.Forward() * (data.Speed * dt));
}

void SkillSingleBaseEntity::BezierMove(float dt) {
    (void)dt;
    if (m_IsEndMove) return;
    // Advances by a fixed step per update, not by elapsed time, so the flight lasts longer in
    // seconds at a lower frame rate.
    m_MoveProgress = std::clamp(m_MoveProgress + m_Offset, 0.01f, 1.f);
    const float t = m_MoveProgress;
    const engine::Vector3 point =
        m_StartPoint * ((1.f - t) * (1.f - t)) + m_CenterPoint * (2.f * t * (1.f - t)) + m_EndPoint * (t * t);
    engine::Transform& transform = CachedTransform();
    // Turned before it is moved, since the direction runs from the old position to the new point;
    // two equal points give no direction to look in.
    if ((point - transform.Position()).SqrMagnitude() > 0.f) transform.LookAt(point);
    transform.SetPosition(point);
    // The tolerance absorbs the rounding of repeated additions, which could otherwise cost one
    // more update. An arc ends without calling MoveOverFunc.
    if (std::fabs(m_MoveProgress - 1.f) < 0.001f) EndMove(false);
}

void SkillSingleBaseEntity::FollowMove(float dt) {
    engine::Transform* target = m_SkillData->TargetTrans.Get();
    // An update without a target changes nothing, neither the position nor m_IsEndMove.
    if (target == nullptr) return;
    engine::Transform& transform = CachedTransform();
    const engine::Vector3 toTarget = target->Position() - transform.Position();
    if (toTarget.Magnitude() < 1.f) {
        EndMove(true);
        return;
    }
    const float angle = CommonUtility::AngleSigned(transform.Forward(), toTarget, engine::Vector3::up);
    const float limit = m_SkillData->RotaSpeed;
    // The turn is capped per update and not scaled by dt: 50 degrees off with RotaSpeed 3 turns 3.
    // RotaSpeed must not be negative, because std::clamp needs its lower bound at or below the
    // upper.
    transform.Rotate(engine::Vector3::up, std::clamp(angle, -limit, limit));
    transform.SetPosition(transform.Position() + transform.Forward() * (m_SkillData->Speed * dt));
}

void SkillSingleBaseEntity::IntervalDamage(float dt) {
    if (m_IsEndMove) {
        // A move shorter than one interval would never strike, and an effect that ends the entity would
        // never come: it strikes once where the move ended.
        if (!m_IsApplyDamage) {
            m_IsApplyDamage = true;
            OnApplySkill();
        }
        return;
    }
    m_InterValTimeCount += dt;
    if (m_InterValTimeCount >= m_SkillData->DamageIntervalTime) {
        // The excess is dropped, and one update strikes at most once: an interval of 0.5 with
        // updates of 0.3 strikes at 0.6 and 1.2. An interval of 0 strikes on each update of the
        // move.
        m_InterValTimeCount = 0.f;
        m_IsApplyDamage = true;
        OnApplySkill();
    }
}

void SkillSingleBaseEntity::MoveEndDamage(float dt) {
    (void)dt;
    if (!m_IsEndMove || m_IsApplyDamage) return;
    // Latched before the effect runs, so the updates that wait for SkillOver do not strike again.
    m_IsApplyDamage = true;
    OnApplySkill();
}

void SkillSingleBaseEntity::SkillDamage() {
    if (!m_SkillData) return;
    const SkillSingleBaseData& data = *m_SkillData;
    const BattleModeEnum mode = BattleContext::Current().CurrentBattleMode();
    engine::Transform* target = data.TargetTrans.Get();
    // A guard target takes its damage directly and the area hit below still follows, whereas the
    // obstruction case returns before it.
    if (mode == BattleModeEnum::STORY && target != nullptr &&
        target->GetGameObject().CompareTag("GuardAttackTarget")) {
        if (auto* guard = target->GetGameObject().FindInParents<TargetableObject>();
            guard != nullptr && data.damageInfo) {
            guard->ApplyDamage(data.damageInfo);
            EnemySkillTally::CountHit(data.SkillId);
        }
    }
    if (mode == BattleModeEnum::MINIGUN && target != nullptr &&
        target->GetGameObject().CompareTag("Obstructions")) {
        if (DamageControl* control = DamageControlNear(target->GetGameObject());
            control != nullptr && data.damageInfo)
            control->BeInjure(static_cast<float>(data.damageInfo->Damage));
        // Returns even when no control was found, so an obstruction target replaces the area hit
        // altogether.
        return;
    }
    SkillDamage(CachedTransform().Position());
}

void SkillSingleBaseEntity::SkillDamage(const engine::Vector3& damagePos) {
    if (!m_SkillData) return;
    const SkillSingleBaseData& data = *m_SkillData;
    const std::vector<int>* objects =
        data.ApplyDamageObjectTypes.empty() ? nullptr : &data.ApplyDamageObjectTypes;
    // Stays 0 for a shape other than the two handled, so such a skill damages nothing and adds
    // nothing to the tally.
    int damaged = 0;
    if (data.SkillDamageType == static_cast<int>(SkillDamageCountType::SECTOR))
        damaged =
            SkillUtility::UmbrellaDamage(CachedTransform(), damagePos, data.DamageRange1, data.DamageRange2,
                                         data.TargetLayer, data.damageInfo, objects, data.SkillId);
    else if (data.SkillDamageType == static_cast<int>(SkillDamageCountType::RECTANGLE))
        damaged =
            SkillUtility::RectangleDamage(CachedTransform(), damagePos, data.DamageRange1, data.DamageRange2,
                                          data.TargetLayer, data.damageInfo, objects, data.SkillId);
    // One count per target damaged: a hit on three adds three.
    for (int i = 0; i < damaged; ++i)
        EnemySkillTally::CountHit(data.SkillId);
}

void SkillSingleBaseEntity::ShowSkillStraightLineMoveRange() {
    if (!IsShowSkillRange() || !m_SkillData) return;
    const SkillSingleBaseData& data = *m_SkillData;
    if (engine::Transform* target = data.TargetTrans.Get()) m_EndPoint = target->Position();
    // Flight time for the warning: 20 units at speed 10 show it for 2 seconds. A speed of 0 gives
    // 0 instead of a division by zero.
    const float time = data.Speed > 0.f ? data.MaxDistance / data.Speed : 0.f;
    SkillUtility::ShowSkillRange(static_cast<SkillDamageCountType>(data.SkillDamageType), time, m_EndPoint,
                                 data.DamageRange1, data.DamageRange2, engine::Vector3::zero);
}

void SkillSingleBaseEntity::ShowSkillBezierCurveMoveRange() {
    if (!IsShowSkillRange() || !m_SkillData) return;
    const SkillSingleBaseData& data = *m_SkillData;
    // The expected flight at the current frame rate: the arc advances a step a frame.
    const float time = (1.f / m_Offset) * engine::Time::DeltaTime();
    SkillUtility::ShowSkillRange(static_cast<SkillDamageCountType>(data.SkillDamageType), time, m_EndPoint,
                                 data.DamageRange1, data.DamageRange2, engine::Vector3::zero);
}

void ShowSingleSkillByName(const std::string& className, std::shared_ptr<SkillSingleBaseData> data) {
    // Looked up first because ShowClass is given the class itself, not its name. The log cuts the
    // name at 200 characters, which bounds the line if the parameter text is long.
    const fw::EntityLogicClass* logicClass = EntityExtension::FindLogicClass(className);
    if (logicClass == nullptr) {
        fw::Log::Error("The skill entity class \"{0}\" is not registered; nothing is shown.",
                       className.substr(0, 200));
        return;
    }
    EntityExtension::ShowClass(EntityShow::ShowSingleSKill, *logicClass, std::move(data));
}

} // namespace game
