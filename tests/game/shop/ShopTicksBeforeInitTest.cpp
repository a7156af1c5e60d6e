// The once-a-second tick reaches the shop managers from the first frame, before the start-up has
// initialised them; until then it must change nothing. The managers live for the whole process, so the
// check runs in a fresh process of its own, where no earlier test has initialised them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "ShopTestFixture.h"
#include "game/shop/AdsRewardManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MallManager.h"

namespace game {
namespace {

class ShopTicksBeforeInit : public shoptest::ShopTest {};

bool CheckTicksBeforeInit(const std::filesystem::path& folder, fw::EventComponent& events) {
    MallManager& mall = MallManager::Instance();
    AdsRewardManager& ads = AdsRewardManager::Instance();
    LushBenefitPackageManager& lush = LushBenefitPackageManager::Instance();
    for (int tick = 0; tick < 10; ++tick) {
        mall.Update();
        ads.Update();
        lush.Update();
    }
    bool ok = true;
    auto expect = [&](bool condition, const char* what) {
        if (!condition) std::cerr << "failed: " << what << "\n";
        ok = ok && condition;
    };
    expect(!mall.IsInited() && mall.SaveTicks() == 0, "the mall counted ticks before Init");
    expect(mall.BoxGiftInfo() == nullptr, "the mall built records before Init");
    expect(!ads.IsInited() && !ads.IsRefreshBox() && !ads.m_IsCanRefresh, "the advertisement box moved");
    expect(!lush.IsInited() && lush.Record.StartRefreshTime == fw::DateTime(), "the benefit package reset");
    expect(std::filesystem::is_empty(folder), "a module was written before Init");
    expect(events.QueuedCount() == 0, "an event was fired before Init");

    // Once started, the same tick works.
    mall.Init();
    mall.Update();
    expect(mall.SaveTicks() == 1, "the mall did not tick after Init");
    return ok;
}

TEST_F(ShopTicksBeforeInit, TicksBeforeTheStartUpChangeNothing) {
    // The threadsafe style starts the child as a new run of this test alone, so its managers are new.
    const std::string previousStyle = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CheckTicksBeforeInit(m_Folder, *m_Events) ? 0 : 1), ::testing::ExitedWithCode(0),
                "");
    GTEST_FLAG_SET(death_test_style, previousStyle);
}

} // namespace
} // namespace game
