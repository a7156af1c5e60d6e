/*
 * Finds the stick control when the object is created, listens to its events and turns them into
 * the state of the direction arrow, while callers reach the axes, the events and the on/off switch
 * through one live instance. Load has to run before OnCreate, since it only stores the arrow path
 * that OnCreate resolves. The input mode decides both how the control is laid out and whether a
 * move shows the arrow. Clear undoes the subscriptions of OnCreate.
 */
#include "game/core/InputManager.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "framework/Log.h"

namespace game {

namespace {
engine::Ref<InputManager> g_Instance;
}

// The move listeners capture this, so they must be gone before the object is, even when OnDestroy
// did not run first.
InputManager::~InputManager() {
    Clear();
}

InputManager* InputManager::Instance() {
    return g_Instance.Get();
}

void InputManager::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto arrow = fields.find("arrow"); arrow != fields.end()) {
        if (!arrow->is_string()) throw std::runtime_error("InputManager.arrow must be a path");
        m_ArrowPath = arrow->get<std::string>();
    }
}

void InputManager::OnCreate() {
    g_Instance = this;
    // A control handed in through SetJoystick wins, then one on this object, then one below it.
    // With none at all creation still goes on, and the accessors fall back to empty lists and zero
    // axes.
    if (!m_Joystick) m_Joystick = GetGameObject().GetComponent<engine::TouchJoystick>();
    if (!m_Joystick) m_Joystick = GetGameObject().FindInChildren<engine::TouchJoystick>(true);
    if (!m_Joystick) fw::Log::Error("InputManager: no TouchJoystick on '{0}'.", GetGameObject().Name());
    if (!m_ArrowContainer && !m_ArrowPath.empty()) {
        if (engine::Transform* arrow = GetTransform().FindPath(m_ArrowPath))
            m_ArrowContainer = &arrow->GetGameObject();
        else
            fw::Log::Warning("InputManager: the arrow '{0}' is not below '{1}'.", m_ArrowPath,
                             GetGameObject().Name());
    }

    EnableInput();
    ShowArrow(false);
    MultiTouch();
    if (engine::TouchJoystick* joystick = m_Joystick.Get()) {
        // The ids are kept because Clear needs them to take exactly these listeners off again.
        m_MoveStartId = joystick->OnMoveStart.Add([this] { OnJoystickMoveStart(); });
        m_MoveEndId = joystick->OnMoveEnd.Add([this] { OnJoystickMoveEnd(); });
        m_MoveId = joystick->OnMove.Add([this](engine::Vector2 axis) { OnJoystickMove(axis); });
        // A headless run shows in its log when the stick is touched and let go.
        m_TouchStartId = joystick->OnTouchStart.Add([] { fw::Log::Info("Joystick touch start."); });
        m_TouchUpId = joystick->OnTouchUp.Add([] { fw::Log::Info("Joystick touch up."); });
    }
}

void InputManager::OnDestroy() {
    Clear();
    // The last instance created holds the global. An older one destroyed after that must not reset
    // its successor's entry.
    if (g_Instance.Get() == this) g_Instance.Reset();
}

// A listener has to be removed from the list it was added to, and which list that is depends on
// whether the control is present at the time of the call. The four accessors below work the same
// way.
engine::HandlerList<>& InputManager::OnTouchStart() {
    return m_Joystick ? m_Joystick->OnTouchStart : m_NoTouchStart;
}
engine::HandlerList<>& InputManager::OnTouchUp() {
    return m_Joystick ? m_Joystick->OnTouchUp : m_NoTouchUp;
}
engine::HandlerList<>& InputManager::OnMoveStart() {
    return m_Joystick ? m_Joystick->OnMoveStart : m_NoMoveStart;
}
engine::HandlerList<engine::Vector2>& InputManager::OnMove() {
    return m_Joystick ? m_Joystick->OnMove : m_NoMove;
}
engine::HandlerList<>& InputManager::OnMoveEnd() {
    return m_Joystick ? m_Joystick->OnMoveEnd : m_NoMoveEnd;
}

