#pragma once
// A polyline renderer as a recorder: the points it would draw, set one by one, and read back, with how it
// would draw them (widths, which way the line faces, how its texture runs, the vertices of its corners,
// shadows) and its material. Nothing is drawn. Points are in world space.
#include <vector>

#include "engine/Renderer.h"

namespace engine {

// Which way the line's flat strip faces: towards the camera, or along its object's local z.
enum class LineAlignment { View, TransformZ };
// How the texture runs along the line: stretched once over its length, or repeated per world unit.
enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;

    int PointCount() const { return static_cast<int>(m_Points.size()); }
    // Grows with points at the origin or drops the last points; a negative count is zero.
    void SetPointCount(int count);
    // Ignores an index outside [0, PointCount()).
    void SetPoint(int index, const Vector3& point);
    // The origin for an index outside [0, PointCount()).
    Vector3 GetPoint(int index) const;
    const std::vector<Vector3>& Points() const { return m_Points; }
    // Replaces every point.
    void SetPoints(std::vector<Vector3> points) { m_Points = std::move(points); }

    float startWidth = 1.f;
    float endWidth = 1.f;
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    int numCornerVertices = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    // Reads "enabled", "points" (an array of [x,y,z]), "startWidth", "endWidth", "alignment" ("View" or
    // "TransformZ"), "textureMode" ("Stretch" or "Tile"), "numCornerVertices", "castShadows" and
    // "receiveShadows".
    void Load(const nlohmann::json& fields) override;

private:
    std::vector<Vector3> m_Points;
};

} // namespace engine
