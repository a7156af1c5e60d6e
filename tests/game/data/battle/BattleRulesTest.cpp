// The table-level battle rules: chest reward counts and battle items, stamina purchase prices, the
// enemy-skill choice and its timers, the road-of-trial wave check, the talent draw and monster
// strengthening by stage.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "BattleTableFixture.h"
#include "engine/Random.h"
#include "engine/core/Log.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/BattleChestRule.h"
#include "game/data/battle/BattleEnergyRule.h"
#include "game/data/battle/MonsterSkillChooser.h"
#include "game/data/battle/MonsterSkillTimer.h"
#include "game/data/battle/MonsterStrengthening.h"
#include "game/data/battle/RoadOfTrialWaveCheck.h"
#include "game/data/battle/TrialTalentDraw.h"

namespace game {
namespace {

using battletest::MakeRow;

// The first value of a row is its threshold, and it must be strictly below the fail count. With
// thresholds 0, 2 and 5, a count of 3 passes 0 and 2 and gives row 1; a count of 5 still gives row
// 1, since 5 is not below 5; a count of 6 gives row 2. When no threshold qualifies, as for 0 or
// -1, row 0 serves.
TEST(BattleChestRule, LoseTypeRowIsTheLastWhoseThresholdIsBelowTheFailCount) {
    const ListListInt loseType{{0, 100, 0, 0}, {2, 0, 100, 0}, {5, 0, 0, 100}};
    struct Case {
        int failCount;
        int row;
    };
    for (const Case c :
         {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{-1, 0}}) {
        EXPECT_EQ(BattleChestRule::LoseTypeRowIndex(loseType, c.failCount), c.row) << "fails " << c.failCount;
    }
    // Three fails select row 1, {2, 0, 100, 0}, and the weights are returned without the leading
    // threshold.
    EXPECT_EQ(BattleChestRule::LoseTypeWeights(loseType, 3), (ListInt{0, 100, 0}));
    // No row at all, or only rows without a threshold: nothing to choose from.
    EXPECT_EQ(BattleChestRule::LoseTypeRowIndex({}, 3), -1);
    EXPECT_EQ(BattleChestRule::LoseTypeRowIndex({{}}, 3), -1);
    EXPECT_TRUE(BattleChestRule::LoseTypeWeights({}, 3).empty());
    // Rows out of threshold order: still the last qualifying row in list order.
    EXPECT_EQ(BattleChestRule::LoseTypeRowIndex({{4, 1}, {1, 2}, {9, 3}}, 5), 1);
}

// The roll counts from 1 up to the sum, and each weight is taken off it until nothing is left. For
// {1, 2, 3}, roll 3 becomes 2 and then 0, so index 1; roll 4 becomes 3, 1 and -2, so index 2. Each
// index thus owns as many rolls as its weight, and a zero weight owns none.
TEST(BattleChestRule, WeightedIndexWalksTheRollDownThroughTheWeights) {
    struct Case {
        ListInt weights;
        int roll;
        int index;
    };
    // Index 0 is also the answer when no weight stops the walk: an empty list, zeros alone or a
    // roll beyond the sum. A caller cannot tell that from a real pick of the first entry.
    const std::vector<Case> cases = {
        {{1, 2, 3}, 1, 0}, {{1, 2, 3}, 2, 1}, {{1, 2, 3}, 3, 1}, {{1, 2, 3}, 4, 2}, {{1, 2, 3}, 6, 2},
        {{1, 2, 3}, 7, 0}, // past the sum: the weights run out
        {{0, 5, 0}, 1, 1}, {{0, 5, 0}, 5, 1}, {{0, 0, 4}, 1, 2}, {{}, 1, 0},        {{0, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleChestRule::WeightedIndex(c.weights, c.roll), c.index)
            << "roll " << c.roll << " over " << c.weights.size() << " weights";
    }
}

TEST(BattleChestRule, RewardCountAndBattleItemFollowTheirWeights) {
    // Each weight list has a single non-zero entry, so the results do not depend on the seed. One
    // fail picks row [0,0,100,0], whose weight index 1 gives count 3; three fails pick
    // [2,0,0,100], whose index 2 gives count 5. The item weights 0,5,0 give index 1, and battle
    // item ids count from 1, so item 2.
    const auto chest = MakeRow<DRBattleChest>(
        1,
        {{"BattleChestNum", "1,3,5"}, {"LoseType", "[0,0,100,0][2,0,0,100]"}, {"BattleItemWeight", "0,5,0"}});
    engine::RandomGenerator random(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(BattleChestRule::RewardCount(chest, 1, random), 3);
        EXPECT_EQ(BattleChestRule::RewardCount(chest, 3, random), 5);
        EXPECT_EQ(BattleChestRule::BattleItemId(chest, random), 2);
    }
    // A LoseType weight pointing past BattleChestNum, or no LoseType at all, gives no rewards.
    const auto shortChest = MakeRow<DRBattleChest>(2, {{"BattleChestNum", "1"}, {"LoseType", "[0,0,0,100]"}});
    EXPECT_EQ(BattleChestRule::RewardCount(shortChest, 1, random), 0);
    EXPECT_EQ(BattleChestRule::RewardCount(MakeRow<DRBattleChest>(3), 1, random), 0);
}

// The position in the price list is the daily total minus the purchases left: with 3 a day, 3 left
// gives position 0 and price 10, and 1 left gives position 2 and price 40. With 5 left the
// position would be -2 and is held at 0. A result of -1 means that no purchase is possible.
TEST(BattleEnergyRule, EachPurchaseOfTheDayCostsThePriceAtItsPosition) {
    const auto energy =
        MakeRow<DRBattleEnergy>(1001, {{"Diamondconsumptiontimes", "3"}, {"Diamondconsumption", "10,20,40"}});
    struct Case {
        int left;
        int price;
    };
    // 3 left is the first purchase of the day; 0 left allows none; 5 left (more purchases than prices)
    // keeps to the first price.
    for (const Case c : {Case{3, 10}, Case{2, 20}, Case{1, 40}, Case{0, -1}, Case{-2, -1}, Case{5, 10}}) {
        EXPECT_EQ(BattleEnergyRule::DiamondPurchasePrice(energy, c.left), c.price) << c.left << " left";
    }
    // One purchase is left here, but the row has no prices, so the answer is again -1 and no list
    // is read out of range.
    EXPECT_EQ(BattleEnergyRule::DiamondPurchasePrice(MakeRow<DRBattleEnergy>(1001), 1), -1);
}

// The defaults let a skill pass at health ratio 1 and distance 5, the values used by the priority
// test, so that priority alone decides there.
DRMonsterSkill Skill(int id, int priority, const std::string& releaseDis = "0,10",
                     const std::string& hp = "1") {
    return MakeRow<DRMonsterSkill>(
        id,
        {{"SkillPriority", std::to_string(priority)}, {"ReleaseDis", releaseDis}, {"HpTriggerValue", hp}});
}

// The search keeps the smallest priority seen so far, starting below 100, and returns the id of
// that skill, or 0 when nothing qualifies. Because a later skill must be strictly smaller to take
// over, list order settles ties.
TEST(MonsterSkillChooser, SmallestPriorityWinsStoppingAtOneAndNeverTakingAHundred) {
    const DRMonsterSkill p3 = Skill(1, 3), p2 = Skill(2, 2), p1 = Skill(3, 1), p1Later = Skill(4, 1);
    const DRMonsterSkill p100 = Skill(5, 100), p2Again = Skill(6, 2), p150 = Skill(7, 150);
    const DRMonsterSkill p0 = Skill(8, 0);
    struct Case {
        std::vector<const DRMonsterSkill*> skills;
        int chosen;
    };
    // In {p2, p0, p1} the 2 gives way to 0, and the 1 is then no smaller, so skill 8 stays. In
    // {p1, p0} the search has already ended at the 1, so the 0 is never considered and skill 3
    // wins. A null entry is skipped.
    const std::vector<Case> cases = {
        {{&p3, &p2}, 2},      {{&p2, &p3}, 2},      {{&p2, &p2Again}, 2}, // equal priorities: the earlier one
        {{&p1, &p1Later}, 3},                                             // priority 1 ends the search
        {{&p1, &p0}, 3},                                                  // even before a smaller one
        {{&p2, &p0, &p1}, 8}, {{&p3, &p1, &p2}, 3}, {{&p100}, 0},
        {{&p150, &p100}, 0},  {{&p100, &p3}, 1},    {{}, 0},
        {{nullptr, &p3}, 1},
    };
    // The expected value is a skill id, not a position in the list, and several cases share one,
    // so failures are told apart by case number.
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(MonsterSkillChooser::Choose(cases[i].skills, 1.f, 5.f), cases[i].chosen) << "case " << i;
    }
}

// HpTriggerValue is an upper bound, so the skill opens once health has dropped to half or lower;
// the two ReleaseDis values bound the distance from both sides.
TEST(MonsterSkillChooser, HealthAndDistanceBoundsAreInclusive) {
    const DRMonsterSkill ranged = Skill(1, 2, "3,8", "0.5");
    struct Case {
        float hpRatio;
        float distance;
        bool passes;
    };
    // The first three cases sit on the bounds or inside them. Each of the last three breaks a
    // single bound, which shows that health, near distance and far distance are tested separately.
    const std::vector<Case> cases = {
        {0.5f, 3.f, true},   {0.5f, 8.f, true},    {0.2f, 5.f, true},
        {0.51f, 5.f, false}, {0.5f, 2.99f, false}, {0.5f, 8.01f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonsterSkillChooser::PassesTests(ranged, c.hpRatio, c.distance), c.passes)
            << "hp " << c.hpRatio << " distance " << c.distance;
    }
    // A distance range of fewer than two values never passes instead of reading past the list.
    EXPECT_FALSE(MonsterSkillChooser::PassesTests(Skill(2, 2, "3"), 0.1f, 3.f));
    EXPECT_FALSE(MonsterSkillChooser::PassesTests(Skill(3, 2, ""), 0.1f, 0.f));
    // The choice skips skills that fail the tests.
    const DRMonsterSkill near = Skill(4, 1, "0,2");
    // The skill near has the better priority, 1, but reaches from 0 to 2 and so fails at distance
    // 5. The stop at priority 1 therefore applies to skills that pass the tests, and the ranged
    // skill with priority 2 is taken.
    EXPECT_EQ(MonsterSkillChooser::Choose({&near, &ranged}, 0.4f, 5.f), 1);
}

// The monster's list "0,30011" has an empty first slot, which is dropped so that no lookup is made
// for id 0.
TEST(MonsterSkillChooser, SkillListSkipsZerosAndTriggersDecideUsability) {
    EXPECT_EQ(MonsterSkillChooser::SkillIds(MakeRow<DRMonsterBase>(1, {{"Skill", "0,30011"}})),
              (std::vector<int>{30011}));

    engine::RandomGenerator random(3);
    // Sets just the two trigger columns; health, distance and priority play no part in IsUsable.
    auto trigger = [](int kind, int value) {
        return MakeRow<DRMonsterSkill>(
            9, {{"SkillTrigger", std::to_string(kind)}, {"TriggerValue", std::to_string(value)}});
    };
    // Kind 1 follows the flag passed by the caller and does not compare the trigger value here;
    // MonsterSkillTimer is what counts up to that value.
    EXPECT_TRUE(MonsterSkillChooser::IsUsable(trigger(1, 5), true, random));
    EXPECT_FALSE(MonsterSkillChooser::IsUsable(trigger(1, 5), false, random));
    // Kind 3 ignores the flag and goes by the value: 1 is usable and 0 is not, even with the flag
    // set. Kind 4 is refused with the flag set and a value of 100.
    EXPECT_TRUE(MonsterSkillChooser::IsUsable(trigger(3, 1), false, random));
    EXPECT_FALSE(MonsterSkillChooser::IsUsable(trigger(3, 0), true, random));
    EXPECT_FALSE(MonsterSkillChooser::IsUsable(trigger(4, 100), true, random));
    // Kind 2 draws from the generator. The values 101 and 0 lie at the ends where the draw cannot
    // change the outcome, so 200 tries must agree whatever the seed.
    int sure = 0, never = 0;
    for (int i = 0; i < 200; ++i) {
        sure += MonsterSkillChooser::IsUsable(trigger(2, 101), false, random) ? 1 : 0;
        never += MonsterSkillChooser::IsUsable(trigger(2, 0), false, random) ? 1 : 0;
    }
    EXPECT_EQ(sure, 200);
    EXPECT_EQ(never, 0);
}

// A new timer is ready at once. Use sets it back to minus the duration, -2, and it then has to
// climb to the trigger value 5, which takes 7 seconds. A step of 0.25 is exact in binary, so 27
// steps give 4.75 and the 28th gives exactly 5, without rounding drift.
TEST(MonsterSkillTimer, CooldownSkillIsReadyAtOnceAndAgainDurationPlusTriggerAfterUse) {
    const auto skill = MakeRow<DRMonsterSkill>(30011, {{"TriggerValue", "5"}, {"SkillDuration", "2"}});
    MonsterSkillTimer timer(skill);
    const float trigger = MonsterSkillTimer::EffectiveTriggerValue(skill, 0.f, 0.f);
    EXPECT_FLOAT_EQ(trigger, 5.f);
    EXPECT_TRUE(timer.IsReady(trigger));
    timer.Use();
    EXPECT_FLOAT_EQ(timer.Timer(), -2.f);
    for (int i = 0; i < 27; ++i)
        timer.Update(0.25f, trigger); // 6.75 seconds
    EXPECT_FALSE(timer.IsReady(trigger));
    timer.Update(0.25f, trigger); // 7 seconds
    EXPECT_TRUE(timer.IsReady(trigger));
    timer.Update(10.f, trigger);
    EXPECT_FLOAT_EQ(timer.Timer(), 5.f) << "the timer stops growing once ready";
}

// The percentage is taken off first and the seconds after it: 10 less 20 percent is 8, less 1
// second is 7. A reduction of 0.8 ends at 5, half the base value, and a negative percentage counts
// as none, so -0.5 with 2 seconds gives 8.
TEST(MonsterSkillTimer, ReductionsAreClampedAndUltimateCooldownsWaitForTheUltimate) {
    const auto skill = MakeRow<DRMonsterSkill>(40012, {{"TriggerValue", "10"}, {"SkillDuration", "0"}});
    struct Case {
        float percent;
        float seconds;
        float trigger;
    };
    for (const Case c :
         {Case{0.f, 0.f, 10.f}, Case{0.2f, 1.f, 7.f}, Case{0.8f, 0.f, 5.f}, Case{-0.5f, 2.f, 8.f}}) {
        EXPECT_FLOAT_EQ(MonsterSkillTimer::EffectiveTriggerValue(skill, c.percent, c.seconds), c.trigger);
    }
    // No column in either row marks an ultimate skill; the ids 40012 and 40011 make the
    // difference.
    EXPECT_TRUE(MonsterSkillTimer::IsUltimate(skill));
    EXPECT_FALSE(MonsterSkillTimer::IsUltimate(MakeRow<DRMonsterSkill>(40011)));
    MonsterSkillTimer timer(skill);
    timer.Use();
    // The duration is 0, so Use leaves the timer at 0. The last argument says whether an
    // ultimate's cooldown may run: with false these 4 seconds are lost, with true the next 4 are
    // counted.
    timer.Update(4.f, 10.f, false);
    EXPECT_FLOAT_EQ(timer.Timer(), 0.f);
    timer.Update(4.f, 10.f, true);
    EXPECT_FLOAT_EQ(timer.Timer(), 4.f);

    MonsterSkillTimer ordinary(MakeRow<DRMonsterSkill>(40011, {{"TriggerValue", "10"}}));
    ordinary.Use();
    // The same call with false still adds the 4 seconds, since skill 40011 is not an ultimate.
    ordinary.Update(4.f, 10.f, false);
    EXPECT_FLOAT_EQ(ordinary.Timer(), 4.f) << "only ultimate skills wait";
}

// The four waves hold 7, 6, 8 and 7 values. The second and third are dropped, one for being too
// short and one for being too long, and each writes its own error with the library id, so the
// target of 21 comes from the first and last waves alone.
TEST(RoadOfTrialWaveCheck, WavesWithoutSevenValuesAreLoggedAndLeftOutOfTheTarget) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    const auto library = MakeRow<DRRoadOfTrialEnemyLib>(
        701, {{"NaturalRefresh", "[10,2,5,0,3,0,2][8,1,5,0,3,0][4,0,5,0,3,0,2,9][6,3,5,0,3,0,1]"}});
    EXPECT_EQ(RoadOfTrialWaveCheck::TargetEnemyNumber(library), 21);
    EXPECT_EQ(sink.TextsAt(engine::LogLevel::Error),
              (std::vector<std::string>{"战斗配置id=701数据有问题,每波怪物配置参数必须是7个！",
                                        "战斗配置id=701数据有问题,每波怪物配置参数必须是7个！"}));
    sink.Clear();
    // A library without waves has a target of 0 and is not treated as bad data, so nothing is
    // logged.
    EXPECT_EQ(RoadOfTrialWaveCheck::TargetEnemyNumber(MakeRow<DRRoadOfTrialEnemyLib>(702)), 0);
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0u);
}

