#pragma once
// The input of a window run: what the run's own source gives (a script, or nothing), and on top of it
// what the player does in the window, delivered in the frame's input phase like any other input. Keys go
// by their names, the pointer in screen pixels (y up), the joystick axis as a script sets it, and a
// click becomes a tap at that point of the UI stage, the same as Stage::Tap.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/InputSource.h"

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

    // What the next frame will get from the window, so far (tests).
    bool HasPending() const;

private:
    struct Tap {
        float x, y;
    };
    std::unique_ptr<engine::IInputSource> m_Inner;
    std::vector<std::string> m_KeysDown, m_KeysUp;
    std::optional<float> m_PointerX, m_PointerY;
    std::vector<engine::PointerEvent> m_Buttons;
    std::optional<std::pair<float, float>> m_Axis;
    std::vector<Tap> m_Taps;
};

} // namespace render
