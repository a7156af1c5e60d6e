#pragma once
// The counts of a hero skill's rows that the game makes that many things of, held to what a battle
// shows: a volley makes one bullet per BulletCount, and a chaining bullet one hop (a point of its line)
// per PenetrateCount. The shipped rows stay far below (51 bullets and 3 hops at most).
#include <vector>

#include "game/data/DataRow.h"

namespace game::skillcounts {

inline constexpr int MaxVolleyBullets = 100;
// -1 is a bullet that passes every enemy.
inline constexpr int UnlimitedPenetration = -1;
inline constexpr int MaxPenetration = 100;

inline void Check(const std::vector<int>& bulletCount, const std::vector<int>& penetrateCount) {
    datarow::CheckCounts("BulletCount", bulletCount, 0, MaxVolleyBullets, "the bullets of one volley");
    datarow::CheckCounts("PenetrateCount", penetrateCount, UnlimitedPenetration, MaxPenetration,
                         "the enemies one bullet passes or chains to (-1: every one)");
}

} // namespace game::skillcounts
