/*
 * Turns joystick input into hero movement and into headings for the model root and the direction
 * marker. Both paths read the current axis from InputManager and add the same camera yaw, so step
 * and heading agree. RoleSelectionController asks the hero's motion controller for the heading
 * while the marker is shown. The navigation agent is taken from the hero at construction, so the
 * hero must have it by then; steps and destinations both go through that agent.
 */
#include "game/entity/RoleMotionController.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/navigation/NavAgent.h"
#include "game/core/GameEntry.h"
#include "game/core/InputManager.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/BattleContext.h"
#include "game/entity/RoleBase.h"
#include "tween/Tweens.h"

namespace game {

// ---------------------------------------------------------------- motion

RoleMotionController::RoleMotionController(RoleBase& role)
    : m_RoleObject(&role.GetGameObject()), m_Role(&role), m_NavMeshAgent(role.NavMeshAgent()) {}

// Gives 0 without a configuration or its battle section, so the input then maps straight onto the
// world axes.
float RoleMotionController::CameraYawOffset() {
    GameConfigComponent* config = GameEntry::GameConfig();
    const BattleConfigInfo* battle = config != nullptr ? config->BattleConfigInfo() : nullptr;
    if (battle == nullptr) return 0.f;
    return static_cast<float>(battle->GetYAngleOffset(BattleContext::Current().GetCameraPosType()));
}

engine::Vector3 RoleMotionController::GetTransformMoveDir(const engine::Vector3& direction) const {
    return CustomExtension::Rotate(direction, engine::Vector3::up, CameraYawOffset());
}

engine::Vector3 RoleMotionController::GetMoveDirection() const {
    InputManager* input = InputManager::Instance();
    const engine::Vector2 axis = input != nullptr ? input->GetAxisXY() : engine::Vector2();
    return GetTransformMoveDir(engine::Vector3(axis.x, 0.f, axis.y));
}

engine::Vector3 RoleMotionController::GetTransformTowardsDir(float angle) const {
    return engine::Vector3(0.f, angle + CameraYawOffset(), 0.f);
}

engine::Vector3 RoleMotionController::GetTowardByInput() const {
    InputManager* input = InputManager::Instance();
    const engine::Vector2 axis = input != nullptr ? input->GetAxisXY() : engine::Vector2();
    // x comes first so that the angle is measured from the y axis: (1, 1) gives 45 degrees. A
    // centred stick gives 0, which leaves just the camera yaw.
    return GetTransformTowardsDir(std::atan2(axis.x, axis.y) * engine::Mathf::Rad2Deg);
}

void RoleMotionController::OnFixedUpdate(float fixedDeltaTime) {
    if (m_RoleObject.Get() == nullptr) return;
    const auto& data = m_Role->GetRoleData();
    if (!data || !data->IsActive) return;
    if (!m_Role->IsCanMove) return;
    // Normalising drops the tilt of the stick: (0.3, 0) moves the hero as fast as (1, 0).
    const engine::Vector3 direction = GetMoveDirection().Normalized();
    float speed = data->MoveSpeed();
    if (const LaunchSettings::TestSwitches* t = GameEntry::TestSwitches();
        t != nullptr && t->IsTestData && t->IsTestRoleMoveSpeed)
        speed = t->TestRoleMoveSpeed;
    // A speed of 5, a multiple of 1.2 and a 0.02 s step give 0.12 units.
    const engine::Vector3 step = direction * (speed * data->MoveSpeedMultiple() * fixedDeltaTime);
    // The listener runs before the warp, so it still finds the hero at the old position.
    if (moveEventByDir) moveEventByDir(step);
    MovePosition(step);
}

void RoleMotionController::MovePosition(const engine::Vector3& step) {
    engine::GameObject* role = m_RoleObject.Get();
    engine::NavAgent* agent = m_NavMeshAgent.Get();
    if (role == nullptr || agent == nullptr) return;
    agent->Warp(role->GetTransform().Position() + step);
}

void RoleMotionController::TowardsInput() {
    if (m_RoleObject.Get() == nullptr) return;
    engine::Transform& root = m_Role->GetRoleAngleGameObj().GetTransform();
    tween::LocalRotateTo(root, GetTowardByInput(), 0.4f);
}

void RoleMotionController::MoveToDestination(const engine::Vector3& point, float speed) {
    (void)speed;
    if (engine::NavAgent* agent = m_NavMeshAgent.Get()) agent->SetDestination(point);
}

// ---------------------------------------------------------------- selection marker

RoleSelectionController::RoleSelectionController(RoleBase& role) : m_Role(&role) {
    if (engine::Transform* marker = CustomExtension::FindChildByName(&role.GetTransform(), ROLE_SELECTION)) {
        m_SelectionGo = &marker->GetGameObject();
        engine::Vector3 local = marker->LocalPosition();
        local.y = 0.1f;
        marker->SetLocalPosition(local);
    }
    // The handlers capture this, so they must be gone before the object is; the destructor sees to
    // it through Clear. Without an input manager both ids stay 0, which Clear reads as not
    // registered.
    if (InputManager* input = InputManager::Instance()) {
        m_MoveHandler = input->OnMove().Add([this](engine::Vector2 axis) { OnMove(axis); });
        m_MoveEndHandler = input->OnMoveEnd().Add([this] { OnMoveEnd(); });
    }
    ShowSelection(false, false);
}

RoleSelectionController::~RoleSelectionController() {
    Clear();
}

// Can run more than once, as the destructor calls it again: the zeroed ids leave a second call
// nothing to remove.
void RoleSelectionController::Clear() {
    if (InputManager* input = InputManager::Instance()) {
        if (m_MoveHandler != 0) input->OnMove().Remove(m_MoveHandler);
        if (m_MoveEndHandler != 0) input->OnMoveEnd().Remove(m_MoveEndHandler);
    }
    m_MoveHandler = 0;
    m_MoveEndHandler = 0;
}

void RoleSelectionController::ShowSelection(bool show, bool first) {
    (void)first;
    if (engine::GameObject* marker = m_SelectionGo.Get()) marker->SetActive(show);
}

bool RoleSelectionController::IsShown() const {
    engine::GameObject* marker = m_SelectionGo.Get();
    return marker != nullptr && marker->ActiveSelf();
}

engine::Transform* RoleSelectionController::GetNowPlayerDriction() const {
    engine::GameObject* marker = m_SelectionGo.Get();
    return marker != nullptr ? &marker->GetTransform() : nullptr;
}

// A hidden marker ignores the stick, so m_LastDir keeps the heading of the last move seen while
// shown. The heading comes from the motion controller rather than from axis, because that adds the
// camera yaw.
void RoleSelectionController::OnMove(engine::Vector2 axis) {
    (void)axis;
    engine::GameObject* marker = m_SelectionGo.Get();
    if (marker == nullptr || !marker->ActiveSelf()) return;
    if (RoleMotionController* motion = m_Role->MotionController()) {
        m_LastDir = motion->GetTowardByInput();
        marker->GetTransform().SetLocalEulerAngles(m_LastDir);
    }
}

// Puts the last heading back on release, so the facing holds instead of swinging to the angle of a
// centred stick.
void RoleSelectionController::OnMoveEnd() {
    engine::GameObject* marker = m_SelectionGo.Get();
    if (marker == nullptr || !marker->ActiveSelf()) return;
    marker->GetTransform().SetLocalEulerAngles(m_LastDir);
}

} // namespace game
