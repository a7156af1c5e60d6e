#pragma once
// A fresh engine with its UI stage and the window's renderer drawing into a picture in memory (SDL's
// software renderer on a surface: no display needed), and helpers to read its pixels.
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "render/Canvas.h"
#include "render/SchematicRenderer.h"
#include "render/TextPainter.h"
#include "uikit/Stage.h"
#include "uikit/UIPanel.h"

namespace rendertest {

// A picture in memory that SDL draws into.
struct Picture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    Picture(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Picture() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    render::Rgba At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// Whether the colour is found within `radius` pixels of (x, y).
inline bool ColourNear(const Picture& picture, float x, float y, render::Rgba colour, int radius = 2) {
    const int cx = static_cast<int>(x + 0.5f), cy = static_cast<int>(y + 0.5f);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px < 0 || py < 0 || px >= picture.surface->w || py >= picture.surface->h) continue;
            const render::Rgba c = picture.At(px, py);
            if (c.r == colour.r && c.g == colour.g && c.b == colour.b) return true;
        }
    return false;
}

struct RenderHarness {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::World& world = engine.GetWorld();
    uikit::Stage& stage = *uikit::Stage::ForEngine(engine);
    Picture picture;
    render::TextPainter text;
    render::Canvas canvas;
    render::SchematicRenderer renderer;

    explicit RenderHarness(int width = 540, int height = 960,
                           const std::string& font = render::DefaultFontFile)
        : picture(width, height), text(picture.renderer, font), canvas(picture.renderer, text),
          renderer(canvas, nullptr) {}

    // The battle camera of the first chapter: above and behind the origin, looking down at 50 degrees.
    engine::Camera& AddCamera() {
        engine::GameObject& go = world.CreateObject("Main Camera");
        go.GetTransform().SetPosition({0.f, 18.f, -14.f});
        go.GetTransform().SetRotation(engine::Quaternion::Euler(50.f, 0.f, 0.f));
        auto& camera = go.AddComponent<engine::Camera>();
        camera.SetMain(true);
        camera.SetFieldOfView(40.f);
        return camera;
    }

    uikit::UIPanel& AddPanel(const std::string& package, const std::string& component, int sortingOrder = 0) {
        engine::GameObject& go = world.CreateObject(component);
        auto& panel = go.AddComponent<uikit::UIPanel>();
        panel.SetSource(package, component);
        panel.SetSortingOrder(sortingOrder, true);
        return panel;
    }

    void Render() { renderer.RenderFrame(engine); }
};

} // namespace rendertest
