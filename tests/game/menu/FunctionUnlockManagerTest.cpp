// Function unlocks: player-level and stage conditions of the game-basic row, checked at start, after a
// passed stage and after a level-up.
#include <gtest/gtest.h>

#include "MenuTestFixture.h"
#include "framework/FrameworkError.h"
#include "game/database/events/DBPlayerLevelUpEvent.h"
#include "game/menu/ChapterManager.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game::menutest {
namespace {

class FunctionUnlockManagerTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // First charge at level 3, tasks at level 5, the shop with the first normal stage of chapter 1,
        // relics with its second; a role condition left empty and a weapon condition of two numbers never
        // hold.
        m_Tables.Add<DRGameBasic>(10000, {{"FirstChargeUnlock", "3"},
                                          {"TaskUnlock", "5"},
                                          {"ShopUnlock", "1,1,1"},
                                          {"RecruitUnlock", "1,1,2"},
                                          {"WeaponUnlock", "1,2"}});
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

    FunctionUnlockManager& unlocks = FunctionUnlockManager::Instance();
    int menuUnlockNotices = 0;
};

TEST_F(FunctionUnlockManagerTest, InitUnlocksWhatTheLevelAndTheProgressAlreadyAllow) {
    unlocks.Init();

    EXPECT_TRUE(unlocks.IsFirstChargeUnlock); // level 3 of 3
    EXPECT_FALSE(unlocks.IsTaskUnlock);       // level 5 needed
    EXPECT_TRUE(unlocks.IsShopUnlock);        // the first normal stage counts as passed before any pass
    EXPECT_FALSE(unlocks.IsRelicUnlock);
    EXPECT_FALSE(unlocks.IsRoleUnlock);
    EXPECT_FALSE(unlocks.IsWeaponUnlock);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "首充解锁！"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "商店解锁！"));
    EXPECT_EQ(m_Log.TextsAt(engine::LogLevel::Warning).size(), 2u);
    // Every flag still locked announced its check, unlocked or not.
    Deliver();
    EXPECT_EQ(menuUnlockNotices, 14); // one per flag, the random events among them
}

TEST_F(FunctionUnlockManagerTest, ALevelUpChecksTheLockedFlagsAgainUnlessItFailed) {
    unlocks.Init();
    Deliver();
    menuUnlockNotices = 0;

    LevelUp(5, DBResponseResultEnum::FAILURE);
    EXPECT_FALSE(unlocks.IsTaskUnlock);
    EXPECT_EQ(menuUnlockNotices, 0);

    LevelUp(5);
    EXPECT_TRUE(unlocks.IsTaskUnlock);
    Deliver();
    EXPECT_EQ(menuUnlockNotices, 12); // the two flags already open are not checked again
}

TEST_F(FunctionUnlockManagerTest, APassedStageUnlocksAStageCondition) {
    unlocks.Init();
    ChapterManager& chapters = ChapterManager::Instance();
    chapters.ChapterUnlock(1001, 1);
    chapters.StagePass(1011);
    Deliver();
    EXPECT_FALSE(unlocks.IsRelicUnlock);

    chapters.StagePass(1021);
    Deliver();
    EXPECT_TRUE(unlocks.IsRelicUnlock);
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
    EXPECT_FALSE(unlocks.IsTaskUnlock);
}

TEST_F(FunctionUnlockManagerTest, AFlagSetFromOutsideStaysAndIsNotCheckedAgain) {
    unlocks.IsVipUnlock = true; // the test tools unlock everything this way
    unlocks.Init();
    EXPECT_TRUE(unlocks.IsVipUnlock);
    Deliver();
    EXPECT_EQ(menuUnlockNotices, 13);
}

} // namespace
} // namespace game::menutest
