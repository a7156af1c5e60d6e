// The rating request and the new-skill tips over the shipped forms: what a rating pays and when the
// store review is asked for, and the unlocked skills and compounds revealed one after another.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "framework/SettingComponent.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/heroes/ItemManager.h"
#include "game/menu/FiveStarEvaluationForm.h"
#include "game/menu/NewSkillUnlockTips.h"
#include "game/sdk/bridge/SDKBase.h"
#include "game/sdk/bridge/SDKFactory.h"
#include "game/ui/ChildViews.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "support/TestPaths.h"
#include "uikit/ListView.h"

namespace game {
namespace {

// The item id whose count tells whether a rating was paid.
constexpr int Diamond = 1002;

// An adapter that counts the review requests handed to it, with no callback form of its own.
struct ReviewAdapter : SDKBase {
    explicit ReviewAdapter(int* count) : reviews(count) {}
    // The call returns at once and reports nothing back to the form, so a later finish has to be
    // sent by the test itself through LaunchFinish.
    void LaunchReview() override { ++*reviews; }
    int* reviews;
};

// The rig sets up what the rating form works with: settings, the item table, a counting adapter
// and a record of the toasts. Members are destroyed in reverse order, so the app goes before the
// harness whose data directory it was given.
struct RatingRig {
    uitest::FormsHarness f;
    fw::SettingComponent* settings = nullptr;
    std::vector<std::string> toasts;
    int reviews = 0;
    std::unique_ptr<engine::App> app;

    explicit RatingRig(bool online) {
        // Being online is expressed by whether an engine App exists at all; for the offline case
        // none is made.
        if (online)
            app = std::make_unique<engine::App>(engine::DeviceEnvironment{}, test_paths::SourceContent(),
                                                f.h.data);
        settings = &f.h.root->AddComponent<fw::SettingComponent>();
        settings->SetFilePath(f.h.data / "settings.json");
        GameEntry::InitBuiltinComponents();
        f.LoadShippedTable<DRItem>("Item");
        // The maker is set before InitSDK so that the SDK starts with the counting adapter. It
        // captures this rig, which is why the destructor clears it: the maker is held statically
        // and would otherwise point at a rig that is gone.
        SDKFactory::SetAdapterMaker([this] { return std::make_unique<ReviewAdapter>(&reviews); });
        f.sdk->InitSDK([] {});
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
    }
    ~RatingRig() { SDKFactory::SetAdapterMaker(nullptr); }

    FiveStarEvaluationForm* Open() {
        return f.Open<FiveStarEvaluationForm>(UIFormId::FiveStarEvaluationForm);
    }
    // A failed assertion leaves only this helper, not the calling test, but it does keep a missing
    // object from being clicked. The two steps afterwards let forms open or close before the
    // caller checks them.
    void Tap(FiveStarEvaluationForm* form, const std::string& path) {
        uikit::GObject* obj = form->UI->FindByPath(path);
        ASSERT_NE(obj, nullptr) << path;
        obj->FireClick();
        f.h.Step(2);
    }
    int Diamonds() const { return ItemManager::Instance().GetItemNum(Diamond); }
    // An answer never stored reads as false, so a fresh rig counts as not answered.
    bool Answered() const { return settings->GetBool(Constant::Setting::IsShowFiveStarEvaluation, false); }
};

TEST(FiveStarEvaluationFormTest, ALowRatingPaysAtOnceWithoutAReview) {
    RatingRig rig(true);
    FiveStarEvaluationForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const int before = rig.Diamonds();
    // Two stars pay on the tap itself, without the evaluate button. The rig is online, so the zero
    // reviews checked below are due to the low rating and not to a missing connection.
    rig.Tap(form, "StarBtnCom.StarBtn2");
    EXPECT_EQ(rig.Diamonds(), before + FiveStarEvaluationForm::RewardDiamonds);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::FiveStarEvaluationForm));
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::CommonGetRewardForm));
    EXPECT_TRUE(rig.Answered());
    EXPECT_EQ(rig.reviews, 0);
}

