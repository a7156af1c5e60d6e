// The rockets and their blasts, the fire bottles and their burning areas, the delayed blast, the air
// strikes that cross the camera rig and the decoys that draw enemies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TouchJoystick.h"
#include "engine/Transform.h"
#include "game/core/InputManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleMotionController.h"
#include "game/skills/bullets/AirStrikes.h"
#include "game/skills/bullets/BlastBullets.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;
using Cells = tabletest::Cells;

// The bullet's own asset and the one of what it leaves (a blast, an area, an explosion) at index 1.
constexpr const char* kWithBlast = "910101,910105";

struct Shown {
    std::string className;
    engine::Vector3 point;
};

// Every bullet a bullet shows, with its point.
struct ShowLog {
    // The probe's callback writes here through the captured this, so a log must stay where it was
    // built. Declared before the probe, the list also outlives it. The name is copied into a
    // string because the callback only gets a view of it.
    std::vector<Shown> shown;
    SkillBulletShowProbe probe{[this](std::string_view name, const SkillBulletDataLevel& record) {
        shown.push_back({std::string(name), record.TargetPos});
    }};
};

// Covers both halves of the hand-over: the rocket passes on the point in the air where it stopped,
// and the level blast itself then drops to the ground. The waiting blast keeps the height it is
// given.
TEST(BlastBullets, ALevelRocketMeetingNothingBurstsWhereItsFlightFirstReachesItsRangeItsBlastOnTheGround) {
    BulletFamilyRig rig(tabletest::Cells{
        {"BulletSpeed", "8"}, {"BulletMaxRange", "4"}, {"SkillEffectSourcesID", kWithBlast}});
    ShowLog log;
    engine::Transform& fire = rig.FirePoint({0.f, 1.f, 0.f});
    auto* rocket = rig.Fire<Rocket_Bullet>(&fire);
    ASSERT_NE(rocket, nullptr);
    // A step covers 8 / 64 = 0.125, so the range of 4 is reached at step 32; the other eight would
    // reveal a second blast or a rocket flying on.
    rig.Step(40);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].className, "Rocket_Bullet_Boom");
    EXPECT_TRUE(log.shown[0].point == engine::Vector3(0.f, 1.f, 4.f)) << "its 32nd step of 0.125 reaches 4";
    EXPECT_FALSE(rocket->Visible());
    // Shown directly with a point 3 up, since the log above only gives the point handed over and
    // not where the blast places itself.
    auto* blast = rig.h.Show<Rocket_Bullet_Boom>(
        std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(2.f, 3.f, 4.f), 0),
        EntityShow::ShowBulletEntity);
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->CachedTransform().Position() == engine::Vector3(2.f, 0.1f, 4.f));
    auto* waiting = rig.h.Show<Rocket_Bullet_Boom_Max02>(
        std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), BulletFamilyRig::Evolution(),
                                               engine::Vector3(2.f, 3.f, 4.f), 0),
        EntityShow::ShowBulletEntity);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->CachedTransform().Position() == engine::Vector3(2.f, 3.f, 4.f));
}

