/*
 * Run-time side of a windowed run, built in two stages. Opening makes the window and everything
 * that draws into it; installing then hands the input wrapper and the renderer to the engine's
 * side and builds the controls over both. From there each frame is bracketed: the first call holds
 * it back until it is due and pumps events, the second saves what is due and presents. Due times
 * come from the frame counter and the step, while screenshots go by the engine's unscaled time.
 */
#include "app/WindowRun.h"

#include <fstream>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/FrameworkEntry.h"
#include "framework/ShutdownType.h"
#include "render/Canvas.h"
#include "render/DrawList.h"
#include "render/LogOverlay.h"
#include "render/SchematicRenderer.h"
#include "render/TextPainter.h"
#include "render/Window.h"
#include "render/WindowControls.h"
#include "render/WindowInput.h"

namespace app {

namespace {

// A run this far behind real time goes on from where it is instead of running frames back to back.
constexpr std::chrono::milliseconds kMaxLag{250};

// Written whole to a file beside it, then renamed, so a reader never sees half a list.
bool WriteWhole(const std::filesystem::path& file, const std::string& text, std::string& error) {
    // The suffix is appended, so "list.json" is written through "list.json.tmp" in the same
    // folder, which keeps the rename on one file system.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot open it for writing";
            return false;
        }
        out << text;
        // Writes are buffered, so a full disk may only show once they are flushed; checking
        // without this could let a cut-off file be renamed into place.
        out.flush();
        if (!out) {
            error = "the write failed";
            // Closed first because some platforms refuse to remove a file that is still open.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

WindowRun::WindowRun(const game::CommandLineOptions& options) : m_Step(options.step) {
    for (const auto& shot : options.screenshots)
        m_Shots.push_back({shot, false});
}

std::unique_ptr<WindowRun> WindowRun::Open(const game::CommandLineOptions& options) {
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<WindowRun> run(new WindowRun(options));
    render::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    std::string error;
    run->m_Window = render::Window::Open(window, error);
    if (!run->m_Window) {
        engine::Logger::Write(
            engine::LogLevel::Error,
            "Cannot open the window: " + error +
                ". Run it under a virtual display (xvfb-run -a game --window ...) or drop --window.");
        return nullptr;
    }
    // Each part uses ones made before it: the canvas draws with the painter, the sink feeds the
    // overlay, the renderer holds both canvas and overlay. Members are declared in this same order
    // and destroyed in reverse, so the sink goes before the overlay it writes to.
    run->m_Text = std::make_unique<render::TextPainter>(run->m_Window->Renderer(), render::DefaultFontFile);
    run->m_Canvas = std::make_unique<render::Canvas>(run->m_Window->Renderer(), *run->m_Text);
    run->m_Log = std::make_unique<render::LogOverlay>();
    run->m_LogSink = std::make_unique<engine::ScopedSink>(*run->m_Log);
    run->m_Renderer = std::make_unique<render::SchematicRenderer>(*run->m_Canvas, run->m_Log.get());
    engine::Logger::Write(engine::LogLevel::Info,
                          fmt::format("Window opened: {}x{}.", options.windowWidth, options.windowHeight));
    return run;
}

// A shot whose file could not be written already counts as taken, so only those that never fell
// due are reported here.
WindowRun::~WindowRun() {
    for (const Shot& shot : m_Shots) {
        if (shot.taken) continue;
        engine::Logger::Write(
            engine::LogLevel::Warning,
            fmt::format("The screenshot {} at {:.2f} s was not taken: the run ended at {:.2f} s.",
                        shot.wanted.file.string(), shot.wanted.atSeconds, m_LastTime));
    }
}

// Needs the renderer that Open made. The wrapper takes over the old source and the caller owns the
// wrapper, so m_Input and m_Controls are usable only while the caller keeps that input alive.
void WindowRun::Install(std::unique_ptr<engine::IInputSource>& input, engine::Services& services) {
    auto windowInput = std::make_unique<render::WindowInput>(std::move(input));
    m_Input = windowInput.get();
    // Asks the renderer at each call, so the input gets the fit of the latest drawing rather than
    // the one at installation.
    m_Input->SetFit([renderer = m_Renderer.get()] { return renderer->LastFit(); });
    m_Input->SetClock([] {
        engine::Engine* engine = engine::Engine::Current();
        return engine != nullptr ? engine->Frames().Time().unscaledTime : 0.0;
    });
    input = std::move(windowInput);
    services.input = input.get();
    services.renderer = m_Renderer.get();
    m_Controls = std::make_unique<render::WindowControls>(*m_Input, *m_Renderer);
}

void WindowRun::BeforeFrame(engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    // Computed from the frame count instead of adding up sleeps, so oversleeping in one frame does
    // not delay the later ones. With a step of 0.02, frame 50 is due about 1 s after m_Start.
    const auto elapsed = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(m_Frames) * static_cast<double>(m_Step)));
    if (m_Frames == 0) {
        m_Start = now;
    } else if (m_Start + elapsed > now) {
        std::this_thread::sleep_until(m_Start + elapsed);
    } else if (now - (m_Start + elapsed) > kMaxLag) {
        // Moves the origin so that this frame counts as due now: if it was due at 1.0 s and it is
        // 1.4 s, m_Start shifts by 0.4 s. A smaller lag is left alone, and the next frames skip
        // their sleep until they have caught up.
        m_Start = now - elapsed;
    }
    ++m_Frames;
    if (m_Controls) m_Controls->Pump(engine);
    if (m_Controls && m_Controls->CloseRequested() && !m_QuitAsked) {
        // Set before the shutdown so that later frames, which still see the close request, do not
        // ask again.
        m_QuitAsked = true;
        engine::Logger::Write(engine::LogLevel::Info, "The window was closed.");
        fw::FrameworkEntry::ForEngine(engine)->Shutdown(fw::ShutdownType::Quit);
    }
}

void WindowRun::AfterFrame(engine::Engine& engine) {
    m_LastTime = engine.Frames().Time().unscaledTime;
    bool redrawn = false;
    const std::optional<render::Point> pointer = m_Renderer->Pointer();
    for (Shot& shot : m_Shots) {
        // The small tolerance absorbs rounding in the summed time: a shot wanted at 0.3 s is still
        // due when the clock reads 0.29999999999999998. Otherwise the first frame past the wanted
        // time takes it.
        if (shot.taken || shot.wanted.atSeconds > m_LastTime + 1e-9) continue;
        // Marked before writing, so a failed write is logged once and not tried again on every
        // following frame.
        shot.taken = true;
        // A screenshot shows the frame without the name under the pointer, so it does not depend on where
        // the pointer happens to be.
        if (!redrawn && pointer) {
            m_Renderer->SetPointer(std::nullopt);
            m_Renderer->RenderFrame(engine);
            m_Renderer->SetPointer(pointer);
            // One redraw serves every shot due in this frame, and the draw lists below then
            // describe that same redraw.
            redrawn = true;
        }
        std::string error;
        if (m_Window->SavePng(shot.wanted.file, error))
            engine::Logger::Write(engine::LogLevel::Info,
                                  fmt::format("Screenshot of the frame at {:.2f} s written to {}.",
                                              m_LastTime, shot.wanted.file.string()));
        else
            engine::Logger::Write(engine::LogLevel::Error,
                                  "Cannot write the screenshot " + shot.wanted.file.string() + ": " + error);
        // Reached even when the picture failed, so the draw list does not depend on it.
        if (shot.wanted.drawList.empty()) continue;
        const std::string list =
            render::DrawListJson(m_Renderer->LastWorld(), m_Renderer->LastStage(), m_Renderer->LastFit(),
                                 {engine.Frames().FrameCount(), m_LastTime});
        if (WriteWhole(shot.wanted.drawList, list, error))
            engine::Logger::Write(engine::LogLevel::Info,
                                  fmt::format("What the frame at {:.2f} s drew written to {}.", m_LastTime,
                                              shot.wanted.drawList.string()));
        else
            engine::Logger::Write(engine::LogLevel::Error, "Cannot write the draw list " +
                                                               shot.wanted.drawList.string() + ": " + error);
    }
    m_Window->Present();
}

} // namespace app
