// VIP levels over the shipped VIP tables: experience climbs the levels with one event per gain, the
// daily package and the privilege gift act on the level last shown, and each privilege adds its bonus
// to the reward lists of every kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/LocalizationComponent.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/DBRecordClock.h"
#include "game/database/VipService.h"
#include "game/database/events/DBVipReceiveEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/VipManager.h"
#include "support/FormsHarness.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

using fw::DateTime;

// The shipped VIP, recharge and item tables over the shipped forms, on a hand-set clock whose daily
// refresh is at 05:00, with the VIP events recorded.
struct VipRig {
    // Declared first, the harness is destroyed last, after the destructor body has cleared the
    // clock sources.
    uitest::FormsHarness f;
    // Tests move time by assigning this field; the clock sources read it on each call, so a new
    // value takes effect at once.
    DateTime now{2026, 3, 2, 10, 0, 0};
    std::vector<int> upgrades;
    std::vector<int> receives;

    VipRig() {
        // Both functions read this rig through its address. They are set before Init so that the
        // manager starts on the test's time.
        DBRecordClock::SetSources([this] { return now; }, [this] { return NextRefresh(); });
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRVipDaliy>("VipDaliy");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        // Handlers run when the event pool delivers, so tests take a harness step before they read
        // upgrades or receives. In receives, 0 is the daily package and 1 the privilege gift.
        f.h.events->Subscribe(
            DBVipUpgradeEvent::EventId(),
            fw::EventHandler::Bind(this, "upgrade", [this](void*, const fw::GameEventArgs& e) {
                upgrades.push_back(static_cast<const DBVipUpgradeEvent&>(e).VipId);
            }));
        f.h.events->Subscribe(
            DBVipReceiveEvent::EventId(),
            fw::EventHandler::Bind(this, "receive", [this](void*, const fw::GameEventArgs& e) {
                receives.push_back(static_cast<const DBVipReceiveEvent&>(e).RewardType);
            }));
        VipManager::Instance().Init();
    }
    // DBRecordClock outlives the rig, and its sources would otherwise go on pointing at a
    // destroyed object.
    ~VipRig() { DBRecordClock::SetSources({}, {}); }

    // Gives the first 05:00 strictly after now. At 10:00 on 2 March that is 3 March 05:00, at
    // 04:59 it is the same day's 05:00, and at exactly 05:00 it is already the next day's.
    DateTime NextRefresh() const {
        const DateTime today(now.Year(), now.Month(), now.Day(), 5, 0, 0);
        return now < today ? today : today.AddDays(1);
    }
    VipManager& Vip() { return VipManager::Instance(); }
    // This is the manager's live record, so a change made here is seen by its next call, without
    // an event or a save.
    DBVipInfo& Record() { return *VipManager::Instance().GetDBData(); }
    // Grade and row id are two fields that must agree: grade 0 is row 10001 and grade 3 is row
    // 10004. The experience is left as it was, and no level-up is reported.
    void AtGrade(int grade) {
        Record().CurrentVipGrade = grade;
        Record().CurrentVipId = 10001 + grade;
    }
    long long Held(int item) { return ItemManager::Instance().GetItemNum(item); }
};

