#pragma once
// The walkable areas of a scene, from the "navigation" block of its description:
//
//     {"cellSize":0.25, "agentRadius":0.4,
//      "areas":[{"area":0, "y":0, "polygon":[[-20,-20],[20,-20],[20,20],[-20,20]]}], "links":[...]}
//
// Each area polygon (x, z corners at height y) is rasterised into square cells of cellSize. A cell
// is walkable when its centre lies inside the polygon at least agentRadius from every edge, so an
// agent standing on it keeps clear of the border. `area` is a bit index: area mask 1 means area 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"

namespace engine {

struct NavHit {
    Vector3 position;
    float distance = 0.f; // from the sampled point, in 3D
    int mask = 0;         // the bit of the area it lies on
};

class NavArea {
public:
    static constexpr int AllAreas = -1;

    NavArea() = default;

    // Parses a navigation block; throws ContentError naming source and the member at fault.
    static NavArea FromJson(const nlohmann::json& block, const std::string& source);

    // The closest walkable point within maxDistance (3D) on an area of the mask, or nothing.
    std::optional<NavHit> NearestPoint(const Vector3& position, float maxDistance,
                                       int areaMask = AllAreas) const;
    // Whether the point lies over a walkable cell of an area of the mask (height ignored).
    bool IsWalkable(const Vector3& position, int areaMask = AllAreas) const;

    float CellSize() const { return m_CellSize; }
    float AgentRadius() const { return m_AgentRadius; }
    int RegionCount() const { return static_cast<int>(m_Regions.size()); }
    int WalkableCellCount() const;

private:
    struct Region {
        int area = 0;
        float y = 0.f;
        float minX = 0.f, minZ = 0.f;
        int cols = 0, rows = 0;
        std::vector<uint8_t> walkable; // rows * cols, row-major by z
        int walkableCount = 0;
    };
    // The closest walkable cell point of the region to (x, z) within limit; false when none.
    bool NearestInRegion(const Region& r, float x, float z, float limit, float& bestSqr, float& outX,
                         float& outZ) const;

    float m_CellSize = 0.25f;
    float m_AgentRadius = 0.f;
    std::vector<Region> m_Regions;
};

} // namespace engine