TEST(BlastBullets, ALevelRocketBurstsAtItsFirstEnemyAndTheThirdEvolutionHurtsEachItPassesOnce) {
    {
        BulletFamilyRig rig(tabletest::Cells{
            {"BulletSpeed", "8"}, {"BulletMaxRange", "20"}, {"SkillEffectSourcesID", kWithBlast}});
        ShowLog log;
        // At z 3 the enemy is far inside the range of 20, so only the contact can end this flight
        // within 40 steps, which cover 5.
        TargetDummy* enemy = rig.AddEnemy({0.f, 0.f, 3.f});
        ASSERT_NE(enemy, nullptr);
        auto* rocket = rig.Fire<Rocket_Bullet>(&rig.FirePoint({0.f, 1.f, 0.f}));
        rig.Step(40);
        ASSERT_FALSE(log.shown.empty());
        EXPECT_LT(log.shown[0].point.z, 3.f) << "it bursts at the contact";
        EXPECT_FALSE(rocket->Visible());
        EXPECT_EQ(enemy->Hits(), 1) << "its blast hurts it, the rocket itself nothing";
    }
    // The evolved rocket has both enemies on its way to a range of 10. It must go through them,
    // hurt each once although it overlaps them for several frames, and burst at the range only.
    BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "8"},
                                         {"BulletMaxRange", "10"},
                                         {"SkillEffectSourcesID", kWithBlast}},
                        tabletest::Cells{{"BulletSpeed", "8"}});
    ShowLog log;
    TargetDummy* first = rig.AddEnemy({0.f, 0.f, 3.f});
    TargetDummy* second = rig.AddEnemy({0.f, 0.f, 6.f});
    ASSERT_TRUE(first != nullptr && second != nullptr);
    rig.Fire<Rocket_Bullet_Max03>(&rig.FirePoint({0.f, 1.f, 0.f}), 0, true);
    int frames = 0;
    // At 0.125 a step the range of 10 takes about 80 steps. The limit of 100 ends the loop if
    // nothing is ever shown, and the size check below then fails.
    while (log.shown.empty() && frames < 100) {
        rig.Step();
        ++frames;
    }
    EXPECT_EQ(first->Hits(), 1);
    EXPECT_EQ(second->Hits(), 1);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].className, "Rocket_Bullet_Boom_Max01");
    EXPECT_NEAR(log.shown[0].point.z, 10.f, 1e-4f);
}

// Two enemies share x and z and differ in height by 5, so which one is hurt tells the height at
// which the blast went off.
TEST(BlastBullets, TheWaitingBlastOfTheFlightRocketBurstsAtTheTargetsHeightWhereTheLevelBlastStaysLow) {
    // The waiting blast's 96 frames are 1.5 s at 64 frames a second.
    const struct {
        bool waiting;
        int frames; // until it bursts
    } cases[] = {{false, 1}, {true, 96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waiting ? "Rocket_Bullet_Boom_Max02" : "Rocket_Bullet_Boom");
        BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "1"}});
        // The target point 5 up: the low enemy's capsule ends 3.2 below it.
        TargetDummy* high = rig.AddEnemy({2.f, 5.f, 4.f});
        TargetDummy* low = rig.AddEnemy({2.f, 0.f, 4.f});
        ASSERT_TRUE(high != nullptr && low != nullptr);
        const engine::Vector3 point(2.f, 5.f, 4.f);
        if (c.waiting)
            rig.h.Show<Rocket_Bullet_Boom_Max02>(
                std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), BulletFamilyRig::Evolution(),
                                                       point, 0),
                EntityShow::ShowBulletEntity);
        else
            rig.h.Show<Rocket_Bullet_Boom>(
                std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), point, 0),
                EntityShow::ShowBulletEntity);
        // For the level blast this is Step(0): its one hit must already have fallen by the time
        // Show returns. For the waiting blast it is 95 frames, one short of its burst, and nothing
        // may be hurt yet.
        rig.Step(c.frames - 1);
        EXPECT_EQ(high->Hits() + low->Hits(), c.waiting ? 0 : 1) << "1.5 s for the waiting blast";
        rig.Step(2);
        // The level blast drops to 0.1 and hurts the enemy on the ground; the waiting one stays at
        // 5 and hurts the enemy up there. Neither reaches both with a range of 1.
        EXPECT_EQ(high->Hits(), c.waiting ? 1 : 0);
        EXPECT_EQ(low->Hits(), c.waiting ? 0 : 1);
    }
}

