/*
 * Draws a frame back to front: border, backdrop, world, UI stage, pause mark, log. RenderFrame
 * computes the screen's placement first, because the positions and sizes of all that follows come
 * from it. The collected world and stage lists stay in members until the next frame replaces them,
 * so they can be looked at after drawing.
 */
#include "render/SchematicRenderer.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "framework/BaseComponent.h"
#include "uikit/Stage.h"

namespace render {

SchematicRenderer::SchematicRenderer(Canvas& canvas, const LogOverlay* log)
    : m_Canvas(canvas), m_LogLines(log) {}

namespace {

// Clamps first, so the cast stays within a byte, then rounds: 0.5 gives 127.5 + 0.5 = 128.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

} // namespace

Rgba SchematicRenderer::Backdrop() {
    // A main camera that clears to a solid colour shows it where nothing is drawn (the battle scene's
    // look sets it); otherwise the schematic's own background.
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || camera->ClearMode() != engine::CameraClearMode::SolidColor)
        return palette::Background;
    const engine::Color& c = camera->Background();
    return {Channel(c.r), Channel(c.g), Channel(c.b), 255};
}

void SchematicRenderer::RenderFrame(engine::Engine& engine) {
    int width = 0, height = 0;
    m_Canvas.OutputSize(width, height);
    const engine::Screen& screen = engine::Screen::Main();
    m_Fit = ScreenFit(width, height, screen.Width(), screen.Height());

    m_Canvas.Clear(palette::Letterbox);
    const float screenW = m_Fit.Scale() * static_cast<float>(screen.Width());
    const float screenH = m_Fit.Scale() * static_cast<float>(screen.Height());
    m_Canvas.FillRect(m_Fit.OffsetX(), m_Fit.OffsetY(), screenW, screenH, Backdrop());
    // Keeps world and UI drawing off the border. The clip is renderer state that outlasts this
    // call, so it is lifted again at the end of the frame.
    const SDL_Rect clip{static_cast<int>(m_Fit.OffsetX()), static_cast<int>(m_Fit.OffsetY()),
                        static_cast<int>(screenW + 0.5f), static_cast<int>(screenH + 0.5f)};
    SDL_RenderSetClipRect(m_Canvas.Renderer(), &clip);

    // A pointer over the border is passed on as none.
    const std::optional<Point> pointer =
        m_Pointer && m_Fit.OnScreen(m_Pointer->x, m_Pointer->y) ? m_Pointer : std::nullopt;
    // Cleared first: without a main camera, the last frame's items would be drawn again.
    m_World.clear();
    if (engine::Camera* camera = engine::Camera::Main())
        m_World = WorldSchematic::Collect(engine, *camera, m_Fit, m_Navigation);
    WorldSchematic::Draw(m_Canvas, m_World, pointer, m_Fit.Scale());

    m_Stage.clear();
    if (uikit::Stage* stage = uikit::Stage::Current()) m_Stage = StageSchematic::Collect(*stage, m_Fit);
    StageSchematic::Draw(m_Canvas, m_Stage);

    const fw::BaseComponent* base = engine.GetWorld().FindFirst<fw::BaseComponent>();
    if (m_WindowPaused && base != nullptr && base->IsGamePaused()) {
        const int size = std::max(12, static_cast<int>(48.f * m_Fit.Scale()));
        m_Canvas.Label("PAUSED", {m_Fit.OffsetX() + screenW * 0.5f, m_Fit.OffsetY() + screenH * 0.08f}, size,
                       palette::Paused);
    }
    if (m_Log) DrawLog();
    SDL_RenderSetClipRect(m_Canvas.Renderer(), nullptr);
    // Comes after the last text, so the pictures used in this frame are marked before old ones are
    // let go.
    m_Canvas.Text().EndFrame();
}

void SchematicRenderer::DrawLog() {
    if (m_LogLines == nullptr) return;
    // A copy, so the overlay's lock is free again while the texts are drawn and a Write meanwhile
    // need not wait.
    const std::vector<LogOverlay::Line> lines = m_LogLines->Lines();
    const int size = std::max(9, static_cast<int>(22.f * m_Fit.Scale()));
    const float lineH = static_cast<float>(size) * 1.3f;
    const float screenW = m_Fit.Scale() * static_cast<float>(m_Fit.ScreenWidth());
    const float screenH = m_Fit.Scale() * static_cast<float>(m_Fit.ScreenHeight());
    const float plateH = lineH * static_cast<float>(LogOverlay::kLines) + 8.f;
    const float top = m_Fit.OffsetY() + screenH - plateH;
    m_Canvas.FillRect(m_Fit.OffsetX(), top, screenW, plateH, palette::OverlayPlate);
    float y = top + 4.f;
    for (const LogOverlay::Line& line : lines) {
        const Rgba ink = line.level >= engine::LogLevel::Error     ? palette::OverlayError
                         : line.level == engine::LogLevel::Warning ? palette::OverlayWarning
                                                                   : palette::OverlayText;
        m_Canvas.DrawText(line.text, m_Fit.OffsetX() + 6.f, y, size, ink);
        y += lineH;
    }
}

} // namespace render
