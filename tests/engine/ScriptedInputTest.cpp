/*
 * Parses JSON input scripts and checks which events each frame number yields. Frames are read at
 * chosen numbers through a small helper, so a test sees what a game loop would get on that frame.
 * One script object is parsed several times: a successful parse replaces its entries, while a
 * failed one leaves them as they were. A key or a touch spans two frames, down and then up, which
 * moves the script's last frame past its last entry.
 */
#include <gtest/gtest.h>

#include "engine/ScriptedInput.h"

using namespace engine;

namespace {

// Each call starts from a new InputFrame, so a field found set was put there by this one read and
// is no leftover of an earlier frame.
InputFrame FrameOf(ScriptedInput& script, int64_t frame) {
    InputFrame out;
    script.ReadFrame(frame, out);
    return out;
}

} // namespace

TEST(ScriptedInput, EventsArriveOnTheirFrames) {
    ScriptedInput script;
    ASSERT_TRUE(script.Parse(R"({"format":"input/1","frames":[
        {"frame":120,"axis":[0,1]}, {"frame":300,"axis":[0,0]},
        {"frame":310,"tap":"ui:Ui_Battle/BattleForm.btnPause"}, {"frame":311,"key":"Escape"}]})",
                             "pilot.json"));
    EXPECT_TRUE(FrameOf(script, 119).Empty());

    InputFrame move = FrameOf(script, 120);
    // Both axis fields may be absent on a frame, so they are tested before they are dereferenced.
    ASSERT_TRUE(move.axisX && move.axisY);
    EXPECT_EQ(*move.axisX, 0.f);
    EXPECT_EQ(*move.axisY, 1.f);
    EXPECT_TRUE(FrameOf(script, 121).Empty()) << "the axis holds without repeating";

    // Letting go of the stick is a written value of zero, not an absent axis. A reader has to hold
    // the value of frame 120 until this one arrives.
    InputFrame release = FrameOf(script, 300);
    ASSERT_TRUE(release.axisX);
    EXPECT_EQ(*release.axisX, 0.f);
    EXPECT_EQ(*release.axisY, 0.f);

    EXPECT_EQ(FrameOf(script, 310).taps, std::vector<std::string>{"ui:Ui_Battle/BattleForm.btnPause"});

    // This replaces the pilot script, so frame 310 and the rest are gone until that text is parsed
    // again below.
    ASSERT_TRUE(script.Parse(R"({"format":"input/1","frames":[{"frame":4,"tap":"ui:A/B.c","wait":2.5}]})",
                             "held.json"));
    InputFrame held = FrameOf(script, 4);
    // A tap with a wait goes to heldTaps alone. Code that handles just taps would miss it.
    EXPECT_TRUE(held.taps.empty());
    ASSERT_EQ(held.heldTaps.size(), 1u);
    EXPECT_EQ(held.heldTaps[0].target, "ui:A/B.c");
    EXPECT_DOUBLE_EQ(held.heldTaps[0].wait, 2.5);
    // A click at a window point, plain or held, arrives for the window to make.
    ASSERT_TRUE(script.Parse(R"({"format":"input/1","frames":[{"frame":6,"click":[270.5,820]},
        {"frame":7,"click":[10,20],"wait":30}]})",
                             "clicks.json"));
    const InputFrame click = FrameOf(script, 6);
    ASSERT_EQ(click.clicks.size(), 1u);
    EXPECT_EQ(click.clicks[0].x, 270.5f);
    EXPECT_EQ(click.clicks[0].y, 820.f);
    // Zero stands for a click without a wait.
    EXPECT_EQ(click.clicks[0].wait, 0.0);
    EXPECT_FALSE(click.Empty());
    // Frame 7 is read twice and gives its click both times, so reading a frame does not use up its
    // events.
    ASSERT_EQ(FrameOf(script, 7).clicks.size(), 1u);
    EXPECT_DOUBLE_EQ(FrameOf(script, 7).clicks[0].wait, 30.0);
    ASSERT_TRUE(script.Parse(R"({"format":"input/1","frames":[
        {"frame":120,"axis":[0,1]}, {"frame":300,"axis":[0,0]},
        {"frame":310,"tap":"ui:Ui_Battle/BattleForm.btnPause"}, {"frame":311,"key":"Escape"}]})",
                             "pilot.json"));

    InputFrame press = FrameOf(script, 311);
    EXPECT_EQ(press.keysDown, std::vector<std::string>{"Escape"});
    EXPECT_TRUE(press.keysUp.empty());
    // One key entry at 311 makes two events, down at 311 and up at 312. That is why LastFrame is
    // 312 although the last entry says 311.
    InputFrame up = FrameOf(script, 312);
    EXPECT_TRUE(up.keysDown.empty());
    EXPECT_EQ(up.keysUp, std::vector<std::string>{"Escape"});
    EXPECT_TRUE(FrameOf(script, 313).Empty());
    EXPECT_EQ(script.LastFrame(), 312);
}

