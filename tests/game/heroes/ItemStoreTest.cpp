// The item store: gains and their conversions, uses, counts, the backpack, select boxes, the saved
// module and the item reports.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/data/DataTableException.h"
#include "game/data/meta/DRVip.h"
#include "game/database/DBItemModule.h"
#include "game/database/DBService.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/shop/VipManager.h"
#include "support/ItemsHarness.h"

namespace game::heroestest {
namespace {

using Entries = std::vector<std::vector<int>>;

class ItemStore : public ItemsTest {
public:
    // Carries the bytes of the item file from a case's `act` to its `check`, which are separate
    // functions without captures.
    std::vector<uint8_t> m_Saved;
};

// `act` and `check` are kept apart because the loop calls Deliver() between them: events are
// recorded there, and a check made inside `act` could look for them too early.
struct StoreCase {
    const char* name;
    std::function<void(ItemStore&)> act;
    std::function<void(ItemStore&)> check;
};

TEST_F(ItemStore, GainsUsesAndCounts) {
    ItemManager& items = ItemManager::Instance();
    const StoreCase cases[] = {
        {"a gain of 0 or less changes nothing and fires nothing",
         [](ItemStore&) {
             ItemManager::Instance().AddItem(1001, 0, "测试");
             ItemManager::Instance().AddItem(1001, -5, "测试");
         },
         [](ItemStore& t) {
             EXPECT_TRUE(Store().empty());
             EXPECT_TRUE(t.m_ItemEvents.empty());
             EXPECT_TRUE(t.m_Sdk->ItemChanges().empty());
         }},
        {"350 of player experience at level 1 give level 3 with 50 and no record",
         [](ItemStore&) { ItemManager::Instance().AddItem(4001, 350, "测试"); },
         [](ItemStore& t) {
             EXPECT_TRUE(Store().empty());
             // The first two levels take 300 together, and the 50 left over stays as progress
             // towards the next. The gain still sends one item event, although the store has no
             // record of it.
             EXPECT_EQ(PlayerManager::Instance().GetPlayerInfo().PlayerLevel, 3);
             EXPECT_EQ(PlayerManager::Instance().GetPlayerInfo().PlayerExp, 50);
             ASSERT_EQ(t.m_ItemEvents.size(), 1u);
             EXPECT_EQ(t.m_ItemEvents[0].itemId, 4001);
             EXPECT_TRUE(t.m_Sdk->ItemChanges().empty()) << "experience is no item";
         }},
        {"5 fragments of a star-capped hero add 25 star dust, the event naming the fragment",
         [](ItemStore&) {
             RewardUtility::ReceiveReward(Entries{{2, 1001, 1}}, "测试");
             DBRef<DBNewRoleInfo> hero = NewRoleManager::Instance().GetDBRoleInfo(1001);
             // Star 3 is written straight into the stored hero to put it at its cap. Fragments are
             // of no more use to it then, so each becomes 5 star dust: 5 x 5 = 25 of item 1005,
             // and no record of 10010 appears.
             hero->roleStar = 3;
             hero->roleStarPhase = 0;
             ItemManager::Instance().AddItem(10010, 5, "测试");
         },
         [](ItemStore& t) {
             EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1005, 25}}));
             ASSERT_EQ(t.m_ItemEvents.size(), 1u);
             EXPECT_EQ(t.m_ItemEvents[0].itemId, 10010);
             // Across these cases `statu` is 1 for a gain, 2 for a use and 0 for a failure.
             EXPECT_EQ(t.m_ItemEvents[0].statu, 1);
         }},
        {"removing an item never held fails with its message",
         [](ItemStore&) { EXPECT_FALSE(ItemManager::Instance().RemoveItem(1002, 1, "测试")); },
         [](ItemStore& t) {
             ASSERT_EQ(t.m_ItemEvents.size(), 1u);
             EXPECT_EQ(t.m_ItemEvents[0].result, DBResponseResultEnum::FAILURE);
             EXPECT_EQ(t.m_ItemEvents[0].statu, 0);
             // The failure event does not carry the id that was asked for; a listener sees 0 and
             // has only the message to go by.
             EXPECT_EQ(t.m_ItemEvents[0].itemId, 0);
             EXPECT_EQ(t.m_ItemEvents[0].message, "背包中找不到对应的道具！");
         }},
        {"removing more than held is a silent false",
         [](ItemStore&) {
             ItemManager::Instance().AddItem(1002, 10, "测试");
             // Unlike the case of an item never held, no event follows here. The returned false is
             // the only sign, so callers have to look at it.
             EXPECT_FALSE(ItemManager::Instance().RemoveItem(1002, 11, "测试"));
         },
         [](ItemStore& t) {
             EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1002, 10}}));
             EXPECT_EQ(t.m_ItemEvents.size(), 1u) << "the gain's event only";
         }},
        {"removing exactly the held count deletes the record",
         [](ItemStore&) {
             ItemManager::Instance().AddItem(1002, 10, "测试");
             EXPECT_TRUE(ItemManager::Instance().RemoveItem(1002, 10, "购买"));
         },
         [](ItemStore& t) {
             // The record is removed and does not stay behind with count 0. GetItemInfo() still
             // answers for the id, with a fresh view of count 0, so callers need not check first
             // whether the item is held.
             EXPECT_TRUE(Store().empty());
             EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 0);
             const VOItemInfo fresh = ItemManager::Instance().GetItemInfo(1002);
             EXPECT_EQ(fresh.Id, 1002);
             EXPECT_EQ(fresh.Num, 0);
             ASSERT_EQ(t.m_ItemEvents.size(), 2u);
             EXPECT_EQ(t.m_ItemEvents[1].statu, 2);
             EXPECT_EQ(t.m_ItemEvents[1].itemId, 1002);
             // One report per gain and per use, with the source or the purpose.
             ASSERT_EQ(t.m_Sdk->ItemChanges().size(), 2u);
             // The first field is true for a gain and false for a use, and the count is positive
             // in both. A gain fills the fifth field with its source; a use leaves that empty and
             // fills the sixth with its purpose.
             EXPECT_EQ(t.m_Sdk->ItemChanges()[0],
                       (SDKItemChange{true, "Gold", "道具ID:1002", 10, "测试", ""}));
             EXPECT_EQ(t.m_Sdk->ItemChanges()[1],
                       (SDKItemChange{false, "Gold", "道具ID:1002", 10, "", "购买"}));
         }},
        {"RemoveItemHas takes the whole count",
         [](ItemStore&) {
             ItemManager::Instance().AddItem(1001, 70, "测试");
             EXPECT_TRUE(ItemManager::Instance().RemoveItemHas(1001, "测试"));
         },
         [](ItemStore&) { EXPECT_TRUE(Store().empty()); }},
        {"an item never held is enough for 0, and its name comes with the answer", [](ItemStore&) {},
         [](ItemStore&) {
             std::string name;
             // An item without a record counts as 0 held, which is enough for 0. The form with
             // `name` fills it for the message to the player; no text is registered for 1003, so
             // the key comes back behind <NoKey>.
             EXPECT_TRUE(ItemManager::Instance().IsEnoughItem(1003, 0));
             EXPECT_FALSE(ItemManager::Instance().IsEnoughItem(1003, 1, name));
             EXPECT_EQ(name, "<NoKey>text_name_item_1003");
             EXPECT_FALSE(ItemManager::Instance().IsEnoughRoleFrag(1001, 1));
         }},
        {"a battle pair of count 0 makes no record, a negative one takes nothing away",
         [](ItemStore&) {
             ItemManager::Instance().AddItem(1001, 100, "测试");
             // The entries are pairs of id and count. A negative count is ignored just as
             // AddItem() ignores it, so 1001 stays at 100 and does not fall to 50.
             ItemManager::Instance().AddItemList(Entries{{7002, 0}, {1001, -50}}, "战斗");
         },
         [](ItemStore&) {
             EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1001, 100}}));
         }},
        {"a gain past the 32-bit top stops there",
         [](ItemStore&) {
             ItemManager::Instance().AddItem(1001, 2147483000, "测试");
             // The sum would be 2147484000, which is 353 above the 32-bit maximum of 2147483647.
             // The count stops at the maximum instead of wrapping to a negative number.
             ItemManager::Instance().AddItem(1001, 1000, "测试");
         },
         [](ItemStore&) { EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), INT_MAX); }},
        {"a list with an unknown item changes neither the store nor its file",
         [](ItemStore& t) {
             ItemManager::Instance().AddItem(1001, 100, "测试");
             t.m_Saved = t.RawBytes(t.FileOf("Item"));
             try {
                 // The good entry stands first on purpose: a list applied entry by entry would
                 // have added 5 of item 1001 before meeting 999999. The ids must all be looked up
                 // before anything changes. The reward list also mixes both forms, id with count
                 // and kind with id and count.
                 RewardUtility::ReceiveReward(Entries{{1001, 5}, {1, 999999, 1}}, "测试");
                 ADD_FAILURE() << "no throw";
             } catch (const DataTableException& e) {
                 EXPECT_STREQ(e.what(), "道具表.xlsx 中没找到id=999999的数据！请检查！");
             }
             EXPECT_THROW(ItemManager::Instance().AddItemList(Entries{{1001, 5}, {999999, 1}}, "战斗"),
                          DataTableException);
         },
         [](ItemStore& t) {
             EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1001, 100}}));
             // Comparing the file as well shows that no half-applied list was written to the save.
             EXPECT_EQ(t.RawBytes(t.FileOf("Item")), t.m_Saved);
         }},
        {"a list with an unknown item unlocks none of its heroes",
         [](ItemStore&) {
             // The same rule across kinds: the hero comes before the unknown item and must still
             // be locked after the throw.
             EXPECT_THROW(RewardUtility::ReceiveReward(Entries{{2, 1002, 1}, {1, 999999, 1}}, "测试"),
                          DataTableException);
         },
         [](ItemStore&) { EXPECT_FALSE(NewRoleManager::Instance().IsRoleUnLock(1002)); }},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty save and freshly loaded managers. The events of that
        // start are delivered and dropped, which is why the cases can state exact event counts.
        WipeSaves();
        InitManagers();
        Deliver();
        m_ItemEvents.clear();
        // A fresh SDK component per case, so that each case reads only its own reports.
        m_Sdk = &m_Engine.GetWorld().CreateObject(std::string("sdk ") + c.name).AddComponent<SDKComponent>();
        GameEntry::SetSDK(m_Sdk);
        c.act(*this);
        Deliver();
        c.check(*this);
        // Both dictionaries hold the same items with the same counts.
        for (const VOItemInfo& view : items.GetAllItemInfo())
            EXPECT_EQ(view.Num, items.GetItemNum(view.Id));
        EXPECT_EQ(items.GetAllItemIds().size(), items.GetAllItemInfo().size());
    }
}

