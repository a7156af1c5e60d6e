// The player's account over the shipped tables: a new account, experience and level-ups with what each
// level gives, the heroes a level grants with the level, the growth road and its claims.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/database/PlayerService.h"
#include "game/database/events/DBPlayerExpUpdateEvent.h"
#include "game/database/events/DBPlayerLevelRewardReceiveEvent.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "support/ItemsHarness.h"

namespace game::heroestest {
namespace {

// One announced level-up, copied out of the event while the handler runs. A gain that crosses
// several levels yields a single record, so 600 experience at level 1 gives origin 1 and current
// 4, not three records.
struct LevelUp {
    int origin;
    int current;
    // The kind here is 2 for a function and 3 for a hero. Items never show up in the expected
    // lists, although they get claim records of their own, so {5, 1004, 3} reads as level 5 giving
    // hero 1004.
    std::vector<std::vector<int>> rewards; // [level row, reward id, kind]
};

// The outcome of one claim. Whether a reward form came along is kept as a plain bool, so the form
// itself need not outlive the event.
struct Claim {
    int level;
    DBResponseResultEnum result;
    std::string message;
    bool hasForm;
};

// Records account events in the order they are delivered. The members are public because the case
// lambdas reach them through a PlayerAccount reference, which the class TEST_F derives could not
// do with protected ones.
class PlayerAccount : public ItemsTest {
public:
    void SetUp() override {
        ItemsTest::SetUp();
        // The handlers are subscribed once per test, while Fresh runs once per case and does not
        // subscribe again, so they have to stay in place when the managers are initialised anew.
        m_Events->Subscribe(DBPlayerLevelUpEvent::EventId(),
                            fw::EventHandler::Bind(this, "up", [this](void*, const fw::GameEventArgs& a) {
                                const auto& e = static_cast<const DBPlayerLevelUpEvent&>(a);
                                LevelUp up{e.OriginPlayerLevel, e.CurrentPlayerLevel, {}};
                                for (const auto& r : e.Rewards)
                                    up.rewards.push_back({r->LevelId, r->RewardId, r->RewardType});
                                m_Ups.push_back(up);
                                // Both the level handler and the experience handler append to
                                // m_Order. That shared list is what lets a case check which of the
                                // two events arrived first, something separate lists could not
                                // show.
                                m_Order.push_back("level");
                            }));
        m_Events->Subscribe(DBPlayerExpUpdateEvent::EventId(),
                            fw::EventHandler::Bind(this, "exp", [this](void*, const fw::GameEventArgs& a) {
                                const auto& e = static_cast<const DBPlayerExpUpdateEvent&>(a);
                                m_Order.push_back(
                                    e.ResponseResult == DBResponseResultEnum::SUCCESS ? "exp" : "exp failed");
                            }));
        m_Events->Subscribe(DBPlayerLevelRewardReceiveEvent::EventId(),
                            fw::EventHandler::Bind(this, "claim", [this](void*, const fw::GameEventArgs& a) {
                                const auto& e = static_cast<const DBPlayerLevelRewardReceiveEvent&>(a);
                                m_Claims.push_back({e.PlayerLevel, e.ResponseResult, e.Message,
                                                    e.GetRewardFormData != nullptr});
                            }));
    }
    static PlayerManager& Player() { return PlayerManager::Instance(); }
    // Gives each case a new account within one test. The saves go first so that InitManagers finds
    // no earlier account, and the lists are cleared only after Deliver, so events raised by the
    // start itself are not counted as the case's own.
    void Fresh() {
        WipeSaves();
        InitManagers();
        Deliver();
        m_Ups.clear();
        m_Order.clear();
        m_Claims.clear();
        m_UnlockEvents.clear();
    }

