// Hero recruitment: the pity counters, the ten-draw rule, paying with tickets and diamonds, banner
// dates, the free draw and the odds shown to the player.
#include <gtest/gtest.h>

#include <vector>

#include "DrawTestFixture.h"
#include "engine/time/FixedZone.h"
#include "engine/time/ManualClock.h"
#include "framework/time/TimeSource.h"
#include "game/heroes/ItemIdEnum.h"

namespace game::drawtest {
namespace {

// Libraries whose draws are certain: money only, the hero 1004 (a big-guarantee hero of Role2Lib2)
// only, the hero 1002 (a small-guarantee hero of Role3Lib) only.
constexpr int MoneyLib = 1901;
constexpr int BigHeroLib = 1902;
constexpr int SmallHeroLib = 1903;
// Money only, and a ten-draw's hero comes from Role1Lib, which holds the small-guarantee hero 1002.
constexpr int MoneyTenDrawSmallLib = 1904;

// Both banners start on the money library, so a test that sets no other banner draws money and no
// heroes. Banner 101 belongs to group 1 and is paid with ticket 1003; banner 201 belongs to group
// 2 and is paid with ticket 1004.
class RecruitmentTest : public DrawTest {
public:
    // Each weight string has one non-zero entry, which makes that kind of result certain: the
    // first is money, the seventh the big-guarantee hero, the eighth the small-guarantee hero. The
    // libraries are added before SetBanners refers to one of them.
    void SetUp() override {
        DrawTest::SetUp();
        AddLibrary(MoneyLib, "1,0,0,0,0,0,0,0");
        AddLibrary(BigHeroLib, "0,0,0,0,0,0,1,0");
        AddLibrary(SmallHeroLib, "0,0,0,0,0,0,0,1");
        AddLibrary(MoneyTenDrawSmallLib, "1,0,0,0,0,0,0,0", "[1002,100]");
        SetBanners(MoneyLib, MoneyLib);
    }

    static RecruitManager& Recruit() { return RecruitManager::Instance(); }
    static void Give(int itemId, int count) { ItemManager::Instance().AddItem(itemId, count, "test"); }

