#include "game/skills/SkillHitTally.h"

namespace game {

namespace {
std::map<int, SkillHitTally::Counts>& Tally() {
    static std::map<int, SkillHitTally::Counts> tally;
    return tally;
}
} // namespace

void SkillHitTally::Count(int skillSignID, bool killed) {
    Counts& counts = Tally()[skillSignID];
    ++counts.hits;
    if (killed) ++counts.kills;
}

void SkillHitTally::CountShot(int skillSignID) {
    ++Tally()[skillSignID].shots;
}

const std::map<int, SkillHitTally::Counts>& SkillHitTally::All() {
    return Tally();
}

void SkillHitTally::Reset() {
    Tally().clear();
}

} // namespace game
