// The skill time stops: a hero-side stop freezes the enemies near the caster, greys the world over ten
// frames, pauses the battle clock, keeps freezing enemies that come near, and releases them when its time
// has run out; an enemy-side stop freezes the squad.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ParticleSystem.h"
#include "engine/ShaderGlobals.h"
#include "game/battle/BattleSkillStopTimeManager.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entity/BattleBuffManager.h"
#include "game/entity/BattleStopTimeCountRequestEventArgs.h"
#include "game/entity/Buff.h"
#include "support/BattleHarness.h"

namespace game {
namespace {

// The id each test passes to the stop and HasStopBuff looks for. Both sides use this one constant,
// since a stop started with another id would look like a stop that froze nobody.
constexpr int kStopBuff = 11905;

// A target counts as frozen while its buff list holds at least one buff with the stop's id, so an
// empty list means not frozen.
bool HasStopBuff(const TargetableObject& target) {
    const auto& buffs = target.GetBattleBuffManager()->Buffs();
    return std::any_of(buffs.begin(), buffs.end(),
                       [](const auto& buff) { return buff->BuffId() == kStopBuff; });
}

// These two live at file level because the handler is a plain function that receives no rig. They
// outlast a test, so the rig's constructor resets them.
int g_ClockRequests = 0;
float g_ClockPause = 0.f;
// The downcast is unchecked and holds because the rig subscribes this handler under the id of that
// one event. Subscribing it to another event would make the cast wrong.
void OnClockRequest(void*, const fw::GameEventArgs& e) {
    ++g_ClockRequests;
    g_ClockPause = static_cast<const BattleStopTimeCountRequestEventArgs&>(e).StopDuration;
}

// Runs the stop manager beside a battle. The manager is a singleton that outlives the rig, so Init
// is called at both ends to keep one test's stop out of the next. The destructor's body runs
// before the harness member is destroyed, so unsubscribing still finds a live battle.
struct TimeStopRig {
    battletest::BattleHarness h;
    battletest::TestMode* mode = nullptr;
    BattleSkillStopTimeManager& stop = BattleSkillStopTimeManager::Instance();

    TimeStopRig() {
        g_ClockRequests = 0;
        g_ClockPause = 0.f;
        SubscribeGameEvent(BattleStopTimeCountRequestEventArgs::EventId(),
                           fw::EventHandler::Of(&OnClockRequest));
        mode = &h.StartBattle();
        stop.Init();
    }
    ~TimeStopRig() {
        UnsubscribeGameEvent(BattleStopTimeCountRequestEventArgs::EventId(),
                             fw::EventHandler::Of(&OnClockRequest));
        stop.Init();
    }
    // Only z is set, so the tests use it as the distance ahead: 30 is inside the starting range of
    // 100, 150 is outside it.
    Enemy* EnemyAt(float z) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        data->Position = engine::Vector3{0.f, 0.f, z};
        return h.AddEnemy(*mode, data);
    }
    PlayerSystem* Squad() { return BattleManager::Instance().GetMainRole(); }
    // One frame of the game and of the stop.
    void Frame(float dt = 0.1f) {
        // The harness steps with its own frame time and dt reaches the stop alone, so Frame(1.f)
        // gives the stop a whole second while the battle moves on by one step.
        h.Step();
        stop.Update(dt, dt);
    }
};

TEST(TimeStopTest, AHeroSideStopFreezesNearbyEnemiesAfterTheFadeAndReleasesThem) {
    TimeStopRig rig;
    Enemy* near = rig.EnemyAt(30.f);
    Enemy* far = rig.EnemyAt(150.f);
    rig.h.Step();
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);

