/*
 * Turns one InputFrame per frame into state that can be queried and into calls to the installed
 * handlers. Attach hooks Update into the engine's input phase; Update reads the source and passes
 * the result to Apply. Apply first settles keys, buttons, pointer and touches, so tap, touch and
 * open handlers already see this frame's values. The joystick axis and ticks come last, after the
 * held taps have been tried.
 */
#include "engine/Input.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/TouchJoystick.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Input* g_CurrentInput = nullptr;

// Guards each index into the three-element button arrays.
bool ValidButton(int button) {
    return button >= 0 && button < 3;
}
} // namespace

Input::Input(IInputSource* source)
    : m_Source(source), m_Self(std::make_shared<Input*>(this)), m_Previous(g_CurrentInput) {
    g_CurrentInput = this;
}

Input::~Input() {
    *m_Self = nullptr;
    if (g_CurrentInput == this) g_CurrentInput = m_Previous;
}

Input* Input::Current() {
    return g_CurrentInput;
}

void Input::Attach(Engine& engine) {
    // The phase handler shares this cell instead of capturing the Input itself. The destructor
    // sets the cell to null, so a handler that outlives the Input does nothing.
    std::shared_ptr<Input*> self = m_Self;
    Engine* e = &engine;
    engine.Frames().AddPhaseHandler(Phase::Input, "Input", [self, e] {
        if (Input* input = *self) input->Update(e->Frames().FrameCount(), e->Frames().Time().unscaledTime);
    });
}

void Input::Update(int64_t frame, double now) {
    // ReadFrame expects a cleared frame. Without a source the empty frame is still applied, which
    // ends last frame's presses and releases.
    m_Scratch = InputFrame{};
    if (m_Source) m_Source->ReadFrame(frame, m_Scratch);
    Apply(m_Scratch, now);
}

void Input::Apply(const InputFrame& frame, double now) {
    m_Pressed.clear();
    m_Released.clear();
    m_ButtonPressed.fill(false);
    m_ButtonReleased.fill(false);

    // Only a key that was not yet held counts as pressed, so a repeated down gives no second
    // press. Downs run before ups: a new key listed in both is pressed and released this frame and
    // not held afterwards.
    for (const std::string& key : frame.keysDown)
        if (m_Held.insert(key).second) m_Pressed.insert(key);
    for (const std::string& key : frame.keysUp) {
        auto it = m_Held.find(key);
        if (it == m_Held.end()) continue;
        m_Held.erase(it);
        m_Released.insert(key);
    }

    if (frame.pointerX) m_Pointer.x = *frame.pointerX;
    if (frame.pointerY) m_Pointer.y = *frame.pointerY;
    for (const PointerEvent& e : frame.pointerButtons) {
        if (!ValidButton(e.button)) continue;
        size_t b = size_t(e.button);
        // Edges are found against the held state before it is updated. A down and an up in one
        // frame set both flags and leave the button not held.
        if (e.down && !m_ButtonHeld[b]) m_ButtonPressed[b] = true;
        if (!e.down && m_ButtonHeld[b]) m_ButtonReleased[b] = true;
        m_ButtonHeld[b] = e.down;
    }

    m_Touches = frame.touches;
    if (!m_MultiTouch && m_Touches.size() > 1) m_Touches.resize(1);

    for (const std::string& tap : frame.taps) {
        if (m_TapHandler)
            RunGuarded("Input.Tap", [&] { m_TapHandler(tap, true); });
        else
            Logger::Write(LogLevel::Warning, fmt::format("tap on \"{}\" dropped: no tap handler", tap));
    }
    for (const InputFrame::Point& point : frame.touchTaps) {
        if (m_PointHandler)
            RunGuarded("Input.Touch", [&] { m_PointHandler(point.x, point.y); });
        else
            Logger::Write(LogLevel::Warning,
                          fmt::format("touch at ({}, {}) reaches no UI: no point handler", point.x, point.y));
    }
    for (const std::string& name : frame.opens) {
        if (m_OpenHandler)
            RunGuarded("Input.Open", [&] { m_OpenHandler(name); });
        else
            Logger::Write(LogLevel::Warning, fmt::format("open of \"{}\" dropped: no open handler", name));
    }
    // A wait of 2 queued at time 10 gives the deadline 12. With a wait of 0, a tap that reaches
    // the front at once gets its only try in this frame.
    for (const InputFrame::HeldTap& tap : frame.heldTaps)
        m_HeldTaps.push_back({tap.target, now + tap.wait});
    TryHeldTaps(now);
    // Clicks at window points are what a window run takes out of the frame; any left here had no window.
    for (const InputFrame::Click& click : frame.clicks)
        Logger::Write(
            LogLevel::Warning,
            fmt::format("click at ({}, {}) dropped: there is no window (--window)", click.x, click.y));

    bool axisGiven = frame.axisX || frame.axisY;
    // A missing half keeps its old value: from (0.5, 1), a frame with only axisX = 0 gives (0, 1).
    if (axisGiven) m_Axis = {frame.axisX.value_or(m_Axis.x), frame.axisY.value_or(m_Axis.y)};

    // Joysticks that went away are dropped; the rest get the new axis and then their tick.
    std::erase_if(m_Joysticks, [](const Ref<TouchJoystick>& j) { return !j; });
    // The loop runs over a copy because a joystick's call may add or remove joysticks. Each Ref is
    // tested again before each call, since an earlier call may have ended that joystick.
    auto joysticks = m_Joysticks;
    for (const Ref<TouchJoystick>& j : joysticks) {
        if (axisGiven && j) j->SetAxis(m_Axis.x, m_Axis.y);
        if (j) j->FrameTick();
    }
}

