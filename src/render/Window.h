#pragma once
// The desktop window and what draws into it: SDL's video, a resizable window, a software renderer that
// draws the same pixels on every machine, and the PNG writer for screenshots. A window only opens on a
// display: without one (no DISPLAY or WAYLAND_DISPLAY, and no SDL_VIDEODRIVER asking for another
// driver) Open fails and says so.
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace render {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Squad Survival";
};

class Window {
public:
    // Null, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Renderer() const { return m_Renderer; }
    SDL_Window* Handle() const { return m_Window; }
    // Shows what was drawn since the last call.
    void Present();
    // Writes what was drawn since the last Present as a PNG file; false, with the reason in `error`, when
    // the file cannot be written.
    bool SavePng(const std::filesystem::path& file, std::string& error);

private:
    Window() = default;

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

} // namespace render
