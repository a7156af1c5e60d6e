#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/ui/NumberJump.h"
#include "game/ui/ScrollEdgeControl.h"
#include "game/ui/SwitchToggleImage.h"
#include "game/ui/TimeControl.h"

namespace {

struct Scene {
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    engine::GameObject& obj = engine.GetWorld().CreateObject("Caption");
    engine::ui::Label& label = obj.AddComponent<engine::ui::Label>();
    // The texts the label showed, one per change.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine.Frames().Step();
            if (shown.empty() || shown.back() != label.text) shown.push_back(label.text);
        }
        return shown;
    }
};

} // namespace

TEST(TimeControlCaption, CountsDownOncePerSecondAndNeverBelowZero) {
    struct Case {
        int start;
        int frames;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {3661, 2, {"01'01'00"}},
        {61, 61, {"00'01'00", "00'00'59"}},
        {2, 200, {"00'00'01", "00'00'00"}},
        {0, 90, {"00'00'00"}},
    };
    for (const Case& c : cases) {
        Scene s;
        auto& timer = s.obj.AddComponent<game::TimeControl>();
        timer.totilTime = c.start;
        EXPECT_EQ(s.Watch(c.frames), c.shown) << c.start;
        EXPECT_GE(timer.totilTime, 0);
    }
}

TEST(TimeControlCaption, TakesTheWarningColoursBelowHalfAndBelowThirtyPercent) {
    Scene s;
    auto& timer = s.obj.AddComponent<game::TimeControl>();
    timer.totilTime = 10;
    timer.warningA = engine::Color{1, 1, 0, 1};
    timer.warningB = engine::Color{1, 0, 0, 1};
    s.engine.Frames().StepFrames(2); // 9 left
    EXPECT_EQ(s.label.color.b, 1.f);
    s.engine.Frames().StepFrames(4 * 60); // 5 left: half, not below it
    EXPECT_EQ(s.label.color.b, 1.f);
    s.engine.Frames().StepFrames(60); // 4 left
    EXPECT_EQ(s.label.color.g, 1.f);
    EXPECT_EQ(s.label.color.b, 0.f);
    s.engine.Frames().StepFrames(2 * 60); // 2 left
    EXPECT_EQ(s.label.color.g, 0.f);
}

TEST(NumberJumpCaption, ClimbsByATenthAndEndsOnTheMaximum) {
    Scene s;
    auto& jump = s.obj.AddComponent<game::NumberJump>();
    jump.maxNum = 25;
    jump.OnEnable(); // the count starts when the object is enabled
    std::vector<std::string> expected;
    for (int n = 2; n <= 24; n += 2)
        expected.push_back(std::to_string(n));
    expected.push_back("25");
    EXPECT_EQ(s.Watch(60), expected);
}

TEST(NumberJumpCaption, BelowTenTheCountStaysWhereItStarted) {
    Scene s;
    auto& jump = s.obj.AddComponent<game::NumberJump>();
    jump.maxNum = 7;
    jump.OnEnable();
    EXPECT_EQ(s.Watch(30), (std::vector<std::string>{"0"}));
}

TEST(ScrollEdge, TheMaterialScrollsOnlyWhileScrollingIsOn) {
    Scene s;
    auto& image = s.obj.AddComponent<engine::ui::Image>();
    auto& edge = s.obj.AddComponent<game::ScrollEdgeControl>();
    edge.isScroll = true;
    s.engine.Frames().StepFrames(30);
    ASSERT_NE(image.material, nullptr);
    EXPECT_EQ(image.material->GetFloat("_isScroll"), 1.f);
    EXPECT_GT(image.material->GetFloat("_CurrOffsetVal"), 0.4f);
    edge.isScroll = false;
    s.engine.Frames().Step();
    EXPECT_EQ(image.material->GetFloat("_isScroll"), 0.f);
}

TEST(SwitchToggle, TheBackgroundHidesWhileTheToggleOnItsObjectIsOn) {
    Scene s;
    engine::GameObject& bg = s.engine.GetWorld().CreateObject("bg", &s.obj.GetTransform());
    bg.AddComponent<engine::ui::Image>();
    auto& toggle = s.obj.AddComponent<engine::ui::Toggle>();
    auto& switcher = s.obj.AddComponent<game::SwitchToggleImage>();
    switcher.bgImagePath = "bg";
    s.engine.Frames().Step();
    toggle.SetIsOn(true);
    EXPECT_FALSE(bg.ActiveSelf());
    toggle.SetIsOn(false);
    EXPECT_TRUE(bg.ActiveSelf());
}

TEST(SwitchToggle, WithoutABackgroundPathItsOwnObjectStaysActive) {
    Scene s;
    s.obj.AddComponent<engine::ui::Image>();
    auto& toggle = s.obj.AddComponent<engine::ui::Toggle>();
    s.obj.AddComponent<game::SwitchToggleImage>();
    s.engine.Frames().Step();
    toggle.SetIsOn(true);
    EXPECT_TRUE(s.obj.ActiveSelf());
}
