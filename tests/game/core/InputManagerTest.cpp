// The input manager: joystick settings per mode, the direction arrow that follows the stick, switching
// input off, and the input script driving the joystick frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/TouchJoystick.h"
#include "engine/Transform.h"
#include "game/core/InputManager.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

using J = engine::TouchJoystick;

// Builds a manager with its joystick and arrow in a harness world and records the manager's events
// as text in the order they arrive. Tests move the stick with SetAxis, which takes effect at once,
// or let the input script move it as frames are stepped.
class InputManagerTest : public ::testing::Test {
protected:
    InputManagerTest() {
        input.Attach(h.engine);
        engine::GameObject& object = h.engine.GetWorld().CreateObject("InputManager");
        // The joystick is added to the same object before the manager is attached, so the manager
        // finds it there when it is set up.
        joystick = &object.AddComponent<J>();
        arrow = &h.engine.GetWorld().CreateObject("ArrowContainer", &object.GetTransform());
        // The field refers to the arrow by object name, so the name must match the child created
        // above.
        const nlohmann::json fields = {{"arrow", "ArrowContainer"}};
        manager = static_cast<InputManager*>(&object.Attach(std::make_unique<InputManager>(), &fields));
        manager->OnMoveStart().Add([this] { events.push_back("move start"); });
        manager->OnMove().Add([this](engine::Vector2) { events.push_back("move"); });
        manager->OnMoveEnd().Add([this] { events.push_back("move end"); });
        manager->OnTouchStart().Add([this] { events.push_back("touch start"); });
        manager->OnTouchUp().Add([this] { events.push_back("touch up"); });
    }

    test::EntryHarness h;
    // Declared before input, which is constructed with its address.
    engine::ScriptedInput script;
    engine::Input input{&script};
    // These three point into the harness world and own nothing; they are stale once the manager's
    // object is destroyed.
    J* joystick = nullptr;
    engine::GameObject* arrow = nullptr;
    InputManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputManagerTest, CreationSwitchesInputOnHidesTheArrowAndTurnsMultiTouchOff) {
    EXPECT_EQ(InputManager::Instance(), manager);
    EXPECT_EQ(manager->Joystick(), joystick);
    EXPECT_EQ(manager->ArrowContainer(), arrow);
    EXPECT_TRUE(manager->IsEnableInput());
    EXPECT_TRUE(joystick->Activated());
    EXPECT_FALSE(manager->IsArrowShown());
    EXPECT_FALSE(input.MultiTouch());
    EXPECT_EQ(manager->InputMode(), 0);

    // Takes the joystick on the same object with it, so only the static Instance is looked at
    // afterwards.
    h.engine.GetWorld().DestroyNow(&manager->GetGameObject());
    EXPECT_EQ(InputManager::Instance(), nullptr);
}

