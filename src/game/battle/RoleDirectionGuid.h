#pragma once
// The direction guide of a battle scene: an arrow beside the squad that points at the current goal.
// It takes the scene object named like its arrow template, or makes one from the template, and keeps it
// hidden until asked. UIRoleMoveDirArgs requests set the goal (SET_DIR), show the arrow beside an object
// (SHOW_DIR) and hide it (CLOSE_DIR).
//
// Authored: "DirectionPerfable" (the arrow template's asset path), "OffsetDis" (3).
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/core/Ref.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class RoleDirectionGuid : public engine::Behaviour {
public:
    RoleDirectionGuid() = default;
    RoleDirectionGuid(const RoleDirectionGuid& other)
        : engine::Behaviour(other), DirectionPerfable(other.DirectionPerfable), OffsetDis(other.OffsetDis) {}

    // Shows the arrow OffsetDis from the object toward the goal, looking at the goal. Without a goal the
    // arrow is hidden; without an object logs the error "玩家方向，没有显示的对象".
    void ShowDir(engine::GameObject* followObj);
    void SetDefaultDirPoint(engine::GameObject* guidePoint) { GuidePoint = guidePoint; }
    void CloseDir();
    void OnRoleMoveDir(void* sender, const fw::GameEventArgs& e);

    engine::GameObject* DirObject() const { return DirObj.Get(); }
    engine::GameObject* Guide() const { return GuidePoint.Get(); }

    void Load(const nlohmann::json& fields) override;

    std::string DirectionPerfable;
    float OffsetDis = 3.f;
    engine::Ref<engine::GameObject> DirObj;
    engine::Ref<engine::GameObject> GuidePoint;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_Subscribed = false;
};

} // namespace game
