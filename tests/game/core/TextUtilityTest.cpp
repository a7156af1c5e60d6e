// Clock strings, localized countdowns and mark-up of the interface texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/LocalizationComponent.h"
#include "framework/time/TimeSpan.h"
#include "game/core/GameEntry.h"
#include "game/core/TextUtility.h"

namespace game {
namespace {

// A dictionary whose texts show which key was used and with which number.
class LocalizedTexts : public ::testing::Test {
protected:
    // The text of each key is the key itself with the number in brackets, so an expected string
    // shows which key was chosen and which value it got. The two InPurchasing texts have no
    // placeholder, because the number is put in front of them. TextUtility is not given a
    // component, so GameEntry has to know this one.
    LocalizedTexts() {
        localization =
            &eng.GetWorld().CreateObject("GameFramework").AddComponent<fw::LocalizationComponent>();
        for (const char* key : {"text_Dailycopy_sky", "text_Dailycopy_refresh", "text_Dailycopy_refresh_m",
                                "text_Dailycopy_refresh_s", "text_shop_1_refresh_d", "text_shop_1_refresh_h",
                                "text_shop_1_refresh_m", "text_shop_1_refresh_s"}) {
            localization->AddRawString(key, std::string(key) + "({0})");
        }
        localization->AddRawString("InPurchasing.Day", "天");
        localization->AddRawString("InPurchasing.Hours", "小时");
        GameEntry::SetLocalization(localization);
    }
    // Runs before the engine member is destroyed, so GameEntry does not keep a pointer to a
    // component that no longer exists.
    ~LocalizedTexts() override { GameEntry::SetLocalization(nullptr); }

