// The battle-pass, growth-fund, card, benefit-package and magnet forms over the shipped tables and
// packages, a scripted store and a hand-set clock whose daily refresh is at 05:00: what each form shows
// of its ladder or offer and what its buttons do.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/Constant.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRBattlePass.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/events/DBBattlePassCollectRewardEvent.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/BattlePassManager.h"
#include "game/shop/LushBenefitPackageManager.h"
#include "game/shop/MagnetEffectManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/BattlePassForm.h"
#include "game/shop/ui/GiftForms.h"
#include "game/shop/ui/UpFundForm.h"
#include "game/ui/PropItem.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/ShopFormsRig.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {
namespace {

using fw::DateTime;
using Shown = uitest::ShopFormsRig::Shown;

// Prepares tables, listeners and managers for one test, and records the toasts and collect events
// next to the reward forms and payments that the base rig notes.
struct PassFormsRig : uitest::ShopFormsRig {
    std::vector<std::string> flown;
    // Counts collect events, so a test can tell one grant covering several rewards from several
    // grants.
    int collects = 0;

    // Extra rows are table text appended to the shipped PlayerLevel and BattlePass tables. Tables
    // and listeners come before the managers' Init, and the closing Step delivers what Init
    // queued.
    explicit PassFormsRig(const std::string& extraPlayerLevels = "",
                          const std::string& extraPassLevels = "") {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRSuperCardGiftBagLib>("SuperCardGiftBagLib");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        LoadWithExtraRows<DRPlayerLevel>("PlayerLevel", extraPlayerLevels);
        LoadWithExtraRows<DRBattlePass>("BattlePass", extraPassLevels);
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        f.h.events->Subscribe(
            DBBattlePassCollectRewardEvent::EventId(),
            fw::EventHandler::Bind(this, "collect", [this](void*, const fw::GameEventArgs&) { ++collects; }));
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        AdsTicketManager::Instance().Init();
        BattlePassManager::Instance().Init();
        SuperCardGiftBagManager::Instance().Init();
        LushBenefitPackageManager::Instance().Init();
        MagnetEffectManager::Instance().Init();
        f.h.Step();
    }
    // The manager is a singleton and outlives the rig, so its levels and purchases are cleared for
    // the next test.
    ~PassFormsRig() { BattlePassManager::Instance().Clear(); }
    // The shipped table with fixture rows after its own.
    template <class Row> void LoadWithExtraRows(const std::string& name, const std::string& extra) {
        auto* table = GameEntry::DataTable()->CreateTable<Row>();
        // The extra text is joined on as it is, so each added row needs the table's tab layout and
        // its own line end.
        const std::string error = DataTableExtension::ParseText(
            *table, name,
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/" + name + ".txt") + extra);
        // ASSERT returns from a void function and cannot be used in a constructor, which is one
        // reason loading has its own method. A failure ends this load but not the constructor that
        // called it.
        ASSERT_TRUE(error.empty()) << error;
    }
    // Reports a won chapter stage and steps once, so the levels unlocked by that stage are ready
    // when the call returns. A form already open still needs Refresh to show them.
    void Win(int stageId) {
        f.h.events->Fire(nullptr, StagePassEvent::Create(StagePassEvent::ChapterStage, 1, stageId,
                                                         BattleFinishResultEnum::MISSION_SUCESS));
        f.h.Step();
    }
    // The step comes first, so events still queued land in the records and are cleared with them
    // instead of turning up in the test's next check.
    void Reset() {
        f.h.Step();
        flown.clear();
        shown.clear();
        collects = 0;
    }
};

// ---- Battle pass form ----

TEST(PassAndCardsFormsTest, TheTabsSitAtTheirPlacesForTwoTabsAndForEveryOtherCount) {
    // Which tabs are unlocked, and the x place expected for each of the three, hidden ones
    // included.
    struct Case {
        bool star, breakThrough, skill;
        float starX, breakX, skillX;
    };
    // With two tabs the left one sits at 267 and the right one at 482, keeping the order
    // breakthrough, star, skill; star with breakthrough therefore goes to 482. A hidden tab keeps
    // its three-tab place, and other counts use 390, 235 and 545.
    const Case cases[] = {
        {true, true, false, 482, 267, 545},  {true, false, true, 267, 235, 482},
        {false, true, true, 390, 267, 482},  {true, true, true, 390, 235, 545},
        {false, true, false, 390, 235, 545}, {false, false, false, 390, 235, 545},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.star << c.breakThrough << c.skill);
        const BattlePassMainPanel::TabPlaces places =
            BattlePassMainPanel::PlaceTabs(c.star, c.breakThrough, c.skill);
        EXPECT_EQ(places.star, c.starX);
        EXPECT_EQ(places.breakThrough, c.breakX);
        EXPECT_EQ(places.skill, c.skillX);
    }
}

TEST(PassAndCardsFormsTest, TheProgressFillsToTheLastUnlockedLevelAndAOneLevelLadderFillsOnceUnlocked) {
    struct Case {
        std::vector<int> states;
        float fill;
    };
    // The fill is the index of the last unlocked level over the number of levels minus one: {2, 1,
    // 0} has index 1 of 2, so 0.5. A single level would divide by zero, so it is 0 or 1 by its
    // state, and an empty ladder gives 0.
    const Case cases[] = {
        {{0, 0}, 0.f}, {{1, 0}, 0.f}, {{3, 1}, 1.f}, {{2, 1, 0}, 0.5f}, {{0}, 0.f}, {{1}, 1.f}, {{}, 0.f},
    };
    for (const Case& c : cases) {
        std::vector<VOBattlePassRewardInfo> levels;
        for (int s : c.states) {
            levels.emplace_back();
            // Only the state is set; any value other than 0 counts as unlocked, as the case {3, 1}
            // shows.
            levels.back().Statu = s;
        }
        EXPECT_FLOAT_EQ(BattlePassMainPanel::ProgressFill(levels), c.fill)
            << testing::PrintToString(c.states);
    }
    EXPECT_EQ(BattlePassMainPanel::LadderHeight(2), 217.f);
}

TEST(PassAndCardsFormsTest, ALevelRowShowsItsStateOnItsButtonTitleAndBothLines) {
    // A level's state and whether the pass is bought, followed by the button page, the title key
    // and the pages of the free and premium lines.
    struct Case {
        int status;
        bool bought;
        int collect;
        std::string title;
        int normal, vip;
    };
    // States run from 0 for locked through 1 for unlocked and 2 for free line taken to 3 for both
    // taken. A line's page is 0 unavailable, 1 collectable or 2 taken. State 2 without a purchase
    // keeps the button on page 1, because the premium line is still to be had.
    const Case cases[] = {
        {0, false, 0, "text_Warorder_receive1", 0, 0}, {1, false, 1, "text_Warorder_receive1", 1, 0},
        {1, true, 1, "text_Warorder_receive1", 1, 1},  {2, false, 1, "text_Warorder_receive2", 2, 0},
        {2, true, 1, "text_Warorder_receive2", 2, 1},  {3, true, 0, "text_Warorder_received", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << " bought " << c.bought);
        const BattlePassMainPanel::RowLook look = BattlePassMainPanel::LookOf(c.status, c.bought);
        EXPECT_EQ(look.collectPage, c.collect);
        EXPECT_EQ(look.titleKey, c.title);
        EXPECT_EQ(look.normalPage, c.normal);
        EXPECT_EQ(look.vipPage, c.vip);
    }
}

TEST(PassAndCardsFormsTest, OpenedWithoutDataThePassFormShowsTheBreakthroughLadderOfOneWonLevel) {
    PassFormsRig rig;
    // Both unlocks and the win come before the form opens, since what it shows first depends on
    // them.
    FunctionUnlockManager::Instance().SetIsBattlePass_BreakThrough_Unlock(true);
    FunctionUnlockManager::Instance().SetIsBattlePass_Skill_Unlock(true);
    rig.Win(1011);
    BattlePassForm* form = rig.f.Open<BattlePassForm>(UIFormId::BattlePass);
    ASSERT_NE(form, nullptr);
    // No type was passed in, and with the star tab hidden the form starts on type 3, the first of
    // the two tabs on show.
    EXPECT_EQ(form->ShownType(), 3);
    BattlePassMainPanel& page = *form->MainPanel();
    EXPECT_FALSE(page.Tab(1)->Visible());
    // The same places that PlaceTabs gives for breakthrough and skill without star.
    EXPECT_EQ(page.Tab(3)->X(), 267.f);
    EXPECT_EQ(page.Tab(4)->X(), 482.f);
    ASSERT_NE(page.LadderCom(), nullptr);
    EXPECT_EQ(page.LadderCom()->Height(), 217.f);
    // One of two levels is unlocked, and it is the first, so the fill is 0 / 1 = 0 although a
    // reward is waiting.
    EXPECT_FLOAT_EQ(page.Progress()->FillAmount(), 0.f);
    EXPECT_EQ(page.Ladder()->ItemCount(), 2);
    EXPECT_EQ(page.BuyButton()->Title(), "$5003");
    uikit::GComponent* won = page.RowOf(201);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(PassFormsRig::Page(won->FindByPath("collectBtn")), 1);
    EXPECT_NE(page.RowOf(202), nullptr);
    auto* icon = dynamic_cast<uikit::Loader*>(page.Page()->FindByPath("icon_0"));
    EXPECT_NE(icon->Url(), "") << "the pass's icon from its own package";
    EXPECT_NE(dynamic_cast<uikit::Loader*>(page.Page()->FindByPath("title"))->Url(), "")
        << "the pass's localized title picture";
    EXPECT_NE(dynamic_cast<uikit::Button*>(page.Page()->FindByPath("freeGift"))->Icon(), "")
        << "the free gift's localized picture";
    // The pop-up offers the won level's both lines now, and every line in all.
    EXPECT_EQ(form->Popup()->CurrentPage(), 0);
    EXPECT_EQ(form->Popup()->Current().size(), 2u);
    EXPECT_EQ(form->Popup()->Total().size(), 2u) << "merged by item: coins and diamonds";
    // The form asks for its children by path, so an empty miss list shows that the paths it used
    // exist in the shipped package.
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(PassAndCardsFormsTest, ALockedLevelToastsAFreeTakenLevelUnboughtOpensThePopupAndAnUnlockedOneCollects) {
    PassFormsRig rig;
    // The pass type travels as the form's open data, here 3, so the starting tab does not depend
    // on the unlock flags.
    BattlePassForm* form = rig.f.Open<BattlePassForm>(UIFormId::BattlePass, std::any(3));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Popup()->CurrentPage(), 1) << "nothing is collectable before a win";
    // Nothing has been won, so tapping a locked row must give a toast and no collect event.
    PassFormsRig::Tap(form->MainPanel()->RowOf(201), "collectBtn");
    rig.f.h.Step();
    EXPECT_EQ(rig.flown, std::vector<std::string>{"text_Warorder_hint"});

    rig.Win(1011);
    rig.Reset();
    // The win arrived while the form was open, so the rows are redrawn before the tap.
    form->Refresh();
    PassFormsRig::Tap(form->MainPanel()->RowOf(201), "collectBtn");
    rig.f.h.Step();
    EXPECT_EQ(rig.collects, 1);
    // Without the premium purchase only the free line can be taken, which leaves the level half
    // collected.
    EXPECT_EQ(BattlePassManager::Instance().GetLevelStatus(3, 201), BattlePassManager::FreeTaken);
    EXPECT_TRUE(rig.shown.empty()) << "the page flies the items instead of a reward form";
    rig.f.Seconds(0.2f);
    // After a short wait the button is back on page 1, as the look of a free-taken, unbought level
    // requires, so it can be tapped again.
    EXPECT_EQ(PassFormsRig::Page(form->MainPanel()->RowOf(201)->FindByPath("collectBtn")), 1);

    // The same button now means something else: with the free line gone it opens the purchase
    // pop-up, and the collect count stays at 1.
    PassFormsRig::Tap(form->MainPanel()->RowOf(201), "collectBtn");
    rig.f.h.Step();
    EXPECT_EQ(form->PopupPage(), 1) << "the premium line waits for the purchase";
    EXPECT_EQ(rig.collects, 1);
}

TEST(PassAndCardsFormsTest, APurchaseDissolvesTheLockOverASecondAfterADelayThenShowsItsVipExperience) {
    PassFormsRig rig;
    BattlePassForm* form = rig.f.Open<BattlePassForm>(UIFormId::BattlePass, std::any(1));
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->LockMaterial(), nullptr);
    // The buy button belongs to the pop-up, so the pop-up is opened before the tap. Page 1 of the
    // form means open and 0 means closed.
    form->OpenPopup();
    PassFormsRig::Tap(form->UI, "popup.buyBtn");
    EXPECT_EQ(rig.store.paid, std::vector<std::string>{"5001"});
    // The failure comes first on the same form, which shows that the pop-up stays usable for a
    // second attempt and that no animation starts early.
    rig.Answer(false);
    EXPECT_EQ(form->PopupPage(), 1) << "a failed purchase leaves the form as it was";
    EXPECT_FALSE(form->LockIcon()->Visible());

