// The timed-volley skill controllers at 1/64 s frames: the shots of a volley and their spacing, the
// numbers of the rings and the sweep, the growing volley, the sword light counted across volleys, the
// strike's aim at the strongest enemy, and where the volley's aim point is chosen. The volleys are read
// from the shows the controllers ask for, whatever the bullets then do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/skills/SkillHitTally.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "game/skills/controllers/RoleSkillControllerVolley.h"
#include "support/SkillControllerRig.h"

namespace game {
namespace {

using skilltest::ControllerRig;
using skilltest::Shot;

// A power of two, so adding frames up is exact in floating point: 8 frames are precisely 0.125 s,
// which the tests on strict intervals depend on.
constexpr float kFrame = 1.f / 64.f;

// The frames (counted from 1) in which each show of a run came.
struct Timeline {
    // Parallel to shots: frames[i] is the frame of shots[i], and it repeats when several shows
    // come in the same frame.
    std::vector<int> frames;
    std::vector<Shot> shots;
};

// Runs the battle for a number of frames, updating the controller after each engine step, and
// notes which shows were added. The frame count starts at 1 on each call and earlier shows are
// left out, so a second run on the same rig reads like a fresh one.
Timeline RunVolley(ControllerRig& rig, RoleSkillControllerBase& c, int frames) {
    Timeline out;
    for (int f = 1; f <= frames; ++f) {
        // Taken before the step, so that shows which bullets ask for during the step, such as a
        // blast, are recorded along with those of the controller.
        const size_t before = rig.shots.size();
        rig.h.Step();
        c.OnUpdate(rig.Squad());
        for (size_t i = before; i < rig.shots.size(); ++i) {
            out.frames.push_back(f);
            out.shots.push_back(rig.shots[i]);
        }
    }
    return out;
}

// Gives one gap fewer than there are frames. For a single shot or none the result is empty, and a
// loop over it checks nothing.
std::vector<int> Gaps(const std::vector<int>& frames) {
    std::vector<int> gaps;
    for (size_t i = 1; i < frames.size(); ++i)
        gaps.push_back(frames[i] - frames[i - 1]);
    return gaps;
}

TEST(VolleyController, AStreamShowsItsVolleyOneShotPerIntervalAndOneShotForAnEmptySize) {
    const struct {
        const char* bulletCount;
        size_t shots;
    } cases[] = {{"5", 5}, {"0", 1}, {"", 1}};
    // An empty or zero BulletCount still gives one shot. With five, the shots fall in frames 7,
    // 14, 21, 28 and 35, well within the 64 frames run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bulletCount);
        ControllerRig rig({{"BulletCount", c.bulletCount}}, {}, kFrame);
        RoleSkillController_1012Level stream;
        rig.SetUp(stream, false);
        // Raising the flag by hand starts the volley at once, without waiting for a cooldown. The
        // controller lowers it again after the last shot, which the end of the loop checks.
        stream.isShoot = true;
        const Timeline t = RunVolley(rig, stream, 64);
        ASSERT_EQ(t.shots.size(), c.shots);
        // 0.1 s is reached in the 7th frame of 1/64 s, and the timer restarts with each shot.
        EXPECT_EQ(t.frames.front(), 7);
        for (int gap : Gaps(t.frames))
            EXPECT_EQ(gap, 7);
        for (const Shot& s : t.shots) {
            EXPECT_EQ(s.className, "Skill1012_Bullet");
            EXPECT_EQ(s.parent, rig.fire);
        }
        EXPECT_FALSE(stream.isShoot);
    }
}

TEST(VolleyController, ShotsFromTheMuzzleOfASkillNoHeroUsesLeaveFromTheSquadsFacing) {
    for (const bool withHero : {true, false}) {
        SCOPED_TRACE(withHero ? "a hero's fire point" : "no hero");
        ControllerRig rig({{"BulletCount", "2"}}, {}, kFrame);
        RoleSkillController_1001Level rockets;
        rig.SetUp(rockets, false);
        // SetUp provides the fire point, so it has to be removed after that call. Without one, the
        // shots take the transform of the squad's facing as their parent.
        if (!withHero) rockets.firePos = nullptr;
        rockets.isShoot = true;
        const Timeline t = RunVolley(rig, rockets, 64);
        engine::Transform* facing = BattleManager::Instance().GetMainRole()->GetPlayerForward();
        ASSERT_NE(facing, nullptr);
        int launched = 0;
        for (const Shot& s : t.shots) {
            if (s.className != "Rocket_Bullet") continue; // their blasts
            ++launched;
            EXPECT_EQ(s.parent, withHero ? rig.fire : facing);
        }
        // Counting the launches also makes sure the loop above compared something, since it skips
        // shows of other classes.
        EXPECT_EQ(launched, 2);
    }
}

TEST(VolleyController, StrictIntervalsWaitForTheTimerToPassThem) {
    // 0.125 s is exactly 8 frames: a strict interval shoots in the 9th, a plain one in the 8th.
    ControllerRig rig({{"BulletCount", "2"}, {"SkillDamageRate", "0.125"}}, {{"BulletCount", "2"}}, kFrame);
    RoleSkillController_1006Level strict;
    rig.SetUp(strict, false);
    strict.isShoot = true;
    // The second shot comes at 18, not 17: the timer goes back to zero and does not carry over the
    // 1/64 s by which it passed the interval.
    EXPECT_EQ(RunVolley(rig, strict, 40).frames, (std::vector<int>{9, 18}));
    RoleSkillController_1030Level plain;
    rig.SetUp(plain, false);
    plain.isShoot = true;
    EXPECT_EQ(RunVolley(rig, plain, 40).frames, (std::vector<int>{8, 16}));
}

TEST(VolleyController, TheStrikeAimsAtTheStrongestEnemyInRangeAndAmongNormalsAtASeededOne) {
    {
        ControllerRig rig({{"BulletCount", "3"}, {"BulletMaxRange", "10"}}, {}, kFrame);
        rig.AddEnemy({2.f, 0.f, 0.f});
        rig.AddEnemy({0.f, 0.f, 3.f});
        // The elite stands about 5.7 away, farther than the normals at 2 and 3, so its choice
        // shows that rank counts before distance.
        NormalEnemy* elite = rig.AddEnemy({4.f, 0.f, 4.f}, EnemyType::ELITE);
        ASSERT_NE(elite, nullptr);
        RoleSkillController_1004Level strike;
        rig.SetUp(strike, false);
        strike.isShoot = true;
        const Timeline t = RunVolley(rig, strike, 64);
        ASSERT_EQ(t.shots.size(), 3u);
        for (const Shot& s : t.shots) {
            EXPECT_EQ(s.className, "Skill1004_Bullet");
            EXPECT_EQ(s.target, elite);
            EXPECT_TRUE(s.point == elite->CachedTransform().Position());
        }
    }
    std::vector<std::vector<TargetableObject*>> runs;
    // Each run builds its own enemies, so their pointers can't be compared between runs. Their
    // distinct positions stand for them instead.
    std::vector<std::vector<engine::Vector3>> positions;
    for (int run = 0; run < 2; ++run) {
        ControllerRig rig({{"BulletCount", "8"}, {"BulletMaxRange", "10"}}, {}, kFrame);
        std::vector<NormalEnemy*> normals;
        for (float x : {1.f, 2.f, 3.f, 4.f})
            normals.push_back(rig.AddEnemy({x, 0.f, 0.f}));
        RoleSkillController_1004Level strike;
        rig.SetUp(strike, false);
        strike.isShoot = true;
        // Seeded after the set-up, right before the volley, so that random draws made while
        // building the rig don't shift the picks.
        engine::Random::Seed(11);
        const Timeline t = RunVolley(rig, strike, 120);
        ASSERT_EQ(t.shots.size(), 8u);
        std::set<TargetableObject*> chosen;
        std::vector<engine::Vector3> at;
        for (const Shot& s : t.shots) {
            chosen.insert(s.target);
            at.push_back(s.target->CachedTransform().Position());
        }
        EXPECT_GT(chosen.size(), 1u) << "a normal enemy is drawn for each shot";
        positions.push_back(at);
    }
    EXPECT_EQ(positions[0], positions[1]) << "the same seed, the same picks";
}

TEST(VolleyController, TheFlightRocketAimsAtTheStrongestNearestEnemyElseTwoAheadAndEndsWithItsBlast) {
    for (const bool enemies : {true, false}) {
        SCOPED_TRACE(enemies ? "enemies in range" : "no enemy");
        ControllerRig rig({{"BulletMaxRange", "10"}}, {{"BulletCount", "1"}, {"EffectDamageAngle", "0"}},
                          kFrame);
        NormalEnemy* aimed = nullptr;
        if (enemies) {
            // Within the range of 10 stand a normal at 1 and elites at 8 and 5. Rank rules out the
            // closer normal, and distance then decides for the elite at 5. The boss ranks higher
            // but is 30 away.
            rig.AddEnemy({1.f, 0.f, 0.f});
            rig.AddEnemy({0.f, 0.f, 8.f}, EnemyType::ELITE);
            aimed = rig.AddEnemy({0.f, 0.f, 5.f}, EnemyType::ELITE);
            rig.AddEnemy({0.f, 0.f, 30.f}, EnemyType::BOSS); // out of range
            ASSERT_NE(aimed, nullptr);
        }
        RoleSkillController_1001Max02 rockets;
        rig.SetUp(rockets, true);
        rockets.isShoot = true;
        const Timeline t = RunVolley(rig, rockets, 20);
        // One rocket gives two shows, the flight and then its blast, both at the same point.
        ASSERT_EQ(t.shots.size(), 2u);
        EXPECT_EQ(t.shots[0].className, "Rocket_Bullet_Max02");
        EXPECT_EQ(t.shots[1].className, "Rocket_Bullet_Boom_Max02");
        const engine::Transform& squad = rig.Squad();
        // With no enemy the point lies two units ahead of the squad along its forward direction.
        const engine::Vector3 point =
            aimed != nullptr ? aimed->CachedTransform().Position() : squad.Position() + squad.Forward() * 2.f;
        for (const Shot& s : t.shots) {
            EXPECT_TRUE(s.point == point);
            EXPECT_TRUE(s.evolution);
        }
        // Checked first, because two null pointers would also compare equal and the next line
        // would pass without any link between flight and blast.
        ASSERT_NE(t.shots[0].blastDone, nullptr);
        EXPECT_EQ(t.shots[0].blastDone, t.shots[1].blastDone) << "the flight ends with its own blast";
    }
}

TEST(VolleyController, TheFirstEvolutionOfTheStrikeShowsAGroupOfOneToThreeForEachShotOfItsVolley) {
    ControllerRig rig({{"BulletMaxRange", "10"}}, {{"BulletCount", "4"}}, kFrame);
    rig.AddEnemy({2.f, 0.f, 0.f});
    RoleSkillController_1004Max01 strike;
    rig.SetUp(strike, true);
    strike.isShoot = true;
    engine::Random::Seed(3);
    const Timeline t = RunVolley(rig, strike, 64);
    // 0.1 s strict: the 7th frame passes it (7/64 > 0.1).
    std::vector<int> groups;
    // Shots of one group share a frame, while the groups are several frames apart, so a change of
    // frame starts a new group.
    for (size_t i = 0; i < t.frames.size(); ++i) {
        if (i == 0 || t.frames[i] != t.frames[i - 1])
            groups.push_back(1);
        else
            ++groups.back();
    }
    // BulletCount counts groups here, not bullets: four groups come whatever size is drawn for
    // each.
    ASSERT_EQ(groups.size(), 4u);
    for (int g : groups) {
        EXPECT_GE(g, 1);
        EXPECT_LE(g, 3);
    }
    for (const Shot& s : t.shots)
        EXPECT_EQ(s.className, "Skill1004_Bullet_Max01");
}

TEST(VolleyController, RingsGoOnceAroundFromTheirStartInStepsOfTheIntegerDivision) {
    const struct {
        const char* name;
        // A factory per case gives each a new controller, so no ring carries on from the state of
        // the one before.
        std::function<std::unique_ptr<RoleSkillController_1016Level>()> make;
        bool evolved;
        int volley;
        std::vector<int> numbers;
        const char* bullet;
    } cases[] = {
        {"level ring of 4 from 30",
         [] { return std::make_unique<RoleSkillController_1016Level>(); },
         false,
         4,
         {30, 120, 210, 300},
         "FlamingGrenades_Bullet"},
        {"evolution ring of 4",
         [] { return std::make_unique<RoleSkillController_1016Max02>(); },
         true,
         4,
         {0, 90, 180, 270},
         "FlamingGrenades_Bullet_Max"},
        {"evolution ring of 7",
         [] { return std::make_unique<RoleSkillController_1016Max02>(); },
         true,
         7,
         {0, 51, 102, 153, 204, 255, 306},
         "FlamingGrenades_Bullet_Max"},
    };
    // The step is 360 divided by the volley size as integers. For 4 it is 90; for 7 it is 51, so
    // the last number is 6 * 51 = 306 and the gap back to the start is 54, not 51.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string volley = std::to_string(c.volley);
        // Both the level row and the evolution row get the size, so a case works whichever of the
        // two its controller reads.
        ControllerRig rig({{"BulletCount", volley}}, {{"BulletCount", volley}}, kFrame);
        auto ring = c.make();
        rig.SetUp(*ring, c.evolved);
        ring->isShoot = true;
        // Fixes the start, which the level ring adds to its numbers: 30, 120, 210, 300. The
        // evolution ring ignores it and begins at 0, as its expected numbers show.
        ring->randAange = 30;
        const Timeline t = RunVolley(rig, *ring, 64);
        std::vector<int> numbers;
        for (const Shot& s : t.shots) {
            numbers.push_back(s.number);
            EXPECT_EQ(s.className, c.bullet);
        }
        EXPECT_EQ(numbers, c.numbers);
    }
}

