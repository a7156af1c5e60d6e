#include "render/WindowControls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "RenderTestSupport.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/TouchJoystick.h"
#include "framework/BaseComponent.h"
#include "render/WindowInput.h"
#include "uikit/GComponent.h"

namespace {

using rendertest::RenderHarness;

const char* ButtonPackage = R"({"format":"uipkg/1","name":"Ui_Pad","items":[
  {"name":"PadForm","type":"component","size":[1080,1920],"children":[
     {"name":"bg","type":"image","size":[1080,1920]},
     {"name":"btnGo","type":"button","xy":[300,1200],"size":[480,160],"title":"Go"}]}]})";

// The window's input over a script, read by the engine's input in the input phase.
struct ControlsHarness : RenderHarness {
    engine::ScriptedInput* script = nullptr;
    std::unique_ptr<render::WindowInput> windowInput;
    engine::Input input;
    render::WindowControls controls;

    explicit ControlsHarness(int width = 540, int height = 960)
        : RenderHarness(width, height), windowInput(MakeInput(script)), input(windowInput.get()),
          controls(*windowInput, renderer) {
        input.Attach(engine);
    }
    static std::unique_ptr<render::WindowInput> MakeInput(engine::ScriptedInput*& script) {
        auto scripted = std::make_unique<engine::ScriptedInput>();
        script = scripted.get();
        return std::make_unique<render::WindowInput>(std::move(scripted));
    }

    void Send(const SDL_Event& e) { controls.Handle(e, engine); }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        Send(e);
    }
    void Click(float x, float y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        Send(e);
        e.type = SDL_MOUSEBUTTONUP;
        Send(e);
    }
};

TEST(WindowControls, AClickAtAButtonsProjectedCentreFiresTheHandlerThatStageTapFires) {
    ControlsHarness h(600, 960); // wider than the screen: a border on each side
    h.stage.Packages().AddPackage(std::string_view(ButtonPackage), "Assets/Test/", nullptr,
                                  "Ui_Pad_fui.bytes");
    uikit::UIPanel& panel = h.AddPanel("Ui_Pad", "PadForm");
    std::vector<std::string> fired;
    panel.Root()->ChildByPath("btnGo")->AddClick([&] { fired.push_back("go"); });
    h.Render();

    const auto& items = h.renderer.LastStage();
    auto go = std::find_if(items.begin(), items.end(),
                           [](const render::UiItem& i) { return i.path == "Ui_Pad/PadForm.btnGo"; });
    ASSERT_NE(go, items.end());
    const float cx = go->x + go->w * 0.5f, cy = go->y + go->h * 0.5f;
    EXPECT_NEAR(cx, 30.f + 540.f * 0.5f, 1.f); // the button is centred on the screen

    h.Click(cx, cy);
    EXPECT_TRUE(fired.empty()); // taps arrive with the frame's input
    h.engine.Frames().Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"go"}));
    EXPECT_TRUE(h.input.PointerPressed(0) || h.input.PointerReleased(0));

    // The same point of the stage, tapped as tests do, reaches the same handler.
    const render::Point stagePoint = h.renderer.LastFit().ToStage(cx, cy, h.stage.Scaler().ScaleFactor());
    EXPECT_TRUE(h.stage.Tap(stagePoint.x, stagePoint.y));
    EXPECT_EQ(fired, (std::vector<std::string>{"go", "go"}));

    // A click on the border beside the screen taps nothing.
    h.Click(10.f, cy);
    h.engine.Frames().Step();
    EXPECT_EQ(fired.size(), 2u);
}

