// The burst skill controllers: the fan numbers of every fanned volley, the ring, the sky strike's aim,
// the cone of the homing shots and the flame emitter that fires with nothing about. The volleys are read
// from the shows the controllers ask for, whatever the bullets then do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "game/skills/controllers/RoleSkillControllerBurst.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "support/SkillControllerRig.h"

namespace game {
namespace {

using skilltest::ControllerRig;
using skilltest::Shot;

TEST(BurstController, FansSpreadTheirShotsByTheirWidthAndDivisorTruncatedTowardZero) {
    using Make = std::function<std::unique_ptr<RoleSkillControllerBase>()>;
    // The argument is used for its type alone. The returned function builds a new controller at
    // each call, so no state passes from one case to another.
    auto make = [](auto tag) -> Make {
        using T = decltype(tag);
        return [] { return std::make_unique<T>(); };
    };
    const struct {
        const char* name;
        Make controller;
        // Chooses whether the rig sets the controller up with the evolution or with the level
        // alone.
        bool evolved;
        // Both widths go into the tables, so a controller reading the wrong one gives other
        // numbers: 1005Max02 with the evolution's 10 instead of the level's 60 would give -5, 0,
        // 5.
        const char* levelAngle;
        const char* evolutionAngle;
        // Written to BulletCount in both rows, so the count is the same whichever row a controller
        // reads. A count of 0 must give no shots, and 1 must give a single shot at 0.
        int volley;
        // These cases call SetFire directly, so the checks on the end of a burst do not apply to
        // them.
        bool bySetFire;
        const char* bullet;
        // Degrees in firing order. 1005Level, 1005Max02, 1024Level and 1032Level divide by the
        // count less one: 50/3 is 16.67, giving -25, -8.33, 8.33, 25, cut to -25, -8, 8, 25.
        // 1024Max01 and 1025Max01 divide by the count itself, so the right edge stays empty: 60/4
        // is 15, giving -30 to 15. 1010Max03 starts at minus half the angle times the count, 20 x
        // 2 / 2 = 20, and goes on in steps of 30. The ring divides 360 by 6.
        std::vector<int> numbers;
    } cases[] = {
        {"1005Level 50/4",
         make(RoleSkillController_1005Level{}),
         false,
         "50",
         "0",
         4,
         false,
         "Energybomb_Level",
         {-25, -8, 8, 25}},
        {"1005Level 60/3",
         make(RoleSkillController_1005Level{}),
         false,
         "60",
         "0",
         3,
         false,
         "Energybomb_Level",
         {-30, 0, 30}},
        {"1005Level one shot",
         make(RoleSkillController_1005Level{}),
         false,
         "60",
         "0",
         1,
         false,
         "Energybomb_Level",
         {0}},
        {"1005Max02 uses the level width",
         make(RoleSkillController_1005Max02{}),
         true,
         "60",
         "10",
         3,
         false,
         "Energybomb_Max02",
         {-30, 0, 30}},
        {"1005Max03 with none",
         make(RoleSkillController_1005Max03{}),
         true,
         "60",
         "10",
         0,
         false,
         "Energybomb_Max03",
         {}},
        {"1024Level 60/3",
         make(RoleSkillController_1024Level{}),
         false,
         "60",
         "0",
         3,
         false,
         "ShotGun_Bullet",
         {-30, 0, 30}},
        {"1024Max01 60/4",
         make(RoleSkillController_1024Max01{}),
         true,
         "0",
         "60",
         4,
         false,
         "ShotGun_Max01Bullet",
         {-30, -15, 0, 15}},
        {"1024Max01 with none",
         make(RoleSkillController_1024Max01{}),
         true,
         "0",
         "60",
         0,
         false,
         "ShotGun_Max01Bullet",
         {}},
        {"1025Max01 40/5",
         make(RoleSkillController_1025Max01{}),
         true,
         "0",
         "40",
         5,
         false,
         "Skill1025_Bullet_Mini",
         {-20, -12, -4, 4, 12}},
        {"1010Max03 20/3",
         make(RoleSkillController_1010Max03{}),
         true,
         "0",
         "20",
         3,
         true,
         "FlameEmitter_BulletMax03",
         {-30, 0, 30}},
        {"1010Max03 20/2",
         make(RoleSkillController_1010Max03{}),
         true,
         "0",
         "20",
         2,
         true,
         "FlameEmitter_BulletMax03",
         {-20, 10}},
        {"1029Max01 ring of 6",
         make(RoleSkillController_1029Max01{}),
         true,
         "0",
         "0",
         6,
         false,
         "Skill1029_Bullet_Max",
         {0, 60, 120, 180, 240, 300}},
        {"1032Level 50/4",
         make(RoleSkillController_1032Level{}),
         false,
         "50",
         "0",
         4,
         false,
         "Skill1032_Bullet",
         {-25, -8, 8, 25}},
        {"1032Max01 one shot",
         make(RoleSkillController_1032Max01{}),
         true,
         "0",
         "50",
         1,
         false,
         "Skill1032_Bullet_Max",
         {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string volley = std::to_string(c.volley);
        ControllerRig rig({{"SkillRangeAngle", c.levelAngle}, {"BulletCount", volley}},
                          {{"EffectDamageAngle", c.evolutionAngle}, {"BulletCount", volley}});
        std::unique_ptr<RoleSkillControllerBase> controller = c.controller();
        rig.SetUp(*controller, c.evolved);
        if (c.bySetFire)
            controller->SetFire();
        else
            rig.Burst(*controller);
        // Compares the whole list, so the order and the number of shots count as well as the
        // angles.
        EXPECT_EQ(rig.Numbers(), c.numbers);
        for (const Shot& s : rig.shots)
            EXPECT_EQ(s.className, c.bullet);
        EXPECT_FALSE(controller->isShoot && !c.bySetFire) << "the burst ends in its frame";
        rig.shots.clear();
        // One more update straight after the volley: with isShoot cleared, it must not fire again.
        controller->OnUpdate(rig.Squad());
        if (!c.bySetFire) {
            EXPECT_TRUE(rig.shots.empty()) << "one volley per cooldown";
        }
    }
}

TEST(BurstController, TheSkyStrikeAimsAtTheStrongestEnemyInRangeOrAtASeededPointWithoutOne) {
    {
        ControllerRig rig(tabletest::Cells{{"BulletMaxRange", "10"}});
        NormalEnemy* a = rig.AddEnemy({3.f, 0.f, 0.f});
        NormalEnemy* b = rig.AddEnemy({0.f, 0.f, 4.f});
        // At 30 units this one lies outside the range of 10 and must not be chosen.
        rig.AddEnemy({30.f, 0.f, 0.f});
        ASSERT_TRUE(a != nullptr && b != nullptr);
        RoleSkillController_1008Level strike;
        rig.SetUp(strike, false);
        rig.Burst(strike);
        ASSERT_EQ(rig.shots.size(), 1u);
        EXPECT_EQ(rig.shots[0].className, "Skill1008_Bullet_Colse");
        // Both enemies in range are of the same kind, so either is a right answer and the test
        // does not depend on which one is picked.
        EXPECT_TRUE(rig.shots[0].point == a->CachedTransform().Position() ||
                    rig.shots[0].point == b->CachedTransform().Position());
        EXPECT_TRUE(strike.closePos == rig.shots[0].point);
    }
    {
        ControllerRig rig(tabletest::Cells{{"BulletMaxRange", "10"}});
        rig.AddEnemy({2.f, 0.f, 0.f});
        // The boss stands at 8 units and the normal enemy at 2, so a choice by distance would miss
        // it: the kind counts before the distance.
        NormalEnemy* boss = rig.AddEnemy({0.f, 0.f, 8.f}, EnemyType::BOSS);
        ASSERT_NE(boss, nullptr);
        RoleSkillController_1008Max03 strike;
        rig.SetUp(strike, true);
        rig.Burst(strike);
        ASSERT_EQ(rig.shots.size(), 1u);
        EXPECT_EQ(rig.shots[0].className, "Skill1008_Bullet_Max03_Colse");
        EXPECT_TRUE(rig.shots[0].point == boss->CachedTransform().Position());
    }
    // Kept outside the loop because the two points come from two separate rigs.
    std::vector<engine::Vector3> points;
    for (int run = 0; run < 2; ++run) {
        ControllerRig rig(tabletest::Cells{{"BulletMaxRange", "10"}});
        RoleSkillController_1008Level strike;
        rig.SetUp(strike, false);
        // Seeded last before the burst, so that draws made while the rig was set up cannot shift
        // the point.
        engine::Random::Seed(7);
        rig.Burst(strike);
        ASSERT_EQ(rig.shots.size(), 1u);
        const engine::Vector3 squad = rig.Squad().Position();
        EXPECT_LE(engine::Vector3::Distance(rig.shots[0].point, squad), 10.f);
        points.push_back(rig.shots[0].point);
    }
    EXPECT_TRUE(points[0] == points[1]) << "the same seed, the same point";
}

TEST(BurstController, TheHomingShotsGoToTheNearestInTheConeTheStrongestKindFirst) {
    const struct {
        const char* name;
        bool withElite;
    } cases[] = {{"five normals", false}, {"an elite among them", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerRig rig(tabletest::Cells{{"AttackRange", "10"}, {"BulletCount", "2"}});
        std::vector<NormalEnemy*> cone;
        // Deliberately out of order, so that taking the enemies as they were added would fail. The
        // nearest are cone[1] at 2 units and cone[3] at 3.
        for (float z : {6.f, 2.f, 8.f, 3.f, 5.f})
            cone.push_back(rig.AddEnemy({0.f, 0.f, z}));
        // About 7.02 units away, farther than four of the five normals, yet it must get the first
        // shot; the second goes to the nearest normal.
        NormalEnemy* elite = c.withElite ? rig.AddEnemy({0.5f, 0.f, 7.f}, EnemyType::ELITE) : nullptr;
        // At 1 unit this is the closest enemy of all, so it would take a shot if the cone were not
        // respected.
        rig.AddEnemy({0.f, 0.f, -1.f}); // behind
        RoleSkillController_1036Level homing;
        rig.SetUp(homing, false);
        // CheckTarget searches the cone and ApplyUpdate shoots at what it found, so the search has
        // to come first.
        homing.isShoot = homing.CheckTarget();
        ASSERT_TRUE(homing.isShoot);
        homing.ApplyUpdate(rig.Squad());
        ASSERT_EQ(rig.shots.size(), 2u);
        if (c.withElite) {
            EXPECT_EQ(rig.shots[0].target, elite);
            EXPECT_EQ(rig.shots[1].target, cone[1]);
        } else {
            EXPECT_EQ(rig.shots[0].target, cone[1]);
            EXPECT_EQ(rig.shots[1].target, cone[3]);
        }
        EXPECT_FALSE(homing.isShoot);
    }
}

TEST(BurstController, AHomingVolleyAtSetUpOrWithoutItsHeroShowsNothing) {
    ControllerRig rig(tabletest::Cells{{"AttackRange", "10"}, {"BulletCount", "2"}});
    // Well within range, so the empty result below comes from the search that did not run and not
    // from a lack of enemies.
    rig.AddEnemy({0.f, 0.f, 3.f});
    RoleSkillController_1036Level atSetUp;
    rig.SetUp(atSetUp, false);
    rig.Burst(atSetUp);
    EXPECT_TRUE(rig.shots.empty()) << "the cone was never searched";
    RoleSkillController_1036Max01 heroMissing;
    rig.SetUp(heroMissing, true);
    // Without a firing point there is nothing to search from, and CheckTarget has to answer false.
    heroMissing.firePos = nullptr;
    EXPECT_FALSE(heroMissing.CheckTarget());
    // Forced on to get past the failed check, so ApplyUpdate itself has to cope with the missing
    // point.
    heroMissing.isShoot = true;
    heroMissing.ApplyUpdate(rig.Squad());
    EXPECT_TRUE(rig.shots.empty());
}

TEST(BurstController, TheFlameEmitterFiresAtEveryCooldownEndWithNoEnemyAbout) {
    ControllerRig rig(tabletest::Cells{{"BulletCount", "1"}});
    RoleSkillController_1010Level flame;
    rig.SetUp(flame, false);
    // Set after SetUp so that this value is the one that counts during the loop.
    flame.maxCD = 0.5f;
    for (int i = 0; i < 95; ++i) {
        rig.h.Step();
        flame.OnUpdate(rig.Squad());
    }
    // An assertion, not an expectation, because the next line reads the first shot.
    ASSERT_EQ(rig.shots.size(), 3u) << "one emitter each half second";
    EXPECT_EQ(rig.shots[0].className, "FlameEmitter_Bullet");
}

TEST(BurstController, TheBurstControllersReplaceTheirStubs) {
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    EXPECT_TRUE(MissingControllerClasses(registry).empty());
    EXPECT_NE(
        dynamic_cast<RoleSkillController_1024Max02*>(registry.Create("RoleSkillController_1024Max02").get()),
        nullptr);
}

} // namespace
} // namespace game
