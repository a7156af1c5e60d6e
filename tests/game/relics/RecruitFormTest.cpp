// The recruit form: the free draw in place of the single draw, paying missing tickets with diamonds,
// the draw lock, the chest reveal after a draw, and a form that stays usable with no banner open, a
// tab without a banner or an advertisement that failed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RecruitFormsRig.h"
#include "game/heroes/ItemManager.h"
#include "game/relics/ui/OpenBoxForm.h"
#include "game/relics/ui/RecruitForm.h"
#include "game/ui/CommonConfirmTipsForm.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The tests open the forms on a rig, call their click handlers directly, step some frames and then
// check the recorded recruit answers, the forms that opened and what is visible. Banner and
// library tables are rewritten before the recruit form opens. A click locks the form at once while
// its answer arrives in a later frame, which is why steps stand between a click and its checks.
// The second half drives the hero reveal alone, with hand-made hero data and a counted callback.
struct RecruitFormRig : uitest::RecruitFormsRig {
    RecruitForm* Open() {
        RecruitForm* form = f.Open<RecruitForm>(UIFormId::RecruitForm);
        f.h.Step();
        return form;
    }
    static void Give(int item, int count) { ItemManager::Instance().AddItem(item, count, "测试"); }
    // The shipped banners, those of groups not given ended in 2021.
    static void KeepBanners(const std::vector<std::string>& groups) {
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on.
        auto* cards = GameEntry::DataTable()->GetDataTable<DRRecruitCard>();
        ASSERT_NE(cards, nullptr);
        cards->RemoveAllRows();
        // Starts from the shipped text on every call, so calls don't add up: keeping group 1 and
        // later keeping none each work on the full list.
        std::istringstream shipped(
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RecruitCard.txt"));
        std::string text, line;
        while (std::getline(shipped, line)) {
            // "\t101\t(comment)\t1\t..." : the group is the fourth cell, the end date the last.
            std::vector<std::string> cells;
            // The leading tab yields an empty first cell, which puts the id at index 1 and the
            // group at index 3.
            std::istringstream cellStream(line);
            for (std::string cell; std::getline(cellStream, cell, '\t');)
                cells.push_back(cell);
            // Header lines and lines with fewer than four cells pass unchanged. This must be
            // settled before the loop below, where a true value short-circuits the read of
            // cells[3].
            bool open = line.rfind('#', 0) == 0 || cells.size() < 4;
            for (const std::string& group : groups)
                open = open || cells[3] == group;
            // Cuts the line at its last tab and appends a past end date. The row stays in the
            // table but its banner is over.
            if (!open) line = line.substr(0, line.rfind('\t')) + "\t2021-01-01 00:00:00";
            text += line + "\n";
        }
        // ParseText answers with an error text; an empty one means that the table was read.
        ASSERT_EQ(DataTableExtension::ParseText(*cards, "RecruitCard", text), "");
    }
    // Both banners draw from one library of money (item 1001) and the hero 1001, by the eight weights.
    static void SetLibrary(const std::string& weights) {
        auto* libs = GameEntry::DataTable()->GetDataTable<DRRecruitLib>();
        ASSERT_NE(libs, nullptr);
        libs->RemoveAllRows();
        std::istringstream shipped(
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RecruitLib.txt"));
        std::string text, line;
        // Keeps only the header lines, so the two rows built below are the whole table.
        while (std::getline(shipped, line))
            if (line.rfind('#', 0) == 0) text += line + "\n";
        // After the weights come the money library, four empty cells and four hero cells. A weight
        // in first place therefore draws money, and one in sixth place draws hero 1001.
        for (const char* id : {"1001", "1002"})
            text += std::string("\t") + id + "\t\t" + weights +
                    "\t[1001,100,100,100]\t\t\t\t\t[1001,100]\t[1001,100]\t[1001,100]\t[1001,100]\t1001,1002,"
                    "1004\n";
        ASSERT_EQ(DataTableExtension::ParseText(*libs, "RecruitLib", text), "");
    }
    // The forms opened since the last call.
    std::vector<std::string> Opened() { return std::exchange(opened, {}); }
};

// The ticket of the first banner: a single draw takes one, a draw of ten takes ten.
constexpr int NormalTicket = 1003;

TEST(RecruitFormTest, ADueFreeDrawTakesTheSingleButtonsPlaceAndAfterItTheCountdownRunsTheCooldown) {
    RecruitFormRig rig;
    RecruitForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->RecruitCardInfos().size(), 2u);
    // The two buttons exclude each other, and the countdown stays hidden as long as the free draw
    // is due.
    EXPECT_TRUE(form->BtnFree()->Visible());
    EXPECT_FALSE(form->BtnOne()->Visible());
    EXPECT_FALSE(form->FreeTimeCd()->Visible());

    form->OnBtnFreeClick();
    rig.f.h.Step(2);
    ASSERT_EQ(rig.recruits, (std::vector<DBResponseResultEnum>{DBResponseResultEnum::SUCCESS}));
    // The cooldown counts from the rig's own clock, so the next free draw can be compared to the
    // second: 86400 s is one day.
    EXPECT_EQ(RecruitManager::Instance().RefreshFreeTime(), rig.now.AddSeconds(86400));
    EXPECT_FALSE(form->BtnFree()->Visible());
    EXPECT_TRUE(form->BtnOne()->Visible());
    EXPECT_TRUE(form->FreeTimeCd()->Visible());
    EXPECT_FALSE(form->FreeTimeCdText()->Text().empty());
}

TEST(RecruitFormTest, MissingTicketsArePricedInDiamondsAndConfirmingShortOfDiamondsOpensTheItemTips) {
    RecruitFormRig rig;
    // Five tickets against the ten needed leave five missing, priced at 750 diamonds, or 150 each.
    // The confirmation text must carry both numbers.
    RecruitFormRig::Give(NormalTicket, 5);
    RecruitForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnBtnTenClick();
    rig.f.h.Step(2);
    // The cast gives null both when the form isn't open and when it has another type, so the
    // assertion below covers the two.
    auto* confirm = dynamic_cast<CommonConfirmTipsForm*>(
        UIExtension::GetUIForm(rig.f.h.ui, UIFormId::CommonConfirmTipsForm));
    ASSERT_NE(confirm, nullptr);
    const std::string content = confirm->ContentText();
    EXPECT_EQ(content.substr(0, 2), "5|") << content;
    EXPECT_NE(content.find("|750|"), std::string::npos) << content;
    rig.Seconds(1);
    EXPECT_FALSE(form->IsClick()) << "the confirmation's opening unlocks the buttons";

    confirm->OnConfirmClick();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::PropsTipsForm));
    EXPECT_TRUE(rig.recruits.empty()) << "nothing drawn";
    // The five tickets at hand are not spent when the diamonds for the rest are lacking.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(NormalTicket), 5);
}