    PassFormsRig::Tap(form->UI, "popup.buyBtn");
    rig.Answer(true);
    EXPECT_EQ(form->PopupPage(), 0);
    EXPECT_TRUE(form->LockIcon()->Visible());
    // The mask stays up for the whole animation and beyond the lock's own, until the reward form
    // is due.
    EXPECT_TRUE(form->AniMask()->Visible());
    engine::Material& lock = *form->LockMaterial();
    EXPECT_EQ(lock.GetFloat("_Gray"), 1.f);
    struct Moment {
        float after;
        float cutoff;
    };
    float elapsed = 0.f;
    // The cutoff falls evenly from 1 to 0 between about 0.3 and 1.3 seconds: still 1 at 0.25, half
    // way at 0.8, and 0 at 1.35.
    for (const Moment& m : {Moment{0.25f, 1.f}, Moment{0.8f, 0.5f}, Moment{1.35f, 0.f}}) {
        // Seconds advances by a span, not to a point in time, so the part already played is taken
        // off: 0.25, then 0.55 twice.
        rig.f.Seconds(m.after - elapsed);
        elapsed = m.after;
        EXPECT_NEAR(lock.GetFloat("_Cutoff"), m.cutoff, 0.03f) << "at " << m.after << " s";
    }
    EXPECT_FALSE(form->LockIcon()->Visible());
    // The VIP experience waits for the mask to go, so no reward form may appear while the lock is
    // still dissolving.
    EXPECT_TRUE(rig.shown.empty());
    rig.f.Seconds(1.f);
    EXPECT_FALSE(form->AniMask()->Visible());
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{{1009, 1000}}}));
    EXPECT_EQ(PassFormsRig::Page(form->MainPanel()->Page(), "isBuy"), 1);
}

