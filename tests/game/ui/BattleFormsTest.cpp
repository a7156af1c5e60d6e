// The battle's forms: the finish form's two buttons and the battle form's revive offer and give-up.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleReviveRequestEventArgs.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleFormRevivePanel.h"
#include "game/battle/ui/FinishForm.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRItem.h"
#include "game/entity/BattleMiniGunRelateEventArgs.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/ui/AdsTicketForm.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/ConfigFixture.h"
#include "support/FormsHarness.h"
#include "support/TestPaths.h"
#include "support/UITestHarness.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include <algorithm>
#include <memory>

namespace game {
namespace {

// Opens the finish form, the battle form and the revive panel and checks them by the events they
// send, their public state and the item counts. Setup comes in two kinds: a fixture that opens
// whole forms through UIExtension and fires events at them, and a rig that builds the revive panel
// alone and calls it directly. Both copy one shipped stage row under new stage ids, so that stages
// differing in their revive rule can be opened side by side. Both count answers in subscribed
// handlers, so a test steps the harness after an action before it reads a counter.
std::vector<std::string> TableLineCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    // getline yields nothing after a final tab, so the empty last cell is added here: "a\tb\t"
    // gives a, b and an empty cell. Without it the row would be one column short once joined
    // again.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

// The reverse of TableLineCells: n cells get n - 1 tabs, so an empty first or last cell comes back
// as a leading or trailing tab and the column positions survive an edit.
std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i)
        line += (i > 0 ? "\t" : "") + cells[i];
    return line;
}

struct BattleFormsFixture : ::testing::Test {
    uitest::UIHarness h;
    // Declared after h because it is built on h's root. The short countdown lets a test run an
    // offer out in a few dozen frames of 0.1 s.
    test::ConfigFixture config{*h.root, [](nlohmann::json& c) { c["BATTLE_REVIVE_CUTDOWN"] = 3; }};
    // The type of each UINotifyEventArgs delivered, in order, including those that Revive() fires
    // itself. Tests compare the whole list, so an unexpected extra notification fails them as
    // well.
    std::vector<UINotifyType> notifications;
    int allDead = 0;

    BattleFormsFixture() {
        h.events->Subscribe(
            UINotifyEventArgs::EventId(),
            fw::EventHandler::Bind(&notifications, "notify", [this](void*, const fw::GameEventArgs& e) {
                notifications.push_back(static_cast<const UINotifyEventArgs&>(e).NotifyType);
            }));
        h.events->Subscribe(
            BattleRoleAllDeadResponseEventArgs::EventId(),
            fw::EventHandler::Bind(&allDead, "dead", [this](void*, const fw::GameEventArgs&) { ++allDead; }));
        // Stage 1011 as shipped (two revives) and 7011, the same stage allowing none.
        std::ifstream in(std::string(test_paths::SourceContent()) +
                         "/Assets/GameMain/Configs/DataTables/ChapterStage.txt");
        std::string line;
        std::vector<std::string> header;
        auto* table = GameEntry::DataTable()->CreateTable<DRChapterStage>();
        while (std::getline(in, line)) {
            // The header has to stand above the data row in the file, as the "Resurrection" column
            // is looked up in it when the row is reached.
            if (line.rfind("#\tId", 0) == 0) header = TableLineCells(line);
            std::vector<std::string> cells = TableLineCells(line);
            // The first cell is the marker column, so the id is the second. The size test comes
            // first, because a blank or one-cell line has no second cell to compare.
            if (cells.size() < 2 || cells[1] != "1011") continue;
            // The shipped row goes in before its cells are edited. The second row then differs
            // from it in two cells alone, the id and the revive allowance, so a difference in
            // behaviour between the stages comes from the allowance.
            EXPECT_TRUE(table->AddRowText(line, nullptr)) << table->LastError();
            const auto column = std::find(header.begin(), header.end(), "Resurrection") - header.begin();
            cells[1] = "7011";
            cells[static_cast<size_t>(column)] = "0";
            EXPECT_TRUE(table->AddRowText(Join(cells), nullptr)) << table->LastError();
        }
    }

