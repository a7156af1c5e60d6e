/*
 * Runs the start-up to the menu and checks the red dots from there: first the tag tree and its
 * refresh, then the rule that lights a dot from a stored flag and date. Each test starts its own
 * harness, and the second changes settings step by step, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include "FlowHarness.h"
#include "framework/SettingComponent.h"
#include "game/entry/RedTagComponent.h"
#include "game/heroes/NewRoleManager.h"

namespace game::flowtest {
namespace {

TEST(RedDotsFlow, ThePreparationBuildsTheTreeAndTheMenuRefreshesIt) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    RedTagComponent* tags = GameEntry::RedTag();
    ASSERT_NE(tags, nullptr);
    EXPECT_TRUE(tags->IsInit());
    const int heroes = static_cast<int>(NewRoleManager::Instance().GetAllRoleId().size());
    ASSERT_GT(heroes, 0);
    // Hero tags start at multiples of the stride, counted from one: with 3 heroes, 3 * stride has
    // a node and 4 * stride has none.
    EXPECT_NE(tags->GetNode(heroes * RedTagComponent::HeroTagStride), nullptr) << "the last hero's first tag";
    EXPECT_EQ(tags->GetNode((heroes + 1) * RedTagComponent::HeroTagStride), nullptr);
    EXPECT_TRUE(tags->IsRedCheckOpen());
    h.Step(60);
    EXPECT_GE(tags->RefreshCount(), 1);
    EXPECT_FALSE(tags->IsRefreshRequested());
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "Red dots: first refresh"));
}

// The hero-pack and first-purchase dots: the flag setting is on and its stored date has passed.
TEST(RedDotsFlow, ASettingsDateLightsItsDotOnceItHasPassed) {
    FlowHarness h;
    ASSERT_TRUE(h.StartToMenu());
    fw::SettingComponent* settings = GameEntry::Setting();
    const RedTagSources ask;
    EXPECT_FALSE(ask.SettingDatePassed("IsByHeroGift", "ByHeroGiftTime"));
    // Past whether read day-first or month-first, so only the missing flag can keep the dot dark.
    settings->SetString("ByHeroGiftTime", "01/02/2001 10:00:00");
    EXPECT_FALSE(ask.SettingDatePassed("IsByHeroGift", "ByHeroGiftTime")) << "the flag is off";
    settings->SetBool("IsByHeroGift", true);
    EXPECT_TRUE(ask.SettingDatePassed("IsByHeroGift", "ByHeroGiftTime"));
    settings->SetString("ByHeroGiftTime", "01/02/2999 10:00:00");
    EXPECT_FALSE(ask.SettingDatePassed("IsByHeroGift", "ByHeroGiftTime"));
    // Text that is no date counts as not passed, and the warning names its key.
    settings->SetString("ByHeroGiftTime", "soon");
    EXPECT_FALSE(ask.SettingDatePassed("IsByHeroGift", "ByHeroGiftTime"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Warning, "ByHeroGiftTime"));
}

} // namespace
} // namespace game::flowtest
