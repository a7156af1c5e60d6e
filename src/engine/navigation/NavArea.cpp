/*
 * Turns a JSON navigation block into grids of walkable cells, one grid per area polygon, and
 * answers nearest-point, walkability and path queries on them. Parsing fills the regions and
 * links; the queries are const and take their blockers as an argument, so carved cells are tested
 * on the spot and not stored in the grids. A path query first snaps both ends to open cells, then
 * tries a straight line, and falls back to an A* search over all regions, whose cells are joined
 * by neighbour steps and links. The chain of cells found is then cut down to corners by
 * line-of-sight tests. Cell indices are row-major within a region, and the search adds a
 * per-region offset to make them unique.
 */
#include "engine/navigation/NavArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"

namespace engine {

namespace {

// A navigation block may not ask for more cells than this per area (about 64 MB of cells).
constexpr int64_t kMaxCells = int64_t(1) << 26;

// Builds the message from all three parts, for example "<source>: navigation links[2].start:
// expected [x, y, z]". It does not return, so callers can use the checked value right after the
// test.
[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& what) {
    throw ContentError(source + ": navigation " + where + ": " + what);
}

// The finite test runs on the narrowed float, so a JSON number too large for a float is rejected
// along with the rest.
float Number(const nlohmann::json& j, const std::string& source, const std::string& where) {
    if (!j.is_number()) Fail(source, where, "expected a number");
    float v = j.get<float>();
    if (!std::isfinite(v)) Fail(source, where, "expected a finite number");
    return v;
}

struct Point {
    float x, z;
};

// Even-odd test: counts the edges crossed by a ray from the point towards +x, so winding order
// does not matter. j starts at the last corner, which closes the polygon. For the square
// (0,0)-(4,4) and the point (1,1), only the edge at x = 4 lies to the right, so one toggle leaves
// the point inside.
bool Inside(const std::vector<Point>& poly, float x, float z) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // The comparison is half-open, so a corner shared by two edges is not counted twice. It
        // also skips edges of constant z, which would divide by zero below.
        if ((a.z > z) != (b.z > z)) {
            float cross = (b.x - a.x) * (z - a.z) / (b.z - a.z) + a.x;
            if (x < cross) in = !in;
        }
    }
    return in;
}

// Squared distance from the point to the nearest edge segment, with no sign for inside or outside.
// Each edge is projected onto with t clamped to 0..1, so beyond an end the corner itself is
// measured.
float SqrDistanceToEdges(const std::vector<Point>& poly, float x, float z) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        float ax = poly[j].x, az = poly[j].z, bx = poly[i].x, bz = poly[i].z;
        float ex = bx - ax, ez = bz - az;
        float len2 = ex * ex + ez * ez;
        // Two equal corners in a row give an edge of zero length; t = 0 then measures the distance
        // to that corner instead of dividing by zero.
        float t = len2 > 0.f ? std::clamp(((x - ax) * ex + (z - az) * ez) / len2, 0.f, 1.f) : 0.f;
        float dx = ax + ex * t - x, dz = az + ez * t - z;
        best = std::min(best, dx * dx + dz * dz);
    }
    return best;
}

} // namespace