// ---- Growth fund form ----

TEST(PassAndCardsFormsTest, AFundRowShowsItsPagesAndRedDotsByBothLevelsAndPurchases) {
    // The row's index, the level states of the first and second fund, their purchases, and the
    // look expected.
    struct Case {
        int row, s1, s2;
        bool b1, b2;
        UpFundForm::RowLook look;
    };
    // The first fund's state drives the normal and vip cells, the second fund's the vip2 cell. A
    // premium cell opens only if its fund is bought, and a red dot marks exactly the cells on page
    // 1. Row 0 uses pages 0 and 3 for locked and unlocked, later rows 1 and 2.
    const Case cases[] = {
        {0, 0, 0, false, false, {0, 0, 0, 0, false, false, false}},
        {1, 0, 0, true, true, {1, 0, 0, 0, false, false, false}},
        {0, 1, 1, false, false, {3, 1, 0, 0, true, false, false}},
        {1, 2, 1, true, true, {2, 2, 1, 1, false, true, true}},
        {1, 3, 3, true, true, {2, 2, 2, 2, false, false, false}},
        {0, 1, 0, true, true, {3, 1, 1, 0, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " states " << c.s1 << "," << c.s2);
        const UpFundForm::RowLook look = UpFundForm::LookOf(c.row, c.s1, c.s2, c.b1, c.b2);
        EXPECT_EQ(look.rowPage, c.look.rowPage);
        EXPECT_EQ(look.normalPage, c.look.normalPage);
        EXPECT_EQ(look.vipPage, c.look.vipPage);
        EXPECT_EQ(look.vip2Page, c.look.vip2Page);
        EXPECT_EQ(look.normalDot, c.look.normalDot);
        EXPECT_EQ(look.vipDot, c.look.vipDot);
        EXPECT_EQ(look.vip2Dot, c.look.vip2Dot);
    }
}

TEST(PassAndCardsFormsTest, UnboughtFundsToastThePremiumAndCollectTheFreeLineAndTheSecondFundCollectsBoth) {
    PassFormsRig rig;
    // This one stage unlocks the first level of both funds: 101 of pass type 2 and 401 of type 5.
    rig.Win(1011);
    UpFundForm* form = rig.f.Open<UpFundForm>(UIFormId::UpFund);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Rows()->ItemCount(), 2);
    EXPECT_NE(dynamic_cast<uikit::Loader*>(form->UI->FindByPath("title"))->Url(), "")
        << "the funds' localized title picture";
    // The premium button of an unbought fund answers with a toast alone. The free reward stays,
    // and the next button press still collects it.
    form->OnVip(0);
    rig.f.h.Step();
    EXPECT_EQ(rig.flown, std::vector<std::string>{"text_GrowthFund_hint2"});
    form->OnNormal(0);
    rig.f.h.Step();
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{{1001, 500}}}));
    EXPECT_EQ(BattlePassManager::Instance().GetLevelStatus(2, 101), BattlePassManager::FreeTaken);

    // The second fund bought: any button of the row takes what both levels offer, in one grant.
    rig.Reset();
    // Calls the manager's result handler directly for pass type 5, so no payment appears in the
    // store.
    BattlePassManager::Instance().BuyResult(true, 5, "");
    rig.f.h.Step();
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{{1009, 2000}}})) << "the purchase's VIP experience";
    rig.Reset();
    form->OnVip2(0);
    rig.f.h.Step();
    EXPECT_EQ(rig.collects, 1);
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{{1002, 600}}}));
    // The second fund's level has no free part here, so taking its premium line moves it straight
    // to AllTaken.
    EXPECT_EQ(BattlePassManager::Instance().GetLevelStatus(5, 401), BattlePassManager::AllTaken);

    // Nothing left to take with the first fund unbought: no grant, no event, no form.
    rig.Reset();
    // The first fund has given its free line and its premium is unbought, while the second has
    // nothing left, so the press must not raise an empty grant.
    form->OnVip2(0);
    rig.f.h.Step();
    EXPECT_EQ(rig.collects, 0);
    EXPECT_TRUE(rig.shown.empty());

    // Unlocks the second row with one fund bought, so that row offers a free line from the first
    // fund and a premium line from the second.
    rig.Win(1021);
    rig.Reset();
    form->Refresh();
    form->OnNormal(1);
    rig.f.h.Step();
    // Two rewards but one event: what both funds offer is merged into a single grant, whichever
    // button of the row was pressed.
    EXPECT_EQ(rig.collects, 1);
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{{1001, 800}, {1002, 1000}}}));
}

