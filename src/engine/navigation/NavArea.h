#pragma once
// The walkable areas of a scene, from the "navigation" block of its description:
//
//     {"cellSize":0.25, "agentRadius":0.4,
//      "areas":[{"area":0, "y":0, "polygon":[[-20,-20],[20,-20],[20,20],[-20,20]]}], "links":[...]}
//
// Each area polygon (x, z corners at height y) is rasterised into square cells of cellSize. A cell
// is walkable when its centre lies inside the polygon at least agentRadius from every edge, so an
// agent standing on it keeps clear of the border. `area` is a bit index: area mask 1 means area 0.
//
// "links" are off-mesh links, authored point pairs that join two places the cells do not join (a
// ledge to drop from, a wall to climb, a gap to jump):
//
//     "links":[{"start":[0,0,5], "end":[0,-3,8], "bidirectional":false}]
//
// A link joins the walkable cell nearest its start (within two cells) to the one nearest its end; it
// is one-way unless "bidirectional" is true. Paths run over the cells (eight neighbours, no corner
// cutting) and the links, and are straightened along lines of sight between links.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"
#include "engine/navigation/InlineVector.h"

namespace engine {

struct NavHit {
    Vector3 position;
    float distance = 0.f; // from the sampled point, in 3D
    int mask = 0;         // the bit of the area it lies on
};

// An authored off-mesh link.
struct NavLink {
    Vector3 start;
    Vector3 end;
    bool bidirectional = false;
};

// A box that takes cells away while it is there (a carving obstacle): a cell whose centre lies inside
// it, seen from above, is not walkable. worldToLocal maps a world point into the box's space, where the
// box spans center +- halfSize.
struct NavBlocker {
    Matrix4x4 worldToLocal;
    Vector3 center;
    Vector3 halfSize;
    bool Covers(float x, float y, float z) const;
};

// A path: its corners from the start to the end, and for each step between two corners whether it
// crosses a link (linkAt[i] is the link's index in NavArea::Links() when the step from corner i to
// corner i + 1 is a link, else -1; linkAt has one entry per corner, the last one -1). A path of up to
// four corners (every path in the open has two) needs no memory of its own.
struct NavPath {
    static constexpr size_t InlineCorners = 4;
    InlineVector<Vector3, InlineCorners> corners;
    InlineVector<int, InlineCorners> linkAt;
    // The end cannot be reached; the path leads to the reachable point nearest to it.
    bool partial = false;

    void Clear() {
        corners.clear();
        linkAt.clear();
        partial = false;
    }
    bool Empty() const { return corners.empty(); }
};

class NavArea {
public:
    static constexpr int AllAreas = -1;

    NavArea() = default;

    // Parses a navigation block; throws ContentError naming source and the member at fault.
    static NavArea FromJson(const nlohmann::json& block, const std::string& source);

    // The closest walkable point within maxDistance (3D) on an area of the mask, or nothing.
    // Cells under a blocker do not count.
    std::optional<NavHit> NearestPoint(const Vector3& position, float maxDistance, int areaMask = AllAreas,
                                       std::span<const NavBlocker> blockers = {}) const;
    // Whether the point lies over a walkable cell of an area of the mask (height ignored).
    bool IsWalkable(const Vector3& position, int areaMask = AllAreas,
                    std::span<const NavBlocker> blockers = {}) const;
    // The path from the walkable point nearest `from` (within two cells) to the one nearest `to`, over
    // the cells and links of the mask's areas. False, and an empty path, when `from` is off the areas.
    // When `to` cannot be reached the path ends at the reachable cell nearest to it, marked partial.
    bool FindPath(const Vector3& from, const Vector3& to, int areaMask, NavPath& path,
                  std::span<const NavBlocker> blockers = {}) const;

    const std::vector<NavLink>& Links() const { return m_Links; }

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
        // (rows + 1) * (cols + 1): the walkable cells of rows [0, z) and columns [0, x) at z * (cols + 1) +
        // x.
        std::vector<int> walkableBefore;
    };
    // Every cell of columns [x0, x1] and rows [z0, z1] is walkable (false when the box leaves the grid).
    bool BoxWalkable(const Region& r, int64_t x0, int64_t z0, int64_t x1, int64_t z1) const;
    // The closest walkable cell point of the region to (x, z) within limit; false when none.
    bool NearestInRegion(const Region& r, float x, float z, float limit, float& bestSqr, float& outX,
                         float& outZ, std::span<const NavBlocker> blockers) const;
    bool CellOpen(const Region& r, int64_t gx, int64_t gz, std::span<const NavBlocker> blockers) const;
    Vector3 CellCentre(const Region& r, int64_t gx, int64_t gz) const;
    // Every cell the straight line from a to b (both over region r) passes over is open.
    bool LineOpen(const Region& r, const Vector3& a, const Vector3& b,
                  std::span<const NavBlocker> blockers) const;
    // The two-corner path when the goal's nearest walkable point is in sight of the start on its region.
    bool StraightPath(const Vector3& from, const NavHit& goal, int startRegion, int64_t startCell,
                      int goalRegion, NavPath& path, std::span<const NavBlocker> blockers) const;
    // The region and cell of the open cell nearest the point within limit; false when none.
    bool NearestCell(const Vector3& p, float limit, int areaMask, std::span<const NavBlocker> blockers,
                     int& region, int64_t& cell) const;
    // The region and cell of the open cell a hit of NearestPoint lies on; false when none.
    bool CellOfHit(const NavHit& hit, std::span<const NavBlocker> blockers, int& region, int64_t& cell) const;
    // FindPath from `fromHit`, which is NearestPoint(from, two cells, areaMask, blockers).
    bool FindPathFrom(const Vector3& from, const std::optional<NavHit>& fromHit, const Vector3& to,
                      int areaMask, NavPath& path, std::span<const NavBlocker> blockers) const;

    // The navigation finds the start's nearest point when it picks the area, and hands it on.
    friend class Navigation;

    float m_CellSize = 0.25f;
    float m_AgentRadius = 0.f;
    std::vector<Region> m_Regions;
    std::vector<NavLink> m_Links;
};

} // namespace engine