// cellSize and agentRadius are read before the areas because every grid is built from them.
// Members left out keep the class defaults, and the first bad member throws, so a half-filled
// result is not returned.
NavArea NavArea::FromJson(const nlohmann::json& block, const std::string& source) {
    NavArea nav;
    if (!block.is_object()) Fail(source, "block", "expected an object");
    if (auto it = block.find("cellSize"); it != block.end()) nav.m_CellSize = Number(*it, source, "cellSize");
    // Grid sizes and cell lookups divide by this value.
    if (!(nav.m_CellSize > 0.f)) Fail(source, "cellSize", "must be above 0");
    if (auto it = block.find("agentRadius"); it != block.end())
        nav.m_AgentRadius = Number(*it, source, "agentRadius");
    if (nav.m_AgentRadius < 0.f) Fail(source, "agentRadius", "must not be negative");
    if (auto links = block.find("links"); links != block.end()) {
        if (!links->is_array()) Fail(source, "links", "expected an array");
        for (size_t i = 0; i < links->size(); ++i) {
            const auto& l = (*links)[i];
            std::string where = "links[" + std::to_string(i) + "]";
            if (!l.is_object()) Fail(source, where, "expected an object");
            NavLink link;
            auto point = [&](const char* member) {
                auto it = l.find(member);
                std::string pw = where + "." + member;
                if (it == l.end() || !it->is_array() || it->size() != 3)
                    Fail(source, pw, "expected [x, y, z]");
                return Vector3(Number((*it)[0], source, pw), Number((*it)[1], source, pw),
                               Number((*it)[2], source, pw));
            };
            link.start = point("start");
            link.end = point("end");
            if (auto it = l.find("bidirectional"); it != l.end()) {
                if (!it->is_boolean()) Fail(source, where + ".bidirectional", "expected true or false");
                link.bidirectional = it->get<bool>();
            }
            nav.m_Links.push_back(link);
        }
    }
    auto areas = block.find("areas");
    // A block without areas is accepted: it has no regions, so nearest-point and path queries find
    // nothing.
    if (areas == block.end()) return nav;
    if (!areas->is_array()) Fail(source, "areas", "expected an array");

    for (size_t i = 0; i < areas->size(); ++i) {
        const auto& a = (*areas)[i];
        std::string where = "areas[" + std::to_string(i) + "]";
        if (!a.is_object()) Fail(source, where, "expected an object");
        Region r;
        if (auto it = a.find("area"); it != a.end()) {
            // The index becomes a shift count for a 32-bit area mask, so 31 is the highest that
            // fits.
            if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31)
                Fail(source, where + ".area", "expected an area index 0..31");
            r.area = it->get<int>();
        }
        if (auto it = a.find("y"); it != a.end()) r.y = Number(*it, source, where + ".y");
        auto poly = a.find("polygon");
        if (poly == a.end() || !poly->is_array() || poly->size() < 3)
            Fail(source, where + ".polygon", "expected at least three [x, z] corners");
        std::vector<Point> corners;
        for (size_t k = 0; k < poly->size(); ++k) {
            const auto& c = (*poly)[k];
            std::string cw = where + ".polygon[" + std::to_string(k) + "]";
            if (!c.is_array() || c.size() != 2) Fail(source, cw, "expected [x, z]");
            corners.push_back({Number(c[0], source, cw), Number(c[1], source, cw)});
        }
        float minX = corners[0].x, maxX = minX, minZ = corners[0].z, maxZ = minZ;
        for (const Point& p : corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
        // Rounding up keeps a partly covered last column: a width of 1.1 with cells of 0.25 gives
        // 4.4, so 5 columns. The cell limit is tested on the product in double, where two large
        // counts cannot overflow as they could in int.
        double cols = std::ceil((double(maxX) - minX) / nav.m_CellSize);
        double rows = std::ceil((double(maxZ) - minZ) / nav.m_CellSize);
        if (cols * rows > double(kMaxCells)) Fail(source, where + ".polygon", "too large for the cell size");
        r.minX = minX;
        r.minZ = minZ;
        // A polygon flat along one axis would give zero cells there. Keeping at least one leaves
        // the later division and modulo by cols defined.
        r.cols = std::max(1, static_cast<int>(cols));
        r.rows = std::max(1, static_cast<int>(rows));
        r.walkable.assign(static_cast<size_t>(r.cols) * static_cast<size_t>(r.rows), 0);
        const float clear2 = nav.m_AgentRadius * nav.m_AgentRadius;
        for (int z = 0; z < r.rows; ++z)
            for (int x = 0; x < r.cols; ++x) {
                float cx = minX + (static_cast<float>(x) + 0.5f) * nav.m_CellSize;
                float cz = minZ + (static_cast<float>(z) + 0.5f) * nav.m_CellSize;
                if (!Inside(corners, cx, cz)) continue;
                // Runs only for centres already found inside, since a centre far outside would
                // also be far from every edge. A centre at exactly the agent radius stays
                // walkable; the comparison is on squares to save a root.
                if (clear2 > 0.f && SqrDistanceToEdges(corners, cx, cz) < clear2) continue;
                r.walkable[static_cast<size_t>(z) * static_cast<size_t>(r.cols) + static_cast<size_t>(x)] = 1;
                ++r.walkableCount;
            }
        // A running 2D sum with one extra row and column of zeros at the front, so the recurrence
        // needs no border cases. Each entry is the one above plus the one to the left, minus the
        // overlap counted twice, plus the cell itself: in a fully walkable 2 by 2 grid the last
        // entry is 2 + 2 - 1 + 1 = 4. BoxWalkable reads it.
        const size_t stride = static_cast<size_t>(r.cols) + 1;
        r.walkableBefore.assign(stride * (static_cast<size_t>(r.rows) + 1), 0);
        for (size_t z = 0; z < static_cast<size_t>(r.rows); ++z)
            for (size_t x = 0; x < static_cast<size_t>(r.cols); ++x)
                r.walkableBefore[(z + 1) * stride + x + 1] =
                    r.walkableBefore[z * stride + x + 1] + r.walkableBefore[(z + 1) * stride + x] -
                    r.walkableBefore[z * stride + x] + r.walkable[z * static_cast<size_t>(r.cols) + x];
        nav.m_Regions.push_back(std::move(r));
    }
    return nav;
}