    ASSERT_TRUE(rig.stop.StopEnemyTime(rig.Squad(), 0.5f, kStopBuff));
    EXPECT_TRUE(rig.stop.IsTimeStopingLoigc());
    EXPECT_TRUE(rig.stop.IsFadeing());
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::Current().GetFloat("_SpeedToggle"), 1.f);
    EXPECT_TRUE(HasStopBuff(*near));
    EXPECT_FALSE(HasStopBuff(*far));
    // The refused calls ask for 3 s. The checks after the next step show that they left nothing
    // behind: one clock request, still for 0.5 s.
    EXPECT_FALSE(rig.stop.StopEnemyTime(rig.Squad(), 3.f, kStopBuff)) << "a second stop is refused";
    EXPECT_FALSE(rig.stop.StopRoleTime(near, 3.f, kStopBuff));
    rig.h.Step();
    EXPECT_EQ(g_ClockRequests, 1);
    EXPECT_FLOAT_EQ(g_ClockPause, 0.5f);

    // Ten frames of fade-in whatever the frame time; the stop time counts only afterwards.
    for (int i = 0; i < 10; ++i)
        rig.Frame(1.f);
    EXPECT_FLOAT_EQ(rig.stop.Gray(), 1.f);
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::Current().GetFloat("_Gray"), 1.f);
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::Current().GetFloat("_ActorGray"), 1.f);
    EXPECT_FALSE(rig.stop.IsTimeStoping());
    // The stop has been handed 10 s by now, twenty times its length, and has counted none of it,
    // because the fade advances by frames and not by time.
    EXPECT_FLOAT_EQ(rig.stop.StopTimer(), 0.f);
    rig.Frame(0.2f);
    EXPECT_TRUE(rig.stop.IsTimeStoping());
    EXPECT_FLOAT_EQ(rig.stop.StopTimer(), 0.2f);
    rig.Frame(0.2f);
    EXPECT_TRUE(rig.stop.IsTimeStopingLoigc());
    // The timer reads 0.2, then 0.4, and this frame takes it to 0.6, past 0.5, so the stop ends
    // and lets go of its buffs and caster.
    rig.Frame(0.2f);
    EXPECT_FALSE(rig.stop.IsTimeStopingLoigc()) << "0.6 s counted of 0.5";
    EXPECT_FALSE(HasStopBuff(*near));
    EXPECT_EQ(rig.stop.NowCaster(), nullptr);
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::Current().GetFloat("_SpeedToggle"), 0.f);
    EXPECT_FALSE(rig.stop.StopEnemyTime(rig.Squad(), 1.f, kStopBuff)) << "refused until the fade-out ends";

    // The stop's logic is over but its fade-out is not, and a new stop is taken only after it.
    // Eleven frames bring the grey back to 0.
    for (int i = 0; i < 11; ++i)
        rig.Frame();
    EXPECT_FLOAT_EQ(rig.stop.Gray(), 0.f);
    EXPECT_FALSE(rig.stop.IsFadeing());
    EXPECT_FALSE(rig.stop.IsTimeStoping());
    EXPECT_TRUE(rig.stop.StopEnemyTime(rig.Squad(), 1.f, kStopBuff));
}

TEST(TimeStopTest, AnEnemyComingWithinFiftyFreezesAFrameLaterAndTheDeadAreDropped) {
    TimeStopRig rig;
    Enemy* first = rig.EnemyAt(10.f);
    Enemy* comer = rig.EnemyAt(120.f);
    rig.h.Step();
    ASSERT_TRUE(rig.stop.StopEnemyTime(rig.Squad(), 10.f, kStopBuff));
    EXPECT_FALSE(HasStopBuff(*comer)) << "beyond 100 at the start";
    // 40 is inside the 50 that counts for latecomers. The move comes after the start, so the enemy
    // cannot have been caught by the first search.
    comer->CachedTransform().SetPosition(engine::Vector3{0.f, 0.f, 40.f});
    // Ten frames of fade-in and the first running frame, which is the one that finds the newcomer.
    for (int i = 0; i < 11; ++i)
        rig.Frame();
    ASSERT_TRUE(rig.stop.IsTimeStoping());
    // A newcomer is noted in one frame and gets its buff in the next, so for one frame it is
    // pending and not yet frozen.
    EXPECT_EQ(rig.stop.PendingEnemyCount(), 1u) << "found this frame";
    EXPECT_FALSE(HasStopBuff(*comer));
    rig.Frame();
    EXPECT_TRUE(HasStopBuff(*comer)) << "frozen on the next frame";
    EXPECT_EQ(rig.stop.PendingEnemyCount(), 0u);

    first->EnemyDie();
    rig.Frame();
    // The dead enemy must leave the list while the stop still runs, and the living one must stay
    // in it.
    const auto frozen = rig.stop.FrozenEnemies();
    EXPECT_EQ(std::count(frozen.begin(), frozen.end(), first), 0);
    EXPECT_EQ(std::count(frozen.begin(), frozen.end(), comer), 1);
}

