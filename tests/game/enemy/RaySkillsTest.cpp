// The rays on a fixture elite at 1/64 s a frame (physics steps of 1/60 s): the line's warning and its
// wind-up at double speed, the tip burning BurnDis at Move_Speed and hitting around itself once each
// DamageRate has passed, the chasing tip that stops within FollowDis of the squad, and the blasts the
// sweeping line leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/RaySkills.h"
#include "game/entity/BattleContext.h"
#include "game/entity/PlayerSystem.h"
#include "support/MoverModel.h"

namespace game {
namespace rayskillstest {

using enemyskillrig::Hero;
using enemyskillrig::kFrame;
using enemyskillrig::Rig;

constexpr int kRayLine = 30405;      // Boom_Range 1.5; speed 5, interval 0.5, BurnDis 10, blast delay 0.5
constexpr int kSweeping = 30406;     // Boom_Range 1.5; speed 5, FollowDis 1, interval 0.5; 3 s
constexpr int kSweepingLine = 30407; // Boom_Range 2; as the ray line

// Distance on the ground, with height ignored, so a tip or warning drawn at another height
// compares the same.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST(RaySkillsTest,
     TheRayLineWarnsForItsDoubleSpeedWindUpThenBurnsTenUnitsHittingOnlyOnceEachIntervalHasPassed) {
    Rig rig({kRayLine}, movermodel::Files());
    // Heroes on the path: at the tip's start, at its first and third hits, beyond its end.
    struct Spot {
        float z;
        size_t hits;
    };
    // The tip starts at z 5 and moves 5 / 60 a physics step. More than 0.5 s has passed after 31
    // steps, so it hits at 5 + 31 / 12 = 7.58, then 10.17 and 12.75. With a radius of 1.5, the
    // hero at 5 is 2.58 from the first hit and the one at 16.5 is 3.75 from the last, so neither
    // is hit. The other two are reached once each.
    const std::vector<Spot> spots{{5.f, 0u}, {7.6f, 1u}, {12.75f, 1u}, {16.5f, 0u}};
    std::vector<Hero*> heroes;
    for (const Spot& s : spots)
        heroes.push_back(&rig.PutHero({0.f, 0.f, s.z}));
    auto& setUp = rig.SetUp<SetSkillRayLine>(kRayLine, &heroes[1]->GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.KeepTime, 2.f) << "the ray's burn, 10 / 5";
    EXPECT_FLOAT_EQ(setUp.AttackTime, 0.6f) << "the 1.2 s wind-up at double speed";
    EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 2.f);
    ASSERT_NE(setUp.StarObj.Get(), nullptr);
    EXPECT_EQ(setUp.StarObj.Get()->Name(), "eyes_bone");

    auto& action = rig.Action<SkillRayLine>();
    action.skillData = &setUp;
    int fired = 0;
    int warned = 0;
    int rayGone = 0;
    float warningTime = 0.f;
    engine::Vector3 warningAt;
    std::string firedClip;
    float firedSpeed = 0.f;
    const int ended = rig.RunToEnd(action, 400, [&](int frame) {
        // Keeps the first warning's frame, time and place. If none ever showed, warned would stay
        // 0 and pass its own check, but warningTime would stay 0 and fail against 0.6.
        if (warned == 0 && !rig.Warnings().empty()) {
            warned = frame;
            warningTime = rig.Warnings()[0]->RangeData()->CompleteTime;
            warningAt = rig.Warnings()[0]->CachedTransform().Position();
        }
        // Clip and speed are read in the frame the attack flag is first seen, because the play
        // speed must already have dropped from 2 to 1 when the ray's clip starts.
        if (fired == 0 && action.IsAttacked) {
            fired = frame;
            firedClip = rig.enemy->GetAnimator()->CurrentState();
            firedSpeed = rig.enemy->GetAnimator()->Speed();
        }
    });
    EXPECT_LE(warned, 3) << "at the start";
    EXPECT_FLOAT_EQ(warningTime, 0.6f) << "exactly the wind-up";
    EXPECT_NEAR(Flat(warningAt, {0.f, 0.f, 5.f}), 0.f, 1e-4f) << "5 in front";
    EXPECT_NEAR(fired * kFrame, 0.6f, 1.5f * kFrame);
    // The burn is 10 units at speed 5, so the action ends 2 s after firing, 2.6 s after its start.
    EXPECT_NEAR((ended - fired) * kFrame, 2.f, 1.5f * kFrame) << "the action runs while the ray burns";
    EXPECT_EQ(firedClip, "Skill_3_2");
    EXPECT_FLOAT_EQ(firedSpeed, 1.f) << "the ray's clip at its own speed";
    EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 1.f);

    // The action has ended, but its ray lives on for a moment. The loop below gives it up to 64
    // frames, or 1 s, to hide itself.
    rig.h.Step();
    std::vector<SkillRayEntity*> shown = rig.Shown<SkillRayEntity>();
    ASSERT_EQ(shown.size(), 1u) << "still burning out its last frame";
    SkillRayEntity* ray = shown[0];
    ASSERT_NE(ray->LineRender(), nullptr);
    for (int frame = 0; frame < 64 && rayGone == 0; ++frame) {
        rig.h.Step();
        if (!ray->Available()) rayGone = frame + 1;
    }
    EXPECT_GT(rayGone, 0) << "the ray hides itself past its burn";
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_EQ(heroes[i]->hits.size(), spots[i].hits) << "hero at z " << spots[i].z;
}