TEST_F(ItemStore, TheBackpackListsItsItemsByTheirOrderAndTiesKeepStoreOrder) {
    // Two extra items make a tie on each order number. They are added so that sorting by id would
    // be noticed: among those of order 1, 990002 enters the store before 1001 and has to stay in
    // front of it.
    m_Tables.Add<DRItem>(990001, {{"ItemType", "1"}, {"Backpackdisplay", "1"}, {"Backpacksort", "2"}});
    m_Tables.Add<DRItem>(990002, {{"ItemType", "1"}, {"Backpackdisplay", "1"}, {"Backpacksort", "1"}});
    ItemManager& items = ItemManager::Instance();
    items.AddItem(1002, 1, "测试");   // backpack order 2
    items.AddItem(990001, 1, "测试"); // 2, after 1002 in the store
    items.AddItem(4002, 1, "测试");   // not in the backpack
    items.AddItem(990002, 1, "测试"); // 1
    items.AddItem(1001, 1, "测试");   // 1, after 990002 in the store
    std::vector<int> ids;
    // Expected are the items of order 1 as they were gained, then those of order 2 likewise. 4002
    // is held but left out, as it is not shown in the backpack.
    for (const VOItemInfo& item : items.GetBackpackInfo())
        ids.push_back(item.Id);
    EXPECT_EQ(ids, (std::vector<int>{990002, 1001, 1002, 990001}));
}

