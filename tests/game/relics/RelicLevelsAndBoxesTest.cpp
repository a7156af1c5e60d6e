// Relic levels and merging, the relic boxes and their levels, and the relic red dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RelicTestFixture.h"
#include "game/ui/MenuPanelIndexEnum.h"

namespace game::relictest {
namespace {

using tabletest::Cells;

// Keeps order and duplicates, so two copies of 60102 come back as two entries.
std::vector<int> RelicIds(const std::vector<VORelicItemInfo>& relics) {
    std::vector<int> ids;
    for (const VORelicItemInfo& relic : relics)
        ids.push_back(relic.Id);
    return ids;
}

// Base for the merge and wear tests. Events recorded while the new player is set up are dropped,
// so counts in a test cover its own actions, including its AddRelic calls.
class RelicLevels : public RelicTest {
public:
    void SetUp() override {
        RelicTest::SetUp();
        StartNewPlayer();
        m_RelicEvents.clear();
    }
    // The relic ids the result pop-up was opened with, and its status.
    std::pair<std::vector<int>, int> Popup(size_t index) const {
        // at() throws when no such form was recorded, and the any_cast throws unless the data is
        // exactly a shared_ptr to the pop-up info.
        EXPECT_EQ(m_Opened.at(index).id, UIFormId::RelicGetPopupForm);
        const auto& popup =
            std::any_cast<const std::shared_ptr<VORelicGetPopupInfo>&>(m_Opened.at(index).data);
        // Level-up pop-ups carry key 0 and status 1, while a box opening carries its key's item id
        // and status 0.
        EXPECT_EQ(popup->KeyId, 0);
        return {RelicIds(popup->RelicList), popup->PanelStatus};
    }
    static VORelicLevelUpInfo LevelUpInfo(int relicId) {
        return Relics().GetRelicLevelUpInfo(Relics().GetRelicPopupInfo(VORelicItemInfo(relicId)));
    }
};

// Three copies make one of the next row: 7 / 3 gives two 60102 and leaves one 60101.
TEST_F(RelicLevels, SevenCopiesMergeIntoTwoOfTheNextRowLeavingOne) {
    Relics().AddRelic(60101, 7, false);
    EXPECT_EQ(Relics().GetCanRelicLevelUpRoleList(), (std::vector<int>{1001}));
    Relics().AllRelicLevelUp(Relics().GetRoleAllRelicInfo(1001));
    // Holdings change at once, but recorded events and opened forms are checked after Deliver.
    Deliver();
    EXPECT_EQ(Relics().GetHaveRelicNumber(60101), 1);
    EXPECT_EQ(Relics().GetHaveRelicNumber(60102), 2);
    EXPECT_EQ(Relics().GetHaveRelicNumber(21601), 1) << "a last star stays";
    // Both merged copies share one pop-up and one event of each kind.
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(Popup(0), (std::pair<std::vector<int>, int>{{60102, 60102}, 1}));
    EXPECT_EQ(CountOf("DBRelicLevelUpEvent"), 1u);
    ASSERT_EQ(CountOf("DBRelicAddEvent"), 1u);
    // One 60101 and two 60102 are each below the three a merge needs.
    EXPECT_TRUE(Relics().GetCanRelicLevelUpRoleList().empty());
}

TEST_F(RelicLevels, ALastStarNeverMergesNorLightsTheDot) {
    Relics().AddRelic(60103, 5, false);
    // With the copy a new player already holds this makes three, enough for a merge if the row had
    // a next star.
    Relics().AddRelic(21601, 2, false);
    // Saved before the bytes are read, so the comparison at the end shows that the refused merge
    // left the file's content unchanged.
    Relics().SaveData();
    Deliver();
    m_RelicEvents.clear();
    const std::vector<uint8_t> before = RawBytes(FileOf("Relic"));
    EXPECT_TRUE(Relics().GetCanRelicLevelUpRoleList().empty());
    Relics().AllRelicLevelUp(Relics().GetRoleAllRelicInfo(1001));
    Deliver();
    EXPECT_EQ(Relics().GetHaveRelicNumber(60103), 5);
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_TRUE(m_RelicEvents.empty());
    EXPECT_EQ(RawBytes(FileOf("Relic")), before);
}

// Of four copies three merge, the worn one among them. The new 60102 takes over grid 1, the first
// entry of the worn list, and the remaining 60101 is held but not worn.
TEST_F(RelicLevels, AWornRelicMergedByThreesLeavesItsRestUnwornAndTheHeroWearsTheNextRow) {
    Relics().AddRelic(60101, 4, false);
    ASSERT_TRUE(Wear(60101, 1));
    Relics().AllRelicLevelUp(Relics().GetRoleAllRelicInfo(1001));
    EXPECT_EQ(Worn(1001), (std::vector<int>{60102, 0, 0}));
    EXPECT_TRUE(Relics().IsWearRelic(60102));
    EXPECT_FALSE(Relics().IsWearRelic(60101));
    EXPECT_EQ(Relics().GetHaveRelicNumber(60101), 1);
}

TEST_F(RelicLevels, AWornRelicLevelledWithExactlyItsCostIsWornAsTheNewCopy) {
    Relics().AddRelic(60101, 3, false);
    ASSERT_TRUE(Wear(60101, 1));
    // Taken after the relic is worn and before the level-up; the same info is both checked here
    // and passed to RelicLevelUp.
    const VORelicLevelUpInfo info = LevelUpInfo(60101);
    EXPECT_EQ(info.NextRelicInfo.Id, 60102);
    EXPECT_EQ(info.NextPropertyValue, (std::vector<float>{10.f}));
    EXPECT_EQ(info.HaveNumber, 3);
    ASSERT_TRUE(Relics().RelicLevelUp(info));
    Deliver();
    EXPECT_EQ(Worn(1001), (std::vector<int>{60102, 0, 0}));
    // All three copies are consumed, so the grid cannot fall back on an old one and has to hold
    // the new relic.
    EXPECT_EQ(Relics().GetHaveRelicNumber(60101), 0);
    EXPECT_FALSE(Relics().IsWearRelic(60101));
    EXPECT_TRUE(Relics().IsWearRelic(60102));
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(Popup(0), (std::pair<std::vector<int>, int>{{60102}, 1}));
    EXPECT_EQ(CountOf("DBRelicLevelUpEvent"), 1u);
}

// Two copies are one short of the cost. The call returns false and leaves no trace: holdings stay,
// no form opens and no event is sent.
TEST_F(RelicLevels, ALevelUpWithFewerCopiesThanItConsumesIsRefused) {
    Relics().AddRelic(60101, 2, false);
    Deliver();
    m_RelicEvents.clear();
    EXPECT_FALSE(Relics().RelicLevelUp(LevelUpInfo(60101)));
    Deliver();
    EXPECT_EQ(Relics().GetHaveRelicNumber(60101), 2);
    EXPECT_EQ(Relics().GetHaveRelicNumber(60102), 0);
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_TRUE(m_RelicEvents.empty());
}

TEST_F(RelicLevels, ThreeCopiesAndAnUnwornTypeLightTheHerosRelicDots) {
    EXPECT_TRUE(Relics().GetCanRelicLevelUpRoleList().empty());
    Relics().AddRelic(60101, 3, false);
    EXPECT_EQ(Relics().GetCanRelicLevelUpRoleList(), (std::vector<int>{1001}));
    EXPECT_TRUE(Relics().RoleIsRelicWear(1001));
    // Wearing the relic fills the hero's open grid, which turns the wear dot off even though two
    // more copies are held.
    ASSERT_TRUE(Wear(60101, 1));
    EXPECT_FALSE(Relics().RoleIsRelicWear(1001)) << "no empty open grid";
    EXPECT_TRUE(Relics().ShowRelicTalentRedtag(1001, 40002)) << "60101 carries the attack talent";
}

// Box tests on a small level table. Its rows are replaced before the player starts, and since
// level 1 itself costs 5 experience, a new box stands at level 0.
class RelicBoxes : public RelicTest {
public:
    void SetUp() override {
        RelicTest::SetUp();
        // Levels 1 to 3 need 5, 50 and 100 experience; each reward is diamonds.
        m_Tables.Empty<DRRelicBoxLevelLib>()->RemoveAllRows();
        m_Tables
            .Add<DRRelicBoxLevelLib>(
                1, Cells{{"RelicChestlevel", "1"}, {"RelicLevelreward", "[1,1002,50]"}, {"BoxExp", "5"}})
            .Add<DRRelicBoxLevelLib>(
                2, Cells{{"RelicChestlevel", "2"}, {"RelicLevelreward", "[1,1002,100]"}, {"BoxExp", "50"}})
            .Add<DRRelicBoxLevelLib>(
                3, Cells{{"RelicChestlevel", "3"}, {"RelicLevelreward", "[1,1002,1]"}, {"BoxExp", "100"}});
        StartNewPlayer();
        m_RelicEvents.clear();
    }
    // The level reached and the experience left over towards the next one, not the running total.
    static std::pair<int, int> Box() { return {Relics().BoxData().BoxLevel, Relics().BoxData().CurrentExp}; }
    // Searches from the newest event back, so it must follow a Deliver. The reference points into
    // m_RelicEvents and is good only until that vector changes.
    const RelicEvent& LastOpening() const {
        for (auto it = m_RelicEvents.rbegin(); it != m_RelicEvents.rend(); ++it)
            if (it->type == "DBRelicBoxOpenEvent") return *it;
        ADD_FAILURE() << "no box opening";
        return m_RelicEvents.front();
    }
};

TEST_F(RelicBoxes, TenOrdinaryKeysGiveTenExperienceAndTenCards) {
    Grant(6001, 10);
    ASSERT_TRUE(Relics().OpenRelicBox(6001, 10));
    Deliver();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(6001), 0);
    EXPECT_EQ(Box(), (std::pair<int, int>{1, 5})); // 5 to reach level 1, 5 towards level 2
    const RelicEvent& opening = LastOpening();
    EXPECT_EQ(opening.result, DBResponseResultEnum::SUCCESS);
    ASSERT_NE(opening.popup, nullptr);
    EXPECT_EQ(opening.popup->KeyId, 6001);
    EXPECT_EQ(opening.popup->PanelStatus, 0);
    EXPECT_EQ(opening.popup->RelicList.size(), 10u);
    ASSERT_EQ(CountOf("DBRelicAddEvent"), 1u);
    int held = 0;
    // The draw may vary, so the expected holding is counted from the pop-up's own list instead of
    // being fixed.
    for (const VORelicItemInfo& relic : opening.popup->RelicList)
        held += relic.Id == 60101 ? 1 : 0;
    EXPECT_EQ(Relics().GetHaveRelicNumber(60101), held);
}

TEST_F(RelicBoxes, TenRareKeysCrossSeveralLevelsAndAtTheTopRelicsStillCome) {
    Grant(6003, 20);
    ASSERT_TRUE(Relics().OpenRelicBox(6003, 10));
    EXPECT_EQ(Box(), (std::pair<int, int>{2, 65})); // 120 = 5 + 50 + 65
    // 65 + 120 = 185 covers the 100 for level 3. The other 85 has no level to go to, so the box
    // shows 0.
    ASSERT_TRUE(Relics().OpenRelicBox(6003, 10));
    Deliver();
    EXPECT_EQ(Box(), (std::pair<int, int>{3, 0})) << "past the top the experience is dropped";
    EXPECT_EQ(LastOpening().popup->RelicList.size(), 10u);
}

// Item 1003 is spent one per opening and gives the same 12 experience as a rare key: 2 x 12 = 24,
// less 5 for level 1, leaves 19.
TEST_F(RelicBoxes, AnotherKeyOpensTheRareBoxSpendingThatItem) {
    Grant(1003, 2);
    ASSERT_TRUE(Relics().OpenRelicBox(1003, 2));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1003), 0);
    EXPECT_EQ(Box(), (std::pair<int, int>{1, 19}));
}

