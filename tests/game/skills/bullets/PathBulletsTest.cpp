// The path skill bullets in a battle stepped at 1/64 s: the boomerang's way out and back, the returning
// blade that never reaches its range, the orb's bounce off the chapter camera's view, the wandering orb,
// the crossing sweep and the chain lightning with its line.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/LineRenderer.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/skills/bullets/PathBullets.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using Cells = tabletest::Cells;

// Distance on the ground plane. The bullets fly at height 1 and the squad stands at the origin, so
// a full 3D distance would be too long.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST(PathBulletsTest, ABoomerangWithNoEnemyLeavesAtAWholeRandomYawSlowsPastItsRangeAndComesBackAtItsSpeed) {
    BulletFamilyRig rig(Cells{{"BulletSpeed", "8"},
                              {"BulletMaxRange", "4"},
                              {"SkillRangeAngle", "16"},
                              {"BulletLifeTile", "10"},
                              {"SkillDamageRate", "100"}});
    auto* boomerang = rig.Fire<Skill1027_Bullet>(nullptr);
    ASSERT_NE(boomerang, nullptr);
    engine::Transform& t = boomerang->CachedTransform();
    // The frame of its show was its first update: one eighth of a unit from above the squad.
    EXPECT_FLOAT_EQ(t.Position().y, 1.f);
    // 8 units a second for 1/64 s is 0.125.
    EXPECT_NEAR(Flat(t.Position(), {}), 0.125f, 1e-4f);
    const float yaw = t.EulerAngles().y;
    EXPECT_NEAR(yaw, std::round(yaw), 1e-3f);
    const engine::Vector3 out = t.Forward();
    // The projection on its heading equals the whole distance moved, so the first update went
    // straight ahead with no sideways part.
    EXPECT_NEAR(engine::Vector3::Dot(out, t.Position() - engine::Vector3(0.f, 1.f, 0.f)), 0.125f, 1e-4f);
    rig.Step(31); // 4 units at 8 a second: up to its range
    EXPECT_FLOAT_EQ(boomerang->moveSpeed, 8.f);
    EXPECT_NEAR(Flat(t.Position(), {}), 4.f, 1e-3f);
    // 32 updates of 0.125 make exactly 4 units. Standing at the range does not count as past it,
    // so the flag is still down and the speed untouched.
    EXPECT_FALSE(boomerang->isMaxDistance);
    rig.Step(2);
    EXPECT_TRUE(boomerang->isMaxDistance);
    EXPECT_LT(boomerang->moveSpeed, 8.f);
    // The speed drops by 0.25 an update, so the 68 steps since the range was reached include the
    // 64 it needs and a few more, which show that it stops at -8.
    rig.Step(66); // sixteen a second takes 8 to -8 in 64 updates
    EXPECT_FLOAT_EQ(boomerang->moveSpeed, -8.f) << "back at its launch speed, no faster";
    EXPECT_GT(engine::Vector3::Dot(t.Forward(), out), 0.9f) << "it turns by ten degrees at most";
    // The speed is negative while the heading still points outward, so their product is the real
    // velocity. Slowing to rest and speeding up again cover the same ground, which leaves it about
    // 4 units out when it reaches -8. Many more steps would carry it past the squad and turn the
    // sign of this product.
    EXPECT_LT(engine::Vector3::Dot(t.Forward() * boomerang->moveSpeed, t.Position()), 0.f) << "coming back";
}

TEST(PathBulletsTest, ABoomerangAimsAtTheFirstEnemyWithinItsRange) {
    // The enemy at (3, 3) is about 4.24 away, inside the range of 6, and its equal x and z make
    // the expected yaw 45.
    BulletFamilyRig rig(Cells{{"BulletSpeed", "8"}, {"BulletMaxRange", "6"}, {"SkillDamageRate", "100"}});
    rig.AddEnemy({3.f, 0.f, 3.f});
    auto* boomerang = rig.Fire<Skill1027_Bullet>(nullptr);
    ASSERT_NE(boomerang, nullptr);
    EXPECT_NEAR(boomerang->CachedTransform().EulerAngles().y, 45.f, 1e-3f);
}

