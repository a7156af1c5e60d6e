#pragma once
// A scene area that points the direction guide at its guide point: when a collider of the player layer
// enters its trigger it sends UIRoleMoveDirArgs SET_DIR with the guide point. Authored: "guidePoint",
// the name of the scene object the guide should point at (looked up when the executer starts).
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class MoveDirectionExecuter : public engine::Behaviour {
public:
    MoveDirectionExecuter() = default;
    MoveDirectionExecuter(const MoveDirectionExecuter& other)
        : engine::Behaviour(other), GuidePointName(other.GuidePointName) {}

    engine::GameObject* GuidePoint() const { return m_GuidePoint.Get(); }
    void SetGuidePoint(engine::GameObject* point) { m_GuidePoint = point; }

    void Load(const nlohmann::json& fields) override;

    std::string GuidePointName;

protected:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::GameObject> m_GuidePoint;
};

} // namespace game
