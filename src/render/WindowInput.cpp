/*
 * Merges the window's input into the frames of an inner source. The setters only store what
 * happened; ReadFrame lets the inner source fill the frame first, lays the stored input over it,
 * empties the stores and then makes the taps and clicks on the UI stage. Clicks with a wait go
 * into a queue that TryHeldClick works through from the front, at most one per frame. Both kinds
 * of click end in ClickAt.
 */
#include "render/WindowInput.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "uikit/GObject.h"
#include "uikit/Stage.h"

namespace render {

// The inner source may be null; frames then hold the window's input alone.
WindowInput::WindowInput(std::unique_ptr<engine::IInputSource> inner) : m_Inner(std::move(inner)) {}

void WindowInput::PressKey(std::string name) {
    m_KeysDown.push_back(std::move(name));
}

void WindowInput::ReleaseKey(std::string name) {
    m_KeysUp.push_back(std::move(name));
}

// Only the latest position before a frame counts, whereas buttons are queued in order, so a press
// and release within one frame both arrive.
void WindowInput::MovePointer(float screenX, float screenY) {
    m_PointerX = screenX;
    m_PointerY = screenY;
}

void WindowInput::PointerButton(int button, bool down) {
    m_Buttons.push_back({button, down});
}

void WindowInput::SetAxis(float x, float y) {
    m_Axis = {x, y};
}

void WindowInput::TapStage(float x, float y) {
    m_Taps.push_back({x, y});
}

// Testing m_PointerX is enough, as MovePointer sets both coordinates. Held clicks are counted
// apart, by HeldClickCount.
bool WindowInput::HasPending() const {
    return !m_KeysDown.empty() || !m_KeysUp.empty() || m_PointerX || !m_Buttons.empty() || m_Axis ||
           !m_Taps.empty();
}

void WindowInput::ReadFrame(int64_t frame, engine::InputFrame& out) {
    if (m_Inner) m_Inner->ReadFrame(frame, out);
    // The script's clicks are this window's to make.
    const std::vector<engine::InputFrame::Click> clicks = std::move(out.clicks);
    out.clicks.clear();
    for (std::string& key : m_KeysDown)
        out.keysDown.push_back(std::move(key));
    for (std::string& key : m_KeysUp)
        out.keysUp.push_back(std::move(key));
    // Pointer and axis replace the inner source's values only if the window set them; keys and
    // buttons are added to its own.
    if (m_PointerX) out.pointerX = m_PointerX;
    if (m_PointerY) out.pointerY = m_PointerY;
    for (const engine::PointerEvent& e : m_Buttons)
        out.pointerButtons.push_back(e);
    if (m_Axis) {
        out.axisX = m_Axis->first;
        out.axisY = m_Axis->second;
    }
    // The stores are emptied before any tap runs. A handler that calls back into this object
    // therefore stores input for the next frame and cannot disturb the loop below.
    const std::vector<Tap> taps = std::move(m_Taps);
    m_KeysDown.clear();
    m_KeysUp.clear();
    m_PointerX.reset();
    m_PointerY.reset();
    m_Buttons.clear();
    m_Axis.reset();
    m_Taps.clear();
    // Taps at a point reach the stage here, in the input phase, as taps on named objects do.
    for (const Tap& tap : taps) {
        engine::Logger::Write(engine::LogLevel::Debug,
                              fmt::format("Window tap at ({}, {}).", std::lround(tap.x), std::lround(tap.y)));
        engine::RunGuarded("Input.Tap", [&] {
            if (uikit::Stage* stage = uikit::Stage::Current()) stage->Tap(tap.x, tap.y);
        });
    }
    // Clicks without a wait are made at once, ahead of held ones, including those queued in
    // earlier frames.
    for (const engine::InputFrame::Click& click : clicks) {
        if (click.wait > 0)
            m_HeldClicks.push_back({click, std::nullopt});
        else
            ClickAt(click, false, out);
    }
    TryHeldClick(out);
}

void WindowInput::TryHeldClick(engine::InputFrame& out) {
    // Only the first held click is tried, so the next one meets, a frame later at the earliest, what
    // this one opened.
    if (m_HeldClicks.empty()) return;
    HeldClick& held = m_HeldClicks.front();
    const double now = m_Now ? m_Now() : 0.0;
    // The wait starts when the click reaches the front, not when it was queued. With a wait of 2
    // first tried at time 10, the deadline is 12.
    if (!held.deadline)
        held.deadline = m_Now ? now + held.click.wait : std::numeric_limits<double>::infinity();
    const bool last = now >= *held.deadline;
    // Before the deadline a click that finds no target stays in front. The last try is made
    // without the condition, so the click is logged as a miss and leaves the queue either way.
    if (!ClickAt(held.click, !last, out) && !last) return;
    m_HeldClicks.pop_front();
}

bool WindowInput::ClickAt(const engine::InputFrame::Click& click, bool onlyIfTaken, engine::InputFrame& out) {
    uikit::Stage* stage = uikit::Stage::Current();
    std::optional<Point> at;
    // Without a fit the point is used unchanged as a stage point, and the pointer in the frame is
    // not moved.
    if (!m_Fit) {
        at = Point{click.x, click.y};
    } else if (const ScreenFit fit = m_Fit(); fit.OnScreen(click.x, click.y)) {
        at = fit.ToStage(click.x, click.y, stage != nullptr ? stage->Scaler().ScaleFactor() : 1.f);
        const Point screen = fit.ToScreen(click.x, click.y);
        // A held click that is still waiting must leave the pointer alone, so it moves only if the
        // click will really be made.
        if (!onlyIfTaken || (stage != nullptr && stage->TapTarget(at->x, at->y) != nullptr)) {
            out.pointerX = screen.x;
            out.pointerY = screen.y;
        }
    }
    uikit::GObject* target = at && stage != nullptr ? stage->TapTarget(at->x, at->y) : nullptr;
    if (target == nullptr && onlyIfTaken) return false;
    // Press and release go into the same frame, even when the click hits nothing.
    out.pointerButtons.push_back({0, true});
    out.pointerButtons.push_back({0, false});
    const std::string point = fmt::format("({}, {})", std::lround(click.x), std::lround(click.y));
    if (target == nullptr) {
        // `at` is empty only when the point lies off the game's screen, which tells the two misses
        // apart.
        engine::Logger::Write(engine::LogLevel::Info,
                              at ? "Input click at " + point + ": nothing there takes it."
                                 : "Input click at " + point + ": outside the game's screen.");
        return false;
    }
    engine::Logger::Write(engine::LogLevel::Info, "Input click at " + point + " on " + target->Path() + ".");
    engine::RunGuarded("Input.Click", [&] { stage->Tap(at->x, at->y); });
    return true;
}

} // namespace render