TEST(PathBulletsTest, AReturningBladeThatNeverReachesItsRangeNeverTurns) {
    // In its life of 1 s at speed 5 the blade covers about 5 units, far short of its range of 100,
    // so neither the slowing nor the turn may begin.
    BulletFamilyRig rig(Cells{
        {"BulletSpeed", "5"}, {"BulletMaxRange", "100"}, {"SkillRangeAngle", "30"}, {"BulletLifeTile", "1"}});
    rig.ChapterCamera();
    auto* blade = rig.Fire<Skill1029_Bullet>(nullptr);
    ASSERT_NE(blade, nullptr);
    const float yaw = blade->CachedTransform().EulerAngles().y;
    // Yaws above 180 are folded to negative ones, so 340 is read as -20 and both sides of the
    // heading meet the same limit of 30.
    EXPECT_LE(std::fabs(yaw > 180.f ? yaw - 360.f : yaw), 30.f + 1e-3f) << "near the camera's heading";
    int frames = 0;
    // The cap of 100 frames ends the loop if the blade never hides; the count below then fails
    // instead of the test hanging.
    while (blade->Visible() && frames < 100) {
        EXPECT_NEAR(blade->CachedTransform().EulerAngles().y, yaw, 1e-3f);
        EXPECT_FLOAT_EQ(blade->moveSpeed, 5.f);
        rig.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 64) << "its 65th update, the frame of its show the first";
}

TEST(PathBulletsTest, AReturningBladePastItsRangeSlowsAndTurnsToItsWayBack) {
    BulletFamilyRig rig(Cells{
        {"BulletSpeed", "5"}, {"BulletMaxRange", "1"}, {"SkillRangeAngle", "30"}, {"BulletLifeTile", "5"}});
    auto* blade = rig.Fire<Skill1029_Bullet>(nullptr);
    ASSERT_NE(blade, nullptr);
    // The range of 1 is passed after about 0.2 s. Two seconds leave time for the slowing and the
    // whole turn, and the life of 5 s keeps the blade shown.
    rig.Step(64 * 2);
    EXPECT_LT(blade->moveSpeed, 0.f);
    EXPECT_GE(blade->add, 1.f) << "its turn is complete";
    float yaw = blade->CachedTransform().EulerAngles().y;
    // downDir and the yaw may differ by whole turns, so both are raised to zero or more and
    // reduced by 360 before they are compared.
    float expected = blade->downDir;
    while (expected < 0.f)
        expected += 360.f;
    while (yaw < 0.f)
        yaw += 360.f;
    EXPECT_NEAR(std::fmod(yaw, 360.f), std::fmod(expected, 360.f), 1e-2f);
}

TEST(PathBulletsTest, AnOrbLeavingTheChapterViewTurnsOffTheFirstEdgeItPassedAndIsPutBackInside) {
    // The corner rows pass two edges at once and fix which one wins: left before bottom, right
    // before top. Only the winning axis is moved, so the lower-left orb goes from (0.05, 0.05) to
    // (0.11, 0.05) and its y stays outside.
    const struct {
        const char* name;
        float x, y;         // where the orb is seen
        float backX, backY; // where it is put back
        int edge;           // 0 left, 1 right, 2 bottom, 3 top, -1 inside (no turn)
    } cases[] = {
        {"lower-left corner", 0.05f, 0.05f, 0.11f, 0.05f, 0},
        {"upper-right corner", 0.95f, 0.97f, 0.89f, 0.97f, 1},
        {"bottom", 0.5f, 0.02f, 0.5f, 0.11f, 2},
        {"top", 0.4f, 0.93f, 0.4f, 0.89f, 3},
        {"inside", 0.5f, 0.5f, 0.5f, 0.5f, -1},
    };
    BulletFamilyRig rig;
    engine::Camera& camera = rig.ChapterCamera();
    engine::Transform& orb = rig.h.engine.GetWorld().CreateObject("Orb").GetTransform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float depth = camera.WorldToViewport({0.f, 1.f, 0.f}).z;
        orb.SetPosition(camera.ViewportToWorld({c.x, c.y, depth}));
        // One orb serves all the rows, so its place and yaw are set anew for each; otherwise the
        // turn of the row before would carry over.
        orb.SetEulerAngles({0.f, 200.f, 0.f});
        const engine::Vector3 forward = orb.Forward();
        // The heading and the view depth are read before the call, because CheckBoundary changes
        // both the yaw and the place.
        const engine::Vector3 seen = camera.WorldToViewport(orb.Position());
        Skill1028_Bullet::CheckBoundary(orb);
        // The expected place is found at the orb's own depth and only then set to height 1. Taking
        // the point at height 1 on the camera's ray instead would give another x and z.
        engine::Vector3 back = camera.ViewportToWorld({c.backX, c.backY, seen.z});
        back.y = 1.f;
        EXPECT_EQ(orb.Position(), back);
        float turned = orb.EulerAngles().y - 200.f;
        while (turned < 0.f)
            turned += 360.f;
        if (c.edge < 0) {
            EXPECT_NEAR(std::fmod(turned, 360.f), 0.f, 1e-3f);
            continue;
        }
        // Indexed by the edge number of the row: the two viewport corners from which the edge's
        // direction is taken.
        const engine::Vector2 ends[4][2] = {
            {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}};
        const auto& e = ends[c.edge];
        const engine::Vector3 edge = camera.ViewportToWorld({e[1].x, e[1].y, seen.z}) -
                                     camera.ViewportToWorld({e[0].x, e[0].y, seen.z});
        // The yaw grows by R - |a|, R a whole number from 130 to 229, a the angle with the edge.
        const float r = turned + engine::Vector3::Angle(forward.Normalized(), edge.Normalized());
        const float wrapped = r > 360.f ? r - 360.f : r;
        EXPECT_NEAR(wrapped, std::round(wrapped), 1e-2f);
        EXPECT_GE(wrapped, 130.f - 1e-2f);
        EXPECT_LE(wrapped, 229.f + 1e-2f);
    }
}

