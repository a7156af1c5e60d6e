// The timed waves shared by the mini-gun, road-of-trial, spider and story-guard battles, run through each
// of the four managers: how many waves run, their order and pace, the pause after a wave, the air drop,
// a short row, the early next wave, a finish in the middle of a wave, a full field and an empty draw.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleEnemyManagerMiniGun.h"
#include "game/battle/spawn/BattleEnemyManagerRoadOfTrial.h"
#include "game/battle/spawn/BattleEnemyManagerRunaway.h"
#include "game/battle/spawn/BattleEnemyManagerSpider.h"
#include "game/battle/spawn/BattleEnemyManagerStory.h"
#include "game/data/sceneconfig/BattleEnemyClearByDirectionRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerCreateRequestEventArgs.h"
#include "game/data/sceneconfig/BattleEnemyTriggerStackCreateRequestEventArgs.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/BattleEnemyCreateRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/BattleEnemyTargetNumUpdateRequestEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/ModeWavesRig.h"

namespace game {
namespace {

using wavestest::Member;
using wavestest::MemberRig;
using wavestest::NameOf;
using wavestest::Wave;

// The bodies run once for each manager listed at the end of the suite. Where the managers differ,
// a body asks the rig, as with HasAirDrop and StartsEarly, instead of naming a member, so a new
// manager needs its answers in the rig and an entry in that list.
class TimedWavesTest : public ::testing::TestWithParam<Member> {};

using WaveRecordOf = BattleEnemyManagerTimedWaves::WaveRecord;
// Compares field by field, so a field added to the record goes unchecked until it is added here
// too.
bool SameWave(const WaveRecordOf& a, const WaveRecordOf& b) {
    return a.wave == b.wave && a.normal == b.normal && a.elite == b.elite && a.created == b.created;
}

TEST_P(TimedWavesTest, TheRoutineRunsEveryRowAfterTheOpeningGroupAndEndsWithTheLast) {
    struct Case {
        std::vector<Wave> rows;
        std::vector<WaveRecordOf> records;
    };
    // Row 0 is the opening group and leaves no record. In the first case row 1 gives the record
    // {1, 2, 1, 3}: wave 1, 2 normal, 1 elite, 2 + 1 = 3 created. In the second case there is no
    // row after the opening one, so the routine has nothing to run.
    const Case cases[] = {
        {{{2, 0}, {2, 1, 1}}, {{1, 2, 1, 3}}},
        {{{2, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        MemberRig rig(GetParam(), {c.rows});
        rig.Begin(10);
        rig.Seconds(2.f);
        const auto& records = rig.Timed().WaveRecords();
        EXPECT_EQ(records.size(), c.records.size());
        // The size check above does not stop the test, so the shorter length keeps the index
        // inside both lists.
        for (size_t i = 0; i < std::min(records.size(), c.records.size()); ++i)
            EXPECT_TRUE(SameWave(records[i], c.records[i]))
                << records[i].wave << " created " << records[i].created;
        const bool ran = !c.records.empty();
        EXPECT_EQ(rig.Shown().size(), ran ? 3u : 0u);
        EXPECT_EQ(rig.h.log.Contains("所有怪物生成完成！"), ran);
        EXPECT_EQ(rig.Timed().IsAllRefreshComplete(), ran);
        // The wave number stays on the last row, 1, and does not step past the end.
        EXPECT_EQ(rig.Timed().FightTime(), ran ? 1 : 0);
    }
}

TEST_P(TimedWavesTest, AWaveMakesItsElitesFirstThenItsNormalEnemiesAtTheSpreadOverTheirNumber) {
    // 4 normal and 2 elite enemies over a spread of 3 seconds: 3 / 6 = 0.5 seconds between
    // neighbours, the last one at 2.5, well inside the 4 seconds run below.
    MemberRig rig(GetParam(), {{{0, 0}, {4, 2, 3}}});
    rig.Begin(6);
    rig.Seconds(4.f);
    const std::vector<Enemy*> shown = rig.Shown();
    ASSERT_EQ(shown.size(), 6u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->GetEnemyType(), i < 2 ? EnemyType::ELITE : EnemyType::NORMAL) << i;
    for (size_t i = 1; i < rig.shownAt.size(); ++i)
        EXPECT_NEAR(rig.shownAt[i] - rig.shownAt[i - 1], 0.5f, 1.f / 60.f + 1e-3f) << i;
}

TEST_P(TimedWavesTest, AWaveOfNoEnemiesLogsItsStartAndEndAndStillPausesItsSeconds) {
    // The empty wave pauses for 2 seconds. The third row is there so that the wave number has
    // somewhere to go after the pause.
    MemberRig rig(GetParam(), {{{0, 0}, {0, 0, 0, 0, 2}, {1, 0}}});
    rig.Begin(1);
    // 1.9 seconds lie just inside the pause of 2, and the 0.3 added below passes it.
    rig.Seconds(1.9f);
    EXPECT_EQ(rig.Timed().FightTime(), 1);
    EXPECT_TRUE(rig.h.log.Contains("开始生成自然波数：【1】怪物数量：小怪=0，精英=0"));
    EXPECT_TRUE(rig.h.log.Contains("自然波数【1】怪物生成完成！"));
    EXPECT_TRUE(rig.h.log.Contains("等待间隔时间：2"));
    rig.Seconds(0.3f);
    EXPECT_EQ(rig.Timed().FightTime(), 2);
}

TEST_P(TimedWavesTest, AnAirDropOfOneOrMoreStartsWithTheWaveBeforeItsFirstEnemyAndZeroStartsNone) {
    for (int drop : {0, 1}) {
        SCOPED_TRACE(drop);
        MemberRig rig(GetParam(), {{{0, 0}, {1, 0, 0, drop}}});
        std::vector<int> atFirstShow;
        bool seen = false;
        // The handler copies the list of started drops at the first enemy shown and ignores the
        // later ones. That copy proves the order: a drop started after the enemy would be missing
        // from it, though present at the end.
        rig.Listen(fw::EntityShownEvent::EventId(), [&](void*, const fw::GameEventArgs&) {
            if (!seen) atFirstShow = BattleAirDropManager::Instance().StartedStrategies;
            seen = true;
        });
        rig.Begin(1);
        rig.Frames(3);
        // Without this stop, a run that showed no enemy would leave the copy empty and pass
        // wherever no drop is expected.
        ASSERT_TRUE(seen);
        const std::vector<int> expected =
            drop == 1 && rig.HasAirDrop() ? std::vector<int>{1} : std::vector<int>{};
        EXPECT_EQ(atFirstShow, expected);
        // The whole list is compared, so a second start of the same drop would fail as well.
        EXPECT_EQ(BattleAirDropManager::Instance().StartedStrategies, expected);
    }
}

TEST_P(TimedWavesTest, ARowOneNumberShortEndsTheRoutineWithAnErrorNamingTheManagerAndTheWave) {
    // The two libraries are spelled out just to reach the last argument, which makes the wave row
    // one number short.
    MemberRig rig(GetParam(), {{{0, 0}, {2, 0}}, "[10010,100]", "[10030,100]", 1});
    rig.Begin(2);
    rig.Seconds(1.f);
    EXPECT_TRUE(rig.Shown().empty());
    bool named = false;
    // One error line has to hold both the manager's name and the wave number; two lines with one
    // of them each would not do.
    for (const std::string& text : rig.h.log.TextsAt(engine::LogLevel::Error))
        if (text.find(rig.Timed().Member().name) != std::string::npos &&
            text.find("【1】") != std::string::npos)
            named = true;
    EXPECT_TRUE(named);
}

TEST_P(TimedWavesTest, ARemovalLeavingFewEnemiesStartsTheNextWaveAtOnceExceptInTheStoryGuard) {
    // The pause of 30 seconds is far longer than the test runs, so a second wave seen here can
    // only have come early. The target of 2 leaves one enemy to go after the kill, which keeps the
    // battle from ending first.
    MemberRig rig(GetParam(), {{{0, 0}, {1, 0, 0, 0, 30}, {1, 0}}});
    rig.Config().BATTLE_ENEMY_MIN_LIMIT = 5;
    rig.Begin(2);
    rig.Frames(5);
    ASSERT_EQ(rig.mode->Enemies().ActiveEnemyCount(), 1u);
    // The early start is tried on a wave that has made all its enemies, so this is checked before
    // the kill.
    ASSERT_TRUE(rig.Timed().IsCurWaveRefreshComplete());
    rig.Kill(1);
    // No frame runs between the kill and this line: the wave number moves within the removal
    // itself.
    EXPECT_EQ(rig.Timed().FightTime(), rig.StartsEarly() ? 2 : 1);
    rig.Seconds(1.f);
    EXPECT_EQ(rig.Shown().size(), rig.StartsEarly() ? 2u : 1u);
}

TEST_P(TimedWavesTest, AFinishInTheMiddleOfAWaveStopsItBeforeItsNextEnemy) {
    // 5 enemies over 5 seconds come one second apart, at 0, 1, 2, 3 and 4.
    MemberRig rig(GetParam(), {{{0, 0}, {5, 0, 5}}});
    rig.mode->FinishBelowOne = false;
    rig.Begin(5);
    // At 1.5 seconds two are out and the third is due at 2. The 3 seconds after the finish cover
    // the times of the remaining three.
    rig.Seconds(1.5f);
    ASSERT_EQ(rig.Shown().size(), 2u);
    rig.mode->Finish();
    rig.Seconds(3.f);
    EXPECT_EQ(rig.Shown().size(), 2u);
}

// A run that finds the field full marks its wave complete: the first death starts it and the battle can
// reach its target.
TEST_P(TimedWavesTest, AtTheCapTheFirstDeathStartsTheWaveAndTheBattleFinishesWithSuccess) {
    MemberRig rig(GetParam(), {{{2, 0}, {2, 0, 1}}});
    // Cap gives a pointer to the config member that holds this manager's own limit, so one line
    // sets the right field for each of the four.
    rig.Config().*rig.Cap() = 2;
    rig.Config().BATTLE_ENEMY_MIN_LIMIT = 0;
    rig.OpeningEnemy();
    rig.OpeningEnemy();
    // The target of 4 is the 2 opening enemies and the 2 of the wave. The opening pair already
    // fills the cap of 2, so the run finds no room and the wave number stays 0.
    rig.Begin(4);
    rig.Frames(5);
    EXPECT_EQ(rig.Timed().FightTime(), 0);
    rig.Kill(1);
    EXPECT_EQ(rig.Timed().FightTime(), 1);
    // The rounds are bounded, so a battle that never reaches its target fails the checks below
    // instead of hanging the run.
    for (int i = 0; i < 200 && !rig.mode->IsBattleFinish(); ++i) {
        rig.Frames(10);
        // The wave's two enemies come half a second apart, about 30 frames, so several rounds pass
        // with nobody to kill.
        if (rig.HasLivingEnemy()) rig.Kill(1);
    }
    EXPECT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.mode->BattleFinishResult(), BattleFinishResultEnum::MISSION_SUCESS);
}

// A draw that gives no monster lowers the target by the enemy the wave does not make.
TEST_P(TimedWavesTest, AnEmptyDrawLowersTheTargetByOneAndTheBattleStillFinishes) {
    // The elite library holds id 0 alone, so the wave's one elite draw gives no monster, while the
    // 4 normal draws succeed.
    MemberRig rig(GetParam(), {{{0, 0}, {4, 1}}, "[10010,100]", "[0,100]"});
    rig.Begin(5);
    rig.Frames(3);
    // The elites come before the normal enemies, so the target has already gone from 5 to 4 within
    // the first frames. Left at 5, it could not be reached with the 4 enemies made.
    EXPECT_EQ(rig.mode->Announced, (std::vector<int>{5, 4}));
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "elite"));
    for (int i = 0; i < 40 && !rig.mode->IsBattleFinish(); ++i) {
        rig.Frames(3);
        if (rig.HasLivingEnemy()) rig.Kill(1);
    }
    EXPECT_TRUE(rig.mode->IsBattleFinish());
    EXPECT_EQ(rig.Shown().size(), 4u);
}

// The name function puts the manager into the test's name; GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Members, TimedWavesTest,
                         ::testing::Values(Member::MiniGun, Member::RoadOfTrial, Member::Spider,
                                           Member::StoryGuard),
                         [](const ::testing::TestParamInfo<Member>& info) { return NameOf(info.param); });

TEST(TimedWavesManagers, EachManagerHandsItsOwnEventsBesideTheBasesAndClearTakesOffAllThatInitPutOn) {
    const int create = BattleEnemyCreateRequestEventArgs::EventId();
    const int dead = BattleEnemyDeadResponseEventArgs::EventId();
    const int clearBy = BattleEnemyClearByDirectionRequestEventArgs::EventId();
    const int notify = UINotifyEventArgs::EventId();
    const int target = BattleEnemyTargetNumUpdateRequestEventArgs::EventId();
    const int boss = BattleBossShowRequestEventArgs::EventId();
    const int trigger = BattleEnemyTriggerCreateRequestEventArgs::EventId();
    // The handlers each manager keeps on an event: the base's four, then the manager's own.
    struct Case {
        Member member;
        std::map<int, int> handlers;
    };
    // Create, dead, clear and notify are the base's, one handler each; the second on dead is the
    // manager's own. The zeros matter as much as the ones: they show that a manager stays off
    // events that belong to another.
    const Case cases[] = {
        {Member::MiniGun,
         {{create, 1}, {dead, 2}, {clearBy, 1}, {notify, 1}, {target, 1}, {boss, 0}, {trigger, 0}}},
        {Member::RoadOfTrial,
         {{create, 1}, {dead, 2}, {clearBy, 1}, {notify, 1}, {target, 0}, {boss, 1}, {trigger, 0}}},
        {Member::Spider,
         {{create, 1}, {dead, 2}, {clearBy, 1}, {notify, 1}, {target, 0}, {boss, 0}, {trigger, 0}}},
        {Member::StoryGuard,
         {{create, 1}, {dead, 2}, {clearBy, 1}, {notify, 1}, {target, 0}, {boss, 0}, {trigger, 1}}},
    };
    for (const Case& c : cases) {
        MemberRig rig(c.member, {{{0, 0}}});
        // These totals may include handlers of others. The fall in the count through Clear is what
        // belongs to the manager, and Init must bring the very same totals back.
        std::map<int, int> subscribed;
        for (const auto& [id, n] : c.handlers)
            subscribed[id] = rig.h.events->HandlerCount(id);
        rig.Timed().Clear();
        for (const auto& [id, n] : c.handlers)
            EXPECT_EQ(subscribed[id] - rig.h.events->HandlerCount(id), n)
                << NameOf(c.member) << " event " << id;
        rig.Timed().Init();
        for (const auto& [id, n] : c.handlers)
            EXPECT_EQ(rig.h.events->HandlerCount(id), subscribed[id]) << NameOf(c.member) << " event " << id;
    }
}

// A manager the battle drops without its Clear takes its own handlers off with the base's.
TEST(TimedWavesManagers, AManagerDroppedWithoutClearLeavesNoneOfItsHandlersSubscribed) {
    // The rig is here for its event system. Its own spider manager stays subscribed throughout and
    // is part of the counts taken before each case.
    MemberRig rig(Member::Spider, {{{0, 0}}});
    const int ids[] = {BattleEnemyCreateRequestEventArgs::EventId(),
                       BattleEnemyDeadResponseEventArgs::EventId(),
                       BattleEnemyClearByDirectionRequestEventArgs::EventId(),
                       UINotifyEventArgs::EventId(),
                       BattleEnemyTargetNumUpdateRequestEventArgs::EventId(),
                       BattleBossShowRequestEventArgs::EventId(),
                       BattleEnemyTriggerCreateRequestEventArgs::EventId(),
                       BattleEnemyTriggerStackCreateRequestEventArgs::EventId()};
    struct Case {
        const char* name;
        std::function<std::unique_ptr<BattleEnemyManagerBase>()> make;
    };
    // Four of these are only constructed, so their handlers must go on in the constructor; the
    // story manager gets an Init first. None of them has a battle behind it, so this path must
    // work without a mode.
    const Case cases[] = {
        {"mini-gun", [] { return std::make_unique<BattleEnemyManagerMiniGun>(); }},
        {"road of trial", [] { return std::make_unique<BattleEnemyManagerRoadOfTrial>(); }},
        {"spider", [] { return std::make_unique<BattleEnemyManagerSpider>(); }},
        {"story",
         [] {
             auto story = std::make_unique<BattleEnemyManagerStory>(nullptr);
             story->Init();
             return story;
         }},
        {"runaway", [] { return std::make_unique<BattleEnemyManagerRunaway>(nullptr, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, int> before;
        for (int id : ids)
            before[id] = rig.h.events->HandlerCount(id);
        std::unique_ptr<BattleEnemyManagerBase> manager = c.make();
        int added = 0;
        for (int id : ids)
            added += rig.h.events->HandlerCount(id) - before[id];
        // This keeps the last check from being empty: a manager that subscribed to nothing would
        // also leave the counts unchanged.
        EXPECT_GT(added, 4) << "the base's four and the manager's own";
        // The manager is destroyed through a base pointer, which needs a virtual destructor to
        // reach the derived part. A handler left behind would be called for a manager that no
        // longer exists.
        manager.reset();
        for (int id : ids)
            EXPECT_EQ(rig.h.events->HandlerCount(id), before[id]) << "event " << id;
    }
}

} // namespace
} // namespace game