// Mode 7 stands for a number without settings of its own: it gets the same joystick as modes 0 and
// 2, yet InputMode still reports 7.
TEST_F(InputManagerTest, EachModeAppliesItsJoystickSettingsAndReanchors) {
    struct Case {
        int mode;
        J::JoystickKind kind;
        J::TouchAreaKind area;
        J::AnchorKind anchor;
        engine::Vector2 offset;
        float size, alpha;
        bool visible;
    };
    const Case cases[] = {
        {1,
         J::JoystickKind::Dynamic,
         J::TouchAreaKind::FullScreen,
         J::AnchorKind::Center,
         {0, 0},
         170,
         1,
         false},
        {2,
         J::JoystickKind::Static,
         J::TouchAreaKind::Authored,
         J::AnchorKind::BottomCenter,
         {0, -120},
         800,
         0,
         true},
        {0,
         J::JoystickKind::Static,
         J::TouchAreaKind::Authored,
         J::AnchorKind::BottomCenter,
         {0, -120},
         800,
         0,
         true},
        {7,
         J::JoystickKind::Static,
         J::TouchAreaKind::Authored,
         J::AnchorKind::BottomCenter,
         {0, -120},
         800,
         0,
         true},
    };
    const float w = float(engine::Screen::Main().Width()), hgt = float(engine::Screen::Main().Height());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The dynamic mode leaves visibility and the authored touch area as they were.
        joystick->SetVisible(false);
        joystick->SetTouchArea(J::TouchAreaKind::Authored);
        // Wrong sizes on purpose. The last three rows expect equal settings, so without this reset
        // they would pass on what the row before left behind.
        joystick->SetWidth(1);
        joystick->SetHeight(1);
        // The count is compared as a difference, so each mode change must reanchor exactly once,
        // whatever happened before.
        const int reanchored = joystick->ReanchorCount();
        manager->SetInputMode(c.mode);
        EXPECT_EQ(manager->InputMode(), c.mode);
        EXPECT_EQ(joystick->Kind(), c.kind);
        EXPECT_EQ(joystick->TouchArea(), c.area);
        EXPECT_EQ(joystick->Anchor(), c.anchor);
        EXPECT_FLOAT_EQ(joystick->Offset().x, c.offset.x);
        EXPECT_FLOAT_EQ(joystick->Offset().y, c.offset.y);
        EXPECT_FLOAT_EQ(joystick->Width(), c.size);
        EXPECT_FLOAT_EQ(joystick->Height(), c.size);
        EXPECT_FLOAT_EQ(joystick->GroupAlpha(), c.alpha);
        EXPECT_EQ(joystick->Visible(), c.visible);
        EXPECT_EQ(joystick->ReanchorCount(), reanchored + 1);
        // The position is the anchor point plus the offset: the screen centre plus (0, 0) for mode
        // 1, and the middle of the bottom edge, (w / 2, 0), plus (0, -120) for the others.
        const engine::Vector2 at =
            c.mode == 1 ? engine::Vector2{w / 2, hgt / 2} : engine::Vector2{w / 2, -120};
        EXPECT_FLOAT_EQ(joystick->Position().x, at.x);
        EXPECT_FLOAT_EQ(joystick->Position().y, at.y);
    }
}

TEST_F(InputManagerTest, TheArrowShowsWhileTheStickMovesAndPointsWhereItPoints) {
    struct Case {
        float x, y, angle;
    };
    // Angles are degrees counted anticlockwise from straight up, so right is -90, left is 90 and
    // the diagonal up to the right is -45.
    const Case cases[] = {{0, 1, 0}, {1, 0, -90}, {0, -1, 180}, {-1, 0, 90}, {0.5f, 0.5f, -45}};
    for (int mode : {0, 1}) {
        manager->SetInputMode(mode);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + ": " + std::to_string(c.x) + ", " + std::to_string(c.y));
            joystick->SetAxis(c.x, c.y);
            EXPECT_TRUE(manager->IsArrowShown());
            EXPECT_FLOAT_EQ(std::fabs(manager->ArrowAngle()),
                            std::fabs(c.angle)); // straight down: 180 or -180
            if (c.angle != 180.f) {
                EXPECT_FLOAT_EQ(manager->ArrowAngle(), c.angle);
            }
            // The container really turned: its up direction follows the stick.
            const engine::Vector3 up = arrow->GetTransform().Rotation() * engine::Vector3(0, 1, 0);
            // The turned up vector has length 1 while the axis need not: (0.5, 0.5) has length
            // 0.707, so up must be about (0.707, 0.707). GetAxisXY, in contrast, gives the axis
            // back unscaled.
            const float length = std::sqrt(c.x * c.x + c.y * c.y);
            EXPECT_NEAR(up.x, c.x / length, 1e-4f);
            EXPECT_NEAR(up.y, c.y / length, 1e-4f);
            EXPECT_FLOAT_EQ(manager->GetAxisXY().x, c.x);
            EXPECT_FLOAT_EQ(manager->GetAxisXY().y, c.y);
            // Letting go hides the arrow, so the next row has to show it anew.
            joystick->SetAxis(0, 0);
            EXPECT_FALSE(manager->IsArrowShown());
        }
    }
}

