#pragma once
// The running battle's shots and hits of each hero skill by sign id: the bullets its controllers showed,
// the hits of its bullets that reached a live enemy, and those that left it dead. A new skill pool (one per
// battle) starts it afresh; the pilot's report reads it.
#include <map>

namespace game {

class SkillHitTally {
public:
    struct Counts {
        int hits = 0;
        int kills = 0;
        int shots = 0;
    };
    static void Count(int skillSignID, bool killed);
    static void CountShot(int skillSignID);
    static const std::map<int, Counts>& All();
    static void Reset();
};

} // namespace game
