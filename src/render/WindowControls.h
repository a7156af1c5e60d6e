#pragma once
// What the player does in the window, read between frames from the window's event queue:
//   left click          a tap at that point of the UI stage (buttons fire their handlers)
//   W A S D, arrows     the joystick axis
//   Esc                 the back key ("Escape")
//   P                   pause or resume the game
//   F1                  show or hide the navigation view (navigation areas, trigger volumes, points)
//   F2                  show or hide the log overlay (the last 20 lines)
//   closing the window  asks the game to quit
// The pointer's position goes to the input (in screen pixels) and to the renderer (for the names under
// it).
namespace engine {
class Engine;
}

union SDL_Event;

namespace render {

class WindowInput;
class SchematicRenderer;

class WindowControls {
public:
    WindowControls(WindowInput& input, SchematicRenderer& renderer);

    // Handles every event waiting in the window's queue.
    void Pump(engine::Engine& engine);
    void Handle(const SDL_Event& event, engine::Engine& engine);
    bool CloseRequested() const { return m_Close; }

private:
    void Steer();

    WindowInput& m_Input;
    SchematicRenderer& m_Renderer;
    bool m_Close = false;
    bool m_Up = false, m_Down = false, m_Left = false, m_Right = false;
    float m_AxisX = 0.f, m_AxisY = 0.f;
};

} // namespace render