void Input::TryHeldTaps(double now) {
    // In script order: a held tap waits behind every earlier one, so two taps into one form (or into
    // two forms that open one after the other) land in the order they were written.
    while (!m_HeldTaps.empty()) {
        const PendingTap tap = m_HeldTaps.front();
        if (!m_TapHandler) {
            // Without a handler the whole queue is dropped at once, whatever the deadlines.
            Logger::Write(LogLevel::Warning,
                          fmt::format("tap on \"{}\" dropped: no tap handler", tap.target));
            m_HeldTaps.erase(m_HeldTaps.begin());
            continue;
        }
        // Deadlines are fixed when a tap is queued, so one that waited behind others past its
        // deadline gets a single, reporting try.
        const bool last = now >= tap.deadline;
        bool landed = false;
        RunGuarded("Input.Tap", [&] { landed = m_TapHandler(tap.target, last); });
        // A quiet miss ends the pass and keeps the tap in front for the next frame. A landed tap
        // or a last try is removed, and the next one follows in the same call.
        if (!landed && !last) return;
        m_HeldTaps.erase(m_HeldTaps.begin());
    }
}

bool Input::KeyHeld(std::string_view key) const {
    // The set's transparent comparison looks up a string_view without building a string.
    return m_Held.find(key) != m_Held.end();
}
bool Input::KeyPressed(std::string_view key) const {
    return m_Pressed.find(key) != m_Pressed.end();
}
bool Input::KeyReleased(std::string_view key) const {
    return m_Released.find(key) != m_Released.end();
}

bool Input::PointerHeld(int button) const {
    // The range check must come first; a button such as -1 or 3 answers false and never reaches
    // the array.
    return ValidButton(button) && m_ButtonHeld[size_t(button)];
}
bool Input::PointerPressed(int button) const {
    return ValidButton(button) && m_ButtonPressed[size_t(button)];
}
bool Input::PointerReleased(int button) const {
    return ValidButton(button) && m_ButtonReleased[size_t(button)];
}

TouchPoint Input::Touch(int i) const {
    if (i < 0 || size_t(i) >= m_Touches.size()) return {};
    return m_Touches[size_t(i)];
}

void Input::AddJoystick(TouchJoystick& joystick) {
    // Adding a joystick twice keeps one entry, so it is ticked once per frame.
    for (const Ref<TouchJoystick>& j : m_Joysticks)
        if (j.Get() == &joystick) return;
    m_Joysticks.emplace_back(&joystick);
}

void Input::RemoveJoystick(TouchJoystick& joystick) {
    std::erase_if(m_Joysticks, [&](const Ref<TouchJoystick>& j) { return !j || j.Get() == &joystick; });
}

} // namespace engine