TEST(TimeStopTest, AStopWithNoEnemyInRangeStillGreysAndPausesButFreezesNobody) {
    TimeStopRig rig;
    Enemy* far = rig.EnemyAt(300.f);
    rig.h.Step();
    ASSERT_TRUE(rig.stop.StopEnemyTime(rig.Squad(), 1.f, kStopBuff));
    rig.h.Step();
    EXPECT_EQ(g_ClockRequests, 1);
    EXPECT_FALSE(HasStopBuff(*far));
    EXPECT_EQ(rig.stop.NowBuff(), nullptr) << "no late enemy is frozen";
    for (int i = 0; i < 11; ++i)
        rig.Frame();
    EXPECT_TRUE(rig.stop.IsTimeStoping());
}

TEST(TimeStopTest, AnEnemySideStopFreezesTheSquadWithoutPausingTheClock) {
    TimeStopRig rig;
    Enemy* caster = rig.EnemyAt(5.f);
    rig.h.Step();
    ASSERT_TRUE(rig.stop.StopRoleTime(caster, 0.3f, kStopBuff));
    EXPECT_TRUE(rig.stop.IsRoleTimeStopped());
    EXPECT_EQ(rig.stop.RoleStopCaster(), caster);
    EXPECT_TRUE(HasStopBuff(*rig.Squad()));
    rig.h.Step();
    EXPECT_EQ(g_ClockRequests, 0);
    for (int i = 0; i < 10; ++i)
        rig.Frame();
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::Current().GetFloat("_ActorGray"), 0.f)
        << "actors grey on hero stops";
    EXPECT_FLOAT_EQ(rig.stop.RoleStopTimeLeft(), 0.3f) << "the time counts after the fade-in";
    // Three frames of 0.1 s add up to 0.3 s. The fourth leaves room for float rounding, so the end
    // does not hang on an exact sum.
    for (int i = 0; i < 4; ++i)
        rig.Frame();
    EXPECT_FALSE(rig.stop.IsRoleTimeStopped());
    EXPECT_FALSE(HasStopBuff(*rig.Squad()));
}

TEST(TimeStopTest, TheFrozenSideParticlesStandStillUntilTheStopEnds) {
    TimeStopRig rig;
    // The object carries no entity logic, so the stop has to reach its particle system some other
    // way than through the enemies it froze.
    engine::GameObject& loose = rig.h.engine.GetWorld().CreateObject("Sparks");
    auto& particles = loose.AddComponent<engine::ParticleSystem>();
    ASSERT_TRUE(rig.stop.StopEnemyTime(rig.Squad(), 0.1f, kStopBuff));
    EXPECT_FLOAT_EQ(particles.SimulationSpeed(), 0.f) << "a particle system of no entity is frozen";
    // Ten frames of fade-in and two counted ones of 0.1 s, enough to run out a stop of 0.1 s and
    // give the particles their speed back.
    for (int i = 0; i < 12; ++i)
        rig.Frame();
    EXPECT_FALSE(rig.stop.IsTimeStopingLoigc());
    EXPECT_FLOAT_EQ(particles.SimulationSpeed(), 1.f);
}

} // namespace
} // namespace game
