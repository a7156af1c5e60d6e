// The menu's masks: the transition that dissolves, waits, fades and calls back once; the static mask
// on a time or held until hidden; the loading switch.
#include "game/core/MenueReadyMaskComponent.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Steps and extras that add up exactly in floating point.
constexpr float Dt = 0.25f;

struct MaskFixture : ::testing::Test {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    MenueReadyMaskComponent* masks = nullptr;
    engine::GameObject* loading = nullptr;

    void SetUp() override {
        auto& root = engine.GetWorld().CreateObject("GameFramework");
        loading = &engine.GetWorld().CreateObject("Loading", &root.GetTransform());
        loading->SetActive(false);
        masks = &root.AddComponent<MenueReadyMaskComponent>();
        // With the extras the mask dissolves by 0.5 a step and fades by 0.5 a step.
        masks->Load(nlohmann::json{{"loading", "Loading"}, {"reduce", 0.25}, {"alphaReduce", 0.25}});
        engine.Frames().Step(); // starts the component: it finds or makes its images
        ASSERT_NE(masks->TransitionMask(), nullptr);
        ASSERT_NE(masks->StaticMask(), nullptr);
    }

    // Steps until the dissolve amount reaches 0; returns how many steps it took.
    int DissolveAway() {
        int steps = 0;
        while (masks->HalfTone() > 0.f && steps < 1000) {
            masks->Step(Dt);
            ++steps;
        }
        return steps;
    }
};

TEST_F(MaskFixture, ATransitionDissolvesThenFadesCallingBackOnTheFirstFadeStep) {
    int calls = 0;
    EXPECT_FLOAT_EQ(masks->GetMaterial()->GetFloat("_Num"), 1.f);
    masks->ShowMask(0.f, [&] { ++calls; });
    EXPECT_TRUE(masks->IsTransitionShown());
    EXPECT_TRUE(masks->IsInCutScene());

    masks->Step(Dt);
    EXPECT_FLOAT_EQ(masks->GetMaterial()->GetFloat("_Num"), 0.5f);
    EXPECT_EQ(calls, 0);
    masks->Step(Dt);
    // With no wait the fade begins in the step the dissolve ends, and the callback runs with it.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(masks->TransitionAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(masks->GetMaterial()->GetFloat("_Num"), 0.f);
    EXPECT_TRUE(masks->IsTransitionShown()) << "still fading, not yet gone";
    masks->Step(Dt);
    EXPECT_FALSE(masks->IsTransitionShown());
    EXPECT_FALSE(masks->IsInCutScene());
    EXPECT_FLOAT_EQ(masks->GetMaterial()->GetFloat("_Num"), 1.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(MaskFixture, ATransitionAskedDuringOneIsIgnoredAndItsCallbackNeverRuns) {
    int first = 0;
    int second = 0;
    masks->ShowMask(0.f, [&] { ++first; });
    masks->Step(Dt);
    masks->ShowMask(0.f, [&] { ++second; });
    for (int i = 0; i < 50; ++i)
        masks->Step(Dt);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(masks->IsInCutScene());
    // Once it is over a new transition is taken.
    masks->ShowMask(0.f, [&] { ++second; });
    for (int i = 0; i < 50; ++i)
        masks->Step(Dt);
    EXPECT_EQ(second, 1);
}

TEST_F(MaskFixture, TheWaitHoldsTheDissolvedMaskAtOneSecondPerSecond) {
    int calls = 0;
    masks->ShowMask(1.f, [&] { ++calls; });
    DissolveAway();
    // A second of wait is four steps of 0.25 s, the step that ends the dissolve the first of them;
    // the fade and the callback come in the step after.
    for (int i = 0; i < 3; ++i) {
        masks->Step(Dt);
        EXPECT_EQ(calls, 0) << i;
        EXPECT_FLOAT_EQ(masks->TransitionAlpha(), 1.f);
    }
    masks->Step(Dt);
    EXPECT_EQ(calls, 1);
}

TEST_F(MaskFixture, TheStaticMaskHidesAfterItsTimeOrHoldsUntilHidden) {
    masks->ShowStaticMask(1.f);
    for (int i = 0; i < 3; ++i)
        masks->Step(Dt);
    EXPECT_TRUE(masks->IsStaticMaskShown());
    masks->Step(Dt);
    EXPECT_FALSE(masks->IsStaticMaskShown());

    masks->ShowStaticMask(true);
    for (int i = 0; i < 240; ++i)
        masks->Step(Dt); // a minute
    EXPECT_TRUE(masks->IsStaticMaskShown());
    masks->ShowStaticMask(false);
    masks->Step(Dt);
    EXPECT_FALSE(masks->IsStaticMaskShown());
}

TEST_F(MaskFixture, ATransitionLeavesAStaticMaskShownUntilItIsHidden) {
    masks->ShowStaticMask(true);
    masks->ShowMask(0.f, nullptr);
    for (int i = 0; i < 50; ++i)
        masks->Step(Dt);
    EXPECT_FALSE(masks->IsInCutScene());
    EXPECT_TRUE(masks->IsStaticMaskShown());
}

TEST_F(MaskFixture, TheLoadingSwitchShowsAndHidesTheLoadingObject) {
    masks->LoadingSwitch(true);
    EXPECT_TRUE(loading->ActiveSelf());
    masks->LoadingSwitch(false);
    EXPECT_FALSE(loading->ActiveSelf());
}

TEST_F(MaskFixture, TheWaitingMaskIsAskedForNothingWhileItsFormIsNotOpen) {
    // No UI component, no open form: nothing happens, nothing breaks.
    masks->ShowMask1(true, MaskType::WAITAD);
    masks->ShowMask1(false, 30.f, MaskType::NONE);
    SUCCEED();
}

} // namespace
} // namespace game