TEST(WindowControls, AScriptsClicksAtWindowPointsAreAPersonsAndHeldOnesWaitTheirTurnAndTheirTarget) {
    ControlsHarness h(600, 960);
    h.windowInput->SetFit([&h] { return h.renderer.LastFit(); });
    double now = 0.0;
    h.windowInput->SetClock([&now] { return now; });
    h.stage.Packages().AddPackage(std::string_view(ButtonPackage), "Assets/Test/", nullptr,
                                  "Ui_Pad_fui.bytes");
    uikit::UIPanel& panel = h.AddPanel("Ui_Pad", "PadForm");
    std::vector<std::string> fired;
    uikit::GObject* go = panel.Root()->ChildByPath("btnGo");
    go->AddClick([&] { fired.push_back("go"); });
    h.Render();
    // The button's centre in the window: 30 px of border, then the screen at half size.
    const float cx = 30.f + (300.f + 240.f) * 0.5f, cy = (1200.f + 80.f) * 0.5f;
    ASSERT_TRUE(h.script->Parse(fmt::format(R"({{"format":"input/1","frames":[
        {{"frame":2,"click":[{0},{1}]}}, {{"frame":3,"click":[{0},{1}],"wait":5}},
        {{"frame":3,"click":[{0},{1}],"wait":5}}, {{"frame":3,"click":[5,5],"wait":1}}]}})",
                                            cx, cy),
                                "clicks.json"));
    engine::MemorySink log;
    engine::ScopedSink sink(log);
    h.engine.Frames().Step(); // frame 1: nothing
    go->SetEnabled(false);
    h.engine.Frames().Step(); // frame 2: a plain click lands on whatever is there, here nothing
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Input click at (300, 640): nothing there takes it."));
    EXPECT_TRUE(h.input.PointerReleased(0)) << "a click is the left button going down and up";
    h.engine.Frames().Step(); // frame 3: the held ones wait for the button
    EXPECT_EQ(h.windowInput->HeldClickCount(), 3u);
    go->SetEnabled(true);
    h.engine.Frames().Step();
    EXPECT_EQ(fired, (std::vector<std::string>{"go"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Input click at (300, 640) on PadForm.btnGo."));
    h.engine.Frames().Step(); // the second one's turn: a frame after the first landed
    EXPECT_EQ(fired, (std::vector<std::string>{"go", "go"}));
    // The last one's point is on the border beside the screen: it gives up when its wait is over.
    now = 0.5;
    h.engine.Frames().Step();
    EXPECT_EQ(h.windowInput->HeldClickCount(), 1u);
    now = 2.0;
    h.engine.Frames().Step();
    EXPECT_EQ(h.windowInput->HeldClickCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Input click at (5, 5): outside the game's screen."));
    EXPECT_EQ(fired.size(), 2u);
}

TEST(WindowControls, DirectionKeysSteerTheJoystickLikeAScriptedAxis) {
    ControlsHarness h;
    engine::GameObject& go = h.world.CreateObject("InputManager");
    auto& joystick = go.AddComponent<engine::TouchJoystick>();
    h.script->AddAxis(1, 0.f, -1.f);
    h.engine.Frames().Step();
    EXPECT_FLOAT_EQ(joystick.AxisY(), -1.f); // the script's axis

    h.Key(SDLK_w, true);
    h.Key(SDLK_d, true);
    h.engine.Frames().Step();
    EXPECT_NEAR(joystick.AxisX(), 0.7071f, 1e-3f);
    EXPECT_NEAR(joystick.AxisY(), 0.7071f, 1e-3f);
    h.Key(SDLK_w, false);
    h.Key(SDLK_RIGHT, false); // the arrow and the letter are the same direction
    h.engine.Frames().Step();
    EXPECT_FLOAT_EQ(joystick.AxisX(), 0.f);
    EXPECT_FLOAT_EQ(joystick.AxisY(), 0.f);
}

TEST(WindowControls, EscapeIsTheBackKeyAndTheFunctionKeysToggleTheOverlays) {
    ControlsHarness h;
    h.Key(SDLK_ESCAPE, true);
    h.engine.Frames().Step();
    EXPECT_TRUE(h.input.KeyPressed("Escape"));
    h.Key(SDLK_ESCAPE, false);
    h.engine.Frames().Step();
    EXPECT_TRUE(h.input.KeyReleased("Escape"));

    EXPECT_FALSE(h.renderer.ShowsNavigation());
    h.Key(SDLK_F1, true);
    EXPECT_TRUE(h.renderer.ShowsNavigation());
    h.Key(SDLK_F1, false);
    h.Key(SDLK_F1, true);
    EXPECT_FALSE(h.renderer.ShowsNavigation());
    EXPECT_FALSE(h.renderer.ShowsLog());
    h.Key(SDLK_F2, true);
    EXPECT_TRUE(h.renderer.ShowsLog());
}

TEST(WindowControls, PPausesAndResumesTheGameAndClosingAsksToQuit) {
    ControlsHarness h;
    auto& base = h.world.CreateObject("GameFramework").AddComponent<fw::BaseComponent>();
    // A pause of the game's own (a skill choice) is no pause of the window's: no mark.
    base.PauseGame();
    EXPECT_FALSE(h.renderer.WindowPaused());
    base.ResumeGame();
    h.Key(SDLK_p, true);
    EXPECT_TRUE(base.IsGamePaused());
    EXPECT_TRUE(h.renderer.WindowPaused());
    EXPECT_FLOAT_EQ(h.engine.Frames().TimeScale(), 0.f);
    h.Key(SDLK_p, false);
    h.Key(SDLK_p, true);
    EXPECT_FALSE(base.IsGamePaused());
    EXPECT_FALSE(h.renderer.WindowPaused());
    EXPECT_FLOAT_EQ(h.engine.Frames().TimeScale(), 1.f);

    EXPECT_FALSE(h.controls.CloseRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    h.Send(close);
    EXPECT_TRUE(h.controls.CloseRequested());
}

} // namespace