    // The batch as (draw number, id), heroes and items apart.
    static std::vector<std::pair<int, int>> Heroes() {
        // The draw number stays beside the hero id, so a test can tell that a guarantee replaced
        // the tenth draw and not another one.
        std::vector<std::pair<int, int>> out;
        for (const auto& [n, hero] : Recruit().OriginRecruitRoleDict())
            out.emplace_back(n, hero.ID);
        return out;
    }
    // Gives the draw numbers that ended as items; a number taken by a hero is missing here and
    // appears in Heroes() instead.
    static std::vector<int> ItemNumbers() {
        std::vector<int> out;
        for (const auto& [n, item] : Recruit().OriginRecruitItemDict())
            out.push_back(n);
        return out;
    }
};

// One row of the guarantee table: the counters before the draw, the draw itself, and the heroes
// and counters expected after it.
struct PityCase {
    const char* name;
    int group;
    int miniMum, maxMum, times;
    int lib;                                 // what the draws yield
    std::vector<std::pair<int, int>> heroes; // the batch's heroes after the guarantees
    int miniAfter, maxAfter;
};

// Group 2 has thresholds of 10 and 60. With 55 before ten draws the big counter reaches 65 and
// forces hero 1004; with 59 a single draw reaches exactly 60 and does the same. With 9 the small
// counter reaches 10 and forces hero 1002, and in that case a big hit by chance is replaced as
// well but still resets both counters.
TEST_F(RecruitmentTest, PityCountersFollowTheGuaranteeTable) {
    const std::vector<PityCase> cases = {
        // A ten-draw's hero from Role1Lib is replaced by the big guarantee.
        {"big threshold reached without a big hit", 2, 5, 55, 10, MoneyLib, {{10, 1004}}, 0, 0},
        {"big threshold reached exactly by a single draw", 2, 0, 59, 1, MoneyLib, {{1, 1004}}, 0, 0},
        {"big hit below both thresholds", 2, 0, 0, 1, BigHeroLib, {{1, 1004}}, 0, 0},
        {"small hit below both thresholds", 2, 3, 3, 1, SmallHeroLib, {{1, 1002}}, 0, 4},
        {"no hit below both thresholds", 2, 3, 3, 1, MoneyLib, {}, 4, 4},
        {"small threshold reached with a big hit", 2, 9, 9, 1, BigHeroLib, {{1, 1002}}, 0, 0},
        {"small threshold reached without a hit", 2, 9, 9, 1, MoneyLib, {{1, 1002}}, 0, 10},
        {"a chance big hero in the normal banner is no big hit", 1, 0, 0, 1, BigHeroLib, {{1, 1004}}, 1, 1},
    };
    // The cases share one player, so every case sets its banners and both counters itself and does
    // not depend on the order of the rows.
    for (const PityCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBanners(c.lib, c.lib);
        SetProgress(c.group, c.miniMum, c.maxMum);
        // The tickets match the number of draws, because the draw below offers no diamonds to make
        // up a shortage.
        Give(c.group == 1 ? 1003 : 1004, c.times);
        Recruit().Recruit(c.group, c.times, false);
        EXPECT_EQ(Heroes(), c.heroes);
        EXPECT_EQ(Recruit().CurrentRecruitTimesCount(), c.times);
        const DBRecruitProgress* progress = Recruit().FindProgress(c.group);
        // Stops here when no progress was recorded, since the next lines read through the pointer.
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->MiniMum, c.miniAfter);
        EXPECT_EQ(progress->MaxMum, c.maxAfter);
    }
}

// The weights give money alone, so the hero can only come from the ten-draw rule. It takes draw
// number 10 and leaves numbers 1 to 9 as items, yet stands first in the reward that is shown.
TEST_F(RecruitmentTest, ATenDrawOfItemsEndsWithAHeroNumberedTenListedFirst) {
    SetBanners(MoneyTenDrawSmallLib, MoneyTenDrawSmallLib);
    Give(1004, 10);
    const long long money = Held(1001);
    Recruit().Recruit(2, 10, false);
    EXPECT_EQ(Heroes(), (std::vector<std::pair<int, int>>{{10, 1002}}));
    EXPECT_EQ(ItemNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The ten-draw's hero is a small-guarantee hero: no further replacement.
    EXPECT_EQ(Recruit().FindProgress(2)->MiniMum, 0);
    // The small-guarantee hero clears the small counter, while the big counter keeps counting all
    // ten draws.
    EXPECT_EQ(Recruit().FindProgress(2)->MaxMum, 10);

    const RecruitEventRecord e = OnlyRecruit();
    EXPECT_EQ(e.result, DBResponseResultEnum::SUCCESS);
    EXPECT_EQ(e.message, "招募成功！");
    ASSERT_NE(e.reward, nullptr);
    ASSERT_EQ(e.reward->OriginUIItemInfos.size(), 10u);
    EXPECT_EQ(e.reward->OriginUIItemInfos.front().Type, UIItemTypeEnum::Role);
    EXPECT_EQ(e.reward->OriginUIItemInfos.back().ID, 1001);
    // The nine remaining items bring 900 in all; the draw that became a hero pays no money.
    EXPECT_EQ(Held(1001), money + 900);
    EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnLock(1002));
}

// Uses the same library as the ten-draw test above, so the difference comes from the number of
// draws and not from the weights.
TEST_F(RecruitmentTest, ASingleDrawNeverTurnsItsItemIntoAHero) {
    SetBanners(MoneyTenDrawSmallLib, MoneyTenDrawSmallLib);
    Give(1004, 1);
    Recruit().Recruit(2, 1, false);
    EXPECT_TRUE(Heroes().empty());
    EXPECT_EQ(ItemNumbers(), std::vector<int>{1});
}

TEST_F(RecruitmentTest, ATenDrawWithDiamondsTakesTheHeldTicketsAndDiamondsForTheRest) {
    // Clears the tickets held from the start, so that exactly three count towards the price.
    ItemManager::Instance().RemoveItemHas(1003, "test");
    Give(1003, 3);
    Give(1002, 2000);
    const long long diamonds = Held(1002);
    Recruit().Recruit(1, 10, true);
    EXPECT_EQ(Held(1003), 0);
    // Ten draws less three tickets leave seven to pay for, and 7 x 150 diamonds make 1050.
    EXPECT_EQ(Held(1002), diamonds - 1050);
    EXPECT_EQ(OnlyRecruit().result, DBResponseResultEnum::SUCCESS);
}

TEST_F(RecruitmentTest, TicketsWorthLessThanADiamondAreTakenWithoutDiamondsAndTheDrawGoesAhead) {
    // A ticket worth half a diamond: with 9 of 10 held, the one missing is worth 0.5, for which no
    // whole diamond is taken.
    m_Tables.Add<DRItem>(1099, {{"ItemType", "10"}, {"TransformDiamond", "0.5"}});
    // The cost item is part of the banner row, so the rows are replaced to make group 1 pay with
    // 1099; group 2 gets its usual ticket back.
    m_Tables.Empty<DRRecruitCard>()->RemoveAllRows();
    AddBanner(101, 1, 1099, MoneyLib, fw::DateTime(2020, 1, 1, 0, 0, 0), fw::DateTime(2099, 1, 1, 0, 0, 0));
    AddBanner(201, 2, 1004, MoneyLib, fw::DateTime(2020, 1, 1, 0, 0, 0), fw::DateTime(2099, 1, 1, 0, 0, 0));
    Give(1099, 9);
    const long long diamonds = Held(1002);
    Recruit().Recruit(1, 10, true);
    EXPECT_EQ(Held(1099), 0);
    EXPECT_EQ(Held(1002), diamonds);
    const RecruitEventRecord e = OnlyRecruit();
    EXPECT_EQ(e.result, DBResponseResultEnum::SUCCESS);
    ASSERT_NE(e.reward, nullptr);
    EXPECT_EQ(e.reward->OriginUIItemInfos.size(), 10u);
}

// Code 2 means tickets short with no diamonds offered, 3 both short, and 10 that the draw may go
// ahead. With 2 of 10 tickets held, the eight missing cost 8 x 150 = 1200 diamonds: 100 are too
// few and 5000 enough.
TEST_F(RecruitmentTest, ConditionCodesNameWhatIsShortAndAFailedDrawTakesNothing) {
    struct Case {
        const char* name;
        int tickets, diamonds;
        bool useDiamond;
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"tickets short, no diamonds offered", 2, 5000, false, 2, ""},
        {"tickets and diamonds short", 2, 100, true, 3, "道具不足"},
        {"diamonds cover the missing tickets", 2, 5000, true, 10, "当前招募条件满足，可招募！"},
        {"tickets enough", 10, 0, false, 10, "当前招募条件满足，可招募！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both balances are emptied first, so the amounts in the row are exactly what the player
        // holds and the checks after a refusal can compare with them.
        ItemManager::Instance().RemoveItemHas(1003, "test");
        ItemManager::Instance().RemoveItemHas(1002, "test");
        if (c.tickets > 0) Give(1003, c.tickets);
        if (c.diamonds > 0) Give(1002, c.diamonds);
        // Starts with text that no case expects, which shows that the check overwrites the message
        // even when the answer is empty.
        std::string message = "stale";
        EXPECT_EQ(Recruit().CheckRecruitCondition(1, 10, c.useDiamond, message), c.code);
        EXPECT_EQ(message, c.message);
        // The cases that may draw stop after the check; the rest is about a refused draw, which
        // must leave both balances as they were.
        if (c.code == 10) continue;
        m_Recruits.clear();
        Recruit().Recruit(1, 10, c.useDiamond);
        const RecruitEventRecord e = OnlyRecruit();
        EXPECT_EQ(e.result, DBResponseResultEnum::FAILURE);
        EXPECT_EQ(e.message, c.message);
        EXPECT_EQ(e.reward, nullptr);
        EXPECT_EQ(Held(1003), c.tickets);
        EXPECT_EQ(Held(1002), c.diamonds);
    }
}

TEST_F(RecruitmentTest, ABannerThatEndedYesterdayIsClosedAndNotListed) {
    // The end date passed here closes the group 2 banner; group 1 stays open, and so the list
    // below still holds banner 101.
    SetBanners(MoneyLib, MoneyLib, GameNow().AddDays(-1));
    Give(1004, 1);
    std::string message = "stale";
    // Code 1 stands for a closed banner. It comes back although a ticket is held, so the answer is
    // about the date and not the price.
    EXPECT_EQ(Recruit().CheckRecruitCondition(2, 1, false, message), 1);
    EXPECT_EQ(message, "");
    Recruit().Recruit(2, 1, false);
    const RecruitEventRecord e = OnlyRecruit();
    EXPECT_EQ(e.result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(e.message, "");
    EXPECT_EQ(Held(1004), 1);
    const std::vector<VORecruitCardInfo> open = Recruit().GetRecruitCardList();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Id, 101);
    EXPECT_EQ(open[0].RecruitCostItem.Id, 1003);
    EXPECT_EQ(open[0].RecruitCostItem.Num, 1);
}

TEST_F(RecruitmentTest, AFreeDrawMovesTheFreeTimeByTheCooldownAndIsRefusedBeforeIt) {
    Recruit().RecruitFree(1);
    RecruitEventRecord e = OnlyRecruit();
    EXPECT_EQ(e.result, DBResponseResultEnum::SUCCESS);
    ASSERT_NE(e.reward, nullptr);
    EXPECT_EQ(e.reward->OriginUIItemInfos.size(), 1u);
    EXPECT_EQ(Recruit().RefreshFreeTime(), GameNow().AddSeconds(86400));

    m_Recruits.clear();
    const long long money = Held(1001);
    // One second short of the 86400-second cooldown, the last moment at which the free draw must
    // still be refused.
    m_Now = m_Now.AddSeconds(86399);
    Recruit().RecruitFree(1);
    e = OnlyRecruit();
    EXPECT_EQ(e.result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(e.reward, nullptr);
    EXPECT_EQ(Held(1001), money);
    EXPECT_EQ(Recruit().RefreshFreeTime(), GameNow().AddSeconds(86400));
}

TEST_F(RecruitmentTest, TheFreeDrawGoesByTheGameClockNotTheDeviceClock) {
    // The device's own clock is an hour behind the corrected game time, at which the free draw is due.
    engine::ManualClock device;
    engine::FixedZone zone{0};
    device.Set(GameNow().AddHours(-1).Ticks());
    fw::TimeSource::Set(&device, &zone);
    Recruit().RecruitFree(1);
    const RecruitEventRecord e = OnlyRecruit();
    // The time source was given the addresses of two locals, so it is reset before they go out of
    // scope; otherwise later tests would read destroyed clocks.
    fw::TimeSource::Set(nullptr, nullptr);
    EXPECT_EQ(e.result, DBResponseResultEnum::SUCCESS);
}

// A group without a progress record counts as zero draws, which leaves 10 and 60. With 3 and 7
// drawn the rest is 10 - 3 = 7 and 60 - 7 = 53.
TEST_F(RecruitmentTest, ABannerNeverDrawnHasTheWholeThresholdsLeft) {
    EXPECT_EQ(Recruit().GetSmallGuarantRestTimes(2), 10);
    EXPECT_EQ(Recruit().GetBigGuarantRestTimes(2), 60);
    SetProgress(2, 3, 7);
    EXPECT_EQ(Recruit().GetSmallGuarantRestTimes(2), 7);
    EXPECT_EQ(Recruit().GetBigGuarantRestTimes(2), 53);
}

TEST_F(RecruitmentTest, TheOddsOfTheNormalLibraryAndItsRateUpHeroes) {
    // Replaces the certain libraries with 1001 and 1002: the star and item odds are read for group
    // 1 and the rate-up heroes for group 2.
    SetBanners(1001, 1002);
    const std::vector<VORecruitRuleRoleInfo> stars = Recruit().GetRecruitRuleRoleInfoList(1);
    ASSERT_EQ(stars.size(), 5u);
    const std::vector<float> starPercents = {3.f, 1.f, 1.f, 0.f, 0.f};
    const std::vector<size_t> starHeroes = {1, 1, 1, 0, 0};
    // A star without heroes keeps its entry here with 0 percent, so index i always stands for star
    // i + 1. The odds form leaves such rows out when it draws them.
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i].Star, static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(stars[i].Percent, starPercents[i]) << i;
        EXPECT_EQ(stars[i].RoleInfoList.size(), starHeroes[i]) << i;
    }
    EXPECT_EQ(stars[2].RoleInfoList[0].RoleId, 1004);

