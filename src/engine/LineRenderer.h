#pragma once
// A polyline renderer as a recorder: the points it would draw, set one by one, and read back. Nothing
// is drawn. Points are in world space.
#include <vector>

#include "engine/Renderer.h"

namespace engine {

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

    // Reads "enabled" and "points" (an array of [x,y,z]).
    void Load(const nlohmann::json& fields) override;

private:
    std::vector<Vector3> m_Points;
};

} // namespace engine
