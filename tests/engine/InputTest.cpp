/*
 * Feeds hand-made input frames to Input and checks what it reports, then does the same for the
 * on-screen joystick and for a script that drives both through the engine's frame loop. Input
 * keeps held keys and buttons between calls to Apply, while pressed and released hold for one call
 * only. Taps, touches and form opens are passed on to handlers, and a held tap is offered again on
 * later frames until it lands or its wait runs out. The joystick turns axis changes into an
 * ordered series of events, which the tests record as text and compare whole, so a missing, extra
 * or misplaced event fails.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"
#include "engine/TouchJoystick.h"
#include "engine/World.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

InputFrame Keys(std::vector<std::string> down, std::vector<std::string> up = {}) {
    InputFrame f;
    f.keysDown = std::move(down);
    f.keysUp = std::move(up);
    return f;
}

// Writes every joystick event into one list, in the order they fire.
void Record(TouchJoystick& j, std::vector<std::string>& log) {
    j.OnTouchStart.Add([&] { log.push_back("touchStart"); });
    j.OnMoveStart.Add([&] { log.push_back("moveStart"); });
    // The axes are cut to whole numbers, so the tests move the stick by full steps; 0.5 would be
    // logged as 0.
    j.OnMove.Add([&](Vector2 v) {
        log.push_back("move " + std::to_string(int(v.x)) + "," + std::to_string(int(v.y)));
    });
    j.OnMoveEnd.Add([&] { log.push_back("moveEnd"); });
    j.OnTouchUp.Add([&] { log.push_back("touchUp"); });
}

} // namespace

TEST(Input, KeyIsPressedForOneFrameHeldUntilReleased) {
    Input input;
    input.Apply(Keys({"Escape"}));
    EXPECT_TRUE(input.KeyPressed("Escape"));
    EXPECT_TRUE(input.KeyHeld("Escape"));
    // An empty frame says nothing about the key: the press ends because it belongs to one Apply,
    // and the hold stays because only a key-up ends it.
    input.Apply({});
    EXPECT_FALSE(input.KeyPressed("Escape"));
    EXPECT_TRUE(input.KeyHeld("Escape"));
    input.Apply(Keys({}, {"Escape"}));
    EXPECT_TRUE(input.KeyReleased("Escape"));
    EXPECT_FALSE(input.KeyHeld("Escape"));
    input.Apply({});
    EXPECT_FALSE(input.KeyReleased("Escape"));
    // A key going up that was never down is not a release.
    input.Apply(Keys({}, {"Space"}));
    EXPECT_FALSE(input.KeyReleased("Space"));
}

TEST(Input, PointerAndTouches) {
    Input input;
    InputFrame f;
    f.pointerX = 10.f;
    f.pointerY = 20.f;
    // Button 7 is sent as down but must not read as held below: a button number outside the range
    // Input keeps is ignored.
    f.pointerButtons = {{0, true}, {7, true}};
    f.touches = {{0, 1.f, 2.f, TouchPhase::Began}, {1, 3.f, 4.f, TouchPhase::Began}};
    input.Apply(f);
    EXPECT_TRUE(input.PointerPressed(0));
    EXPECT_TRUE(input.PointerHeld(0));
    EXPECT_FALSE(input.PointerHeld(7));
    EXPECT_EQ(input.PointerPosition(), Vector2(10.f, 20.f));
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touch(1).finger, 1);
    EXPECT_EQ(input.Touch(5).finger, 0) << "out of range gives a default touch";

    input.SetMultiTouch(false);
    f.pointerButtons = {{0, false}};
    // The frame still carries both touches from before, so the count of 1 comes from the setting
    // and not from the data.
    input.Apply(f);
    EXPECT_TRUE(input.PointerReleased(0));
    EXPECT_EQ(input.TouchCount(), 1) << "one finger steers when multi-touch is off";
}

TEST(Input, TapsGoToTheHandlerOrAreLoggedWithout) {
    Input input;
    InputFrame f;
    f.taps = {"ui:Ui_Battle/BattleForm.btnPause"};
    MemorySink sink;
    // The scope refers to the sink, so the sink is declared first and outlives it.
    ScopedSink scope(sink);
    input.Apply(f);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "ui:Ui_Battle/BattleForm.btnPause"));

    std::vector<std::string> taps;
    input.SetTapHandler([&](std::string_view t, bool reportMiss) {
        EXPECT_TRUE(reportMiss) << "an ordinary tap has one try";
        taps.emplace_back(t);
        return true;
    });
    // The tap that found no handler in the first Apply was not kept for later: the list holds one
    // entry, from this call, and not two.
    input.Apply(f);
    EXPECT_EQ(taps, std::vector<std::string>{"ui:Ui_Battle/BattleForm.btnPause"});
}

TEST(Input, TouchesAndOpensGoToTheirHandlersOrAreLoggedWithout) {
    Input input;
    InputFrame f;
    f.touchTaps = {{540.f, 960.f}};
    f.opens = {"RecruitForm"};
    f.pointerX = 540.f;
    f.pointerY = 960.f;
    f.pointerButtons = {{0, true}};
    MemorySink sink;
    ScopedSink scope(sink);
    // With neither handler set, the touch and the open are each logged as a warning, and the
    // pointer state of the same frame is still taken in.
    input.Apply(f);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "touch at (540, 960)"));
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "RecruitForm"));
    EXPECT_TRUE(input.PointerPressed(0));

    std::vector<std::pair<float, float>> points;
    std::vector<std::string> opens;
    input.SetPointHandler([&](float x, float y) { points.emplace_back(x, y); });
    input.SetOpenHandler([&](std::string_view name) { opens.emplace_back(name); });
    input.Apply(f);
    EXPECT_EQ(points, (std::vector<std::pair<float, float>>{{540.f, 960.f}}));
    EXPECT_EQ(opens, std::vector<std::string>{"RecruitForm"});
}

TEST(Input, AHeldTapWaitsForItsTargetAndReportsAMissOnlyOnItsLastTry) {
    struct Case {
        const char* name;
        double readyAt; // when the target can take the tap (seconds); negative: never
        std::vector<std::string> tries;
    };
    // The tap may wait 0.8 s and frames come every 0.25 s. The tries at 0, 0.25, 0.5 and 0.75 fall
    // inside the wait and are quiet; the frame at 1 is the first past it, so it makes the last try
    // and may report the miss. A tap that lands at 0.5 is not tried again.
    const Case cases[] = {
        {"lands once its target is ready", 0.5, {"quiet 0", "quiet 0.25", "quiet 0.5"}},
        {"gives up after its wait, reporting once",
         -1,
         {"quiet 0", "quiet 0.25", "quiet 0.5", "quiet 0.75", "loud 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input input;
        std::vector<std::string> tries;
        double now = 0;
        input.SetTapHandler([&](std::string_view target, bool reportMiss) {
            EXPECT_EQ(target, "ui:Pkg/Form.btn");
            // Steps of 0.25 are exact in binary and fmt prints the shortest form, so the recorded
            // times match the expected texts character for character.
            tries.push_back(std::string(reportMiss ? "loud " : "quiet ") + fmt::format("{}", now));
            return c.readyAt >= 0 && now >= c.readyAt;
        });
        InputFrame first;
        first.heldTaps = {{"ui:Pkg/Form.btn", 0.8}};
        input.Apply(first, now);
        // The handler captured now by reference, so advancing it here is also what makes the
        // target ready. Running on to 1.5 would reveal a try made after the tap had landed or been
        // given up.
        for (now = 0.25; now <= 1.5; now += 0.25)
            input.Apply(InputFrame{}, now);
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(input.HeldTapCount(), 0u);
    }
}

TEST(Input, HeldTapsLandInScriptOrderWhenTheirTargetsAppearInReverse) {
    Input input;
    std::vector<std::string> landed;
    double now = 0;
    // "c" can take a tap from 0.25 s, "b" from 0.5 s, "a" from 0.75 s.
    const auto readyAt = [](std::string_view target) {
        return target == "c" ? 0.25 : target == "b" ? 0.5 : 0.75;
    };
    input.SetTapHandler([&](std::string_view target, bool) {
        // Refusing the tap leaves it waiting, and with it the ones scripted after it.
        if (now < readyAt(target)) return false;
        landed.push_back(std::string(target) + fmt::format(" {}", now));
        return true;
    });
    InputFrame first;
    first.heldTaps = {{"a", 5}, {"b", 5}, {"c", 5}};
    input.Apply(first, now);
    for (now = 0.25; now <= 1.0; now += 0.25)
        input.Apply(InputFrame{}, now);
    // The target of "c" is ready at 0.25, but "a" is first in the script and holds the others
    // back. Once "a" lands at 0.75, "b" and "c" follow in the same frame. The waits of 5 s are
    // long enough that none runs out.
    EXPECT_EQ(landed, (std::vector<std::string>{"a 0.75", "b 0.75", "c 0.75"}));
    EXPECT_EQ(input.HeldTapCount(), 0u);
}

TEST(TouchJoystick, EventsFollowTheStick) {
    TouchJoystick stick;
    std::vector<std::string> log;
    Record(stick, log);

    stick.SetAxis(0.f, 1.f);
    // One change away from the centre fires the whole opening series: touch, then start of
    // movement, then the first move.
    EXPECT_EQ(log, (std::vector<std::string>{"touchStart", "moveStart", "move 0,1"}));
    log.clear();
    stick.FrameTick(); // moved already this frame
    stick.FrameTick(); // held: one move per frame
    stick.FrameTick();
    EXPECT_EQ(log, (std::vector<std::string>{"move 0,1", "move 0,1"}));
    log.clear();
    // The stick is already off the centre, so a new direction gives only a move, with 5 clamped to
    // 1.
    stick.SetAxis(5.f, 0.f);
    EXPECT_EQ(stick.AxisX(), 1.f) << "axes are clamped";
    EXPECT_EQ(log, (std::vector<std::string>{"move 1,0"}));
    log.clear();
    stick.SetAxis(0.f, 0.f);
    // Going back to the centre ends the movement before the touch and sends no move of 0,0.
    EXPECT_EQ(log, (std::vector<std::string>{"moveEnd", "touchUp"}));
    log.clear();
    // At rest, neither a frame nor setting the centre again fires anything.
    stick.FrameTick();
    stick.SetAxis(0.f, 0.f);
    EXPECT_TRUE(log.empty());
}

TEST(TouchJoystick, AHeldFingerOwnsTheTouchWhileTheStickMovesUnderIt) {
    TouchJoystick stick;
    std::vector<std::string> log;
    Record(stick, log);
    stick.SetHeld(true);
    EXPECT_EQ(log, (std::vector<std::string>{"touchStart"}));
    log.clear();
    stick.SetAxis(1.f, 0.f);
    stick.SetAxis(0.f, 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"moveStart", "move 1,0", "moveEnd"})) << "still touched";
    EXPECT_TRUE(stick.IsTouched());
    log.clear();
    stick.SetAxis(-1.f, 0.f);
    log.clear();
    // The stick is still at -1 here, so lifting the finger must centre it and end the movement
    // before the touch ends.
    stick.SetHeld(false);
    EXPECT_EQ(log, (std::vector<std::string>{"moveEnd", "touchUp"}));
    EXPECT_EQ(stick.AxisX(), 0.f) << "lifting the finger lets the stick go";
    log.clear();
    // A stick already off the centre is a finger already down; deactivating lifts a held one.
    stick.SetAxis(1.f, 0.f);
    log.clear();
    // The stick's own movement has already started the touch, so the finger joins it without a
    // second touchStart.
    stick.SetHeld(true);
    EXPECT_TRUE(log.empty());
    stick.SetAxis(0.f, 0.f);
    // Centring the stick fired moveEnd, but the finger kept the touch alive; deactivating is what
    // ends it, hence touchUp last.
    stick.SetActivated(false);
    EXPECT_EQ(log, (std::vector<std::string>{"moveEnd", "touchUp"}));
    EXPECT_FALSE(stick.IsTouched());
}

TEST(TouchJoystick, DeactivatedControlIgnoresTheStickAndLetsGo) {
    TouchJoystick stick;
    std::vector<std::string> log;
    Record(stick, log);
    stick.SetAxis(1.f, 0.f);
    log.clear();
    stick.SetActivated(false);
    EXPECT_EQ(log, (std::vector<std::string>{"moveEnd", "touchUp"}));
    log.clear();
    // The axis is refused while deactivated and not stored for later, so AxisY stays 0.
    stick.SetAxis(0.f, -1.f);
    stick.FrameTick();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stick.AxisY(), 0.f);
}

TEST(TouchJoystick, ReanchorPlacesControlFromAnchorAndOffset) {
    // The stick is never handed this screen, yet the positions below follow from its size: half of
    // 1080 is 540 and half of 1920 is 960.
    Screen screen(1080, 1920);
    TouchJoystick stick;
    stick.SetAnchor(TouchJoystick::AnchorKind::BottomCenter);
    stick.SetOffset({0.f, -120.f});
    stick.Reanchor();
    // The bottom centre of the screen is (540, 0), and the offset is added to it, which may put
    // the control below the edge.
    EXPECT_EQ(stick.Position(), Vector2(540.f, -120.f));
    stick.SetAnchor(TouchJoystick::AnchorKind::Center);
    stick.SetOffset({});
    stick.Reanchor();
    EXPECT_EQ(stick.Position(), Vector2(540.f, 960.f));
}

TEST(InputScript, DrivesJoystickAndKeysFrameByFrame) {
    Engine engine(FrameConfig{}, Services{});
    ScriptedInput script;
    // Script frames count from 1, so frame 2 is the second Step and shows up in perFrame[1]. An
    // axis value holds until the next entry, which is why frame 3 repeats the move.
    script.AddAxis(2, 0.f, 1.f);
    script.AddAxis(4, 0.f, 0.f);
    script.AddKey(5, "Escape");
    Input input(&script);
    input.Attach(engine);

    GameObject& manager = engine.GetWorld().CreateObject("InputManager");
    TouchJoystick& stick = manager.AddComponent<TouchJoystick>();
    // The joystick was added after Input was attached and is counted at once, with no frame run in
    // between.
    ASSERT_EQ(input.JoystickCount(), 1u);
    std::vector<std::string> log;
    Record(stick, log);

    std::vector<std::vector<std::string>> perFrame;
    std::vector<bool> escapePressed;
    for (int i = 0; i < 6; ++i) {
        engine.Frames().Step();
        // The events are copied and then cleared, so each entry holds what its own frame fired.
        perFrame.push_back(log);
        escapePressed.push_back(input.KeyPressed("Escape"));
        log.clear();
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(perFrame[0], V{});
    EXPECT_EQ(perFrame[1], (V{"touchStart", "moveStart", "move 0,1"}));
    EXPECT_EQ(perFrame[2], V{"move 0,1"});
    EXPECT_EQ(perFrame[3], (V{"moveEnd", "touchUp"}));
    // The key scripted for frame 5 reads as pressed at index 4 only; by frame 6 the press is over.
    EXPECT_EQ(escapePressed, (std::vector<bool>{false, false, false, false, true, false}));

    // A deactivated object's joystick no longer hears the script.
    script.AddAxis(8, 1.f, 0.f);
    // The stick has been centred since frame 4, so switching its object off has no movement or
    // touch to end and the log stays empty.
    manager.SetActive(false);
    // Six frames have run, so these are 7 to 9 and take in the axis change scripted for frame 8.
    engine.Frames().StepFrames(3);
    EXPECT_TRUE(log.empty());
}