void InputManager::SetInputMode(int mode) {
    m_InputMode = mode;
    engine::TouchJoystick* joystick = m_Joystick.Get();
    // The mode is already stored at this point, so the arrow rules in the move handlers follow it
    // even without a control.
    if (joystick == nullptr) return;
    using J = engine::TouchJoystick;
    if (mode == DynamicMode) {
        joystick->SetKind(J::JoystickKind::Dynamic);
        joystick->SetTouchArea(J::TouchAreaKind::FullScreen);
        joystick->SetAnchor(J::AnchorKind::Center);
        joystick->SetOffset({0.f, 0.f});
        joystick->SetWidth(170.f);
        joystick->SetHeight(170.f);
        joystick->SetGroupAlpha(1.f);
    } else {
        joystick->SetKind(J::JoystickKind::Static);
        joystick->SetAnchor(J::AnchorKind::BottomCenter);
        joystick->SetOffset({0.f, -120.f});
        joystick->SetWidth(800.f);
        joystick->SetHeight(800.f);
        joystick->SetVisible(true);
        joystick->SetGroupAlpha(0.f);
    }
    // Comes last so that the control is placed with the kind, anchor, offset and size set above.
    joystick->Reanchor();
}

void InputManager::EnableInput() {
    m_IsEnableInput = true;
    if (m_Joystick) m_Joystick->SetActivated(true);
}

void InputManager::DisableInput() {
    m_IsEnableInput = false;
    if (m_Joystick) m_Joystick->SetActivated(false);
    ShowArrow(false);
}

engine::Vector2 InputManager::GetAxisXY() const {
    if (!m_Joystick) return {};
    return {m_Joystick->AxisX(), m_Joystick->AxisY()};
}

void InputManager::ShowArrow(bool isShow) {
    if (engine::GameObject* arrow = m_ArrowContainer.Get()) arrow->SetActive(isShow);
}

bool InputManager::IsArrowShown() const {
    engine::GameObject* arrow = m_ArrowContainer.Get();
    return arrow != nullptr && arrow->ActiveSelf();
}

engine::Vector3 InputManager::GetMouseWorldPosition() const {
    engine::Camera* camera = engine::Camera::Main();
    engine::Input* input = engine::Input::Current();
    if (camera == nullptr || input == nullptr) return {};
    const engine::Vector2 pointer = input->PointerPosition();
    return camera->ScreenToWorld(engine::Vector3(pointer.x, pointer.y, 0.f));
}

void InputManager::MultiTouch() {
    if (engine::Input* input = engine::Input::Current()) input->SetMultiTouch(false);
}

void InputManager::Clear() {
    if (engine::TouchJoystick* joystick = m_Joystick.Get()) {
        joystick->OnMoveStart.Remove(m_MoveStartId);
        joystick->OnMoveEnd.Remove(m_MoveEndId);
        joystick->OnMove.Remove(m_MoveId);
        joystick->OnTouchStart.Remove(m_TouchStartId);
        joystick->OnTouchUp.Remove(m_TouchUpId);
    }
    // OnDestroy and the destructor can both get here; with the ids at zero, the second pass no
    // longer names listeners already removed.
    m_MoveStartId = m_MoveEndId = m_MoveId = m_TouchStartId = m_TouchUpId = 0;
}

void InputManager::OnJoystickMoveStart() {
    const engine::Vector2 axis = GetAxisXY();
    fw::Log::Info("Joystick move start ({0}, {1}).", axis.x, axis.y);
    if (m_InputMode == NoArrowMode) return;
    ShowArrow(true);
    // Turned in the same call that shows it, so the arrow does not appear with the angle of the
    // previous move.
    TurnArrow();
}

void InputManager::OnJoystickMove(engine::Vector2 axis) {
    (void)axis;
    // TurnArrow reads the axes from the control itself, so the event's value is not needed. This
    // runs in every mode; in NoArrowMode it just keeps ArrowAngle current.
    TurnArrow();
}

void InputManager::OnJoystickMoveEnd() {
    fw::Log::Info("Joystick move end.");
    if (m_InputMode == NoArrowMode) return;
    ShowArrow(false);
}

void InputManager::TurnArrow() {
    engine::GameObject* arrow = m_ArrowContainer.Get();
    if (arrow == nullptr) return;
    const engine::Vector2 axis = GetAxisXY();
    // With x passed first, atan2 measures from stick up instead of from the right, and the minus
    // makes right negative: (1, 0) gives -90, (-1, 0) gives 90, (0.5, 0.5) gives -45. A centred
    // stick gives 0.
    m_ArrowAngle = -std::atan2(axis.x, axis.y) * RadToDeg;
    arrow->GetTransform().SetLocalEulerAngles(engine::Vector3(0.f, 0.f, m_ArrowAngle));
}

} // namespace game
