#pragma once
// A uniform grid over the ground positions (x, z) of the active enemies, so that a sight query looks
// at the enemies of the cells its circle meets instead of every enemy. Entries are the enemies' places
// in the active list, kept with the positions the grid was built from: a query measures those, so it
// touches no enemy that lies out of sight.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

class EnemySightIndex {
public:
    // The grid of these positions; an entry with `present` false is left out.
    void Build(const std::vector<engine::Vector3>& positions, const std::vector<uint8_t>& present);
    // Every entry whose position is strictly closer than radius to center (measured in three
    // dimensions, as (position - center).SqrMagnitude() < radius * radius), into out (emptied first),
    // ascending.
    void Within(const engine::Vector3& center, float radius, std::vector<int>& out) const;
    bool Empty() const { return m_Entries.empty(); }

private:
    struct Entry {
        engine::Vector3 position;
        int index;
    };
    float m_MinX = 0.f, m_MinZ = 0.f, m_Cell = 4.f, m_InvCell = 0.25f;
    int m_Cols = 0, m_Rows = 0;
    // Entries of cell c are m_Entries[m_Start[c] .. m_Start[c + 1]), ascending by index.
    std::vector<int> m_Start;
    std::vector<Entry> m_Entries;
    std::vector<int> m_CellOf;
    std::vector<int> m_Fill;
    // One bit per position: a query marks what it finds and reads the bits back in ascending order,
    // leaving every word clear again.
    mutable std::vector<uint64_t> m_Found;
};

} // namespace game
