// Function unlocks: player-level and stage conditions of the game-basic row, checked at start, after a
// passed stage and after a level-up; the menu's notices, the battle pass's entry and the jump table.
#include <gtest/gtest.h>

#include "game/campaign/ChapterManager.h"
#include "game/campaign/VOFunctionUnlockInfo.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/menu/MenuTestFixture.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game::menutest {
namespace {

class FunctionUnlockManagerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // First charge at level 3, tasks at level 5, the shop with the first normal stage of chapter 1,
        // relics with its second, the star battle pass at level 4 and the breakthrough one at level 6,
        // the second vault at level 2; a weapon condition of two numbers never holds, and the other
        // conditions are empty.
        m_Tables.Add<DRGameBasic>(10000, {{"FirstChargeUnlock", "3"},
                                          {"TaskUnlock", "5"},
                                          {"ShopUnlock", "1,1,1"},
                                          {"RecruitUnlock", "1,1,2"},
                                          {"WeaponUnlock", "1,2"},
                                          {"StarWarorderunlock", "4"},
                                          {"BreakWarorderunlock", "6"},
                                          {"Safeunlock2", "2"},
                                          {"RolePlaceUnlock", "1,1,2"}});
        ChapterManager::Instance().Init();
        SetPlayerLevel(3);
        Events().Subscribe(UINotifyEventArgs::EventId(),
                           fw::EventHandler::Bind(this, "notify", [this](void*, const fw::GameEventArgs& e) {
                               if (static_cast<const UINotifyEventArgs&>(e).NotifyType ==
                                   UINotifyType::UpdateMenuUnlock)
                                   ++menuUnlockNotices;
                           }));
        Deliver();
        m_Log.Clear();
    }

    void LevelUp(int to, DBResponseResultEnum result = DBResponseResultEnum::SUCCESS) {
        SetPlayerLevel(to);
        Events().Fire(nullptr, DBPlayerLevelUpEvent::Create(to - 1, to, {}, result, ""));
        Deliver();
    }
    int TakeNotices() {
        Deliver();
        const int n = menuUnlockNotices;
        menuUnlockNotices = 0;
        return n;
    }

    FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    int menuUnlockNotices = 0;
};

// The flags whose setter announces the write: all but the three battle-pass lines, the get-all-skills
// option and the random events.
constexpr int NoticedFlags = 31;

TEST_F(FunctionUnlockManagerTest, ConditionsHoldFromTheirLevelOrAtTheirStageAndOtherLengthsNever) {
    struct Case {
        const char* name;
        int playerLevel;
        std::vector<int> condition;
        bool holds;
    };
    ChapterManager::Instance().ChapterUnlock(1001, 1);
    ChapterManager::Instance().StagePass(1011);
    const std::vector<Case> cases = {
        {"level 5 at level 5", 5, {5}, true},
        {"level 5 at level 4", 4, {5}, false},
        {"the passed stage itself", 1, {1, 1, 1}, true},
        {"the next stage", 1, {1, 1, 2}, false},
        {"an empty condition", 99, {}, false},
        {"two numbers", 99, {1, 1}, false},
        {"four numbers", 99, {1, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SetPlayerLevel(c.playerLevel);
        m_Log.Clear();
        EXPECT_EQ(unlocks.UnlockCheck("测试", c.condition), c.holds) << c.name;
        EXPECT_EQ(Logged(engine::LogLevel::Warning, "测试解锁！"), c.holds) << c.name;
    }
}

TEST_F(FunctionUnlockManagerTest, TheFirstNormalStageCountsAsPassedBeforeAnyPass) {
    EXPECT_TRUE(unlocks.UnlockCheck("商店", {1, 1, 1}));
}

TEST_F(FunctionUnlockManagerTest, InitUnlocksWhatTheLevelAndTheProgressAllowAndEveryNoticedCheckNotifies) {
    unlocks.Init();

    EXPECT_TRUE(unlocks.IsFirstChargeUnlock()); // level 3 of 3
    EXPECT_FALSE(unlocks.IsTaskUnlock());       // level 5 needed
    EXPECT_TRUE(unlocks.IsShopUnlock());        // the first normal stage counts as passed before any pass
    EXPECT_TRUE(unlocks.IsVaultUnlock2());
    EXPECT_FALSE(unlocks.IsRelicUnlock());
    EXPECT_FALSE(unlocks.IsWeaponUnlock());
    EXPECT_FALSE(unlocks.IsBattlePassUnlock());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "首充解锁！"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "商店解锁！"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "保险柜2解锁！"));
    EXPECT_EQ(m_Log.TextsAt(engine::LogLevel::Warning).size(), 3u);
    // Every flag still locked with a notice announced its check, unlocked or not.
    EXPECT_EQ(TakeNotices(), NoticedFlags);

    // A level-up checks again only what is still locked: 28 flags with notices, far over ten.
    LevelUp(4);
    EXPECT_EQ(TakeNotices(), NoticedFlags - 3 + 1); // and the battle pass opening with the star line
}

TEST_F(FunctionUnlockManagerTest,
       TheFirstBattlePassLineOpensTheBattlePassWithOneNoticeAndLaterLinesWithNone) {
    unlocks.Init();
    TakeNotices();

    LevelUp(4);
    EXPECT_TRUE(unlocks.IsBattlePass_Star_Unlock());
    EXPECT_TRUE(unlocks.IsBattlePassUnlock());
    const int withStar = TakeNotices();

    LevelUp(5);
    const int beforeBreakthrough = TakeNotices(); // the task flag opened: one flag fewer to check later
    LevelUp(6);
    EXPECT_TRUE(unlocks.IsBattlePass_BreakThrough_Unlock());
    EXPECT_FALSE(unlocks.IsBattlePass_Skill_Unlock());
    EXPECT_EQ(withStar, NoticedFlags - 3 + 1);
    EXPECT_EQ(beforeBreakthrough, NoticedFlags - 3);
    EXPECT_EQ(TakeNotices(), NoticedFlags - 4); // the breakthrough line adds no notice
}

