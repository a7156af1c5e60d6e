#pragma once
// The input of a window run: what the run's own source gives (a script, or nothing), and on top of it
// what the player does in the window, delivered in the frame's input phase like any other input. Keys go
// by their names, the pointer in screen pixels (y up), the joystick axis as a script sets it, and a
// click becomes a tap at that point of the UI stage, the same as Stage::Tap.
//
// A script's clicks at window points (InputFrame::clicks) are taken out of its frames and made here,
// as a person's: the pointer moves there, its left button goes down and up, and the point of the UI
// stage under it is tapped. A held click (a wait above 0) waits its turn behind the held clicks before
// it, then until something at its point takes a tap, for at most its wait; each landing or giving up
// is logged with the point and what it hit.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/InputSource.h"
#include "render/ScreenFit.h"

namespace render {

class WindowInput : public engine::IInputSource {
public:
    explicit WindowInput(std::unique_ptr<engine::IInputSource> inner);

    void ReadFrame(int64_t frame, engine::InputFrame& out) override;

    void PressKey(std::string name);
    void ReleaseKey(std::string name);
    void MovePointer(float screenX, float screenY);
    void PointerButton(int button, bool down);
    // The axis from the next frame on; it replaces what a script set.
    void SetAxis(float x, float y);
    // A tap at a point of the UI stage in the next frame.
    void TapStage(float x, float y);

    // Where the game's screen lies in the window, for the script's clicks (the last frame's placement);
    // without one, window pixels are taken as screen pixels.
    void SetFit(std::function<ScreenFit()> fit) { m_Fit = std::move(fit); }
    // The unscaled time, for the held clicks' waits; without one they never give up.
    void SetClock(std::function<double()> now) { m_Now = std::move(now); }

    // What the next frame will get from the window, so far (tests).
    bool HasPending() const;
    // Held clicks that have not landed or given up yet.
    size_t HeldClickCount() const { return m_HeldClicks.size(); }

private:
    struct Tap {
        float x, y;
    };
    struct HeldClick {
        engine::InputFrame::Click click;
        std::optional<double> deadline; // set when its turn comes
    };
    // A click at a window point, now: false (and nothing done) when `onlyIfTaken` and nothing at the
    // point takes a tap.
    bool ClickAt(const engine::InputFrame::Click& click, bool onlyIfTaken, engine::InputFrame& out);
    void TryHeldClick(engine::InputFrame& out);

    std::unique_ptr<engine::IInputSource> m_Inner;
    std::vector<std::string> m_KeysDown, m_KeysUp;
    std::optional<float> m_PointerX, m_PointerY;
    std::vector<engine::PointerEvent> m_Buttons;
    std::optional<std::pair<float, float>> m_Axis;
    std::vector<Tap> m_Taps;
    std::deque<HeldClick> m_HeldClicks;
    std::function<ScreenFit()> m_Fit;
    std::function<double()> m_Now;
};

} // namespace render