// The rocket has two ways to end here, arrival and lifetime, and each gets a shot of its own. The
// lifetime comes from the level row and the speed from the evolution row.
TEST(BlastBullets, TheFlightRocketHidesInTheFrameItReachesItsPointOrAtTheLevelLifetime) {
    BulletFamilyRig rig(tabletest::Cells{{"BulletLifeTile", "3"}}, tabletest::Cells{{"BulletSpeed", "10"}});
    auto record = std::make_shared<SkillBulletDataLevel>(
        BulletFamilyRig::Level(), BulletFamilyRig::Evolution(), engine::Vector3(0.f, 0.f, 4.f), 0);
    auto* rocket = rig.h.Show<Rocket_Bullet_Max02>(record, EntityShow::ShowBulletEntity);
    ASSERT_NE(rocket, nullptr);
    int frames = 0;
    // The limit of 300 lies beyond the lifetime of 3 s, or 192 frames, so a rocket that misses its
    // point still leaves the loop and fails the check on the frame count.
    while (rocket->Visible() && frames < 300) {
        rig.Step();
        ++frames;
    }
    EXPECT_LT(frames, 192) << "it reached its point before its lifetime";
    // The position must equal the point exactly: the last step may not carry the rocket past it.
    EXPECT_TRUE(rocket->CachedTransform().Position() == engine::Vector3(0.f, 0.f, 4.f));
    // A point straight below the squad that the climbing rocket cannot turn onto in time: the lifetime.
    auto far = std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), BulletFamilyRig::Evolution(),
                                                      engine::Vector3(0.f, -400.f, 0.f), 0);
    auto* lost = rig.h.Show<Rocket_Bullet_Max02>(far, EntityShow::ShowBulletEntity);
    ASSERT_NE(lost, nullptr);
    // 188 frames are just short of the lifetime of 192 and the next eight go past it. At 10 a
    // second the rocket covers only 30 of the 400 in that time, so arrival cannot be what hides
    // it.
    rig.Step(3 * 64 - 4);
    EXPECT_TRUE(lost->Visible());
    rig.Step(8);
    EXPECT_FALSE(lost->Visible());
}

TEST(BlastBullets, TheFlightRocketEndsWhenItsWaitingBlastGoesOffBeforeItGetsThere) {
    // Three ends are kept well apart: the blast at 1.5 s (frame 96), the lifetime at 3 s (frame
    // 192) and the arrival at about 40 s. A rocket gone by frame 98 can only have been ended by
    // its blast.
    BulletFamilyRig rig(tabletest::Cells{{"BulletLifeTile", "3"}, {"SkillEffectSourcesID", "910105"}},
                        tabletest::Cells{{"BulletSpeed", "1"}});
    // At 1 a second the point 40 ahead is far beyond the 1.5 s its blast waits.
    const engine::Vector3 point(0.f, 0.f, 40.f);
    auto flight = std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(),
                                                         BulletFamilyRig::Evolution(), point, 0);
    auto waiting = std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(),
                                                          BulletFamilyRig::Evolution(), point, 0);
    // Both records must hold the same flag object, not two equal ones. It is the only link made
    // here between the rocket and its blast, which are otherwise shown separately.
    flight->BlastDone = waiting->BlastDone = std::make_shared<bool>(false);
    auto* rocket = rig.h.Show<Rocket_Bullet_Max02>(flight, EntityShow::ShowBulletEntity);
    auto* blast = rig.h.Show<Rocket_Bullet_Boom_Max02>(waiting, EntityShow::ShowBulletEntity);
    ASSERT_TRUE(rocket != nullptr && blast != nullptr);
    // Two frames before the blast is due the rocket must still fly, and two frames after it must
    // be gone.
    rig.Step(94);
    EXPECT_TRUE(rocket->Visible());
    rig.Step(4);
    EXPECT_FALSE(rocket->Visible()) << "its blast went off at 1.5 s";
    EXPECT_TRUE(blast->Visible());
}

