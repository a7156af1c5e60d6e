// Granting rewards: the first-run starting pack, the shapes of table reward entries, doubled rewards,
// owned heroes turned into fragments and star-capped heroes' fragments into star dust.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/DataTableException.h"
#include "game/database/DBRewardInfo.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/heroes/VORewardInfo.h"
#include "support/HeroesHarness.h"

namespace game::heroestest {
namespace {

using Entries = std::vector<std::vector<int>>;

// Starts the managers on a new account and drops the item and unlock events of that start, so the
// event counts in the tests cover only what the tests grant.
class RewardGrant : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        InitManagers();
        Deliver();
        m_ItemEvents.clear();
        m_UnlockEvents.clear();
    }
};

TEST_F(RewardGrant, StartingPackGrantsItsItemsAndHeroAndTheHeroJoinsTheCurrentTeam) {
    // The pack is pinned entry by entry because the numbers below are taken from it. The number
    // 1001 appears twice with different meanings: as an item of kind 1 it is coins, as kind 2 it
    // is a hero.
    const Entries pack = InitialPack();
    ASSERT_EQ(pack, (Entries{{1, 1002, 200}, {1, 1001, 1000}, {1, 1010, 3}, {2, 1001, 1}}));

    auto data = RewardUtility::ReceiveReward(pack, "初始配置发放");
    // Granting a hero does not place it in a team; that is a separate step which must follow the
    // grant. The second argument is the team, here team 0.
    ASSERT_TRUE(NewRoleManager::Instance().AddToTeam(1001, 0));
    Deliver();

    EXPECT_EQ(Held(1002), 200);
    EXPECT_EQ(Held(1001), 1000);
    EXPECT_EQ(Held(1010), 3);
    // The ids come back in the order they were first gained, not sorted, so 1002 stands before
    // 1001 as it does in the pack.
    EXPECT_EQ(ItemManager::Instance().GetAllItemIds(), (std::vector<int>{1002, 1001, 1010}));
    ASSERT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1001));
    const DBRef<DBNewRoleInfo> hero = NewRoleManager::Instance().GetDBRoleInfo(1001);
    EXPECT_EQ(hero->roleLevel, 1);
    EXPECT_EQ(hero->roleStar, 1);
    EXPECT_EQ(hero->roleStarPhase, 0);
    ASSERT_NE(hero->weaponInfo, nullptr);
    EXPECT_EQ(hero->weaponInfo->weaponId, 1001);
    EXPECT_EQ(hero->weaponInfo->weaponLevel, 1);
    EXPECT_EQ(hero->roleSkillInfoList.size(), 1u);
    // A team has five places and 0 marks an empty one.
    EXPECT_EQ(NewRoleManager::Instance().GetTeam(0), (std::vector<int>{1001, 0, 0, 0, 0}));
    // The first hero ever is not marked as newly gained.
    EXPECT_TRUE(NewRoleManager::Instance().GetNewRoleIdList().empty());

    // One saved gain and one event per item; the hero is shown as the hero, not as items.
    ASSERT_EQ(m_ItemEvents.size(), 3u);
    EXPECT_EQ(m_ItemEvents[0].itemId, 1002);
    EXPECT_EQ(m_ItemEvents[0].statu, 1);
    ASSERT_EQ(m_UnlockEvents.size(), 1u);
    EXPECT_EQ(m_UnlockEvents[0].roleId, 1001);
    EXPECT_EQ(m_UnlockEvents[0].result, DBResponseResultEnum::SUCCESS);
    ASSERT_EQ(m_TeamEvents.size(), 1u);
    EXPECT_EQ(m_TeamEvents[0].message, "1001加入编队成功！");
    // The form lists the three items and then the hero, in the order of the pack, so the hero is
    // found at index 3.
    ASSERT_EQ(data->NewUIItemInfos.size(), 4u);
    EXPECT_EQ(data->NewUIItemInfos[3].Type, UIItemTypeEnum::Role);
    EXPECT_EQ(data->NewUIItemInfos[3].ID, 1001);
    EXPECT_TRUE(data->NewUIItemInfos[3].IsNew);

    // The reason reaches the item report and the hero unlock.
    EXPECT_TRUE(m_Log.Contains("道具获得：id=1002 num=200 来源：初始配置发放"));
    EXPECT_TRUE(m_Log.Contains("角色解锁成功！roleId=1001 来源：初始配置发放"));
}