TEST_F(ItemStore, CoinsAndDiamondsSaveAsTheBareItemDictionary) {
    ItemManager::Instance().AddItem(1001, 350, "测试");
    ItemManager::Instance().AddItem(1002, 20, "测试");
    // The ids are the keys at the top level, with no object around them, and they follow the order
    // of gaining. The text is compared exactly, so a change of field names or order shows up here
    // before it meets existing saves.
    const std::string expected = R"({"1001":{"id":1001,"num":350},"1002":{"id":1002,"num":20}})";
    EXPECT_EQ(DBService::Instance().Load("Item"), expected);
    // The manager keeps the same text in memory under the module's name, and it must match what
    // the database returns.
    EXPECT_EQ(ItemManager::Instance().SourceData.at("Item"), expected);

    // Read back, the store is the same in the same order.
    ItemManager::Instance().LoadData(std::string_view(expected));
    EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1001, 350}, {1002, 20}}));
}

TEST_F(ItemStore, ASelectBoxExchangeGrantsTheChoiceOrFailsWithOneEventAndNothingGranted) {
    ItemManager& items = ItemManager::Instance();
    EXPECT_FALSE(items.HasSelectBox());
    // No box is held, yet the call is made with valid choices. It must end in a single failure
    // event with a null reward, so a listener has to look at the result before it touches
    // `reward`.
    items.UseSelectBox(8102, 1, items.GetSelectBoxReward(8102));
    Deliver();
    ASSERT_EQ(m_Exchanges.size(), 1u);
    EXPECT_EQ(m_Exchanges[0].result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(m_Exchanges[0].reward, nullptr);
    EXPECT_TRUE(Store().empty());

    items.AddItem(8102, 3, "测试");
    EXPECT_TRUE(items.HasSelectBox());
    const std::vector<VOItemInfo> choices = items.GetSelectBoxReward(8102);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].Id, 10010);
    EXPECT_EQ(choices[0].Num, 5);
    // Two boxes opened for the first choice: two records of it, merged into one grant.
    items.UseSelectBox(8102, 2, {choices[0], choices[0]});
    Deliver();
    ASSERT_EQ(m_Exchanges.size(), 2u);
    EXPECT_EQ(m_Exchanges[1].result, DBResponseResultEnum::SUCCESS);
    ASSERT_NE(m_Exchanges[1].reward, nullptr);
    ASSERT_EQ(m_Exchanges[1].reward->NewUIItemInfos.size(), 1u);
    EXPECT_EQ(m_Exchanges[1].reward->NewUIItemInfos[0].Number(), 10);
    EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{8102, 1}, {10010, 10}}));
}

