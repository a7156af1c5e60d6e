/*
 * Stores a rectangle as a corner and a size, and answers containment and overlap through edge
 * accessors that sort the two sides, so negative sizes still work.
 */
#pragma once
// An axis-aligned 2D rectangle: x, y is the minimum corner.
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // A negative width puts x on the right: x = 10 with width -4 spans 6 to 10. Position and Size
    // return the raw fields instead.
    constexpr float XMin() const { return Mathf::Min(x, x + width); }
    constexpr float XMax() const { return Mathf::Max(x, x + width); }
    constexpr float YMin() const { return Mathf::Min(y, y + height); }
    constexpr float YMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    // Minimum edges included, maximum edges excluded.
    constexpr bool Contains(const Vector2& p) const {
        // With half-open edges, a point at x = 10 belongs to a rectangle spanning 10 to 20 and not
        // to its neighbour spanning 0 to 10.
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    // True when the interiors overlap (touching edges do not count).
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    // Compares the stored fields exactly, so two rectangles covering the same area with opposite
    // width signs are unequal.
    constexpr bool operator==(const Rect& o) const = default;
};

} // namespace engine