TEST(VipLevelsTest, ExperienceClimbsTheLevelsWithOneEventNamingTheLastRow) {
    struct Case {
        const char* name;
        int grade, exp, gain;
        int wantGrade, wantExp;
        std::vector<int> events;
    };
    // Reaching a threshold exactly is enough, and the threshold is used up: 0 + 100 gives grade 1
    // with 0 left. 1200 pays for three levels to the last point. At grade 3 nothing is used up, so
    // the 500 stays as experience.
    const Case cases[] = {
        {"a gain that reaches the threshold", 0, 0, 100, 1, 0, {10002}},
        {"a gain worth three thresholds", 0, 0, 1200, 3, 0, {10004}},
        {"a gain at the top level", 3, 0, 500, 3, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VipRig rig;
        rig.AtGrade(c.grade);
        rig.Record().CurrentVipExp = c.exp;
        // Read after AtGrade, so it is the row held just before the gain. GetBeforeVipId must
        // return it both after a climb of several levels and when no level was gained.
        const int before = rig.Record().CurrentVipId;
        rig.Vip().CollectExp(c.gain);
        rig.f.h.Step();
        EXPECT_EQ(rig.Vip().GetPlayerCurrentVipGrade(), c.wantGrade);
        EXPECT_EQ(rig.Vip().GetCurrentVipExp(), c.wantExp);
        // A climb over three levels fires one event with the final row 10004, not one for 10002
        // and 10003 on the way.
        EXPECT_EQ(rig.upgrades, c.events);
        EXPECT_EQ(rig.Vip().GetBeforeVipId(), before);
        EXPECT_EQ(rig.Vip().HasPendingLevelUp(), !c.events.empty());
    }
}

TEST(VipLevelsTest, ALevelUpMakesTheDailyPackageDueThoughItWasClaimedToday) {
    VipRig rig;
    rig.AtGrade(1);
    // The call is made for its side effect: it makes 10002 the shown level, and CollectDaliyGift
    // acts only when the shown level is the player's own.
    rig.Vip().GetVOVipInfo(10002);
    rig.Vip().CollectDaliyGift();
    EXPECT_FALSE(rig.Vip().HasFreeGift());
    // The clock does not move in this test, so only the level-up can make the package due again.
    rig.Vip().CollectExp(300);
    EXPECT_EQ(rig.Vip().GetPlayerCurrentVipGrade(), 2);
    EXPECT_TRUE(rig.Vip().HasFreeGift());
    EXPECT_TRUE(rig.Vip().IsShowRedtag_Daily());
}

TEST(VipLevelsTest, ASaveNamingAnOldVipRowTakesTheRowOfItsGradeAndIsWrittenBack) {
    VipRig rig;
    // Row 2 is not in the Vip table, while grade 1 is, so Init has to find the row by grade: 10001
    // + 1 = 10002.
    rig.Record().CurrentVipId = 2;
    rig.Record().CurrentVipGrade = 1;
    // Init takes the record from the save, so the changed fields must be written before it runs.
    ASSERT_TRUE(rig.Vip().SaveData());
    rig.Vip().Init();
    EXPECT_EQ(rig.Vip().GetPlayerCurrentVipId(), 10002);
    EXPECT_EQ(rig.Vip().GetPlayerCurrentVipGrade(), 1);
    // The warning names the old id 2, its grade 1 and the replacement 10002, in the manager's
    // exact wording; a change to that text has to be made here too.
    EXPECT_TRUE(rig.f.h.log.Contains(engine::LogLevel::Warning,
                                     "存档的VIP编号2（等级1）没有对应的VIP行，改用编号10002"));
    rig.Vip().Init();
    EXPECT_EQ(rig.Vip().GetPlayerCurrentVipId(), 10002) << "the moved id was saved";
}

TEST(VipLevelsTest, TheDailyPackageIsClaimedOnlyFromThePlayersLevelAndIsDueAgainAtTheRefresh) {
    VipRig rig;
    rig.AtGrade(1);
    // The player is at grade 1 while the page of grade 2 is shown, so the claim must do nothing
    // and leave the package due.
    rig.Vip().GetVOVipInfo(10003);
    rig.Vip().CollectDaliyGift();
    EXPECT_EQ(rig.Held(1001), 0) << "another level's page claims nothing";
    EXPECT_TRUE(rig.Vip().HasFreeGift());

    rig.Vip().GetVOVipInfo(10002);
    rig.Vip().CollectDaliyGift();
    rig.f.h.Step();
    EXPECT_EQ(rig.Held(1001), 500);
    EXPECT_TRUE(rig.f.h.log.Contains(engine::LogLevel::Debug, "道具获得：id=1001 num=500 来源：vip每日礼包"));
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::CommonGetRewardForm));
    EXPECT_EQ(rig.receives, std::vector<int>{0});
    // The record keeps the moment the package is due again, not the moment of the claim: claimed
    // at 10:00 on 2 March, it holds 05:00 on 3 March.
    EXPECT_EQ(rig.Record().FreeGiftReceive, DateTime(2026, 3, 3, 5, 0, 0));
    rig.Vip().CollectDaliyGift();
    EXPECT_EQ(rig.Held(1001), 500) << "claimed once a day";
    // The time is set to exactly the stored moment, which checks that the package is due at 05:00
    // itself and not just after it.
    rig.now = DateTime(2026, 3, 3, 5, 0, 0);
    EXPECT_TRUE(rig.Vip().HasFreeGift());
}