TEST(RecruitFormTest, ClicksDuringADrawDoNothingAndAFailureUnlocksTheButtons) {
    RecruitFormRig rig;
    // Three tickets would pay for another draw, so it is the lock and not a lack of tickets that
    // stops the second click.
    RecruitFormRig::Give(NormalTicket, 3);
    RecruitForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnBtnOneClick();
    EXPECT_TRUE(form->IsClick());
    form->OnBtnOneClick();
    form->OnBtnFreeClick();
    // The answer comes only in these frames, so all three clicks fall within one draw.
    rig.f.h.Step(2);
    EXPECT_EQ(rig.recruits.size(), 1u) << "one draw for three clicks";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(NormalTicket), 2);
    EXPECT_TRUE(form->IsClick()) << "locked until the reward form closes";
}

TEST(RecruitFormTest, ARefusedFreeDrawAnswersFailureWhichUnlocksTheButtons) {
    RecruitFormRig rig;
    // The free draw of the day is taken: the cooldown runs.
    RecruitManager::Instance().RecruitFree(1);
    rig.f.h.Step(2);
    // Forgets the success of the draw made through the manager, leaving only answers to the form's
    // own clicks.
    rig.recruits.clear();
    RecruitForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnBtnFreeClick();
    // Falls while the first click still holds the lock and gets no answer of its own. With the
    // click after the unlock, three clicks make two failures.
    form->OnBtnFreeClick();
    rig.f.h.Step(2);
    EXPECT_FALSE(form->IsClick());
    form->OnBtnFreeClick();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.recruits, (std::vector<DBResponseResultEnum>{DBResponseResultEnum::FAILURE,
                                                               DBResponseResultEnum::FAILURE}));
    EXPECT_FALSE(form->IsClick());
}