TEST_F(RelicBoxes, ReachedLevelsAreClaimedTogetherOnce) {
    Grant(6003, 10);
    ASSERT_TRUE(Relics().OpenRelicBox(6003, 10));
    std::vector<int> statuses;
    for (const VORelicBoxLevelRewardInfo& level : Relics().GetBoxLevelList())
        statuses.push_back(level.RewardStatus);
    // Status 1 is reached and claimable, 2 is not reached yet, and 0, seen after the claim, is
    // already taken.
    EXPECT_EQ(statuses, (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(Relics().HasBoxLevelReward());
    const int diamonds = ItemManager::Instance().GetItemNum(1002);
    Relics().ReceiveBoxLevelReward();
    // The second call finds nothing left to claim, so the gain stays at 50 + 100 = 150 and one
    // event is sent.
    Relics().ReceiveBoxLevelReward();
    Deliver();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), diamonds + 150);
    EXPECT_EQ(CountOf("DBRelicBoxLevelRewardReceiveEvent"), 1u);
    EXPECT_EQ(Relics().BoxData().BoxLevleReward, (DBList<int>{1, 2}));
    EXPECT_FALSE(Relics().HasBoxLevelReward());
    EXPECT_EQ(Relics().GetBoxLevelList()[0].RewardStatus, 0);
    // TotalExp is the cost of the next level, here the 100 for level 3, not the sum earned.
    EXPECT_EQ(Relics().GetRelicInfo().TotalExp, 100);
}

