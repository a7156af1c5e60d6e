// The hero animation blend, the enemies' animation lengths, the footstep events and the hero tree
// conditions.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "behavior/SharedVariable.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/InstancedAnimation.h"
#include "game/entity/AnimController.h"
#include "game/entity/RoleAnimController.h"
#include "game/skills/RoleConditions.h"
#include "support/HeroHarness.h"

using namespace game;
using herotest::HeroHarness;

TEST(HeroMoveBlend, FacingTheMovementIsForwardOppositeIsBackAndLeftOfItStrafes) {
    struct Case {
        const char* what;
        float yaw; // the hero's own yaw, the movement heading north
        // The two values describe the movement as seen by the hero: fowardBack is 1 when it runs
        // ahead and -1 when it backs away. With the hero turned to -90 the movement north lies on
        // its right, and leftRight reads 1.
        float fowardBack;
        float leftRight;
    };
    const Case cases[] = {
        {"facing the movement", 0.f, 1.f, 0.f},
        {"facing away", 180.f, -1.f, 0.f},
        {"facing 90 to the left", -90.f, 0.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case, so the blend starts from scratch and carries nothing over
        // from the case before.
        HeroHarness h;
        h.StartBattle();
        PlayerSystem* squad = BattleManager::Instance().GetMainRole();
        ASSERT_NE(squad, nullptr);
        ASSERT_NE(squad->GetPlayerForward(), nullptr);
        // Identity makes the movement heading +z. The blend compares the mesh with this transform,
        // so the mesh yaw alone sets the angle between them.
        squad->GetPlayerForward()->SetRotation(engine::Quaternion::Identity());
        engine::GameObject& mesh = h.engine.GetWorld().CreateObject("mesh");
        mesh.GetTransform().SetEulerAngles(engine::Vector3(0.f, c.yaw, 0.f));
        auto& animator = mesh.AddComponent<engine::Animator>();
        RoleAnimController& anim = *squad->AnimController();
        // The controller drives the animators handed to it here, which lets the test read the
        // parameters from an animator of its own.
        anim.InitAnimator({&animator});
        // The blend is fed for 120 calls before it is read, so values that ease towards their goal
        // can settle within the tolerance of 0.02.
        for (int i = 0; i < 120; ++i)
            anim.PlayerMoveAnimation(1.f);
        EXPECT_NEAR(animator.GetFloat(RoleAnimController::FowardBack), c.fowardBack, 0.02f);
        EXPECT_NEAR(animator.GetFloat(RoleAnimController::LeftRight), c.leftRight, 0.02f);
    }
}

namespace {
// Baked records for one model: "Run" of 25 frames at 30 fps and "Idle"; registered while it lives.
class OneModelAnimData : public engine::IInstancedAnimData {
public:
    // Builds the whole record before registering, so the manager is never given a provider whose
    // records are still missing.
    OneModelAnimData() {
        auto info = std::make_shared<engine::ModelAnimationInfo>();
        for (const char* name : {"Run", "Idle"}) {
            engine::AnimationInfo clip;
            clip.animName = name;
            clip.animNameHash = engine::AnimationNameHash(name);
            clip.totalFrame = 25;
            clip.fps = 30;
            info->animations.push_back(clip);
        }
        // The order goes by name hash, not by name, so whether Run or Idle comes first depends on
        // the hashes. Code using this list must not assume the order of the loop above.
        std::sort(info->animations.begin(), info->animations.end(),
                  [](const auto& l, const auto& r) { return l.animNameHash < r.animNameHash; });
        m_Info = info;
        engine::InstancedAnimationManager::Instance().UseAnimData(this);
    }
    // The manager was given a bare pointer to this object, so it has to be told to forget it
    // before the object goes away.
    ~OneModelAnimData() override { engine::InstancedAnimationManager::Instance().ForgetAnimData(this); }
    // Answers for the one prefab name "Enemy"; any other name gets null, meaning there are no
    // baked records for it.
    std::shared_ptr<const engine::ModelAnimationInfo> GetAnimData(std::string_view prefabName) override {
        return prefabName == "Enemy" ? m_Info : nullptr;
    }
    // -1 for every name, as this stand-alone provider has records but no animation textures.
    int FindAnimationTextureIndex(std::string_view) const override { return -1; }

private:
    std::shared_ptr<const engine::ModelAnimationInfo> m_Info;
};
} // namespace

TEST(EnemyAnimation, LengthsRoundTwoWaysAndAZeroDurationSwitchesAtOnce) {
    // Declared first and so destroyed last: the records stay registered for as long as the
    // instancing and the controller below exist.
    OneModelAnimData records;
    engine::InstancedAnimation instancing;
    instancing.SetPrefabName("Enemy");
    AnimController controller;
    controller.BindAnimInstance(&instancing);
    EXPECT_FLOAT_EQ(controller.GetAnimationTime(), 0.f); // nothing plays yet
    controller.PlayEnemyAnim("Run", 0.f);
    ASSERT_NE(instancing.CurrentClip(), nullptr);
    EXPECT_EQ(instancing.CurrentClip()->animName, "Run");
    // A duration of 0 is passed on as a fade of 0, so the clip changes with no cross-fade.
    EXPECT_EQ(instancing.LastFade(), 0.f);
    // Run lasts 25 / 30 = 0.8333 s. The current clip's length is rounded to two decimals and a
    // length asked for by name to three, so the same clip reads 0.83 here and 0.833 below.
    EXPECT_FLOAT_EQ(controller.GetAnimationTime(), 0.83f);
    EXPECT_FLOAT_EQ(controller.GetAnimationTime("Run"), 0.833f);
    // A name without a record gives 0 instead of failing, so callers must be ready for a length of
    // zero.
    EXPECT_FLOAT_EQ(controller.GetAnimationTime("Walk"), 0.f);
    // 25 / 200 is 12.5 hundredths and goes down to the even 12, where rounding halves up would
    // give 0.13. The next case is 13.5 hundredths and goes up to the even 14. Both are needed to
    // tell this rule from always rounding one way.
    EXPECT_FLOAT_EQ(AnimController::RoundedLength2(25, 200), 0.12f); // 0.125: halves go to even
    EXPECT_FLOAT_EQ(AnimController::RoundedLength2(27, 200), 0.14f); // 0.135
    controller.PlayEnemyAnim("Idle", 0.2f);
    EXPECT_EQ(instancing.CurrentClip()->animName, "Idle");
    EXPECT_FLOAT_EQ(instancing.LastFade(), 0.2f);
    controller.PlayPause();
    EXPECT_TRUE(controller.IsPause());
    controller.PlayResume();
    EXPECT_FALSE(controller.IsPause());
    controller.SetAnimationSpeed(2.f);
    EXPECT_FLOAT_EQ(instancing.Speed(), 2.f);
    // Stopping clears the current clip, unlike a pause, so the length falls back to the 0 it had
    // before anything played.
    controller.PlayStop();
    EXPECT_EQ(instancing.CurrentClip(), nullptr);
    EXPECT_FLOAT_EQ(controller.GetAnimationTime(), 0.f);
}

TEST(HeroFootsteps, StepEventsOfTheModelRootReachTheFourCallbacksWhileShown) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(100.f);
    ASSERT_NE(hero, nullptr);
    RoleAnimEvent* events = hero->AnimEvent();
    ASSERT_NE(events, nullptr);
    int steps = 0;
    events->OnStep2Event.Add([&] { ++steps; });
    // The event arrives as a message named after the handler and sent to the model root. The true
    // result shows that a receiver on that object took it.
    EXPECT_TRUE(hero->GetRoleAngleGameObj().SendMessage("MoveStep2"));
    EXPECT_EQ(steps, 1);
    // The test adds nothing to the first step event, so the single handler counted here was added
    // by showing the hero.
    EXPECT_EQ(events->OnStep1Event.Count(), 1u); // the hero's own footstep sound
    hero->HideSelf();
    h.Step();
    // Hiding takes the hero's own handler off again, so showing it once more would not make a step
    // sound twice.
    EXPECT_EQ(events->OnStep1Event.Count(), 0u);
}