    std::vector<LevelUp> m_Ups;
    std::vector<std::string> m_Order;
    std::vector<Claim> m_Claims;
};

// One row of the account table. The lambdas capture nothing and get the fixture as an argument, so
// a case can depend only on what Fresh left behind and not on an earlier case.
struct AccountCase {
    const char* name;
    std::function<void(PlayerAccount&)> run;
};

TEST_F(PlayerAccount, LevelsClaimsAndTheGrowthRoad) {
    const AccountCase cases[] = {
        {"a new account starts at level 1 with the first row's requirement and the unlocked recruit levels",
         [](PlayerAccount&) {
             const VOPlayer player = Player().GetPlayerInfo();
             EXPECT_EQ(player.PlayerLevel, 1);
             EXPECT_EQ(player.PlayerExp, 0);
             EXPECT_EQ(player.PlayerExpMax, 100);
             EXPECT_EQ(player.TaskLevel, 1);
             // The default nickname is 玩家 followed by the account's own id, so it is built from
             // the id read back here; the id differs between accounts and only its range can be
             // checked.
             EXPECT_EQ(player.PlayerNickName, "玩家" + std::to_string(player.PlayerId));
             EXPECT_GE(player.PlayerId, 1000000);
             EXPECT_LT(player.PlayerId, 2000000);
             EXPECT_EQ(player.RecruitLevelDict.Keys(), (std::vector<int>{1, 2}));
             EXPECT_EQ(*player.RecruitLevelDict.Find(1), 1);
             EXPECT_TRUE(Player().GetAPIUserId().empty());
             EXPECT_EQ(Player().VoPlayerUpgradeTipData, nullptr);
             EXPECT_FALSE(Player().CheckHasReward());
         }},
        {"exactly the requirement raises one level to 0 experience, the level-up announced before the gain",
         [](PlayerAccount& t) {
             // The boundary case: level 1 asks for 100, so a gain of exactly 100 must already
             // raise the level and leave nothing over, rather than stop at 100 of 100.
             Player().AddPlayerExp(100);
             t.Deliver();
             EXPECT_EQ(Player().GetPlayerLevel(), 2);
             EXPECT_EQ(Player().GetPlayerInfo().PlayerExp, 0);
             EXPECT_EQ(t.m_Order, (std::vector<std::string>{"level", "exp"}));
         }},
        {"600 at level 1 reach level 4 in one level-up carrying the function of level 2 and a record per "
         "entry",
         [](PlayerAccount& t) {
             // Levels 1, 2 and 3 ask for 100, 200 and 300, which add up to 600, so the gain ends
             // at level 4 with nothing left over.
             Player().AddPlayerExp(600);
             t.Deliver();
             ASSERT_EQ(t.m_Ups.size(), 1u);
             EXPECT_EQ(t.m_Ups[0].origin, 1);
             EXPECT_EQ(t.m_Ups[0].current, 4);
             EXPECT_EQ(t.m_Ups[0].rewards, (std::vector<std::vector<int>>{{2, 5, 2}}));
             // Levels 2 (two items, a function), 3 and 4 (two items each).
             EXPECT_EQ(Player().GetPlayerLevelRewardInfos().size(), 7u);
             // A record's state is 0 while the level is not reached, 1 when it can be claimed and
             // 2 once claimed. Level 2 has three records, and the lookup by level answers with one
             // of them.
             EXPECT_EQ(Player().GetDBPlayerLvRewardInfo(2)->state, 1) << "the first record of the level";
             EXPECT_TRUE(Player().CheckHasReward());
             ASSERT_NE(Player().VoPlayerUpgradeTipData, nullptr);
             EXPECT_EQ(Player().VoPlayerUpgradeTipData->OrgLevel, 1);
             EXPECT_EQ(Player().VoPlayerUpgradeTipData->Level, 4);
             EXPECT_EQ(Player().VoPlayerUpgradeTipData->Rewards.size(), 1u);
             EXPECT_EQ(Player().VoPlayerUpgradeTipData->RoleRewardFormData, nullptr) << "no hero";
         }},
        {"level 10 raises both recruit levels and the task level to 2",
         [](PlayerAccount&) {
             // 4500 is 100 + 200 + ... + 900, a requirement of 100 times the level summed over
             // levels 1 to 9.
             Player().AddPlayerExp(4500);
             const VOPlayer player = Player().GetPlayerInfo();
             EXPECT_EQ(player.PlayerLevel, 10);
             EXPECT_EQ(*player.RecruitLevelDict.Find(1), 2);
             EXPECT_EQ(*player.RecruitLevelDict.Find(2), 2);
             EXPECT_EQ(player.TaskLevel, 2);
         }},
        {"no experience or less fails and saves nothing",
         [](PlayerAccount& t) {
             // The file's bytes are taken after Fresh has stored the new account, so the later
             // comparison covers the whole saved module and not just the experience value.
             const auto before = t.RawBytes(t.FileOf("Player"));
             Player().AddPlayerExp(0);
             Player().AddPlayerExp(-5);
             t.Deliver();
             EXPECT_EQ(t.m_Order, (std::vector<std::string>{"exp failed", "exp failed"}));
             EXPECT_EQ(t.RawBytes(t.FileOf("Player")), before);
         }},
        {"a reached level's items are claimed once; a second claim and an unreached level are refused",
         [](PlayerAccount& t) {
             // 100 experience reaches level 2 and no further, so the three claims below meet a
             // claimable level, the same level already claimed, and level 3, which is still out of
             // reach. Their events are delivered together and keep the order of the calls.
             Player().AddPlayerExp(100);
             Player().ReceivePlayerLevelReward(2);
             Player().ReceivePlayerLevelReward(2);
             Player().ReceivePlayerLevelReward(3);
             t.Deliver();
             ASSERT_EQ(t.m_Claims.size(), 3u);
             EXPECT_EQ(t.m_Claims[0].result, DBResponseResultEnum::SUCCESS);
             EXPECT_EQ(t.m_Claims[0].message, "奖励领取成功！");
             EXPECT_TRUE(t.m_Claims[0].hasForm);
             EXPECT_EQ(t.m_Claims[1].message, "该奖励已领取！");
             EXPECT_EQ(t.m_Claims[1].result, DBResponseResultEnum::FAILURE);
             EXPECT_FALSE(t.m_Claims[1].hasForm);
             EXPECT_EQ(t.m_Claims[2].message, "条件未达到，奖励不可领取！");
             // Level 2's items: 30 diamonds and 1000 coins, nothing of its function.
             EXPECT_EQ(Held(1002), 30);
             EXPECT_EQ(Held(1001), 1000);
             EXPECT_EQ(Player().GetDBPlayerLvRewardInfo(2)->state, 2);
             EXPECT_FALSE(Player().CheckHasReward());
         }},
        {"the growth road lists every level but the first with its rewards and claim state",
         [](PlayerAccount&) {
             Player().AddPlayerExp(100);
             // The list starts at level 2, so index i holds level i + 2: road[3] is level 5 and
             // road[8] is level 10. With 20 levels in the table that makes 19 entries.
             const std::vector<VOPlayerLevelRewardInfo> road = Player().GetPlayerLevelRewardInfoList();
             ASSERT_EQ(road.size(), 19u);
             EXPECT_EQ(road[0].PlayerLevel, 2);
             EXPECT_EQ(road[0].State, 1);
             EXPECT_EQ(road[0].RewardType, 2) << "the kind of the last entry";
             // The item, function, hero and function level parts are optionals filled only where
             // the level has such an entry. Each is asserted before it is read, since reading an
             // empty optional is undefined.
             ASSERT_TRUE(road[0].ItemInfo.has_value());
             EXPECT_EQ(road[0].ItemInfo->size(), 2u);
             ASSERT_TRUE(road[0].FunctionUnlockInfo.has_value());
             EXPECT_EQ(road[0].FunctionUnlockInfo->FunctionType, FuncitonBtnEnum::Role);
             EXPECT_EQ(road[1].State, 0) << "not reached";
             EXPECT_EQ(road[1].RewardType, 1);
             ASSERT_TRUE(road[3].RoleInfo.has_value());
             EXPECT_EQ(road[3].RoleInfo->RoleId, 1004);
             ASSERT_TRUE(road[8].FunctionLevel.has_value());
             EXPECT_EQ(road[8].FunctionLevel->FunctionLevelType, FunctionLevelEnum::TaskLevel);
             EXPECT_EQ(road[0].StageLevelCondition, "Lv.2");
             EXPECT_EQ(road[0].LevelUpExp, 200);
         }},
        // Heroes come with the level that gives them, inside the grant of the experience.
        {"1000 experience at level 1 reach level 5 and unlock hero 1004 inside that grant",
         [](PlayerAccount& t) {
             // Experience given as an item takes the same path as AddPlayerExp. Level and hero are
             // checked before Deliver, which shows that both change inside the call and do not
             // wait for an event handler.
             ItemManager::Instance().AddItem(ItemIdEnum::PLAYER_EXP, 1000, "测试");
             EXPECT_EQ(Player().GetPlayerLevel(), 5);
             EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1004));
             t.Deliver();
             ASSERT_EQ(t.m_Ups.size(), 1u);
             EXPECT_EQ(t.m_Ups[0].rewards, (std::vector<std::vector<int>>{{2, 5, 2}, {5, 1004, 3}}));
             ASSERT_NE(Player().VoPlayerUpgradeTipData, nullptr);
             ASSERT_NE(Player().VoPlayerUpgradeTipData->RoleRewardFormData, nullptr);
             EXPECT_EQ(Player().VoPlayerUpgradeTipData->RoleRewardFormData->OriginUIItemInfos.size(), 1u);
         }},
        {"with hero 1004 owned, level 5 gives its 10 fragments",
         [](PlayerAccount&) {
             // In a table reward entry kind 2 means a hero, unlike the level-up records above,
             // where a hero is kind 3. The hero must be owned before level 5 is reached, or the
             // level would unlock it instead.
             RewardUtility::ReceiveReward(RewardUtility::Entries{{2, 1004, 1}}, "测试");
             Player().AddPlayerExp(1000);
             EXPECT_EQ(Held(10040), 10);
             const auto& granted = Player().VoPlayerUpgradeTipData->RoleRewardFormData->NewUIItemInfos;
             ASSERT_EQ(granted.size(), 1u);
             EXPECT_EQ(granted[0].ID, 10040);
         }},
        {"two level-ups before the menu keep only the latest tip and lose no hero",
         [](PlayerAccount&) {
             Player().AddPlayerExp(1000); // to level 5 with hero 1004
             Player().AddPlayerExp(500);  // to level 6
             EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1004));
             ASSERT_NE(Player().VoPlayerUpgradeTipData, nullptr);
             // An origin of 5 shows that the second tip replaced the first. Had the two been
             // merged, it would read 1 to 6.
             EXPECT_EQ(Player().VoPlayerUpgradeTipData->OrgLevel, 5);
             EXPECT_EQ(Player().VoPlayerUpgradeTipData->Level, 6);
             // Init reads the account back from the save. The level survives because it was
             // stored, while the tip lives only in memory.
             Player().Init();
             EXPECT_EQ(Player().VoPlayerUpgradeTipData, nullptr) << "a new start forgets the tip";
             EXPECT_EQ(Player().GetPlayerLevel(), 6);
         }},
        {"recording only a level's first entry gives no upgrade reward for items",
         [](PlayerAccount&) {
             // The player stands at level 2, so level 3 has no records yet when it is asked for.
             // Its entries are items, which earn no place in the upgrade tip, hence the null
             // result.
             Player().AddPlayerExp(100);
             EXPECT_EQ(Player().CheckPlayerLevelRewardState(3), nullptr);
         }},
    };
    for (const AccountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // A failed ASSERT inside a case returns only from its lambda, so the remaining cases still
        // run, and the trace names the one that failed.
        c.run(*this);
    }
}