TEST(PathBulletsTest, AWanderingOrbWithNoEnemyHeadsForPointsNearTheSquadAndLingersAtEach) {
    // The points are drawn at random: a fixed seed keeps the test apart from what earlier tests drew.
    engine::Random::Seed(5);
    BulletFamilyRig rig({},
                        Cells{{"BulletSpeed", "1"}, {"EffectDamageAngle", "5"}, {"EffectDamageRate", "0.5"}});
    auto* orb = rig.Fire<Skill1028_Bullet_Max>(nullptr, 0, true);
    ASSERT_NE(orb, nullptr);
    int arrivals = 0;
    bool lingering = false;
    int lingerFrames = 0;
    // Sixty seconds at most. At speed 1, with points no more than 10 apart, a leg takes no more
    // than about ten seconds, so three arrivals fit well within it.
    for (int frame = 0; frame < 64 * 60 && arrivals < 3; ++frame) {
        // The point is copied before the step, since the step may give the orb a new one; the
        // distance below must belong to the point it was heading for.
        const engine::Vector3 point = orb->fwd;
        EXPECT_LE(std::hypot(point.x, point.z), 5.f + 1e-3f) << "within the radius of the squad";
        EXPECT_FLOAT_EQ(point.y, orb->CachedTransform().Position().y);
        const float before = Flat(orb->CachedTransform().Position(), point);
        rig.Step();
        if (orb->isAttack && !lingering) {
            EXPECT_LE(before, 2.f + 1e-3f) << "it lingers once within 2";
            lingering = true;
            lingerFrames = 0;
        } else if (orb->isAttack) {
            // The frame on which the flag is first seen sets the counter to 0 and only later
            // frames add to it, so the clearing frame is the one added in the check: 33 in all, as
            // 32/64 s is exactly 0.5 and not past it.
            ++lingerFrames;
        } else if (lingering) {
            lingering = false;
            ++arrivals;
            // Set on arrival, cleared on the update whose wait goes past 0.5 s: 32 frames later.
            EXPECT_EQ(lingerFrames + 1, 33);
        }
    }
    EXPECT_EQ(arrivals, 3);
}

TEST(PathBulletsTest, ASweepWithFanNumberZeroCrossesAlongTheVolleysYawInAQuarterSecond) {
    BulletFamilyRig rig(Cells{{"BulletMaxRange", "3"}, {"BulletLifeTile", "2"}});
    const float yaw = 30.f;
    // For a yaw of 30 this is (0.5, 0, 0.866). The sweep goes from 3 units ahead to 3 units
    // behind, so enemies 2 units out on either side lie on its way.
    const engine::Vector3 along(std::sin(yaw * engine::Mathf::Deg2Rad), 0.f,
                                std::cos(yaw * engine::Mathf::Deg2Rad));
    bullettest::TargetDummy* ahead = rig.AddEnemy(along * 2.f);
    bullettest::TargetDummy* behind = rig.AddEnemy(along * -2.f);
    // The same direction turned a quarter to the right: 3 units off the line, out of the sweep's
    // reach.
    bullettest::TargetDummy* aside = rig.AddEnemy(engine::Vector3(along.z, 0.f, -along.x) * 3.f);
    auto* sweep = rig.FireAt<Skill4001_Bullet>(nullptr, nullptr, {0.f, yaw, 0.f}, 0);
    ASSERT_NE(sweep, nullptr);
    engine::Transform& t = sweep->CachedTransform();
    EXPECT_NEAR(t.EulerAngles().y, yaw, 1e-3f);
    EXPECT_EQ(t.Position(), along * 3.f) << "it starts its range ahead";
    rig.Step(15);
    EXPECT_NE(t.Position(), along * -3.f);
    rig.Step(); // sixteen physics steps of 1/64 s
    EXPECT_EQ(t.Position(), along * -3.f);
    // 24 steps are 0.375 s of a life of 2 s, so the sweep is still shown, and staying at its end
    // strikes nobody a second time.
    rig.Step(8);
    EXPECT_EQ(t.Position(), along * -3.f) << "it stays at the end";
    EXPECT_EQ(ahead->Hits(), 1);
    EXPECT_EQ(behind->Hits(), 1);
    EXPECT_EQ(aside->Hits(), 0);
    EXPECT_TRUE(sweep->Visible());
}

