#pragma once
// The pop-in of a dialog window: from 0.8 the window swells to 1.05 over 0.1 s and settles at 1 over
// 0.05 s. The sequence is made once, paused and kept after it completes, and restarted at every open;
// it is stopped and dropped with the effect, and dies with the window.
#include "tween/Sequence.h"

namespace uikit {
class GComponent;
}

namespace game {

class WindowEffect {
public:
    static constexpr float OpenScale = 0.8f;
    static constexpr float SwellScale = 1.05f;
    static constexpr float SwellTime = 0.1f;
    static constexpr float SettleTime = 0.05f;

    WindowEffect() = default;
    ~WindowEffect();
    WindowEffect(const WindowEffect&) = delete;
    WindowEffect& operator=(const WindowEffect&) = delete;

    // Once per effect; a second call keeps the first window.
    void Init(uikit::GComponent* window);
    // Sets the window to 0.8 and plays the pop-in from the start.
    void OnOpen();
    uikit::GComponent* Window() const { return m_Window; }

private:
    uikit::GComponent* m_Window = nullptr;
    tween::Sequence m_Sequence;
};

} // namespace game
