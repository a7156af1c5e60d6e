#pragma once
// The point the battle camera looks at. Every frame, after the movement, it moves towards its goal: the
// followed transform (the squad, set by the battle's scene manager) plus the offset or, while a boss is its
// target, the point between squad and boss, at most maxDistance / 2 from the squad, plus the offset. It
// closes frame time x cmSpeed of the way from the last position it wrote (the whole of it from 1/90 s
// on). Without a followed transform it stays where it was put. On a boss-show response of type ENTER or
// CHANGESTATE outside the runaway and road-of-trial battles it takes the scene's first boss on stage as
// its target at the end of that frame (none when there is none); a change of state also slows it to
// cmSpeed 1 for 1.5 s. LookatPointAnim moves its object to the chosen one of its points every frame.
//
// Authored fields: LookatPoint "offset" ([0,0,0]), "cmSpeed" (90), "maxDistance" (4);
// LookatPointAnim "followTargets" (scene object names), "index" (0).
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class LookatPoint : public engine::Behaviour {
public:
    static constexpr float FollowSpeed = 90.f;
    static constexpr float ChangeStateSpeed = 1.f;
    static constexpr float ChangeStateSeconds = 1.5f;

    LookatPoint() = default;
    LookatPoint(const LookatPoint& other)
        : engine::Behaviour(other), offset(other.offset), cmSpeed(other.cmSpeed),
          maxDistance(other.maxDistance) {}

    engine::Transform* FollowTarget() const { return followTarget.Get(); }
    void SetFollowTarget(engine::Transform* t) { followTarget = t; }
    // Where the point heads for now (the followed position with the offset, or the boss goal).
    engine::Vector3 Goal() const;

    void OnBossShowResponse(void* sender, const fw::GameEventArgs& e);

    engine::Ref<engine::Transform> followTarget;
    engine::Vector3 offset;
    float cmSpeed = FollowSpeed;
    engine::Ref<engine::Transform> target;
    float maxDistance = 4.f;
    engine::Vector3 lastPos;

    void Load(const nlohmann::json& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Routine TakeBossAtFrameEnd(bool changeState);
    engine::Routine SlowPhase();
    const engine::WaitSeconds m_SlowWait{ChangeStateSeconds};
    const engine::WaitEndOfFrame m_FrameEnd{};
};

class LookatPointAnim : public engine::Behaviour {
public:
    LookatPointAnim() = default;
    LookatPointAnim(const LookatPointAnim& other)
        : engine::Behaviour(other), index(other.index), m_Names(other.m_Names) {}

    std::vector<engine::Ref<engine::Transform>> followTargets;
    int index = 0;

    void Load(const nlohmann::json& fields) override;
    void OnStart() override;
    void OnFrameUpdate() override;

private:
    std::vector<std::string> m_Names;
};

} // namespace game
