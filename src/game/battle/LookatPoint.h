#pragma once
// The point the battle camera looks at. It is placed directly, or follows a transform (followTarget),
// taking the target's position in every late update. On a boss-show response of type ENTER or
// CHANGESTATE outside the runaway and road-of-trial modes it follows the first active boss.
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/core/Ref.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class LookatPoint : public engine::Behaviour {
public:
    LookatPoint() = default;
    LookatPoint(const LookatPoint& other) : engine::Behaviour(other) {}

    engine::Transform* FollowTarget() const { return followTarget.Get(); }
    void SetFollowTarget(engine::Transform* target) { followTarget = target; }

    void OnBossShowResponse(void* sender, const fw::GameEventArgs& e);

    engine::Ref<engine::Transform> followTarget;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
};

} // namespace game
