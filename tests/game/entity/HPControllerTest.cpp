// The health bar's fills (clamped, the lagging fill, the shield squeeze) and the durability bar's segments.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/entity/HPController.h"

namespace game {
namespace {

// The drawn part of the fill image runs from 0.13 (empty) to 0.87 (full), so 50 of 100 gives 0.5 x
// 0.74 + 0.13 = 0.5.
float Mapped(float hp, float max) {
    return hp / max * 0.74f + 0.13f;
}

struct BarFixture : ::testing::Test {
    // Members are built in the order they are declared. The engine has to come first, because both
    // references below point to components in its world.
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    HPController& hp = engine.GetWorld().CreateObject("HP_Role").AddComponent<HPController>();
    DurabilityBarController& durability =
        engine.GetWorld().CreateObject("HP_DefDurability").AddComponent<DurabilityBarController>();
};

TEST_F(BarFixture, HealthOutsideZeroToTheMaximumDrawsAFullOrAnEmptyBar) {
    hp.InitHp(100.f);
    EXPECT_FLOAT_EQ(hp.TopFill(), 0.87f);
    hp.UpdateHp(250.f);
    EXPECT_FLOAT_EQ(hp.TopFill(), 0.87f);
    hp.UpdateHp(-40.f);
    EXPECT_FLOAT_EQ(hp.TopFill(), 0.13f);
    // BarFill gives the plain share of health, so an empty bar reads 0 here and 0.13 in TopFill.
    EXPECT_FLOAT_EQ(hp.BarFill(), 0.f);
    hp.UpdateMaxHp(200.f);
    EXPECT_FLOAT_EQ(hp.TopFill(), 0.13f) << "a new maximum redraws nothing";
}

TEST_F(BarFixture, TheLaggingFillClosesEightPercentOfItsGapAFrameAndStopsWithinAHundredth) {
    hp.InitHp(100.f);
    hp.UpdateHp(50.f);
    EXPECT_FLOAT_EQ(hp.TopFill(), Mapped(50.f, 100.f)) << "the health fill at once";
    EXPECT_FLOAT_EQ(hp.CostFill(), 0.87f) << "the lagging fill not before the frame";
    // The loop keeps its own copy of the lagging value and compares it each frame: 100, 96, 92.32
    // and so on towards 50.
    float expected = 100.f;
    int frames = 0;
    while (std::fabs(expected - 50.f) > 0.01f) {
        hp.OnFrameUpdate();
        expected -= (expected - 50.f) * 0.08f;
        ++frames;
        ASSERT_NEAR(hp.LaggingHp(), expected, 1e-3f) << "frame " << frames;
    }
    EXPECT_NEAR(hp.CostFill(), Mapped(expected, 100.f), 1e-5f);
    const float stopped = hp.LaggingHp();
    for (int i = 0; i < 10; ++i)
        hp.OnFrameUpdate();
    // The value comes to rest just above 50 and is not snapped onto it, so ten more frames must
    // leave it exactly equal.
    EXPECT_EQ(hp.LaggingHp(), stopped) << "within 0.01 it stays";
    // A gap of 50 shrinking by the factor 0.92 needs 103 frames to fall below 0.01.
    EXPECT_GT(frames, 100);
    // A heal raises it the same way.
    hp.UpdateHp(80.f);
    hp.OnFrameUpdate();
    EXPECT_NEAR(hp.LaggingHp(), stopped + (80.f - stopped) * 0.08f, 1e-4f);
}

TEST_F(BarFixture, AShieldFillsPastTheHealthOrSqueezesItWhenBothExceedTheMaximum) {
    // While health and shield fit the maximum, the shield's fill ends at their sum: 70 of 100
    // gives 0.7 x 0.74 + 0.13 = 0.648. Beyond it, 100 + 30, health shrinks to 100 of 130 and the
    // shield's fill is a full 1.
    const struct {
        float hp, shield, top, shieldFill;
    } cases[] = {
        {100.f, 30.f, 100.f / 130.f * 0.74f + 0.13f, 1.f},
        {50.f, 20.f, 0.5f, 0.648f},
        {50.f, 50.f, 0.5f, 0.87f},
    };
    for (const auto& c : cases) {
        hp.InitHp(100.f);
        hp.UpdateHp(c.hp);
        // The bar is hidden first, so that only the shield update can have shown it again.
        hp.ShowHP(false);
        hp.UpdateShield(c.shield);
        EXPECT_NEAR(hp.TopFill(), c.top, 1e-5f) << c.hp << " + " << c.shield;
        EXPECT_NEAR(hp.ShieldFill(), c.shieldFill, 1e-5f) << c.hp << " + " << c.shield;
        EXPECT_TRUE(hp.IsShown()) << "a shield shows the bar";
    }
    // What the window draws of 50 + 20: half health, a fifth of shield after it.
    EXPECT_NEAR(hp.BarFill(), 0.5f, 1e-5f);
    hp.UpdateHp(50.f);
    hp.UpdateShield(20.f);
    // The extra part is the shield alone, measured from the end of the health: 20 of 100.
    EXPECT_NEAR(hp.BarExtraFill(), 0.2f, 1e-5f);
    // A shield gone: its fill empties, the squeezed health fill stays where the last update put it, and
    // the bar's visibility is left alone.
    hp.UpdateHp(100.f);
    hp.UpdateShield(30.f);
    hp.ShowHP(false);
    hp.UpdateShield(0.f);
    EXPECT_FLOAT_EQ(hp.ShieldFill(), 0.f);
    EXPECT_NEAR(hp.TopFill(), 100.f / 130.f * 0.74f + 0.13f, 1e-5f);
    EXPECT_FALSE(hp.IsShown());
}

TEST_F(BarFixture, ABarBeforeItsMaximumIsKnownDrawsEmpty) {
    // InitHp has not been called, so there is no maximum to divide by. The fills must still be
    // finite numbers and not the result of a division by zero.
    hp.UpdateHp(30.f);
    hp.UpdateShield(10.f);
    EXPECT_FLOAT_EQ(hp.TopFill(), 0.13f);
    EXPECT_TRUE(std::isfinite(hp.ShieldFill()));
}

TEST_F(BarFixture, ADurabilityBarFillsBySegmentsAndHidesAtNone) {
    durability.SetBarNum(5);
    EXPECT_FLOAT_EQ(durability.TileCount(), 5.f);
    EXPECT_FLOAT_EQ(durability.Fill(), 1.f);
    // Two of five segments fill 2 / 5 = 0.4 of the bar.
    durability.UpdateShowBar(2);
    EXPECT_FLOAT_EQ(durability.Fill(), 0.4f);
    EXPECT_TRUE(durability.IsBackgroundShown());
    durability.UpdateShowBar(0);
    EXPECT_FALSE(durability.IsBackgroundShown());
}

TEST(BarAssets, EachKindOfOwnerHasItsAsset) {
    EXPECT_EQ(WorldBarController::BarAsset(0), "HP/HP_Enemy");
    EXPECT_EQ(WorldBarController::BarAsset(1), "HP/HP_Role");
    EXPECT_EQ(WorldBarController::BarAsset(2), "HP/HP_Building");
    // An unknown kind falls back to the same asset as kind 1.
    EXPECT_EQ(WorldBarController::BarAsset(7), "HP/HP_Role");
}

} // namespace
} // namespace game