TEST_F(RewardGrant, ShippedHeroItemAndPlayerTablesHoldEveryRowTheStartingPackReaches) {
    // Every level and (star, phase) row of the starting hero and its weapon, the weapon feature rows,
    // and the items and hero the starting pack names.
    std::vector<std::string> problems;
    for (const ContentViolation& v : ContentCheck::Check(m_Tables.component, ContentCheck::Settings{}))
        problems.push_back(v.ToString());
    // The streamed message is evaluated only when the check fails, and then the list holds at
    // least one problem, so front() is never called on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (int level = 1; level <= 10; ++level) {
        EXPECT_NO_THROW(DataTableUtility::GetDRRoleLevelByRoleNew(1001, level));
        EXPECT_NO_THROW(DataTableUtility::GetDRWeaponLevelNew(1001, level));
    }
}

TEST_F(RewardGrant, StartingPackRunAgainAfterACrashKeepsTheHeroOnceInTheTeam) {
    RewardUtility::ReceiveReward(InitialPack(), "初始配置发放");
    NewRoleManager::Instance().AddToTeam(1001, 0);
    // A second run after a crash skips the owned hero, as the first-run path does; the team add is
    // refused rather than doubled.
    Entries withoutHero;
    // Only entries of three values with kind 2 and an owned hero are left out, here {2, 1001, 1}.
    // The size is tested first, so entries of another shape are kept without reading values they
    // may not have.
    for (const auto& entry : InitialPack()) {
        if (!(entry.size() == 3 && entry[0] == 2 && NewRoleManager::Instance().IsRoleUnlock(entry[1])))
            withoutHero.push_back(entry);
    }
    RewardUtility::ReceiveReward(withoutHero, "初始配置发放");
    EXPECT_FALSE(NewRoleManager::Instance().AddToTeam(1001, 0));
    Deliver();

    EXPECT_EQ(NewRoleManager::Instance().GetRoleIDByTeam(0), (std::vector<int>{1001}));
    EXPECT_EQ(Held(10010), 0) << "no fragments for the starting hero";
    // Only the hero is protected from the second run. The items are granted again, so 200 diamonds
    // become 400.
    EXPECT_EQ(Held(1002), 400);
    // The refused add is announced as well, so there are two team events although the team changed
    // once.
    ASSERT_EQ(m_TeamEvents.size(), 2u);
    EXPECT_EQ(m_TeamEvents[1].message, "roleId=1001角色已经在编队中！");
}

// One row of entries with the full outcome expected. Both lists are compared as a whole, so an
// extra item or hero fails the case just as a lacking one does.
struct ShapeCase {
    const char* name;
    Entries entries;
    bool isDouble;
    std::vector<std::pair<int, long long>> held;
    std::vector<int> unlocked;
};

