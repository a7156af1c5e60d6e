// Jumps, blinks and the concealed raid on a fixture elite at 1/64 s a frame: the path and the landing
// point of a jump, the flee jump back to where the last jump started, the mechanical jump's landing clip
// and hit, the blinks' end points and forced follow-ups, the raid's timeline, and the caster back in play
// (targetable, visible, at play speed 1) however an action ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/JumpSkills.h"
#include "game/entity/SkillManager.h"
#include "game/scene_art/EffectFadeOutEntity1.h"
#include "game/scene_art/effects/EffectMotionGhost.h"
#include "support/MoverModel.h"

namespace game {
namespace jumpskillstest {

using enemyskillrig::Hero;
using enemyskillrig::kFrame;
using enemyskillrig::Rig;

constexpr int kJump = 30401;     // ReleaseDis [2, 5], sector 2.5 x 360
constexpr int kMechJump = 30402; // the same
constexpr int kFlash = 1003;     // SkillApplyValue 4, 0.5 s
constexpr int kPhantom = 30403;  // 1 s
constexpr int kRaid = 30404;     // 2 s, DelayShowRangeTime 1, sector 3 x 360
const std::vector<int> kFollowUps{30011, 30012, 30013};

// Distance on the ground plane: height is left out, so an arc or a raised pivot does not count.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Tests read it during and after a skill, since a speed left on the animator would carry over into
// the clips that follow.
float Speed(Rig& rig) {
    return rig.enemy->GetAnimator()->Speed();
}

TEST(JumpSkillsTest, AJumpLandsTwoInFrontOfItsTargetOnAPathOfAPointAUnitTenBelowEleven) {
    struct Case {
        float from;
        float flight;
        size_t points;
    };
    // A target at 25 gives a flight of 25 - 2 = 23 and so 23 points. A target at 8 gives a flight
    // of 6, which is below eleven and gets the fixed 10 points.
    for (const Case& c : {Case{25.f, 23.f, 23u}, Case{8.f, 6.f, 10u}}) {
        Rig rig({kJump}, movermodel::Files());
        Hero& hero = rig.PutHero({0.f, 0.f, c.from});
        // The path stops a step short of its end point; a hero standing there takes the landing's hit.
        Hero& atLanding = rig.PutHero({0.f, 0.f, c.from - 2.f});
        // The set-up task works out the end point and the path; the action then flies them through
        // skillData. The set-up therefore has to succeed before the action's first tick.
        auto& setUp = rig.SetUp<SetSkillCommonJumpByEnemy>(kJump, &hero.GetGameObject());
        setUp.JumpIngName = "Skill_2_2";
        setUp.JumpEndName = "Skill_2_3";
        ASSERT_EQ(setUp.Tick(), bt::Status::Success) << c.from;
        EXPECT_NEAR(Flat(setUp.EndPoint, hero.GetTransform().Position()), 2.f, 1e-4f) << c.from;
        EXPECT_NEAR(Flat(setUp.EndPoint, setUp.StartPoint), c.flight, 1e-4f) << c.from;
        EXPECT_EQ(setUp.BezierPoint.size(), c.points) << c.from;
        EXPECT_EQ(setUp.JumpStartPos.Value(), engine::Vector3(0.f, 0.f, 0.f)) << "where it started";

        auto& action = rig.Action<SkillCommonJump>();
        action.skillData = &setUp;
        // Starts true and is and-ed on each tick in flight, so a single tick in which the caster
        // could be selected or hurt turns it false for good.
        bool untargetableInFlight = true;
        const int ended = rig.RunToEnd(action, 400, [&](int) {
            if (action.m_Move_pro < action.m_Move_max)
                untargetableInFlight &= rig.enemy->fightStateEnum == FightStateEnum::NO_SELECTED_AND_NO_HURT;
        });
        EXPECT_EQ(action.LastStatus(), bt::Status::Success) << c.from;
        // The points are taken off the total to leave the landing alone: 1 s, or 64 ticks. The
        // long jump thus ends near tick 23 + 64 = 87 and the short one near 10 + 64 = 74.
        EXPECT_NEAR(ended - static_cast<int>(c.points), 1.f / kFrame, 1.f)
            << c.from << ": a point a tick, then the landing clip less its cross-fade";
        EXPECT_TRUE(untargetableInFlight) << c.from;
        EXPECT_EQ(rig.enemy->fightStateEnum, FightStateEnum::SELECTED_AND_HURT) << c.from;
        // One step is the flight over its points: 23 / 23 = 1 unit for the long jump, 6 / 10 = 0.6
        // for the short one.
        EXPECT_LE(Flat(rig.enemy->CachedTransform().Position(), setUp.EndPoint), c.flight / c.points + 1e-3f)
            << c.from << ": within one step of the landing point";
        EXPECT_EQ(atLanding.hits.size(), 1u) << c.from << ": the hit at the landing";
    }
}

// The caster stands at the origin and the remembered start lies on the x axis, so its distance is
// simply c.away: 6 is within reach, 9 is not. Both kinds of jump must follow the same rule.
TEST(JumpSkillsTest, AFleeJumpLeapsBackWithinReachAndOtherwiseFailsRememberingWhereItStands) {
    struct Case {
        float away;
        bool flees;
    };
    for (bool mechanical : {false, true})
        for (const Case& c : {Case{6.f, true}, Case{9.f, false}}) {
            Rig rig({kJump, kMechJump}, movermodel::Files());
            Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
            const engine::Vector3 back{c.away, 0.f, 0.f};
            SetSkillJumpBase* setUp = nullptr;
            bt::Status first = bt::Status::Inactive;
            // Takes the common base so that both kinds get the same flee values. It has to run
            // before the first tick, which is where the set-up reads them.
            auto prepare = [&](SetSkillJumpBase& task) {
                task.IsFlee.SetValue(true);
                task.JumpStartPos.SetValue(back);
                setUp = &task;
            };
            if (mechanical) {
                auto& task = rig.SetUp<SetSkillMechanicalJump>(kMechJump, &hero.GetGameObject());
                prepare(task);
                // The mechanical set-up keeps Running while its crouch plays, so the world is
                // stepped before each further tick. The common one gives its answer in a single
                // tick.
                first = task.Tick();
                while (first == bt::Status::Running)
                    first = (rig.h.Step(), task.Tick());
            } else {
                auto& task = rig.SetUp<SetSkillCommonJumpByEnemy>(kJump, &hero.GetGameObject());
                prepare(task);
                first = task.Tick();
            }
            const std::string what =
                std::string(mechanical ? "mechanical " : "common ") + std::to_string(c.away);
            EXPECT_EQ(first, c.flees ? bt::Status::Success : bt::Status::Failure) << what;
            if (c.flees) {
                EXPECT_EQ(setUp->EndPoint, back) << what;
                EXPECT_EQ(setUp->JumpStartPos.Value(), back) << what << ": kept for the next flee";
                // The way back is 6 units, below eleven, hence 10 points.
                EXPECT_EQ(setUp->BezierPoint.size(), 10u) << what;
                // The hero stands on +z and the leap goes along +x, so a forward along -z shows
                // that the caster turns its back on the target and not toward its landing point.
                EXPECT_LT(rig.enemy->CachedTransform().Forward().z, -0.99f)
                    << what << ": turned from the target";
                EXPECT_TRUE(rig.Warnings().empty()) << what << ": a flee marks nothing";
            } else {
                // The failed flee replaces the remembered point, 9 away, with the caster's own
                // position at the origin.
                EXPECT_EQ(setUp->JumpStartPos.Value(), engine::Vector3(0.f, 0.f, 0.f)) << what;
            }
        }
}

// The target at 14 puts the landing at 12, where the second hero stands to take the hit. Twelve
// units of flight make twelve points, one a tick, and the frame numbers below follow from that.
TEST(JumpSkillsTest, TheMechanicalJumpLandsOnItsClipWithThreePointsLeftAndHitsAfterItsLastPoint) {
    Rig rig({kMechJump}, movermodel::Files());
    Hero& target = rig.PutHero({0.f, 0.f, 14.f});
    Hero& hero = rig.PutHero({0.f, 0.f, 12.f});
    auto& setUp = rig.SetUp<SetSkillMechanicalJump>(kMechJump, &target.GetGameObject());
    // Starts at 1 because the first tick is made before the loop. The crouch of 0.7 s comes to
    // about 45 ticks.
    int crouch = 1;
    bt::Status status = setUp.Tick();
    EXPECT_EQ(rig.enemy->GetAnimator()->CurrentState(), "Skill_2_2_1");
    while (status == bt::Status::Running) {
        rig.h.Step();
        status = setUp.Tick();
        ++crouch;
    }
    ASSERT_EQ(status, bt::Status::Success);
    EXPECT_NEAR(crouch * kFrame, 0.7f, 1.5f * kFrame) << "the crouch's clip less its cross-fade";
    ASSERT_EQ(setUp.BezierPoint.size(), 12u);

    auto& action = rig.Action<SkillMechanicalJump>();
    action.skillData = &setUp;
    int landingClip = 0;
    int lastPoint = 0;
    int hit = 0;
    float flightSpeed = 0.f;
    // Each marker keeps the first frame on which its event is seen. Frames count from 1, so 0 can
    // stand for "not yet".
    const int ended = rig.RunToEnd(action, 400, [&](int frame) {
        if (frame == 2) flightSpeed = Speed(rig);
        if (landingClip == 0 && rig.enemy->GetAnimator()->CurrentState() == "Skill_2_3") landingClip = frame;
        if (lastPoint == 0 && action.m_Move_pro == action.m_Move_max) lastPoint = frame;
        if (hit == 0 && !hero.hits.empty()) hit = frame;
    });
    EXPECT_FLOAT_EQ(flightSpeed, 0.5f);
    // Three points left of twelve is tick 9.
    EXPECT_EQ(landingClip, 9) << "three points left";
    EXPECT_EQ(lastPoint, 12);
    // 0.32 s are about 20 ticks, so the hit falls near frame 33. The action ends 64 ticks after
    // the last point, near frame 76.
    EXPECT_NEAR((hit - lastPoint) * kFrame, 0.32f, 1.5f * kFrame);
    EXPECT_NEAR((ended - lastPoint) * kFrame, 1.f, 1.5f * kFrame);
    EXPECT_EQ(hero.hits.size(), 1u);
    EXPECT_FLOAT_EQ(Speed(rig), 1.f) << "the half-speed leap is not kept";
}

TEST(JumpSkillsTest, ThePhantomReappearsStopDisFromItsTargetFacingItAndForcesOneFollowUp) {
    Rig rig({kPhantom, 30011, 30012}, movermodel::Files());
    Hero& hero = rig.PutHero({0.f, 0.f, 10.f});
    auto& setUp = rig.SetUp<SetSkillPhantomWithoutATrace>(kPhantom, &hero.GetGameObject());
    // Both follow-ups are also among the skills the rig's elite holds. The choice between them is
    // a draw, so the end of the test accepts either one, but exactly one.
    setUp.nextSkillList = {30011, 30012};
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.SkillTime, 0.4f) << "0.8 / 8 + 0.3";
    auto& action = rig.Action<SkillPhantomWithoutATrace>();
    action.skillData = &setUp;
    auto renderers = rig.enemy->GetGameObject().FindAllInChildren<engine::SkinnedMeshRenderer>(true);
    // The per-frame check below reads renderers 0 and 1 directly, so both must exist before the
    // run starts.
    ASSERT_EQ(renderers.size(), 2u);
    auto* ghost = rig.enemy->GetGameObject().GetComponent<EffectMotionGhost>();
    ASSERT_NE(ghost, nullptr);
    int shown = 0;
    bool hiddenFirst = false;
    const int ended = rig.RunToEnd(action, 200, [&](int frame) {
        // On the first tick both meshes and the motion ghost must already be off; a ghost left on
        // would give away the hidden caster.
        if (frame == 1) hiddenFirst = !renderers[0]->Enabled() && !renderers[1]->Enabled() && !ghost->IsOn();
        if (shown == 0 && renderers[0]->Enabled()) shown = frame;
    });
    EXPECT_TRUE(hiddenFirst);
    // 0.3 s are about 19 ticks hidden; the action ends at 0.4 s, about tick 26.
    EXPECT_NEAR(shown * kFrame, 0.3f, 1.5f * kFrame) << "after DisappearTime";
    EXPECT_NEAR(ended * kFrame, 0.4f, 1.5f * kFrame);
    EXPECT_TRUE(ghost->IsOn());
    const engine::Transform& self = rig.enemy->CachedTransform();
    // The caster comes from the origin and the hero stands at z 10, so stopping 1.5 short of it
    // means z 8.5, with +z as the direction to the target.
    EXPECT_NEAR(Flat(self.Position(), hero.GetTransform().Position()), 1.5f, 1e-3f);
    EXPECT_GT(self.Forward().z, 0.99f) << "facing the target";
    EXPECT_FLOAT_EQ(Speed(rig), 1.f);
    const std::vector<int> forced = rig.enemy->GetSkillManager()->GetCanUseSKills();
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_TRUE(forced[0] == 30011 || forced[0] == 30012) << forced[0];
}

TEST(JumpSkillsTest, TheFlashBlinksItsRowsDistanceTowardTheTargetOnRow1003AndForcesOneOfThree) {
    Rig rig({kFlash, 30011, 30012, 30013}, movermodel::Files());
    Hero& hero = rig.PutHero({0.f, 0.f, 10.f});
    // The set-up is given the phantom's id on purpose, a row this elite does not even hold. It
    // must put its own 1003 in SkillId, or the distance and time below would not be found.
    auto& setUp = rig.SetUp<SetSkillFlash>(kPhantom, &hero.GetGameObject());
    setUp.nextSkillList = kFollowUps;
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_EQ(setUp.SkillId.Value(), kFlash) << "whatever the tree chose";
    EXPECT_FLOAT_EQ(setUp.FlashDis, 4.f);
    auto& action = rig.Action<SkillFlash>();
    action.skillData = &setUp;
    const int ended = rig.RunToEnd(action, 200);
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
    EXPECT_NEAR(ended * kFrame, 0.5f, 1.5f * kFrame);
    // The hero is 10 away and the blink covers 4, which leaves 6.
    EXPECT_NEAR(Flat(rig.enemy->CachedTransform().Position(), hero.GetTransform().Position()), 6.f, 1e-3f);
    const std::vector<int> forced = rig.enemy->GetSkillManager()->GetCanUseSKills();
    ASSERT_EQ(forced.size(), 1u);
    EXPECT_NE(std::find(kFollowUps.begin(), kFollowUps.end(), forced[0]), kFollowUps.end()) << forced[0];

    // A list shorter than its draw forces nothing and says so.
    setUp.nextSkillList = {30011};
    // Called directly, so the draw runs again without a second blink.
    setUp.SetValidSkill();
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error, "nextSkillList holds 1"));
}