TEST(FiveStarEvaluationFormTest, EvaluatingBeforeAnyStarOnlyShowsTheHint) {
    RatingRig rig(true);
    FiveStarEvaluationForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const int before = rig.Diamonds();
    rig.Tap(form, "EvaluateBtn");
    EXPECT_EQ(rig.toasts, (std::vector<std::string>{"text_evaluate_hint"}));
    EXPECT_EQ(rig.Diamonds(), before);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::FiveStarEvaluationForm));
    EXPECT_FALSE(rig.Answered());
}

TEST(FiveStarEvaluationFormTest, AFiveStarRatingHandsTheReviewOverThenPaysOnceAndCloses) {
    struct Case {
        bool online;
        int reviews, paid;
        bool open;
    };
    // Online, the request goes out once, the reward is paid and the form closes. Offline, nothing
    // is sent or paid and the form stays open.
    for (const Case& c :
         {Case{true, 1, FiveStarEvaluationForm::RewardDiamonds, false}, Case{false, 0, 0, true}}) {
        SCOPED_TRACE(c.online ? "online" : "offline");
        RatingRig rig(c.online);
        FiveStarEvaluationForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        const int before = rig.Diamonds();
        rig.Tap(form, "StarBtnCom.StarBtn5");
        EXPECT_TRUE(rig.f.IsOpen(UIFormId::FiveStarEvaluationForm))
            << "five stars wait for the evaluate button";
        rig.Tap(form, "EvaluateBtn");
        EXPECT_EQ(rig.reviews, c.reviews);
        EXPECT_EQ(rig.Diamonds() - before, c.paid);
        // The answer is stored exactly when the form closes, so an offline attempt does not use up
        // the rating.
        EXPECT_EQ(rig.Answered(), !c.open);
        EXPECT_EQ(rig.f.IsOpen(UIFormId::FiveStarEvaluationForm), c.open);
        // The reward was already paid on the evaluate tap, so a finish arriving afterwards must
        // not add a second one.
        form->LaunchFinish(true);
        if (!c.open) {
            EXPECT_EQ(rig.Diamonds() - before, c.paid) << "paid once";
        }
    }
}

struct TipsRig {
    uitest::FormsHarness f;
    TipsRig() {
        f.LoadShippedTable<DRNewSkillPPF>("NewSkillPPF");
        f.LoadShippedTable<DRGlobalAttributeControlPPF>("GlobalAttributeControlPPF");
    }
    // The list travels in a std::any, which gives back only the exact type put in, so the argument
    // has to stay a vector of vectors of int. Each inner pair is a kind followed by an id.
    NewSkillUnlockTips* Open(std::vector<std::vector<int>> unlocks) {
        return f.Open<NewSkillUnlockTips>(UIFormId::NewSkillUnlockTips, std::any(std::move(unlocks)));
    }
    // Rows that are still hidden count too: the list holds all its rows from the start, and
    // revealing one only makes it visible.
    static std::vector<bool> Shown(uikit::ListView* list) {
        std::vector<bool> shown;
        for (int i = 0; i < list->ItemCount(); ++i)
            shown.push_back(list->ChildAt(i)->Visible());
        return shown;
    }
};