// Sums the counts taken while parsing, so blockers have no effect and places where regions overlap
// count once per region.
int NavArea::WalkableCellCount() const {
    int n = 0;
    for (const Region& r : m_Regions)
        n += r.walkableCount;
    return n;
}

// The test is made in the box's own space, so a turned box carves a turned shape. Local height is
// not compared, but y must still be passed because a tilted matrix mixes it into x and z. A point
// exactly on the border is covered.
bool NavBlocker::Covers(float x, float y, float z) const {
    Vector3 local = worldToLocal.MultiplyPoint3x4(Vector3(x, y, z)) - center;
    return std::fabs(local.x) <= halfSize.x && std::fabs(local.z) <= halfSize.z;
}

// Does not check the indices. With minX = -20 and cells of 0.25, column 0 has its centre at
// -19.875.
Vector3 NavArea::CellCentre(const Region& r, int64_t gx, int64_t gz) const {
    return Vector3(r.minX + (static_cast<float>(gx) + 0.5f) * m_CellSize, r.y,
                   r.minZ + (static_cast<float>(gz) + 0.5f) * m_CellSize);
}

// The bounds test comes first, so callers may pass neighbours of border cells, negative indices
// included, without checking them. Blockers are tested last because each costs a matrix transform.
bool NavArea::CellOpen(const Region& r, int64_t gx, int64_t gz, std::span<const NavBlocker> blockers) const {
    if (gx < 0 || gz < 0 || gx >= r.cols || gz >= r.rows) return false;
    if (!r.walkable[static_cast<size_t>(gz) * static_cast<size_t>(r.cols) + static_cast<size_t>(gx)])
        return false;
    if (blockers.empty()) return true;
    Vector3 c = CellCentre(r, gx, gz);
    for (const NavBlocker& b : blockers)
        if (b.Covers(c.x, c.y, c.z)) return false;
    return true;
}

