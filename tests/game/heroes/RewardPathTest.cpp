// The reward path and its records: random boxes opened by their draws, special fragments, merging,
// parsing, the weighted draws and the item view records.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/utility/CommonUtility.h"
#include "game/database/DBRewardInfo.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/VOBagItemInfo.h"
#include "game/heroes/VOBreakthroughRewardInfo.h"
#include "game/heroes/VOSelectBoxPopupInfo.h"
#include "support/ItemsHarness.h"
#include "support/ShippedPackages.h"

namespace game::heroestest {
namespace {

using Entries = std::vector<std::vector<int>>;

class RewardPath : public ItemsTest {
public:
    void SetUp() override {
        ItemsTest::SetUp();
        DataTableUtility::SetUiItemUrlSource([](std::string_view package, std::string_view item) {
            return std::string(package) + "/" + std::string(item);
        });
    }
    void TearDown() override {
        DataTableUtility::SetUiItemUrlSource(nullptr);
        ItemsTest::TearDown();
    }
    static VOUIItemInfo Cell(int itemId, int count) {
        return RewardUtility::VOItemInfoToVOUIItemInfo(VOItemInfo(itemId, count));
    }
    static void ExpectThrows(const std::function<void()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no throw, expected " << message;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
};

struct PathCase {
    const char* name;
    std::function<void(RewardPath&)> run;
};

TEST_F(RewardPath, GrantsDrawsFiltersAndRecords) {
    const PathCase cases[] = {
        {"three doubled random boxes open into three seeded draws, each marked doubled",
         [](RewardPath&) {
             VOUIItemInfo box = Cell(8101, 3);
             box.PropSituation = VOUIItemInfo::DoubledSituation;
             ASSERT_EQ(box.Type, UIItemTypeEnum::RewardBox);
             ASSERT_EQ(box.RandomBoxId, 1001);
             engine::Random::Generator().Seed(11);
             std::vector<VOUIItemInfo> expected;
             for (int i = 0; i < 3; ++i)
                 expected.push_back(RewardUtility::GetRandomReward(true, 1001));
             engine::Random::Generator().Seed(11);
             auto data = RewardUtility::RewardConversion(std::vector<VOUIItemInfo>{box}, "测试");
             ASSERT_EQ(data->OriginUIItemInfos.size(), 3u);
             for (size_t i = 0; i < 3; ++i) {
                 EXPECT_EQ(data->OriginUIItemInfos[i].ID, expected[i].ID);
                 EXPECT_EQ(data->OriginUIItemInfos[i].Number(), expected[i].Number());
                 EXPECT_EQ(data->OriginUIItemInfos[i].PropSituation, 3);
             }
             EXPECT_EQ(ItemManager::Instance().GetItemNum(8101), 0) << "the box itself is not stored";
         }},
        {"a random box without its box id throws naming the item",
         [](RewardPath& t) {
             t.m_Tables.Add<DRItem>(990003, {{"ItemType", "18"}});
             ExpectThrows(
                 [] { RewardUtility::RewardConversion(std::vector<VOUIItemInfo>{Cell(990003, 1)}, "测试"); },
                 "道具:990003类型为随机宝箱，但是配置表中没有配置对应的随机宝箱ID!");
         }},
        {"a lone box of count 0 draws nothing and throws",
         [](RewardPath&) {
             ExpectThrows([] { RewardUtility::RewardConversion(Cell(8101, 0), "测试"); },
                          "宝箱道具奖励解析错误");
         }},
        {"a single entry of four values is no item",
         [](RewardPath&) {
             ExpectThrows(
                 [] {
                     RewardUtility::ParseItemInfo(std::vector<int>{1, 1001, 5, 6});
                 },
                 "其他类型奖励 转换出错");
             EXPECT_EQ(RewardUtility::ParseItemInfo(std::vector<int>{1001, 5}).Id, 1001);
             EXPECT_EQ(RewardUtility::ParseItemInfo(std::vector<int>{1, 1002, 5}).Num, 5);
         }},
        {"plain records merge by id, VIP shares follow unmerged",
         [](RewardPath&) {
             const std::vector<VOItemInfo> merged =
                 RewardUtility::GetRewardListExceptDuplicate(std::vector<VOItemInfo>{
                     VOItemInfo(1001, 5), VOItemInfo(1001, 3, true, false), VOItemInfo(1001, 2)});
             ASSERT_EQ(merged.size(), 2u);
             EXPECT_EQ(merged[0].Num, 7);
             EXPECT_FALSE(merged[0].IsVip);
             EXPECT_EQ(merged[1].Num, 3);
             EXPECT_TRUE(merged[1].IsVip);
             const std::vector<VOUIItemInfo> cells = RewardUtility::GetRewardListExceptDuplicate(
                 std::vector<VOUIItemInfo>{Cell(1001, 5), Cell(1001, 2)});
             ASSERT_EQ(cells.size(), 1u);
             EXPECT_EQ(cells[0].Number(), 7);
             EXPECT_EQ(cells[0].ShowNumber, 7);
         }},
        {"a special hero fragment is drawn only once its hero is owned; all-special rows stay",
         [](RewardPath&) {
             const Entries rows{{10010, 1, 3, 100}, {10040, 1, 3, 50}};
             EXPECT_EQ(RewardUtility::FilterRoleFragLib(rows), (Entries{{10010, 1, 3, 100}}));
             EXPECT_EQ(RewardUtility::FilterRoleFragLib(Entries{{10040, 1, 3, 50}}),
                       (Entries{{10040, 1, 3, 50}}));
             EXPECT_EQ(RewardUtility::FilterWeaponFragLib(Entries{{10011, 1, 3, 1}, {10041, 1, 3, 1}}),
                       (Entries{{10011, 1, 3, 1}}));
             EXPECT_EQ(VOSelectBoxPopupInfo(8102).AllReward.size(), 2u);
             NewRoleManager::Instance().RoleUnlock(1004, "测试");
             EXPECT_EQ(RewardUtility::FilterRoleFragLib(rows), rows);
             EXPECT_EQ(VOSelectBoxPopupInfo(8102).AllReward.size(), 3u);
             EXPECT_TRUE(RewardUtility::IsSpecialRole(VONewRoleInfo(1004)));
             EXPECT_FALSE(RewardUtility::IsSpecialRole(VONewRoleInfo(1001)));
         }},
        {"weights of nothing pick the first index",
         [](RewardPath&) {
             EXPECT_EQ(CommonUtility::GetRandomIndexByWeight({0, 0}), 0);
         }},
        {"a drawn 3 times 1.5 gives 4",
         [](RewardPath&) {
             EXPECT_EQ(RewardUtility::PropWeightReward(Entries{{1001, 3, 3, 1}}, 1.5f).Number(), 4);
         }},
        {"a hero draw gives the hero's cell",
         [](RewardPath&) {
             const VOUIItemInfo hero = RewardUtility::RoleWeightReward(Entries{{1002, 0}, {1004, 5}});
             EXPECT_EQ(hero.ID, 1004);
             EXPECT_EQ(hero.Type, UIItemTypeEnum::Role);
         }},
        {"a two-value entry keeps an empty slot; a one-entry grant of another kind grants nothing",
         [](RewardPath& t) {
             const auto slots =
                 RewardUtility::ParseRewardInfo(Entries{{1, 1001, 5}, {1001, 5}, {2, 1002, 1}});
             ASSERT_EQ(slots.size(), 3u);
             EXPECT_TRUE(slots[0].has_value());
             EXPECT_FALSE(slots[1].has_value());
             EXPECT_EQ(slots[2]->RewardType, VORewardInfo::RoleReward);
             EXPECT_TRUE(t.m_Log.Contains("此位置为空"));
             EXPECT_EQ(RewardUtility::ReceiveReward(std::vector<int>{3, 1001, 5}, "测试"), nullptr);
             EXPECT_TRUE(Store().empty());
             ASSERT_NE(RewardUtility::ReceiveReward(std::vector<int>{1, 1001, 5}, "测试"), nullptr);
             EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1001, 5}}));
         }},
        {"an empty list of stored rewards grants nothing and gives no form data",
         [](RewardPath&) {
             EXPECT_EQ(RewardUtility::ReceiveReward(std::vector<DBRewardInfo>{}, "测试"), nullptr);
             EXPECT_TRUE(Store().empty());
         }},
        {"fragment records name their hero's icon and texts, a weapon fragment's texts its own id",
         [](RewardPath&) {
             const VOItemInfo weapon(10011, 1);
             EXPECT_EQ(weapon.Icon, "Icon_Prop/icon_piece_weapon_10011");
             EXPECT_EQ(weapon.Name, "<NoKey>text_name_piece_weapon_10011");
             EXPECT_EQ(weapon.Desc, "<NoKey>text_des_piece_weapon_10011");
             const VOItemInfo hero(10010, 1);
             EXPECT_EQ(hero.Icon, "Icon_Prop/icon_piece_role_1001");
             EXPECT_EQ(hero.Name, "<NoKey>text_name_piece_role_1001");
             EXPECT_EQ(VOItemInfo(1002, 1).Icon, "Icon_Prop/icon_item_1002");
             EXPECT_TRUE(VOItemInfo(1002, 1).InBackpack);
             EXPECT_FALSE(VOItemInfo(4001, 1).InBackpack);
         }},
        {"a star-3 hero cell has quality 5, its copy 7; an item cell's copy keeps its quality",
         [](RewardPath& t) {
             t.m_Localization->AddRawString("text_career_role_1001", "突击手");
             VONewRoleInfo role(1001);
             role.RoleStar = 3;
             const VOUIItemInfo cell = RewardUtility::VORoleInfoToVOUIItemInfo(role);
             EXPECT_EQ(cell.Quality, 5);
             EXPECT_EQ(VOUIItemInfo::CopyOf(cell).Quality, 7);
             EXPECT_TRUE(cell.IsNew);
             EXPECT_EQ(cell.ItemDes, "突击手") << "the hero's class text";
             EXPECT_EQ(cell.Icon, "Icon_Role/icon_role_10011");
             VOUIItemInfo coins = Cell(1002, 1);
             coins.IsVip = true;
             EXPECT_EQ(VOUIItemInfo::CopyOf(coins).Quality, 4);
             EXPECT_FALSE(VOUIItemInfo::CopyOf(coins).IsVip);
         }},
        {"the count setter sets the shown count; the shown count alone leaves the count",
         [](RewardPath&) {
             VOUIItemInfo cell = Cell(1001, 1);
             cell.SetNumber(4);
             EXPECT_EQ(cell.ShowNumber, 4);
             cell.ShowNumber = 9;
             EXPECT_EQ(cell.Number(), 4);
         }},
        {"a copy of a doubled VIP box record is neither and opens no box",
         [](RewardPath&) {
             const VOItemInfo box(8101, 2, true, true);
             const auto copy = box.CopySelf();
             EXPECT_FALSE(copy->IsDouble);
             EXPECT_FALSE(copy->IsVip);
             EXPECT_EQ(copy->RandomBoxId, 0);
             EXPECT_EQ(copy->Num, 2);
         }},
        {"an item record made from a doubled cell is doubled",
         [](RewardPath&) {
             VOUIItemInfo cell = Cell(1001, 3);
             cell.PropSituation = 3;
             EXPECT_TRUE(VOItemInfo(cell).IsDouble);
             EXPECT_EQ(VOItemInfo(cell).Num, 3);
         }},
        {"items handed over as records are merged and granted, a box among them is shown only",
         [](RewardPath&) {
             auto data = RewardUtility::ReceiveReward(
                 std::vector<VOItemInfo>{VOItemInfo(1001, 5), VOItemInfo(8101, 1), VOItemInfo(1001, 5)},
                 "测试");
             ASSERT_EQ(data->OriginUIItemInfos.size(), 2u);
             EXPECT_EQ(data->NewUIItemInfos[0].Number(), 10);
             EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1001, 10}}));
         }},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        WipeSaves();
        InitManagers();
        c.run(*this);
    }
}

