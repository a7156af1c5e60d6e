// The recruit odds form: its columns per banner, the percents as the player reads them, the rate-up
// rows and the scroll hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecruitFormsRig.h"
#include "game/relics/ui/RecruitProbabilityColumns.h"
#include "game/relics/ui/RecruitProbabilityDetailsForm.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Names each list entry by the part of its resource URL after the last slash, so a layout is
// compared by its column templates. Without a slash, rfind gives npos and npos + 1 wraps to 0,
// which keeps the whole URL.
std::vector<std::string> Columns(const RecruitProbabilityDetailsForm& form) {
    std::vector<std::string> names;
    for (int i = 0; i < form.List()->ItemCount(); ++i) {
        const std::string& url = form.List()->ChildAt(i)->ResourceUrl();
        names.push_back(url.substr(url.rfind('/') + 1));
    }
    return names;
}

std::string TextAt(uikit::GObject* root, const std::string& path) {
    auto* text = dynamic_cast<uikit::TextField*>(root->AsCom()->FindByPath(path));
    return text != nullptr ? text->Text() : "<none>";
}

// 0.125 is exact in binary and so a true tie between 0.12 and 0.13; the even hundredth, 0.12,
// wins. 0.135 has 0.14 as its even neighbour, so the two cases together tell this rounding from
// both always-up and always-down.
TEST(RecruitOddsFormTest, PercentsRoundHalvesToTheEvenHundredthAndDropTrailingZeros) {
    const std::pair<float, const char*> cases[] = {
        {12.3456f, "12.35%"}, {0.125f, "0.12%"}, {0.135f, "0.14%"},
        {0.f, "0%"},          {50.f, "50%"},     {2.5f, "2.5%"},
    };
    for (const auto& [percent, text] : cases)
        EXPECT_EQ(RecruitPercentText(percent), text) << percent;
}

TEST(RecruitOddsFormTest, TheNormalBannerHasThreeColumnsAndAnyOtherFourWithRateUpRowsAtFiftyPercent) {
    uitest::RecruitFormsRig rig;
    const std::vector<VORecruitCardInfo> cards = RecruitManager::Instance().GetRecruitCardList();
    ASSERT_EQ(cards.size(), 2u);
    // The card inside the std::any is what picks the banner; the second open below differs in the
    // card alone.
    auto* form = rig.f.Open<RecruitProbabilityDetailsForm>(UIFormId::RecruitProbabilityDetailsForm,
                                                           std::any(cards[0]));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Columns(*form),
              (std::vector<std::string>{"RulesColumn", "ProbabilityColumn", "OtherItemColumn"}));
    uikit::GObject* rules = form->List()->ChildAt(0);
    EXPECT_EQ(TextAt(rules, "rule1.TextItem.content2"), "xxx") << "the normal banner has no big guarantee";
    // The player has not drawn yet, so the small guarantee still has its whole 10 draws left; the
    // rig's "small {0}" text makes that argument visible.
    EXPECT_EQ(TextAt(rules, "rule1.TextItem.content1"), "small [size=24][b]10[/b][/size]");

    // A second open shows the second banner's columns only.
    form = rig.f.Open<RecruitProbabilityDetailsForm>(UIFormId::RecruitProbabilityDetailsForm,
                                                     std::any(cards[1]));
    ASSERT_NE(form, nullptr);
    // The second banner's extra column sits at index 1 and uses the same template as the odds,
    // which moves the odds to index 2 and the items to index 3. The child indexes below rely on
    // this order.
    EXPECT_EQ(Columns(*form), (std::vector<std::string>{"RulesColumn", "ProbabilityColumn",
                                                        "ProbabilityColumn", "OtherItemColumn"}));
    EXPECT_EQ(TextAt(form->List()->ChildAt(0), "rule1.TextItem.content2"), "big [size=24][b]60[/b][/size]");
    auto* rateUp =
        dynamic_cast<uikit::ListView*>(form->List()->ChildAt(1)->AsCom()->FindByPath("probabilityList"));
    ASSERT_NE(rateUp, nullptr);
    ASSERT_GT(rateUp->ItemCount(), 0);
    // Heroes are summed over the rows, so the check holds however the three are divided among
    // them.
    int heroes = 0;
    for (int i = 0; i < rateUp->ItemCount(); ++i) {
        EXPECT_EQ(TextAt(rateUp->ChildAt(i), "probability"), "50%");
        heroes +=
            dynamic_cast<uikit::ListView*>(rateUp->ChildAt(i)->AsCom()->FindByPath("roleList"))->ItemCount();
    }
    EXPECT_EQ(heroes, 3) << "the banner's three rate-up heroes";
    EXPECT_FLOAT_EQ(rateUp->Height(), rateUp->ContentHeight()) << "sized to its rows";

    // Star buckets without heroes have no row; the item odds have their six rows.
    auto* odds =
        dynamic_cast<uikit::ListView*>(form->List()->ChildAt(2)->AsCom()->FindByPath("probabilityList"));
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->ItemCount(), 3);
    auto* items =
        dynamic_cast<uikit::ListView*>(form->List()->ChildAt(3)->AsCom()->FindByPath("otherItemList"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->ItemCount(), 6);
    // Checked last, so that it covers the lookups of both opens.
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(RecruitOddsFormTest, TheScrollHintShowsUntilNinetyPercentOfTheListIsScrolled) {
    uitest::RecruitFormsRig rig;
    const std::vector<VORecruitCardInfo> cards = RecruitManager::Instance().GetRecruitCardList();
    ASSERT_FALSE(cards.empty());
    auto* form = rig.f.Open<RecruitProbabilityDetailsForm>(UIFormId::RecruitProbabilityDetailsForm,
                                                           std::any(cards.back()));
    ASSERT_NE(form, nullptr);
    uikit::ListView* list = form->List();
    // A precondition for the rest: if the columns fitted the view there would be nothing to scroll
    // and the hint would have no reason to show.
    ASSERT_GT(list->ContentHeight(), list->ViewHeight()) << "the columns reach past the view";
    EXPECT_TRUE(form->Guide()->Visible());
    // 0.95 and 0.5 lie on either side of the 0.9 limit. Scrolling back must bring the hint back,
    // so hiding it is not a one-time change.
    list->SetScrollPercentY(0.95f);
    EXPECT_FALSE(form->Guide()->Visible());
    list->SetScrollPercentY(0.5f);
    EXPECT_TRUE(form->Guide()->Visible());
}

} // namespace
} // namespace game
