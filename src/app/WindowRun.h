#pragma once
// A run of the game in a desktop window (--window): opens the window, puts the window's input on top of
// the run's own input source and its renderer into the engine's services, paces the frames by real time
// (the fixed step as before; no frame is skipped, and a run that falls behind goes on from where it is
// rather than rushing), reads the window's events between frames, writes the screenshots that fall due,
// and shows each frame. Closing the window asks the game to quit, as the game's own quit does.
//
// Nothing here runs, and the window library is not started, unless --window is given.
#include <chrono>
#include <memory>
#include <vector>

#include "game/entry/CommandLineOptions.h"

namespace engine {
class Engine;
class IInputSource;
struct Services;
class ScopedSink;
} // namespace engine

namespace render {
class Window;
class TextPainter;
class Canvas;
class LogOverlay;
class SchematicRenderer;
class WindowInput;
class WindowControls;
} // namespace render

namespace app {

class WindowRun {
public:
    // Opens the window the options ask for; null after one error line when it cannot be opened.
    static std::unique_ptr<WindowRun> Open(const game::CommandLineOptions& options);
    ~WindowRun();

    // The window's input wraps the run's input source; the renderer goes into the services.
    void Install(std::unique_ptr<engine::IInputSource>& input, engine::Services& services);
    // Before each frame: waits until real time reaches the frame, then reads the window's events.
    void BeforeFrame(engine::Engine& engine);
    // After each frame: writes the screenshots that are due, then shows the frame.
    void AfterFrame(engine::Engine& engine);

private:
    explicit WindowRun(const game::CommandLineOptions& options);

    struct Shot {
        game::CommandLineOptions::Screenshot wanted;
        bool taken = false;
    };

    float m_Step;
    std::vector<Shot> m_Shots;
    std::unique_ptr<render::Window> m_Window;
    std::unique_ptr<render::TextPainter> m_Text;
    std::unique_ptr<render::Canvas> m_Canvas;
    std::unique_ptr<render::LogOverlay> m_Log;
    std::unique_ptr<engine::ScopedSink> m_LogSink;
    std::unique_ptr<render::SchematicRenderer> m_Renderer;
    std::unique_ptr<render::WindowControls> m_Controls;
    render::WindowInput* m_Input = nullptr; // owned by the run's input source
    std::chrono::steady_clock::time_point m_Start;
    int64_t m_Frames = 0;
    double m_LastTime = 0.0;
    bool m_QuitAsked = false;
};

} // namespace app