// The angle is kept up to date although nothing is shown, so hiding the arrow must not skip the
// turning.
TEST_F(InputManagerTest, TheMiniGunModeNeverShowsTheArrowButStillTurnsIt) {
    manager->SetInputMode(InputManager::NoArrowMode);
    joystick->SetAxis(1, 0);
    EXPECT_FALSE(manager->IsArrowShown());
    EXPECT_FLOAT_EQ(manager->ArrowAngle(), -90.f);
    joystick->SetAxis(0, -1);
    EXPECT_FALSE(manager->IsArrowShown());
    EXPECT_FLOAT_EQ(std::fabs(manager->ArrowAngle()), 180.f);
    joystick->SetAxis(0, 0);
    EXPECT_FALSE(manager->IsArrowShown());
    // Two stick positions give two moves but one start; the end events come only when the axis
    // returns to zero, move end before touch up.
    EXPECT_EQ(events, (std::vector<std::string>{"touch start", "move start", "move", "move", "move end",
                                                "touch up"}));
}

TEST_F(InputManagerTest, DisabledInputDeliversNoMoveEventsAndKeepsTheArrowHidden) {
    manager->SetInputMode(1);
    joystick->SetAxis(0, 1);
    ASSERT_TRUE(manager->IsArrowShown());
    // Drops the start and move events of the held stick, so that only what DisableInput itself
    // causes is compared.
    events.clear();
    manager->DisableInput();
    EXPECT_FALSE(manager->IsEnableInput());
    EXPECT_FALSE(manager->IsArrowShown());
    // Switching off lets go of a held stick.
    EXPECT_EQ(events, (std::vector<std::string>{"move end", "touch up"}));
    events.clear();
    joystick->SetAxis(1, 0);
    // Frames are stepped as well, because a held stick also sends a move in each frame and not
    // only when the axis is set.
    h.engine.Frames().StepFrames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(manager->IsArrowShown());
    // The axis reads as zero although the stick was just pushed to (1, 0).
    EXPECT_FLOAT_EQ(manager->GetAxisXY().x, 0.f);

    manager->EnableInput();
    joystick->SetAxis(1, 0);
    // The push made while input was off was not kept as a held stick: this one begins with its own
    // touch start and move start.
    EXPECT_EQ(events, (std::vector<std::string>{"touch start", "move start", "move"}));
    EXPECT_TRUE(manager->IsArrowShown());
}

TEST_F(InputManagerTest, AnInputScriptDrivesTheJoystickFrameByFrame) {
    // An axis entry holds until the next one: right in frames 2 and 3, up in frames 4 and 5,
    // released in frame 6. That gives four moves, one per held frame, and none in the frame of the
    // release.
    ASSERT_TRUE(
        script.Parse(R"({"format":"input/1", "frames":[{"frame":2,"axis":[1,0]}, {"frame":4,"axis":[0,1]},
                                 {"frame":6,"axis":[0,0]}, {"frame":7,"key":"Escape"}]})",
                     "test script"));
    std::vector<int64_t> frames;
    // A second handler on the same event; it notes the frame number, which the shared event list
    // does not carry.
    manager->OnMove().Add([&](engine::Vector2) { frames.push_back(h.engine.Frames().FrameCount()); });
    h.engine.Frames().StepFrames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"touch start", "move start", "move", "move", "move", "move",
                                                "move end", "touch up"}));
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(manager->ArrowAngle(), 0.f); // last turned with the stick up
    EXPECT_FALSE(manager->IsArrowShown());
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, "Joystick move start"));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, "Joystick touch up"));
    // Frame 7 is stepped separately because the key entry belongs to it.
    h.engine.Frames().StepFrames(1);
    EXPECT_TRUE(input.KeyPressed("Escape"));
}

// Here the manager comes from the start scene instead of the fixture, so this checks that the
// scene's own data connects the joystick and the arrow.
TEST(InputManagerScene, TheStartSceneHoldsTheInputManagerWithItsJoystickAndArrow) {
    test::EntryHarness h;
    engine::Input input;
    h.LoadStartScene();
    InputManager* manager = InputManager::Instance();
    // The ASSERT checks stop the test before a null pointer is followed.
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Joystick(), nullptr);
    ASSERT_NE(manager->ArrowContainer(), nullptr);
    EXPECT_EQ(manager->GetGameObject().Name(), "InputManager");
    EXPECT_TRUE(manager->IsEnableInput());
    EXPECT_FALSE(manager->IsArrowShown());
}

} // namespace
} // namespace game