// A stored level the player-level table has no row for is damage: the module is kept as .bad and its last
// good copy (level 1) read. The top row's level is kept; a level below 1 is read as 1, as it always was.
TEST_F(PlayerAccount, APlayerLevelBeyondThePlayerLevelTableIsDamageAndTheLastGoodCopyIsRead) {
    // The stored level, the level expected after reading, whether a .bad file must appear, and the
    // text expected in the error log; an empty text means that no error may be logged.
    struct Case {
        int stored;
        int read;
        bool damage;
        std::string line;
    };
    // The table ends at level 20, so 20 and 21 sit on either side of the limit, and 2147483647 is
    // the largest int. Level 0 is corrected and logged but does not count as damage.
    const Case cases[] = {
        {20, 20, false, ""},
        {21, 1, true, "玩家等级21不在玩家等级表中（最高20级）"},
        {2147483647, 1, true, "玩家等级2147483647不在玩家等级表中"},
        {0, 1, false, "玩家存档的等级0无效，按1级读取"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Fresh(); // level 1 stored: the last good copy after the next save
        PlayerService& service = PlayerService::Instance();
        // The record is replaced by a copy before it is changed, so whoever still holds the old
        // pointer does not see the altered level.
        service.Record.PlayerInfo = std::make_shared<DBPlayer>(*service.Record.PlayerInfo);
        service.Record.PlayerInfo->playerLevel = c.stored;
        // The bad level has to reach the disk, because Init below reads from there. A failed save
        // ends the whole test, as this ASSERT stands in the test body and not in a lambda.
        ASSERT_TRUE(service.SaveData(false));
        // Cleared after the save so that only errors logged while reading are looked at.
        m_Log.Clear();
        Player().Init();
        EXPECT_EQ(Player().GetPlayerLevel(), c.read);
        // The level 0 case runs after two cases that leave a .bad file and expects none, so it
        // depends on Fresh wiping that file too.
        EXPECT_EQ(std::filesystem::exists(m_Folder / "Player.txt.bad"), c.damage);
        if (!c.line.empty()) {
            EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, c.line));
        }
        if (!c.damage) {
            // Without damage the number of errors is exact: none for level 20, one for level 0.
            // Damaged cases are only checked for holding their line, not for how many errors come
            // with it.
            EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), c.line.empty() ? 0u : 1u);
        }
    }
}

} // namespace
} // namespace game::heroestest