TEST_F(FunctionUnlockManagerTest, AFailedLevelUpOrStagePassRunsNoCheck) {
    unlocks.Init();
    TakeNotices();

    LevelUp(5, DBResponseResultEnum::FAILURE);
    EXPECT_FALSE(unlocks.IsTaskUnlock());
    Events().Fire(nullptr, DBChapterStagePassEvent::Create(1021, DBResponseResultEnum::FAILURE, ""));
    EXPECT_EQ(TakeNotices(), 0);

    LevelUp(5);
    EXPECT_TRUE(unlocks.IsTaskUnlock());
}

TEST_F(FunctionUnlockManagerTest, APassedStageUnlocksAStageCondition) {
    unlocks.Init();
    ChapterManager& chapters = ChapterManager::Instance();
    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    Deliver();
    EXPECT_FALSE(unlocks.IsRelicUnlock());

    chapters.StagePass(1021);
    Deliver();
    EXPECT_TRUE(unlocks.IsRelicUnlock());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "招募解锁！"));
}

TEST_F(FunctionUnlockManagerTest, InitTwiceSubscribesOnceAndClearUnsubscribes) {
    unlocks.Init();
    EXPECT_NO_THROW(unlocks.Init());
    EXPECT_EQ(Events().HandlerCount(DBChapterStagePassEvent::EventId()), 2); // the manager and the recorder
    EXPECT_EQ(Events().HandlerCount(DBPlayerLevelUpEvent::EventId()), 1);

    unlocks.Clear();
    EXPECT_EQ(Events().HandlerCount(DBChapterStagePassEvent::EventId()), 1);
    EXPECT_EQ(Events().HandlerCount(DBPlayerLevelUpEvent::EventId()), 0);
    EXPECT_NO_THROW(unlocks.Clear());

    LevelUp(5);
    EXPECT_FALSE(unlocks.IsTaskUnlock());
}

TEST_F(FunctionUnlockManagerTest, AFlagSetFromOutsideIsNotCheckedAgainAndSettersNotifyOnlyForMenuFlags) {
    unlocks.SetIsVipUnlock(true); // the test tools unlock everything this way
    unlocks.SetIsRandEventUnlock(true);
    EXPECT_EQ(TakeNotices(), 1);
    unlocks.Init();
    EXPECT_TRUE(unlocks.IsVipUnlock());
    EXPECT_EQ(TakeNotices(), NoticedFlags - 1);
}

// The first-purchase form turns its flag off once its rewards are over; the next check run turns it on
// again while its condition holds, as nothing needs it to stay off.
TEST_F(FunctionUnlockManagerTest, TheFirstChargeFlagTurnedOffComesBackAtTheNextCheckRun) {
    unlocks.Init();
    unlocks.SetIsFirstChargeUnlock(false);
    LevelUp(4);
    EXPECT_TRUE(unlocks.IsFirstChargeUnlock());
}

TEST_F(FunctionUnlockManagerTest, JumpsOpenTheMenuAlwaysTheVaultWithAnyOfItsThreeAndUnknownFormsNever) {
    EXPECT_TRUE(unlocks.IsUnLockFunc(static_cast<int>(UIFormId::MenuForm)));
    EXPECT_TRUE(unlocks.IsUnLockFunc(static_cast<int>(UIFormId::RosaliaGiftForm)));
    EXPECT_FALSE(unlocks.IsUnLockFunc(304));
    unlocks.SetIsVaultUnlock2(true);
    EXPECT_TRUE(unlocks.IsUnLockFunc(304));
    EXPECT_FALSE(unlocks.IsUnLockFunc(static_cast<int>(UIFormId::RecruitForm)));
    EXPECT_FALSE(unlocks.IsUnLockFunc(218));
    EXPECT_FALSE(unlocks.IsUnLockFunc(static_cast<int>(UIFormId::TaskFrom)));
    unlocks.SetIsTaskUnlock(true);
    EXPECT_TRUE(unlocks.IsUnLockFunc(static_cast<int>(UIFormId::TaskFrom)));
}

TEST_F(FunctionUnlockManagerTest, ConditionValuesOfTheWrongLengthLogTheirErrorAndGiveZero) {
    unlocks.Init();
    EXPECT_EQ(unlocks.GetUnlockPlayerLevel({7}), 7);
    EXPECT_EQ(unlocks.GetUnlockPlayerLevel({1, 2}), 0);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "游戏基础表.xlsx 中解锁条件为玩家等级的数据长度不为1!请检查!"));
    EXPECT_EQ(unlocks.GetUnlockStageId({1, 1, 2}), 1021);
    EXPECT_EQ(unlocks.GetUnlockStageId({1}), 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "游戏基础表.xlsx 中解锁关卡的数据长度不为3!请检查!"));
    EXPECT_EQ(unlocks.GetStageDetails5RoleUnlockCondition(), (std::vector<int>{1, 1, 2}));
}

TEST(FunctionUnlockInfo, AFunctionIsNamedAndPicturedByItsNumber) {
    const VOFunctionUnlockInfo vault(FuncitonBtnEnum::Vault, 12);
    EXPECT_EQ(vault.LimitLevel, 12);
    EXPECT_EQ(vault.FunctionName, "FunctionName19");
    EXPECT_EQ(vault.FunctionIcon, "function_19");
}

} // namespace
} // namespace game::menutest