    // Opens a form and steps once before fetching it. The result is null when the form is not
    // there or is of another type, so callers assert on it; a function returning a value cannot
    // use the ASSERT macros itself.
    template <class T> T* Open(UIFormId id, const std::any& data) {
        EXPECT_TRUE(UIExtension::OpenUIForm(h.ui, id, data).has_value());
        h.Step();
        return dynamic_cast<T*>(UIExtension::GetUIForm(h.ui, id));
    }
    static VOStageInfo Stage(int id) {
        VOStageInfo stage;
        stage.StageId = id;
        return stage;
    }
    // Clicks a child of the form by name. A failed ASSERT leaves this method only, not the test
    // that called it, so the test goes on without the click.
    void Tap(FGuiForm& form, const char* name) {
        auto* button = dynamic_cast<uikit::Button*>(form.UI->Child(name));
        ASSERT_NE(button, nullptr) << name;
        button->FireClick();
        h.Step();
    }
    // Asks for a revive as the battle does, by event and not by calling the panel, so the battle
    // form's own handling is tested too. The three values are positional: role id, position, then
    // an int.
    void Revive(int roleId) {
        h.events->Fire(nullptr,
                       UINotifyEventArgs::Create(
                           UINotifyType::ShowRoleRevivePanel,
                           {std::any(roleId), std::any(engine::Vector3{1.f, 0.f, 2.f}), std::any(1)}));
        h.Step();
    }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
};

TEST_F(BattleFormsFixture, TheFinishFormsButtonsGoBackToTheMenuOrPlayTheStageAgain) {
    struct Case {
        const char* button;
        UINotifyType sent;
    };
    for (const Case& c : {Case{FinishForm::ContinueButton, UINotifyType::BackToMenu},
                          Case{FinishForm::ChallengeAgainButton, UINotifyType::Rechallenge}}) {
        // Both cases run on one fixture, so the first one's notification must go before the second
        // is compared with a list of exactly one.
        notifications.clear();
        auto* form =
            Open<FinishForm>(UIFormId::FinishForm,
                             std::any(FinishFormData{BattleFinishResultEnum::MISSION_SUCESS, Stage(1011)}));
        ASSERT_NE(form, nullptr) << c.button;
        EXPECT_EQ(form->FormData().FinishResult, BattleFinishResultEnum::MISSION_SUCESS);
        EXPECT_EQ(form->FormData().StageInfo.StageId, 1011);
        Tap(*form, c.button);
        EXPECT_EQ(notifications, std::vector<UINotifyType>{c.sent}) << c.button;
        // One more step after the tap's own, so that a form closing itself is gone before
        // HasUIForm is asked.
        h.Step();
        // Playing again closes the form; leaving leaves that to the battle procedure.
        EXPECT_EQ(UIExtension::HasUIForm(h.ui, UIFormId::FinishForm), c.sent == UINotifyType::BackToMenu)
            << c.button;
        // After the menu button the form is still open; closing it here makes the next pass start
        // from a newly opened form.
        UIExtension::CloseUIForm(h.ui, UIFormId::FinishForm);
        h.Step();
    }
}

TEST_F(BattleFormsFixture, TheReviveOfferPausesAndEndsWithAllHeroesDeadAtOnceOrWhenItsCountdownRunsOut) {
    auto* form = Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{Stage(7011)}));
    ASSERT_NE(form, nullptr);
    Revive(3);
    h.Step();
    // With an allowance of 0 the request is answered at once by the all-dead event, and the offer
    // never opens, so the game is not paused either.
    EXPECT_EQ(allDead, 1) << "a stage allowing no revive";
    auto* revive = form->Panel<BattleFormRevivePanel>();
    EXPECT_FALSE(revive->IsOfferOpen());
    EXPECT_FALSE(Paused());

    form = Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{Stage(1011)}));
    revive = form->Panel<BattleFormRevivePanel>();
    Revive(3);
    ASSERT_TRUE(revive->IsOfferOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(revive->RevivesLeft(), 1);
    // 28 frames of 0.1 s make 2.8 s, short of the 3 s countdown; four more make 3.2 s, beyond it.
    // Stopping 0.2 s to either side keeps float rounding from deciding the result. The game is
    // paused meanwhile, so a countdown on scaled game time would not move.
    for (int i = 0; i < 28; ++i)
        h.engine.Frames().Step(0.1f);
    EXPECT_EQ(allDead, 1) << "counting down 3 s of unscaled time";
    EXPECT_GT(revive->Countdown(), 0.f);
    for (int i = 0; i < 4; ++i)
        h.engine.Frames().Step(0.1f);
    // One from the stage without revives and one from this timeout: running past zero has not sent
    // a second answer.
    EXPECT_EQ(allDead, 2);
    EXPECT_FALSE(revive->IsOfferOpen());
    EXPECT_FALSE(Paused());
}

