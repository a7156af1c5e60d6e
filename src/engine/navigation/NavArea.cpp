#include "engine/navigation/NavArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"

namespace engine {

namespace {

// A navigation block may not ask for more cells than this per area (about 64 MB of cells).
constexpr int64_t kMaxCells = int64_t(1) << 26;

[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& what) {
    throw ContentError(source + ": navigation " + where + ": " + what);
}

float Number(const nlohmann::json& j, const std::string& source, const std::string& where) {
    if (!j.is_number()) Fail(source, where, "expected a number");
    float v = j.get<float>();
    if (!std::isfinite(v)) Fail(source, where, "expected a finite number");
    return v;
}

struct Point {
    float x, z;
};

bool Inside(const std::vector<Point>& poly, float x, float z) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        if ((a.z > z) != (b.z > z)) {
            float cross = (b.x - a.x) * (z - a.z) / (b.z - a.z) + a.x;
            if (x < cross) in = !in;
        }
    }
    return in;
}

float SqrDistanceToEdges(const std::vector<Point>& poly, float x, float z) {
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        float ax = poly[j].x, az = poly[j].z, bx = poly[i].x, bz = poly[i].z;
        float ex = bx - ax, ez = bz - az;
        float len2 = ex * ex + ez * ez;
        float t = len2 > 0.f ? std::clamp(((x - ax) * ex + (z - az) * ez) / len2, 0.f, 1.f) : 0.f;
        float dx = ax + ex * t - x, dz = az + ez * t - z;
        best = std::min(best, dx * dx + dz * dz);
    }
    return best;
}

} // namespace

NavArea NavArea::FromJson(const nlohmann::json& block, const std::string& source) {
    NavArea nav;
    if (!block.is_object()) Fail(source, "block", "expected an object");
    if (auto it = block.find("cellSize"); it != block.end()) nav.m_CellSize = Number(*it, source, "cellSize");
    if (!(nav.m_CellSize > 0.f)) Fail(source, "cellSize", "must be above 0");
    if (auto it = block.find("agentRadius"); it != block.end())
        nav.m_AgentRadius = Number(*it, source, "agentRadius");
    if (nav.m_AgentRadius < 0.f) Fail(source, "agentRadius", "must not be negative");
    auto areas = block.find("areas");
    if (areas == block.end()) return nav;
    if (!areas->is_array()) Fail(source, "areas", "expected an array");

    for (size_t i = 0; i < areas->size(); ++i) {
        const auto& a = (*areas)[i];
        std::string where = "areas[" + std::to_string(i) + "]";
        if (!a.is_object()) Fail(source, where, "expected an object");
        Region r;
        if (auto it = a.find("area"); it != a.end()) {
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
        double cols = std::ceil((double(maxX) - minX) / nav.m_CellSize);
        double rows = std::ceil((double(maxZ) - minZ) / nav.m_CellSize);
        if (cols * rows > double(kMaxCells)) Fail(source, where + ".polygon", "too large for the cell size");
        r.minX = minX;
        r.minZ = minZ;
        r.cols = std::max(1, static_cast<int>(cols));
        r.rows = std::max(1, static_cast<int>(rows));
        r.walkable.assign(static_cast<size_t>(r.cols) * static_cast<size_t>(r.rows), 0);
        const float clear2 = nav.m_AgentRadius * nav.m_AgentRadius;
        for (int z = 0; z < r.rows; ++z)
            for (int x = 0; x < r.cols; ++x) {
                float cx = minX + (static_cast<float>(x) + 0.5f) * nav.m_CellSize;
                float cz = minZ + (static_cast<float>(z) + 0.5f) * nav.m_CellSize;
                if (!Inside(corners, cx, cz)) continue;
                if (clear2 > 0.f && SqrDistanceToEdges(corners, cx, cz) < clear2) continue;
                r.walkable[static_cast<size_t>(z) * static_cast<size_t>(r.cols) + static_cast<size_t>(x)] = 1;
                ++r.walkableCount;
            }
        nav.m_Regions.push_back(std::move(r));
    }
    return nav;
}

int NavArea::WalkableCellCount() const {
    int n = 0;
    for (const Region& r : m_Regions)
        n += r.walkableCount;
    return n;
}

bool NavArea::NearestInRegion(const Region& r, float x, float z, float limit, float& bestSqr, float& outX,
                              float& outZ) const {
    if (r.walkableCount == 0) return false;
    const float cs = m_CellSize;
    // The cell of the point (it may lie outside the grid).
    double fx = std::floor((double(x) - r.minX) / cs), fz = std::floor((double(z) - r.minZ) / cs);
    fx = std::clamp(fx, -1e7, 1e7);
    fz = std::clamp(fz, -1e7, 1e7);
    const int64_t cx = static_cast<int64_t>(fx), cz = static_cast<int64_t>(fz);
    // The first ring that touches the grid.
    int64_t dxOut = std::max<int64_t>({0, -cx, cx - (r.cols - 1)});
    int64_t dzOut = std::max<int64_t>({0, -cz, cz - (r.rows - 1)});
    int64_t first = std::max(dxOut, dzOut);
    int64_t last = first + std::max<int64_t>(r.cols, r.rows);
    float limitSqr = limit * limit;
    bool found = false;
    auto visit = [&](int64_t gx, int64_t gz) {
        if (!r.walkable[static_cast<size_t>(gz) * static_cast<size_t>(r.cols) + static_cast<size_t>(gx)])
            return;
        float x0 = r.minX + static_cast<float>(gx) * cs, z0 = r.minZ + static_cast<float>(gz) * cs;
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
        // Every cell of this ring is at least (ring - 1) cells away.
        float nearest = static_cast<float>(std::max<int64_t>(0, ring - 1)) * cs;
        if (nearest > limit || nearest * nearest > bestSqr) break;
        int64_t z0 = std::max<int64_t>(0, cz - ring), z1 = std::min<int64_t>(r.rows - 1, cz + ring);
        for (int64_t gz = z0; gz <= z1; ++gz) {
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

std::optional<NavHit> NavArea::NearestPoint(const Vector3& position, float maxDistance, int areaMask) const {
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
        float limit = std::min(std::sqrt(budget2), std::isfinite(maxDistance) ? maxDistance : 1e30f);
        float horizontalSqr = std::numeric_limits<float>::infinity();
        float px = 0.f, pz = 0.f;
        if (!NearestInRegion(r, position.x, position.z, limit, horizontalSqr, px, pz)) continue;
        float distance = std::sqrt(horizontalSqr + dy * dy);
        if (distance > maxDistance || distance >= bestDistance) continue;
        bestDistance = distance;
        best = NavHit{Vector3(px, r.y, pz), distance, static_cast<int>(bit)};
    }
    return best;
}

bool NavArea::IsWalkable(const Vector3& position, int areaMask) const {
    for (const Region& r : m_Regions) {
        if ((static_cast<uint32_t>(areaMask) & (1u << static_cast<uint32_t>(r.area))) == 0) continue;
        double fx = std::floor((double(position.x) - r.minX) / m_CellSize);
        double fz = std::floor((double(position.z) - r.minZ) / m_CellSize);
        if (fx < 0 || fz < 0 || fx >= r.cols || fz >= r.rows) continue;
        if (r.walkable[static_cast<size_t>(fz) * static_cast<size_t>(r.cols) + static_cast<size_t>(fx)])
            return true;
    }
    return false;
}

} // namespace engine