TEST(VolleyController, TheEvolvedRingIsLaidOutOverConsecutiveFrames) {
    ControllerRig rig({}, {{"BulletCount", "6"}}, kFrame);
    RoleSkillController_1027Max01 ring;
    rig.SetUp(ring, true);
    ring.isShoot = true;
    ring.randAange = 10;
    const Timeline t = RunVolley(rig, ring, 20);
    // This ring has no interval between shots: the first comes in the first frame and one more in
    // each frame after it.
    EXPECT_EQ(t.frames, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    std::vector<int> numbers;
    for (const Shot& s : t.shots)
        numbers.push_back(s.number);
    // Six shots give a step of 360 / 6 = 60, counted from the start of 10 set above.
    EXPECT_EQ(numbers, (std::vector<int>{10, 70, 130, 190, 250, 310}));
}

TEST(VolleyController, TheGrowingVolleyCountsUpToItsFirstSizeAndStartsAgainAtOne) {
    // Owned from the start: the first cooldown ends the first volley.
    ControllerRig rig({{"BulletCount", "3"}}, {}, kFrame);
    RoleSkillController_4001Level growing;
    growing.InitData(DataTableUtility::GetNewSkillByID(skilltest::kLevelRow), true);
    growing.firePos = rig.fire;
    // A cooldown of 64 frames. The run of 64 * 6 + 20 = 404 frames covers six of them, with 20
    // frames left for the shots of the last volley.
    growing.maxCD = 1.f;
    const Timeline t = RunVolley(rig, growing, 64 * 6 + 20);
    std::vector<int> volleys;
    std::vector<int> indices;
    // Shots of one volley follow each other closely, while volleys are about a cooldown apart, so
    // a gap of more than 20 frames marks a new volley.
    for (size_t i = 0; i < t.frames.size(); ++i) {
        if (i == 0 || t.frames[i] - t.frames[i - 1] > 20)
            volleys.push_back(1);
        else
            ++volleys.back();
        indices.push_back(t.shots[i].number);
        EXPECT_EQ(t.shots[i].parent, &rig.Squad());
    }
    // The size wraps to 1 after BulletCount, here 3. An owned skill starts with 2 because its
    // volley of one counts as already past.
    EXPECT_EQ(volleys, (std::vector<int>{2, 3, 1, 2, 3, 1}));
    // The number passed with a shot is its index in its own volley and starts at 0 each time.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 0, 1, 2, 0, 0, 1, 0, 1, 2, 0}));
    // A skill picked in the battle starts with a volley of one.
    RoleSkillController_4001Level picked;
    // Never updated: the flag and the size of one are checked as InitData leaves them.
    picked.InitData(DataTableUtility::GetNewSkillByID(skilltest::kLevelRow), false);
    EXPECT_TRUE(picked.isShoot);
    EXPECT_EQ(picked.nowFireNum, 1);
}

TEST(VolleyController, TheSwordLightFollowsEveryThirdShotAcrossVolleys) {
    // Volleys of two against a light on every third shot. The two counts don't line up, so the
    // light after shot 3 falls in the middle of the second volley, which a count restarted per
    // volley would never reach.
    ControllerRig rig({{"BulletCount", "2"}, {"DamageCount", "3"}}, {}, kFrame);
    RoleSkillController_1022Level sword;
    sword.InitData(DataTableUtility::GetNewSkillByID(skilltest::kLevelRow), false);
    sword.firePos = rig.fire;
    sword.maxCD = 1.f;
    ASSERT_EQ(sword.maxCount, 3);
    // The ninth shot is the first of the fifth volley, so the run lasts four cooldowns of 64
    // frames plus 40 frames more.
    const Timeline t = RunVolley(rig, sword, 64 * 4 + 40);
    // Holds, for each light shown, how many sword shots had come before it.
    std::vector<int> afterShot;
    int shots = 0;
    for (const Shot& s : t.shots) {
        if (s.className == "SwordLight_Bullet")
            ++shots;
        else if (s.className == "SwordLight_BulletEffect")
            afterShot.push_back(shots);
    }
    ASSERT_GE(shots, 9);
    EXPECT_EQ(std::vector<int>(afterShot.begin(), afterShot.begin() + 3), (std::vector<int>{3, 6, 9}));
}

TEST(VolleyController, AnAimPointIsChosenOncePerVolleyOrOncePerShotAsTheSkillSays) {
    using Make = std::function<std::unique_ptr<RoleSkillControllerBase>()>;
    const struct {
        const char* name;
        Make make;
        bool perShot;
    } cases[] = {
        {"1009Level", [] { return std::make_unique<RoleSkillController_1009Level>(); }, false},
        {"1002Level", [] { return std::make_unique<RoleSkillController_1002Level>(); }, false},
        {"4004Level", [] { return std::make_unique<RoleSkillController_4004Level>(); }, false},
        {"1015Level", [] { return std::make_unique<RoleSkillController_1015Level>(); }, true},
        {"1007Level", [] { return std::make_unique<RoleSkillController_1007Level>(); }, true},
        {"4003Level", [] { return std::make_unique<RoleSkillController_4003Level>(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControllerRig rig({{"BulletCount", "4"}, {"AttackRange", "8"}, {"BulletMaxRange", "8"}}, {}, kFrame);
        auto controller = c.make();
        rig.SetUp(*controller, false);
        // Starts the volley through the controller's own SetFire, which raises the flag, instead
        // of setting the flag by hand as most tests above do.
        controller->SetFire();
        ASSERT_TRUE(controller->isShoot);
        const Timeline t = RunVolley(rig, *controller, 64 * 3);
        ASSERT_GE(t.shots.size(), 4u);
        // The controller's own shots (a decoy's explosion is shown where its decoy stood).
        std::set<std::pair<float, float>> points;
        // Collects distinct points, up to the four shots of one volley. Equal points fall together
        // in the set, so a shared aim leaves one entry and an aim per shot leaves four.
        for (const Shot& shot : t.shots)
            if (shot.className == t.shots.front().className && points.size() < 4)
                points.insert({shot.point.x, shot.point.z});
        EXPECT_EQ(points.size(), c.perShot ? 4u : 1u);
    }
}

TEST(VolleyController, TheSweepHandsEachShotItsAngle) {
    // The sweep of 100 starts at -50 and is split over the three gaps between four shots. Integer
    // division makes the step 33, so the last shot is at 49 and not at 50.
    ControllerRig rig({{"BulletCount", "4"}, {"SkillTowards", "100"}, {"SkillDamageRate", "0.05"}}, {},
                      kFrame);
    RoleSkillController_4000Level sweep;
    rig.SetUp(sweep, false);
    sweep.SetFire();
    const Timeline t = RunVolley(rig, sweep, 30);
    std::vector<int> numbers;
    for (const Shot& s : t.shots)
        numbers.push_back(s.number);
    EXPECT_EQ(numbers, (std::vector<int>{-50, -17, 16, 49}));
}

TEST(VolleyController, EveryShotOfAVolleyCountsAsAShotOfItsSkill) {
    ControllerRig rig({{"BulletCount", "3"}}, {}, kFrame);
    RoleSkillController_1012Level stream;
    rig.SetUp(stream, false);
    stream.isShoot = true;
    // The tally is static and shared by the whole test program. It is emptied here so that earlier
    // shots don't count, and again at the end so that none are left behind.
    SkillHitTally::Reset();
    RunVolley(rig, stream, 30);
    ASSERT_EQ(SkillHitTally::All().count(926), 1u);
    EXPECT_EQ(SkillHitTally::All().at(926).shots, 3);
    // No enemy was added, so the shots are counted without any hit.
    EXPECT_EQ(SkillHitTally::All().at(926).hits, 0);
    SkillHitTally::Reset();
}

TEST(VolleyController, TheVolleyControllersReplaceTheirStubs) {
    RoleSkillControllerRegistry registry;
    skills::RegisterClasses(registry);
    EXPECT_TRUE(MissingControllerClasses(registry).empty());
    int volleys = 0;
// Expanded once per entry of the controller list. It uses the name alone; the other two parameters
// are there because the list passes three arguments.
#define COUNT_VOLLEY(Name, EffectIndex, Lists)                                                               \
    ++volleys;                                                                                               \
    EXPECT_FALSE(registry.IsStandIn("RoleSkillController_" #Name)) << #Name;
    GAME_VOLLEY_CONTROLLERS(COUNT_VOLLEY)
#undef COUNT_VOLLEY
    EXPECT_EQ(volleys, 52);
    // Some evolutions have no class of their own name in these checks: creating 1004Max02 must
    // give the level controller or a class derived from it, and 1022Max03 likewise 1022Max01. The
    // raw pointer is used just within this expression, while the created object still lives.
    EXPECT_NE(
        dynamic_cast<RoleSkillController_1004Level*>(registry.Create("RoleSkillController_1004Max02").get()),
        nullptr);
    EXPECT_NE(
        dynamic_cast<RoleSkillController_1022Max01*>(registry.Create("RoleSkillController_1022Max03").get()),
        nullptr);
}

} // namespace
} // namespace game