    const std::vector<VORecruitRuleItemInfo> items = Recruit().GetRecruitRuleItemInfoList(1);
    const std::vector<std::pair<ItemTypeEnum, float>> expected = {
        {ItemTypeEnum::ROLE_FRAG, 10.f}, {ItemTypeEnum::WEAPON_FRAG, 5.f}, {ItemTypeEnum::ROLE_BREACH, 10.f},
        {ItemTypeEnum::ROLE_EXP, 10.f},  {ItemTypeEnum::WEAPON_EXP, 10.f}, {ItemTypeEnum::Bill, 41.666668f},
    };
    ASSERT_EQ(items.size(), expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].ItemType, expected[i].first) << i;
        // Compared exactly, without the tolerance used for the stars, so even a changed order of
        // the float arithmetic can fail this line.
        EXPECT_EQ(items[i].Percent, expected[i].second) << i;
    }

    std::vector<int> rateUp;
    for (const VONewRoleInfo& hero : Recruit().GetProbabilityUpRoleInfoList(2))
        rateUp.push_back(hero.RoleId);
    // Comparing vectors fixes the order of the heroes too, not just which ones are in the list.
    EXPECT_EQ(rateUp, (std::vector<int>{1004, 1002, 1001}));
}

} // namespace
} // namespace game::drawtest