// Visits cells in growing square rings around the point's cell and keeps the closest point on an
// open cell's square, not its centre. bestSqr is both input and output: only a strictly smaller
// distance replaces it, and outX and outZ are written only then.
bool NavArea::NearestInRegion(const Region& r, float x, float z, float limit, float& bestSqr, float& outX,
                              float& outZ, std::span<const NavBlocker> blockers) const {
    if (r.walkableCount == 0) return false;
    const float cs = m_CellSize;
    // The cell of the point (it may lie outside the grid).
    double fx = std::floor((double(x) - r.minX) / cs), fz = std::floor((double(z) - r.minZ) / cs);
    // A far-off point or a tiny cell can give a quotient beyond int64_t, and converting that would
    // be undefined, so it is clamped before the cast.
    fx = std::clamp(fx, -1e7, 1e7);
    fz = std::clamp(fz, -1e7, 1e7);
    const int64_t cx = static_cast<int64_t>(fx), cz = static_cast<int64_t>(fz);
    // The first ring that touches the grid.
    int64_t dxOut = std::max<int64_t>({0, -cx, cx - (r.cols - 1)});
    // For a point outside the grid the empty rings are skipped: with cx = -5 and cz inside the
    // rows, the search starts at ring 5.
    int64_t dzOut = std::max<int64_t>({0, -cz, cz - (r.rows - 1)});
    int64_t first = std::max(dxOut, dzOut);
    // One grid length past the first ring reaches the far side, which ends the loop even when no
    // cell is open and the limit is huge.
    int64_t last = first + std::max<int64_t>(r.cols, r.rows);
    float limitSqr = limit * limit;
    bool found = false;
    auto visit = [&](int64_t gx, int64_t gz) {
        if (!CellOpen(r, gx, gz, blockers)) return;
        float x0 = r.minX + static_cast<float>(gx) * cs, z0 = r.minZ + static_cast<float>(gz) * cs;
        // Clamping to the cell's square gives its closest point; a point already over the cell is
        // returned unchanged at distance 0.
        float px = std::clamp(x, x0, x0 + cs), pz = std::clamp(z, z0, z0 + cs);
        float d = (px - x) * (px - x) + (pz - z) * (pz - z);
        if (d <= limitSqr && d < bestSqr) {
            bestSqr = d;
            outX = px;
            outZ = pz;
            found = true;
        }
    };
    for (int64_t ring = first; ring <= last; ++ring) {
        // Every cell of this ring is at least (ring - 1) cells away; nothing beats a point on an open cell.
        float nearest = static_cast<float>(std::max<int64_t>(0, ring - 1)) * cs;
        // With cells of 0.25 and a bestSqr of 0.04, ring 2 is at least 0.25 away; 0.0625 exceeds
        // 0.04, so the search stops there.
        if (nearest > limit || nearest * nearest > bestSqr || bestSqr == 0.f) break;
        int64_t z0 = std::max<int64_t>(0, cz - ring), z1 = std::min<int64_t>(r.rows - 1, cz + ring);
        for (int64_t gz = z0; gz <= z1; ++gz) {
            // The first and last row of a ring are walked in full, the rows between only at their
            // two end columns, so cells of earlier rings are not visited again.
            bool edgeRow = gz == cz - ring || gz == cz + ring;
            if (edgeRow) {
                int64_t x0 = std::max<int64_t>(0, cx - ring), x1 = std::min<int64_t>(r.cols - 1, cx + ring);
                for (int64_t gx = x0; gx <= x1; ++gx)
                    visit(gx, gz);
            } else {
                if (cx - ring >= 0 && cx - ring < r.cols) visit(cx - ring, gz);
                if (ring > 0 && cx + ring >= 0 && cx + ring < r.cols) visit(cx + ring, gz);
            }
        }
    }
    return found;
}

// Each region is flat, so its height difference is fixed and only the rest of the distance is left
// for the horizontal search. With maxDistance 5 and a region 3 below the point, 25 - 9 = 16 leaves
// a horizontal limit of 4.
std::optional<NavHit> NavArea::NearestPoint(const Vector3& position, float maxDistance, int areaMask,
                                            std::span<const NavBlocker> blockers) const {
    // Written as a negation so that a NaN distance fails as well as a negative one. Infinity
    // passes and means no limit; the path search relies on that for its goal.
    if (!(maxDistance >= 0.f) || !std::isfinite(position.x) || !std::isfinite(position.y) ||
        !std::isfinite(position.z))
        return std::nullopt;
    std::optional<NavHit> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Region& r : m_Regions) {
        uint32_t bit = 1u << static_cast<uint32_t>(r.area);
        if ((static_cast<uint32_t>(areaMask) & bit) == 0) continue;
        float dy = position.y - r.y;
        float budget2 = maxDistance * maxDistance - dy * dy;
        if (budget2 < 0.f) continue;
        // An unlimited search gets a large finite limit here; its square overflows a float to
        // infinity, so no cell is turned away by distance.
        float limit = std::min(std::sqrt(budget2), std::isfinite(maxDistance) ? maxDistance : 1e30f);
        float horizontalSqr = std::numeric_limits<float>::infinity();
        float px = 0.f, pz = 0.f;
        if (!NearestInRegion(r, position.x, position.z, limit, horizontalSqr, px, pz, blockers)) continue;
        float distance = std::sqrt(horizontalSqr + dy * dy);
        // Checked again because the roots and sums above can round past maxDistance. At equal
        // distance the earlier region wins.
        if (distance > maxDistance || distance >= bestDistance) continue;
        bestDistance = distance;
        // The mask holds the area's bit, not its index; CellOfHit compares against the same form.
        best = NavHit{Vector3(px, r.y, pz), distance, static_cast<int>(bit)};
    }
    return best;
}

