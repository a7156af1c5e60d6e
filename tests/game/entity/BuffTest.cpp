// Buffs: refresh, stacking and exclusion, ticks over frames, the stacked rose-mark visual, a Clear that
// ends nothing, and the end of a buff giving back what its add applied.
#include <gtest/gtest.h>

#include "game/entity/BattleBuffManager.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using A = AttributeTypeEnum;
using combattest::CombatHarness;
using combattest::Stats;

// These ids are used without a test adding their rows, unlike the 900xx ids, whose rows the tests
// put into h.tables themselves. The expected numbers below depend on the figures noted here.
constexpr int kSlow = 10003;   // 通用减速 30 %, 3 s
constexpr int kBleed = 10004;  // 流血 10 % of the caster's attack every second, 3 s
constexpr int kPoison = 10005; // 中毒 10 % of the maximum HP every second, 3 s
constexpr int kRose = 10007;   // 玫瑰印记, stackable

// Reads the buffs' own attribute layer instead of the final attributes, so a test can see what
// buffs have left behind apart from the base values. 0 means that nothing is outstanding.
float BuffLayer(TargetableObject& target, A type) {
    return target.Attributes()->BuffAttr().Get(type);
}

// With frames of 0.5 s, two steps bring the bleed to 1.0 s. The hit points are still 990, the 10
// taken by the add itself, so reaching the interval exactly is not yet a tick.
TEST(BuffTest, ASecondBuffOfATypeRefreshesTheFirstWhileStackableTypesHoldOneBuffEach) {
    CombatHarness h(0.5f);
    TargetableObject* target = h.Spawn(Stats(1000.f));
    TargetableObject* caster = h.Spawn(Stats(100.f, 100.f));
    target->AddBuff(caster, kBleed, 0.f);
    h.Step(2);
    Buff* bleed = target->GetBattleBuffManager()->GetBuff(BuffType::流血);
    ASSERT_NE(bleed, nullptr);
    EXPECT_FLOAT_EQ(bleed->ElapsedTime(), 1.f);
    // The pointer taken before this call is read again after it: a refresh restarts the clock of
    // the held buff and does not put a new one in its place.
    target->AddBuff(caster, kBleed, 0.f);
    EXPECT_EQ(target->GetBattleBuffManager()->BuffCount(), 1);
    EXPECT_FLOAT_EQ(bleed->ElapsedTime(), 0.f);
    EXPECT_EQ(target->CurHp(), 990) << "the refresh applies nothing";

    for (int i = 0; i < 3; ++i)
        target->AddBuff(caster, kRose, 0.f);
    // One bleed and three rose marks make four. A stackable type adds a separate buff per call,
    // and the storey below counts only the marks.
    EXPECT_EQ(target->GetBattleBuffManager()->BuffCount(), 4);
    EXPECT_EQ(target->GetBattleBuffManager()->GetBuffEffectStorey(BuffEffectEnum::玫瑰印记), 3);
}

// The three adds come with no frame between them, so the first two levels are replaced before they
// can show. Effects 100206, 100207 and 100208 stand for levels one, two and three.
TEST(BuffTest, ARoseMarkAddedThreeTimesShowsItsThirdLevelOnly) {
    CombatHarness h;
    TargetableObject* target = h.Spawn(Stats(1000.f));
    for (int i = 0; i < 3; ++i)
        target->AddBuff(nullptr, kRose, 0.f);
    h.Step(); // the levels still loading when replaced are hidden once they appear
    EXPECT_TRUE(h.EffectsOf(100206).empty());
    EXPECT_TRUE(h.EffectsOf(100207).empty());
    ASSERT_EQ(h.EffectsOf(100208).size(), 1u);
    // Ids of effects to be hidden on arrival must leave this list once handled. One left behind
    // would show here.
    EXPECT_TRUE(target->GetBattleBuffManager()->WillRemoveEffectEntityIds().empty());
}

// The list belongs to the buff being added and is checked against the buffs already held, so the
// burn has to go in first. Both lists name type 5, and only the zero in front of it makes the
// difference.
TEST(BuffTest, AnExclusionListStopsAtItsFirstZero) {
    CombatHarness h;
    h.tables.Add<DRBuff>(90010, {{"BuffType", "4"},
                                 {"BuffFigureList", "1"},
                                 {"BuffSec", "3"},
                                 {"BuffCategory", "DEBUFF"},
                                 {"BuffExclusiveList", "0,5"}});
    h.tables.Add<DRBuff>(90011, {{"BuffType", "6"},
                                 {"BuffFigureList", "1"},
                                 {"BuffSec", "3"},
                                 {"BuffCategory", "DEBUFF"},
                                 {"BuffExclusiveList", "5"}});
    h.tables.Add<DRBuff>(
        90012, {{"BuffType", "5"}, {"BuffFigureList", "1"}, {"BuffSec", "3"}, {"BuffCategory", "DEBUFF"}});
    TargetableObject* target = h.Spawn(Stats(1000.f));
    target->AddBuff(nullptr, 90012, 0.f); // a burn is held
    target->AddBuff(nullptr, 90010, 0.f);
    target->AddBuff(nullptr, 90011, 0.f);
    EXPECT_TRUE(target->IsHaveBuff(BuffType::流血)) << "[0, 5] never refuses";
    EXPECT_FALSE(target->IsHaveBuff(BuffType::中毒)) << "[5] refuses while a burn is held";
}

