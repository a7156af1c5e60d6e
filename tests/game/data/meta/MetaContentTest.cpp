// The shipped meta-game tables hold the rows that the features read on a fresh install, and their
// references to each other resolve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/data/DataTableExtension.h"
#include "game/data/TableCompiler.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/data/meta/LibWeight.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace dtu = DataTableUtility;
namespace fs = std::filesystem;

// Loads the compiled tables once for the whole suite, since the tests only read them. The lookup
// functions reach them through a component pointer that is set before each test and cleared after
// it.
class ShippedMetaContent : public ::testing::Test {
protected:
    // Every table that a lookup in these tests reads has to be in this list. A new check on
    // another table needs its name added here.
    static void SetUpTestSuite() {
        s_Tables = new fw::DataTableComponent();
        for (const char* name : {"RecruitCard",       "RecruitLib",
                                 "CardPool",          "RelicStarLevelLib",
                                 "RelicTalentLib",    "RelicBoxLevelLib",
                                 "RelicGridLib",      "RechargeLib",
                                 "GiftReward",        "Vip",
                                 "VipDaliy",          "VipPrivilegeLib",
                                 "BattlePass",        "SuperCardGiftBagLib",
                                 "AdsReward",         "AdsPointConfigLib",
                                 "CurrencySymbolLib", "TaskLib",
                                 "TaskDaily",         "Signin",
                                 "SevenDayConfigLib", "OffLineReward",
                                 "SurviveWayPage",    "SurviveWayTask",
                                 "VaultLib",          "Item",
                                 "NewRoleBase",       "ChapterStage"}) {
            // Opened in binary mode so that no byte of the compiled table is translated on
            // reading.
            std::ifstream in(fs::path(test_paths::CompiledContent()) / TableCompiler::DataTablesFolder /
                                 (std::string(name) + ".bytes"),
                             std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The row class is found by table name, and the table is created inside the shared
            // component, where the lookups later find it by row type.
            fw::DataTableBase* table = TableCompiler::RowClassOf(name).createTable(*s_Tables, "");
            const std::string error = DataTableExtension::ParseBinary(
                *table, name,
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
            // ParseBinary reports a problem as text. The assertion leaves the set-up at the first
            // bad table, so the tables after it are not loaded and later failures may just follow
            // from this one.
            ASSERT_EQ(error, "") << name;
        }
    }
    static void TearDownTestSuite() {
        delete s_Tables;
        s_Tables = nullptr;
    }
    // The component pointer is shared by all the lookup functions. Clearing it after each test
    // means it no longer points at the tables when the suite deletes them.
    void SetUp() override { dtu::SetComponent(s_Tables); }
    void TearDown() override { dtu::SetComponent(nullptr); }

    // A reward entry [1, item, count], [2, hero, count] or [item, count] names something that exists.
    static void ExpectRewardResolves(const ListInt& entry, const std::string& where) {
        // Guards the indexing below. A failed ASSERT returns from this helper only, so the calling
        // test goes on with its next entry.
        ASSERT_GE(entry.size(), 2u) << where;
        if (entry.size() == 2) {
            EXPECT_NO_THROW(dtu::GetDRItem(entry[0])) << where;
        } else if (entry[0] == 2) {
            // The size is tested before the kind, so a two-cell entry that starts with 2 is item
            // 2, not a hero. With three cells, [2, 1001, 1] looks up hero 1001, while any other
            // first cell makes the second cell an item id.
            EXPECT_NO_THROW(dtu::GetDRRoleBaseNew(entry[1])) << where;
        } else {
            EXPECT_NO_THROW(dtu::GetDRItem(entry[1])) << where;
        }
    }

    static fw::DataTableComponent* s_Tables;
};

fw::DataTableComponent* ShippedMetaContent::s_Tables = nullptr;

// The lookups report a missing row in different ways: some throw, some return null and some return
// an empty list. Each check uses the form that fits its function.
TEST_F(ShippedMetaContent, StartUpRowsArePresent) {
    ASSERT_FALSE(dtu::GetAllVip().empty());
    // The first row has to be grade 0, so the order of the rows matters here and not just their
    // presence.
    EXPECT_EQ(dtu::GetAllVip().front()->VIPgrade(), 0);
    for (int day = 1; day <= 8; ++day)
        EXPECT_NO_THROW(dtu::GetDRSigninByDayIndex(day)) << day;
    // Follows two links in one expression: the vault row has to exist, and so does the recharge
    // row that it names.
    for (int vault : {5201, 5202, 5203})
        EXPECT_NO_THROW(dtu::GetDRRechargeLib(dtu::GetVaultLibById(vault).RechargeId())) << vault;
    // Recharge types run in step with the ids: offer 5001 has type 14 and offer 5005 has type 18.
    for (int pass = 5001; pass <= 5005; ++pass)
        EXPECT_EQ(dtu::GetDRRechargeLib(pass).RechargeType(), 13 + pass - 5000) << pass;
    EXPECT_NO_THROW(dtu::GetDRAdsReward(1001));
    EXPECT_NE(dtu::GetSevenDayConfigById(1001), nullptr);
    EXPECT_EQ(dtu::GetAllSevenDayConfig().size(), 7u);
    EXPECT_GE(dtu::GetMaxTaskDailyLevel(), 1);
    EXPECT_NO_THROW(dtu::GetDRTaskDailyByLevel(1, 1));
    EXPECT_NO_THROW(dtu::GetDRTaskDailyByLevel(2, 1));
    EXPECT_FALSE(dtu::GetDRTaskLibListByCategory(3).empty());
    EXPECT_NO_THROW(dtu::GetDrOffLineRewardData(1));
    EXPECT_FALSE(dtu::GetAllDRSurviveWayPage().empty());
    EXPECT_FALSE(dtu::GetAllAdsPointConfig().empty());
    EXPECT_FALSE(dtu::GetAllRelicGridLib().empty());
    EXPECT_NE(dtu::GetRelicBoxLevelLibByLevel(1), nullptr);
    for (int box : {40, 41, 42})
        EXPECT_NO_THROW(dtu::GetDrCardPool(box, 1)) << box;
    for (int group : {1, 2})
        EXPECT_NO_THROW(dtu::GetDRRecruitCard(group, 1)) << group;
}

// Walks each table and looks up the ids it holds in the table they point to. The checks do not
// stop at the first failure, and the id printed with each one tells which row holds the broken
// reference.
TEST_F(ShippedMetaContent, ReferencesBetweenTablesResolve) {
    for (const DRRecruitCard* card : dtu::GetAllDRRecruitCard()) {
        EXPECT_NO_THROW(dtu::GetDRRecruitLib(card->RecruitLib())) << card->Id();
        EXPECT_NO_THROW(dtu::GetDRItem(card->RecruitCost())) << card->Id();
    }
    for (const DRVip* vip : dtu::GetAllVip()) {
        for (int privilege : vip->VIPprivilege()) {
            const DRVipPrivilegeLib* row = nullptr;
            // This lookup returns false for an unknown id instead of throwing, and hands the row
            // back through its second argument.
            EXPECT_TRUE(dtu::TryGetVipPrevilegeById(privilege, row)) << vip->Id() << " names " << privilege;
        }
        // Grade 0 is left out, so its gift bag and daily pack are not required to name existing
        // rows.
        if (vip->VIPgrade() > 0) {
            EXPECT_NO_THROW(dtu::GetDRRechargeLib(vip->VIPgiftbag())) << vip->Id();
            const DRVipDaliy* daily = nullptr;
            EXPECT_TRUE(dtu::TryGetVipDaliyById(vip->Dailypack(), daily)) << vip->Id();
        }
    }
    for (const DRTaskDaily* level : dtu::GetDRTaskDailyAll()) {
        for (int task : level->TaskLibIds())
            EXPECT_NE(dtu::GetDRTaskLib(task), nullptr) << level->Id() << " names " << task;
    }
    for (const DRSurviveWayPage* page : dtu::GetAllDRSurviveWayPage()) {
        for (int task : page->Survivaltask())
            EXPECT_NO_THROW(dtu::GetDRSurviveWayTask(task)) << page->Id();
    }
    for (const DRSuperCardGiftBagLib* card : dtu::GetSuperCardGiftBagLibs())
        EXPECT_NO_THROW(dtu::GetDRRechargeLib(card->RechargeId())) << card->Id();
    for (const DRGiftReward* gift : dtu::GetAllDRGiftReward())
        EXPECT_NO_THROW(dtu::GetDRRechargeLib(gift->GiftId())) << gift->Id();
    for (const DRRelicStarLevelLib* relic : dtu::GetAllDRRelicStarLevelLib()) {
        EXPECT_NO_THROW(dtu::GetDRRoleBaseNew(relic->RelicRole())) << relic->Id();
        // A next level of 0 ends the chain and is not an id. Any other value has to name a row in
        // this same table.
        if (relic->Nextlevel() != 0) {
            EXPECT_NO_THROW(dtu::GetDRRelicStarLevelLibById(relic->Nextlevel())) << relic->Id();
        }
        for (int talent : relic->Relicctalent())
            EXPECT_NO_THROW(dtu::GetRelicTalentLibByType(talent)) << relic->Id();
    }
    // Relic-box pools hold relic ids in every library.
    for (int box : {40, 41, 42}) {
        const DRCardPool& pool = dtu::GetDrCardPool(box, 1);
        // The bound keeps the position within the libraries that a card pool has. Past it, Library
        // returns null, and the dereference below has no check of its own.
        for (int position = 0; position < LibWeight::CardPoolPositionCount; ++position) {
            for (const ListInt& entry : *LibWeight::Library(pool, position))
                EXPECT_NO_THROW(dtu::GetDRRelicStarLevelLibById(entry.at(0))) << box;
        }
    }
    for (const DRSignin* day : dtu::Rows<DRSignin>()) {
        // SigninWeek is a single reward entry, while SigninFollowup is a list of them, hence the
        // direct call here and the loop below.
        ExpectRewardResolves(day->SigninWeek(), "sign-in " + std::to_string(day->Id()));
        for (const ListInt& entry : day->SigninFollowup())
            ExpectRewardResolves(entry, "sign-in " + std::to_string(day->Id()));
    }
    // Checks a whole reward list under one label. Tables with one more level of nesting, such as
    // tasks, call it once for each inner list.
    auto expectAll = [](const ListListInt& entries, const std::string& where) {
        for (const ListInt& entry : entries)
            ExpectRewardResolves(entry, where);
    };
    for (const DRRelicBoxLevelLib* level : dtu::GetAllRelicBoxLevelLib())
        expectAll(level->RelicLevelreward(), "box level " + std::to_string(level->Id()));
    for (const DRBattlePass* step : dtu::GetAllDRBattlePass()) {
        expectAll(step->BattlePassNormalReward(), "pass step " + std::to_string(step->Id()));
        expectAll(step->BattlePassSpecialReward(), "pass step " + std::to_string(step->Id()));
    }
    for (const DRTaskLib* task : dtu::Rows<DRTaskLib>()) {
        // Rewards and target values are matched by position, so the two lists need the same
        // length. Three target values need three reward lists.
        EXPECT_EQ(task->TaskReward().size(), task->TaskValues().size()) << "task " << task->Id();
        for (const ListListInt& rewards : task->TaskReward())
            expectAll(rewards, "task " + std::to_string(task->Id()));
    }
    for (const DRTaskDaily* level : dtu::GetDRTaskDailyAll()) {
        for (const ListListInt& rewards : level->DailyActivityRewards())
            expectAll(rewards, "task level " + std::to_string(level->Id()));
    }
    for (const DRVipDaliy* daily : dtu::GetAllVipDaily())
        expectAll(daily->VIPpackage(), "VIP daily " + std::to_string(daily->Id()));
    for (const DRSuperCardGiftBagLib* card : dtu::GetSuperCardGiftBagLibs())
        expectAll(card->Rewards(), "card " + std::to_string(card->Id()));
    for (const DRSurviveWayPage* page : dtu::GetAllDRSurviveWayPage())
        expectAll(page->Survivalreward(), "survive page " + std::to_string(page->Id()));
    // Both bonus lists of a level share one label, so a failure names the level but not which of
    // the two lists it came from.
    for (const DROffLineReward* level : dtu::Rows<DROffLineReward>()) {
        expectAll(level->Hangupbonus1(), "offline " + std::to_string(level->Id()));
        expectAll(level->Hangupbonus2(), "offline " + std::to_string(level->Id()));
    }
    for (const DRRechargeLib* offer : dtu::GetAllDRRechargeLib()) {
        // The entries of these two types do not follow the reward layout, so reading them as item
        // or hero rewards would look up the wrong ids.
        if (offer->RechargeType() == 12 || offer->RechargeType() == 5) continue; // card-pool draws
        for (const ListInt& entry : offer->RechargeItem())
            ExpectRewardResolves(entry, "offer " + std::to_string(offer->Id()));
    }
}

} // namespace
} // namespace game