TEST(JumpSkillsTest, TheConcealedRaidHidesWarnsUnderTheTargetBurstsUpAndStrikesOnItsTimeline) {
    Rig rig({kRaid}, movermodel::Files());
    // The hero stands off both axes, so the caster can only match its position by moving in x and
    // in z.
    Hero& hero = rig.PutHero({3.f, 0.f, 8.f});
    auto& setUp = rig.SetUp<SetSkillConcealedRaid>(kRaid, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.DelayShowRangeTime, 1.f);
    EXPECT_FLOAT_EQ(setUp.UpTime, 1.5f);
    auto& action = rig.Action<SkillConcealedRaid>();
    action.skillData = &setUp;
    int warned = 0;
    int burst = 0;
    int hit = 0;
    float warningTime = 0.f;
    bool hiddenAtStart = false;
    // Expected timeline in ticks of 1/64 s: the warning at 2 s (128), the burst at 3 s (192), the
    // hit at 3.858 s (about 247) and the end at 4.5 s (288).
    const int ended = rig.RunToEnd(action, 600, [&](int frame) {
        if (frame == 1)
            hiddenAtStart = rig.enemy->fightStateEnum == FightStateEnum::NO_SELECTED_AND_NO_HURT &&
                            !rig.enemy->GetEnemyData()->IsActive;
        if (warned == 0 && !rig.Warnings().empty()) {
            warned = frame;
            warningTime = rig.Warnings()[0]->RangeData()->CompleteTime;
            // Checked only on the frame the warning is first seen, when the hidden caster must
            // already be under the target.
            EXPECT_LT(Flat(rig.enemy->CachedTransform().Position(), hero.GetTransform().Position()), 1e-4f);
        }
        if (burst == 0 && rig.enemy->GetAnimator()->CurrentState() == "Skill_6_3") burst = frame;
        if (hit == 0 && !hero.hits.empty()) hit = frame;
    });
    EXPECT_TRUE(hiddenAtStart);
    EXPECT_NEAR(warned * kFrame, 2.f, 2.5f * kFrame) << "shown a frame after it is asked for";
    // Equals the 1 s of DelayShowRangeTime plus the 1.5 s of UpTime. Counted from 2 s, the warning
    // lasts until the action ends at 4.5 s.
    EXPECT_FLOAT_EQ(warningTime, 2.5f);
    EXPECT_NEAR(burst * kFrame, 3.f, 1.5f * kFrame);
    EXPECT_NEAR(hit * kFrame, 3.858f, 1.5f * kFrame);
    EXPECT_NEAR(ended * kFrame, 4.5f, 1.5f * kFrame);
    EXPECT_EQ(rig.enemy->fightStateEnum, FightStateEnum::SELECTED_AND_HURT);
    EXPECT_TRUE(rig.enemy->GetEnemyData()->IsActive);
}

