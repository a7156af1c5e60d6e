#pragma once
// Where a frame's raw input comes from: a script in headless runs, nothing at all by default, a window
// later. The input manager reads one InputFrame per frame in the input phase.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchPoint {
    int finger = 0;
    float x = 0.f;
    float y = 0.f;
    TouchPhase phase = TouchPhase::Began;
};

// Screen coordinates in pixels, y growing upward from the bottom left.
struct PointerEvent {
    int button = 0;   // 0 left, 1 right, 2 middle
    bool down = true; // false: the button went up
};

struct InputFrame {
    std::vector<std::string> keysDown; // keys that went down this frame, by name ("Escape", "Space", ...)
    std::vector<std::string> keysUp;   // keys that went up this frame
    std::optional<float> pointerX;     // the pointer's new position, when it moved
    std::optional<float> pointerY;
    std::vector<PointerEvent> pointerButtons;
    std::vector<TouchPoint> touches; // the touches of this frame; empty when no finger is down
    std::optional<float> axisX;      // the joystick axis from this frame on (a release is 0, 0)
    std::optional<float> axisY;
    std::vector<std::string> taps; // taps on named UI objects ("ui:Package/Form.child")
    // Taps held until their target can take them, for at most `wait` unscaled seconds.
    struct HeldTap {
        std::string target;
        double wait = 0;
    };
    std::vector<HeldTap> heldTaps;
    // Clicks at points of the window (pixels, y down from its top left), as a person makes them with the
    // mouse; a window run takes them out of the frame and delivers them. A click with a wait above 0 is
    // held until something at that point takes a tap, for at most `wait` unscaled seconds counted from
    // its turn: held clicks land one after the other, in script order, each at the earliest in the
    // frame after the one before it landed or gave up.
    struct Click {
        float x = 0.f;
        float y = 0.f;
        double wait = 0;
    };
    std::vector<Click> clicks;
    // Touches at points of the UI's virtual screen (y down from its top left) that the UI hit-tests; the
    // pointer goes down there in the same frame.
    struct Point {
        float x = 0.f;
        float y = 0.f;
    };
    std::vector<Point> touchTaps;
    // Forms to open by name, without data.
    std::vector<std::string> opens;

    bool Empty() const {
        return keysDown.empty() && keysUp.empty() && !pointerX && !pointerY && pointerButtons.empty() &&
               touches.empty() && !axisX && !axisY && taps.empty() && heldTaps.empty() && clicks.empty() &&
               touchTaps.empty() && opens.empty();
    }
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Fills `out` (cleared by the caller) with the input of the given frame (the frame count of the
    // clock phase, 1 for the first frame).
    virtual void ReadFrame(int64_t frame, InputFrame& out) = 0;
};

// No device: nothing is ever pressed.
class NullInput : public IInputSource {
public:
    void ReadFrame(int64_t, InputFrame&) override {}
};

} // namespace engine