// Two values are an item id and a count; three are a kind, an id and a count, with 1 for an item
// and 2 for a hero. Entries of any other shape or kind in the table grant nothing and do not
// throw.
TEST_F(RewardGrant, TableEntryShapes) {
    const ShapeCase cases[] = {
        {"pair", {{1001, 100}}, false, {{1001, 100}}, {}},
        {"item triple", {{1, 1002, 5}}, false, {{1002, 5}}, {}},
        {"hero triple ignores its count", {{2, 1002, 7}}, false, {}, {1002}},
        {"unknown kind", {{3, 1001, 5}}, false, {}, {}},
        {"one value", {{1001}}, false, {}, {}},
        {"four values", {{1, 1001, 5, 6}}, false, {}, {}},
        {"empty entry", {{}}, false, {}, {}},
        {"doubled pair and triple", {{1001, 100}, {1, 1002, 5}}, true, {{1001, 200}, {1002, 10}}, {}},
        {"doubled hero is granted once", {{2, 1004, 1}}, true, {}, {1004}},
        {"same new hero twice: the second copy is fragments",
         {{2, 1002, 1}, {2, 1002, 1}},
         false,
         {{10020, 10}},
         {1002}},
        {"zero count grants nothing", {{1001, 0}}, false, {}, {}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case wipes the saves itself. Otherwise
        // items would add up and a hero unlocked by one case would turn into fragments in the
        // next.
        WipeSaves();
        InitManagers();
        RewardUtility::ReceiveReward(c.entries, "测试", c.isDouble);
        std::vector<std::pair<int, long long>> held;
        // The held items are gathered in the order the store lists them, so the expected pairs of
        // a case have to be written in the order of the grant.
        for (const int id : ItemManager::Instance().GetAllItemIds())
            held.emplace_back(id, Held(id));
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(NewRoleManager::Instance().GetAllUnlockRoles().Keys(), c.unlocked);
    }
}

TEST_F(RewardGrant, DoubledRewardListsTheDoubledCopiesFirst) {
    auto data = RewardUtility::ReceiveReward(Entries{{1001, 100}}, "测试", true);
    // A doubled entry of 100 is shown as two records, one of them flagged as the double, while the
    // store simply holds the total of 200.
    ASSERT_EQ(data->NewUIItemInfos.size(), 2u);
    EXPECT_TRUE(data->NewUIItemInfos[0].IsDouble());
    EXPECT_FALSE(data->NewUIItemInfos[1].IsDouble());
    EXPECT_EQ(Held(1001), 200);
}

TEST_F(RewardGrant, OwnedHeroBecomesFragmentsAndAStarCappedHerosFragmentsBecomeStarDust) {
    RewardUtility::ReceiveReward(Entries{{2, 1001, 1}}, "测试");
    auto again = RewardUtility::ReceiveReward(Entries{{2, 1001, 1}}, "测试");
    EXPECT_EQ(Held(10010), 10);
    // The origin list keeps the hero that was drawn, and the new list holds what the player
    // received in its place, here fragments 10010.
    ASSERT_EQ(again->OriginUIItemInfos.size(), 1u);
    EXPECT_EQ(again->OriginUIItemInfos[0].Type, UIItemTypeEnum::Role);
    EXPECT_EQ(again->NewUIItemInfos[0].ID, 10010);
    EXPECT_EQ(again->NewUIItemInfos[0].Type, UIItemTypeEnum::RoleDebris);

    // At its highest star (phase 0) the hero's fragments arrive as star dust, 5 for each.
    DBRef<DBNewRoleInfo> hero = NewRoleManager::Instance().GetDBRoleInfo(1001);
    // These writes go to the manager's own record, not to a copy, which is why the next grant
    // already finds the hero at its cap.
    hero->roleStar = 3;
    hero->roleStarPhase = 0;
    auto capped = RewardUtility::ReceiveReward(Entries{{2, 1001, 1}}, "测试");
    EXPECT_EQ(Held(10010), 10);
    // The third grant is again worth 10 fragments, and 10 times 5 gives 50 star dust. The
    // fragments held stay at the 10 from the second grant.
    EXPECT_EQ(Held(static_cast<int>(ItemIdEnum::STAR_DUST)), 50);
    EXPECT_EQ(capped->NewUIItemInfos[0].ID, 1005);
    Deliver();
    // The failed unlock of an owned hero is announced; only the first grant unlocked it.
    ASSERT_EQ(m_UnlockEvents.size(), 1u);
    EXPECT_EQ(m_UnlockEvents[0].result, DBResponseResultEnum::SUCCESS);
}

TEST_F(RewardGrant, AnItemMissingFromTheTableFailsBeforeAnythingIsGranted) {
    // The valid coin entry stands before the missing item on purpose. An empty store afterwards
    // shows that the entries are looked up before the first one is granted, so a bad entry cannot
    // leave half a reward behind.
    EXPECT_THROW(RewardUtility::ReceiveReward(Entries{{1001, 5}, {1, 999999, 1}}, "测试"),
                 DataTableException);
    EXPECT_TRUE(ItemManager::Instance().GetAllItemIds().empty());
}

TEST_F(RewardGrant, OneRewardRecordIsGrantedThroughTheSameConversion) {
    // A single view record takes the place of a table entry here. The type it carries decides the
    // path: OtherItem goes to the item store, and a record made from a hero unlocks that hero.
    RewardUtility::RewardConversion(VOUIItemInfo(1008, 7, UIItemTypeEnum::OtherItem), "试炼奖励");
    RewardUtility::RewardConversion(RewardUtility::VORoleInfoToVOUIItemInfo(VONewRoleInfo(1004)), "试炼奖励");
    EXPECT_EQ(Held(1008), 7);
    EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1004));
}

TEST_F(RewardGrant, PlayerExperienceIsHandedToThePlayerAndNeverStored) {
    // 350 pays the 100 of level 1 and the 200 of level 2, which leaves 50 of the 300 that level 3
    // asks for.
    RewardUtility::ReceiveReward(Entries{{1, 4001, 350}}, "测试");
    Deliver();
    EXPECT_EQ(Held(4001), 0);
    EXPECT_TRUE(ItemManager::Instance().GetAllItemIds().empty());
    const VOPlayer player = PlayerManager::Instance().GetPlayerInfo();
    EXPECT_EQ(player.PlayerLevel, 3);
    EXPECT_EQ(player.PlayerExp, 50);
    EXPECT_EQ(player.PlayerExpMax, 300);
    // The item event still names the experience item.
    ASSERT_EQ(m_ItemEvents.size(), 1u);
    EXPECT_EQ(m_ItemEvents[0].itemId, 4001);
}

