#include "game/battle/spawn/EnemySightIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Cells of 4 units: a sight of 10 meets about 36 of them. A field wider than 256 cells a side takes
// larger cells, so the grid never outgrows the enemies.
constexpr float kCell = 4.f;
constexpr int kMaxSide = 256;

} // namespace

void EnemySightIndex::Build(const std::vector<engine::Vector3>& positions,
                            const std::vector<uint8_t>& present) {
    m_Entries.clear();
    m_Cols = m_Rows = 0;
    m_Found.assign((positions.size() + 63) / 64, 0);
    float minX = 0.f, minZ = 0.f, maxX = 0.f, maxZ = 0.f;
    bool any = false;
    m_CellOf.assign(positions.size(), -1);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!present[i]) continue;
        const engine::Vector3& p = positions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.z)) continue;
        m_CellOf[i] = 0;
        if (!any) {
            minX = maxX = p.x;
            minZ = maxZ = p.z;
            any = true;
        } else {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
    }
    if (!any) return;
    const float extent = std::max(maxX - minX, maxZ - minZ);
    m_Cell = std::max(kCell, extent / static_cast<float>(kMaxSide - 1));
    m_MinX = minX;
    m_MinZ = minZ;
    // Every place maps to its cell by one product, here and in the queries alike, so both agree.
    m_InvCell = 1.f / m_Cell;
    m_Cols = static_cast<int>((maxX - minX) * m_InvCell) + 1;
    m_Rows = static_cast<int>((maxZ - minZ) * m_InvCell) + 1;
    m_Start.assign(static_cast<size_t>(m_Cols * m_Rows) + 1, 0);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (m_CellOf[i] < 0) continue;
        const engine::Vector3& p = positions[i];
        const int col = std::min(m_Cols - 1, static_cast<int>((p.x - m_MinX) * m_InvCell));
        const int row = std::min(m_Rows - 1, static_cast<int>((p.z - m_MinZ) * m_InvCell));
        m_CellOf[i] = row * m_Cols + col;
        ++m_Start[static_cast<size_t>(m_CellOf[i]) + 1];
    }
    for (size_t c = 1; c < m_Start.size(); ++c)
        m_Start[c] += m_Start[c - 1];
    m_Entries.resize(static_cast<size_t>(m_Start.back()));
    m_Fill.assign(m_Start.begin(), m_Start.end() - 1);
    for (size_t i = 0; i < positions.size(); ++i)
        if (m_CellOf[i] >= 0)
            m_Entries[static_cast<size_t>(m_Fill[static_cast<size_t>(m_CellOf[i])]++)] = {
                positions[i], static_cast<int>(i)};
}

void EnemySightIndex::Within(const engine::Vector3& center, float radius, std::vector<int>& out) const {
    out.clear();
    if (m_Entries.empty() || !(radius > 0.f)) return;
    const auto clampCol = [&](float x) {
        const float c = std::floor((x - m_MinX) * m_InvCell);
        return static_cast<int>(std::clamp(c, 0.f, static_cast<float>(m_Cols - 1)));
    };
    const auto clampRow = [&](float z) {
        const float r = std::floor((z - m_MinZ) * m_InvCell);
        return static_cast<int>(std::clamp(r, 0.f, static_cast<float>(m_Rows - 1)));
    };
    // Entirely beside the grid: nothing.
    const float maxX = m_MinX + static_cast<float>(m_Cols) * m_Cell;
    const float maxZ = m_MinZ + static_cast<float>(m_Rows) * m_Cell;
    if (center.x + radius < m_MinX || center.x - radius > maxX || center.z + radius < m_MinZ ||
        center.z - radius > maxZ)
        return;
    const float limit = radius * radius;
    const int c0 = clampCol(center.x - radius), c1 = clampCol(center.x + radius);
    const int r0 = clampRow(center.z - radius), r1 = clampRow(center.z + radius);
    // Every entry of the cells is measured and its bit set when it is in sight, without a branch on the
    // outcome; the words between the lowest and the highest entry met are read back.
    uint64_t* found = m_Found.data();
    int lowest = std::numeric_limits<int>::max(), highest = -1;
    size_t measured = 0;
    for (int row = r0; row <= r1; ++row) {
        const int base = row * m_Cols;
        const Entry* entry = m_Entries.data() + m_Start[static_cast<size_t>(base + c0)];
        const Entry* end = m_Entries.data() + m_Start[static_cast<size_t>(base + c1 + 1)];
        measured += static_cast<size_t>(end - entry);
        for (; entry != end; ++entry) {
            const int index = entry->index;
            const uint64_t in = (entry->position - center).SqrMagnitude() < limit ? 1u : 0u;
            found[index >> 6] |= in << (index & 63);
            lowest = std::min(lowest, index);
            highest = std::max(highest, index);
        }
    }
    // The bits come back ascending: the answer keeps the active list's order. It is written straight
    // into place, in room for every entry measured.
    if (highest < 0) return;
    out.resize(measured);
    int* next = out.data();
    for (int word = lowest >> 6; word <= highest >> 6; ++word) {
        uint64_t bits = found[word];
        found[word] = 0;
        while (bits != 0) {
            *next++ = word * 64 + std::countr_zero(bits);
            bits &= bits - 1;
        }
    }
    out.resize(static_cast<size_t>(next - out.data()));
}

} // namespace game
