#pragma once
// The on-screen joystick control. Headless it is driven through SetAxis (by the input script or the
// test pilot); the events follow the stick: leaving the centre fires OnTouchStart, OnMoveStart and
// OnMove; a stick held off centre fires OnMove once per frame; returning to the centre fires
// OnMoveEnd and then OnTouchUp. A finger may also rest on the control without moving the stick (SetHeld):
// the touch events then follow the finger and the stick's own moves fire only the move events.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HandlerList.h"
#include "engine/core/Guard.h"
#include "engine/math/Vector2.h"

namespace engine {

class ComponentRegistry;

class TouchJoystick : public Behaviour {
public:
    enum class JoystickKind { Dynamic, Static };
    enum class TouchAreaKind { Authored, FullScreen };
    enum class AnchorKind { Center, BottomCenter, BottomLeft, BottomRight, TopCenter };

    TouchJoystick() = default;
    // A copy keeps the settings but no listeners and no stick state.
    TouchJoystick(const TouchJoystick& other);

    // Registers the component as "TouchJoystick".
    static void Register(ComponentRegistry& registry);

    // Authored fields: "kind" ("Dynamic"|"Static"), "touchArea" ("Authored"|"FullScreen"), "anchor",
    // "offset" [x, y], "width", "height", "visible", "groupAlpha", "activated".
    void Load(const nlohmann::json& fields) override;

    JoystickKind Kind() const { return m_Kind; }
    void SetKind(JoystickKind kind) { m_Kind = kind; }
    TouchAreaKind TouchArea() const { return m_TouchArea; }
    void SetTouchArea(TouchAreaKind area) { m_TouchArea = area; }
    AnchorKind Anchor() const { return m_Anchor; }
    void SetAnchor(AnchorKind anchor) { m_Anchor = anchor; }
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset) { m_Offset = offset; }
    float Width() const { return m_Width; }
    void SetWidth(float w) { m_Width = w; }
    float Height() const { return m_Height; }
    void SetHeight(float h) { m_Height = h; }
    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }
    float GroupAlpha() const { return m_GroupAlpha; }
    void SetGroupAlpha(float alpha) { m_GroupAlpha = alpha; }
    // A control that is not activated ignores the stick; deactivating it while the stick is off
    // centre lets the stick go (OnMoveEnd, OnTouchUp).
    bool Activated() const { return m_Activated; }
    void SetActivated(bool activated);

    // Places the control from its anchor and offset on the screen; Position() reads the result.
    void Reanchor();
    Vector2 Position() const { return m_Position; }
    int ReanchorCount() const { return m_ReanchorCount; }

    float AxisX() const { return m_Axis.x; }
    float AxisY() const { return m_Axis.y; }
    Vector2 Axis() const { return m_Axis; }
    // Moves the stick; each axis is clamped to -1..1. Events fire within the call.
    void SetAxis(float x, float y);
    // Puts a finger on the control (OnTouchStart) or lifts it (the stick back to the centre with
    // OnMoveEnd when it was off it, then OnTouchUp); a stick already off the centre is a finger already
    // down, so holding it fires nothing.
    void SetHeld(bool held);
    // A finger is on the control: held, or the stick off the centre.
    bool IsTouched() const { return m_Held || m_Axis.x != 0.f || m_Axis.y != 0.f; }
    // Once per frame in the input phase: a stick held off centre that has not moved since the last
    // tick fires OnMove.
    void FrameTick();

    HandlerList<> OnTouchStart;
    HandlerList<> OnTouchUp;
    HandlerList<> OnMoveStart;
    HandlerList<Vector2> OnMove;
    HandlerList<> OnMoveEnd;

    // Joins the current input manager so the input script reaches it.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts() const;
    void Release();

    JoystickKind m_Kind = JoystickKind::Static;
    TouchAreaKind m_TouchArea = TouchAreaKind::Authored;
    AnchorKind m_Anchor = AnchorKind::BottomCenter;
    Vector2 m_Offset;
    float m_Width = 170.f;
    float m_Height = 170.f;
    bool m_Visible = true;
    float m_GroupAlpha = 1.f;
    bool m_Activated = true;
    Vector2 m_Position;
    int m_ReanchorCount = 0;
    Vector2 m_Axis;
    bool m_MovedSinceTick = false;
    bool m_Disabled = false;
    bool m_Held = false;
};

} // namespace engine