// Three skills are cut off in turn on one caster, so each abort must also leave it fit for the
// next cast. The state that has to be undone is asserted before the jump's and the raid's aborts;
// without that, the checks after them could pass with nothing to undo.
TEST(JumpSkillsTest, ACasterLeftMidSkillByItsTreeIsBackInPlayAtPlaySpeedOne) {
    Rig rig({kMechJump, kRaid, kPhantom}, movermodel::Files());
    Hero& hero = rig.PutHero({0.f, 0.f, 14.f});
    auto& jump = rig.SetUp<SetSkillMechanicalJump>(kMechJump, &hero.GetGameObject());
    while (jump.Tick() == bt::Status::Running)
        rig.h.Step();
    auto& flight = rig.Action<SkillMechanicalJump>();
    flight.skillData = &jump;
    // Two ticks with a step between them bring the leap to its half speed, the same frame at which
    // the full jump's speed is sampled.
    flight.Tick();
    rig.h.Step();
    flight.Tick();
    ASSERT_FLOAT_EQ(Speed(rig), 0.5f);
    flight.Abort();
    EXPECT_FLOAT_EQ(Speed(rig), 1.f) << "jump";
    EXPECT_EQ(rig.enemy->fightStateEnum, FightStateEnum::SELECTED_AND_HURT) << "jump";

    auto& raidSetUp = rig.SetUp<SetSkillConcealedRaid>(kRaid, &hero.GetGameObject());
    ASSERT_EQ(raidSetUp.Tick(), bt::Status::Success);
    auto& raid = rig.Action<SkillConcealedRaid>();
    raid.skillData = &raidSetUp;
    raid.Tick();
    ASSERT_FALSE(rig.enemy->GetEnemyData()->IsActive);
    raid.Abort();
    EXPECT_TRUE(rig.enemy->GetEnemyData()->IsActive) << "raid";
    EXPECT_EQ(rig.enemy->fightStateEnum, FightStateEnum::SELECTED_AND_HURT) << "raid";

    auto& phantomSetUp = rig.SetUp<SetSkillPhantomWithoutATrace>(kPhantom, &hero.GetGameObject());
    ASSERT_EQ(phantomSetUp.Tick(), bt::Status::Success);
    auto& phantom = rig.Action<SkillPhantomWithoutATrace>();
    phantom.skillData = &phantomSetUp;
    // One tick is enough to hide the phantom's caster, so the abort comes while its meshes are
    // off.
    phantom.Tick();
    phantom.Abort();
    for (auto* renderer : rig.enemy->GetGameObject().FindAllInChildren<engine::SkinnedMeshRenderer>(true))
        EXPECT_TRUE(renderer->Enabled()) << "phantom";
    EXPECT_TRUE(rig.enemy->GetEnemyData()->IsActive) << "phantom";
}

