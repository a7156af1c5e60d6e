#pragma once
// A uniform grid over the ground positions (x, z) of the active enemies, so that a sight query looks
// at the enemies of the cells its circle meets instead of every enemy. Entries are the enemies' places
// in the active list; a query hands back every entry that may lie within the radius (a superset: the
// caller measures the exact distance and restores the list order).
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

class EnemySightIndex {
public:
    // The grid of these positions; an entry with `present` false is left out.
    void Build(const std::vector<engine::Vector3>& positions, const std::vector<uint8_t>& present);
    // Every entry whose cell meets the square around the circle, into out (emptied first), in no
    // particular order.
    void Candidates(const engine::Vector3& center, float radius, std::vector<int>& out) const;
    bool Empty() const { return m_Entries.empty(); }

private:
    float m_MinX = 0.f, m_MinZ = 0.f, m_Cell = 4.f;
    int m_Cols = 0, m_Rows = 0;
    // Entries of cell c are m_Entries[m_Start[c] .. m_Start[c + 1]), ascending.
    std::vector<int> m_Start;
    std::vector<int> m_Entries;
    std::vector<int> m_CellOf;
};

} // namespace game