TEST(VipLevelsTest, ThePrivilegeGiftCostsItsDiamondsAndTooFewOfferTheQuickBuy) {
    {
        SCOPED_TRACE("200 diamonds buy VIP 1's gift");
        VipRig rig;
        rig.AtGrade(1);
        ItemManager::Instance().AddItem(1002, 200, "测试");
        const std::shared_ptr<VOVipInfo> shown = rig.Vip().GetVOVipInfo(10002);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Price, 200);
        EXPECT_TRUE(rig.Vip().IsShowRedtag_PrevilegeGift());
        // BuyCommodity is given only a price; which gift is bought follows from the level last
        // shown. Here that is row 10002, whose gift is recharge row 11001.
        rig.Vip().BuyCommodity(shown->Price);
        rig.f.h.Step();
        // Holding exactly the price is enough: 200 - 200 = 0.
        EXPECT_EQ(rig.Held(1002), 0);
        EXPECT_EQ(rig.Held(1001), 5000);
        EXPECT_EQ(rig.Vip().GetCommodityBuyTime(11001), 1);
        EXPECT_FALSE(rig.Vip().IsShowRedtag_PrevilegeGift());
        EXPECT_EQ(rig.receives, std::vector<int>{1});
    }
    {
        SCOPED_TRACE("199 diamonds open the quick buy");
        VipRig rig;
        rig.AtGrade(1);
        ItemManager::Instance().AddItem(1002, 199, "测试");
        // The argument is evaluated before the purchase starts, so this one line both makes 10002
        // the shown level and supplies its price of 200.
        rig.Vip().BuyCommodity(rig.Vip().GetVOVipInfo(10002)->Price);
        rig.f.h.Step();
        EXPECT_EQ(rig.Held(1002), 199);
        EXPECT_EQ(rig.Held(1001), 0);
        // A refused purchase must not count towards the gift's bought times, or the gift would be
        // lost without being received.
        EXPECT_EQ(rig.Vip().GetCommodityBuyTime(11001), 0);
        EXPECT_TRUE(rig.f.IsOpen(UIFormId::QuickBuyOrGetItemForm));
    }
    {
        SCOPED_TRACE("a gift of price 0 leaves the diamonds alone");
        VipRig rig;
        rig.AtGrade(1);
        ItemManager::Instance().AddItem(1002, 50, "测试");
        // The returned record is not needed; the call selects the level whose gift the next line
        // buys.
        rig.Vip().GetVOVipInfo(10002);
        rig.Vip().BuyCommodity(0);
        EXPECT_EQ(rig.Held(1002), 50);
        EXPECT_EQ(rig.Held(1001), 5000);
    }
}