// Both set-ups first succeed, which fills their paths. Then the skill id is switched to one the
// elite lacks, so a path from the earlier cast is at hand when the set-ups and the flight must
// fail.
TEST(JumpSkillsTest, AJumpWhoseRegistryLacksTheSkillFailsRatherThanFlyAnEarlierPath) {
    Rig rig({kJump, kMechJump}, movermodel::Files());
    Hero& hero = rig.PutHero({0.f, 0.f, 14.f});
    auto& common = rig.SetUp<SetSkillCommonJumpByEnemy>(kJump, &hero.GetGameObject());
    ASSERT_EQ(common.Tick(), bt::Status::Success);
    auto& mechanical = rig.SetUp<SetSkillMechanicalJump>(kMechJump, &hero.GetGameObject());
    while (mechanical.Tick() == bt::Status::Running)
        rig.h.Step();
    ASSERT_FALSE(common.BezierPoint.empty());
    for (EnemySkillBaseAction* task : std::vector<EnemySkillBaseAction*>{&common, &mechanical}) {
        task->SkillId.SetValue(30204); // a row the elite does not hold
        // One tick has to do for the mechanical jump as well: it fails at once instead of starting
        // its crouch.
        EXPECT_EQ(task->Tick(), bt::Status::Failure);
    }
    // The action gets the set-up that has just failed. No flight has run before in this test, so a
    // caster still at the origin shows that not one point of the old path was taken.
    auto& action = rig.Action<SkillCommonJump>();
    action.skillData = &common;
    EXPECT_EQ(action.Tick(), bt::Status::Failure);
    EXPECT_EQ(rig.enemy->CachedTransform().Position(), engine::Vector3(0.f, 0.f, 0.f));
}

} // namespace jumpskillstest
} // namespace game