    engine::Engine eng{engine::FrameConfig{}, engine::Services{}};
    fw::LocalizationComponent* localization = nullptr;
};

// Type 1 folds hours into minutes, so 3600 s is 60:00. Type 2 shows hours as well, and so does
// type 3 for up to one full day, with 86400 s still 24:00:00. Types 0 and 4 give an empty string.
// None of these cases needs a dictionary, so no fixture is used.
TEST(TextUtilityTest, TimeStringsFoldLargerUnitsAsTheTypeAsks) {
    struct Case {
        int seconds;
        int type;
        const char* expected;
    } cases[] = {
        {59, 1, "00:59"},       {3600, 1, "60:00"},    {3661, 2, "01:01:01"}, {0, 2, "00:00:00"},
        {86400, 3, "24:00:00"}, {3661, 3, "01:01:01"}, {59, 4, ""},           {59, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtility::GetTimeString(c.seconds, c.type), c.expected)
            << c.seconds << " type " << c.type;
    }
    // The form for a time span reads the type differently: 1 shows hours, while 0 and 2 show
    // minutes. One day, 2 hours, 3 minutes and 4 seconds is 26 hours, or 26 * 60 + 3 = 1563
    // minutes.
    const fw::TimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(TextUtility::GetTimeString(span, 1), "26:03:04");
    EXPECT_EQ(TextUtility::GetTimeString(span, 0), "1563:04");
    EXPECT_EQ(TextUtility::GetTimeString(span, 2), "1563:04");
}

TEST_F(LocalizedTexts, TimeStringOfMoreThanADayNamesDaysAndHours) {
    // 90000 s is 86400 + 3600, one day and one hour. Above a day, type 3 turns from the clock form
    // to localized words, so this case needs the dictionary.
    EXPECT_EQ(TextUtility::GetTimeString(90000, 3), "1天1小时");
}

// Padding applies to 0 through 9 only. A negative number is below ten too but keeps its plain
// form.
TEST(TextUtilityTest, NumbersBelowTenGetALeadingZeroButNegativesDoNot) {
    EXPECT_EQ(TextUtility::GetFormatNumberString(0), "00");
    EXPECT_EQ(TextUtility::GetFormatNumberString(9), "09");
    EXPECT_EQ(TextUtility::GetFormatNumberString(10), "10");
    EXPECT_EQ(TextUtility::GetFormatNumberString(-5), "-5");
}

// The largest unit that is not zero picks the pair, and the next smaller unit always goes with it:
// days with hours, hours with minutes, minutes with seconds. The rest is dropped. A span of zero
// shows seconds alone.
TEST_F(LocalizedTexts, RefreshCountdownShowsTheTwoLargestUnits) {
    using S = fw::TimeSpan;
    EXPECT_EQ(TextUtility::GetRefreshTimeing(S(1, 2, 3, 4)),
              "text_Dailycopy_sky(1) text_Dailycopy_refresh(2)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing(S(2, 3, 4)),
              "text_Dailycopy_refresh(2) text_Dailycopy_refresh_m(3)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing(S(0, 3, 4)),
              "text_Dailycopy_refresh_m(3) text_Dailycopy_refresh_s(4)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing(S(0, 0, 0)), "text_Dailycopy_refresh_s(0)");
}

// The value is cut off and not rounded: 3 days and 23 hours is shown as 3 days, and 5 hours 59
// minutes as 5 hours.
TEST_F(LocalizedTexts, RefreshCountdownOfALargestUnitOnly) {
    using S = fw::TimeSpan;
    EXPECT_EQ(TextUtility::GetRefreshTimeing2(S(3, 23, 0, 0)), "text_shop_1_refresh_d(3)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing2(S(5, 59, 0)), "text_shop_1_refresh_h(5)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing2(S(0, 7, 30)), "text_shop_1_refresh_m(7)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing2(S(0, 0, 9)), "text_shop_1_refresh_s(9)");
}

// A caller sees a past span as nullopt from the first two functions but as an empty string from
// the third. Zero does not count as past: GetRefreshTimeing still gives a text for it, as tested
// above.
TEST_F(LocalizedTexts, ASpanAlreadyPastHasNoCountdown) {
    for (const fw::TimeSpan& past :
         {fw::TimeSpan(0, 0, -5), fw::TimeSpan(0, -1, 0), fw::TimeSpan(-1, 0, 0, 0)}) {
        EXPECT_EQ(TextUtility::GetRefreshTimeing(past), std::nullopt);
        EXPECT_EQ(TextUtility::GetRefreshTimeing2(past), std::nullopt);
        EXPECT_EQ(TextUtility::GetRefreshTimeing3(past), "");
    }
}

// Unlike GetRefreshTimeing, zero units are skipped, so 1 day, 0 hours and 5 minutes gives days and
// minutes. Output stops after two units. Texts without a day part begin with a space, and a span
// of zero gives an empty string, the same result as a past one.
TEST_F(LocalizedTexts, ShortCountdownKeepsAtMostTwoNonZeroUnits) {
    using S = fw::TimeSpan;
    EXPECT_EQ(TextUtility::GetRefreshTimeing3(S(1, 0, 5, 0)),
              "text_Dailycopy_sky(1) text_Dailycopy_refresh_m(5)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing3(S(1, 2, 5, 7)),
              "text_Dailycopy_sky(1) text_Dailycopy_refresh(2)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing3(S(0, 5, 7)),
              " text_Dailycopy_refresh_m(5) text_Dailycopy_refresh_s(7)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing3(S(2, 0, 7)),
              " text_Dailycopy_refresh(2) text_Dailycopy_refresh_s(7)");
    EXPECT_EQ(TextUtility::GetRefreshTimeing3(S(0, 0, 0)), "");
}

// Interface texts use square brackets, rich text uses angle brackets, and ConversionUBB goes from
// the second to the first. ChangeTextColor and GetColorString give the same mark-up but take color
// and text in opposite order. The sprite form writes one tag for each character of the text.
TEST(TextUtilityTest, MarkupHelpersWrapAndConvertTags) {
    EXPECT_EQ(TextUtility::ConversionUBB("<color=#fff>a</color>"), "[color=#fff]a[/color]");
    EXPECT_EQ(TextUtility::FGUIChangeTextColor("#e11c1c", "5"), "[color=#e11c1c]5[/color]");
    EXPECT_EQ(TextUtility::FGUIChangeTextColor("#e11c1c", 30, "5"),
              "[color=#e11c1c][size=30]5[/size][/color]");
    EXPECT_EQ(TextUtility::ChangeTextColor("#fff", "x"), "<color=#fff>x</color>");
    EXPECT_EQ(TextUtility::GetColorString("x", "#fff"), "<color=#fff>x</color>");
    EXPECT_EQ(TextUtility::GetMeshTextProString("12"),
              "<sprite name=\"icon_sz_1\"><sprite name=\"icon_sz_2\">");
}

// Blanks after the commas are accepted. Too few numbers and a part that is not a number both throw
// std::invalid_argument, so a broken text never turns into a half-filled vector.
TEST(TextUtilityTest, VectorTextReadsThreeNumbersAndRejectsBrokenText) {
    engine::Vector3 v = TextUtility::String2Vector3("(1.5, -2, 3)");
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, -2.0f);
    EXPECT_FLOAT_EQ(v.z, 3.0f);
    EXPECT_THROW(TextUtility::String2Vector3("(1, 2)"), std::invalid_argument);
    EXPECT_THROW(TextUtility::String2Vector3("1, x, 3"), std::invalid_argument);
}

} // namespace
} // namespace game