// The burning area is shown only by a landing. A bottle whose life runs out in flight hides as
// well, but leaves nothing behind.
TEST(BlastBullets, AFireBottleLandsAtItsAimedHeightItsRangeAheadUnlessItsLifeEndsFirst) {
    // A straight 6 at speed 4 takes 1.5 s, so a life of 10 leaves ample time to land and one of
    // 0.5 ends in mid-air.
    const struct {
        const char* life;
        bool lands;
    } cases[] = {{"10", true}, {"0.5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "4"},
                                             {"BulletMaxRange", "6"},
                                             {"BulletLifeTile", c.life},
                                             {"SkillEffectSourcesID", kWithBlast}});
        ShowLog log;
        engine::Transform& facing = rig.FirePoint({0.f, 1.f, 0.f});
        // The 90 is the bottle's number, used as a turn about the vertical: the fire point faces
        // z, so the landing moves from (0, 1, 6) to (6, 1, 0).
        auto* bottle = rig.Fire<FlamingGrenades_Bullet>(&facing, 90);
        ASSERT_NE(bottle, nullptr);
        // The 4 s are enough for either end, so both cases must find the bottle hidden and differ
        // only in the log.
        rig.Step(4 * 64);
        EXPECT_FALSE(bottle->Visible());
        if (c.lands) {
            ASSERT_EQ(log.shown.size(), 1u);
            EXPECT_EQ(log.shown[0].className, "FlamingGrenadesResidue_Bullet");
            EXPECT_NEAR(log.shown[0].point.x, 6.f, 1e-4f) << "turned 90 degrees by its number";
            EXPECT_NEAR(log.shown[0].point.y, 1.f, 1e-4f);
            EXPECT_NEAR(log.shown[0].point.z, 0.f, 1e-4f);
        } else {
            EXPECT_TRUE(log.shown.empty());
        }
    }
}

// The life of 0.25 s is shorter than the 0.6 s the vanish takes, so it runs out again while the
// area is still vanishing. That shows the vanish effect once more but does not put off the hide.
TEST(BlastBullets, ABurningAreaShorterThanItsVanishRestartsItAndTicksUntilItHides) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"},
                                         {"SkillContinuedTime", "0.25"},
                                         {"SkillDamageRate", "0.125"},
                                         {"AttackRange", "2"}});
    TargetDummy* inside = rig.AddEnemy({0.5f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    auto record = std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(), 0);
    auto* area = rig.h.Show<FlamingGrenadesResidue_Bullet>(record, EntityShow::ShowBulletEntity);
    ASSERT_NE(area, nullptr);
    // Its vanish starts past 0.25 s and hides it 0.6 s later; meanwhile it ticks every 0.125 s.
    rig.Step(50);
    EXPECT_TRUE(area->Visible());
    // The life runs out about every 17 frames, near frames 17 and 34, which makes two vanish
    // effects by frame 50; a third would come near 51.
    EXPECT_EQ(rig.h.EffectEntitiesOf(FlamingGrenadesResidue_Bullet::VanishEffectId), 2)
        << "its life ran out again before it hid";
    // Six ticks of 8 frames fit into 50. Only two fit before the life first runs out, so six prove
    // that the area keeps hurting while it vanishes.
    EXPECT_GE(inside->Hits(), 6);
    // The hide counts from the first vanish: frame 17 plus about 38 is near 55. Counted from the
    // second, near 34, it would come at about 72 and the area would still be visible here.
    rig.Step(10);
    EXPECT_FALSE(area->Visible());
}

