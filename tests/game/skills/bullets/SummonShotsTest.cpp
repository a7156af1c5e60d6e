// The shots of the summons of 1003 and 1021 and the beam shot of 1000: the summon shot's flight without
// an enemy, its single hit and the third evolution's penetration, the beam's line and ticks, the pulsing
// area's pulses and where the beam shot of 1000 starts.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/skills/bullets/SummonShots.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;

TEST(SummonShots, WithNoEnemyInRangeAShotFliesFifteenInASeededDirectionAndHides) {
    std::vector<engine::Vector3> ends;
    for (int run = 0; run < 2; ++run) {
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "10"}, {"AttackRange", "5"}});
        engine::Transform& summon = rig.FirePoint({0.f, 1.f, 0.f});
        // The seed is set after the rig is built and just before the shot, so random draws made
        // during setup cannot change the direction.
        engine::Random::Seed(21);
        auto* shot = rig.Fire<Skill1003_Bullet>(&summon);
        ASSERT_NE(shot, nullptr);
        // At speed 10 this second covers 10 of the 15 units, so the shot must still be flying. The
        // next one would bring it to 20, past its end.
        rig.Step(64);
        ASSERT_TRUE(shot->Visible());
        ends.push_back(shot->CachedTransform().Position());
        rig.Step(64);
        EXPECT_FALSE(shot->Visible()) << "hidden after 15";
    }
    // The two runs use separate rigs and the same seed, so equal end points mean that the
    // direction depends on the seed alone.
    EXPECT_TRUE(ends[0] == ends[1]);
}

TEST(SummonShots, AShotHitsItsFirstEnemyOnlyAndTheThirdEvolutionPassesThroughItsAllowance) {
    const struct {
        const char* name;
        bool third;
        int hitsBeyondFirst;
    } cases[] = {{"level", false, 0}, {"third evolution with [3]", true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level cells give the plain shot no penetration; the 3 stands only in the evolution's
        // cells.
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "10"}, {"AttackRange", "20"}},
                            tabletest::Cells{{"BulletSpeed", "10"}, {"PenetrateCount", "3"}});
        std::vector<TargetDummy*> line;
        // There is one enemy more than the allowance of 3. The evolved shot must hit those at 3, 5
        // and 7 and leave the one at 9 alone.
        for (float z : {3.f, 5.f, 7.f, 9.f})
            line.push_back(rig.AddEnemy({0.f, 0.f, z}));
        engine::Transform& summon = rig.FirePoint({0.f, 1.f, 0.f});
        SkillBulletBase* shot =
            c.third ? static_cast<SkillBulletBase*>(rig.Fire<Skill1003_Bullet_Max03>(&summon, 0, true))
                    : rig.Fire<Skill1003_Bullet>(&summon);
        ASSERT_NE(shot, nullptr);
        // 128 frames at speed 10 would reach 20 units, beyond the last enemy, so hits can only be
        // missing because the shot was used up.
        rig.Step(128);
        int hits = 0;
        for (TargetDummy* enemy : line)
            hits += enemy->Hits();
        EXPECT_EQ(line[0]->Hits(), 1);
        EXPECT_EQ(hits, 1 + c.hitsBeyondFirst);
        EXPECT_FALSE(shot->Visible());
    }
}