// One key against ten wanted: the opening is all or nothing, so the single key is kept. A failed
// opening still sends its event, marked FAILURE, but adds no relic.
TEST_F(RelicBoxes, TooFewKeysShowTheToastOpenTheMallAndChangeNothing) {
    Grant(6002, 1);
    EXPECT_FALSE(Relics().OpenRelicBox(6002, 10));
    Deliver();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(6002), 1);
    EXPECT_EQ(Box(), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(m_Toasts, (std::vector<std::string>{"钥匙不足"}));
    ASSERT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(m_Opened[0].id, UIFormId::MenuForm);
    EXPECT_EQ(std::any_cast<MenuPanelIndexEnum>(m_Opened[0].data), MenuPanelIndexEnum::Mall);
    EXPECT_EQ(LastOpening().result, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(CountOf("DBRelicAddEvent"), 0u);
}

TEST_F(RelicBoxes, AGroupWithoutARowAtThePlayersLevelSpendsNoKey) {
    m_Tables.Empty<DRCardPool>()->RemoveAllRows();
    // The only row of group 40 unlocks at level 5 and the player is level 1, so nothing can be
    // drawn. The error names both the group and the level.
    m_Tables.Add<DRCardPool>(4001, Cells{{"CardRewardGroup", "40"},
                                         {"CardRewardUnlock", "5"},
                                         {"LibWeight", "1,0,0,0,0"},
                                         {"NormalLib", "[60101,1,1,100]"}});
    Grant(6001, 10);
    EXPECT_FALSE(Relics().OpenRelicBox(6001, 10));
    Deliver();
    EXPECT_EQ(ItemManager::Instance().GetItemNum(6001), 10);
    EXPECT_EQ(Box(), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(LastOpening().result, DBResponseResultEnum::FAILURE);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "卡池40"));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "玩家等级为1级"));
    // Unlike the case of too few keys, a pool problem does not send the player to the mall.
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(RelicBoxes, ACardNamingNoRelicSpendsNoKey) {
    m_Tables.Empty<DRCardPool>()->RemoveAllRows();
    // This row is open at level 1, so the pool is found and the failure comes from the card
    // itself: 69999 names no relic. The key must survive that too, and the log gives the id.
    m_Tables.Add<DRCardPool>(4001, Cells{{"CardRewardGroup", "40"},
                                         {"CardRewardUnlock", "1"},
                                         {"LibWeight", "1,0,0,0,0"},
                                         {"NormalLib", "[69999,1,1,100]"}});
    Grant(6001, 1);
    EXPECT_FALSE(Relics().OpenRelicBox(6001, 1));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(6001), 1);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "69999"));
}

} // namespace
} // namespace game::relictest
