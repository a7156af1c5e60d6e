#pragma once
// The running battle's shots and hits of each hero skill by sign id: the bullets its controllers showed,
// the hits of its bullets that reached a live enemy, and those that left it dead; the entities its
// controllers keep on the field (made, hidden); and what the buff and defence skills did for the squad
// (invincibility granted, shields given and broken, HP healed). A new skill pool (one per battle) starts
// it afresh; the pilot's report reads it.
#include <map>

namespace game {

class SkillHitTally {
public:
    struct Counts {
        int hits = 0;
        int kills = 0;
        int shots = 0;
    };
    struct Kept {
        int made = 0;
        int hidden = 0;
        int Live() const { return made - hidden; }
    };
    struct Squad {
        int invincible = 0;
        int shieldsGiven = 0;
        int shieldsBroken = 0;
        int healed = 0;
    };
    static void Count(int skillSignID, bool killed);
    static void CountShot(int skillSignID);
    static void CountKept(int skillSignID, int made, int hidden);
    static Squad& SquadCounts();
    static const std::map<int, Counts>& All();
    static const std::map<int, Kept>& AllKept();
    static void Reset();
};

} // namespace game