TEST(ScriptedInput, BrokenScriptFailsWithPathAndPositionAndKeepsOldScript) {
    struct Case {
        const char* text;
        // Text the error must contain besides the script's path: a byte position for broken JSON,
        // otherwise the entry's index or the offending field.
        const char* where;
    };
    // Entries may share a frame but may not go back, so frame 0 after frame 1 is refused at
    // frames[1]. The two large axis values fail at different stages: 1e400 is beyond a double and
    // is reported by its number text, while 1e300 fits a double but exceeds a float's limit of
    // about 3.4e38, so the axis check reports it.
    const Case cases[] = {
        {R"({"format":"input/1","frames":[{"frame":1,"key":"A"},]})", "at byte"},
        {R"({"format":"input/2","frames":[]})", "format"},
        {R"({"format":"input/1"})", "frames"},
        {R"({"format":"input/1","frames":[{"frame":1,"key":"A"},{"frame":0,"key":"B"}]})", "frames[1]"},
        {R"({"format":"input/1","frames":[{"frame":5,"axis":[1]}]})", "frames[0]: \"axis\""},
        {R"({"format":"input/1","frames":[{"frame":5,"axis":[1e400,0]}]})", "1e400"},
        {R"({"format":"input/1","frames":[{"frame":5,"axis":[1e300,0]}]})", "frames[0]: \"axis\""},
        {R"({"format":"input/1","frames":[{"frame":5,"jump":true}]})", "jump"},
        {R"({"format":"input/1","frames":[{"frame":5}]})", "frames[0]"},
        {R"({"format":"input/1","frames":[{"frame":5,"tap":"ui:A/B.c","wait":0}]})", "frames[0]: \"wait\""},
        {R"({"format":"input/1","frames":[{"frame":5,"tap":"ui:A/B.c","wait":-2}]})", "frames[0]: \"wait\""},
        {R"({"format":"input/1","frames":[{"frame":5,"tap":"ui:A/B.c","wait":"10"}]})",
         "frames[0]: \"wait\""},
        {R"({"format":"input/1","frames":[{"frame":1,"key":"A"},{"frame":5,"key":"B","wait":3}]})",
         "frames[1]: \"wait\" needs one \"tap\" or \"click\""},
        {R"({"format":"input/1","frames":[{"frame":5,"tap":"ui:A/B.c","click":[1,2],"wait":3}]})",
         "frames[0]: \"wait\" needs one"},
        {R"({"format":"input/1","frames":[{"frame":5,"click":[1]}]})", "frames[0]: \"click\""},
        {R"({"format":"input/1","frames":[{"frame":5,"click":[-1,4]}]})", "frames[0]: \"click\""},
        {R"({"format":"input/1","frames":[{"frame":5,"click":["1",4]}]})", "frames[0]: \"click\""},
        {R"({"format":"input/1","frames":[{"frame":5,"touch":[3]}]})", "frames[0]: \"touch\""},
        {R"({"format":"input/1","frames":[{"frame":5,"touch":[3,-1]}]})", "frames[0]: \"touch\""},
        {R"({"format":"input/1","frames":[{"frame":5,"open":""}]})", "frames[0]: \"open\""},
        {R"({"format":"input/1","frames":[{"frame":1,"key":"A"},{"frame":5,"open":"NoSuchForm"}]})",
         "frames[1]: \"open\" names no form: \"NoSuchForm\""},
    };
    ScriptedInput script;
    // The parser asks this callback whether a form name exists, so an unknown form fails at parse
    // time and not when its frame comes.
    script.SetOpenNames([](std::string_view name) { return name != "NoSuchForm"; });
    // The one entry that has to survive every failed parse below.
    script.AddKey(2, "Space");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FileResult r = script.Parse(c.text, "scripts/pilot.json");
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("scripts/pilot.json"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
        // Some cases hold a good entry before the bad one. Had the parser stored entries as it
        // went, the count would no longer be 1.
        EXPECT_EQ(script.EntryCount(), 1u);
    }
    EXPECT_FALSE(script.Load("/no/such/pilot.json"));
}

TEST(ScriptedInput, ATouchPressesThePointerThereForOneFrameAndAnOpenNamesItsForm) {
    ScriptedInput script;
    ASSERT_TRUE(script.Parse(R"({"format":"input/1","frames":[{"frame":10,"touch":[540,960.5]},
        {"frame":10,"open":"RecruitForm"}]})",
                             "touch.json"));
    // One touch entry fills three things on its frame: the touch tap, the pointer position and a
    // button press. The open entry for the same frame lands in the same InputFrame.
    const InputFrame down = FrameOf(script, 10);
    ASSERT_EQ(down.touchTaps.size(), 1u);
    EXPECT_EQ(down.touchTaps[0].x, 540.f);
    EXPECT_EQ(down.touchTaps[0].y, 960.5f);
    ASSERT_TRUE(down.pointerX && down.pointerY);
    EXPECT_EQ(*down.pointerX, 540.f);
    ASSERT_EQ(down.pointerButtons.size(), 1u);
    EXPECT_TRUE(down.pointerButtons[0].down);
    EXPECT_EQ(down.opens, std::vector<std::string>{"RecruitForm"});
    // The release comes one frame later by itself and carries no second tap, so code counting
    // touchTaps sees one touch.
    const InputFrame up = FrameOf(script, 11);
    ASSERT_EQ(up.pointerButtons.size(), 1u);
    EXPECT_FALSE(up.pointerButtons[0].down);
    EXPECT_TRUE(up.touchTaps.empty());
    EXPECT_EQ(script.LastFrame(), 11);
}
