// The waiting mask form as the menu mask component drives it: shown with the text of its kind, hidden
// when its time runs out or when any advertisement result arrives.
#include <gtest/gtest.h>

#include "game/core/MenueReadyMaskComponent.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/ui/MaskForm.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"

namespace game {
namespace {

struct WaitingMaskFixture : ::testing::Test {
    uitest::UIHarness h;
    MenueReadyMaskComponent* masks = nullptr;
    MaskForm* form = nullptr;

    void SetUp() override {
        // The component belongs to the harness's root, but the pointer handed to GameEntry
        // outlives the test, which is why TearDown sets it back to null.
        masks = &h.root->AddComponent<MenueReadyMaskComponent>();
        GameEntry::SetMenuMask(masks);
        ASSERT_TRUE(UIExtension::OpenUIForm(h.ui, UIFormId::MaskForm).has_value());
        h.Step();
        // The lookup needs the frame stepped above. Opening the form doesn't show the mask; the
        // tests rely on it starting hidden.
        form = dynamic_cast<MaskForm*>(UIExtension::GetUIForm(h.ui, UIFormId::MaskForm));
        ASSERT_NE(form, nullptr);
        ASSERT_FALSE(form->IsMaskShown());
    }
    void TearDown() override { GameEntry::SetMenuMask(nullptr); }

    // Whole seconds of unscaled time, in frames of a quarter second.
    void Seconds(int n) {
        for (int i = 0; i < 4 * n; ++i)
            h.engine.Frames().Step(0.25f);
    }
};

TEST_F(WaitingMaskFixture, AnAdvertisementMaskHidesAfterTwentySecondsWithoutAnAnswer) {
    masks->ShowMask1(true, MaskType::WAITAD);
    EXPECT_TRUE(form->IsMaskShown());
    // Brackets the limit from both sides: still shown after 76 quarter-second frames, hidden after
    // 80.
    Seconds(19);
    EXPECT_TRUE(form->IsMaskShown());
    Seconds(1);
    EXPECT_FALSE(form->IsMaskShown());
}

TEST_F(WaitingMaskFixture, AGivenWaitHidesAfterThatManyTicksAndShowingAgainRestartsIt) {
    masks->ShowMask1(true, 5.f, MaskType::DOWNLOADARCHIVES);
    Seconds(3);
    // Shown again at 3 s, so the five seconds count from here. Four seconds later, 7 s after the
    // first call, the mask is still up; if the first count had run on, it would have hidden at 5
    // s.
    masks->ShowMask1(true, 5.f, MaskType::DOWNLOADARCHIVES);
    Seconds(4);
    EXPECT_TRUE(form->IsMaskShown());
    Seconds(1);
    EXPECT_FALSE(form->IsMaskShown());
}

TEST_F(WaitingMaskFixture, AnyAdvertisementResultHidesTheMask) {
    // Failure has to hide the mask just as success does, or the player would be left behind it
    // until the time runs out. Each round shows it anew.
    for (DBResponseResultEnum result : {DBResponseResultEnum::SUCCESS, DBResponseResultEnum::FAILURE}) {
        masks->ShowMask1(true, MaskType::WAITAD);
        h.events->Fire(nullptr, DBAdVideoPlaySuccessEvent::Create(result, AdType::RewardedAd, 1, ""));
        // The event is only queued by Fire, so the mask can't react before this step.
        h.Step();
        EXPECT_FALSE(form->IsMaskShown());
    }
}

TEST_F(WaitingMaskFixture, EachKindSaysItsOwnTextAndHidingTakesNoKind) {
    EXPECT_STREQ(MaskForm::TextKey(MaskType::WAITAD), "text_tips_adloading");
    EXPECT_STREQ(MaskForm::TextKey(MaskType::WAITPAY), "text_tips_charging");
    EXPECT_STREQ(MaskForm::TextKey(MaskType::USEARCHIVES), "text_upload_recovering");
    EXPECT_STREQ(MaskForm::TextKey(MaskType::UPLOADARCHIVES), "text_Manualupload_load");
    EXPECT_STREQ(MaskForm::TextKey(MaskType::NONE), "");
    masks->ShowMask1(true, MaskType::WAITPAY);
    // The kind passed when hiding need not match the one shown: NONE still takes down the WAITPAY
    // mask.
    masks->ShowMask1(false, MaskType::NONE);
    EXPECT_FALSE(form->IsMaskShown());
}

TEST_F(WaitingMaskFixture, AClosedMaskFormIsNoLongerAsked) {
    masks->ShowMask1(true, MaskType::WAITAD);
    UIExtension::CloseUIForm(h.ui, UIFormId::MaskForm);
    h.Step();
    masks->ShowMask1(true, MaskType::WAITPAY); // finds no open form: nothing happens
    // Asked through the UI component and not through form, which was fetched in SetUp before the
    // close. It also shows that the call above didn't open a new mask form.
    EXPECT_FALSE(UIExtension::HasUIForm(h.ui, UIFormId::MaskForm));
}

} // namespace
} // namespace game