TEST_F(ItemStore, TheWaysToGetAnItemAreItsGetWayEntries) {
    EXPECT_EQ(ItemManager::Instance().GetItemGotoInfo(1002), (Entries{{1, 10}}));
    EXPECT_EQ(ItemManager::Instance().GetItemGotoInfo(2001), (Entries{{2, 1}, {6, 10}}));
    EXPECT_EQ(ItemManager::Instance().GetItemGotoInfo(10010), (Entries{{3, 11}}));
    // An item without such entries gives an empty list, not an error.
    EXPECT_TRUE(ItemManager::Instance().GetItemGotoInfo(1005).empty());
}

TEST_F(ItemStore, VipExperienceRaisesTheVipLevelAndIsNoItem) {
    // The VIP rows have to be in the tables before Init() runs. They are the shipped ones, so the
    // steps of 100 and 300 used below come from that table and change with it.
    LoadShipped<DRVip>(m_Tables, "Vip");
    VipManager& vip = VipManager::Instance();
    vip.Init();
    std::vector<int> upgrades;
    m_Events->Subscribe(DBVipUpgradeEvent::EventId(),
                        fw::EventHandler::Bind(this, "vip", [&](void*, const fw::GameEventArgs& e) {
                            upgrades.push_back(static_cast<const DBVipUpgradeEvent&>(e).VipId);
                        }));
    // 100 to VIP 1, 300 more to VIP 2: 450 cross both and keep 50.
    ItemManager::Instance().AddItem(1009, 450, "测试");
    Deliver();
    // 450 - 100 - 300 leaves 50. The grade and the row id are different numbers: grade 2 belongs
    // to row 10003. Two grades are crossed in one gain, but only one event is sent, and it names
    // the row reached last.
    EXPECT_EQ(vip.GetPlayerCurrentVipGrade(), 2);
    EXPECT_EQ(vip.GetPlayerCurrentVipId(), 10003);
    EXPECT_EQ(vip.GetCurrentVipExp(), 50);
    EXPECT_EQ(upgrades, (std::vector<int>{10003}));
    EXPECT_TRUE(vip.HasPendingLevelUp());
    EXPECT_TRUE(Store().empty()) << "VIP experience is kept by the VIP feature, not the store";
    EXPECT_TRUE(m_Sdk->ItemChanges().empty());

    // In a list, beside an item.
    ItemManager::Instance().AddItemList(std::vector<VOItemInfo>{VOItemInfo(1009, 30), VOItemInfo(1001, 5)},
                                        "测试");
    // 50 + 30 = 80, read without a Deliver() in between: the experience is booked during the call
    // itself, and only the events wait. The item beside it in the list goes to the store as usual.
    EXPECT_EQ(vip.GetCurrentVipExp(), 80);
    EXPECT_EQ(Store(), (std::vector<std::pair<int, int>>{{1001, 5}}));
}

} // namespace
} // namespace game::heroestest
