#pragma once
// The drawing operations of the schematic over an SDL renderer, in window pixels: boxes, lines,
// convex polygons, circles and text. Colours blend by their alpha.
#include <string_view>
#include <vector>

#include "render/Palette.h"
#include "render/ScreenFit.h"
#include "render/TextPainter.h"

struct SDL_Renderer;

namespace render {

class Canvas {
public:
    Canvas(SDL_Renderer* renderer, TextPainter& text);

    SDL_Renderer* Renderer() const { return m_Renderer; }
    TextPainter& Text() { return m_Text; }
    // The size of what the renderer draws on, in pixels.
    void OutputSize(int& width, int& height) const;

    void Clear(Rgba colour);
    void FillRect(float x, float y, float w, float h, Rgba colour);
    void StrokeRect(float x, float y, float w, float h, Rgba colour, float width = 1.f);
    void Line(Point a, Point b, Rgba colour, float width = 1.f);
    // A convex polygon; fewer than three points draw nothing.
    void FillPolygon(const std::vector<Point>& points, Rgba colour);
    // The closed outline of any polygon.
    void StrokePolygon(const std::vector<Point>& points, Rgba colour, float width = 1.f);
    void FillCircle(Point centre, float radius, Rgba colour);
    // Text with its top left at (x, y).
    TextPainter::Size DrawText(std::string_view text, float x, float y, int pixelSize, Rgba colour,
                               int wrapWidth = 0);
    // Text on a dark plate, centred on `at` (names over the world).
    void Label(std::string_view text, Point at, int pixelSize, Rgba colour);

private:
    SDL_Renderer* m_Renderer;
    TextPainter& m_Text;
};

// The points of a circle as a polygon (enough of them to look round at that radius).
std::vector<Point> CirclePoints(Point centre, float radius);

} // namespace render
