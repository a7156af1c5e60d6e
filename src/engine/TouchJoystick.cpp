/*
 * Turns axis values and held fingers into the stick's touch and move events. SetAxis and SetHeld
 * are the two inputs, and a touch lasts while either the axis is off centre or a finger is held,
 * so each checks the other before it sends a touch start or touch up. FrameTick repeats the move
 * for a stick kept still off centre. Release ends whatever is in progress, also when the control
 * is deactivated or disabled.
 */
#include "engine/TouchJoystick.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Screen.h"

namespace engine {

using nlohmann::json;

namespace {

float Clamp1(float v) {
    // Comparisons with NaN are false, so std::clamp would hand it on unchanged. Infinity needs no
    // case of its own and becomes 1 or -1.
    if (!(v == v)) return 0.f; // NaN: the stick stays centred
    return std::clamp(v, -1.f, 1.f);
}

template <class E, size_t N>
E EnumField(const json& fields, const char* member, const std::pair<E, const char*> (&names)[N], E current) {
    if (!fields.contains(member)) return current;
    const json& v = fields[member];
    // Names must match exactly, including case. A value that is not a string falls through to the
    // same error as an unknown name.
    if (v.is_string())
        for (const auto& [value, name] : names)
            if (v.get<std::string>() == name) return value;
    throw std::runtime_error(std::string("TouchJoystick: bad value of \"") + member + "\"");
}

float NumberField(const json& fields, const char* member, float current) {
    // Only a missing member keeps the current value; one that is present as null is not a number
    // and throws.
    if (!fields.contains(member)) return current;
    if (!fields[member].is_number())
        throw std::runtime_error(std::string("TouchJoystick: \"") + member + "\" must be a number");
    return fields[member].get<float>();
}

bool BoolField(const json& fields, const char* member, bool current) {
    if (!fields.contains(member)) return current;
    if (!fields[member].is_boolean())
        throw std::runtime_error(std::string("TouchJoystick: \"") + member + "\" must be true or false");
    return fields[member].get<bool>();
}

} // namespace

// The axis, the held state and the reanchor count are left out, so a copy does not take over a
// touch in progress. A new authored field has to be added here.
TouchJoystick::TouchJoystick(const TouchJoystick& other)
    : Behaviour(other), m_Kind(other.m_Kind), m_TouchArea(other.m_TouchArea), m_Anchor(other.m_Anchor),
      m_Offset(other.m_Offset), m_Width(other.m_Width), m_Height(other.m_Height), m_Visible(other.m_Visible),
      m_GroupAlpha(other.m_GroupAlpha), m_Activated(other.m_Activated), m_Position(other.m_Position) {}

void TouchJoystick::Register(ComponentRegistry& registry) {
    registry.Register<TouchJoystick>("TouchJoystick");
}

void TouchJoystick::Load(const json& fields) {
    static const std::pair<JoystickKind, const char*> kinds[] = {{JoystickKind::Dynamic, "Dynamic"},
                                                                 {JoystickKind::Static, "Static"}};
    static const std::pair<TouchAreaKind, const char*> areas[] = {{TouchAreaKind::Authored, "Authored"},
                                                                  {TouchAreaKind::FullScreen, "FullScreen"}};
    static const std::pair<AnchorKind, const char*> anchors[] = {{AnchorKind::Center, "Center"},
                                                                 {AnchorKind::BottomCenter, "BottomCenter"},
                                                                 {AnchorKind::BottomLeft, "BottomLeft"},
                                                                 {AnchorKind::BottomRight, "BottomRight"},
                                                                 {AnchorKind::TopCenter, "TopCenter"}};
    if (!fields.is_object()) return;
    // Each field falls back to the member's present value, so loading again changes only what the
    // new fields name.
    m_Kind = EnumField(fields, "kind", kinds, m_Kind);
    m_TouchArea = EnumField(fields, "touchArea", areas, m_TouchArea);
    m_Anchor = EnumField(fields, "anchor", anchors, m_Anchor);
    if (fields.contains("offset")) {
        const json& o = fields["offset"];
        if (!o.is_array() || o.size() != 2 || !o[0].is_number() || !o[1].is_number())
            throw std::runtime_error("TouchJoystick: \"offset\" must be [x, y]");
        m_Offset = {o[0].get<float>(), o[1].get<float>()};
    }
    m_Width = NumberField(fields, "width", m_Width);
    m_Height = NumberField(fields, "height", m_Height);
    m_GroupAlpha = NumberField(fields, "groupAlpha", m_GroupAlpha);
    m_Visible = BoolField(fields, "visible", m_Visible);
    // Written directly and not through SetActivated, so loading sends no events.
    m_Activated = BoolField(fields, "activated", m_Activated);
}

void TouchJoystick::SetActivated(bool activated) {
    // Released before the flag changes, so the end events go out while the control still counts as
    // activated.
    if (!activated && m_Activated) Release();
    m_Activated = activated;
}

void TouchJoystick::Reanchor() {
    // The size is read at the call, so a later resize shows only after another call. The origin is
    // the bottom left: on a 1920 by 1080 screen, BottomRight with offset (-200, 150) gives (1720,
    // 150).
    const Screen& screen = Screen::Main();
    float w = float(screen.Width()), h = float(screen.Height());
    Vector2 anchor;
    switch (m_Anchor) {
    case AnchorKind::Center:
        anchor = {w * 0.5f, h * 0.5f};
        break;
    case AnchorKind::BottomCenter:
        anchor = {w * 0.5f, 0.f};
        break;
    case AnchorKind::BottomLeft:
        anchor = {0.f, 0.f};
        break;
    case AnchorKind::BottomRight:
        anchor = {w, 0.f};
        break;
    case AnchorKind::TopCenter:
        anchor = {w * 0.5f, h};
        break;
    }
    m_Position = anchor + m_Offset;
    ++m_ReanchorCount;
}

bool TouchJoystick::Accepts() const {
    // m_Disabled follows OnEnable/OnDisable, so an inactive object or a disabled control ignores the stick.
    return m_Activated && !m_Disabled && !IsDestroyed();
}

void TouchJoystick::SetAxis(float x, float y) {
    if (!Accepts()) return;
    // Each axis is limited on its own, so a full diagonal stays (1, 1) and is longer than 1.
    Vector2 next{Clamp1(x), Clamp1(y)};
    // Taken before the axis is overwritten, as the events depend on old and new together. With no
    // finger held, (0, 0) to (0.5, 0) sends touch start, move start and move; going back sends
    // move end and touch up.
    bool wasCentred = m_Axis.x == 0.f && m_Axis.y == 0.f;
    bool centred = next.x == 0.f && next.y == 0.f;
    m_Axis = next;
    if (wasCentred && centred) return;
    if (centred) {
        m_MovedSinceTick = false;
        OnMoveEnd.Invoke("TouchJoystick.OnMoveEnd");
        // A held finger stays on the control.
        if (!m_Held) OnTouchUp.Invoke("TouchJoystick.OnTouchUp");
        return;
    }
    if (wasCentred) {
        if (!m_Held) OnTouchStart.Invoke("TouchJoystick.OnTouchStart");
        OnMoveStart.Invoke("TouchJoystick.OnMoveStart");
    }
    // Tells FrameTick that a move was already sent, so the same tick does not send a second one.
    m_MovedSinceTick = true;
    OnMove.Invoke("TouchJoystick.OnMove", m_Axis);
}

void TouchJoystick::FrameTick() {
    // Held here means off centre, not m_Held: a finger resting at the centre gets no repeated
    // OnMove.
    bool held = m_Axis.x != 0.f || m_Axis.y != 0.f;
    if (held && !m_MovedSinceTick && Accepts()) OnMove.Invoke("TouchJoystick.OnMove", m_Axis);
    m_MovedSinceTick = false;
}

void TouchJoystick::SetHeld(bool held) {
    if (held == m_Held) return;
    if (held) {
        if (!Accepts()) return;
        // Asked before m_Held changes, so that this touch does not count itself. A stick already
        // off centre had its touch start from SetAxis.
        const bool touched = IsTouched();
        m_Held = true;
        if (!touched) OnTouchStart.Invoke("TouchJoystick.OnTouchStart");
        return;
    }
    // Letting go also centres the axis, so a stick off centre sends its move end before the touch
    // up.
    Release();
}

void TouchJoystick::Release() {
    // Read before the axis is cleared, since it decides whether a move end is due. With no axis
    // and no finger there is no touch to end, so a repeated call sends nothing.
    const bool moved = m_Axis.x != 0.f || m_Axis.y != 0.f;
    if (!moved && !m_Held) return;
    // State is cleared before the events, so a listener that calls Release() again finds nothing
    // left to end.
    m_Held = false;
    m_Axis = {};
    m_MovedSinceTick = false;
    if (moved) OnMoveEnd.Invoke("TouchJoystick.OnMoveEnd");
    OnTouchUp.Invoke("TouchJoystick.OnTouchUp");
}

void TouchJoystick::OnEnable() {
    m_Disabled = false;
    if (Input* input = Input::Current()) input->AddJoystick(*this);
}

void TouchJoystick::OnDisable() {
    // Ends a touch in progress before the control leaves Input. From then on m_Disabled makes
    // SetAxis and a new hold do nothing until OnEnable.
    Release();
    m_Disabled = true;
    if (Input* input = Input::Current()) input->RemoveJoystick(*this);
}

} // namespace engine