TEST(PathBulletsTest, TheChainStrikesItsTargetThenLinksWhileTwoEnemiesStandNearEachEnd) {
    const struct {
        const char* name;
        const char* penetrate;
        bool elitePartner;
        engine::Vector3 partnerAt;
        // The line has the fire point, the target and one point for each link made; the hits add
        // up to one plus the links. Two links give 3 hits and 4 points, three links give 4 hits
        // and 5 points.
        int targetHits, partnerHits, points;
    } cases[] = {
        {"no further links", "0", true, {1.f, 0.f, 5.f}, 1, 0, 2},
        {"the partner too far", "2", true, {6.f, 0.f, 5.f}, 1, 0, 2},
        {"links to the partner and back to it", "2", true, {1.f, 0.f, 5.f}, 1, 2, 4},
        {"the target itself is the nearest", "3", false, {1.f, 0.f, 5.f}, 4, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each row starts the hit counts at zero and leaves no enemies of the row
        // before to link to.
        BulletFamilyRig rig(Cells{{"PenetrateCount", c.penetrate},
                                  {"AttackRange", "2"},
                                  {"SkillTowards", "0"},
                                  {"SkillEffectSourcesID", std::to_string(bullettest::kLine)}});
        bullettest::TargetDummy* target = rig.AddEnemy({0.f, 0.f, 5.f});
        bullettest::TargetDummy* partner =
            rig.AddEnemy(c.partnerAt, c.elitePartner ? EnemyType::ELITE : EnemyType::NORMAL,
                         Constant::Layer::EnemyLayerId());
        engine::Transform& fire = rig.FirePoint();
        auto* chain = rig.FireAt<Skill1036_Bullet>(&fire, target, {});
        ASSERT_NE(chain, nullptr);
        ASSERT_NE(chain->line, nullptr);
        // No step lies between the firing and these checks: the first strike and all the links are
        // made as the bullet is shown.
        EXPECT_EQ(target->Hits(), c.targetHits);
        EXPECT_EQ(partner->Hits(), c.partnerHits);
        ASSERT_EQ(chain->line->PointCount(), c.points);
        EXPECT_EQ(chain->line->GetPoint(1), (engine::Vector3{0.f, 1.f, 5.f}))
            << "the target at the bullet's height";
        // The fire point is moved after the strike to show that the start of the line follows it
        // on the next update and was not fixed at the show.
        fire.SetPosition({-2.f, 1.f, 0.f});
        rig.Step();
        EXPECT_EQ(chain->line->GetPoint(0), fire.Position()) << "the line starts at the fire point";
    }
}

TEST(PathBulletsTest, AChainOnAnAssetWithoutALineLogsTheAssetAndClassAndHides) {
    BulletFamilyRig rig(Cells{{"SkillEffectSourcesID", std::to_string(bullettest::kSphere)}});
    bullettest::TargetDummy* target = rig.AddEnemy({0.f, 0.f, 5.f});
    // Counted after the set-up, so that exactly one error can be put down to the show of the
    // chain.
    const size_t errors = rig.h.log.Count(engine::LogLevel::Error);
    auto* chain = rig.FireAt<Skill1036_Bullet_Max>(&rig.FirePoint(), target, {}, 0, true);
    EXPECT_EQ(chain, nullptr) << "hidden at its show";
    EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Error), errors + 1);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "Skill1036_Bullet_Max"));
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "Bullet1001"));
    // The bullet gives up before its strike, so the target takes no damage from a chain that could
    // not be drawn.
    EXPECT_EQ(target->Hits(), 0);
}

} // namespace
} // namespace game