TEST(BlastBullets, ABurningAreasTicksShowFlyTextsButNoHitEffectWhereABlastShowsBoth) {
    const struct {
        const char* what;
        bool hitEffect;
    } cases[] = {{"FlamingGrenadesResidue_Bullet", false},
                 {"FlamingGrenadesResidue_Bullet_Max", false},
                 {"Skill4003_Bullet", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same times are given in the level and the evolution cells, so the plain area and its
        // evolved form can share one rig setup.
        BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"},
                                             {"AttackRange", "2"},
                                             {"SkillDamageRate", "0.25"},
                                             {"SkillContinuedTime", "5"}},
                            tabletest::Cells{{"EffectDamageRate", "0.25"}, {"EffectContinuedTime", "5"}});
        TargetDummy* inside = rig.AddEnemy({0.5f, 0.f, 0.f});
        ASSERT_NE(inside, nullptr);
        // A record with both rows serves all three classes, whichever row a class reads.
        auto record = std::make_shared<SkillBulletDataLevel>(
            BulletFamilyRig::Level(), BulletFamilyRig::Evolution(), engine::Vector3(), 0);
        // Made a std::string so that the comparisons below go by content; two const char pointers
        // would be compared by address.
        const std::string name = c.what;
        if (name == "FlamingGrenadesResidue_Bullet")
            rig.h.Show<FlamingGrenadesResidue_Bullet>(record, EntityShow::ShowBulletEntity);
        else if (name == "FlamingGrenadesResidue_Bullet_Max")
            rig.h.Show<FlamingGrenadesResidue_Bullet_Max>(record, EntityShow::ShowBulletEntity);
        else
            rig.h.Show<Skill4003_Bullet>(record, EntityShow::ShowBulletEntity);
        // One second covers several ticks of an area at 0.25 s and the single delayed hit of the
        // blast at 0.3 s.
        rig.Step(64);
        // Without a hit the loop below would check nothing and pass.
        ASSERT_FALSE(inside->handed.empty());
        for (const DamageInfo& hit : inside->handed) {
            EXPECT_TRUE(hit.isPlayeText);
            EXPECT_EQ(hit.isPlayeHitEff, c.hitEffect);
            EXPECT_EQ(hit.HitEffectId != 0, c.hitEffect);
        }
    }
}

// The blast's hit is a delayed call, and instances are pooled. A call left over from a hidden show
// could therefore strike during the next show of the same object, or hide it, which the timing
// below would reveal.
TEST(BlastBullets, ADelayedBlastHiddenBeforeItsCallNeverHitsAndItsReusedInstanceIsNotHiddenByIt) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "2"}});
    TargetDummy* inside = rig.AddEnemy({0.5f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    auto shot = [&] {
        return rig.h.Show<Skill4003_Bullet>(
            std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(), 0),
            EntityShow::ShowBulletEntity);
    };
    Skill4003_Bullet* blast = shot();
    ASSERT_NE(blast, nullptr);
    // 0.3 s is 19.2 frames, so the call has come by frame 21.
    rig.Step(21);
    EXPECT_EQ(inside->Hits(), 1) << "0.3 s later";
    Skill4003_Bullet* early = shot();
    ASSERT_NE(early, nullptr);
    // Hidden before any step, so its call is still about 19 frames away.
    early->HideSelf();
    rig.Step(10);
    EXPECT_FALSE(early->Visible());
    // Shown again from the pool: the old call, due 0.3 s after the first show, never comes; its own does.
    Skill4003_Bullet* again = shot();
    // If another instance came back, the rest would say nothing about reuse, so the test stops
    // here.
    ASSERT_EQ(again, early) << "the pooled blast is shown again";
    // That is 25 frames after the early show, past the 19.2 at which its call was due, but only 15
    // after the new one. A leftover call would have added a hit by now.
    rig.Step(15);
    EXPECT_EQ(inside->Hits(), 1);
    EXPECT_TRUE(again->Visible());
    // At 21 frames from its own show the new call has come, and exactly one hit is added.
    rig.Step(6);
    EXPECT_EQ(inside->Hits(), 2) << "0.3 s after its own show";
}

// The camera rig of the chapter scene: four points around the battlefield.
void AddRigPoints(BulletFamilyRig& rig, engine::Camera& camera) {
    // The index gives the name, Point_0 to Point_3. The strike tests below depend on these places:
    // the paths they expect run between 1 and 3 and between 0 and 2, in both directions.
    const engine::Vector3 at[] = {
        {-10.f, 0.f, -10.f}, {-30.f, 0.f, 0.f}, {10.f, 0.f, 10.f}, {30.f, 0.f, 0.f}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& point = rig.h.engine.GetWorld().CreateObject("Point_" + std::to_string(i));
        // Parented first and placed afterwards, so taking a new parent cannot shift a point that
        // already has its place.
        point.GetTransform().SetParent(&camera.GetGameObject().GetTransform(), false);
        point.GetTransform().SetPosition(at[i]);
    }
}

