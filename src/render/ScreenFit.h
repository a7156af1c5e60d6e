#pragma once
// Where the game's screen sits in the window: the screen (engine::Screen, 1080x1920 by default) is
// scaled to fit the window whole, keeping its shape, and centred; the rest of the window is a border.
//
// Three kinds of coordinates meet here: window pixels (y down from the top left), screen pixels as the
// camera gives them (y up from the bottom left), and the UI stage's virtual screen (y down from the top
// left, screen pixels divided by the content scaler's factor).
namespace render {

struct Point {
    float x = 0.f;
    float y = 0.f;
};

class ScreenFit {
public:
    ScreenFit(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

    // Window pixels per screen pixel.
    float Scale() const { return m_Scale; }
    float OffsetX() const { return m_OffsetX; }
    float OffsetY() const { return m_OffsetY; }
    int WindowWidth() const { return m_WindowWidth; }
    int WindowHeight() const { return m_WindowHeight; }
    int ScreenWidth() const { return m_ScreenWidth; }
    int ScreenHeight() const { return m_ScreenHeight; }

    // A camera screen point (y up) in the window.
    Point FromScreen(float x, float y) const;
    // A window point as a camera screen point (y up).
    Point ToScreen(float x, float y) const;
    // A point of the UI stage in the window; stageScale is the content scaler's factor.
    Point FromStage(float x, float y, float stageScale) const;
    // A window point on the UI stage.
    Point ToStage(float x, float y, float stageScale) const;
    // Whether a window point lies on the game's screen (not on the border).
    bool OnScreen(float x, float y) const;

private:
    int m_WindowWidth, m_WindowHeight, m_ScreenWidth, m_ScreenHeight;
    float m_Scale = 1.f, m_OffsetX = 0.f, m_OffsetY = 0.f;
};

} // namespace render
