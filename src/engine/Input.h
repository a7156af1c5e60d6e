#pragma once
// This frame's input: keys, pointer and touches, read from the input source once per frame in the
// input phase. Taps on named UI objects go to the tap handler the UI toolkit installs; the joystick
// axis goes to the live touch joysticks.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/InputSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Engine;
class TouchJoystick;

class Input {
public:
    explicit Input(IInputSource* source = nullptr);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The newest live input manager, or null.
    static Input* Current();

    // Reads the source in the input phase of every frame of the engine.
    void Attach(Engine& engine);
    void SetSource(IInputSource* source) { m_Source = source; }

    // Reads and applies the source's input for `frame` at the unscaled time `now` (seconds). Attach
    // calls this each frame.
    void Update(int64_t frame, double now = 0);
    // Applies one frame of input at the unscaled time `now`; what was pressed or released last frame no
    // longer counts.
    void Apply(const InputFrame& frame, double now = 0);

    bool KeyHeld(std::string_view key) const;
    bool KeyPressed(std::string_view key) const;  // went down this frame
    bool KeyReleased(std::string_view key) const; // went up this frame

    bool PointerHeld(int button = 0) const;
    bool PointerPressed(int button = 0) const;
    bool PointerReleased(int button = 0) const;
    Vector2 PointerPosition() const { return m_Pointer; }

    int TouchCount() const { return int(m_Touches.size()); }
    // The i-th touch of this frame; out of range gives a default touch.
    TouchPoint Touch(int i) const;
    // With multi-touch off only the first finger is reported.
    bool MultiTouch() const { return m_MultiTouch; }
    void SetMultiTouch(bool on) { m_MultiTouch = on; }
    bool CursorVisible() const { return m_CursorVisible; }
    void SetCursorVisible(bool visible) { m_CursorVisible = visible; }

    // The joystick axis of the last script or pilot command.
    Vector2 JoystickAxis() const { return m_Axis; }

    // Taps name their target ("ui:Ui_Battle/BattleForm.btnPause"); without a handler they are logged
    // and dropped. The handler answers whether the tap landed. `reportMiss` false asks it to try
    // quietly: a held tap whose target cannot take it yet is tried again on the next frames, until it
    // lands or its wait is over; its last try reports the miss (once).
    using TapHandler = std::function<bool(std::string_view target, bool reportMiss)>;
    void SetTapHandler(TapHandler handler) { m_TapHandler = std::move(handler); }
    // Where a touch at a point of the UI's virtual screen goes (the UI's hit test).
    using PointHandler = std::function<void(float x, float y)>;
    void SetPointHandler(PointHandler handler) { m_PointHandler = std::move(handler); }
    // Where a scripted "open" of a form by name goes.
    using OpenHandler = std::function<void(std::string_view name)>;
    void SetOpenHandler(OpenHandler handler) { m_OpenHandler = std::move(handler); }
    // Held taps still waiting for their target.
    size_t HeldTapCount() const { return m_HeldTaps.size(); }

    // Joysticks join when enabled and leave when disabled; each gets the script's axis and its
    // per-frame tick.
    void AddJoystick(TouchJoystick& joystick);
    void RemoveJoystick(TouchJoystick& joystick);
    size_t JoystickCount() const { return m_Joysticks.size(); }

private:
    void TryHeldTaps(double now);

    IInputSource* m_Source;
    std::set<std::string, std::less<>> m_Held, m_Pressed, m_Released;
    std::array<bool, 3> m_ButtonHeld{}, m_ButtonPressed{}, m_ButtonReleased{};
    Vector2 m_Pointer;
    std::vector<TouchPoint> m_Touches;
    bool m_MultiTouch = true;
    bool m_CursorVisible = true;
    Vector2 m_Axis;
    TapHandler m_TapHandler;
    PointHandler m_PointHandler;
    OpenHandler m_OpenHandler;
    struct PendingTap {
        std::string target;
        double deadline = 0; // unscaled seconds
    };
    std::vector<PendingTap> m_HeldTaps;
    std::vector<Ref<TouchJoystick>> m_Joysticks;
    InputFrame m_Scratch;
    std::shared_ptr<Input*> m_Self; // handlers registered with a frame driver check it before use
    Input* m_Previous = nullptr;
};

} // namespace engine