// The path a level strike of class T flies from the seed: its position at every frame for two seconds.
template <class T> std::vector<engine::Vector3> LevelStrikePath(const engine::Vector3& chosen) {
    // Each call builds its own rig, so two paths share nothing but the setup and the seed.
    BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "30"}, {"BulletMaxRange", "100"}});
    AddRigPoints(rig, rig.ChapterCamera());
    // Seeded right before the shot: draws made while building the scene do not count, and each
    // strike starts from the same random state.
    engine::Random::Seed(7);
    std::vector<engine::Vector3> path;
    auto* strike = rig.FireAt<T>(nullptr, nullptr, chosen);
    // An empty path tells the caller that nothing was shown.
    if (strike == nullptr) return path;
    for (int i = 0; i < 128 && strike->Visible(); ++i) {
        // Recorded before the step, so the first entry is the place where the strike was shown.
        path.push_back(strike->CachedTransform().Position());
        rig.Step();
    }
    return path;
}

TEST(AirStrikes, BothSkillsLevelStrikesFlyAlikeWhateverPointWasChosen) {
    const std::vector<engine::Vector3> path = LevelStrikePath<FireSupport_Bullet>({});
    // A full path proves that the strike stayed visible for 2 s. It also keeps the comparisons
    // below from passing on two empty paths.
    ASSERT_EQ(path.size(), 128u);
    // 127 steps of 30 / 64 make about 59.5, under the range of 100, so the strike is still flying
    // at the end.
    EXPECT_GT((path.back() - path.front()).Magnitude(), 50.f) << "it flies";
    // The paths are compared exactly, frame by frame. The plain class at the default point repeats
    // the first run and so also shows that the seed makes a path repeatable.
    for (const engine::Vector3 chosen : {engine::Vector3(), engine::Vector3(50.f, 0.f, 50.f)}) {
        EXPECT_EQ(LevelStrikePath<FireSupport_Bullet4004>(chosen), path);
        EXPECT_EQ(LevelStrikePath<FireSupport_Bullet>(chosen), path);
    }
}

// The squad steered by the battle's joystick.
struct Joystick {
    explicit Joystick(BulletFamilyRig& rig) {
        engine::GameObject& object = rig.h.engine.GetWorld().CreateObject("InputManager");
        // The stick is added before the InputManager is attached, so it is already on the object
        // when the manager arrives.
        stick = &object.AddComponent<engine::TouchJoystick>();
        object.Attach(std::make_unique<InputManager>(), nullptr);
    }
    // Owned by the game object in the rig's world and only borrowed here, so it must not be used
    // after the rig is gone.
    engine::TouchJoystick* stick = nullptr;
};

