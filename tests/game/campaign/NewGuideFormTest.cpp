// The guide form over the shipped package: how each kind of step completes (and what leaves it open),
// a completion that comes twice in one frame, the authored positions on two screens, the finger that
// waits in real time while the game is paused, and a target the open form lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/TouchJoystick.h"
#include "framework/BaseComponent.h"
#include "game/campaign/NewGuideForm.h"
#include "game/campaign/NewGuideManager.h"
#include "game/core/InputManager.h"
#include "game/data/DRNewGuide.h"
#include "game/data/DataTableExtension.h"
#include "support/FormsHarness.h"
#include "uikit/GComponent.h"
#include "uikit/Transition.h"

namespace game {
namespace guideformtest {

// The row, the form data and the expected log texts share this id. The missing-target test spells
// 500 out inside its two error strings, so a new value has to be changed there too.
constexpr int StepId = 500;

struct NewGuideFormTest : ::testing::Test {
    uitest::FormsHarness f{false};
    NewGuideManager& guide = NewGuideManager::Instance();

    // The manager is a singleton that outlives the fixture. The destructor body runs before the
    // members are destroyed, so the harness still exists while the manager is cleared.
    ~NewGuideFormTest() override { guide.Clear(); }

    // One step of the kind over the tips form, whose child "inexactEnunciation.content" is the target.
    void AddStep(NewGuideType type, const std::string& show, const std::string& valid, float delay = 0.f,
                 const std::string& complete = "") {
        fw::DataTableComponent* tables = GameEntry::DataTable();
        // Dropping the table first lets a test call AddStep repeatedly with the same id, as the
        // case loop does: the new row replaces the old one.
        tables->DestroyTable<DRNewGuide>();
        auto* table = tables->CreateTable<DRNewGuide>();
        // One tab-separated row with an empty leading cell, so the order of the pieces is the
        // column order. The completion condition, shown target and valid target sit in the middle
        // and the delay comes last: 0.5f is written as "0.500000". The finger test relies on the
        // "300,300" and "10,20" cells.
        const std::string line = "\t" + std::to_string(StepId) + "\tstep\t1\t" +
                                 std::to_string(static_cast<int>(type)) + "\t0\t0\t0\t\t" + complete + "\t" +
                                 show + "\t" + valid +
                                 "\tCloseForm,NewGuideForm\tTrue\t1001\t0,100\t1\t0,0\t" +
                                 "10000\t0\t300,300\t10,20\t" + std::to_string(delay);
        // A failed ASSERT leaves just this helper, not the calling test, which then goes on
        // without the row.
        ASSERT_TRUE(table->AddRowText(line, nullptr)) << table->LastError();
    }
    void AddStep(NewGuideType type, float delay = 0.f) {
        // The table form of the path: the form's name, then the child path with commas. Target()
        // looks up the same child with dots.
        const std::string path = "TipsForm,inexactEnunciation,content";
        AddStep(type, path, path, delay);
    }
    NewGuideForm* Start() {
        // The tips form opens first so that the step's target exists by the time the guide form
        // opens.
        f.Open<FGuiForm>(UIFormId::TipsForm);
        return f.Open<NewGuideForm>(UIFormId::NewGuideForm,
                                    std::any(NewGuideFormData{VONewGuideInfo(StepId)}));
    }
    uikit::GObject* Target() {
        // The form is looked up and used at once, so the tips form must be open at this point.
        return UIExtension::GetUIForm(f.h.ui, UIFormId::TipsForm)
            ->UI->FindByPath("inexactEnunciation.content");
    }
    void Click(NewGuideForm& form, const char* path) {
        uikit::GObject* object = form.UI->FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        object->FireClick();
    }
    // A press, then its release in the next input frame.
    static void Release(engine::Input& input) {
        engine::InputFrame press;
        press.pointerButtons.push_back({0, true});
        input.Apply(press);
        engine::InputFrame release;
        release.pointerButtons.push_back({0, false});
        input.Apply(release);
    }
    // Counts exact matches in the info log since it was last cleared; each comparison adds 0 or 1.
    // A step completed twice therefore shows as 2.
    int Completions() const {
        int count = 0;
        for (const std::string& text : f.h.log.TextsAt(engine::LogLevel::Info))
            count += text == "完成引导：" + std::to_string(StepId);
        return count;
    }
    bool Completed() {
        // The frame lets a pending completion and the closing of the form take effect. Exactly one
        // log line is required, so a double completion fails as well as a missing one.
        f.h.Step();
        return Completions() == 1 && !f.IsOpen(UIFormId::NewGuideForm);
    }
};

TEST_F(NewGuideFormTest, EachKindOfStepCompletesOnlyByItsOwnInput) {
    struct Case {
        const char* name;
        NewGuideType type;
        std::function<void(NewGuideFormTest&, NewGuideForm&, engine::Input&)> input;
        bool completes;
    };
    const auto release = [](NewGuideFormTest&, NewGuideForm&, engine::Input& input) { Release(input); };
    const auto target = [](NewGuideFormTest& t, NewGuideForm&, engine::Input&) { t.Target()->FireClick(); };
    const auto skip = [](NewGuideFormTest& t, NewGuideForm& form, engine::Input&) {
        t.Click(form, "closeBtn");
    };
    const auto mask = [](NewGuideFormTest& t, NewGuideForm& form, engine::Input&) {
        t.Click(form, "window.mask");
    };
    const auto root = [](NewGuideFormTest&, NewGuideForm& form, engine::Input&) { form.UI->FireClick(); };
    // The rows that expect false feed a step an input that completes another kind, or the same
    // kind set up differently: a release leaves a soft click with a target open, though it
    // completes one without a target.
    const std::vector<Case> cases = {
        {"hard click, valid target", NewGuideType::HARD_CLICK, target, true},
        {"hard click, mask", NewGuideType::HARD_CLICK, mask, false},
        {"hard click, skip", NewGuideType::HARD_CLICK, skip, true},
        {"hard click, release", NewGuideType::HARD_CLICK, release, false},
        {"soft click with a target, release", NewGuideType::SOFT_CLICK, release, false},
        {"soft click with a target, valid target", NewGuideType::SOFT_CLICK, target, true},
        {"special 1, root", NewGuideType::SPECIAL_GUIDE_1, root, true},
        {"special 1, valid target", NewGuideType::SPECIAL_GUIDE_1, target, false},
        {"special 2, root", NewGuideType::SPECIAL_GUIDE_2, root, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddStep(c.type);
        guide.Clear();
        // A fresh input for each case, so no button state carries over from the case before.
        engine::Input input{nullptr};
        NewGuideForm* form = Start();
        ASSERT_NE(form, nullptr);
        c.input(*this, *form, input);
        f.h.Step();
        EXPECT_EQ(Completions(), c.completes ? 1 : 0);
        EXPECT_EQ(f.IsOpen(UIFormId::NewGuideForm), !c.completes);
        // After a completing case the guide form is already closed, and this call then has nothing
        // to close.
        UIExtension::CloseUIForm(f.h.ui, UIFormId::NewGuideForm);
        UIExtension::CloseUIForm(f.h.ui, UIFormId::TipsForm);
        f.h.Step();
        // Completions reads the whole log. Without this, the second case, which expects 0, would
        // still count the first case's line and get 1.
        f.h.log.Clear();
    }
}

TEST_F(NewGuideFormTest, AHardClickOnTheMaskReplaysTheZoomIn) {
    AddStep(NewGuideType::HARD_CLICK);
    NewGuideForm* form = Start();
    ASSERT_NE(form, nullptr);
    uikit::Transition* zoom = form->UI->ComponentByPath("window.mask")->GetTransition("t2");
    // Stopping the transition first means that IsPlaying below can be true only if the click
    // started it again.
    zoom->Stop();
    Click(*form, "window.mask");
    EXPECT_TRUE(zoom->IsPlaying());
    EXPECT_TRUE(form->UI->ComponentByPath("window.mask")->Touchable());
}

TEST_F(NewGuideFormTest, ASoftClickWithoutATargetCompletesOnAnyRelease) {
    AddStep(NewGuideType::SOFT_CLICK, "", "");
    engine::Input input{nullptr};
    NewGuideForm* form = Start();
    ASSERT_NE(form, nullptr);
    // Three frames without input show that the step does not complete by itself before the
    // release.
    f.h.Step(3);
    EXPECT_EQ(Completions(), 0);
    EXPECT_FALSE(form->UI->ComponentByPath("window.mask")->Touchable());
    Release(input);
    EXPECT_TRUE(Completed());
}

TEST_F(NewGuideFormTest, ASpecialStepTwoCompletesOnTheJoysticksMoveStart) {
    AddStep(NewGuideType::SPECIAL_GUIDE_2, "", "");
    engine::GameObject& object = f.h.engine.GetWorld().CreateObject("Input");
    object.AddComponent<engine::TouchJoystick>();
    auto& manager = object.AddComponent<InputManager>();
    NewGuideForm* form = Start();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->UI->ControllerAt(0)->SelectedIndex(), 2);
    // The event is raised directly, so no touch has to be simulated on the joystick.
    manager.OnMoveStart().Invoke("test");
    EXPECT_TRUE(Completed());
}

TEST_F(NewGuideFormTest, ALongTapStepCompletesWhenItsConditionHolds) {
    AddStep(NewGuideType::HARD_LONG_TAP, "", "", 0.f, "[OpenForm,MaskForm]");
    engine::Input input{nullptr};
    NewGuideForm* form = Start();
    ASSERT_NE(form, nullptr);
    // The button goes down and is not released. The press alone leaves the step open, because
    // MaskForm, named in the row's condition, is not open yet.
    engine::InputFrame press;
    press.pointerButtons.push_back({0, true});
    input.Apply(press);
    f.h.Step();
    EXPECT_EQ(Completions(), 0);
    EXPECT_EQ(form->UI->ComponentByPath("window")->GetController("CtrlDialog")->SelectedIndex(), 1);
    f.Open<FGuiForm>(UIFormId::MaskForm);
    EXPECT_TRUE(Completed());
}

TEST_F(NewGuideFormTest, ATargetClickAndASkipInOneFrameCompleteTheStepOnce) {
    AddStep(NewGuideType::HARD_CLICK);
    NewGuideForm* form = Start();
    ASSERT_NE(form, nullptr);
    // Both completions come before any frame is stepped. The tips form stays open afterwards, so a
    // count of 0 shows that the guide form removed its own listener from the target.
    Target()->FireClick();
    form->CompleteGuide();
    EXPECT_TRUE(Completed());
    EXPECT_EQ(Target()->ClickListenerCount(), 0);
}

TEST_F(NewGuideFormTest, AuthoredHeightsShrinkOnlyOnScreensWiderThanTheDesign) {
    const struct {
        int width, height;
        float y;
    } cases[] = {{1080, 1920, 82.05f}, {1080, 2400, 100.f}};
    for (const auto& c : cases) {
        // GetAdapterPos receives just the position; the screen made here is what differs between
        // the cases. At 1080x1920 a height of 100 becomes about 82.05, at 1080x2400 it stays 100,
        // and x is unchanged in both.
        engine::Screen screen(c.width, c.height);
        const engine::Vector2 at = NewGuideForm::GetAdapterPos({40.f, 100.f});
        EXPECT_FLOAT_EQ(at.x, 40.f);
        EXPECT_NEAR(at.y, c.y, 0.01f) << c.width << "x" << c.height;
    }
}

TEST_F(NewGuideFormTest, TheFingerShowsAfterItsDelayInRealTimeWhileTheGameIsPaused) {
    AddStep(NewGuideType::HARD_CLICK, 0.5f);
    GameEntry::Base()->PauseGame();
    NewGuideForm* form = Start();
    ASSERT_NE(form, nullptr);
    uikit::GObject* hand = form->UI->FindByPath("window.hand");
    uikit::GObject* circle = form->UI->FindByPath("window.mask.pointCircle");
    // With a delay of 0.5 seconds the finger is still hidden at 0.4 and visible at 0.4 + 0.2 =
    // 0.6, although the game stays paused throughout.
    f.Seconds(0.4f);
    EXPECT_FALSE(hand->Visible());
    f.Seconds(0.2f);
    EXPECT_TRUE(hand->Visible());
    EXPECT_TRUE(circle->Visible());
    EXPECT_FLOAT_EQ(circle->Width(), 300.f);
    // The target's centre in the circle's space, moved by the step's offset.
    uikit::GObject* target = Target();
    // X and Y are relative to an object's parent, so the centre is converted from the space of the
    // target's parent to that of the circle's parent before the two are compared.
    const engine::Vector2 centre = target->Parent()->ToSpaceOf(
        {target->X() + target->Width() / 2.f, target->Y() + target->Height() / 2.f}, circle->Parent());
    EXPECT_FLOAT_EQ(circle->X(), centre.x + 10.f);
    EXPECT_FLOAT_EQ(circle->Y(), centre.y + 20.f);
    GameEntry::Base()->ResumeGame();
}

TEST_F(NewGuideFormTest, ATargetTheOpenFormLacksIsLoggedWithItsPathAndTheStepStillSkips) {
    // The tips form is open but has no such child. The logged path is the cell without the form's
    // name, joined with dots: "main.nope".
    AddStep(NewGuideType::HARD_CLICK, "TipsForm,main,nope", "TipsForm,main,nope");
    NewGuideForm* form = Start();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ShowTarget(), nullptr);
    const std::vector<std::string> errors = f.h.log.TextsAt(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "GuideId =500 找不到对应的引导目标!--main.nope"),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "引导配置id=500中找不到指定引导目标，请检查配置！"),
              errors.end());
    Click(*form, "closeBtn");
    EXPECT_TRUE(Completed());
}

TEST_F(NewGuideFormTest, AFormClosedOtherwiseCompletesNothing) {
    AddStep(NewGuideType::HARD_CLICK);
    ASSERT_NE(Start(), nullptr);
    // Closing the form from outside is neither a skip nor a click on the target: no completion is
    // logged, yet the listener on the still open tips form must be gone.
    UIExtension::CloseUIForm(f.h.ui, UIFormId::NewGuideForm);
    f.h.Step();
    EXPECT_EQ(Completions(), 0);
    EXPECT_EQ(Target()->ClickListenerCount(), 0);
}

} // namespace guideformtest
} // namespace game