TEST_F(RewardPath, BreakthroughAndBackpackRecordsComeFromTheirSources) {
    auto record = MakeDB<DBBreakthroughRewardInfo>();
    record->RoleId = 1001;
    record->BreakthroughTime = 2;
    record->BreakthroughRewardReceivedState = {0, 1, 2};
    VOBreakthroughRewardInfo rewards(record);
    EXPECT_EQ(rewards.RoleId, 1001);
    EXPECT_EQ(rewards.BreakthroughTime, 2);
    ASSERT_EQ(rewards.BreakthroughRewardList.size(), 3u);
    for (const VOItemInfo& reward : rewards.BreakthroughRewardList) {
        EXPECT_EQ(reward.Id, 2008);
        EXPECT_EQ(reward.Num, 1);
        EXPECT_FALSE(reward.IsDouble || reward.IsVip);
    }
    // The claim states are the record's own: a claim written there shows in the view record.
    record->BreakthroughRewardReceivedState[1] = 0;
    EXPECT_EQ(rewards.BreakthroughRewardReceivedState()[1], 0);
    const VOBreakthroughRewardInfo unknown(1001);
    EXPECT_EQ(unknown.RoleId, 0);
    EXPECT_TRUE(unknown.BreakthroughRewardList.empty());

    const VOBagItemInfo item(Cell(1001, 5));
    EXPECT_EQ(item.ItemId, 1001);
    EXPECT_EQ(item.ItemType, VOItemInfo(1001, 1).StoreHouseSort);
    VOChipInfo chip;
    chip.ChipID = 77;
    const VOBagItemInfo chipCell(chip);
    EXPECT_EQ(chipCell.ItemId, 77);
    EXPECT_EQ(chipCell.ItemType, 3);
}