// Supplies the talents from a map, so most draws run without a loaded table. Role 0 marks a talent
// open to any hero, while another value ties it to the hero with that id.
class TrialTalentDrawTest : public ::testing::Test {
protected:
    // Talents 1..4 for the squad, 5 for hero 1001, 6 for hero 1002; the rare ones are 11..13.
    TrialTalentDrawTest() {
        // The weights are all equal, so no talent is favoured within its pool and the tests can
        // assert membership but not a certain card.
        for (int id : {1, 2, 3, 4, 11, 12, 13})
            Add(id, 0, 10);
        Add(5, 1001, 10);
        Add(6, 1002, 10);
    }
    // emplace keeps the first row for an id, so adding the same id again would change nothing.
    void Add(int id, int role, int weight) {
        m_Talents.emplace(id,
                          MakeRow<DRRoadOfTrialTalentLib>(id, {{"TalentRole", std::to_string(role)},
                                                               {"TalentWeights", std::to_string(weight)}}));
    }
    // Returns null for an unknown id, as the draw expects. The row pointers stay valid while
    // talents are added, because std::map does not move its nodes, but the function captures this
    // and must not outlive the fixture.
    TrialTalentDraw::TalentLookup Lookup() const {
        return [this](int id) -> const DRRoadOfTrialTalentLib* {
            auto it = m_Talents.find(id);
            return it == m_Talents.end() ? nullptr : &it->second;
        };
    }
    // The two weights belong to the ordinary and the rare pool in that order; the other arguments
    // list the talent ids of each pool.
    static DRRoadOfTrialTalentStrategy Strategy(const std::string& weights, const std::string& ordinary,
                                                const std::string& rare) {
        return MakeRow<DRRoadOfTrialTalentStrategy>(
            1, {{"TalentWeights", weights}, {"Talentordinary", ordinary}, {"Talentrare", rare}});
    }
    static bool In(int id, std::initializer_list<int> ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    std::map<int, DRRoadOfTrialTalentLib> m_Talents;
};

// Three cards are asked for, one of them forced to be rare. That one comes first, and the weights
// 100,0 then send the other two to the ordinary pool. The cards must differ, so a drawn talent
// leaves the choice.
TEST_F(TrialTalentDrawTest, RareCardsComeFirstThenThePoolTheWeightsPick) {
    const auto strategy = Strategy("100,0", "1,2,3,4", "11,12,13");
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::RandomGenerator random(seed);
        const auto result = TrialTalentDraw::Draw(strategy, 3, 1, {}, 1001, Lookup(), random);
        ASSERT_TRUE(result.Success) << result.Error;
        ASSERT_EQ(result.TalentIds.size(), 3u);
        EXPECT_TRUE(In(result.TalentIds[0], {11, 12, 13}));
        EXPECT_TRUE(In(result.TalentIds[1], {1, 2, 3, 4}));
        EXPECT_TRUE(In(result.TalentIds[2], {1, 2, 3, 4}));
        EXPECT_NE(result.TalentIds[1], result.TalentIds[2]);
    }
    // Pool weights [0, 100]: every card is rare.
    engine::RandomGenerator random(5);
    // No rare card is forced here, so the weights alone bring all three, and the pool 11, 12, 13
    // is used up exactly.
    const auto rare =
        TrialTalentDraw::Draw(Strategy("0,100", "1,2", "11,12,13"), 3, 0, {}, 1001, Lookup(), random);
    ASSERT_TRUE(rare.Success);
    for (int id : rare.TalentIds)
        EXPECT_TRUE(In(id, {11, 12, 13}));
}

