// The content check of the boss rows' skills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

// Rows 41010 and 41020 are of type 4 and share skill 40011, which has a row, so the missing 2105
// of row 41010 is the single fault. Row 30010 names the missing 39999 but is of type 3, and the
// exact comparison shows that this check passes it over.
TEST(BossContentCheck, ABossSkillWithoutItsMonsterSkillRowIsNamedByRowAndColumn) {
    tabletest::Tables t;
    t.Add<DRMonsterSkill>(40011, Cells{{"SkillRange", "3,90"}})
        .Add<DRMonsterBase>(41010, Cells{{"MonsterType", "4"}, {"Skill", "40011,2105"}})
        .Add<DRMonsterBase>(41020, Cells{{"MonsterType", "4"}, {"Skill", "40011"}})
        .Add<DRMonsterBase>(30010, Cells{{"MonsterType", "3"}, {"Skill", "39999"}});
    std::vector<std::string> lines;
    for (const ContentViolation& v : ContentCheck::CheckBosses(t.component))
        lines.push_back(v.ToString());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "MonsterBase row 41010, Skill: monster skill 2105 is not in the MonsterSkill table"}));
}

} // namespace
} // namespace game
