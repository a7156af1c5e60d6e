/*
 * Turns SDL's window events into game input and view switches. Pump empties the event queue
 * through Handle, which passes pointer, buttons, taps, Escape and the axis to the WindowInput,
 * where they wait for the next frame to be read. Pause goes straight to the game, and the overlays
 * and hover position go to the renderer. Positions start as window pixels and are converted with
 * the renderer's last fit, so a click is matched to the picture the player saw.
 */
#include "render/WindowControls.h"

#include <cmath>

#include <SDL2/SDL.h>

#include "engine/Engine.h"
#include "engine/World.h"
#include "framework/BaseComponent.h"
#include "render/SchematicRenderer.h"
#include "render/WindowInput.h"
#include "uikit/Stage.h"

namespace render {

// Both are kept by reference and must outlive this object.
WindowControls::WindowControls(WindowInput& input, SchematicRenderer& renderer)
    : m_Input(input), m_Renderer(renderer) {}

void WindowControls::Pump(engine::Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event, engine);
}

void WindowControls::Handle(const SDL_Event& event, engine::Engine& engine) {
    const ScreenFit& fit = m_Renderer.LastFit();
    switch (event.type) {
    case SDL_QUIT:
        m_Close = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_Close = true;
        // Only the renderer forgets the pointer, so no name is shown under it; the input keeps the
        // last position it was given.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) m_Renderer.SetPointer(std::nullopt);
        break;
    case SDL_MOUSEMOTION: {
        const float x = static_cast<float>(event.motion.x), y = static_cast<float>(event.motion.y);
        // The renderer takes window pixels, the input takes screen pixels.
        m_Renderer.SetPointer(Point{x, y});
        const Point screen = fit.ToScreen(x, y);
        m_Input.MovePointer(screen.x, screen.y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const float x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
        // SDL's button constants are mapped to 0 left, 1 right, 2 middle; further buttons are
        // dropped.
        const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                           : event.button.button == SDL_BUTTON_RIGHT  ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        if (button < 0) break;
        const Point screen = fit.ToScreen(x, y);
        // The position goes along with the button, so a click counts where it happened even if no
        // motion event came before it.
        m_Input.MovePointer(screen.x, screen.y);
        m_Input.PointerButton(button, down);
        // The tap is made on the press, not the release. A press outside the game's screen still
        // reaches the input as a button, but taps nothing.
        if (button == 0 && down && fit.OnScreen(x, y)) {
            uikit::Stage* stage = uikit::Stage::Current();
            const float scale = stage != nullptr ? stage->Scaler().ScaleFactor() : 1.f;
            const Point at = fit.ToStage(x, y, scale);
            m_Input.TapStage(at.x, at.y);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // A held key makes SDL send repeated key-downs; without this, holding P would flip the
        // pause over and over.
        if (down && event.key.repeat != 0) break;
        switch (event.key.keysym.sym) {
        case SDLK_w:
        case SDLK_UP:
            m_Up = down;
            Steer();
            break;
        case SDLK_s:
        case SDLK_DOWN:
            m_Down = down;
            Steer();
            break;
        case SDLK_a:
        case SDLK_LEFT:
            m_Left = down;
            Steer();
            break;
        case SDLK_d:
        case SDLK_RIGHT:
            m_Right = down;
            Steer();
            break;
        case SDLK_ESCAPE:
            if (down)
                m_Input.PressKey("Escape");
            else
                m_Input.ReleaseKey("Escape");
            break;
        case SDLK_p:
            if (down) {
                if (fw::BaseComponent* base = engine.GetWorld().FindFirst<fw::BaseComponent>()) {
                    // The game is asked for its state rather than a flag kept here, so P also
                    // resumes a pause that something else began.
                    const bool pause = !base->IsGamePaused();
                    if (pause)
                        base->PauseGame();
                    else
                        base->ResumeGame();
                    m_Renderer.SetWindowPaused(pause);
                }
            }
            break;
        case SDLK_F1:
            if (down) m_Renderer.ToggleNavigation();
            break;
        case SDLK_F2:
            if (down) m_Renderer.ToggleLog();
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

// The held direction keys as a joystick axis: one unit long, or zero when nothing (or two opposite keys)
// is held. Sent only when it changes, so a script's axis stays until a key is touched.
void WindowControls::Steer() {
    float x = (m_Right ? 1.f : 0.f) - (m_Left ? 1.f : 0.f);
    float y = (m_Up ? 1.f : 0.f) - (m_Down ? 1.f : 0.f);
    const float length = std::hypot(x, y);
    // Skips the division when no direction is left. With W and D held, (1, 1) has length 1.414 and
    // becomes about (0.707, 0.707), so diagonals are no stronger than straight directions.
    if (length > 0.f) {
        x /= length;
        y /= length;
    }
    // Exact comparison works here: the same keys always compute the same floats.
    if (x == m_AxisX && y == m_AxisY) return;
    m_AxisX = x;
    m_AxisY = y;
    m_Input.SetAxis(x, y);
}

} // namespace render
