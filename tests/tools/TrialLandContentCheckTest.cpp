// The content check of the trial land: its tower, monster groups, enemy sets, talents and rewards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"
#include "game/data/battle/DRTrialLandRewardLib.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using tabletest::Cells;

// One layer row; the fixture's tower is difficulty 1 (layers 1, 2) and difficulty 2 (layer 3, opened by
// stage 1021).
Cells Layer(int difficulty, int layer, const char* groups = "1,2", const char* talent = "0", int unlock = 0) {
    // Numbers become text because a cell holds the text form of its column. With the defaults a
    // layer names the two monster groups the fixture has, no talent strategy and no unlock stage,
    // none of which is reported.
    return {{"PushTowerdifficulty", std::to_string(difficulty)},
            {"PushTowerlayers", std::to_string(layer)},
            {"PushTowermonstergroup", groups},
            {"PushTowertalent", talent},
            {"Difficultyunlocked", std::to_string(unlock)}};
}

// Holds the rows a test may want to break, all of them sound at first. A test changes one or more
// fields and then calls Lines(), which builds the tables from them, so a change made after that
// call has no effect on its result.
struct Fixture {
    // Row overrides by table, applied before the rows are added.
    Cells layer3 = Layer(2, 3, "1,2", "0", 1021);
    Cells layer2 = Layer(1, 2, "1,2", "1");
    // Two monster kinds are the most a set may have, so this row sits on the limit.
    Cells set2 = {{"MonsterInfo", "[10010,5][10020,6]"}};
    // Names both enemy sets the fixture adds, so neither reference is left open.
    Cells group2 = {{"MonsterConfiguration", "[2,100][1,50]"}};
    // The highest talent type allowed; the case below with 43 goes one past it.
    Cells talent2 = {{"TalentType", "42"}};
    Cells strategy = {{"Talentordinary", "1"}, {"Talentrare", "2"}};
    // The daily reward of difficulty 2. Its ClimbthetowerLayers is the row id of a layer, here row
    // 3, and its difficulty has to follow that of layer3 when a case changes it.
    Cells daily2 = {{"ClimbthetowerLayers", "3"}, {"PushTowerdifficulty", "2"}, {"Typeofactivity", "1"}};
    // Adds further rows after the fixed ones; left empty when a case needs none.
    std::function<void(tabletest::Tables&)> more;

    // The tables are local, so each call starts from nothing and no row of one case reaches the
    // next. The result keeps the check's own order.
    std::vector<std::string> Lines() const {
        tabletest::Tables t;
        t.Add<DRChapterStage>(1021);
        t.Add<DRBattleBaseRoadOfTrial>(1, Layer(1, 1)).Add<DRBattleBaseRoadOfTrial>(2, layer2);
        t.Add<DRBattleBaseRoadOfTrial>(3, layer3);
        t.Add<DRRoadOfTrialStrategy>(1, {{"MonsterConfiguration", "[1,100]"}})
            .Add<DRRoadOfTrialStrategy>(2, group2);
        t.Add<DRRoadOfTrialEnemyLib>(1, {{"MonsterInfo", "[10010,5]"}}).Add<DRRoadOfTrialEnemyLib>(2, set2);
        t.Add<DRRoadOfTrialTalentLib>(1, {{"TalentType", "0"}}).Add<DRRoadOfTrialTalentLib>(2, talent2);
        t.Add<DRRoadOfTrialTalentStrategy>(1, strategy);
        // Rows 1 and 2 are of Typeofactivity 1 and give difficulties 1 and 2 their daily reward.
        // Row 101 is of the other type and names no difficulty, which is accepted.
        t.Add<DRTrialLandRewardLib>(
             1, {{"ClimbthetowerLayers", "1"}, {"PushTowerdifficulty", "1"}, {"Typeofactivity", "1"}})
            .Add<DRTrialLandRewardLib>(2, daily2)
            .Add<DRTrialLandRewardLib>(101, {{"ClimbthetowerLayers", "2"}, {"Typeofactivity", "2"}});
        // Calling an empty std::function throws, so it is tested first.
        if (more) more(t);
        std::vector<std::string> lines;
        for (const ContentViolation& v : ContentCheck::CheckTrialLand(t.component))
            lines.push_back(v.ToString());
        return lines;
    }
};

// The ground for the cases below: they compare the full list of lines, so the unchanged fixture
// must give none.
TEST(TrialLandContentCheck, ATowerThatKeepsEveryRulePasses) {
    EXPECT_EQ(Fixture{}.Lines(), std::vector<std::string>{});
}

