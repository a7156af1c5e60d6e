// The hero animation blend, the enemies' animation lengths, the footstep events and the hero tree
// conditions.
#include <gtest/gtest.h>

#include "behavior/SharedVariable.h"
#include "engine/animation/Animator.h"
#include "game/entity/AnimController.h"
#include "game/entity/RoleAnimController.h"
#include "game/entity/RoleConditions.h"
#include "support/HeroHarness.h"

using namespace game;
using herotest::HeroHarness;

TEST(HeroMoveBlend, FacingTheMovementIsForwardOppositeIsBackAndLeftOfItStrafes) {
    struct Case {
        const char* what;
        float yaw; // the hero's own yaw, the movement heading north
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
        HeroHarness h;
        h.StartBattle();
        PlayerSystem* squad = BattleManager::Instance().GetMainRole();
        ASSERT_NE(squad, nullptr);
        ASSERT_NE(squad->GetPlayerForward(), nullptr);
        squad->GetPlayerForward()->SetRotation(engine::Quaternion::Identity());
        engine::GameObject& mesh = h.engine.GetWorld().CreateObject("mesh");
        mesh.GetTransform().SetEulerAngles(engine::Vector3(0.f, c.yaw, 0.f));
        auto& animator = mesh.AddComponent<engine::Animator>();
        RoleAnimController& anim = *squad->AnimController();
        anim.InitAnimator({&animator});
        for (int i = 0; i < 120; ++i)
            anim.PlayerMoveAnimation(1.f);
        EXPECT_NEAR(animator.GetFloat(RoleAnimController::FowardBack), c.fowardBack, 0.02f);
        EXPECT_NEAR(animator.GetFloat(RoleAnimController::LeftRight), c.leftRight, 0.02f);
    }
}

namespace {
class FakeInstancing : public engine::IInstancedAnimation {
public:
    void Play(std::string_view name) override { played = std::string(name), fade = 0.f; }
    void CrossFade(std::string_view name, float seconds) override {
        played = std::string(name), fade = seconds;
    }
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }
    bool IsPaused() const override { return paused; }
    void Stop() override {}
    float Speed() const override { return 1.f; }
    void SetSpeed(float) override {}
    float CurrentFrame() const override { return 0.f; }
    std::optional<engine::InstancedClipInfo> CurrentClip() const override { return clip; }
    std::optional<engine::InstancedClipInfo> FindClip(std::string_view name) const override {
        return name == clip.name ? std::optional(clip) : std::nullopt;
    }
    engine::InstancedClipInfo clip{"Run", 25, 30};
    std::string played;
    float fade = -1.f;
    bool paused = false;
};
} // namespace

TEST(EnemyAnimation, LengthsRoundTwoWaysAndAZeroDurationSwitchesAtOnce) {
    FakeInstancing instancing;
    AnimController controller;
    controller.BindAnimInstance(&instancing);
    EXPECT_FLOAT_EQ(controller.GetAnimationTime(), 0.83f);
    EXPECT_FLOAT_EQ(controller.GetAnimationTime("Run"), 0.833f);
    EXPECT_FLOAT_EQ(controller.GetAnimationTime("Walk"), 0.f);
    EXPECT_FLOAT_EQ(AnimController::RoundedLength2(25, 200), 0.12f); // 0.125: halves go to even
    EXPECT_FLOAT_EQ(AnimController::RoundedLength2(27, 200), 0.14f); // 0.135
    controller.PlayEnemyAnim("Attack", 0.f);
    EXPECT_EQ(instancing.fade, 0.f);
    controller.PlayEnemyAnim("Idle", 0.2f);
    EXPECT_EQ(instancing.played, "Idle");
    EXPECT_FLOAT_EQ(instancing.fade, 0.2f);
}

TEST(HeroFootsteps, StepEventsOfTheModelRootReachTheFourCallbacksWhileShown) {
    HeroHarness h;
    PlayerSystem* hero = h.ShowHero(100.f);
    ASSERT_NE(hero, nullptr);
    RoleAnimEvent* events = hero->AnimEvent();
    ASSERT_NE(events, nullptr);
    int steps = 0;
    events->OnStep2Event.Add([&] { ++steps; });
    EXPECT_TRUE(hero->GetRoleAngleGameObj().SendMessage("MoveStep2"));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(events->OnStep1Event.Count(), 1u); // the hero's own footstep sound
    hero->HideSelf();
    h.Step();
    EXPECT_EQ(events->OnStep1Event.Count(), 0u);
}

TEST(HeroConditions, TheAoeSearchPicksTheFirstEnemyWithTheMostNeighbours) {
    HeroHarness h;
    battletest::TestMode& mode = h.StartBattle();
    // Three enemies far apart along x, with 1, 4 and 4 others packed around them: counts 2, 5, 5.
    const float centres[] = {-8.f, 0.f, 8.f};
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
            near->Position = engine::Vector3(centres[i], 0.f, 0.5f + 0.2f * static_cast<float>(n));
            h.AddEnemy(mode, near);
        }
    }
    h.Step();
    IsFindEnemysByAOE search;
    search.SetOwner(&h.engine.GetWorld().CreateObject("tree owner"));
    search.sightRadius.SetValue(100.f);
    search.singleEnemyRadius = 1.5f;
    EXPECT_EQ(search.Tick(), bt::Status::Success);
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
    hero->ConsumeHP(100);
    EXPECT_EQ(condition.Tick(), bt::Status::Failure);
}
