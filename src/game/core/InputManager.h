#pragma once
// The one on-screen joystick that steers the squad, the mini-gun and the guide. It sits with its
// TouchJoystick on the start scene's InputManager object, switches the control on and off, sets it up
// for the battle mode, hands out its events and axes, and turns the direction arrow with the stick.
//
// Authored fields: {"arrow": "ArrowContainer"}, the path of the arrow's container below the
// InputManager object (optional).
#include <string>

#include "engine/Behaviour.h"
#include "engine/TouchJoystick.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class InputManager : public engine::Behaviour {
public:
    // Mode 1: a joystick that shows up where the finger lands, with the arrow. Mode 2: a fixed
    // invisible joystick without the arrow (the mini-gun). Any other mode: fixed, with the arrow.
    static constexpr int DynamicMode = 1;
    static constexpr int NoArrowMode = 2;
    static constexpr float RadToDeg = 57.29578f;

    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;
    ~InputManager() override;

    // The live instance, or null.
    static InputManager* Instance();

    void Load(const nlohmann::json& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    // The joystick control's own events.
    engine::HandlerList<>& OnTouchStart();
    engine::HandlerList<>& OnTouchUp();
    engine::HandlerList<>& OnMoveStart();
    engine::HandlerList<engine::Vector2>& OnMove();
    engine::HandlerList<>& OnMoveEnd();

    int InputMode() const { return m_InputMode; }
    // Stores the mode and applies its joystick settings at once.
    void SetInputMode(int mode);
    bool IsEnableInput() const { return m_IsEnableInput; }
    void EnableInput();
    // Also hides the arrow.
    void DisableInput();

    // The stick's axes, each -1..1 ((0, 0) without a control).
    engine::Vector2 GetAxisXY() const;
    // Does nothing without an arrow container.
    void ShowArrow(bool isShow);
    bool IsArrowShown() const;
    // The arrow's angle about the view axis, in degrees: 0 with the stick up, -90 right, 180 down.
    float ArrowAngle() const { return m_ArrowAngle; }

    engine::TouchJoystick* Joystick() const { return m_Joystick.Get(); }
    engine::GameObject* ArrowContainer() const { return m_ArrowContainer.Get(); }
    // For scenes built in code (tests): the control and the arrow container.
    void SetJoystick(engine::TouchJoystick* joystick) { m_Joystick = joystick; }
    void SetArrowContainer(engine::GameObject* arrow) { m_ArrowContainer = arrow; }

    // The world point under the pointer through the main camera (the origin without a camera).
    engine::Vector3 GetMouseWorldPosition() const;
    // Switches the engine's multi-touch off.
    void MultiTouch();
    // Removes the listeners creation added.
    void Clear();

private:
    void OnJoystickMoveStart();
    void OnJoystickMove(engine::Vector2 axis);
    void OnJoystickMoveEnd();
    void TurnArrow();

    engine::Ref<engine::TouchJoystick> m_Joystick;
    engine::Ref<engine::GameObject> m_ArrowContainer;
    std::string m_ArrowPath;
    int m_InputMode = 0;
    bool m_IsEnableInput = false;
    float m_ArrowAngle = 0.f;
    uint64_t m_MoveStartId = 0, m_MoveEndId = 0, m_MoveId = 0, m_TouchStartId = 0, m_TouchUpId = 0;
    // Handed out when the control is missing, so listeners can still be added and removed.
    engine::HandlerList<> m_NoTouchStart, m_NoTouchUp, m_NoMoveStart, m_NoMoveEnd;
    engine::HandlerList<engine::Vector2> m_NoMove;
};

} // namespace game
