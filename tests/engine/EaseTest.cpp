/*
 * Samples the easing curves through Evaluate: all of them at both ends and outside the range,
 * chosen ones in between. It also pins the number of curves, some of their names and the default,
 * so adding a curve means updating the count here.
 */
#include <gtest/gtest.h>

#include "engine/math/Ease.h"

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    ASSERT_EQ(EnumValues<Ease>().size(), 26u);
    for (Ease e : EnumValues<Ease>()) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f) << EnumName(e);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f) << EnumName(e);
        EXPECT_NEAR(Evaluate(e, -1.0f), 0.0f, 1e-6f) << EnumName(e) << ": progress is clamped";
        EXPECT_NEAR(Evaluate(e, 2.0f), 1.0f, 1e-6f) << EnumName(e) << ": progress is clamped";
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas. InQuad at 0.5 is 0.5² = 0.25, and OutQuad mirrors it to
    // 1 - 0.25 = 0.75. InOutQuad at 0.25 is still in its first half, 2 · 0.25² = 0.125. InExpo at
    // 0.5 is 2^-5 = 0.03125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},  {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},      {Ease::Flash, 0.25f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease);
    // Back overshoots: below 0 early for In, above 1 late for Out (overshoot 1.70158).
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    // The curve is (s + 1)t³ - s·t² with s = 1.70158, which gives 0.3376975 - 0.425395 =
    // -0.0876975 at t = 0.5.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f), 2.70158f * 0.125f - 1.70158f * 0.25f, 1e-6f);
}

TEST(Ease, NamesAreReadableAsTextAndTheDefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_EQ(ToEnum<Ease>("InOutCubic"), Ease::InOutCubic);
    // Digits are read as the numeric value of the enum, so this text would mean another curve if
    // Flash were renumbered.
    EXPECT_EQ(ToEnum<Ease>("25"), Ease::Flash);
    EXPECT_EQ(EnumName(Ease::OutBack), "OutBack");
    // Names must match in case too.
    EXPECT_THROW(ToEnum<Ease>("outquad"), std::invalid_argument);
}