bool NavArea::IsWalkable(const Vector3& position, int areaMask, std::span<const NavBlocker> blockers) const {
    for (const Region& r : m_Regions) {
        if ((static_cast<uint32_t>(areaMask) & (1u << static_cast<uint32_t>(r.area))) == 0) continue;
        double fx = std::floor((double(position.x) - r.minX) / m_CellSize);
        double fz = std::floor((double(position.z) - r.minZ) / m_CellSize);
        // Compared as doubles before the cast, so positions far off the grid are dropped without
        // being converted to an integer.
        if (fx < 0 || fz < 0 || fx >= r.cols || fz >= r.rows) continue;
        if (CellOpen(r, static_cast<int64_t>(fx), static_cast<int64_t>(fz), blockers)) return true;
    }
    return false;
}

// Goes through the nearest point and back to its cell. region and cell are written only on
// success.
bool NavArea::NearestCell(const Vector3& p, float limit, int areaMask, std::span<const NavBlocker> blockers,
                          int& region, int64_t& cell) const {
    std::optional<NavHit> hit = NearestPoint(p, limit, areaMask, blockers);
    return hit && CellOfHit(*hit, blockers, region, cell);
}

// A hit carries no region index, so the region is found again by area bit and height. Regions
// sharing both are told apart by which one has an open cell under the hit. The blockers must be
// the ones used for the hit, or its cell may count as closed.
bool NavArea::CellOfHit(const NavHit& hit, std::span<const NavBlocker> blockers, int& region,
                        int64_t& cell) const {
    for (size_t i = 0; i < m_Regions.size(); ++i) {
        const Region& r = m_Regions[i];
        if (1 << r.area != hit.mask || std::fabs(r.y - hit.position.y) > 1e-4f) continue;
        // The hit lies on an open cell's edge at worst: take the open cell it touches.
        const int64_t gx0 = static_cast<int64_t>(std::floor((double(hit.position.x) - r.minX) / m_CellSize));
        const int64_t gz0 = static_cast<int64_t>(std::floor((double(hit.position.z) - r.minZ) / m_CellSize));
        // A hit clamped to a cell's far edge floors into the next cell. With minX = 0 and cells of
        // 0.25, column 3 ends at 1.0, and a hit at x = 1.0 floors to column 4; stepping back by
        // one finds column 3 again.
        for (int64_t dz = 0; dz >= -1; --dz)
            for (int64_t dx = 0; dx >= -1; --dx)
                if (CellOpen(r, gx0 + dx, gz0 + dz, blockers)) {
                    region = static_cast<int>(i);
                    // Undone elsewhere with cell % cols for the column and cell / cols for the
                    // row.
                    cell = (gz0 + dz) * r.cols + (gx0 + dx);
                    return true;
                }
    }
    return false;
}

// Both corners are inclusive. The cost is four table reads whatever the size of the box, but the
// table knows nothing of blockers, so the answer holds only without them.
bool NavArea::BoxWalkable(const Region& r, int64_t x0, int64_t z0, int64_t x1, int64_t z1) const {
    if (x0 < 0 || z0 < 0 || x1 >= r.cols || z1 >= r.rows || x0 > x1 || z0 > z1) return false;
    const int64_t stride = static_cast<int64_t>(r.cols) + 1;
    const auto before = [&](int64_t x, int64_t z) {
        return static_cast<int64_t>(r.walkableBefore[static_cast<size_t>(z * stride + x)]);
    };
    // Takes the columns left of the box and the rows before it off the total, then adds back the
    // part removed twice. For columns 2..4 and rows 1..2 of a fully walkable grid this is 15 - 6 -
    // 5 + 2 = 6, equal to 3 * 2.
    const int64_t open = before(x1 + 1, z1 + 1) - before(x0, z1 + 1) - before(x1 + 1, z0) + before(x0, z0);
    return open == (x1 - x0 + 1) * (z1 - z0 + 1);
}

// Tests samples along the line, at most about a quarter of a cell apart, including both ends.
// Height is ignored. Passing the same point twice turns it into a test of that one point, which
// the path code uses for the start.
bool NavArea::LineOpen(const Region& r, const Vector3& a, const Vector3& b,
                       std::span<const NavBlocker> blockers) const {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // A line of length 1 over cells of 0.25 gives 16 steps, so 17 samples.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (m_CellSize * 0.25f))));
    const auto cellOf = [&](int i, int64_t& gx, int64_t& gz) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const double x = double(a.x) + double(dx) * t, z = double(a.z) + double(dz) * t;
        gx = static_cast<int64_t>(std::floor((x - r.minX) / m_CellSize));
        gz = static_cast<int64_t>(std::floor((z - r.minZ) / m_CellSize));
    };
    // The box test is only a shortcut: when it fails, the line may still miss the closed cells in
    // the box, so the samples decide.
    if (blockers.empty()) {
        // The samples' cells move one way along each axis, from the first sample's to the last one's:
        // when every cell of the box they span is walkable, so is every sampled one.
        int64_t x0 = 0, z0 = 0, x1 = 0, z1 = 0;
        cellOf(0, x0, z0);
        cellOf(steps, x1, z1);
        if (BoxWalkable(r, std::min(x0, x1), std::min(z0, z1), std::max(x0, x1), std::max(z0, z1)))
            return true;
    }
    for (int i = 0; i <= steps; ++i) {
        int64_t gx = 0, gz = 0;
        cellOf(i, gx, gz);
        if (!CellOpen(r, gx, gz, blockers)) return false;
    }
    return true;
}