TEST_F(RewardGrant, AListGrantSavesOnceSkipsChipsAndGrantsHeroesOnlyWhenAsked) {
    // One list mixes an ordinary item, an item with count 0, a chip and a hero, so a single grant
    // shows how each is treated.
    std::vector<VOUIItemInfo> items{
        VOUIItemInfo(1001, 40, UIItemTypeEnum::OtherItem), VOUIItemInfo(1002, 0, UIItemTypeEnum::OtherItem),
        VOUIItemInfo(3001, 2, UIItemTypeEnum::Chip), VOUIItemInfo(1004, 1, UIItemTypeEnum::Role)};
    ItemManager::Instance().AddItemList(items, "双倍领取", false);
    Deliver();
    EXPECT_EQ(Held(1001), 40);
    EXPECT_EQ(Held(3001), 0) << "chips are not items";
    EXPECT_FALSE(NewRoleManager::Instance().IsRoleUnlock(1004));
    ASSERT_EQ(m_ItemEvents.size(), 1u) << "one event for the list";
    // The one event stands for the whole list, so it carries item id 0 instead of naming an item.
    EXPECT_EQ(m_ItemEvents[0].itemId, 0);
    EXPECT_EQ(m_ItemEvents[0].result, DBResponseResultEnum::SUCCESS);

    // The same list again, now with heroes allowed. The items are granted a second time, taking 40
    // coins to 80, so the flag adds the heroes and does not replace the rest.
    ItemManager::Instance().AddItemList(items, "双倍领取", true);
    EXPECT_EQ(Held(1001), 80);
    EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1004));
}

TEST_F(RewardGrant, RewardRecordsTurnIntoViewRecordsAndCopyWithoutTheirHero) {
    DBRewardInfo item({1, 1008, 6});
    // Set before the view record is built, because the view takes the flag over at construction.
    // The count stays at 6; doubling is only a mark here and does not change the number.
    item.isDouble = true;
    const VORewardInfo itemReward(item);
    ASSERT_NE(itemReward.ItemInfo, nullptr);
    EXPECT_EQ(itemReward.ItemInfo->Num, 6);
    EXPECT_TRUE(itemReward.ItemInfo->IsDouble);
    const VOUIItemInfo shown = RewardUtility::VORewardInfoToVOUIItemInfo(itemReward);
    EXPECT_EQ(shown.ID, 1008);
    EXPECT_EQ(shown.Number(), 6);
    EXPECT_TRUE(shown.IsDouble());

    const VORewardInfo roleReward(DBRewardInfo({2, 1004, 1}));
    ASSERT_NE(roleReward.RoleInfo, nullptr);
    EXPECT_EQ(roleReward.ItemInfo, nullptr);
    const VOUIItemInfo hero = RewardUtility::VORewardInfoToVOUIItemInfo(roleReward);
    EXPECT_EQ(hero.Type, UIItemTypeEnum::Role);
    EXPECT_EQ(hero.ID, 1004);
    // The copy keeps the reward type but not the hero, so code holding a copy cannot take
    // RoleReward as a promise that RoleInfo is set.
    const auto heroCopy = roleReward.CopySelf();
    EXPECT_EQ(heroCopy->RewardType, VORewardInfo::RoleReward);
    EXPECT_EQ(heroCopy->ItemInfo, nullptr);
    EXPECT_EQ(heroCopy->RoleInfo, nullptr);

    const auto itemCopy = itemReward.CopySelf();
    ASSERT_NE(itemCopy->ItemInfo, nullptr);
    EXPECT_NE(itemCopy->ItemInfo, itemReward.ItemInfo) << "the copy has its own item record";
    EXPECT_TRUE(itemCopy->IsDouble);

    // Kind 7 is neither item nor hero. The record keeps the number as its type, and its view
    // record has id 0.
    const VORewardInfo other(DBRewardInfo({7, 1, 1}));
    EXPECT_EQ(other.RewardType, 7);
    EXPECT_EQ(RewardUtility::VORewardInfoToVOUIItemInfo(other).ID, 0);
}

} // namespace
} // namespace game::heroestest