TEST(PassAndCardsFormsTest, AnEmptyRewardLineLeavesItsFundCellEmpty) {
    // A third level of each fund, the first without a premium line.
    PassFormsRig rig("", "\t103\t\t2\t1031\t[1,1001,900]\t\n\t403\t\t5\t1031\t\t[1,1002,700]\n");
    UpFundForm* form = rig.f.Open<UpFundForm>(UIFormId::UpFund);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Rows()->ItemCount(), 3);
    uikit::GObject* row = form->Rows()->Child("row_2");
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* button;
        int item;
    };
    // Item 0 is what an empty cell shows. The middle cell must stay empty, without borrowing the
    // item of a neighbour. No stage is won here, so rewards are shown on locked rows as well.
    for (const Case& c : {Case{"normal", 1001}, Case{"vip", 0}, Case{"vip2", 1002}}) {
        SCOPED_TRACE(c.button);
        PropItem* cell = PropItem::On(row->AsCom()->FindByPath(std::string(c.button) + ".item"));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Shown().ID, c.item);
    }
}

// ---- Card form ----

TEST(PassAndCardsFormsTest, TheCardFormBuysOnlyAnInactiveCardAndCollectsOnlyADueReward) {
    PassFormsRig rig;
    SuperCardGiftBagForm* form = rig.f.Open<SuperCardGiftBagForm>(UIFormId::SuperCardGiftBagForm);
    ASSERT_NE(form, nullptr);
    uikit::GComponent* week = form->CardItem(1001);
    ASSERT_NE(week, nullptr);
    // ButtonState 0 stands for a card not bought, 1 for a reward that is due and 2 for one already
    // collected.
    EXPECT_EQ(PassFormsRig::Page(week, "ButtonState"), 0);
    EXPECT_EQ(PassFormsRig::Page(week, "CardType"), 0);
    // Tapping the reward of an inactive card must neither activate it nor fail.
    PassFormsRig::Tap(week, "RewardBtn");
    EXPECT_FALSE(SuperCardGiftBagManager::Instance().GetDbData()->SuperCardInfos.At(1001)->IsBuy);
    PassFormsRig::Tap(week, "BuyBtn");
    EXPECT_EQ(rig.store.paid, std::vector<std::string>{"19001"});
    rig.Answer(true);
    // The row is looked up again after each change, so the checks read what the form shows now and
    // not an item held from before.
    week = form->CardItem(1001);
    EXPECT_EQ(PassFormsRig::Page(week, "ButtonState"), 1);
    PassFormsRig::Tap(week, "BuyBtn");
    EXPECT_EQ(rig.store.paid.size(), 1u) << "an active card is not bought again";
    // Clears what the purchase itself displayed, so the single entry below belongs to the
    // collection.
    rig.shown.clear();
    PassFormsRig::Tap(week, "RewardBtn");
    rig.f.h.Step();
    EXPECT_EQ(rig.shown.size(), 1u);
    week = form->CardItem(1001);
    EXPECT_EQ(PassFormsRig::Page(week, "ButtonState"), 2);
    rig.shown.clear();
    PassFormsRig::Tap(week, "RewardBtn");
    rig.f.h.Step();
    EXPECT_TRUE(rig.shown.empty());
    // Two taps on the reward button leave one collection on record, so the second was refused and
    // not merely hidden from view.
    EXPECT_EQ(SuperCardGiftBagManager::Instance().GetDbData()->SuperCardInfos.At(1001)->CollectionTimes, 1);
}