TEST(AirStrikes, TheSecondEvolutionStrikeTakesARigPathWithTheSquadStillAndComesFromBehindAlongItsHeading) {
    // Entry i of starts belongs to entry i of ends: Point_1 to Point_3, back again, Point_2 to
    // Point_0 and back again.
    const engine::Vector3 starts[] = {
        {-30.f, 0.f, 0.f}, {30.f, 0.f, 0.f}, {10.f, 0.f, 10.f}, {-10.f, 0.f, -10.f}};
    const engine::Vector3 ends[] = {
        {30.f, 0.f, 0.f}, {-30.f, 0.f, 0.f}, {-10.f, 0.f, -10.f}, {10.f, 0.f, 10.f}};
    // One stick at rest and three pushed. The half push has a length of 0.5, so it shows that the
    // distance behind the squad does not depend on how far the stick is moved.
    const struct { float x, y; } sticks[] = {{0.f, 0.f}, {1.f, 0.f}, {0.f, -0.5f}, {0.6f, 0.8f}};
    for (const auto& axis : sticks) {
        SCOPED_TRACE(testing::Message() << "stick " << axis.x << "," << axis.y);
        // With the evolution's speed at 0 the strike stays at its starting place, which can then
        // be compared closely.
        BulletFamilyRig rig(tabletest::Cells{{"BulletMaxRange", "400"}},
                            tabletest::Cells{{"BulletSpeed", "0"}});
        AddRigPoints(rig, rig.ChapterCamera());
        Joystick joystick(rig);
        joystick.stick->SetAxis(axis.x, axis.y);
        PlayerSystem* squad = rig.Squad();
        ASSERT_NE(squad, nullptr);
        const engine::Vector3 at = squad->CachedTransform().Position();
        // With the stick at rest the path may differ from shot to shot, so several are fired and
        // each must fit one of the four.
        for (int shot = 0; shot < 8; ++shot) {
            auto* strike = rig.FireAt<FireSupport_Max02Bullet>(nullptr, nullptr, {}, 0, true);
            ASSERT_NE(strike, nullptr);
            const engine::Transform& t = strike->CachedTransform();
            const engine::Vector3 p = t.Position();
            if (axis.x == 0.f && axis.y == 0.f) {
                // As the first evolution: from one rig point to another, each end shifted sideways.
                int path = -1;
                // The z value singles out the paths starting at 10 and -10. The two starting at z
                // 0 are told apart by x, whose windows of -50 to -11 and 10 to 49 do not overlap.
                for (int i = 0; i < 4; ++i)
                    if (std::abs(p.z - starts[i].z) < 1e-3f && p.x >= starts[i].x - 20.f &&
                        p.x <= starts[i].x + 19.f && std::abs(p.y) < 1e-3f)
                        path = i;
                ASSERT_GE(path, 0) << p.x << "," << p.y << "," << p.z;
                const engine::Vector3 heading = (strike->targetPos - p).Normalized();
                EXPECT_LT((t.Forward() - heading).Magnitude(), 1e-3f);
                // Only z is compared, because the end is shifted along x just as the start is.
                EXPECT_NEAR(strike->targetPos.z, ends[path].z, 1e-3f);
            } else {
                // The stick turned by the battle camera's yaw.
                ASSERT_NE(squad->MotionController(), nullptr);
                const engine::Vector3 d = squad->MotionController()->GetMoveDirection().Normalized();
                // A squad without a direction would give a zero vector here, and the checks below
                // would then compare against the squad's own place.
                EXPECT_NEAR(d.Magnitude(), 1.f, 1e-4f);
                EXPECT_LT((p - (at - d * FireSupport_Max02Bullet::FromBehind)).Magnitude(), 1e-3f);
                EXPECT_LT((t.Forward() - d).Magnitude(), 1e-3f);
            }
            // Hidden before the next shot, so strikes do not pile up in the scene.
            strike->HideSelf();
        }
    }
}

TEST(AirStrikes, AStrikeCrossesFromTheRigsFirstPointHurtingEachEnemyItPassesOnceWhateverItsPoint) {
    for (const engine::Vector3 chosen : {engine::Vector3(), engine::Vector3(50.f, 0.f, 50.f)}) {
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "30"}, {"BulletMaxRange", "100"}});
        AddRigPoints(rig, rig.ChapterCamera());
        std::vector<TargetDummy*> row;
        // The row lies on the line at z 0 between Point_1 and Point_3. The strike starts left of x
        // -10, before the first enemy at -8, and its range of 100 takes it beyond the last at 16.
        for (float x : {-8.f, 0.f, 8.f, 16.f})
            row.push_back(rig.AddEnemy({x, 0.f, 0.f}));
        auto* strike = rig.FireAt<FireSupport_Bullet4004>(nullptr, nullptr, chosen);
        ASSERT_NE(strike, nullptr);
        const engine::Vector3 start = strike->CachedTransform().Position();
        // These bounds are Point_1's x of -30 with a sideways shift of up to 20.
        EXPECT_GE(start.x, -50.f);
        EXPECT_LT(start.x, -10.f);
        EXPECT_NEAR(start.y, 1.f, 0.05f) << "1 above the point, one frame into its flight";
        // The range of 100 at 30 a second takes about 3.3 s, or 214 frames, so 256 are enough for
        // the strike to end.
        rig.Step(64 * 4);
        EXPECT_FALSE(strike->Visible()) << "hidden at its range";
        for (TargetDummy* enemy : row)
            EXPECT_EQ(enemy->Hits(), 1);
    }
}

