// The teaching form over the shipped package: the spider page's button counting down in real time while
// the game is paused, refusing presses until usable, then resuming and closing; the monster tip's picture,
// its confirm button after 3 s that only closes; a second opening of the same form; the air-drop list.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "framework/BaseComponent.h"
#include "game/battle/ui/BattleTeachingForm.h"
#include "game/battle/ui/BattleTeachingFormPanels.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {
namespace teachingformtest {

constexpr float Frame = 1.f / 64.f;

// The completion action captures this rig and counts into it, so the rig has to stay in place for
// as long as a form may still call the action.
struct TeachingRig {
    uitest::UIHarness h;
    BattleTeachingForm* form = nullptr;
    int completions = 0;

    // Opens one page of the form. Without an action CompleteAction stays empty, and a button that
    // closes the form has to cope with that. With one, the action also resumes the game, so a test
    // can tell from the pause that it ran.
    void Open(int page, int imageId = 0, bool withAction = true) {
        BattleTeachingFormData data;
        data.ShowMode = page;
        data.ImageId = imageId;
        if (withAction)
            data.CompleteAction = [this] {
                ++completions;
                GameEntry::Base()->ResumeGame();
            };
        ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, UIFormId::BattleTeachingForm, std::any(data)).has_value());
        h.Step();
        form = dynamic_cast<BattleTeachingForm*>(UIExtension::GetUIForm(h.ui, UIFormId::BattleTeachingForm));
        ASSERT_NE(form, nullptr);
    }
    bool IsOpen() { return UIExtension::HasUIForm(h.ui, UIFormId::BattleTeachingForm); }
    void Seconds(float s) {
        // Rounds to the nearest frame: 1.05 s is 67.2 frames and runs 67, about 1.047 s.
        for (int i = 0; i < static_cast<int>(s / Frame + 0.5f); ++i)
            h.engine.Frames().Step(Frame);
    }
    // The result says that the click reached the stage's target, not that the button acted on it:
    // a press during the countdown also returns true.
    bool Press(const std::string& path) { return h.stage->Click("BattleTeachingForm." + path); }
    std::string Text(const std::string& path) {
        return dynamic_cast<uikit::TextField*>(form->UI->ChildByPath(path))->Text();
    }
};

TEST(BattleTeachingForm, TheSpiderPageCountsDownInRealTimeWhilePausedAndItsButtonThenResumesAndCloses) {
    TeachingRig rig;
    // Paused before the form opens, so a countdown that ran on scaled time would stay at three
    // seconds.
    GameEntry::Base()->PauseGame();
    rig.Open(BattleTeachingFormData::SpiderPage);
    EXPECT_EQ(rig.form->UI->ControllerAt(0)->SelectedIndex(), 4);
    EXPECT_TRUE(rig.form->UI->ChildByPath("panelHowToPlaySpider")->IsShown());
    EXPECT_FALSE(rig.form->UI->ChildByPath("panelMonsterTip")->IsShown());
    BattleTeachingFormButton* button = rig.form->SpiderPanel()->Button();
    ASSERT_NE(button, nullptr);
    const std::string text2 = "panelHowToPlaySpider.btnGet.text2";
    uikit::Controller* page =
        rig.form->UI->ChildByPath("panelHowToPlaySpider.btnGet")->AsCom()->GetController("btn_switch");
    EXPECT_EQ(rig.Text(text2), "(3s)");
    EXPECT_EQ(rig.Text("panelHowToPlaySpider.btnGet.text1"), "text_hint_Minigun_btn");
    // The extra 0.05 s puts this reading and the later ones just past a whole second, where one
    // frame more or less does not change the number shown.
    rig.Seconds(1.05f);
    EXPECT_EQ(rig.Text(text2), "(2s)");
    rig.Seconds(1.f);
    EXPECT_EQ(rig.Text(text2), "(1s)");
    // The button stays on page 0 while it counts, and it moves to UsablePage when the count is
    // over.
    EXPECT_EQ(page->SelectedIndex(), 0);
    EXPECT_TRUE(rig.Press("panelHowToPlaySpider.btnGet"));
    rig.h.Step();
    EXPECT_TRUE(rig.IsOpen()) << "a press while counting does nothing";
    EXPECT_EQ(rig.completions, 0);
    rig.Seconds(1.f);
    EXPECT_EQ(page->SelectedIndex(), BattleTeachingFormButton::UsablePage);
    EXPECT_TRUE(button->IsCanClick());
    // The end of the countdown does not resume the game. That waits for the press below, which
    // runs the completion action.
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused());
    EXPECT_TRUE(rig.Press("panelHowToPlaySpider.btnGet"));
    rig.h.Step(2);
    EXPECT_EQ(rig.completions, 1);
    EXPECT_FALSE(rig.IsOpen());
    EXPECT_FALSE(GameEntry::Base()->IsGamePaused());
    EXPECT_TRUE(rig.h.stage->LookupMisses().empty());
}