// ---- Benefit package form ----

TEST(PassAndCardsFormsTest,
     TheBenefitPackageCountsItsAdsAndShowsThePauseAndALevelWithoutABundleShowsNothing) {
    {
        // The inner block ends this rig before the next one is built, because both set up the same
        // manager singletons.
        PassFormsRig rig;
        LushBenefitPackageForm* form = rig.f.Open<LushBenefitPackageForm>(UIFormId::LushBenefitPackageForm);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->ViewAdsNum()->Text(), "0/3");
        EXPECT_NE(dynamic_cast<uikit::Loader*>(form->UI->FindByPath("titleIcon"))->Url(), "")
            << "the package's localized title picture";
        EXPECT_EQ(form->RewardsInfo().size(), 2u);
        // The watch is counted through the manager and not the button, so the form is told to
        // refresh before its texts are read.
        LushBenefitPackageManager::Instance().ViewAds();
        form->OnRefreshUi();
        EXPECT_EQ(form->ViewAdsNum()->Text(), "1/3");
        // The clock has not moved since the watch, so the full five-minute pause is shown and the
        // button takes no touches.
        EXPECT_EQ(dynamic_cast<uikit::TextField*>(form->VideoButton()->FindByPath("title1"))->Text(),
                  "05:00");
        EXPECT_FALSE(form->VideoButton()->Touchable());
        EXPECT_EQ(PassFormsRig::Page(form->VideoButton()), 2);
    }
    // Adds player level 99 with its bundle left blank, the case in which there are no
    // advertisements to count.
    PassFormsRig rig("\t99\t\t\t99\t0\t\t0\t0\n");
    // Set before the form opens, so the form is built for that level from the start.
    LushBenefitPackageManager::Instance().Record.CurrentPlayerLevel = 99;
    LushBenefitPackageForm* form = rig.f.Open<LushBenefitPackageForm>(UIFormId::LushBenefitPackageForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ViewAdsNum()->Text(), "0/0");
    EXPECT_TRUE(form->RewardsInfo().empty());
    EXPECT_FALSE(form->VideoButton()->Touchable());
    // With 0 of 0 watched the bar has to be empty; a plain ratio would divide by zero.
    EXPECT_EQ(form->Progress()->Width(), 0.f);
    // A watch on a level without a bundle is ignored, so the count cannot pass its total of 0.
    LushBenefitPackageManager::Instance().ViewAds();
    EXPECT_EQ(LushBenefitPackageManager::Instance().Record.AdViews, 0);
}