TEST(SummonShots, TheBeamsLineFollowsTheMovingSummonAndHurtsOnlyAtItsTicks) {
    BulletFamilyRig rig(tabletest::Cells{{"AttackRange", "20"}, {"SkillEffectSourcesID", "910103"}},
                        tabletest::Cells{{"BulletSpeed", "0"},
                                         {"EffectDamageRate", "0.5"},
                                         {"EffectContinuedTime", "3"},
                                         {"SkillEffectSourcesID", "910103"}});
    // An enemy standing in the beam the whole time (the line asset has no volume: the test gives it one).
    TargetDummy* inside = rig.AddEnemy({0.f, 0.f, 0.5f});
    ASSERT_NE(inside, nullptr);
    engine::Transform& summon = rig.FirePoint({0.f, 1.f, 0.f});
    auto* beam = rig.Fire<Skill1003_Bullet_Max02>(&summon, 0, true);
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(beam->line, nullptr);
    auto& volume = beam->GetGameObject().AddComponent<engine::SphereCollider>();
    volume.SetRadius(1.f);
    // It has to be a trigger, so that it reports the overlap with the enemy without pushing it
    // away.
    volume.SetIsTrigger(true);
    // The summon moves after the beam was fired. The line's first point must follow it, while the
    // second stays at the beam's own position.
    summon.SetPosition({3.f, 1.f, 2.f});
    rig.Step();
    EXPECT_TRUE(beam->line->GetPoint(0) == engine::Vector3(3.f, 1.f, 2.f));
    EXPECT_TRUE(beam->line->GetPoint(1) == beam->CachedTransform().Position());
    int ticks = 0;
    // Together with the step above this is 137 frames, about 2.14 s. Ticks come at roughly 0.5, 1,
    // 1.5 and 2 s, the next not before 2.5 s, and the beam's time of 3 s is not over yet.
    for (int f = 0; f < 64 * 2 + 8; ++f) {
        rig.Step();
        // Frames are counted, not changes of the flag, so a flag that stayed up for more than one
        // frame would push the count above 4.
        if (beam->isTrigget) ++ticks;
    }
    EXPECT_EQ(ticks, 4) << "one tick frame every 0.5 s";
    // At most one hit per tick frame's physics step, none in the 130 frames between.
    EXPECT_GE(inside->Hits(), 1);
    EXPECT_LE(inside->Hits(), ticks);
}

TEST(SummonShots, ThePulsingAreaPulsesEveryHalfSecondFiveTimesInThreeSeconds) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}},
                        tabletest::Cells{{"EffectContinuedTime", "3"},
                                         {"EffectDamageCount", "6"},
                                         {"EffectDamageAngle", "2"},
                                         {"SkillEffectSourcesID", "910105"}});
    TargetDummy* inside = rig.AddEnemy({1.f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    // No fire point is given, so the area lies at the origin, with the enemy 1 away from its
    // centre.
    auto* area = rig.FireAt<Skill1021_Bullet_Max03>(nullptr, nullptr, {}, 0, true);
    ASSERT_NE(area, nullptr);
    EXPECT_FLOAT_EQ(area->attackRate, 0.5f);
    // One second more than the area's time of 3 s, so the number of pulses is final and the area
    // must have hidden.
    rig.Step(64 * 4);
    // The pulses fall at 0.5, 1, 1.5, 2 and 2.5 s. A sixth would be due at 3 s, just when the area
    // ends, and does not happen.
    EXPECT_EQ(inside->Hits(), 5);
    EXPECT_FALSE(area->Visible());
}

TEST(SummonShots, TheBeamShotOfTheThousandStartsTwoAheadAndOneUp) {
    // With a bullet speed of 0 the shot stays at its start, and both direction cells are 0, so the
    // facing alone decides where that is.
    BulletFamilyRig rig(tabletest::Cells{{"SkillTowards", "0"}, {"BulletMaxRange", "30"}},
                        tabletest::Cells{{"BulletSpeed", "0"}, {"BulletTowards", "0"}});
    engine::Transform& facing = rig.FirePoint({1.f, 0.f, 1.f}, 90.f);
    auto* shot = rig.Fire<Skill1000_Bullet_Max>(&facing, 0, true);
    ASSERT_NE(shot, nullptr);
    const engine::Vector3 at = shot->CachedTransform().Position();
    // A yaw of 90 degrees faces +x: from (1, 0, 1), two ahead and one up is (3, 1, 1).
    EXPECT_NEAR(at.x, 3.f, 1e-4f);
    EXPECT_NEAR(at.y, 1.f, 1e-4f);
    EXPECT_NEAR(at.z, 1.f, 1e-4f);
}

} // namespace
} // namespace game