TEST_F(BattleFormsFixture, GivingUpOpensTheFinishFormForTheStageAndAsksForTheKillStatistics) {
    auto* battle = Open<BattleForm>(UIFormId::BattleForm, std::any(BattleFormData{Stage(1011)}));
    ASSERT_NE(battle, nullptr);
    battle->GiveUp();
    h.Step(2);
    auto* finish = dynamic_cast<FinishForm*>(UIExtension::GetUIForm(h.ui, UIFormId::FinishForm));
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->FormData().FinishResult, BattleFinishResultEnum::GIVE_UP);
    EXPECT_EQ(finish->FormData().StageInfo.StageId, 1011);
    // Comparing the whole list also shows that giving up sends no other notification, such as the
    // one for going back to the menu.
    EXPECT_EQ(notifications, std::vector<UINotifyType>{UINotifyType::StatisticsForKills});
}

} // namespace
} // namespace game

// The revive offer: its rules, the free revive and what follows it, the paid ways, the ticket, a failed
// advertisement, the countdown and its ring.
namespace game {
namespace {

// A power of two, so a float holds it exactly and 64 frames add up to exactly 1 s. Tests can
// therefore name the very frame on which a countdown reaches zero.
constexpr float ReviveFrame = 1.f / 64.f;

// Same splitting rule as TableLineCells. It needs a name of its own because both unnamed
// namespaces in this source file are one and the same.
std::vector<std::string> ReviveCells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

using ReviveOutcomes = std::vector<std::pair<std::string, std::string>>;

// Runs the revive panel without an opened battle form: the rig creates the form's object, binds
// the panel to its RevivePanel child and calls OnOpen, OnUpdate and OnClose itself. Members are
// destroyed in reverse order, so the panel goes before the object it works on, and both go before
// the harness.
struct ReviveRig {
    uitest::FormsHarness f;
    test::ConfigFixture config{*f.h.root, [](nlohmann::json& c) {
                                   c["BATTLE_REVIVE_CUTDOWN"] = 5;
                                   c["BATTLE_REVIVE_NUM"] = 1;
                               }};
    std::shared_ptr<uikit::GObject> form = f.h.stage->Packages().CreateObject("Ui_Battle", "BattleForm");
    std::unique_ptr<BattleFormRevivePanel> panel =
        UIPanelLogicBase::Make<BattleFormRevivePanel>(form->AsCom()->ComponentByPath("RevivePanel"));
    // declined counts all-dead answers and revived counts revive requests. The two mini gun
    // counters share one event type and are told apart by its RelateType.
    int declined = 0, revived = 0, miniGunRevived = 0, miniGunFinished = 0;
    std::vector<std::string> toasts;