TEST(PassAndCardsFormsTest, AnAdvertisementTicketSpentOnThePackageCountsAsAWatch) {
    PassFormsRig rig;
    // Turns on spending tickets without asking, which is why the ticket form must not appear at
    // the end.
    rig.shop.settings->SetBool(Constant::Setting::DefaultUseAdsTicketTip, true);
    // Puts one ticket in the player's hands; the check for 0 below shows that it was used up.
    AdsTicketManager::Instance().TestAdd();
    LushBenefitPackageForm* form = rig.f.Open<LushBenefitPackageForm>(UIFormId::LushBenefitPackageForm);
    ASSERT_NE(form, nullptr);
    form->OnViewAdsBtn();
    rig.f.h.Step();
    EXPECT_EQ(AdsTicketManager::Instance().GetAdsTicketNum(), 0);
    EXPECT_EQ(LushBenefitPackageManager::Instance().Record.AdViews, 1);
    // The form updates by itself here, with no refresh from the test, because the watch came
    // through its own button.
    EXPECT_EQ(form->ViewAdsNum()->Text(), "1/3");
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::AdsTicketForm)) << "the player chose to spend tickets without asking";
}

// ---- Magnet form ----

TEST(PassAndCardsFormsTest, TheMagnetOfferSellsThePerkAndClosesOnceItRuns) {
    PassFormsRig rig;
    BuyMagnetEffectForm* form = rig.f.Open<BuyMagnetEffectForm>(UIFormId::BuyMagnetEffectForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BuyButton()->Title(), "$5501");
    // Page 0 offers the free gift and page 1 marks it as taken.
    EXPECT_EQ(form->FreePage(), 0);
    form->FreeButton()->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(rig.shown, (std::vector<Shown>{{{1001, 1000}}}));
    EXPECT_EQ(form->FreePage(), 1) << "the gift is taken for today";
    // A second click on the same day grants nothing: the list is not cleared in between and still
    // holds one entry.
    form->FreeButton()->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(rig.shown.size(), 1u);

    form->BuyButton()->FireClick();
    EXPECT_EQ(rig.store.paid, std::vector<std::string>{"5501"});
    rig.Answer(true);
    // The form closes only after the purchase result and a step, so the perk is already running
    // when the form is gone.
    rig.f.h.Step();
    EXPECT_TRUE(MagnetEffectManager::Instance().IsCanUseMagnetEffect());
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::BuyMagnetEffectForm));
}