TEST(RecruitFormTest, AReopenedFormDrawsAgainAfterADrawThatWasNeverAnswered) {
    RecruitFormRig rig;
    RecruitFormRig::Give(NormalTicket, 1);
    RecruitForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // One ticket is nine short of ten, so a confirmation opens instead of a draw and no answer
    // will come to release the lock.
    form->OnBtnTenClick(); // the confirmation opens; the form closes under it
    EXPECT_TRUE(form->IsClick());
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RecruitForm);
    rig.f.h.Step(2);
    form = rig.Open();
    ASSERT_NE(form, nullptr);
    // Opening has to reset the lock; if it outlived the closed form, the single draw below would
    // be ignored.
    EXPECT_FALSE(form->IsClick());
    form->OnBtnOneClick();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.recruits, (std::vector<DBResponseResultEnum>{DBResponseResultEnum::SUCCESS}));
}

TEST(RecruitFormTest, ADrawRevealsTheChestThenTheHeroesWhenHeroesCameThenTheRewardsAndUnlocks) {
    struct Case {
        const char* name;
        const char* weights;
        std::vector<std::string> forms;
    };
    const Case cases[] = {
        {"money only", "1,0,0,0,0,0,0,0", {"OpenBoxForm", "CommonGetRewardForm"}},
        {"a hero", "0,0,0,0,0,1,0,0", {"OpenBoxForm", "RecruitGetRoleForm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, so tickets, recorded answers and open forms don't carry over.
        RecruitFormRig rig;
        RecruitFormRig::SetLibrary(c.weights);
        RecruitFormRig::Give(NormalTicket, 1);
        RecruitForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        // Discards the names recorded while the recruit form opened, so the next call lists only
        // what the draw brings up.
        rig.Opened();
        form->OnBtnOneClick();
        rig.f.h.Step(3);
        // The chest's reveal scene ends the reveal.
        auto* chest = dynamic_cast<OpenBoxForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::OpenBoxForm));
        ASSERT_NE(chest, nullptr);
        chest->OnClose();
        rig.f.h.Step(6);
        EXPECT_EQ(rig.Opened(), c.forms);
        // The lock outlasts the chest and holds through the form that follows it.
        EXPECT_TRUE(form->IsClick());
        // Only the hero case enters here. The rewards must wait until the hero form has closed, so
        // they are looked for after that.
        if (rig.f.IsOpen(UIFormId::RecruitGetRoleForm)) {
            UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RecruitGetRoleForm);
            rig.f.h.Step(2);
            EXPECT_EQ(rig.Opened(), (std::vector<std::string>{"CommonGetRewardForm"}));
        }
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::CommonGetRewardForm);
        rig.f.h.Step(2);
        EXPECT_FALSE(form->IsClick()) << "the reward form's closing unlocks the buttons";
    }
}

TEST(RecruitFormTest, WithNoBannerOpenTheFormWarnsAndHidesTheDrawsAndATabWithoutABannerIsIgnored) {
    RecruitFormRig rig;
    // One banner: the second tab has nothing to show.
    RecruitFormRig::KeepBanners({"1"});
    RecruitForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->RecruitCardInfos().size(), 1u);
    // Index 1 lies past the single banner, so both the current index and the shown page must stay
    // at 0.
    form->OnTabClick(1);
    EXPECT_EQ(form->CurCardIndex(), 0);
    EXPECT_EQ(form->UI->GetController("CtrlMode")->SelectedIndex(), 0);

    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RecruitForm);
    rig.f.h.Step();
    // With no group given, each data row gets the past end date and no banner is left open.
    RecruitFormRig::KeepBanners({});
    form = rig.Open();
    ASSERT_NE(form, nullptr) << "no exception while opening";
    EXPECT_TRUE(form->RecruitCardInfos().empty());
    for (const char* part : {"permentItem", "timelimitItem", "tabBar", "btnOne", "btnTen", "btnFree"})
        EXPECT_FALSE(form->UI->Child(part)->Visible()) << part;
    // Calling the handlers directly gets past the hidden buttons, so each one has to cope with an
    // empty banner list.
    form->OnBtnOneClick();
    form->OnBtnTenClick();
    form->OnBtnFreeClick();
    form->OnTabClick(1);
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.recruits.empty());
}

TEST(RecruitFormTest, APreloadOpenDrawsNothing) {
    RecruitFormRig rig;
    // The text "PreLoad" as the form's open data makes it open without filling its banner list.
    RecruitForm* form = rig.f.Open<RecruitForm>(UIFormId::RecruitForm, std::any(std::string("PreLoad")));
    ASSERT_NE(form, nullptr);
    rig.f.h.Step();
    EXPECT_TRUE(form->RecruitCardInfos().empty());
    EXPECT_TRUE(rig.recruits.empty());
}

} // namespace
} // namespace game

