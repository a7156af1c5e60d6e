// Attributes: seven layers summed into the final one with its two clamps, the attribute bags' scaling,
// adding and integration, and the data object's HP read-outs.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/entity/Attributes.h"
#include "game/entity/TargetableObjectData.h"
#include "game/heroes/VOAttributeInfo.h"
#include "support/CombatHarness.h"

namespace game {
namespace {

using A = AttributeTypeEnum;
using combattest::Stats;

// The bag holds just the kinds listed. Reading one that was left out throws instead of giving 0,
// so a test must list what it reads.
VOAttributeInfo Bag(std::initializer_list<std::pair<A, float>> values) {
    VOAttributeInfo bag;
    for (const auto& [type, value] : values)
        bag.SetFloatValue(type, value);
    return bag;
}

// Attack adds up to 10 + 20 = 30, but two kinds keep the value of the first bag: the move speed
// stays 5 and the crit resistance stays 3, not 12. The crit boost of the bags, 120 and 300, gives
// way to the argument. Null entries are skipped, and an empty list still yields the crit boost.
TEST(VOAttributeInfoTest, IntegrationSumsMostKindsKeepsTheFirstMoveSpeedAndTakesTheConfiguredCritBoost) {
    VOAttributeInfo first =
        Bag({{A::MOVE_SPEED, 5.f}, {A::ATTACK, 10.f}, {A::CRIT_BOOST, 120.f}, {A::CRIT_RESIST, 3.f}});
    VOAttributeInfo second = Bag({{A::MOVE_SPEED, 7.f},
                                  {A::ATTACK, 20.f},
                                  {A::CRIT_BOOST, 300.f},
                                  {A::CRIT_RESIST, 9.f},
                                  {A::DEFENSE, 4.f}});
    VOAttributeInfo total = VOAttributeInfo::AttributeIntegrate({&first, nullptr, &second}, 150.f);
    EXPECT_FLOAT_EQ(total.GetValue(A::MOVE_SPEED), 5.f);
    EXPECT_FLOAT_EQ(total.GetValue(A::ATTACK), 30.f);
    EXPECT_FLOAT_EQ(total.GetValue(A::CRIT_RESIST), 3.f);
    EXPECT_FLOAT_EQ(total.GetValue(A::DEFENSE), 4.f) << "a kind met later is added";
    EXPECT_FLOAT_EQ(total.GetValue(A::CRIT_BOOST), 150.f);
    EXPECT_FLOAT_EQ(VOAttributeInfo::AttributeIntegrate({}, 150.f).GetValue(A::CRIT_BOOST), 150.f);
}

// Attack becomes 15 * 1.5 = 22.5, cut to 22, and HP -4.5, cut to -4 where rounding down would give
// -5. The two speeds are not scaled at all, otherwise the move speed would read 5.25.
TEST(VOAttributeInfoTest, ScalingTruncatesEveryValueButTheTwoSpeedsAndAddingFillsMissingKinds) {
    VOAttributeInfo bag =
        Bag({{A::ATTACK, 15.f}, {A::MOVE_SPEED, 3.5f}, {A::ATTACK_SPEED, 1.5f}, {A::HP, -3.f}});
    bag.ScaleAttribute(1.5f);
    EXPECT_FLOAT_EQ(bag.GetValue(A::ATTACK), 22.f);
    EXPECT_FLOAT_EQ(bag.GetValue(A::MOVE_SPEED), 3.5f);
    EXPECT_FLOAT_EQ(bag.GetValue(A::ATTACK_SPEED), 1.5f);
    EXPECT_FLOAT_EQ(bag.GetValue(A::HP), -4.f) << "toward zero";

    VOAttributeInfo more = Bag({{A::ATTACK, 8.f}, {A::DEFENSE, 2.f}});
    // Attack continues from the truncated value, 22 + 8 = 30. The call returns the bag for
    // chaining, and a null argument changes nothing.
    bag.AddAttributeInfo(&more).AddAttributeInfo(nullptr);
    EXPECT_FLOAT_EQ(bag.GetValue(A::ATTACK), 30.f);
    EXPECT_FLOAT_EQ(bag.GetValue(A::DEFENSE), 2.f);
    // The block is written out because EXPECT_THROW checks the type of an exception but not its
    // text, and the text must name the missing kind.
    try {
        bag.GetValue(A::SHIELD);
        FAIL() << "an absent kind throws";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "找不到属性值attributeType = SHIELD!");
    }
    EXPECT_EQ(Bag({{A::ATTACK, 2.f}}).ToString(), "属性详情：ATTACK : 2 | ");
}

TEST(AttributesTest, ALayerAnswersTheKindsSetOnItAndThrowsNamingOneNeverSet) {
    AttributeData layer;
    layer.Set(A::RUN_SPEED_MULTIPLE, 2.f);
    layer.AddAttr(A::RUN_SPEED_MULTIPLE, 0.5f);
    EXPECT_FLOAT_EQ(layer.RunSpeedMultiple(), 2.5f);
    // A number with no named kind is stored outside the fixed slots. That storage has to be copied
    // as well, or a write to the copy would change the original.
    const auto undeclared = static_cast<A>(50);
    layer.Set(undeclared, 7.f);
    EXPECT_FLOAT_EQ(layer.Get(undeclared), 7.f);
    AttributeData copy(layer);
    copy.Set(undeclared, 9.f);
    EXPECT_FLOAT_EQ(layer.Get(undeclared), 7.f) << "a copy keeps its own kinds outside the slots";
    EXPECT_FLOAT_EQ(copy.RunSpeedMultiple(), 2.5f);
    // Adding needs an earlier Set just as reading does: AddAttr does not start a missing kind from
    // 0.
    for (const auto& never : {std::function<void()>([&] { layer.HP(); }),
                              std::function<void()>([&] { layer.AddAttr(A::HP, 1.f); })}) {
        try {
            never();
            FAIL() << "a kind never set throws";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "The attribute layer has no value of HP.");
        }
    }
    // HP threw a moment ago and now answers 0, so Reset does more than clear what was set: it also
    // makes a kind that was never set readable.
    layer.Reset();
    EXPECT_FLOAT_EQ(layer.HP(), 0.f);
    EXPECT_FLOAT_EQ(layer.RunSpeedMultiple(), 0.f);
}

