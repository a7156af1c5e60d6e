// The language debugger window and the test-scene scripts that carry real logic.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/debug/ChangeLanguageDebuggerWindow.h"
#include "game/debug/EffectCollisionPlayTest.h"
#include "game/debug/Fps_Display.h"
#include "game/debug/TestMotion.h"
#include "game/debug/TestProfile.h"
#include "game/debug/TestSound.h"
#include "game/debug/TestUIRecast.h"
#include "support/EntryHarness.h"
#include "uikit/Stage.h"
#include "uikit/UIPanel.h"

namespace game {
namespace {

// Drives small debug scripts through their own entry points or by stepping frames, then reads the
// outcome from their fields, from the components they act on or from the log. Tests that need
// objects build their own EntryHarness and create the objects in its world, while formulas such as
// FormatBytes and Step are called without one. Where framework components are needed, they are
// attached to one root object first, then GameEntry. Input is simulated: a frame of key or pointer
// changes is applied to a local Input, which is then handed to the script.
TEST(ChangeLanguageDebuggerWindowTest, AButtonSetsAndSavesTheLanguageAndTheNextUpdateRestartsOnce) {
    test::EntryHarness h;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("GameFramework");
    root.AddComponent<fw::BaseComponent>();
    root.AddComponent<fw::EventComponent>();
    auto& localization = root.AddComponent<fw::LocalizationComponent>();
    auto& setting = root.AddComponent<fw::SettingComponent>();
    root.AddComponent<GameEntry>();
    auto& window = root.AddComponent<ChangeLanguageDebuggerWindow>();

    ASSERT_EQ(ChangeLanguageDebuggerWindow::Buttons().size(), 3u);
    // An unknown button name is refused with false and must not ask for a restart.
    EXPECT_FALSE(window.PressButton("Klingon"));
    EXPECT_FALSE(window.m_NeedRestart);

    ASSERT_TRUE(window.PressButton("Chinese Traditional"));
    EXPECT_EQ(localization.Language(), fw::Language::ChineseTraditional);
    // The button label has a space, but the saved value is the name of the language without one,
    // so the two strings are not interchangeable.
    EXPECT_EQ(setting.GetString(ChangeLanguageDebuggerWindow::LanguageSettingKey), "ChineseTraditional");
    EXPECT_TRUE(window.m_NeedRestart);

    int restarts = 0;
    h.framework->SetRestartHandler([&] { ++restarts; });
    // The press only sets a flag. The restart is asked for in the next update, which also clears
    // the flag, so one press gives one restart.
    window.OnFrameUpdate();
    EXPECT_FALSE(window.m_NeedRestart);
    window.OnFrameUpdate(); // nothing asked any more: no second restart
    // Stepping frames lets the framework carry out what was asked; a restart asked for twice would
    // have its chance to show in the two counters.
    h.engine.Frames().StepFrames(3);
    EXPECT_EQ(h.framework->RestartCount(), 1);
    EXPECT_EQ(restarts, 1);
}

// The unit is picked from the exact byte count, before rounding. One byte short of a megabyte is
// 1048575 / 1024 = 1023.999 KB, which rounds to 1024.00 but stays in KB. The largest 64-bit value
// rounds the same way to 16.00 EB.
TEST(TestProfileTest, MemoryIsShownInBytesBelowAKibibyteAndWithTwoDecimalsAbove) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1024ull * 1024 - 1, "1024.00 KB"},
        {1024ull * 1024 * 5 / 2, "2.50 MB"},
        {1024ull * 1024 * 1024 * 3, "3.00 GB"},
        {1ull << 40, "1.00 TB"},
        {1ull << 50, "1.00 PB"},
        {1ull << 62, "4.00 EB"},
        {UINT64_MAX, "16.00 EB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestProfile::FormatBytes(c.bytes), c.text) << c.bytes;
    // The first argument is the memory used by resources and the second the memory taken by the
    // application, one line of text for each.
    EXPECT_EQ(TestProfile::MemoryText(512, 2048), "当前资源已使用内存:512 B\n应用已占用内存:2.00 KB");
}

TEST(TestProfileTest, TheProfileHidesItsObjectWhenItStarts) {
    test::EntryHarness h;
    engine::GameObject& go = h.engine.GetWorld().CreateObject("Profile");
    go.AddComponent<TestProfile>();
    // The object is created active; the script switches it off when it starts, which happens
    // within this first frame.
    h.engine.Frames().StepFrames(1);
    EXPECT_FALSE(go.ActiveSelf());
}

// Frames and time add up until at least 0.1 s has passed; then the rate is frames divided by time,
// and both start again from zero.
TEST(FpsDisplayTest, TheRateIsWorkedOutEveryTenthOfASecondOfRealTime) {
    test::EntryHarness h;
    auto& fps = h.engine.GetWorld().CreateObject("Fps").AddComponent<Fps_Display>();
    // Steps of 1/32 s, exact in binary: the fourth one reaches the tenth of a second.
    for (int i = 0; i < 3; ++i)
        fps.Tick(0.03125f);
    // Three steps make 0.09375 s, just short of the tenth, so the rate still has its starting
    // value.
    EXPECT_FLOAT_EQ(fps.m_FPS, 0.f);
    fps.Tick(0.03125f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 32.f); // 4 frames in 0.125 s
    // The 0.025 s by which the last period ran over is not carried on. If it were, these three
    // steps would reach 0.11875 s and already change the rate.
    for (int i = 0; i < 3; ++i)
        fps.Tick(0.03125f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 32.f) << "not recomputed before the next tenth";
    fps.Tick(0.0625f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 25.6f); // 4 frames in 0.15625 s
    // Searching backwards from position 0 can match at the start only, so this checks the prefix
    // and leaves the number open.
    EXPECT_EQ(fps.Text().rfind("FPS：", 0), 0u);

    fps.bOpenFPSDisplay = false;
    // A full second would be enough for a new rate, so the unchanged value shows that the switch
    // stops the calculation.
    fps.Tick(1.f);
    EXPECT_FLOAT_EQ(fps.m_FPS, 25.6f);
    EXPECT_EQ(fps.fontSize, 40);
}

// The blend factor is twice the frame time, held to at most 1. A frame of 0.1 s covers 0.2 of the
// 10 units, giving 2; a frame of 1 s would give a factor of 2 and is cut to 1, landing on the
// target.
TEST(TestMotionTest, EachFrameBlendsTowardTheTargetByTwiceTheFrameTime) {
    engine::Vector3 p = TestMotion::Step({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 0.1f);
    EXPECT_FLOAT_EQ(p.x, 2.f);
    EXPECT_FLOAT_EQ(TestMotion::Step({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 1.f).x, 10.f) << "never overshoots";

    test::EntryHarness h;
    engine::GameObject& target = h.engine.GetWorld().CreateObject("Target");
    target.GetTransform().SetPosition({0.f, 0.f, 4.f});
    engine::GameObject& mover = h.engine.GetWorld().CreateObject("Mover");
    auto& motion = mover.AddComponent<TestMotion>();
    motion.targetName = "Target";
    // A frame of 0.25 s halves the remaining distance: from 0 toward 4 gives 2, and the next call
    // goes from 2 to 3. The step always starts at the mover's present position.
    motion.Move(0.25f);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().z, 2.f);
    motion.Move(0.25f);
    EXPECT_FLOAT_EQ(mover.GetTransform().Position().z, 3.f);
}

TEST(TestSoundTest, AStartsASoloOfItsGroupAndDStopsIt) {
    test::EntryHarness h;
    engine::GameObject& root = h.engine.GetWorld().CreateObject("GameFramework");
    root.AddComponent<fw::BaseComponent>();
    root.AddComponent<fw::EventComponent>();
    nlohmann::json groups = nlohmann::json::array();
    for (const char* name : {"Master", "Music", "Sound", "EnvSound"})
        groups.push_back({{"name", name}, {"agents", 2}});
    // The groups reach the component as serialized fields while it is attached, and so does the
    // fade time of one second, which the 90 frames stepped below must outlast.
    const nlohmann::json fields = {{"groups", groups}, {"groupFadeSeconds", 1}};
    auto* sound =
        static_cast<fw::SoundComponent*>(&root.Attach(std::make_unique<fw::SoundComponent>(), &fields));
    root.AddComponent<GameEntry>();
    auto& script = h.engine.GetWorld().CreateObject("SoundTest").AddComponent<TestSound>();
    // The group named here is the one left playing; Master is spared too, as the checks after the
    // press show.
    script.soundGroup = "EnvSound";

    engine::Input input{nullptr};
    // Sends a whole key stroke: down, handled by the script, then up. Without the release the key
    // would still count as held at the next stroke.
    auto press = [&](const char* key) {
        engine::InputFrame down;
        down.keysDown = {key};
        input.Apply(down);
        script.HandleKeys(input);
        engine::InputFrame up;
        up.keysUp = {key};
        input.Apply(up);
    };
    press("A");
    EXPECT_TRUE(script.m_Solo);
    for (const char* other : {"Music", "Sound"})
        EXPECT_TRUE(sound->IsGroupFading(other)) << other;
    EXPECT_FALSE(sound->IsGroupFading("EnvSound"));
    EXPECT_FALSE(sound->IsGroupFading("Master"));
    h.engine.Frames().StepFrames(90); // the others are silent
    EXPECT_FALSE(sound->IsGroupFading("Music"));
    press("D");
    // The solo flag drops at once, while the other groups take time to fade back in.
    EXPECT_FALSE(script.m_Solo);
    EXPECT_TRUE(sound->IsGroupFading("Music"));
    EXPECT_FALSE(sound->IsGroupFading("EnvSound"));
}

// At 160, 160 from the top left the pointer lies in the panel, which starts at 100, 100, and in
// its button, which covers 150 to 250 across and 150 to 210 down. The label covers the same spot
// and comes later in the list, but it is not touchable and so must be missing from the log.
TEST(TestUIRecastTest, APointerPressLogsEveryInterfaceObjectUnderThePointerTopmostFirst) {
    engine::Screen screen(1080, 1920); // the screen of a phone, whatever earlier tests did to the default one
    test::EntryHarness h;
    uikit::Stage& stage = *uikit::Stage::ForEngine(h.engine);
    stage.Packages().AddPackage(
        std::string_view(
            R"({"format":"uipkg/1","name":"Ui_Cast","items":[{"name":"Screen","type":"component","size":[1080,1920],
      "children":[{"name":"back","type":"button","size":[1080,1920]},
                  {"name":"panel","type":"component","xy":[100,100],"size":[400,400],"children":[
                      {"name":"ok","type":"button","xy":[50,50],"size":[100,60]},
                      {"name":"label","type":"text","xy":[50,50],"size":[100,20],"touchable":false}]}]}]})"),
        "Assets/Test/", nullptr, "Cast_fui.bytes");
    engine::GameObject& form = h.engine.GetWorld().CreateObject("Form");
    form.AddComponent<uikit::UIPanel>().SetSource("Ui_Cast", "Screen");
    auto& script = form.AddComponent<TestUIRecast>();

    engine::Input input{nullptr};
    engine::InputFrame move;
    move.pointerX = 160.f;
    move.pointerY = 1920.f - 160.f; // the screen counts from the bottom, the interface from the top
    input.Apply(move);
    script.HandlePointer(input);
    EXPECT_FALSE(h.log.Contains(engine::LogLevel::Info, "raycastResult:")) << "no press yet";
    engine::InputFrame press;
    press.pointerButtons = {engine::PointerEvent{0, true}};
    input.Apply(press);
    script.HandlePointer(input);
    std::vector<std::string> hits;
    // Other Info lines may be in the log, so they are filtered out by prefix; the order of the
    // remaining lines is kept because it is part of the expectation.
    for (const std::string& line : h.log.TextsAt(engine::LogLevel::Info))
        if (line.rfind("raycastResult:", 0) == 0) hits.push_back(line);
    EXPECT_EQ(hits, (std::vector<std::string>{"raycastResult:ok", "raycastResult:panel", "raycastResult:back",
                                              "raycastResult:Screen"}));
}

