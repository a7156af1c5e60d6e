/*
 * Opens the program's SDL window with a software renderer, shows what is drawn and saves it as a
 * PNG. Open works in stages: it checks the environment, starts SDL's video, looks at the driver
 * SDL chose, then creates the window and its renderer. Each failing stage puts a reason in `error`
 * and returns null. Once the Window object exists, its destructor undoes whatever was reached, so
 * later stages need no cleanup of their own.
 */
#include "render/Window.h"

#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace render {

namespace {

// A variable that is set but empty counts as not set, so `DISPLAY=` alone does not pass for a
// display.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    const bool driverAsked = EnvironmentSet("SDL_VIDEODRIVER");
    if (!driverAsked && !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY")) {
        error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        return nullptr;
    }
    // The window's own pixels take the drawing; without this SDL starts an OpenGL context only to decide
    // that.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the display cannot be reached: ") + SDL_GetError();
        return nullptr;
    }
    // Made only after the video subsystem has started, because the destructor quits that subsystem
    // on every return from here on. The constructor is private, so std::make_unique cannot be
    // used.
    std::unique_ptr<Window> window(new Window());
    // SDL falls back to drawing off screen when no display answers; that is no window for a player.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Someone who names the driver in SDL_VIDEODRIVER may pick "offscreen" or "dummy" on purpose;
    // only a fallback SDL chose by itself is refused.
    if (!driverAsked && driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = "no display answers (the video driver fell back to '" + std::string(driver) + "')";
        return nullptr;
    }
    window->m_Window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (window->m_Window == nullptr) {
        error = std::string("the window cannot be created: ") + SDL_GetError();
        return nullptr;
    }
    window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (window->m_Renderer == nullptr) {
        error = std::string("the window cannot be drawn into: ") + SDL_GetError();
        return nullptr;
    }
    return window;
}

Window::~Window() {
    // The renderer draws into the window, so it goes first; either may be null when Open gave up
    // halfway. SDL_Quit then ends all of SDL, so anything still holding this renderer's textures
    // has to be gone before the Window is.
    if (m_Renderer != nullptr) SDL_DestroyRenderer(m_Renderer);
    if (m_Window != nullptr) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

void Window::Present() {
    SDL_RenderPresent(m_Renderer);
}

bool Window::SavePng(const std::filesystem::path& file, std::string& error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Surface and read-back use the same 32-bit format, so the pixels are copied straight in, with
    // the surface's own pitch as the row length.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    if (!ok) error = SDL_GetError();
    if (ok && IMG_SavePNG(surface, file.string().c_str()) != 0) {
        ok = false;
        error = IMG_GetError();
        // Keeps the promise that a false result comes with a reason, even when the image library
        // left none.
        if (error.empty()) error = "the file cannot be written";
    }
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace render
