/*
 * Steers the point the battle camera looks at. Each late update takes Goal(), which depends on the
 * followed transform and the boss in target, and moves the point part of the way there from
 * lastPos. Boss-show events change that movement through two routines: one swaps target at the end
 * of the frame, the other lowers cmSpeed for a while. LookatPointAnim is separate and simply
 * copies the position of the target chosen by index.
 */
#include "game/scene_art/cameras/LookatPoint.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/EventHandler.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/scene_art/cameras/ISceneBoss.h"

namespace game {

namespace {
// Subscribing and unsubscribing both build their handler here, so they name the same object and
// method.
fw::EventHandler Handler(LookatPoint* point) {
    return fw::EventHandler::Of(point, &LookatPoint::OnBossShowResponse);
}
} // namespace

void LookatPoint::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "offset", offset, engine::content::ReadVector3);
    engine::content::ReadIf(fields, "cmSpeed", cmSpeed, engine::content::ReadFloat);
    engine::content::ReadIf(fields, "maxDistance", maxDistance, engine::content::ReadFloat);
}

void LookatPoint::OnEnable() {
    SubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(), Handler(this));
}

void LookatPoint::OnDisable() {
    UnsubscribeGameEvent(BattleBossShowResponseEventArgs::EventId(), Handler(this));
}

void LookatPoint::OnStart() {
    // The first step starts from where the object was placed, not from the default value of
    // lastPos.
    lastPos = GetTransform().Position();
}

engine::Vector3 LookatPoint::Goal() const {
    const engine::Transform* squad = followTarget.Get();
    if (squad == nullptr) return GetTransform().Position();
    const engine::Vector3 from = squad->Position();
    const engine::Transform* boss = target.Get();
    if (boss == nullptr) return from + offset;
    const engine::Vector3 toBoss = boss->Position() - from;
    const float d = toBoss.Magnitude();
    // Half the distance, capped at half of maxDistance. With maxDistance 4, a boss 3 away gives
    // 1.5 and a boss 10 away gives 2.
    const float reach = d > maxDistance ? maxDistance * 0.5f : d * 0.5f;
    return from + toBoss.Normalized() * reach + offset;
}

// After the frame's movement, so the camera placed from the point in the same late phase sees the squad
// where it now stands (a step earlier it would trail the squad by a frame).
void LookatPoint::OnLateUpdate() {
    if (!followTarget) return;
    // The clamp keeps a long frame from overshooting: 1/60 s at speed 90 gives 1.5, cut to 1,
    // which lands on the goal.
    const float t = std::clamp(engine::Time::DeltaTime() * cmSpeed, 0.f, 1.f);
    const engine::Vector3 goal = Goal();
    const engine::Vector3 next = lastPos + (goal - lastPos) * t;
    GetTransform().SetPosition(next);
    lastPos = next;
}

void LookatPoint::OnBossShowResponse(void*, const fw::GameEventArgs& e) {
    // The cast is unchecked and relies on the handler being subscribed under this event's id only.
    const auto& response = static_cast<const BattleBossShowResponseEventArgs&>(e);
    if (response.ExhibitType != BossExhibitEnum::ENTER &&
        response.ExhibitType != BossExhibitEnum::CHANGESTATE)
        return;
    if (response.BattleModeEnum == BattleModeEnum::RUNAWAY ||
        response.BattleModeEnum == BattleModeEnum::ROADOFTRIAL)
        return;
    const bool changeState = response.ExhibitType == BossExhibitEnum::CHANGESTATE;
    StartRoutine(TakeBossAtFrameEnd(changeState));
    if (changeState) StartRoutine(SlowPhase());
}

engine::Routine LookatPoint::TakeBossAtFrameEnd(bool changeState) {
    (void)changeState;
    engine::World* world = GetGameObject().GetWorld();
    ISceneBoss* boss = world != nullptr ? world->FindFirst<ISceneBoss>(true) : nullptr;
    engine::Ref<engine::Transform> found(
        boss != nullptr && boss->IsLiveSceneBoss() ? &boss->SceneBossTransform() : nullptr);
    // The boss is looked up before the wait and only assigned after it, so this frame's late
    // update still uses the old target. An empty result clears the target.
    co_await m_FrameEnd;
    target = found;
}

// At speed 1 a frame of 0.02 s closes 2% of the gap, so the point glides to its new goal instead
// of jumping.
engine::Routine LookatPoint::SlowPhase() {
    cmSpeed = ChangeStateSpeed;
    co_await m_SlowWait;
    cmSpeed = FollowSpeed;
}

void LookatPointAnim::Load(const nlohmann::json& fields) {
    if (const nlohmann::json* list = engine::content::FindMember(fields, "followTargets")) {
        if (!list->is_array()) throw std::runtime_error("followTargets must be a list of object names");
        m_Names.clear();
        for (const nlohmann::json& name : *list)
            m_Names.push_back(engine::content::ReadString(name, "followTargets"));
    }
    engine::content::ReadIf(fields, "index", index, engine::content::ReadInt);
}

void LookatPointAnim::OnStart() {
    if (!followTargets.empty()) return;
    engine::World* world = GetGameObject().GetWorld();
    for (const std::string& name : m_Names) {
        engine::GameObject* found = world != nullptr ? world->FindActive(name) : nullptr;
        // A name that isn't found still takes a slot, so index keeps matching the authored list.
        followTargets.emplace_back(found != nullptr ? &found->GetTransform() : nullptr);
    }
}

void LookatPointAnim::OnFrameUpdate() {
    if (followTargets.empty() || index < 0 || index >= static_cast<int>(followTargets.size())) return;
    if (engine::Transform* to = followTargets[index].Get()) GetTransform().SetPosition(to->Position());
}

} // namespace game