// Every item the tables ship shows its icon and its quality frame from the packages loaded at start-up.
TEST_F(RewardPath, EveryShippedItemFindsItsIconAndQualityFrameInTheLoadedPackages) {
    uikit::PackageRegistry packages;
    test_support::LoadShippedPackages(packages);
    DataTableUtility::SetUiItemUrlSource([&packages](std::string_view package, std::string_view item) {
        return packages.ItemUrl(package, item);
    });
    for (const DRItem* row : m_Tables.component.GetDataTable<DRItem>()->Rows()) {
        SCOPED_TRACE(row->Id());
        const VOItemInfo item(row->Id(), 1);
        EXPECT_NE(packages.ItemByUrl(item.Icon), nullptr) << item.Icon;
        EXPECT_NE(packages.ByName("Icon_Common")->ItemByName("bg_prop_" + std::to_string(item.ItemQuality)),
                  nullptr)
            << "quality " << item.ItemQuality;
    }
    EXPECT_NE(packages.ItemByUrl(VOSelectBoxPopupInfo(8102).BoxLevel), nullptr);
    for (int quality = 1; quality <= 5; ++quality)
        EXPECT_NE(packages.ByName("Icon_Common")->ItemByName("bg_prop_" + std::to_string(quality)), nullptr);
}

} // namespace
} // namespace game::heroestest
