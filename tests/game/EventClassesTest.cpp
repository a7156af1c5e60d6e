/*
 * Pins the names, ids and field behaviour of a set of event classes through one parameterised
 * test. Cases() builds the table, pairing each expected name and id with a function that creates
 * an event, reads it and releases it. The test body compares the class's identity with the table
 * first, then runs that function. The events share the static fw::ReferencePool, which is emptied
 * after each test so that one case does not leave instances for the next.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "framework/EventId.h"
#include "framework/ReferencePool.h"
#include "framework/network/NetworkErrorEvent.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/data/sceneconfig/SceneConfigLoadSuccessEventArgs.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBRecruitEvent.h"
#include "game/database/events/DBRelicLevelUpEvent.h"
#include "game/database/events/DBSkillChipRelatedEvent.h"
#include "game/scene_art/loading/LoadSceneResCompleteArgs.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/UIGiftbagRemoveEventArgs.h"

namespace game {
namespace {

// One event class: its registered name, its id (a saved number: ids are hashed from the name, so a
// renamed event or a changed hash shows here), and a check that creates an instance with distinct
// values, reads every field back in Create's order, clears it and reads what Clear reset and kept.
struct EventCase {
    // Becomes the test's name suffix, so two labels must still differ once their punctuation and
    // spaces are replaced.
    std::string label;
    std::string name;
    int id;
    // Read from the event class when the test runs, to be compared with the literals above.
    std::function<std::string()> eventName;
    std::function<int()> eventId;
    void (*createAndClear)();
};

// T is used only inside the two lambdas, which capture nothing. Nothing ties createAndClear to T,
// so the caller must pass the function written for the same class.
template <class T> EventCase Case(const char* label, const char* name, int id, void (*createAndClear)()) {
    EventCase c{label, name, id, {}, {}, createAndClear};
    c.eventName = [] { return std::string(T::EventName); };
    c.eventId = [] { return T::EventId(); };
    return c;
}

// The three integers differ, so a Create that swapped two of them would fail here. Id() is read
// through the instance and must give the number that the table expects from the static EventId().
void ItemUpdate() {
    auto* e = DBItemUpdateEvent::Create(DBResponseResultEnum::FAILURE, 2, 1001, 5, "no room");
    EXPECT_EQ(e->Id(), 93615519);
    EXPECT_EQ(e->ResponseResult, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(e->Statu, 2);
    EXPECT_EQ(e->ItemId, 1001);
    EXPECT_EQ(e->ItemNum, 5);
    EXPECT_EQ(e->Message, "no room");
    // Clear keeps the values in this class. Reading them afterwards is valid because the event is
    // not released until the last line.
    e->Clear();
    EXPECT_EQ(e->ResponseResult, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(e->ItemId, 1001);
    EXPECT_EQ(e->Message, "no room");
    fw::ReferencePool::Release(e);
}

void Recruit() {
    auto* e = DBRecruitEvent::Create(3, 10, nullptr, DBResponseResultEnum::FAILURE, "no tickets");
    EXPECT_EQ(e->RecruitCardGroup, 3);
    EXPECT_EQ(e->RecruitTimes, 10);
    EXPECT_EQ(e->RewardData, nullptr);
    EXPECT_EQ(e->ResponseResult, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(e->Message, "no tickets");
    e->Clear();
    EXPECT_EQ(e->RecruitTimes, 10);
    EXPECT_EQ(e->Message, "no tickets");
    fw::ReferencePool::Release(e);
}

// The role id and the count are both integers on the same side of the result, so 1003 and 2 would
// expose an exchange.
void SkillChip() {
    auto* e =
        DBSkillChipRelatedEvent::Create(ChipNotifyEnum::UNINSTALL, DBResponseResultEnum::FAILURE, 1003, 2);
    EXPECT_EQ(e->notifyEnum, ChipNotifyEnum::UNINSTALL);
    EXPECT_EQ(e->ResponseResult, DBResponseResultEnum::FAILURE);
    EXPECT_EQ(e->RoleId, 1003);
    EXPECT_EQ(e->UnlockCount, 2);
    e->Clear();
    EXPECT_EQ(e->RoleId, 1003);
    fw::ReferencePool::Release(e);
}

// With no fields to read, only the instance's id is left to check.
void RelicLevelUp() {
    auto* e = DBRelicLevelUpEvent::Create();
    EXPECT_EQ(e->Id(), 706483259);
    fw::ReferencePool::Release(e);
}

// The flag starts as true so that a Clear which reset it to false would show.
void FlyText() {
    auto* e = UIFlyTextEventArgs::Create("saved", true);
    EXPECT_EQ(e->Content, "saved");
    EXPECT_TRUE(e->FlyActive);
    e->Clear();
    EXPECT_EQ(e->Content, "saved");
    EXPECT_TRUE(e->FlyActive);
    fw::ReferencePool::Release(e);
}

void SceneConfigLoaded() {
    auto* e = SceneConfigLoadSuccessEventArgs::Create(40001, BattleModeEnum::MINIGUN, 2);
    EXPECT_EQ(e->SceneConfigId(), 40001);
    EXPECT_EQ(e->BattleMode(), BattleModeEnum::MINIGUN);
    EXPECT_EQ(e->SubType(), 2);
    e->Clear();
    EXPECT_EQ(e->SceneConfigId(), 40001);
    EXPECT_EQ(e->BattleMode(), BattleModeEnum::MINIGUN);
    fw::ReferencePool::Release(e);
}

void TriggerWave() {
    // Two default elements give the list a size that can be told from an emptied one.
    auto list = std::make_shared<std::vector<MonsterBornRelatedInfo>>(2);
    auto* e = BattleEnemyTriggerCreateRequestEventArgs::Create("Trigger_01", list);
    EXPECT_EQ(e->TriggerPoint, "Trigger_01");
    // Compares the shared pointers, not the elements, so a copied list would fail even with equal
    // contents.
    EXPECT_EQ(e->BornInfoList, list) << "the sender's own list";
    // Clear must drop the event's reference without emptying the list, which the local pointer
    // still owns.
    e->Clear();
    EXPECT_EQ(e->TriggerPoint, "");
    EXPECT_EQ(e->BornInfoList, nullptr);
    EXPECT_EQ(list->size(), 2u) << "the sender's list is left as it is";
    fw::ReferencePool::Release(e);
}

void SceneObjectsLoaded() {
    auto* e = LoadSceneResCompleteArgs::Create("Chapter01_Res", false, {"Assets/Rock.prefab"});
    EXPECT_EQ(e->SceneAssetName, "Chapter01_Res");
    EXPECT_FALSE(e->IsLoadSuccess);
    EXPECT_EQ(e->FailedAssetNames, std::vector<std::string>{"Assets/Rock.prefab"});
    e->Clear();
    EXPECT_EQ(e->SceneAssetName, "");
    EXPECT_TRUE(e->FailedAssetNames.empty());
    fw::ReferencePool::Release(e);
    // Leaves out the third argument to reach its default. The first event was released with a
    // failed asset name behind it, so a reused instance must also come back with an empty list.
    auto* ok = LoadSceneResCompleteArgs::Create("Chapter02_Res", true);
    EXPECT_TRUE(ok->IsLoadSuccess);
    EXPECT_TRUE(ok->FailedAssetNames.empty());
    fw::ReferencePool::Release(ok);
}

// The first event is released before the second is created; otherwise the addresses would differ
// even if Create did reuse pooled instances. After the release, first is only compared as an
// address and never read through.
void GiftbagRemoved() {
    auto* first = UIGiftbagRemoveEventArgs::Create(7);
    EXPECT_EQ(first->giftId, 7);
    fw::ReferencePool::Release(first);
    auto* second = UIGiftbagRemoveEventArgs::Create(8);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->giftId, 8);
    fw::ReferencePool::Release(second);
}

void NetworkError() {
    int standIn = 0;
    // The event only has to carry this address, so an int's address does for a channel; it must
    // never be dereferenced. It is non-null so that the reset to nullptr can be seen.
    auto* channel = reinterpret_cast<fw::NetworkChannel*>(&standIn);
    auto* e = fw::NetworkErrorEvent::Create(channel, fw::NetworkErrorCode::SendError, "reset by peer");
    EXPECT_EQ(e->Channel, channel);
    EXPECT_EQ(e->ErrorCode, fw::NetworkErrorCode::SendError);
    EXPECT_EQ(e->ErrorMessage, "reset by peer");
    e->Clear();
    EXPECT_EQ(e->Channel, nullptr);
    // Create was given SendError, so finding Unknown here proves that Clear reset the code.
    EXPECT_EQ(e->ErrorCode, fw::NetworkErrorCode::Unknown);
    EXPECT_EQ(e->ErrorMessage, "");
    fw::ReferencePool::Release(e);
}

// The whole name is hashed, so a prefix such as "GameMain." is part of the id, and adding or
// dropping one changes the number. Each row must name the same class in its template argument, its
// name and its function.
std::vector<EventCase> Cases() {
    return {
        Case<DBItemUpdateEvent>("database event with the result first", "DBItemUpdateEvent", 93615519,
                                ItemUpdate),
        Case<DBRecruitEvent>("database event with the result last", "DBRecruitEvent", 840261981, Recruit),
        Case<DBSkillChipRelatedEvent>("database event with the result between its own fields",
                                      "DBSkillChipRelatedEvent", 1523575479, SkillChip),
        Case<DBRelicLevelUpEvent>("database event without fields", "DBRelicLevelUpEvent", 706483259,
                                  RelicLevelUp),
        Case<UIFlyTextEventArgs>("interface event", "GameMain.UIFlyTextEventArgs", -1115911567, FlyText),
        Case<SceneConfigLoadSuccessEventArgs>("event read through accessors",
                                              "GameMain.SceneConfigLoadSuccessEventArgs", 1152255926,
                                              SceneConfigLoaded),
        Case<BattleEnemyTriggerCreateRequestEventArgs>("battle request that forgets its fields",
                                                       "GameMain.BattleEnemyTriggerCreateRequestEventArgs",
                                                       -1065649612, TriggerWave),
        Case<LoadSceneResCompleteArgs>("scene event with a default argument",
                                       "GameMain.LoadSceneResCompleteArgs", -1488347264, SceneObjectsLoaded),
        Case<UIGiftbagRemoveEventArgs>("event that is never taken from the pool",
                                       "GameMain.UIGiftbagRemoveEventArgs", -304791449, GiftbagRemoved),
        Case<fw::NetworkErrorEvent>("framework event that forgets its fields", "fw.NetworkErrorEvent",
                                    -1661919236, NetworkError),
    };
}

class EventClassesTest : public testing::TestWithParam<EventCase> {
protected:
    // Runs after a failed case too. Several of these classes keep their values through Clear, so
    // pooled instances could otherwise bring old values into a later case.
    void TearDown() override { fw::ReferencePool::ClearAll(); }
};

TEST_P(EventClassesTest, KeepsItsNameIdCreateOrderAndClear) {
    const EventCase& c = GetParam();
    EXPECT_EQ(c.eventName(), c.name);
    EXPECT_EQ(c.eventId(), c.id);
    // Hashes the expected name on its own, so a wrong literal in the table fails too. The cast
    // gives the signed form in which ids are held: 3179055729 as an unsigned 32-bit number has the
    // same bits as -1115911567.
    EXPECT_EQ(static_cast<int>(fw::Fnv1a32(c.name)), c.id);
    // The reverse lookup, from id to name. One id gives back one name, so two classes sharing an
    // id could not both pass.
    EXPECT_EQ(fw::EventClassName(c.id), c.name);
    c.createAndClear();
}

// The last argument names each test, because GoogleTest accepts only letters, digits and
// underscores there and refuses duplicates. "interface event" becomes "interface_event".
INSTANTIATE_TEST_SUITE_P(Events, EventClassesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<EventCase>& info) {
                             std::string label;
                             // Labels must stay plain ASCII, since std::isalnum is not defined for
                             // negative char values.
                             for (char ch : info.param.label)
                                 label += std::isalnum(ch) ? ch : '_';
                             return label;
                         });

} // namespace
} // namespace game