TEST(TrialLandContentCheck, EachBrokenRuleIsNamedByTableRowAndColumn) {
    // The lines are the complete result expected after the change, not a part of it, so a change
    // that sets off a second rule fails its case.
    struct Case {
        const char* name;
        std::function<void(Fixture&)> change;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a difficulty skipped",
         [](Fixture& f) {
             f.layer3 = Layer(3, 3, "1,2", "0", 1021);
             // The daily reward moves to difficulty 3 together with the layer. Left at 2, it would
             // leave difficulty 3 without a daily reward and add a second line.
             f.daily2 = {{"ClimbthetowerLayers", "3"}, {"PushTowerdifficulty", "3"}, {"Typeofactivity", "1"}};
         },
         {"BattleBaseRoadOfTrial row 3, PushTowerdifficulty: difficulty 3 follows difficulty 1: difficulty 2 "
          "has no layers"}},
        {"a layer twice",
         [](Fixture& f) { f.layer3 = Layer(1, 2); },
         {"BattleBaseRoadOfTrial row 3, PushTowerlayers: layer 2 stands twice (first in row 2)"}},
        {"a gap in the layers",
         [](Fixture& f) { f.layer3 = Layer(2, 4, "1,2", "0", 1021); },
         {"BattleBaseRoadOfTrial row 3, PushTowerlayers: layer 4 where layer 3 comes next: layers climb by "
          "one from 1 in table order"}},
        {"an unlock stage that is no chapter stage",
         [](Fixture& f) { f.layer3 = Layer(2, 3, "1,2", "0", 1099); },
         {"BattleBaseRoadOfTrial row 3, Difficultyunlocked: difficulty 2 opens by stage 1099, which has no "
          "ChapterStage row"}},
        {"one monster group",
         [](Fixture& f) { f.layer2 = Layer(1, 2, "1", "1"); },
         {"BattleBaseRoadOfTrial row 2, PushTowermonstergroup: 1 monster groups; a layer offers two"}},
        {"an unknown monster group",
         [](Fixture& f) { f.layer2 = Layer(1, 2, "1,7", "1"); },
         {"BattleBaseRoadOfTrial row 2, PushTowermonstergroup: monster group 7 has no RoadOfTrialStrategy "
          "row"}},
        {"an unknown talent strategy",
         [](Fixture& f) { f.layer2 = Layer(1, 2, "1,2", "5"); },
         {"BattleBaseRoadOfTrial row 2, PushTowertalent: talent strategy 5 has no RoadOfTrialTalentStrategy "
          "row"}},
        {"an unknown enemy set",
         [](Fixture& f) {
             // Replaces both sets of the group, so 9 is the one reference left and the one
             // reported.
             f.group2 = {{"MonsterConfiguration", "[9,100]"}};
         },
         {"RoadOfTrialStrategy row 2, MonsterConfiguration: enemy set 9 has no RoadOfTrialEnemyLib row"}},
        {"a set of three monster kinds",
         [](Fixture& f) {
             f.set2 = {{"MonsterInfo", "[10010,5][10020,6][30010,1]"}};
         },
         {"RoadOfTrialEnemyLib row 2, MonsterInfo: 3 monster kinds; the choice shows at most two"}},
        {"an unknown talent",
         [](Fixture& f) {
             // Talent 2 exists and 8 does not, so the line shows that each entry of the list is
             // looked up, not just the first.
             f.strategy = {{"Talentordinary", "1"}, {"Talentrare", "2,8"}};
         },
         {"RoadOfTrialTalentStrategy row 1, Talentrare: talent 8 has no RoadOfTrialTalentLib row"}},
        {"a talent type past 42",
         [](Fixture& f) {
             f.talent2 = {{"TalentType", "43"}};
         },
         {"RoadOfTrialTalentLib row 2, TalentType: talent type 43 is outside 0 to 42"}},
        {"a reward of no layer row",
         [](Fixture& f) {
             f.more = [](tabletest::Tables& t) {
                 // The tower has three layer rows, so row 6 is not there. The row is added under a
                 // new id and with Typeofactivity 2, which leaves the daily rewards as they were.
                 t.Add<DRTrialLandRewardLib>(102, {{"ClimbthetowerLayers", "6"}, {"Typeofactivity", "2"}});
             };
         },
         {"TrialLandRewardLib row 102, ClimbthetowerLayers: layer row 6 has no BattleBaseRoadOfTrial row"}},
        {"a difficulty without daily reward",
         [](Fixture& f) {
             // The row stays and still names a layer that exists, but its type no longer makes it
             // a daily reward. Difficulty 1 keeps its own in row 1.
             f.daily2 = {{"ClimbthetowerLayers", "3"}, {"PushTowerdifficulty", "2"}, {"Typeofactivity", "2"}};
         },
         {"BattleBaseRoadOfTrial row 3, PushTowerdifficulty: difficulty 2 has no daily reward (a "
          "TrialLandRewardLib row of Typeofactivity 1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that the changes do not add up.
        Fixture f;
        c.change(f);
        EXPECT_EQ(f.Lines(), c.lines);
    }
}

} // namespace
} // namespace game