// ---- the hero reveal

// The hero reveal after a draw: one hero per tap, the last tap closing; skip closing at once; the
// callback running once; the new-hero mark.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "../ui/GrowthFormsRig.h"
#include "game/relics/ui/RecruitGetRoleForm.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ModelLoader.h"

namespace game {
namespace {

struct HeroRevealRig : uitest::GrowthFormsRig {
    int callbacks = 0;
    // Needs at least one hero, since front() on an empty vector is undefined. Only the first is
    // marked new, which lets the mark change on the first tap. The callback holds a pointer to
    // this rig, so the rig must outlive the form.
    RecruitGetRoleForm* Open(int heroes) {
        RecruitGetRoleFormData data;
        for (int i = 0; i < heroes; ++i)
            data.VORoleInfos.emplace_back(1001);
        data.VORoleInfos.front().SetNew(true);
        data.CallBack = [this] { ++callbacks; };
        auto* form = f.Open<RecruitGetRoleForm>(UIFormId::RecruitGetRoleForm, std::any(data));
        f.h.Step(3);
        return form;
    }
};

TEST(RecruitHeroRevealTest, ThreeHeroesTakeTwoTapsAndAThirdCloses) {
    HeroRevealRig rig;
    RecruitGetRoleForm* form = rig.Open(3);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsShowing()) << "both reveal effects loaded";
    // Index counts the heroes shown so far, not a position from zero: 1 on opening, 3 once the
    // last of three is up.
    EXPECT_EQ(form->Index(), 1);
    EXPECT_EQ(form->UI->GetController("isNew")->SelectedIndex(), 0) << "the first hero is new";
    form->OnNext();
    // Page 0 of the controller stands for a new hero and page 1 for one already known.
    EXPECT_EQ(form->UI->GetController("isNew")->SelectedIndex(), 1);
    form->OnNext();
    EXPECT_EQ(form->Index(), 3);
    // Reaching the last hero neither closes the form nor runs the callback; both wait for one more
    // tap.
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RecruitGetRoleForm));
    EXPECT_EQ(rig.callbacks, 0);
    form->OnNext();
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RecruitGetRoleForm));
    EXPECT_EQ(rig.callbacks, 1);
}

TEST(RecruitHeroRevealTest, EachHeroShowsItsModelInUnscaledTimeAndAMissingModelIsNamed) {
    HeroRevealRig rig;
    RecruitGetRoleFormData data;
    data.VORoleInfos.emplace_back(1001);
    data.VORoleInfos.emplace_back(1001);
    // A hero whose model was never shipped.
    data.VORoleInfos.back().RoleId = 1099;
    data.VORoleInfos.back().RoleSpine.clear();
    auto* form = rig.f.Open<RecruitGetRoleForm>(UIFormId::RecruitGetRoleForm, std::any(data));
    rig.f.h.Step(3);
    ASSERT_NE(form, nullptr);
    uikit::ModelLoader* role = form->Role();
    ASSERT_NE(role, nullptr);
    // The model keeps its own pace even when the game's time scale is changed or set to zero.
    EXPECT_TRUE(role->IgnoreTimeScale());
    EXPECT_TRUE(role->IsLoaded());
    EXPECT_TRUE(role->Visible());

    form->OnNext();
    rig.f.h.Step();
    // The same loader serves every hero, so a failed load must also clear and hide it; otherwise
    // the first hero's model would stay up in place of the second.
    EXPECT_FALSE(role->IsLoaded());
    EXPECT_FALSE(role->Visible());
    // The warning names the model that was sought, here the id 1099 followed by a 1.
    EXPECT_TRUE(rig.f.h.log.Contains(engine::LogLevel::Warning, "spine_role_10991"));
}

TEST(RecruitHeroRevealTest, SkipClosesAtOnceAndCallsBackOnceWhateverFollows) {
    HeroRevealRig rig;
    RecruitGetRoleForm* form = rig.Open(3);
    ASSERT_NE(form, nullptr);
    form->OnSkip();
    // These calls come before any frame has passed since the skip, so a callback not guarded
    // against repeats would be counted more than once.
    form->OnNext();
    form->OnSkip();
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RecruitGetRoleForm));
    EXPECT_EQ(rig.callbacks, 1);
}

} // namespace
} // namespace game