TEST(VipLevelsTest, HeldPrivilegesGiveTimeSpeedAndCountsOfTheCurrentLevelOnly) {
    VipRig rig;
    float speed = 0.f;
    // Without the privilege the call returns false and still writes the neutral factor 1 over the
    // 0 set above, so a caller may multiply by speed without looking at the result.
    EXPECT_FALSE(rig.Vip().VipBonus_SpeedUp(21, speed));
    EXPECT_EQ(speed, 1.f);
    EXPECT_EQ(rig.Vip().VipBonus_Count(3, 11), 3);
    rig.AtGrade(1);
    EXPECT_TRUE(rig.Vip().VipBonus_SpeedUp(21, speed));
    EXPECT_EQ(speed, 1.5f);
    // VIP 1 adds one to the count of kind 11: 3 + 1 = 4.
    EXPECT_EQ(rig.Vip().VipBonus_Count(3, 11), 4);
    EXPECT_EQ(rig.Vip().VipBonus_Time(3600, 20), 3600) << "VIP 1 holds no offline time";
    rig.AtGrade(2);
    // VIP 2 adds 7200 seconds to the base: 3600 + 7200 = 10800.
    EXPECT_EQ(rig.Vip().VipBonus_Time(3600, 20), 10800);
    // No privilege of this level applies to STORY, so the count comes back as it was passed.
    EXPECT_EQ(rig.Vip().VipBonus_Count(5, DailyMissionType::STORY), 5);
    EXPECT_FALSE(rig.Vip().VipBonus_HasAds(22));
    rig.AtGrade(3);
    EXPECT_TRUE(rig.Vip().VipBonus_HasAds(22));
    EXPECT_TRUE(rig.Vip().VipBonus_HasAds(23));
    // The lookup goes by the grade asked for, not by the player's, who is at grade 3 here.
    EXPECT_EQ(rig.Vip().GetPlayerVIpIdByGrade(2), 10003);
    EXPECT_TRUE(rig.Vip().IsVipLevelGreaterThan(2));
}

// The view record of a level: its price against the gift's original price, the previews of the level
// bar and the privilege texts in the order new, raised and carried after the previews.
TEST(VipLevelsTest, TheViewRecordShowsPricesPreviewsAndPrivilegeTextsOfTheLevel) {
    VipRig rig;
    // The descriptions are formatted from localized strings, so the component has to be in place
    // before the first record is built. The keys end in the privilege type: 5, 22 and 18.
    auto& localization = rig.f.h.root->AddComponent<fw::LocalizationComponent>();
    GameEntry::SetLocalization(&localization);
    localization.AddRawString("text_vip_5", "chapter rewards +{0}%");
    localization.AddRawString("text_vip_22", "no advertisements from VIP 3");
    localization.AddRawString("text_vip_18", "{0} offline +{1}%");
    localization.AddRawString("text_name_item_1001", "money");

    const std::shared_ptr<VOVipInfo> vip1 = rig.Vip().GetVOVipInfo(10002);
    ASSERT_NE(vip1, nullptr);
    // The player is still at grade 0, so grade 1 lies above. CanBuyPrevilegeGift is true all the
    // same: it does not take the player's level into account.
    EXPECT_EQ(vip1->GradeStatus, VOVipInfo::Above);
    EXPECT_EQ(vip1->Price, 200);
    EXPECT_EQ(vip1->OriginPrice, 300);
    EXPECT_TRUE(vip1->CanBuyPrevilegeGift);
    EXPECT_EQ(vip1->DaliyReward.size(), 1u);
    std::vector<bool> adFreeIcons;
    for (int grade = 0; grade <= 3; ++grade)
        adFreeIcons.push_back(vip1->GetPreviewInfo(grade).isShowAdFreeIcon);
    EXPECT_EQ(adFreeIcons, (std::vector<bool>{false, false, false, true})) << "only grade 3 brings it";
    // The hero in grade 3's gift supplies the icon id; 0 means that the grade's gift has no hero
    // to show.
    EXPECT_EQ(vip1->GetPreviewInfo(3).RoleIconId, 1004);
    EXPECT_EQ(vip1->GetPreviewInfo(1).RoleIconId, 0);

    const std::shared_ptr<VOVipInfo> vip2 = rig.Vip().GetVOVipInfo(10003);
    std::vector<int> types;
    std::vector<std::string> texts;
    for (const VOPrevilegeInfo& p : vip2->PrivilegeList) {
        types.push_back(p.showType);
        texts.push_back(p.desc);
    }
    // showType 0 is a preview, 1 new, 2 raised and 3 carried. Indexes 1 to 3 are therefore the new
    // texts, and index 4 is the one raised.
    EXPECT_EQ(types, (std::vector<int>{0, 1, 1, 1, 2, 3, 3, 3, 3}));
    EXPECT_EQ(texts[0], "no advertisements from VIP 3");
    EXPECT_TRUE(vip2->PrivilegeList[0].icon);
    // For type 18 the item name fills {0} and the number {1}; other texts have their number in
    // {0}. The colour markup encloses the number alone, and the percent sign stays outside.
    EXPECT_EQ(texts[2], "money offline +[color=#95e488]10[/color]%") << "type 18 names its item";
    EXPECT_EQ(texts[4], "chapter rewards +[color=#95e488]20[/color]%") << "200 thousandths read 20";
    EXPECT_EQ(rig.Vip().GetCurrentShowVOInfo(), vip2) << "the last record built is the shown one";
    // An unknown row gives null and leaves the shown record alone, so a later claim or purchase
    // still acts on 10003.
    EXPECT_EQ(rig.Vip().GetVOVipInfo(99), nullptr);
    EXPECT_EQ(rig.Vip().GetCurrentShowVOInfo(), vip2);
    // The component belongs to the harness's root object and goes with the rig, so GameEntry must
    // not keep the pointer.
    GameEntry::SetLocalization(nullptr);
}