// A forced 13 leaves 1, 5 and 12 in the ordinary pool for the other three cards. A forced 12 also
// removes it from the ordinary pool, leaving 1 and 5, and the last card falls back to the rare 13.
// Both ways end with the same four talents, so the full set can be compared for each seed.
TEST_F(TrialTalentDrawTest, HeldTalentsOtherHeroesTalentsAndRepeatsAreNeverOffered) {
    // Talent 2 is held and 6 belongs to another hero; 5 is the main hero's own; 12 is in both pools.
    const auto strategy = Strategy("100,0", "1,2,5,6,12", "12,13");
    for (uint64_t seed = 0; seed < 30; ++seed) {
        engine::RandomGenerator random(seed);
        const auto result = TrialTalentDraw::Draw(strategy, 4, 1, {2}, 1001, Lookup(), random);
        ASSERT_TRUE(result.Success) << result.Error;
        const std::set<int> unique(result.TalentIds.begin(), result.TalentIds.end());
        EXPECT_EQ(unique.size(), 4u) << "seed " << seed;
        EXPECT_EQ(unique.count(2), 0u);
        EXPECT_EQ(unique.count(6), 0u);
        // With talent 2 and 6 out, the four cards are exactly what is left: 1, 5, 12, 13.
        EXPECT_EQ(unique, (std::set<int>{1, 5, 12, 13}));
    }
}

