// The boss warning: the picture of each type, closing when its animation ends, no touch, and a type of no
// picture closing at once.
#include <gtest/gtest.h>

#include <any>

#include "engine/core/Log.h"
#include "game/ui/BossWarningForm.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/UIExtension.h"
#include "support/UITestHarness.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/Transition.h"

namespace game {
namespace {

// Opens the boss warning for a given type and steps frames of fixed length until the form closes
// by itself. The number of frames to the close is the measurement: times the frame length, it is
// compared with the duration of the form's animation. The frame is 1/64 s, which a float holds
// exactly, so stepping adds no rounding of its own.
constexpr float Frame = 1.f / 64.f;

struct WarningRig {
    uitest::UIHarness h;

    BossWarningForm* Open(int type) {
        EXPECT_TRUE(
            UIExtension::OpenUIForm(h.ui, UIFormId::BossWarningForm, std::any(BossWarningFormData{type, 0}))
                .has_value());
        // Stops at the first frame that has the form, so the later count of frames starts close to
        // the start of the animation.
        for (int i = 0; i < 5 && !IsOpen(); ++i)
            h.engine.Frames().Step(Frame);
        return dynamic_cast<BossWarningForm*>(UIExtension::GetUIForm(h.ui, UIFormId::BossWarningForm));
    }
    bool IsOpen() const { return UIExtension::HasUIForm(h.ui, UIFormId::BossWarningForm); }
    // Frames of 1/64 s until the form closes, at most limit.
    int FramesUntilClosed(int limit) {
        // Counts from 1, so a form that closes on the very next frame gives 1. A form still open
        // after the limit gives -1, which no expected duration matches.
        for (int i = 1; i <= limit; ++i) {
            h.engine.Frames().Step(Frame);
            if (!IsOpen()) return i;
        }
        return -1;
    }
};

TEST(BossWarningForm, EachTypeShowsItsPictureAndClosesWhenItsAnimationEnds) {
    const struct {
        int type;
        const char* image;
    } cases[] = {{0, "battle_img_BOSS"}, {1, "battle_img_shichao"}, {2, "battle_img_shichaoNew"}};
    for (const auto& c : cases) {
        WarningRig rig;
        BossWarningForm* form = rig.Open(c.type);
        ASSERT_NE(form, nullptr) << c.type;
        ASSERT_NE(form->Warning(), nullptr);
        EXPECT_EQ(form->Warning()->Url(), CommonUtilityUI::GetLocalizationImgUrl(c.image)) << c.type;
        // Guards the comparison above: if the picture were missing, both of its sides could be the
        // same "not found" value and still be equal.
        EXPECT_NE(form->Warning()->Url(), CommonUtilityUI::GetLocalizationImgUrl("no_such_picture"))
            << "the localized picture ships";
        EXPECT_FALSE(form->UI->Touchable()) << "the banner takes no touch";
        ASSERT_NE(form->Animation(), nullptr);
        EXPECT_TRUE(form->Animation()->IsPlaying());
        // Read before the frames run, as the form and its animation may be gone once it has
        // closed.
        const float t0 = form->Animation()->Duration();
        const int frames = rig.FramesUntilClosed(400);
        // The tolerance of 0.05 s allows three frames of difference (0.047 s) but not four (0.063
        // s).
        EXPECT_NEAR(static_cast<float>(frames) * Frame, t0, 0.05f) << c.type;
    }
}

TEST(BossWarningForm, ATypeOfNoPictureIsLoggedAndClosesAtOnce) {
    engine::MemorySink log;
    // In place before the form opens, so that a warning logged during opening is caught.
    engine::ScopedSink sink{log};
    WarningRig rig;
    rig.Open(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no warning of type 3"));
    EXPECT_EQ(rig.FramesUntilClosed(5), 1) << "closed at its first update";
    EXPECT_EQ(BossWarningForm::ImageOf(-1), "");
}

} // namespace
} // namespace game