TEST(RaySkillsTest,
     AChasingRayStandsWithinFollowDisOfTheSquadAndKeepsHittingItThereWhileTheCasterFacesTheTip) {
    Rig rig({kSweeping}, movermodel::Files());
    PlayerSystem* squad = BattleContext::Current().GetMainRole();
    ASSERT_NE(squad, nullptr);
    const engine::Vector3 at{4.f, 0.f, 10.f};
    // The ray follows the squad's transform, while hits are recorded by the hero. Both stand on
    // one spot, so the distance to the squad is also the distance to the hero.
    squad->CachedTransform().SetPosition(at);
    Hero& beside = rig.PutHero(at);
    auto& setUp = rig.SetUp<SetSkillRaySweepingByEnemy>(kSweeping, &beside.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.KeepTime, 3.f) << "the row's duration";
    ASSERT_NE(setUp.StarObj.Get(), nullptr);
    EXPECT_EQ(setUp.StarObj.Get()->Name(), "RaySweepingPoint");
    auto& action = rig.Action<SkillRaySweeping>();
    action.skillData = &setUp;
    float closest = 100.f;
    float farthest = 0.f;
    bool facesTip = true;
    rig.RunToEnd(action, 600, [&](int) {
        for (SkillRaySweepingEntity* ray : rig.Shown<SkillRaySweepingEntity>()) {
            const engine::Vector3 tip = ray->CachedTransform().Position();
            const float d = Flat(tip, at);
            closest = std::min(closest, d);
            farthest = std::max(farthest, d);
            const engine::Vector3 to = tip - rig.enemy->CachedTransform().Position();
            const engine::Vector3 facing = rig.enemy->CachedTransform().Forward();
            // The dot product over the length of the flat offset is the cosine of the angle
            // between facing and tip. 0.999 allows about 2.5 degrees. One frame outside that keeps
            // the flag false. If no ray showed at all, the check on farthest would fail instead.
            facesTip &= (to.x * facing.x + to.z * facing.z) / std::hypot(to.x, to.z) > 0.999f;
        }
    });
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
    EXPECT_NEAR(farthest, 2.5f, 0.1f) << "shown 2.5 in front of the squad";
    // One physics step moves the tip 5 / 60 = 0.083. It stops once it is within 1, so the last
    // step can carry it at most that far inside, to about 0.917.
    EXPECT_GT(closest, 1.f - 5.f / 60.f - 1e-4f);
    EXPECT_LE(closest, 1.f + 1e-4f);
    EXPECT_TRUE(facesTip);
    // 3 s of 1/60-s steps, a hit each 30 or 31 steps, all on the squad's spot.
    EXPECT_GE(beside.hits.size(), 5u);
    EXPECT_LE(beside.hits.size(), 6u);
    rig.h.Step(2);
    EXPECT_TRUE(rig.Shown<SkillRaySweepingEntity>().empty()) << "its life was the action's keep time";
}

TEST(RaySkillsTest, TheSweepingRayLineLeavesABlastAtEachHitThatHitsWithinHalfTheRadiusLater) {
    Rig rig({kSweepingLine}, movermodel::Files());
    // The first hit comes 31 steps in, the tip then 5 + 31 / 12 along +z; one hero on that spot, one
    // 1.5 aside (within the ray's 2, outside the blast's 1).
    const float tipZ = 5.f + 31.f / 12.f;
    Hero& onSpot = rig.PutHero({0.f, 0.f, tipZ});
    Hero& aside = rig.PutHero({1.5f, 0.f, tipZ});
    auto& setUp = rig.SetUp<SetSkillRaySweepingLine>(kSweepingLine, &onSpot.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.AttackTime, 1.2f) << "no speed-up of the wind-up";
    auto& action = rig.Action<SkillRaySweepingLine>();
    action.skillData = &setUp;
    // Holds entity ids because a blast stays visible for several frames and would otherwise be
    // counted in each of them.
    std::set<int> blasts;
    int firstRayHit = 0;
    int blastHit = 0;
    int frame = 0;
    // Keeps its own frame count, so the frames stepped after the action has ended continue the
    // same numbering.
    auto watch = [&] {
        ++frame;
        for (SkillRayBoomEntity* boom : rig.Shown<SkillRayBoomEntity>())
            blasts.insert(boom->Data()->Id());
        if (firstRayHit == 0 && !onSpot.hits.empty()) firstRayHit = frame;
        if (blastHit == 0 && onSpot.hits.size() >= 2) blastHit = frame;
    };
    rig.RunToEnd(action, 600, [&](int) { watch(); });
    // The third hit comes 93 steps into the burn, about 1.55 s, and its blast 0.5 s later, just
    // after the 2 s burn. Another second of frames lets it go off and disappear.
    for (int i = 0; i < 64; ++i) {
        rig.h.Step();
        watch();
    }
    // The burn lasts 120 steps. Hits fall on steps 31, 62 and 93, and a fourth would need step
    // 124.
    EXPECT_EQ(blasts.size(), 3u) << "one blast a hit, three hits over the 10 units";
    EXPECT_EQ(onSpot.hits.size(), 2u) << "the ray's tick, then its blast";
    EXPECT_NEAR((blastHit - firstRayHit) * kFrame, 0.5f, 2.5f * kFrame);
    EXPECT_EQ(aside.hits.size(), 1u) << "the ray's tick only";
    EXPECT_TRUE(rig.Shown<SkillRayBoomEntity>().empty());
    EXPECT_TRUE(rig.Shown<SkillRaySweepingEntity>().empty());
}

} // namespace rayskillstest
} // namespace game