TEST(HeroConditions, TheAoeSearchPicksTheFirstEnemyWithTheMostNeighbours) {
    HeroHarness h;
    battletest::TestMode& mode = h.StartBattle();
    // Three enemies far apart along x, with 1, 4 and 4 others packed around them: counts 2, 5, 5.
    const float centres[] = {-8.f, 0.f, 8.f};
    // The counts in the comment above include the enemy itself: 1 + 1 = 2 and 4 + 1 = 5.
    const int around[] = {1, 4, 4};
    std::vector<Enemy*> picked;
    for (int i = 0; i < 3; ++i) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
        data->AssetName = "Enemy/Normal_01";
        data->Position = engine::Vector3(centres[i], 0.f, 0.f);
        picked.push_back(h.AddEnemy(mode, data));
        for (int n = 0; n < around[i]; ++n) {
            auto near = combattest::DataWith<EnemyData>(combattest::Stats(100.f));
            near->AssetName = "Enemy/Normal_01";
            // The neighbours stand at z 0.5, 0.7, 0.9 and 1.1, all within 1.5 of their centre and
            // of each other, while the groups are 8 apart. So every member of a packed group
            // counts 5, and the centre is chosen because it was added before the others.
            near->Position = engine::Vector3(centres[i], 0.f, 0.5f + 0.2f * static_cast<float>(n));
            h.AddEnemy(mode, near);
        }
    }
    h.Step();
    IsFindEnemysByAOE search;
    search.SetOwner(&h.engine.GetWorld().CreateObject("tree owner"));
    // Wide enough to take in all three groups, which leaves the neighbour count as the only thing
    // that decides.
    search.sightRadius.SetValue(100.f);
    search.singleEnemyRadius = 1.5f;
    EXPECT_EQ(search.Tick(), bt::Status::Success);
    // The first group is seen earlier but has only 2. The third ties at 5 and comes later, so a
    // tie must keep the earlier find.
    EXPECT_EQ(search.target.Value().Get(), &picked[1]->GetGameObject());
}