TEST_F(TrialTalentDrawTest, AnEmptyPoolGivesWayToTheOtherAndOnlyAForcedRareCardOrBothPoolsEmptyFail) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    engine::RandomGenerator random(1);
    // The weights point at the ordinary pool, which is empty, so both cards come from the rare one
    // although none was forced.
    const auto fallback =
        TrialTalentDraw::Draw(Strategy("100,0", "", "11,12"), 2, 0, {}, 1001, Lookup(), random);
    ASSERT_TRUE(fallback.Success);
    EXPECT_EQ(std::set<int>(fallback.TalentIds.begin(), fallback.TalentIds.end()), (std::set<int>{11, 12}));
    // The weights pick the rare pool for every card; once it is used up the ordinary pool serves.
    const auto toOrdinary =
        TrialTalentDraw::Draw(Strategy("0,100", "1,2", "11"), 3, 0, {}, 1001, Lookup(), random);
    ASSERT_TRUE(toOrdinary.Success) << toOrdinary.Error;
    // The rare pool holds 11 alone, so it must be the first card; talents 1 and 2 follow in an
    // order that depends on the draw.
    EXPECT_EQ(toOrdinary.TalentIds[0], 11);
    EXPECT_EQ(std::set<int>(toOrdinary.TalentIds.begin(), toOrdinary.TalentIds.end()),
              (std::set<int>{1, 2, 11}));

    // Two talents exist for three cards: 11 fills the forced place, 1 follows, and the third draw
    // finds both pools empty.
    const auto failed = TrialTalentDraw::Draw(Strategy("100,0", "1", "11"), 3, 1, {}, 1001, Lookup(), random);
    EXPECT_FALSE(failed.Success);
    EXPECT_EQ(failed.Error, "没有符合条件的天赋了");
    // A failed draw still returns the cards it had drawn, so callers must look at Success and not
    // at whether the list is empty.
    EXPECT_EQ(failed.TalentIds, (std::vector<int>{11, 1}));
    // A single entry also shows that the two draws above, which switched pools, logged no error.
    EXPECT_EQ(sink.TextsAt(engine::LogLevel::Error), (std::vector<std::string>{"没有符合条件的天赋了"}));

    // The forced rare card has no fallback: the ordinary pool still holds two talents, yet the
    // draw stops before its first card.
    const auto noRare = TrialTalentDraw::Draw(Strategy("100,0", "1,2", ""), 2, 1, {}, 1001, Lookup(), random);
    EXPECT_FALSE(noRare.Success);
    EXPECT_TRUE(noRare.TalentIds.empty());
}