// Nothing is shorter than an open straight line, so a goal in sight on the same region needs no search:
// the path is the one the search would straighten to, the start and the walkable point nearest the goal.
bool NavArea::StraightPath(const Vector3& from, const NavHit& goal, int startRegion, int64_t startCell,
                           int goalRegion, NavPath& path, std::span<const NavBlocker> blockers) const {
    if (startRegion != goalRegion) return false;
    const Region& r = m_Regions[static_cast<size_t>(startRegion)];
    // CellOfHit matches heights with a small tolerance, so the region it picked may sit slightly
    // off the goal's height. The exact comparison leaves such a case to the full search.
    if (goal.position.y != r.y) return false;
    Vector3 startPoint = from;
    startPoint.y = r.y;
    // A start that is not over an open cell moves to the centre of its start cell. FindPathFrom
    // applies the same rule, so both ways begin a path at the same point.
    if (!LineOpen(r, startPoint, startPoint, blockers))
        startPoint = CellCentre(r, startCell % r.cols, startCell / r.cols);
    // The path is written only after this last test, so on false it is still empty for the search
    // that follows.
    if (!LineOpen(r, startPoint, goal.position, blockers)) return false;
    path.corners.push_back(startPoint);
    path.linkAt.push_back(-1);
    if (goal.position != startPoint) {
        path.corners.push_back(goal.position);
        path.linkAt.push_back(-1);
    }
    return true;
}

// The two-cell limit is a 3D distance: with cells of 0.25, a start 0.6 above the area counts as
// off it.
bool NavArea::FindPath(const Vector3& from, const Vector3& to, int areaMask, NavPath& path,
                       std::span<const NavBlocker> blockers) const {
    return FindPathFrom(from, NearestPoint(from, m_CellSize * 2.f, areaMask, blockers), to, areaMask, path,
                        blockers);
}