TEST(HeroConditions, ADeadSquadFailsTheInputConditionWhileTheStickIsHeld) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(100.f);
    ASSERT_NE(hero, nullptr);
    IsInputMoveCondition condition;
    condition.SetOwner(&hero->GetGameObject());
    hero->IsInputMove = true;
    EXPECT_EQ(condition.Tick(), bt::Status::Success);
    // Takes exactly the 100 HP the hero has. No frame runs before the next tick, so the condition
    // has to notice the death from the hero's state at once, with IsInputMove still true.
    hero->ConsumeHP(100);
    EXPECT_EQ(condition.Tick(), bt::Status::Failure);
}

TEST(HeroConditions, LookingAtAnEnemyNeedsATargetAndAHeroAllowedToAttack) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(100.f);
    ASSERT_NE(hero, nullptr);
    IsLookEnemyCondition condition;
    condition.SetOwner(&hero->GetGameObject());
    // The target variable has not been set yet, and an empty one means failure, not an error.
    EXPECT_EQ(condition.Tick(), bt::Status::Failure) << "no target";
    engine::GameObject& enemy = h.engine.GetWorld().CreateObject("enemy");
    condition.target.SetValue(engine::Ref<engine::GameObject>(&enemy));
    EXPECT_EQ(condition.Tick(), bt::Status::Success);
    // The target stays set, so the change of result comes from this flag alone.
    hero->IsCanAttack = false;
    EXPECT_EQ(condition.Tick(), bt::Status::Failure) << "attacking forbidden";
}