// TableLookup reads through the shared component, so SetComponent has to come before the draw.
// Talent 11 is added without a weight and is still drawn, being the only candidate for the forced
// rare card.
TEST(TrialTalentDraw, TableLookupReadsTheLoadedTalentTable) {
    battletest::Tables tables;
    tables.Add<DRRoadOfTrialTalentLib>(1, {{"TalentWeights", "10"}}).Add<DRRoadOfTrialTalentLib>(11);
    DataTableUtility::SetComponent(&tables.component);
    engine::RandomGenerator random(2);
    const auto result = TrialTalentDraw::Draw(
        MakeRow<DRRoadOfTrialTalentStrategy>(
            1, {{"TalentWeights", "100,0"}, {"Talentordinary", "1,9"}, {"Talentrare", "11"}}),
        2, 1, {}, 1001, TrialTalentDraw::TableLookup(), random);
    // The tables are local to this test, so the shared pointer is cleared before they go out of
    // scope.
    DataTableUtility::SetComponent(nullptr);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.TalentIds, (std::vector<int>{11, 1})) << "talent 9 has no row and is never offered";
}

// Unlike the chest rule's function of the same name, this one makes its own roll from the
// generator. It answers 0 for zeros alone and for an empty list as well, so the caller must know
// that the list has entries before using the index.
TEST(TrialTalentDraw, WeightedIndexNeverPicksAZeroWeight) {
    for (uint64_t seed = 0; seed < 50; ++seed) {
        engine::RandomGenerator random(seed);
        EXPECT_EQ(TrialTalentDraw::WeightedIndex({0, 0, 5}, random), 2);
        EXPECT_EQ(TrialTalentDraw::WeightedIndex({0, 0}, random), 0);
        EXPECT_EQ(TrialTalentDraw::WeightedIndex({}, random), 0);
        EXPECT_NE(TrialTalentDraw::WeightedIndex({3, 0, 4}, random), 1);
    }
}