// Runs A* from the start cell to the goal cell, then straightens the result. Stages depend on each
// other's order: both ends must resolve to cells before the node arrays are allocated, and the
// straight-line attempt comes first because it avoids that allocation.
bool NavArea::FindPathFrom(const Vector3& from, const std::optional<NavHit>& fromHit, const Vector3& to,
                           int areaMask, NavPath& path, std::span<const NavBlocker> blockers) const {
    // Cleared before anything can fail, so a reused path holds no old corners when false is
    // returned.
    path.Clear();
    int startRegion = 0, goalRegion = 0;
    int64_t startCell = 0, goalCell = 0;
    if (!fromHit || !CellOfHit(*fromHit, blockers, startRegion, startCell)) return false;
    // The walkable point nearest the goal: where the path ends when the goal can be reached.
    const std::optional<NavHit> goalHit =
        NearestPoint(to, std::numeric_limits<float>::infinity(), areaMask, blockers);
    if (!goalHit || !CellOfHit(*goalHit, blockers, goalRegion, goalCell)) return false;
    if (StraightPath(from, *goalHit, startRegion, startCell, goalRegion, path, blockers)) return true;

    // One node per cell of every region, numbered region after region.
    std::vector<int64_t> offset(m_Regions.size() + 1, 0);
    for (size_t i = 0; i < m_Regions.size(); ++i)
        offset[i + 1] = offset[i] + static_cast<int64_t>(m_Regions[i].cols) * m_Regions[i].rows;
    // Finds the first offset above the node and steps back one. With regions of 100 and 50 cells
    // the offsets are 0, 100, 150, so node 120 belongs to region 1 as its cell 20.
    auto regionOf = [&](int64_t node) {
        return static_cast<int>(std::upper_bound(offset.begin(), offset.end(), node) - offset.begin()) - 1;
    };
    auto centreOf = [&](int64_t node) {
        const int ri = regionOf(node);
        const Region& r = m_Regions[static_cast<size_t>(ri)];
        const int64_t c = node - offset[static_cast<size_t>(ri)];
        return CellCentre(r, c % r.cols, c / r.cols);
    };

    // The links as edges between the cells nearest their ends.
    struct LinkEdge {
        int64_t from, to;
        int link;
        float cost;
    };
    std::vector<LinkEdge> linkEdges;
    for (size_t i = 0; i < m_Links.size(); ++i) {
        const NavLink& l = m_Links[i];
        int ra = 0, rb = 0;
        int64_t ca = 0, cb = 0;
        // Link ends are resolved for each search because the mask and blockers can close the cells
        // around them. A link with either end more than two cells from an open one is left out of
        // this search.
        if (!NearestCell(l.start, m_CellSize * 2.f, areaMask, blockers, ra, ca)) continue;
        if (!NearestCell(l.end, m_CellSize * 2.f, areaMask, blockers, rb, cb)) continue;
        const int64_t a = offset[static_cast<size_t>(ra)] + ca, b = offset[static_cast<size_t>(rb)] + cb;
        const float cost = Vector3::Distance(l.start, l.end);
        linkEdges.push_back({a, b, static_cast<int>(i), cost});
        if (l.bidirectional) linkEdges.push_back({b, a, static_cast<int>(i), cost});
    }

    const int64_t start = offset[static_cast<size_t>(startRegion)] + startCell;
    const int64_t goal = offset[static_cast<size_t>(goalRegion)] + goalCell;
    const Vector3 goalCentre = centreOf(goal);
    // The arrays below cover every cell of every region, so memory for a search grows with the
    // whole navigation, not with the path's length.
    const size_t nodeCount = static_cast<size_t>(offset.back());
    std::vector<float> cost(nodeCount, std::numeric_limits<float>::infinity());
    // -1 marks a node without a parent, which ends the walk back from the goal; in parentLink it
    // marks a step between neighbouring cells.
    std::vector<int64_t> parent(nodeCount, -1);
    std::vector<int> parentLink(nodeCount, -1);
    std::vector<uint8_t> closed(nodeCount, 0);
    // (estimate, order of insertion, node): equal estimates come out in insertion order.
    using Entry = std::tuple<float, uint64_t, int64_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    uint64_t order = 0;
    cost[static_cast<size_t>(start)] = 0.f;
    open.emplace(Vector3::Distance(centreOf(start), goalCentre), order++, start);
    // Tracks the closed node with the least straight distance to the goal, where the path ends if
    // the goal is not reached.
    int64_t nearest = start;
    float nearestLeft = Vector3::Distance(centreOf(start), goalCentre);
    const float diagonal = m_CellSize * 1.41421356f;
    while (!open.empty()) {
        const int64_t node = std::get<2>(open.top());
        open.pop();
        // A node is queued again each time its cost drops, instead of being moved within the
        // queue. The cheapest entry comes out first and the outdated ones are skipped here.
        if (closed[static_cast<size_t>(node)]) continue;
        closed[static_cast<size_t>(node)] = 1;
        const float left = Vector3::Distance(centreOf(node), goalCentre);
        if (left < nearestLeft) {
            nearestLeft = left;
            nearest = node;
        }
        // Must come after the node is marked closed, since that mark is how the code after the
        // loop knows the goal was reached.
        if (node == goal) break;
        const float here = cost[static_cast<size_t>(node)];
        auto relax = [&](int64_t next, float step, int link) {
            if (closed[static_cast<size_t>(next)]) return;
            const float through = here + step;
            if (through >= cost[static_cast<size_t>(next)]) return;
            cost[static_cast<size_t>(next)] = through;
            parent[static_cast<size_t>(next)] = node;
            parentLink[static_cast<size_t>(next)] = link;
            // The factor keeps the estimate slightly under the straight distance, so rounding in
            // the summed steps does not lift it above the real cost of walking over cells.
            open.emplace(through + 0.999f * Vector3::Distance(centreOf(next), goalCentre), order++, next);
        };
        const int ri = regionOf(node);
        const Region& r = m_Regions[static_cast<size_t>(ri)];
        const int64_t c = node - offset[static_cast<size_t>(ri)];
        const int64_t gx = c % r.cols, gz = c / r.cols;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dz == 0) continue;
                // Column -1 or cols is refused by the bounds test, which keeps a step off the
                // grid's side from wrapping into the neighbouring row's index.
                if (!CellOpen(r, gx + dx, gz + dz, blockers)) continue;
                // No cutting a corner past a closed cell.
                if (dx != 0 && dz != 0 &&
                    (!CellOpen(r, gx + dx, gz, blockers) || !CellOpen(r, gx, gz + dz, blockers)))
                    continue;
                relax(offset[static_cast<size_t>(ri)] + (gz + dz) * r.cols + gx + dx,
                      dx != 0 && dz != 0 ? diagonal : m_CellSize, -1);
            }
        for (const LinkEdge& e : linkEdges)
            if (e.from == node) relax(e.to, e.cost, e.link);
    }

    // When the goal is not closed, the queue has run dry and every node reached has been compared,
    // so nearest is the closest of them all.
    const int64_t end = closed[static_cast<size_t>(goal)] ? goal : nearest;
    path.partial = end != goal;
    std::vector<int64_t> nodes;
    for (int64_t n = end; n != -1; n = parent[static_cast<size_t>(n)])
        nodes.push_back(n);
    std::reverse(nodes.begin(), nodes.end());

    // Straighten each run of cells between links along lines of sight; a link's own ends are corners.
    Vector3 startPoint = from;
    startPoint.y = m_Regions[static_cast<size_t>(startRegion)].y;
    {
        const Region& r = m_Regions[static_cast<size_t>(startRegion)];
        if (!LineOpen(r, startPoint, startPoint, blockers)) startPoint = centreOf(start);
    }
    // A partial path ends at a cell centre, a complete one at the exact walkable point nearest the
    // target.
    const Vector3 endPoint = path.partial ? centreOf(end) : goalHit->position;
    auto addCorner = [&](const Vector3& p, int link) {
        path.corners.push_back(p);
        path.linkAt.push_back(link);
    };
    addCorner(startPoint, -1);
    size_t runStart = 0;
    Vector3 runFrom = startPoint;
    for (size_t i = 0; i <= nodes.size(); ++i) {
        // A run ends where the next node was entered through a link, or at the last node. For A,
        // B, C, then a link to D, E, the runs are A..C and D..E. Lines of sight are tested within
        // one run because each belongs to a single region's grid.
        const bool linkNext = i + 1 < nodes.size() && parentLink[static_cast<size_t>(nodes[i + 1])] >= 0;
        const bool last = i + 1 == nodes.size();
        if (i < nodes.size() && !linkNext && !last) continue;
        if (i == nodes.size()) break;
        // The run nodes[runStart .. i] lies in one region; it ends at a link start or at the end point.
        const Region& r = m_Regions[static_cast<size_t>(regionOf(nodes[i]))];
        const Vector3 runTo =
            linkNext ? m_Links[static_cast<size_t>(parentLink[static_cast<size_t>(nodes[i + 1])])].start
                     : endPoint;
        Vector3 at = runFrom;
        size_t k = runStart;
        while (!LineOpen(r, at, runTo, blockers) && k < i) {
            // The farthest cell centre still in sight.
            size_t far = k;
            // Does not stop at the first hidden cell, because a later one in the run can be in
            // sight again.
            for (size_t j = k + 1; j <= i; ++j)
                if (LineOpen(r, at, centreOf(nodes[j]), blockers)) far = j;
            // If no later cell is in sight, the path moves on by one cell anyway; without this the
            // loop would not end.
            if (far == k) far = k + 1;
            at = centreOf(nodes[far]);
            addCorner(at, -1);
            k = far;
        }
        if (linkNext) {
            const int link = parentLink[static_cast<size_t>(nodes[i + 1])];
            addCorner(runTo, link);
            runFrom = m_Links[static_cast<size_t>(link)].end;
            runStart = i + 1;
            // The link's end is the first corner of the next run.
            path.corners.push_back(runFrom);
            path.linkAt.push_back(-1);
        } else {
            addCorner(runTo, -1);
        }
    }
    // A start that is its own end: one corner is enough.
    if (path.corners.size() == 2 && path.corners[0] == path.corners[1]) {
        path.corners.pop_back();
        path.linkAt.pop_back();
    }
    // Also true for a partial path, so callers that need to arrive must look at path.partial.
    return true;
}

} // namespace engine