    ReviveRig() {
        f.LoadShippedTable<DRItem>("Item");
        // Stage 1011 as shipped under three revive rules: 7010 none, 7011 paid only, 7012 free first.
        std::ifstream in(std::string(test_paths::SourceContent()) +
                         "/Assets/GameMain/Configs/DataTables/ChapterStage.txt");
        std::string line;
        std::vector<std::string> header;
        auto* table = GameEntry::DataTable()->CreateTable<DRChapterStage>();
        while (std::getline(in, line)) {
            if (line.rfind("#\tId", 0) == 0) header = ReviveCells(line);
            std::vector<std::string> cells = ReviveCells(line);
            if (cells.size() < 2 || cells[1] != "1011") continue;
            const auto column = std::find(header.begin(), header.end(), "Resurrection") - header.begin();
            // The id and the rule move together, so a stage id less 7010 is its rule: the last
            // pass writes 7012 with 2. Both cells are overwritten in each pass, so reusing the
            // same cells carries nothing over.
            for (int rule = 0; rule < 3; ++rule) {
                cells[1] = std::to_string(7010 + rule);
                cells[static_cast<size_t>(column)] = std::to_string(rule);
                std::string row;
                for (size_t i = 0; i < cells.size(); ++i)
                    row += (i > 0 ? "\t" : "") + cells[i];
                EXPECT_TRUE(table->AddRowText(row, nullptr)) << table->LastError();
            }
        }
        // The counter's address serves both as the first argument of the binding and as the target
        // of the increment. It points into this rig, which therefore has to stay where it was
        // built.
        auto count = [this](int* n) {
            return fw::EventHandler::Bind(n, "n", [n](void*, const fw::GameEventArgs&) { ++*n; });
        };
        f.h.events->Subscribe(BattleRoleAllDeadResponseEventArgs::EventId(), count(&declined));
        f.h.events->Subscribe(BattleRoleReviveRequestEventArgs::EventId(), count(&revived));
        f.h.events->Subscribe(
            BattleMiniGunRelateEventArgs::EventId(),
            fw::EventHandler::Bind(&miniGunRevived, "m", [this](void*, const fw::GameEventArgs& e) {
                const auto& relate = static_cast<const BattleMiniGunRelateEventArgs&>(e);
                // The conditional picks one of two int members as an lvalue, and the increment
                // applies to that member. Any type other than BattleRevive lands in
                // miniGunFinished.
                ++(relate.RelateType == BattleMiniGunRelateType::BattleRevive ? miniGunRevived
                                                                              : miniGunFinished);
            }));
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(&toasts, "t", [this](void*, const fw::GameEventArgs& e) {
                                  toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        // Opened last, once the tables are filled and the handlers are listening, so no answer of
        // the panel can go uncounted.
        panel->OnOpen();
    }
    // The destructor's body runs before any member is destroyed, so the panel closes while its
    // object and the harness still exist.
    ~ReviveRig() { panel->OnClose(); }

    // Makes an offer for role 3 and steps once, so that an offer refused on the spot has already
    // been counted when this returns. Whether it opened is left to the caller to ask.
    void Open(int stageId) {
        VOStageInfo stage;
        stage.StageId = stageId;
        panel->OpenReviveRolePanel(stage, 3, engine::Vector3(1.f, 0.f, 2.f), 0);
        f.h.Step();
    }
    // Steps the engine, then hands the same time to the panel, which has no opened form here to
    // update it. Leaving out the second call would leave the countdown standing still.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            f.h.engine.Frames().Step(ReviveFrame);
            panel->OnUpdate(ReviveFrame);
        }
    }
    void Give(int item, int count) { ItemManager::Instance().AddItem(item, count, "测试"); }
    // Turns the panel's outcome records into pairs of strings, which compare with == and so let a
    // test check the whole history, order included.
    ReviveOutcomes Got() const {
        ReviveOutcomes out;
        for (const auto& o : panel->Outcomes())
            out.emplace_back(o.way, o.result);
        return out;
    }
    bool Paused() const { return GameEntry::Base()->IsGamePaused(); }
    // A missing button reads as "?", which fails the comparison instead of dereferencing null.
    std::string Title(uikit::Button* b) const { return b != nullptr ? b->Title() : "?"; }
};

TEST(RevivePanel, AStageWithoutRevivesNeverShowsTheOfferAndTheSquadsDeathEndsTheBattle) {
    ReviveRig rig;
    rig.Open(7010);
    EXPECT_FALSE(rig.panel->IsOfferOpen());
    EXPECT_FALSE(rig.panel->IsVisible());
    EXPECT_FALSE(rig.Paused());
    EXPECT_EQ(rig.declined, 1);
    // A refused offer leaves no outcome, although it does send the all-dead answer.
    EXPECT_TRUE(rig.Got().empty());
}

// Four offers on one stage use up the ways to pay in turn: the free revive, 50 of the 60 diamonds,
// one of the two coins, and then nothing is left that pays.
TEST(RevivePanel, TheFirstReviveIsFreeThenDiamondsOrACoinAndWithNeitherTheOfferIsSkipped) {
    ReviveRig rig;
    rig.Open(7012);
    ASSERT_TRUE(rig.panel->IsOfferOpen());
    EXPECT_TRUE(rig.Paused());
    EXPECT_TRUE(rig.panel->IsFreeLook());
    EXPECT_FALSE(rig.panel->Btn1()->Grayed());
    // Advertisements are off here: the advertisement answers at once.
    rig.panel->OnRevive1();
    rig.f.h.Step();
    EXPECT_EQ(rig.revived, 1);
    // This flag ends the free look: the next offer on the same stage shows prices instead.
    EXPECT_TRUE(rig.panel->IsAdReviveUsed());
    EXPECT_FALSE(rig.Paused());

    rig.Give(1002, 60);
    rig.Give(7002, 2);
    rig.Open(7012);
    ASSERT_TRUE(rig.panel->IsOfferOpen());
    EXPECT_FALSE(rig.panel->IsFreeLook());
    EXPECT_EQ(rig.Title(rig.panel->Btn1()), "50");
    // Needed over held: one coin is asked and two are held. The other button shows the price in
    // diamonds alone.
    EXPECT_EQ(rig.Title(rig.panel->Btn2()), "1/2");
    rig.panel->OnRevive1();
    rig.f.h.Step();
    EXPECT_EQ(rig.revived, 2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 10);

    rig.Open(7012);
    rig.panel->OnRevive2();
    rig.f.h.Step();
    EXPECT_EQ(rig.revived, 3);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(7002), 1);
    // Takes the last coin away. The 10 diamonds left are below the price of 50, so the fourth
    // offer has no way to be paid and is answered as declined without opening.
    ItemManager::Instance().RemoveItem(7002, 1, "测试", false);