TEST(EffectCollisionPlayTestTest, APlayerEnteringBreaksEveryMeshPieceAwayFromIt) {
    test::EntryHarness h;
    engine::World& world = h.engine.GetWorld();
    engine::GameObject& crate = world.CreateObject("Crate");
    auto& trigger = crate.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    auto& script = crate.AddComponent<EffectCollisionPlayTest>();
    // The pieces are children of the crate carrying a mesh renderer, one on each side, so their
    // bursts must differ in the sign of x.
    for (float x : {-1.f, 1.f}) {
        engine::GameObject& piece = world.CreateObject(x < 0 ? "left" : "right", &crate.GetTransform());
        piece.GetTransform().SetLocalPosition(engine::Vector3{x, 0.f, 0.f});
        piece.AddComponent<engine::MeshRenderer>();
    }
    // Both walkers are built alike except for name and tag, so a different outcome can come from
    // the tag alone. They start 5 units away, outside the trigger.
    auto walker = [&](const char* name, const char* tag, float z) -> engine::GameObject& {
        engine::GameObject& o = world.CreateObject(name);
        o.SetTag(tag);
        o.GetTransform().SetPosition(engine::Vector3{0.f, 0.f, z});
        o.AddComponent<engine::SphereCollider>();
        return o;
    };
    engine::GameObject& enemy = walker("Enemy", "Enemy", 5.f);
    engine::GameObject& player = walker("Hero", "Player", 5.f);
    h.engine.Frames().Step();
    EXPECT_EQ(script.m_Bursts, 0);

    enemy.GetTransform().SetPosition(engine::Vector3{0.f, 0.f, -0.5f});
    h.engine.Frames().StepFrames(2);
    EXPECT_EQ(script.m_Bursts, 0) << "only the player breaks it";

    player.GetTransform().SetPosition(engine::Vector3{0.f, 0.f, -0.5f});
    h.engine.Frames().StepFrames(2);
    // Asserted before the loop, because with an empty list the loop would check nothing and still
    // pass.
    ASSERT_EQ(script.m_Bursts, 2);
    ASSERT_EQ(script.m_LastBursts.size(), 2u);
    for (const auto& burst : script.m_LastBursts) {
        // The player stands at z -0.5, so the line from it to a piece is (-1, 0, 0.5) or (1, 0,
        // 0.5): x takes the side of the piece and z is positive. The length of 1 shows that the
        // direction is normalized.
        const float side = burst.piece == "left" ? -1.f : 1.f;
        EXPECT_GT(burst.direction.x * side, 0.f) << burst.piece;
        EXPECT_GT(burst.direction.z, 0.f) << burst.piece << ": away from the player";
        EXPECT_NEAR(burst.direction.Magnitude(), 1.f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(EffectCollisionPlayTest::StartSpeed(3.f), 7.f);
    // Even for a large argument the speed stays above zero.
    EXPECT_FLOAT_EQ(EffectCollisionPlayTest::StartSpeed(12.f), 1.f);
}

// Scenes refer to scripts by these strings, so changing a registered name would break the scenes
// that use it.
TEST(DebugRegistrationTest, ScenesCanPlaceTheDebugScriptsByName) {
    test::EntryHarness h;
    for (const char* name :
         {"GameMain.ChangeLanguageDebuggerWindow", "GameMain.TestMotion", "GameMain.TestProfile",
          "GameMain.Fps_Display", "GameMain.Testc", "GameMain.WoodenCrate", "GameMain.Ball"})
        EXPECT_TRUE(h.engine.Components().Contains(name)) << name;
}

} // namespace
} // namespace game
