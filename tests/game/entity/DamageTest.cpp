// The damage formula on seeded draws (spread first, then the crit roll), and the damage record's copy
// and crit read-outs.
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/core/Num.h"
#include "game/entity/DamageFormula.h"
#include "game/entity/DamageInfo.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

// One row of the table. The expected result is a function because it depends on the spread drawn
// for each seed.
struct FormulaCase {
    const char* what;
    int attack, critRate, critBoost, defense, critResist;
    // The result from the spread r drawn first (0..5).
    std::function<int(int)> expected;
};

// The factor in percent is boost less resist, at least 100: 130 - 30 gives 100, 131 - 30 gives
// 101, and 120 - 30 gives 90, raised to 100. Base damage is attack less defence, at least 0, so 50
// against 80 leaves the spread alone.
TEST(DamageFormulaTest, TheSpreadIsDrawnBeforeTheCritAndMultipliedWithTheBase) {
    const std::vector<FormulaCase> cases = {
        {"attack below defence deals the spread only", 50, 0, 0, 80, 0, [](int r) { return r; }},
        {"a crit of boost 150 multiplies base and spread by 1.5", 200, 100, 150, 50, 0,
         [](int r) { return engine::Num::TruncToInt(1.5f * float(150 + r)); }},
        {"a factor of exactly 100 deals x1.0", 100, 100, 130, 0, 30, [](int r) { return 100 + r; }},
        {"a factor of 101 deals x1.01", 100, 100, 131, 0, 30,
         [](int r) { return engine::Num::TruncToInt(1.01f * float(100 + r)); }},
        {"boost 120 with resist 30 is raised to the plain value", 100, 100, 120, 0, 30,
         [](int r) { return 100 + r; }},
    };
    std::set<int> crits;
    for (const FormulaCase& c : cases) {
        for (uint64_t seed = 0; seed < 40; ++seed) {
            // The test draws the spread itself, then seeds again with the same value so that the
            // formula meets the same draw. Range leaves out its upper bound, giving 0 to 5. A
            // formula that rolled the crit first would get another spread and fail.
            engine::Random::Seed(seed);
            const int spread = engine::Random::Range(0, 6);
            engine::Random::Seed(seed);
            bool isCrit = false;
            const int got =
                DamageFormula::GetDamage(c.attack, c.critRate, c.critBoost, c.defense, c.critResist, isCrit);
            EXPECT_EQ(got, c.expected(spread)) << c.what << ", seed " << seed;
            // The rates here are only 0 and 100. The roll runs from 1 to 100, so 0 can never meet
            // it and 100 always does.
            EXPECT_EQ(isCrit, c.critRate >= 100) << c.what;
            if (c.critBoost == 150) crits.insert(got);
        }
    }
    // Proves that the 40 seeds reach all six spreads. For example, 1.5 x 151 is 226.5 and becomes
    // 226, so the fraction is cut after the spread has been multiplied.
    EXPECT_EQ(crits, (std::set<int>{225, 226, 228, 229, 231, 232}));
}

TEST(DamageFormulaTest, ACritRateMeetsTheRollWhenItIsAtLeastTheRoll) {
    int hits = 0;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        engine::Random::Seed(seed);
        // The result is thrown away on purpose: the draw only moves the generator on, so that the
        // next one matches the formula's crit roll.
        engine::Random::Range(0, 6);
        const int roll = engine::Random::Range(1, 101);
        engine::Random::Seed(seed);
        bool isCrit = false;
        DamageFormula::GetDamage(10, 50, 200, 0, 0, isCrit);
        // A roll of 50 is a crit at rate 50 and a roll of 51 is not, which makes the rate an exact
        // percentage.
        EXPECT_EQ(isCrit, roll <= 50) << seed;
        hits += isCrit;
    }
    // About 200 of 400 rolls should hit. The wide bounds only make sure that both outcomes were
    // really tested.
    EXPECT_GT(hits, 150);
    EXPECT_LT(hits, 250);
}

TEST(DamageInfoTest, ACopyHasItsOwnBuffListOfTheSameRequestsAndLeavesTheUncopiedFieldsAtTheirDefaults) {
    DamageInfo source;
    source.Damage = 40;
    source.DamageType = DamageType::BOOM;
    source.SkillId = 7;
    source.hitSoundID = 3;
    source.isPlayeText = false;
    source.EffectDamage = 99;
    source.hitObjPos = engine::Vector3{1.f, 2.f, 3.f};
    source.UpDis = 2.f;
    source.HitEffectType = HitEffectType::HEAD;
    source.BuffList = std::make_shared<BuffDataList>();
    source.BuffList->push_back(std::make_shared<BuffData>(10001, nullptr, 1.f));

    std::shared_ptr<DamageInfo> copy = source.CopySelf();
    EXPECT_EQ(copy->Damage, 40);
    EXPECT_EQ(copy->DamageType, DamageType::BOOM);
    EXPECT_EQ(copy->SkillId, 7);
    EXPECT_EQ(copy->hitSoundID, 3);
    EXPECT_FALSE(copy->isPlayeText);
    EXPECT_EQ(copy->EffectDamage, 0);
    EXPECT_EQ(copy->hitObjPos, engine::Vector3{});
    EXPECT_FLOAT_EQ(copy->UpDis, 0.f);
    EXPECT_EQ(copy->HitEffectType, HitEffectType::NONE);
    // The lists are separate but their entries are shared. Adding a request to the copy leaves the
    // source alone, while changing a request is seen through both.
    ASSERT_NE(copy->BuffList, source.BuffList);
    ASSERT_EQ(copy->BuffList->size(), 1u);
    EXPECT_EQ(copy->BuffList->front(), source.BuffList->front()) << "the same request object";

    EXPECT_NE(DamageInfo().CopySelf()->BuffList, nullptr) << "none copies as an empty list";
    DamageInfo noAttacker;
    // The skill's own rate is not used alone: without an attacker the result is 0, not 30.
    noAttacker.skillCritRat = 30.f;
    EXPECT_EQ(noAttacker.GetCritRate(), 0);
    EXPECT_EQ(noAttacker.GetCritBoost(), 0);
}

TEST(DamageInfoTest, TheCritReadOutsComeFromTheAttackerWhileItIsShown) {
    combattest::CombatHarness h;
    VOAttributeInfo stats = combattest::Stats(100.f);
    stats.SetFloatValue(AttributeTypeEnum::CRIT_RATE, 12.5f);
    stats.SetFloatValue(AttributeTypeEnum::CRIT_BOOST, 180.f);
    auto* attacker = h.Spawn(stats, {3.f, 0.f, 4.f});
    ASSERT_NE(attacker, nullptr);
    DamageInfo hit(attacker);
    hit.skillCritRat = 0.6f;
    EXPECT_EQ(hit.attackObjPos, (engine::Vector3{3.f, 0.f, 4.f}));
    // The sum is 13.1, cut to 13. Cutting each part first would give 12.
    EXPECT_EQ(hit.GetCritRate(), 13) << "12.5 + 0.6, truncated";
    EXPECT_EQ(hit.GetCritBoost(), 180);
    // The record must notice the hiding by itself, since the pointer held by the test is still not
    // null here.
    EntityExtension::HideEntity(attacker);
    EXPECT_EQ(hit.Attacker(), nullptr);
    EXPECT_EQ(hit.GetCritRate(), 0) << "a hidden attacker is no attacker";
}

} // namespace
} // namespace game