// ---- Red dots ----

// The red-dot component's binding, recorded: which object each tag shows while bound.
struct RecordedRedTags {
    // Holds live bindings alone, since releasing a tag erases it. An empty map after closing
    // therefore means that nothing is still bound.
    std::map<int, uikit::GObject*> bound;
    // Keeps the order of releases and any repeats, which the map cannot show.
    std::vector<int> released;
    // Must be created before a form opens, or the bindings made on opening are missed.
    RecordedRedTags() {
        RedTagBinding::SetHandlers({.subscribe = [this](int id, uikit::GObject* obj) { bound[id] = obj; },
                                    .unsubscribe =
                                        [this](int id) {
                                            released.push_back(id);
                                            bound.erase(id);
                                        }});
    }
    // The handlers capture this object, so they are replaced before it dies. In the test it is
    // declared after the rig and so is destroyed first.
    ~RecordedRedTags() { RedTagBinding::SetHandlers({}); }
    // A copy would share nothing with the handlers, which point at the first object, and
    // destroying it would switch the recording off.
    RecordedRedTags(const RecordedRedTags&) = delete;
    RecordedRedTags& operator=(const RecordedRedTags&) = delete;
};

TEST(PassAndCardsFormsTest, ThePassTabsAndTheGiftFormsBindTheirRedDotsWhileOpenAndReleaseThemOnClose) {
    PassFormsRig rig;
    RecordedRedTags tags;
    BattlePassForm* pass = rig.f.Open<BattlePassForm>(UIFormId::BattlePass);
    ASSERT_NE(pass, nullptr);
    // Pairs each tag with the pass type whose tab carries it. The test unlocks no tab itself, yet
    // all three dots must be bound.
    for (const auto& [tag, type] : {std::pair{3002, 1}, std::pair{3003, 3}, std::pair{3004, 4}}) {
        SCOPED_TRACE(tag);
        ASSERT_NE(pass->MainPanel()->Tab(type), nullptr);
        uikit::GObject* dot = pass->MainPanel()->Tab(type)->FindByPath("redTag.effect");
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(tags.bound[tag], dot) << "the tab of pass type " << type;
    }
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::BattlePass);
    // Closing takes effect with the step, so the releases are read only after it.
    rig.f.h.Step();
    EXPECT_EQ(tags.released, (std::vector<int>{3002, 3003, 3004}));
    EXPECT_TRUE(tags.bound.empty());

    struct Case {
        const char* name;
        UIFormId form;
        int tag;
    };
    for (const Case& c : {Case{"the card form", UIFormId::SuperCardGiftBagForm, 2019},
                          Case{"the benefit package form", UIFormId::LushBenefitPackageForm, 2023}}) {
        SCOPED_TRACE(c.name);
        // Drops the releases of the form before, so the list must hold exactly this form's own
        // tag.
        tags.released.clear();
        rig.f.Open<UIFormBase>(c.form);
        // Checked before the lookups below, because operator[] on a map would add a missing tag
        // with a null object.
        ASSERT_EQ(tags.bound.count(c.tag), 1u);
        EXPECT_NE(tags.bound[c.tag], nullptr);
        EXPECT_EQ(tags.bound[c.tag]->Name(), "effect") << "the free gift's red dot";
        UIExtension::CloseUIForm(rig.f.h.ui, c.form);
        rig.f.h.Step();
        EXPECT_EQ(tags.released, std::vector<int>{c.tag});
        EXPECT_TRUE(tags.bound.empty());
    }
}

} // namespace
} // namespace game