// Each attribute is multiplied by its own factor, and the factors differ so that a mix-up would
// show: attack 30 × 1.5 = 45, crit boost 150 × 1.1 = 165. Attack speed is scaled too, 2 × 0.5 = 1;
// it is the two movement speeds that are left alone. A factor of 0 wipes the attribute out, as
// with crit resist.
TEST(MonsterStrengthening, StageFactorsScaleEveryAttributeButTheSpeeds) {
    const auto monster = MakeRow<DRMonsterBase>(10030, {{"Attack", "30"},
                                                        {"AttackSpeed", "2"},
                                                        {"Hp", "800"},
                                                        {"Defense", "5"},
                                                        {"Shield", "4"},
                                                        {"CritRate", "10"},
                                                        {"CritBoost", "150"},
                                                        {"CritResist", "20"},
                                                        {"MoveSpeed", "1.8"},
                                                        {"MoveSpeed1", "3"}});
    const auto difficulty = MakeRow<DRStageDifficulty>(1021, {{"AttackAdd", "1.5"},
                                                              {"HpAdd", "2"},
                                                              {"AttackSpeedAdd", "0.5"},
                                                              {"DefenseAdd", "3"},
                                                              {"ShieldAdd", "0.25"},
                                                              {"CritRateAdd", "2"},
                                                              {"CritBoostAdd", "1.1"},
                                                              {"CritResistAdd", "0"},
                                                              {"MoveSpeedAdd", "1.2"}});
    // Without explicit health values the monster starts full: Hp and MaxHp both come from the
    // row's 800, doubled.
    const auto a = MonsterStrengthening::Apply(monster, difficulty);
    EXPECT_FLOAT_EQ(a.Attack, 45.f);
    EXPECT_FLOAT_EQ(a.AttackSpeed, 1.f);
    EXPECT_FLOAT_EQ(a.MaxHp, 1600.f);
    EXPECT_FLOAT_EQ(a.Hp, 1600.f);
    EXPECT_FLOAT_EQ(a.Defense, 15.f);
    EXPECT_FLOAT_EQ(a.Shield, 1.f);
    EXPECT_FLOAT_EQ(a.CritRate, 20.f);
    EXPECT_FLOAT_EQ(a.CritBoost, 165.f);
    EXPECT_FLOAT_EQ(a.CritResist, 0.f);
    // Walking and running speed keep the values of their columns, and the stage factor 1.2 is
    // handed on separately as MoveSpeedMultiple. Multiplying it in here as well would apply it
    // twice for a user of that field.
    EXPECT_FLOAT_EQ(a.MoveSpeed, 1.8f);
    EXPECT_FLOAT_EQ(a.RunSpeed, 3.f);
    EXPECT_FLOAT_EQ(a.MoveSpeedMultiple, 1.2f);

    // The two extra arguments replace the row's 800 as maximum and current health, and both are
    // still scaled by 2: 300 becomes 600 and 120 becomes 240, so a wounded monster keeps its share
    // of health.
    const auto explicitHp = MonsterStrengthening::Apply(monster, difficulty, 300.f, 120.f);
    EXPECT_FLOAT_EQ(explicitHp.MaxHp, 600.f);
    EXPECT_FLOAT_EQ(explicitHp.Hp, 240.f);
}

} // namespace
} // namespace game