TEST(BattleTeachingForm, TheMonsterTipShowsItsPictureAndAConfirmButtonAfterThreeSecondsThatOnlyCloses) {
    TeachingRig rig;
    rig.Open(BattleTeachingFormData::MonsterTipPage, 1, false);
    BattleTeachingFormMonsterTipPanel* tip = rig.form->MonsterTipPanel();
    EXPECT_EQ(rig.form->UI->ControllerAt(0)->SelectedIndex(), 5);
    EXPECT_EQ(tip->Image()->Url(), CommonUtilityUI::GetLocalizationImgUrl("MonsterTip_1"));
    // Needed beside the comparison above, which would also pass if both addresses were empty.
    EXPECT_FALSE(tip->Image()->Url().empty()) << "the shipped tip picture";
    EXPECT_TRUE(rig.form->UI->TransitionAt(BattleTeachingForm::MonsterTipTransition)->IsPlaying());
    EXPECT_FALSE(tip->ConfirmButton()->Visible());
    EXPECT_TRUE(tip->CountDown()->Visible());
    EXPECT_EQ(tip->CountDownText()->Text(), "text_hint_MonsterTip_btn(3s)");
    // 2.5 s runs 160 frames and the next 0.6 s runs 38, about 3.09 s together, so the two readings
    // lie on either side of the three-second mark.
    rig.Seconds(2.5f);
    EXPECT_FALSE(tip->ConfirmButton()->Visible());
    rig.Seconds(0.6f);
    EXPECT_TRUE(tip->ConfirmButton()->Visible());
    EXPECT_FALSE(tip->CountDown()->Visible());
    EXPECT_TRUE(rig.Press("panelMonsterTip.confirmBtn"));
    rig.h.Step(2);
    EXPECT_FALSE(rig.IsOpen());
    EXPECT_EQ(rig.completions, 0);
}

TEST(BattleTeachingForm, ASecondOpeningCountsTheMonsterTipDownAgainAndFindsThePageButtonsUsable) {
    TeachingRig rig;
    rig.Open(BattleTeachingFormData::MonsterTipPage, 1, false);
    // Long enough for the tip's confirm button to appear, and also longer than the three seconds
    // the page buttons count, which the last part of this test relies on.
    rig.Seconds(3.5f);
    ASSERT_TRUE(rig.Press("panelMonsterTip.confirmBtn"));
    rig.h.Step(2);
    ASSERT_FALSE(rig.IsOpen());

    rig.Open(BattleTeachingFormData::MonsterTipPage, 1, false);
    EXPECT_FALSE(rig.form->MonsterTipPanel()->ConfirmButton()->Visible()) << "counts again";
    EXPECT_EQ(rig.form->MonsterTipPanel()->CountDownText()->Text(), "text_hint_MonsterTip_btn(3s)");
    // Closed from outside while the tip is still counting, so the next opening follows an
    // unfinished countdown.
    UIExtension::CloseUIForm(rig.h.ui, UIFormId::BattleTeachingForm);
    rig.h.Step();

    rig.Open(BattleTeachingFormData::MiniGunPage);
    // No time is given to this page after it opens. The page button's countdown does not start
    // over with an opening, while the monster tip's does.
    EXPECT_TRUE(rig.form->MiniGunPanel()->Button()->IsCanClick())
        << "its countdown ran with the form's set-up";
    EXPECT_EQ(rig.form->ButtonPage(), rig.form->MiniGunPanel());
    EXPECT_TRUE(rig.Press("panelHowToPlayMiniGun.btnGet"));
    rig.h.Step(2);
    // Of the three openings this is the one that passed an action, so the count goes to 1.
    EXPECT_EQ(rig.completions, 1);
    EXPECT_FALSE(rig.IsOpen());
}

TEST(BattleTeachingForm, TheSpiderPageListsTheFourAirDropsWithTheirIconsAndTexts) {
    TeachingRig rig;
    rig.Open(BattleTeachingFormData::SpiderPage);
    const auto& drops = rig.form->SpiderPanel()->AirDrops();
    ASSERT_EQ(drops.size(), 4u);
    // The order matters, because the texts are numbered by position from 3: 20101 goes with
    // text_hint_Spider_3 and 20401 with text_hint_Spider_6. The icon names come from the ids
    // instead.
    const int ids[] = {20101, 20201, 20301, 20401};
    auto* list = dynamic_cast<uikit::ListView*>(rig.form->UI->ChildByPath("panelHowToPlaySpider.list"));
    ASSERT_NE(list, nullptr);
    // Checked before the loop, which takes the list's children by index and uses them without a
    // null test.
    ASSERT_EQ(list->ItemCount(), 4);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(drops[i].ItemId, ids[i]);
        EXPECT_EQ(drops[i].Icon, "icon_airdrop_" + std::to_string(ids[i]));
        EXPECT_EQ(drops[i].Desc, "text_hint_Spider_" + std::to_string(i + 3));
        auto* item = list->ChildAt(static_cast<int>(i))->AsCom();
        EXPECT_FALSE(dynamic_cast<uikit::Loader*>(item->Child("icon"))->Url().empty()) << "the icon ships";
        EXPECT_EQ(dynamic_cast<uikit::TextField*>(item->Child("text"))->Text(), drops[i].Desc);
    }
}

} // namespace teachingformtest
} // namespace game
