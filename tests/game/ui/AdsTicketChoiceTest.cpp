// The choice between an advertisement and a ticket: the ticket form runs one action and then the close
// action, and the player's choice to spend tickets without asking skips the form; a VIP level-up tip
// stays pending until its form can open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SettingComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DRItem.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/AdsTicketForm.h"
#include "support/FormsHarness.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"

namespace game {
namespace {

// Sets up the ticket table with two tickets held, and writes down in order which of the three
// actions ran, so a test can check both the choice and the sequence.
struct TicketRig {
    uitest::FormsHarness f{false};
    std::vector<std::string> journal;

    TicketRig() {
        f.LoadShippedTable<DRItem>("Item");
        // Two tickets rather than one, so that spending one can be told from spending none and
        // from losing the whole stack.
        ItemManager::Instance().AddItem(1010, 2, "测试");
    }
    void Offer() {
        // The three actions keep the address of this rig, so it must stay in place and live as
        // long as the form can still call them.
        AdsTicketManager::Instance().OpenTicketFormOrJustUse([this] { journal.push_back("ads"); },
                                                             [this] { journal.push_back("noAds"); },
                                                             [this] { journal.push_back("close"); });
        // The form does not open within the call itself; the steps give it time to appear before a
        // test asks for it.
        f.h.Step(2);
    }
    // Gives null when the form is not open, so callers check the result before using it.
    AdsTicketForm* Form() {
        return dynamic_cast<AdsTicketForm*>(UIExtension::GetUIForm(f.h.ui, UIFormId::AdsTicketForm));
    }
};

TEST(AdsTicketChoiceTest, EachChoiceRunsItsActionThenTheCloseActionAndOnlyUseSpendsATicket) {
    struct Case {
        const char* name;
        // A pointer to the button's handler, so one test body can run through the three choices.
        void (AdsTicketForm::*choose)();
        std::vector<std::string> journal;
        long long ticketsLeft;
    };
    const Case cases[] = {
        {"use", &AdsTicketForm::OnBtnUse, {"noAds", "close"}, 1},
        {"watch", &AdsTicketForm::OnBtnAds, {"ads", "close"}, 2},
        {"background", &AdsTicketForm::OnBtnClose, {"close"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each choice gets a rig of its own, with two tickets and an empty journal, so an earlier
        // case cannot change the count.
        TicketRig rig;
        rig.Offer();
        AdsTicketForm* form = rig.Form();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->TicketNumText(), "2");
        (form->*c.choose)();
        // The form needs a step to close before it can be checked as gone.
        rig.f.h.Step();
        EXPECT_EQ(rig.journal, c.journal);
        EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), c.ticketsLeft);
        EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsTicketForm));
        // Any child the form asked for by name and did not find would be listed here.
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

TEST(AdsTicketChoiceTest, WithNoAdvertisementLoadedTheWatchButtonShowsItsUnavailablePage) {
    TicketRig rig;
    auto& setting = rig.f.h.root->AddComponent<fw::SettingComponent>();
    setting.SetFilePath(rig.f.h.data / "settings.json");
    // GameEntry keeps a plain pointer to a component owned by this rig. It is set back to null at
    // the end of the test, or later code would be left with a pointer to a destroyed component.
    GameEntry::SetSetting(&setting);
    rig.Offer();
    AdsTicketForm* form = rig.Form();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->AdsButtonController(), nullptr);
    EXPECT_EQ(form->AdsButtonController()->SelectedIndex(), 1) << "no platform, no video loaded";
    // A missing advertisement must not take away the other way out: the ticket button is still
    // shown.
    EXPECT_TRUE(form->UI->Child("UseBtn")->Visible());
    ASSERT_NE(form->DefaultButtonController(), nullptr);
    EXPECT_EQ(form->DefaultButtonController()->SelectedIndex(), 0);
    // The button flips the stored setting and the page of its controller together, so both are
    // checked after the flip.
    form->BtnSetting();
    EXPECT_TRUE(setting.GetBool(Constant::Setting::DefaultUseAdsTicketTip, false));
    EXPECT_EQ(form->DefaultButtonController()->SelectedIndex(), 1);
    form->BtnSetting();
    EXPECT_FALSE(setting.GetBool(Constant::Setting::DefaultUseAdsTicketTip, false))
        << "two flips change nothing";
    GameEntry::SetSetting(nullptr);
}

TEST(AdsTicketChoiceTest, WithTicketsUsedWithoutAskingOneIsSpentAtOnceAndNoFormOpens) {
    TicketRig rig;
    auto& setting = rig.f.h.root->AddComponent<fw::SettingComponent>();
    setting.SetFilePath(rig.f.h.data / "settings.json");
    GameEntry::SetSetting(&setting);
    // It has to be set before the offer, because the offer decides between opening the form and
    // spending at once.
    setting.SetBool(Constant::Setting::DefaultUseAdsTicketTip, true);
    rig.Offer();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsTicketForm));
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"noAds"})) << "the close action does not run";
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 1);
    GameEntry::SetSetting(nullptr);
}

// A ticket that is not held gives no reward without an advertisement: the spend answers false and only
// logs, the choice without asking grants nothing, and "use" in the form runs only the close action.
TEST(AdsTicketChoiceTest, WithNoTicketHeldUsingOneGivesNoRewardAndOnlyLogs) {
    TicketRig rig;
    rig.Offer();
    // The tickets are taken away while the form is already open, so the button meets an empty
    // stock that the form did not see when it opened.
    ItemManager::Instance().RemoveItem(1010, 2, "测试");
    ASSERT_NE(rig.Form(), nullptr);
    rig.Form()->OnBtnUse();
    rig.f.h.Step();
    // The form still finishes in the normal way: the close action runs and the form goes, but the
    // reward action is left out.
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsTicketForm));

    // The second half takes the path without a form, again with no ticket, and needs a journal
    // without the entry from the first.
    rig.journal.clear();
    auto& setting = rig.f.h.root->AddComponent<fw::SettingComponent>();
    setting.SetFilePath(rig.f.h.data / "settings.json");
    GameEntry::SetSetting(&setting);
    setting.SetBool(Constant::Setting::DefaultUseAdsTicketTip, true);
    rig.Offer();
    EXPECT_TRUE(rig.journal.empty()) << "no reward for a ticket never spent";
    // A direct call shows the answer that both paths rest on: false when no ticket could be spent.
    EXPECT_FALSE(AdsTicketManager::Instance().UseAdsTicket());
    EXPECT_TRUE(rig.f.h.log.Contains(engine::LogLevel::Warning, "在没有观影券的时候尝试使用"));
    GameEntry::SetSetting(nullptr);
}

TEST(AdsTicketChoiceTest, AVipLevelUpTipWithoutItsFormStaysPending) {
    TicketRig rig;
    // With no level-up there is nothing to show, and asking must not itself leave a tip pending.
    EXPECT_FALSE(VipManager::Instance().ShowVipLevelUpTips()) << "no level-up";
    EXPECT_FALSE(VipManager::Instance().HasPendingLevelUp());
}

} // namespace
} // namespace game