TEST(AttributesTest, TheFinalLayerSumsTheLayersAndClampsOnlyItsOwnHpAndDamageTakenMultiple) {
    Attributes attributes;
    VOAttributeInfo stats = Stats(100.f, 10.f);
    stats.SetFloatValue(A::HP, 150.f);
    attributes.Init(stats);
    EXPECT_FLOAT_EQ(attributes.GetHP(), 150.f) << "Init copies the base values unclamped";
    EXPECT_FLOAT_EQ(attributes.FinalAttr().AttackMultiple(), 1.f);
    EXPECT_FLOAT_EQ(attributes.BuffAttr().AttackMultiple(), 0.f)
        << "a multiple of another layer is an increment";

    attributes.BuffAttr().AddAttr(A::ATTACK_SPEED_MULTIPLE, 0.25f);
    attributes.ChipAttr().AddAttr(A::ADD_DAMAGE_MULTIPLE, -3.f);
    attributes.StrengthAttr().AddAttr(A::ATTACK_MULTIPLE, 0.5f);
    // Writes to a layer reach the final values when this runs. HP falls from 150 to the maximum of
    // 100, attack is 10 * (1 + 0.5) = 15, and the attack speed of 0.8 is 1 / 1.25, so a higher
    // multiple lowers it. The -3 pulls its sum below 0, where the final layer stops it.
    attributes.CalculateFinalAttrData();
    EXPECT_FLOAT_EQ(attributes.GetHP(), 100.f);
    EXPECT_FLOAT_EQ(attributes.GetAttackSpeed(), 0.8f);
    EXPECT_FLOAT_EQ(attributes.GetAttack(), 15.f);
    EXPECT_FLOAT_EQ(attributes.FinalAttr().AddDamageMultiple(), 0.f);
    EXPECT_FLOAT_EQ(attributes.ChipAttr().AddDamageMultiple(), -3.f) << "layers are never clamped";
}

// A change layer is made on its first write: a copy holds layers of its own, and Init brings every
// layer written before back to 0.
TEST(AttributesTest, ACopyChangesItsOwnLayersAndInitZeroesTheLayersWrittenBefore) {
    Attributes attributes;
    EXPECT_THROW(attributes.BuffAttr().AddAttr(A::ATTACK, 1.f), std::out_of_range)
        << "before Init a layer holds no kind";
    attributes.Init(Stats(100.f, 10.f));
    attributes.BuffAttr().AddAttr(A::ATTACK, 5.f);
    attributes.RelicAttr().AddAttr(A::MAX_HP, 20.f);
    attributes.CalculateFinalAttrData();

    Attributes copy(attributes);
    // The copy starts with the 5 already in its buff layer, so its attack is 10 + 5 + 3 = 18,
    // while the original must still come to 15 after its own recalculation.
    copy.BuffAttr().AddAttr(A::ATTACK, 3.f);
    copy.ConsumeHP(30.f);
    copy.CalculateFinalAttrData();
    EXPECT_FLOAT_EQ(copy.GetAttack(), 18.f);
    EXPECT_FLOAT_EQ(copy.GetMaxHP(), 120.f);
    EXPECT_FLOAT_EQ(copy.GetHP(), 70.f);
    attributes.CalculateFinalAttrData();
    EXPECT_FLOAT_EQ(attributes.GetAttack(), 15.f) << "the copy's writes stay in the copy";
    EXPECT_FLOAT_EQ(attributes.GetHP(), 100.f);

    attributes.Init(Stats(100.f, 10.f));
    EXPECT_FLOAT_EQ(attributes.BuffAttr().Attack(), 0.f);
    EXPECT_FLOAT_EQ(attributes.RelicAttr().MaxHP(), 0.f);
    attributes.CalculateFinalAttrData();
    EXPECT_FLOAT_EQ(attributes.GetAttack(), 10.f);
    EXPECT_FLOAT_EQ(attributes.GetMaxHP(), 100.f);
    EXPECT_FLOAT_EQ(copy.GetAttack(), 18.f) << "nor does the original's Init reach the copy";
}

