/*
 * Keeps the battle's counters in three function-local statics, created on first use and shared by
 * all callers until Reset empties them together.
 */
#include "game/skills/SkillHitTally.h"

namespace game {

namespace {
std::map<int, SkillHitTally::Counts>& Tally() {
    static std::map<int, SkillHitTally::Counts> tally;
    return tally;
}
std::map<int, SkillHitTally::Kept>& KeptTally() {
    static std::map<int, SkillHitTally::Kept> tally;
    return tally;
}
SkillHitTally::Squad& SquadTally() {
    static SkillHitTally::Squad tally;
    return tally;
}
} // namespace

// A killing hit counts as a hit as well, so kills stay within hits. The map's operator[] starts an
// unseen sign id at zero.
void SkillHitTally::Count(int skillSignID, bool killed) {
    Counts& counts = Tally()[skillSignID];
    ++counts.hits;
    if (killed) ++counts.kills;
}

void SkillHitTally::CountShot(int skillSignID) {
    ++Tally()[skillSignID].shots;
}

void SkillHitTally::CountKept(int skillSignID, int made, int hidden) {
    Kept& kept = KeptTally()[skillSignID];
    kept.made += made;
    kept.hidden += hidden;
}

// Hands out the live record, so callers add to its fields directly.
SkillHitTally::Squad& SkillHitTally::SquadCounts() {
    return SquadTally();
}

const std::map<int, SkillHitTally::Kept>& SkillHitTally::AllKept() {
    return KeptTally();
}

const std::map<int, SkillHitTally::Counts>& SkillHitTally::All() {
    return Tally();
}

void SkillHitTally::Reset() {
    Tally().clear();
    KeptTally().clear();
    SquadTally() = {};
}

} // namespace game