// ---- One privilege's bonus on each kind of list ----

DRVipPrivilegeLib BonusPrivilege(const char* rewardType, int numericType, const char* value) {
    // Numerictype 1 reads the value as thousandths of the count, 2 as a flat addition. RewardType
    // "1" covers the whole list, and "2,1001" only the first entry with item 1001.
    return tabletest::MakeRow<DRVipPrivilegeLib>(1, {{"PrivilegeType", "5"},
                                                     {"RewardType", rewardType},
                                                     {"Numerictype", std::to_string(numericType)},
                                                     {"Numericalvalue", value}});
}

std::string BonusText(int id, int count, bool vip) {
    return std::to_string(id) + "x" + std::to_string(count) + (vip ? "v" : "");
}

std::vector<std::string> BonusItemList(const DRVipPrivilegeLib& privilege) {
    // The counts sit on both sides of the cut at 150 thousandths: 7 gives 1.05, so 1, while 6
    // gives 0.9, so 0. Item 1001 appears twice to tell "first match" from "every match".
    std::vector<VOItemInfo> list{VOItemInfo(1001, 7), VOItemInfo(1002, 6), VOItemInfo(1001, 7)};
    VipManager::AddRewardBonus(list, privilege);
    std::vector<std::string> out;
    for (const VOItemInfo& e : list)
        out.push_back(BonusText(e.Id, e.Num, e.IsVip));
    return out;
}

std::vector<std::string> BonusRewardList(const DRVipPrivilegeLib& privilege) {
    std::vector<VORewardInfo> list{VORewardInfo(VOItemInfo(1001, 7)), VORewardInfo(VOItemInfo(1002, 6)),
                                   VORewardInfo(VOItemInfo(1001, 7))};
    VipManager::AddRewardBonus(list, privilege);
    std::vector<std::string> out;
    for (const VORewardInfo& e : list)
        out.push_back(BonusText(e.ItemInfo->Id, e.ItemInfo->Num, e.ItemInfo->IsVip));
    return out;
}

// The second parameter sets the type of the middle cell, so that a hero can stand between two
// items that would take a bonus.
std::vector<std::string> BonusCellList(const DRVipPrivilegeLib& privilege,
                                       UIItemTypeEnum second = UIItemTypeEnum::OtherItem) {
    std::vector<VOUIItemInfo> list{VOUIItemInfo(1001, 7, UIItemTypeEnum::OtherItem),
                                   VOUIItemInfo(1002, 6, second),
                                   VOUIItemInfo(1001, 7, UIItemTypeEnum::OtherItem)};
    VipManager::AddRewardBonus(list, privilege);
    std::vector<std::string> out;
    for (const VOUIItemInfo& e : list)
        out.push_back(BonusText(e.ID, e.Number(), e.IsVip));
    return out;
}