    rig.Open(7012);
    EXPECT_FALSE(rig.panel->IsOfferOpen()) << "no coin and 10 diamonds";
    EXPECT_EQ(rig.declined, 1);
    // Three entries for four offers: the skipped one was counted in declined but is not recorded
    // as an outcome.
    EXPECT_EQ(rig.Got(), (ReviveOutcomes{{"ad", "revived"}, {"diamonds", "revived"}, {"coin", "revived"}}));
}

// Two offers with opposite shortages: first a coin but no diamonds, then 50 diamonds but no coin.
// One way to pay is enough to open the offer, and pressing the other toasts and is recorded as
// failed.
TEST(RevivePanel, TooFewDiamondsOrNoCoinToastsAndTheCountdownGoesOn) {
    ReviveRig rig;
    rig.Give(7002, 1);
    rig.Open(7011);
    ASSERT_TRUE(rig.panel->IsOfferOpen());
    EXPECT_FALSE(rig.panel->IsFreeLook()) << "a paid-only stage";
    EXPECT_TRUE(rig.panel->Btn1()->Grayed());
    rig.Frames(10);
    // The greyed button still answers a press; what it does is toast instead of reviving.
    rig.panel->OnRevive1();
    rig.f.h.Step();
    EXPECT_EQ(rig.toasts, std::vector<std::string>{"text_shop_1_insufficient"});
    EXPECT_TRUE(rig.panel->IsOfferOpen());
    EXPECT_FALSE(rig.panel->IsCountdownPaused());
    // Reading the countdown around a single frame shows that it really runs, which the pause flag
    // alone would not prove.
    const float left = rig.panel->Countdown();
    rig.Frames(1);
    EXPECT_LT(rig.panel->Countdown(), left);
    rig.panel->OnRevive2();
    rig.f.h.Step();
    EXPECT_EQ(rig.revived, 1);
    rig.Give(1002, 50);
    rig.Open(7011);
    ASSERT_TRUE(rig.panel->IsOfferOpen()) << "50 diamonds pay";
    rig.panel->OnRevive2();
    rig.f.h.Step();
    EXPECT_EQ(rig.toasts.back(), "text_relics_insufficient");
    rig.panel->OnRevive1();
    rig.f.h.Step();
    EXPECT_EQ(rig.revived, 2);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), 0);
    EXPECT_EQ(rig.Got(),
              (ReviveOutcomes{
                  {"diamonds", "failed"}, {"coin", "revived"}, {"coin", "failed"}, {"diamonds", "revived"}}));
}

TEST(RevivePanel, TheCountdownEmptiesTheRingAsTheSecondsReachZeroAndDeclinesOnce) {
    ReviveRig rig;
    rig.Open(7012);
    EXPECT_EQ(rig.panel->ShownSeconds(), 5);
    EXPECT_FLOAT_EQ(rig.panel->RingFill(), 1.f);
    // 128 frames are 2 s, which leaves 3 of the 5 seconds and the ring at 3 / 5 = 0.6.
    rig.Frames(64 * 2);
    EXPECT_EQ(rig.panel->ShownSeconds(), 3);
    EXPECT_NEAR(rig.panel->RingFill(), 0.6f, 1e-3f);
    // 191 more frames make 319 of 320, so 1/64 s is left. The shown seconds round up and still
    // read 1; the next frame takes seconds and ring to zero together and closes the offer.
    rig.Frames(64 * 3 - 1);
    EXPECT_TRUE(rig.panel->IsOfferOpen());
    EXPECT_EQ(rig.panel->ShownSeconds(), 1);
    rig.Frames(1);
    EXPECT_EQ(rig.panel->ShownSeconds(), 0);
    EXPECT_NEAR(rig.panel->RingFill(), 0.f, 1e-3f);
    EXPECT_FALSE(rig.panel->IsOfferOpen());
    // Two more seconds after the close: declined has to stay at 1, so a closed offer must not time
    // out again.
    rig.Frames(64 * 2);
    rig.f.h.Step();
    EXPECT_EQ(rig.declined, 1);
    EXPECT_EQ(rig.revived, 0);
    EXPECT_FALSE(rig.Paused());
    EXPECT_EQ(rig.Got(), (ReviveOutcomes{{"timeout", "declined"}}));
}

