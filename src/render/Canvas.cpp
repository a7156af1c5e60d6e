/*
 * Turns the schematic's shapes into SDL renderer calls. Rectangles and thin lines go to SDL
 * directly, while thick lines and polygons become triangles for SDL_RenderGeometry. Larger shapes
 * are built from smaller ones: a circle is a polygon, a polygon outline is a run of lines, and a
 * label is a filled plate with text over it. Colour and blend mode are state of the renderer, so
 * each drawing path sets them through Use just before it draws. Text goes to the shared
 * TextPainter, which the canvas holds by reference and which must outlive it.
 */
#include "render/Canvas.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

namespace render {

namespace {

SDL_Vertex Vertex(Point p, Rgba c) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = {c.r, c.g, c.b, c.a};
    // The geometry is drawn with a null texture, so the texture coordinates have no effect.
    v.tex_coord = {0.f, 0.f};
    return v;
}

// The colour for the next fill or line: opaque colours replace what is there (exactly, with no rounding
// from blending), others blend by their alpha.
void Use(SDL_Renderer* renderer, Rgba c) {
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

} // namespace

std::vector<Point> CirclePoints(Point centre, float radius) {
    // About one segment per pixel of radius, kept within 12 to 72: radius 10 gives 12, radius 41
    // gives 36, radius 100 gives 72.
    const int segments = std::clamp(static_cast<int>(radius * 0.9f), 12, 72);
    std::vector<Point> points;
    points.reserve(size_t(segments));
    for (int i = 0; i < segments; ++i) {
        // The last angle stops one step short of the full turn, so the first point is not
        // repeated; polygon drawing closes the shape.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

Canvas::Canvas(SDL_Renderer* renderer, TextPainter& text) : m_Renderer(renderer), m_Text(text) {}

void Canvas::OutputSize(int& width, int& height) const {
    // A failed query reports 0 by 0 rather than leaving the caller's variables unset.
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0) width = height = 0;
}

void Canvas::Clear(Rgba c) {
    Use(m_Renderer, c);
    SDL_RenderClear(m_Renderer);
}

void Canvas::FillRect(float x, float y, float w, float h, Rgba c) {
    if (w <= 0.f || h <= 0.f || c.a == 0) return;
    Use(m_Renderer, c);
    const SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(m_Renderer, &r);
}

void Canvas::StrokeRect(float x, float y, float w, float h, Rgba c, float width) {
    if (w <= 0.f || h <= 0.f || c.a == 0) return;
    // At least one pixel and otherwise at most half the shorter side: a 20 by 10 box with width 8
    // gets 5, so top and bottom meet and the sides have no height left.
    const float t = std::max(1.f, std::min(width, std::min(w, h) * 0.5f));
    FillRect(x, y, w, t, c);
    FillRect(x, y + h - t, w, t, c);
    // The sides start below the top bar and end above the bottom one; overlapping corners would
    // blend a translucent colour twice.
    FillRect(x, y + t, t, h - 2 * t, c);
    FillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::Line(Point a, Point b, Rgba c, float width) {
    if (c.a == 0) return;
    if (width <= 1.f) {
        Use(m_Renderer, c);
        SDL_RenderDrawLineF(m_Renderer, a.x, a.y, b.x, b.y);
        return;
    }
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Protects the division by length below when both ends coincide.
    if (length < 1e-3f) return;
    // The normal scaled to half the width: a line from (0, 0) to (10, 0) of width 4 gives (0, 2),
    // so the quad spans y from -2 to 2.
    const float nx = -dy / length * width * 0.5f, ny = dx / length * width * 0.5f;
    const SDL_Vertex v[4] = {Vertex({a.x + nx, a.y + ny}, c), Vertex({b.x + nx, b.y + ny}, c),
                             Vertex({b.x - nx, b.y - ny}, c), Vertex({a.x - nx, a.y - ny}, c)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // The colour comes from the vertices here; the call is needed for the blend mode, which
    // untextured geometry takes from the renderer.
    Use(m_Renderer, c);
    SDL_RenderGeometry(m_Renderer, nullptr, v, 4, indices, 6);
}

void Canvas::FillPolygon(const std::vector<Point>& points, Rgba c) {
    if (points.size() < 3 || c.a == 0) return;
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (const Point& p : points)
        v.push_back(Vertex(p, c));
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    // A fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4). This covers the shape
    // correctly when it is convex.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    Use(m_Renderer, c);
    SDL_RenderGeometry(m_Renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Canvas::StrokePolygon(const std::vector<Point>& points, Rgba c, float width) {
    if (points.size() < 2) return;
    // The remainder leads the last point back to the first.
    for (size_t i = 0; i < points.size(); ++i)
        Line(points[i], points[(i + 1) % points.size()], c, width);
}

void Canvas::FillCircle(Point centre, float radius, Rgba c) {
    FillPolygon(CirclePoints(centre, radius), c);
}

TextPainter::Size Canvas::DrawText(std::string_view text, float x, float y, int pixelSize, Rgba c,
                                   int wrapWidth) {
    // The painter takes whole pixels, so positions are rounded to the nearest one.
    return m_Text.Draw(text, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), pixelSize, c,
                       wrapWidth);
}

void Canvas::Label(std::string_view text, Point at, int pixelSize, Rgba c) {
    if (text.empty()) return;
    const TextPainter::Size size = m_Text.Measure(text, pixelSize);
    // Text of 40 by 12 centred on (100, 50) starts at (80, 44), and its plate at (77, 43) measures
    // 46 by 14.
    const float x = at.x - static_cast<float>(size.w) * 0.5f, y = at.y - static_cast<float>(size.h) * 0.5f;
    FillRect(x - 3.f, y - 1.f, static_cast<float>(size.w) + 6.f, static_cast<float>(size.h) + 2.f,
             palette::LabelPlate);
    DrawText(text, x, y, pixelSize, c);
}

} // namespace render
