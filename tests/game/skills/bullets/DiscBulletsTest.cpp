// The discs of 1026 at 1/64 s under the chapter camera: the bounce off the left margin (the turn, the
// place it is put back at, the doubled speed falling back at 10 a second) and the rings of small shots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/skills/bullets/DiscBullets.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace discbullettest {

using bullettest::BulletFamilyRig;

// The world point at height 1 of a viewport point.
engine::Vector3 AtViewport(engine::Camera& camera, float x, float y) {
    // The camera's ray through the viewport point is sampled at depths 1 and 30, then followed to
    // where its height is 1. The two samples must differ in height, since k divides by that
    // difference.
    const engine::Vector3 near = camera.ViewportToWorld({x, y, 1.f});
    const engine::Vector3 far = camera.ViewportToWorld({x, y, 30.f});
    const float k = (1.f - near.y) / (far.y - near.y);
    return near + (far - near) * k;
}

TEST(DiscBullets, ADiscAtTheLeftMarginTurnsIsPutBackAtElevenPercentAndDoublesItsSpeedWhichFallsBack) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "5"}});
        engine::Camera& camera = rig.ChapterCamera();
        engine::Random::Seed(seed);
        auto* disc = rig.Fire<Skill1026_Bullet>(&rig.Squad()->CachedTransform());
        ASSERT_NE(disc, nullptr);
        engine::Transform& transform = disc->CachedTransform();
        transform.SetPosition(AtViewport(camera, 0.05f, 0.5f));
        const float yaw = transform.EulerAngles().y;
        disc->CheckBoundary(transform);
        // Adding 720 keeps the difference positive, so fmod brings it into 0 to 360. From 310 up
        // it is read as a left turn: yaw 10 to 330 gives 1040, then 320, then -40. That makes -50
        // to 229 one unbroken range.
        float turn = std::fmod(transform.EulerAngles().y - yaw + 720.f, 360.f);
        if (turn >= 310.f) turn -= 360.f;
        EXPECT_GE(turn, -50.f - 1e-3f);
        EXPECT_LE(turn, 229.f + 1e-3f);
        const engine::Vector3 view = camera.WorldToViewport(transform.Position());
        EXPECT_NEAR(view.x, 0.11f, 1e-3f);
        EXPECT_NEAR(transform.Position().y, 1.f, 1e-4f);
        EXPECT_FLOAT_EQ(disc->moveSpeed, 10.f - 10.f / 64.f) << "doubled, then one frame's fall";
        // Back inside: it falls 10 a second to its base and stays there.
        for (int f = 0; f < 64; ++f)
            disc->ResetMoveSpeed();
        // The fall from 9.84375 to 5 takes 31 calls of 10/64 each; the other 33 show that it does
        // not go below the base.
        EXPECT_FLOAT_EQ(disc->moveSpeed, 5.f);
    }
}

TEST(DiscBullets, TheEvolvedDiscShedsItsRingFromItsOwnHeadingInStepsOfThreeSixtyOverTheCount) {
    const struct {
        const char* count;
        // The step is a whole number: 360 / 7 gives 51, so the seventh shot is at 306 and the gap
        // back to the first is 54.
        std::vector<int> numbers;
    } cases[] = {{"6", {0, 60, 120, 180, 240, 300}}, {"7", {0, 51, 102, 153, 204, 255, 306}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "5"}, {"SkillEffectSourcesID", "910101,910101"}},
                            {{"BulletSpeed", "20"},
                             {"EffectDamageRate", "0.5"},
                             {"SummonObjectCount", c.count},
                             {"SummonObjectSpeed", "10"},
                             {"EffectDamageAngle", "2"}});
        rig.ChapterCamera();
        std::vector<int> numbers;
        // The probe is set up before the disc is fired, so no shot of the ring can be missed.
        SkillBulletShowProbe probe([&](std::string_view name, const SkillBulletDataLevel& record) {
            if (name == "Skill1026_BulleMini") numbers.push_back(record.SkillNum);
        });
        auto* disc = rig.Fire<Skill1026_BulletMax>(&rig.Squad()->CachedTransform(), 0, true);
        ASSERT_NE(disc, nullptr);
        EXPECT_LE(disc->moveSpeed, 10.f) << "never faster than twice the level speed";
        // 34 steps are about 0.53 s, just past the 0.5 of the evolved row. The whole list is
        // compared, so a second ring in that time would fail the test too.
        rig.Step(34);
        EXPECT_EQ(numbers, c.numbers);
    }
}

} // namespace discbullettest
} // namespace game
