#pragma once
// The window's renderer: in the render phase it draws the world through the main camera, the UI stage
// above it, and the overlays (the log, the pause mark) into the canvas. It only reads the frame's state.
// Showing the frame is the window's business, after any screenshot of it is taken.
#include <optional>
#include <vector>

#include "engine/IRenderer.h"
#include "render/Canvas.h"
#include "render/LogOverlay.h"
#include "render/StageSchematic.h"
#include "render/WorldSchematic.h"

namespace render {

class SchematicRenderer : public engine::IRenderer {
public:
    // log may be null (no overlay to show).
    SchematicRenderer(Canvas& canvas, const LogOverlay* log);

    void RenderFrame(engine::Engine& engine) override;
    // The colour of the screen where nothing is drawn: the main camera's background when it clears to a
    // solid colour, else the schematic's background.
    static Rgba Backdrop();

    // The navigation view (off at first): the navigation areas' outlines, the trigger volumes and the
    // scene's named points over the battle.
    bool ShowsNavigation() const { return m_Navigation; }
    void ToggleNavigation() { m_Navigation = !m_Navigation; }
    // The pause the window's own key made: the frame is marked "PAUSED" while it holds (a game that
    // pauses itself, for a choice or its finish, shows that choice instead).
    void SetWindowPaused(bool paused) { m_WindowPaused = paused; }
    bool WindowPaused() const { return m_WindowPaused; }
    // The log overlay (off at first).
    bool ShowsLog() const { return m_Log; }
    void ToggleLog() { m_Log = !m_Log; }
    // Where the pointer is, in window pixels; nothing when it is outside the window.
    void SetPointer(std::optional<Point> pointer) { m_Pointer = pointer; }
    std::optional<Point> Pointer() const { return m_Pointer; }

    // What the last frame drew.
    const std::vector<WorldItem>& LastWorld() const { return m_World; }
    const std::vector<UiItem>& LastStage() const { return m_Stage; }
    // The placement of the last frame's screen in the window.
    const ScreenFit& LastFit() const { return m_Fit; }

private:
    void DrawLog();

    Canvas& m_Canvas;
    const LogOverlay* m_LogLines;
    bool m_Navigation = false;
    bool m_Log = false;
    bool m_WindowPaused = false;
    std::optional<Point> m_Pointer;
    std::vector<WorldItem> m_World;
    std::vector<UiItem> m_Stage;
    ScreenFit m_Fit{1, 1, 1, 1};
};

} // namespace render