TEST(AirStrikes, WithoutTheRigPointsAStrikeIsLoggedAndHides) {
    BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "30"}, {"BulletMaxRange", "60"}});
    // The camera is there but AddRigPoints is left out, so what the strike lacks is the points and
    // not the camera.
    rig.ChapterCamera();
    auto* strike = rig.FireAt<FireSupport_Bullet>(nullptr, nullptr, {});
    // The show may give nothing or a strike that is already hidden; both count as not flying.
    EXPECT_TRUE(strike == nullptr || !strike->Visible());
}

// The decoy looks for enemies when shown and then about once a second, within SkillRangeAngle of
// 5. It remembers whom it has drawn and lets go of those still there when its 4 s are over.
TEST(Decoys, ADecoyDrawsNormalEnemiesEnteringItsRadiusAtItsNextCallOnceAndReleasesThoseStillThere) {
    BulletFamilyRig rig(tabletest::Cells{
        {"SkillRangeAngle", "5"}, {"SkillContinuedTime", "4"}, {"SkillEffectSourcesID", kWithBlast}});
    TargetDummy* near = rig.AddEnemy({2.f, 0.f, 0.f});
    TargetDummy* elite = rig.AddEnemy({0.f, 0.f, 2.f}, EnemyType::ELITE);
    TargetDummy* boss = rig.AddEnemy({0.f, 0.f, -2.f}, EnemyType::BOSS);
    TargetDummy* later = rig.AddEnemy({20.f, 0.f, 0.f});
    TargetDummy* removed = rig.AddEnemy({-2.f, 0.f, 0.f});
    ASSERT_TRUE(near != nullptr && elite != nullptr && boss != nullptr && later != nullptr &&
                removed != nullptr);
    ShowLog log;
    auto* decoy = rig.FireAt<SuperSymbiosis_Bullet>(nullptr, nullptr, {});
    ASSERT_NE(decoy, nullptr);
    EXPECT_TRUE(near->IsCharm);
    EXPECT_FALSE(elite->IsCharm) << "never an elite";
    EXPECT_FALSE(boss->IsCharm) << "never a boss";
    EXPECT_FALSE(later->IsCharm);
    // Frees the enemy by hand while it stays inside the radius. If the decoy did not remember it,
    // the next call would draw it again.
    near->RidiculeEnemy(nullptr);
    // Moved inside between two calls: at frame 32 the next one is still to come, and by frame 66
    // it has.
    later->CachedTransform().SetPosition({3.f, 0.f, 0.f});
    rig.Step(32);
    EXPECT_FALSE(later->IsCharm) << "not before the next call";
    rig.Step(34);
    EXPECT_TRUE(later->IsCharm);
    EXPECT_FALSE(near->IsCharm) << "drawn once only";
    // Hidden while the decoy still has it on its list, so the release at the end has to cope with
    // an enemy that is gone.
    EntityExtension::HideGameEntity(removed->Id());
    // 32 + 34 + 192 makes 258 frames, just past the decoy's 4 s, or 256.
    rig.Step(64 * 3);
    EXPECT_FALSE(decoy->Visible());
    EXPECT_FALSE(later->IsCharm) << "released at its end";
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].className, "SuperSymbiosis_BoombBullet");
}

TEST(Decoys, TheExplosionHurtsAnEnemyColliderOnAnyLayer) {
    BulletFamilyRig rig;
    // The collider carries an enemy but sits on the default layer. The straight and path bullets
    // pass such a collider, whereas the explosion must hurt it, and only once.
    engine::GameObject& loose =
        rig.AddCollider({0.f, 0.f, 0.f}, Constant::Layer::DefaultLayerId(), 1.f, true);
    rig.h.Show<SuperSymbiosis_BoombBullet>(
        std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(), 0),
        EntityShow::ShowBulletEntity);
    rig.Step(4);
    EXPECT_EQ(loose.GetComponent<bullettest::LooseDummy>()->Hits(), 1);
}

} // namespace
} // namespace game
