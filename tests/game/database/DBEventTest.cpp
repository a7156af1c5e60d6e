/*
 * Checks the database events, which are taken from a shared pool by Create and handed back by
 * Release. Instances are reused, so a field that Create does not set can still hold the value of
 * an earlier use. Events that carry a record refer to it and do not copy it.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/ReferencePool.h"
#include "game/database/events/DBEvents.h"

namespace game {
namespace {

TEST(DBEventTest, FailureEventCarriesResultMessageAndNoReward) {
    auto* refused = DBSelectBoxExchangeEvent::Create(DBResponseResultEnum::FAILURE, nullptr);
    EXPECT_EQ(refused->ResponseResult, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(refused->Reward, nullptr);
    fw::ReferencePool::Release(refused);

    auto* unlock = DBRoleUnlockEvent::Create(1001, DBResponseResultEnum::FAILURE, "条件不足");
    EXPECT_EQ(unlock->RoleId, 1001);
    EXPECT_EQ(unlock->ResponseResult, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(unlock->Message, "条件不足");
    fw::ReferencePool::Release(unlock);
}

TEST(DBEventTest, EventWithoutResultReadsSuccessFirstAndKeepsOldValuesWhenReused) {
    // A fresh pool, so the first instance is a new one.
    fw::ReferencePool::ClearAll();
    auto* first = DBMallGiftRefreshEvent::Create(3);
    EXPECT_EQ(first->ResponseResult, DBResponseResultEnum::SUCCESS);
    EXPECT_EQ(first->GiftType, 3);
    // These values are left in the instance on purpose of the check below: neither Create nor
    // Release resets them for this event.
    first->ResponseResult = DBResponseResultEnum::FAILURE;
    first->Message = "earlier";
    fw::ReferencePool::Release(first);

    // The pool hands the same instance back; Create sets only the gift type.
    auto* again = DBMallGiftRefreshEvent::Create(8);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GiftType, 8);
    EXPECT_EQ(again->ResponseResult, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(again->Message, "earlier");
    fw::ReferencePool::Release(again);
    // Empties the pool again so that the instance still marked FAILURE cannot reach a later test.
    fw::ReferencePool::ClearAll();
}

TEST(DBEventTest, HeroEventsHoldTheLiveRecord) {
    auto role = MakeDB<DBNewRoleInfo>();
    role->roleId = 3;
    auto* levelUp = DBRoleLevelUpEvent::Create(role, DBResponseResultEnum::SUCCESS, "");
    // The level changes after the event was created, and the event shows 12 because it shares the
    // record. A handler sees the state at the time it reads, not at the time of Create.
    role->roleLevel = 12;
    EXPECT_EQ(levelUp->Role->roleLevel, 12);
    fw::ReferencePool::Release(levelUp);
}

TEST(DBEventTest, EveryEventClassHasItsOwnId) {
    // A set drops duplicates, so two classes sharing an id would leave fewer than seven.
    const std::set<int> ids{DBChapterStagePassEvent::EventId(), DBChapterStageUnlockEvent::EventId(),
                            DBChapterUnlockEvent::EventId(),    DBRelicAddEvent::EventId(),
                            DBRelicWearEvent::EventId(),        DBVaultEvent::EventId(),
                            DBItemUpdateEvent::EventId()};
    EXPECT_EQ(ids.size(), 7u);
    auto* wear = DBRelicWearEvent::Create(42);
    EXPECT_EQ(wear->Id(), DBRelicWearEvent::EventId());
    EXPECT_EQ(wear->WearRelicId, 42);
    fw::ReferencePool::Release(wear);
}

} // namespace
} // namespace game