TEST(RevivePanel, ATicketReviveKeepsTheFreeReviveAndAFailedAdvertisementReturnsToTheOffer) {
    ReviveRig rig;
    rig.f.sdk->IsAdsSwitch = true; // and no video: every advertisement fails
    rig.Give(1010, 2);
    rig.Open(7012);
    ASSERT_TRUE(rig.panel->IsFreeLook());
    EXPECT_FALSE(rig.panel->Btn1()->Grayed()) << "a ticket is held";
    // With a ticket held, the free button leads to the ticket form first, where the player chooses
    // between the ticket and the advertisement.
    rig.panel->OnRevive1();
    rig.f.h.Step(2);
    auto* tickets = dynamic_cast<AdsTicketForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::AdsTicketForm));
    ASSERT_NE(tickets, nullptr);
    tickets->OnBtnUse();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.revived, 1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 1);
    // The ticket paid, 2 - 1 = 1 left, so the free revive is not marked as used and the next offer
    // can still show it.
    EXPECT_FALSE(rig.panel->IsAdReviveUsed());

    rig.Open(7012);
    EXPECT_TRUE(rig.panel->IsFreeLook()) << "the ticket left the free revive on offer";
    rig.panel->OnRevive1();
    rig.f.h.Step(2);
    tickets = dynamic_cast<AdsTicketForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::AdsTicketForm));
    ASSERT_NE(tickets, nullptr);
    tickets->OnBtnAds();
    rig.f.h.Step(2);
    // The failure neither revives nor declines: the same offer stays open and its countdown runs
    // on.
    EXPECT_TRUE(rig.panel->IsOfferOpen());
    EXPECT_FALSE(rig.panel->IsCountdownPaused());
    // One frame more than the full 5 s, so the offer runs out however much of its time had already
    // passed.
    rig.Frames(64 * 5 + 1);
    rig.f.h.Step();
    EXPECT_EQ(rig.declined, 1);
    EXPECT_EQ(rig.revived, 1);
    EXPECT_EQ(rig.Got(), (ReviveOutcomes{{"ticket", "revived"}, {"ad", "failed"}, {"timeout", "declined"}}));
}

TEST(RevivePanel, AFailedAdvertisementReturnsToTheOfferWhoseCountdownStillDeclinesOnce) {
    ReviveRig rig;
    rig.f.sdk->IsAdsSwitch = true; // and no network: the advertisement fails
    rig.Open(7012);
    ASSERT_TRUE(rig.panel->IsFreeLook());
    rig.panel->OnRevive1();
    // No ticket is held, so no ticket form comes in between, and the failure is back before
    // OnRevive1 returns: no step is needed to see it.
    EXPECT_TRUE(rig.panel->IsOfferOpen());
    EXPECT_FALSE(rig.panel->IsCountdownPaused());
    rig.Frames(64 * 5);
    rig.f.h.Step();
    EXPECT_EQ(rig.declined, 1);
    EXPECT_EQ(rig.Got(), (ReviveOutcomes{{"ad", "failed"}, {"timeout", "declined"}}));
}

TEST(RevivePanel, TheMiniGunsOfferAnswersWithItsOwnEvent) {
    ReviveRig rig;
    rig.panel->OpenReviveMiniGunPanel(1);
    ASSERT_TRUE(rig.panel->IsFreeLook());
    rig.panel->OnRevive1();
    rig.f.h.Step();
    EXPECT_EQ(rig.miniGunRevived, 1);
    rig.panel->OpenReviveMiniGunPanel(0);
    EXPECT_FALSE(rig.panel->IsOfferOpen()) << "after the advertisement revive, nothing to pay with";
    rig.f.h.Step();
    // An offer that cannot be paid still has to be answered, here by the mini gun event with a
    // type other than BattleRevive.
    EXPECT_EQ(rig.miniGunFinished, 1);
    // Neither counter can go below zero, so a sum of 0 proves that both hero events stayed silent.
    EXPECT_EQ(rig.revived + rig.declined, 0);
}

} // namespace
} // namespace game