TEST(NewSkillUnlockTipsTest, UnlocksAndTheirCompoundAppearOneStepApartAlsoWhileThePauseHolds) {
    TipsRig rig;
    // The pause is set before the form opens, so the reveal has to run on time that the pause does
    // not stop.
    GameEntry::Base()->PauseGame();
    // Two skills and a buff; 1027 is the compound of 1001 and 2001.
    NewSkillUnlockTips* form = rig.Open({{0, 4003001}, {0, 1027001}, {2, 2001002}});
    ASSERT_NE(form, nullptr);
    uikit::ListView* items = form->SkillList();
    uikit::ListView* compounds = form->ComSkillList();
    ASSERT_NE(items, nullptr);
    ASSERT_NE(compounds, nullptr);
    ASSERT_EQ(items->ItemCount(), 3);
    ASSERT_EQ(compounds->ItemCount(), 1);
    // Of the three unlocks only 1027001 is a compound. It keeps its row among the items and gets
    // one more in the compound list, showing its two parts and the result.
    EXPECT_EQ(form->UnLockComSkills(), (std::vector<std::vector<int>>{{0, 1027001}}));
    // The title uses the id without its last three digits, 1027, while the content uses the whole
    // id, 1027001.
    EXPECT_EQ(childviews::TextOf(items->ChildAt(1), "Title"), "title_level_1027");
    EXPECT_EQ(childviews::TextOf(items->ChildAt(1), "Content"), "content_1027001");
    EXPECT_EQ(childviews::TextOf(compounds->ChildAt(0), "Title1"), "title_level_1001");
    EXPECT_EQ(childviews::TextOf(compounds->ChildAt(0), "Title2"), "title_level_2001");
    EXPECT_EQ(childviews::TextOf(compounds->ChildAt(0), "Title3"), "title_level_1027");
    EXPECT_TRUE(form->UI->FindByPath("ComList")->Visible());
    EXPECT_TRUE(form->UI->FindByPath("ComTitleBack")->Visible());

    // Rows appear at the opening and then 0.1 seconds apart. The checks fall between those
    // moments, at about 0.05, 0.15 and 0.25 seconds, so a frame more or less does not change the
    // result.
    rig.f.Seconds(0.05f);
    EXPECT_EQ(TipsRig::Shown(items), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TipsRig::Shown(compounds), (std::vector<bool>{true}));
    rig.f.Seconds(0.1f);
    EXPECT_EQ(TipsRig::Shown(items), (std::vector<bool>{true, true, false}));
    rig.f.Seconds(0.1f);
    EXPECT_EQ(TipsRig::Shown(items), (std::vector<bool>{true, true, true}));
    GameEntry::Base()->ResumeGame();
}

TEST(NewSkillUnlockTipsTest, AnEntryOfAnotherKindShowsNothingAndWithoutCompoundsTheirListHides) {
    TipsRig rig;
    // Both entries carry the same id, so the empty texts of the first can come only from its kind,
    // 1. It still takes up a row, hence the count of 2.
    NewSkillUnlockTips* form = rig.Open({{1, 4003001}, {0, 4003001}});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->SkillList()->ItemCount(), 2);
    EXPECT_EQ(childviews::TextOf(form->SkillList()->ChildAt(0), "Title"), "");
    EXPECT_EQ(childviews::TextOf(form->SkillList()->ChildAt(0), "Content"), "");
    EXPECT_TRUE(form->UnLockComSkills().empty());
    for (const char* child : {"ComList", "Comtitle", "ComTitleBack"})
        EXPECT_FALSE(form->UI->FindByPath(child)->Visible()) << child;
}

TEST(NewSkillUnlockTipsTest, AReopeningRevealsOnlyItsOwnItemsOnItsOwnSteps) {
    TipsRig rig;
    const std::vector<std::vector<int>> three{{0, 4003001}, {0, 1008001}, {0, 1025001}};
    ASSERT_NE(rig.Open(three), nullptr);
    // The first opening is closed halfway to its second step, so a reveal is still due when the
    // form goes away.
    rig.f.Seconds(0.05f);
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::NewSkillUnlockTips);
    rig.f.h.Step();
    NewSkillUnlockTips* form = rig.Open(three);
    ASSERT_NE(form, nullptr);
    // The first opening's second item would have shown 0.1 s after that opening.
    rig.f.Seconds(0.07f);
    // About 0.12 seconds have passed since the first opening, enough for a leftover step of it to
    // reveal the second row, but only 0.07 since this one. At 0.27 seconds its own steps are all
    // done.
    EXPECT_EQ(TipsRig::Shown(form->SkillList()), (std::vector<bool>{true, false, false}));
    rig.f.Seconds(0.2f);
    EXPECT_EQ(TipsRig::Shown(form->SkillList()), (std::vector<bool>{true, true, true}));
}

} // namespace
} // namespace game