// The final HP is read from a copy at the front of the block: it follows every write of the final layer.
TEST(AttributesTest, TheHpReadOutFollowsEveryWriteOfTheFinalLayerAndThrowsBeforeInit) {
    Attributes attributes;
    EXPECT_THROW(attributes.GetHP(), std::out_of_range) << "nothing set yet";
    // The steps build on one another and must run in this order. HP goes from 100 to 70 and 80,
    // the halved maximum cuts it to 50, the overkill leaves 0, and the second Init starts again at
    // 40.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"init", [&] { attributes.Init(Stats(100.f)); }},
        {"consumed", [&] { attributes.ConsumeHP(30.f); }},
        {"healed", [&] { attributes.AddHP(10); }},
        {"a buff lowers the maximum",
         [&] {
             attributes.BuffAttr().AddAttr(A::MAX_HP_MULTIPLE, -0.5f);
             attributes.CalculateFinalAttrData();
         }},
        {"an overkill", [&] { attributes.ConsumeHP(1000.f); }},
        {"init again", [&] { attributes.Init(Stats(40.f)); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // The comparison is exact because both sides must be the same stored number, not two
        // results of a calculation.
        EXPECT_EQ(attributes.GetHP(), attributes.FinalAttr().HP()) << what;
    }
    EXPECT_FLOAT_EQ(attributes.GetHP(), 40.f);
}

// HP held above the maximum in a layer keeps the final HP at the maximum until consumption uses it up
// (a heal over time ticking at full health).
TEST(AttributesTest, HpAboveTheMaximumInALayerIsUsedUpBeforeTheFinalHpFalls) {
    Attributes attributes;
    attributes.Init(Stats(100.f));
    // The sum is 100 + 50 = 150, shown as 100. The first 30 leaves 120, still shown as 100, and
    // the second leaves 90, the first value below the maximum.
    attributes.BuffAttr().AddAttr(A::HP, 50.f);
    attributes.CalculateFinalAttrData();
    EXPECT_FLOAT_EQ(attributes.GetHP(), 100.f);
    attributes.ConsumeHP(30);
    EXPECT_FLOAT_EQ(attributes.GetHP(), 100.f);
    attributes.ConsumeHP(30);
    EXPECT_FLOAT_EQ(attributes.GetHP(), 90.f);
}

TEST(AttributesTest, AnOverkillIsNotKeptSoAHealOfTheMaximumBringsAFighterBackToFull) {
    TargetableObjectData data;
    data.Attributes().Init(Stats(100.f));
    data.ConsumeHP(1000000);
    EXPECT_EQ(data.Hp(), 0);
    // The consumption is cut to what was there to lose. If the full million stayed in the layer, a
    // heal of 100 would still leave the sum far below 0.
    EXPECT_FLOAT_EQ(data.Attributes().ConsumeAttr().HP(), -100.f);
    data.FullHP();
    EXPECT_EQ(data.Hp(), 100);
}

TEST(TargetableObjectDataTest, HealsStopAtTheMaximumAndTheRatioCountsHpBelowOneAsEmpty) {
    TargetableObjectData data;
    data.Attributes().Init(Stats(100.f));
    data.ConsumeHP(10);
    data.AddHP(30);
    EXPECT_EQ(data.Hp(), 100);
    data.AddHP(2000000000);
    EXPECT_EQ(data.Hp(), 100);

    TargetableObjectData big;
    big.Attributes().Init(Stats(200.f));
    big.ConsumeHP(150);
    EXPECT_FLOAT_EQ(big.HpRatio(), 0.25f);
    // 50 - 49.4 leaves 0.6, which Hp cuts to 0. The ratio follows that whole number and gives 0
    // rather than 0.003, so the two read-outs agree on when a fighter is empty.
    big.ConsumeHP(49.4f);
    EXPECT_EQ(big.Hp(), 0) << "0.6 HP reads 0";
    EXPECT_FLOAT_EQ(big.HpRatio(), 0.f);
    big.FullHP();
    EXPECT_EQ(big.Hp(), 200);
    big.EmtyHP();
    EXPECT_EQ(big.Hp(), 0);
}

} // namespace
} // namespace game