TEST(VipLevelsTest, APrivilegeAddsAScaledCopyOrAFlatCountOnEveryKindOfList) {
    VipRig rig; // the item rows
    struct Case {
        const char* name;
        DRVipPrivilegeLib privilege;
        std::vector<std::string> list;
    };
    // A scaled bonus leaves the original entries as they are and puts copies marked as VIP behind
    // the whole list; a copy that would count 0 is not added. A flat bonus changes the counts in
    // place, adds no entry and sets no VIP mark.
    const Case cases[] = {
        {"150 thousandths copy 1 of 7 and nothing of 6",
         BonusPrivilege("1", 1, "150"),
         {"1001x7", "1002x6", "1001x7", "1001x1v", "1001x1v"}},
        {"a flat 2 goes into every count", BonusPrivilege("1", 2, "2"), {"1001x9", "1002x8", "1001x9"}},
        {"[2, 1001] scaled touches the first 1001 only",
         BonusPrivilege("2,1001", 1, "150"),
         {"1001x7", "1002x6", "1001x7", "1001x1v"}},
        {"[2, 1001] flat touches the first 1001 only",
         BonusPrivilege("2,1001", 2, "2"),
         {"1001x9", "1002x6", "1001x7"}},
    };
    // The three list types have their own AddRewardBonus overloads, and one expected list for them
    // keeps their behaviour the same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BonusItemList(c.privilege), c.list) << "items";
        EXPECT_EQ(BonusRewardList(c.privilege), c.list) << "rewards";
        EXPECT_EQ(BonusCellList(c.privilege), c.list) << "reward cells";
    }
}

TEST(VipLevelsTest, AHeroInARewardCellListEndsThePassWithoutCopiesAndAHeroRewardTakesNoBonus) {
    VipRig rig;
    // The first cell alone would earn a copy of 1, yet none appears: copies are added only once
    // the pass has reached the end of the list, and the hero stops it before that.
    EXPECT_EQ(BonusCellList(BonusPrivilege("1", 1, "150"), UIItemTypeEnum::Role),
              (std::vector<std::string>{"1001x7", "1002x6", "1001x7"}));
    // Flat additions are written as the pass goes along: the first cell is already 7 + 2 = 9, the
    // hero stops the pass, and the third cell keeps 7.
    EXPECT_EQ(BonusCellList(BonusPrivilege("1", 2, "2"), UIItemTypeEnum::Role),
              (std::vector<std::string>{"1001x9", "1002x6", "1001x7"}))
        << "flat additions made before the hero stay";

    // The fields are reward type, id and count. Type 2 is a hero, so 1002 is not the diamond item
    // here; type 1 below is an item.
    DBRewardInfo hero({2, 1002, 1});
    EXPECT_FALSE(VipManager::AddRewardBonus(hero, BonusPrivilege("1", 1, "150")).has_value());
    // The returned list holds the reward itself, so a size of 1 means that no bonus entry was
    // added.
    EXPECT_EQ(rig.Vip().VipBonus_RewardNew(hero, 17).size(), 1u);
    DBRewardInfo money({1, 1001, 10});
    const std::optional<DBRewardInfo> scaled =
        VipManager::AddRewardBonus(money, BonusPrivilege("1", 1, "150"));
    ASSERT_TRUE(scaled.has_value());
    // 10 at 150 thousandths is 1.5, cut to 1. The result is the bonus alone, to be given beside
    // the reward, and money keeps its own count.
    EXPECT_EQ(scaled->num, 1);
    EXPECT_TRUE(scaled->isVip);
    // A flat privilege likewise returns only the addition, 3, and not 13.
    EXPECT_EQ(VipManager::AddRewardBonus(money, BonusPrivilege("1", 2, "3"))->num, 3);
    EXPECT_EQ(VipManager::AddRewardBonus(money, BonusPrivilege("2,1001", 2, "3"))->num, 10)
        << "any other reward type keeps the reward's count";
}

} // namespace
} // namespace game