// The first entry is read straight after the add, which already took 10, so 14 frames give 15
// entries. An interval must be passed, not just reached: with frames of 0.25 s that is frame 5,
// and counting starts again from there, giving frame 10. The 3 s are passed on frame 13, before a
// third tick could come. The bleed has taken 30 by then, but its end returns only 10, from 970 to
// 980.
TEST(BuffTest, ABleedTicksEveryIntervalAndGivesOneAmountBackAtItsEnd) {
    CombatHarness h(0.25f);
    TargetableObject* target = h.Spawn(Stats(1000.f));
    TargetableObject* caster = h.Spawn(Stats(100.f, 100.f));
    target->AddBuff(caster, kBleed, 0.f);
    std::vector<int> hp{target->CurHp()};
    for (int frame = 1; frame <= 14; ++frame) {
        h.Step();
        hp.push_back(target->CurHp());
    }
    const std::vector<int> expected = {990, 990, 990, 990, 990, 980, 980, 980,
                                       980, 980, 970, 970, 970, 980, 980};
    EXPECT_EQ(hp, expected) << "ticks at 1.25 s and 2.5 s, the end at 3.25 s";
    EXPECT_FALSE(target->IsHaveBuff(BuffType::流血));
}

TEST(BuffTest, TheEndOfABuffGivesBackWhatItsAddApplied) {
    CombatHarness h(0.5f);
    h.tables.Add<DRBuff>(
        90020, {{"BuffType", "6"}, {"BuffFigureList", "10"}, {"BuffSec", "1"}, {"BuffCategory", "DEBUFF"}});
    TargetableObject* target = h.Spawn(Stats(1000.f));

    // A slow that lands while the target is invincible changes nothing, and its end changes nothing.
    target->SetLoopInvincible(true);
    h.Step();
    target->AddBuff(nullptr, kSlow, 0.f);
    EXPECT_FLOAT_EQ(target->Attributes()->FinalAttr().MoveSpeedMultiple(), 1.f);
    target->SetLoopInvincible(false);
    // Eight frames of 0.5 s make 4 s, enough to pass the slow's 3 s. Invincibility is lifted
    // first, so the end of the buff runs on a target that can be changed again.
    h.Step(8);
    EXPECT_FALSE(target->IsHaveBuff(BuffType::通用减速));
    EXPECT_FLOAT_EQ(target->Attributes()->FinalAttr().MoveSpeedMultiple(), 1.f);
    // The layer is checked as well as the final value: returning a share that was never taken
    // would leave it off 0.
    EXPECT_FLOAT_EQ(BuffLayer(*target, A::MOVE_SPEED_MULTIPLE), 0.f);

    // A poison of 10 % added at 1000 maximum HP and ended at 1200 gives back 100.
    target->AddBuff(nullptr, 90020, 0.f);
    EXPECT_EQ(target->CurHp(), 900);
    target->Attributes()->BaseAttr().SetMaxHP(1200.f);
    // A new base value reaches the final attributes through this recalculation. The buff then ends
    // against a maximum of 1200, where a fresh 10 % would be 120.
    target->Attributes()->CalculateFinalAttrData();
    h.Step(3);
    EXPECT_FALSE(target->IsHaveBuff(BuffType::中毒));
    EXPECT_FLOAT_EQ(BuffLayer(*target, A::HP), 0.f) << "100 back, not 120";
    // 900 plus the 100 first taken. The maximum is now 1200, so a cap at the maximum cannot hide a
    // larger return, which would show as 1020.
    EXPECT_EQ(target->CurHp(), 1000);
}

// Clear removes the effect and the buff at once, with no frame needed, but leaves the slow's 30 %
// in the attributes. No buff is left to return it, so a caller that goes on using the target has
// to restore the attributes separately.
TEST(BuffTest, ClearForgetsTheBuffsWithoutEndingThem) {
    CombatHarness h;
    TargetableObject* target = h.Spawn(Stats(1000.f));
    target->AddBuff(nullptr, kSlow, 0.f);
    h.Step();
    ASSERT_EQ(h.EffectsOf(40005).size(), 1u);
    EXPECT_FLOAT_EQ(target->Attributes()->FinalAttr().MoveSpeedMultiple(), 0.7f);
    target->GetBattleBuffManager()->Clear();
    EXPECT_TRUE(h.EffectsOf(40005).empty());
    EXPECT_EQ(target->GetBattleBuffManager()->BuffCount(), 0);
    EXPECT_FLOAT_EQ(target->Attributes()->FinalAttr().MoveSpeedMultiple(), 0.7f) << "nothing is given back";
}

// An unknown id throws and leaves the manager unchanged, while id 0 means no buff and returns
// quietly. Callers may therefore pass 0 for an empty slot but not an arbitrary number.
TEST(BuffTest, ABuffIdWithoutARowFailsAndAddsNothing) {
    CombatHarness h;
    TargetableObject* target = h.Spawn(Stats(1000.f));
    EXPECT_THROW(target->AddBuff(nullptr, 424242, 0.f), std::exception);
    EXPECT_EQ(target->GetBattleBuffManager()->BuffCount(), 0);
    target->AddBuff(nullptr, 0, 0.f);
    EXPECT_EQ(target->GetBattleBuffManager()->BuffCount(), 0);
}

} // namespace
} // namespace game
