// The trial-land form over the shipped tables and package: the layer, challenges and energy texts, the
// pass tip, the start road into the ready-battle and energy forms, the shop with its refresh pages, the
// events it follows while open, and the daily and help reward panels.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/FormOpenedEvent.h"
#include "game/activities/DailyMissionManager.h"
#include "game/activities/TrialLandManager.h"
#include "game/activities/ui/TrialLandForm.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/MenuReadyBattleFormData.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/battle/DRChapterBase.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRDailyMissionStage.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"
#include "game/data/battle/DRTrialLandRewardLib.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRGiftReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipDaliy.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/events/DBItemUpdateEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/database/events/DBTrialLandRefreshEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/ExchangeGiftModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/ExchangePanels.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/ShopFormsRig.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/GGraph.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// Opens the real form over loaded tables and checks it through its UI tree, the managers' records
// and the events the rig collects. A test builds a rig, writes the trial-land record and the item
// counts, opens the form, acts on it by a method call or a fired click, steps the frame loop and
// then compares. Values are written before the opening, or followed by a refresh or an event,
// because the form shows what it read when it last refreshed. The managers are singletons shared
// by the whole process, so every test builds its own rig and the rig's destructor clears up behind
// it.
constexpr int Diamond = 1002;
constexpr int Energy = 7003;

// The trial land at its first difficulty (layers 1 to 3, three challenges a day) with the mall, the
// energy and the daily dungeons it reads; every form opened is recorded with its user data.
struct TrialLandFormRig : uitest::ShopFormsRig {
    // Each entry pairs a form's name with the user data it was opened with. The any keeps the
    // exact type, so a test can check which kind of data was passed as well as its values.
    std::vector<std::pair<std::string, std::any>> opened;
    std::vector<std::string> flown;

    // Loads the tables first, then hooks up the recorders, then starts the managers, so that rows
    // are present for each Init and no later opening goes unrecorded. The closing step lets work
    // queued by the Inits run before a test touches anything.
    TrialLandFormRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        f.LoadShippedTable<DRGiftReward>("GiftReward");
        f.LoadShippedTable<DRChapterBase>("ChapterBase");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        f.LoadShippedTable<DRCardPool>("CardPool");
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRVipDaliy>("VipDaliy");
        f.LoadShippedTable<DRBattleEnergy>("BattleEnergy");
        f.LoadShippedTable<DRDailyMissionBase>("DailyMissionBase");
        f.LoadShippedTable<DRDailyMissionStage>("DailyMissionStage");
        f.LoadShippedTable<DRBattleBaseRoadOfTrial>("BattleBaseRoadOfTrial");
        f.LoadShippedTable<DRTrialLandRewardLib>("TrialLandRewardLib");
        f.LoadShippedTable<DRRoadOfTrialStrategy>("RoadOfTrialStrategy");
        f.LoadShippedTable<DRRoadOfTrialEnemyLib>("RoadOfTrialEnemyLib");
        f.LoadShippedTable<DRRoadOfTrialTalentLib>("RoadOfTrialTalentLib");
        f.LoadShippedTable<DRRoadOfTrialTalentStrategy>("RoadOfTrialTalentStrategy");
        f.LoadShippedHeroTables();
        f.h.events->Subscribe(
            fw::FormOpenedEvent::EventId(),
            fw::EventHandler::Bind(this, "opened", [this](void*, const fw::GameEventArgs& e) {
                const auto& args = static_cast<const fw::FormOpenedEvent&>(e);
                // Folder and extension are cut off, so a path ending in MenuReadyBattleForm plus
                // an extension is stored as plain MenuReadyBattleForm, the spelling the tests
                // compare with.
                opened.emplace_back(std::filesystem::path(args.UIFormAssetName).stem().string(),
                                    args.UserData);
            }));
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        // No stage counts as passed, so SetPass on layer 3 cannot open the next difficulty and
        // leaves the tower held. The query is set before TrialLandManager's Init, so it already
        // answers if that Init asks.
        TrialLandManager::SetStagePassedQuery([](int) { return false; });
        PlayerManager::Instance().Init();
        NewRoleManager::Instance().Init();
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        BattleEnergyManager::Instance().Init();
        DailyMissionManager::Instance().Init();
        TrialLandManager::Instance().Init();
        f.h.Step();
    }
    // The stage query is static and outlives the rig, so it is emptied here; otherwise a later
    // test in the same process would inherit this rig's answer.
    ~TrialLandFormRig() {
        TrialLandManager::Instance().Clear();
        DailyMissionManager::Instance().Clear();
        MallManager::Instance().Clear();
        TrialLandManager::SetStagePassedQuery({});
    }

    // Forgets the form's own opening, so that the recorded list afterwards holds just what the
    // test's actions open. The step has to come before the clear: an opening event still in the
    // queue would otherwise arrive later and be counted.
    TrialLandForm* Open() {
        TrialLandForm* form = f.Open<TrialLandForm>(UIFormId::TrialLandForm);
        f.h.Step();
        opened.clear();
        return form;
    }
    // Hands out the manager's live record, which needs the manager's Init to have run. Writing a
    // field here tells nobody, so a form that is already open needs Refresh or a fired event to
    // show it.
    static DBTrialLandInfo& Record() { return *TrialLandManager::Instance().GetDBData(); }
    // Moves the count by the difference: from 30 to 4 it removes 26, from 0 to 30 it adds 30, and
    // an equal count touches nothing. Going through ItemManager is what gives an open form an item
    // change to react to.
    static void SetHeld(int item, int count) {
        const int held = ItemManager::Instance().GetItemNum(item);
        if (held > count) ItemManager::Instance().RemoveItem(item, held - count, "测试");
        if (held < count) ItemManager::Instance().AddItem(item, count - held, "测试");
    }
    static std::string Text(uikit::GComponent* root, const char* path) {
        auto* field = root != nullptr ? dynamic_cast<uikit::TextField*>(root->FindByPath(path)) : nullptr;
        return field != nullptr ? field->Text() : std::string("<none ") + path + ">";
    }
    // Keeps the order of opening and any repeats, so a form opened twice fails against a list with
    // one name.
    std::vector<std::string> Opened() const {
        std::vector<std::string> names;
        for (const auto& [name, data] : opened)
            names.push_back(name);
        return names;
    }
};

// The limit is three a day and a start costs 5 energy: two used leaves 1/3, and 4 held turns the 5
// red. The last case has energy enough and no challenge, which switches the button to page 0 but
// leaves the cost uncoloured, so the two shortages are shown independently.
TEST(TrialLandFormTest, TheFormShowsTheLayerTheChallengesLeftAndTheStartCostAndColoursWhatIsShort) {
    struct Case {
        const char* name;
        int used;   // challenges used today
        int energy; // energy held
        const char* challenges;
        int beginPage;
        const char* cost;
    };
    const Case cases[] = {
        {"all left, energy enough", 0, 30, "[color=#fbc33c]3/3[/color]", 1, "X 5"},
        {"one left, energy short", 2, 4, "[color=#fbc33c]1/3[/color]", 1, "X [color=#BD253E]5[/color]"},
        {"none left", 3, 30, "[color=#a7a7a7]0/3[/color]", 0, "X 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case, so that no record, item count or open form carries over into the
        // next one.
        TrialLandFormRig rig;
        TrialLandFormRig::Record().ChallengeNum = c.used;
        TrialLandFormRig::SetHeld(Energy, c.energy);
        TrialLandForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(TrialLandFormRig::Text(form->UI, "currentLayer.layer"), "1/3");
        EXPECT_EQ(TrialLandFormRig::Text(form->UI, "currentLayer.tips"),
                  LocalizedText("text_trial_Numberchallenges") + c.challenges);
        EXPECT_EQ(TrialLandFormRig::Page(form->UI->FindByPath("currentLayer.beginBattleBtn")), c.beginPage);
        EXPECT_EQ(TrialLandFormRig::Text(form->UI, "currentLayer.beginBattleBtn.EnergyNum"), c.cost);
        EXPECT_FALSE(form->UI->FindByPath("tips")->Visible()) << "the top layer is not held";
        // The expected count comes from the view instead of a literal, so the check holds for
        // whatever goods the shop has on offer.
        EXPECT_EQ(form->PropList()->ItemCount(),
                  static_cast<int>(form->ViewData().ShopData->GiftList.size()));
        EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    }
}

// Takes one form through three outcomes in turn: 30 energy with challenges left, 4 energy, then no
// challenge left. The opened form is closed and the recorded names are cleared after each step, so
// each comparison sees one tap's result.
TEST(TrialLandFormTest, StartOpensTheReadyFormForTheTrialStageOrTheEnergyFormAndWithoutChallengesNothing) {
    TrialLandFormRig rig;
    TrialLandFormRig::SetHeld(Energy, 30);
    TrialLandForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnBeginBattle();
    rig.f.h.Step(2);
    ASSERT_EQ(rig.Opened(), (std::vector<std::string>{"MenuReadyBattleForm"}));
    // The pointer form of any_cast gives null on another type instead of throwing, so the
    // assertion below reports wrongly typed user data as a plain test failure.
    const auto* ready = std::any_cast<MenuReadyBattleFormData>(&rig.opened[0].second);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->BattleMode, BattleModeEnum::ROADOFTRIAL);
    EXPECT_EQ(ready->StageInfo.StageId, TrialLandManager::TrialStageId);
    EXPECT_EQ(TrialLandFormRig::Record().ChallengeNum, 0)
        << "the ready form spends the challenge, not this one";
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::MenuReadyBattleForm);
    rig.opened.clear();

    TrialLandFormRig::SetHeld(Energy, 4);
    form->OnBeginBattle();
    rig.f.h.Step(2);
    ASSERT_EQ(rig.Opened(), (std::vector<std::string>{"BattleEnergyForm"}));
    const auto* mode = std::any_cast<DailyMissionType>(&rig.opened[0].second);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(*mode, DailyMissionType::ROADOFTRIAL);
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::BattleEnergyForm);
    rig.opened.clear();

    // Energy is still at 4, so the empty result also shows that having no challenge left outranks
    // being short of energy: not even the energy form opens. Refresh is needed because the record
    // was written directly.
    TrialLandFormRig::Record().ChallengeNum = 3;
    form->Refresh();
    form->OnBeginBattle();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.opened.empty());
}

TEST(TrialLandFormTest, HeldAtTheTopOfADifficultyTheTipNamesTheStageToPassAndTheNextLayer) {
    TrialLandFormRig rig;
    DBTrialLandInfo& record = TrialLandFormRig::Record();
    record.CurrentLayer = 3;
    record.HighestLayer = 3;
    // With the unlocking stage not passed, layer 3 is held instead of leading on to layer 4. That
    // is why the tip below is given 4 as the layer waiting behind the named stage.
    TrialLandManager::Instance().SetPass();
    ASSERT_TRUE(record.IsPass);
    TrialLandForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    auto* tip = dynamic_cast<uikit::TextField*>(form->UI->FindByPath("tips"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Visible());
    EXPECT_EQ(tip->Text(), LocalizedText("text_trial_tips", form->ViewData().NextLayerUnlockStage, 4));
    // Checked separately, since the comparison above would also succeed with an empty stage name
    // on both sides.
    EXPECT_FALSE(form->ViewData().NextLayerUnlockStage.empty());
}

TEST(TrialLandFormTest, WhileOpenTheFormFollowsTheDailyResetTheEnergyAndTheShopsRenewalsAndStopsOnClose) {
    TrialLandFormRig rig;
    TrialLandFormRig::SetHeld(Energy, 30);
    TrialLandForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsSubscribed());
    // The panel is opened first so that the later events can be checked on it too. Its row count
    // is kept because a changed record should alter what the rows say, not how many there are.
    form->OnDailyRewardBtn();
    const int shown = form->DailyRewardPanel().RewardList()->ItemCount();

    // The energy drops: the cost turns red on the item's change.
    TrialLandFormRig::SetHeld(Energy, 2);
    rig.f.h.Step();
    EXPECT_EQ(TrialLandFormRig::Text(form->UI, "currentLayer.beginBattleBtn.EnergyNum"),
              "X [color=#BD253E]5[/color]");

    // The daily reset gives the challenges back to form and panel.
    TrialLandFormRig::Record().ChallengeNum = 3;
    // The form opened at 3/3, so 0/3 in the text and layer 1 in the panel can only come from
    // reading the record again when the event arrives.
    TrialLandFormRig::Record().CurrentPassLayer = 1;
    FireGameEvent(nullptr, DBTrialLandRefreshEvent::Create());
    rig.f.h.Step();
    EXPECT_EQ(TrialLandFormRig::Text(form->UI, "currentLayer.tips"),
              LocalizedText("text_trial_Numberchallenges") + "[color=#a7a7a7]0/3[/color]");
    EXPECT_EQ(form->DailyRewardPanel().ViewData().CurrentLayer, 1);
    EXPECT_EQ(form->DailyRewardPanel().RewardList()->ItemCount(), shown);

    // The exchange shop's daily renewal comes as the mall's type 11.
    TrialLandFormRig::Record().ChallengeNum = 1;
    FireGameEvent(nullptr, DBMallGiftRefreshEvent::Create(TrialLandForm::MallRenewalGiftType));
    rig.f.h.Step();
    EXPECT_EQ(TrialLandFormRig::Text(form->UI, "currentLayer.tips"),
              LocalizedText("text_trial_Numberchallenges") + "[color=#fbc33c]2/3[/color]");

    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::TrialLandForm);
    // Form and panels are read after the close, so the test counts on closing to hide the panels
    // and end the subscription while the form object stays alive.
    EXPECT_FALSE(form->IsSubscribed());
    EXPECT_FALSE(form->DailyRewardPanel().Root()->Visible());
    EXPECT_FALSE(form->HelpRewardPanel().Root()->Visible());
}

TEST(TrialLandFormTest, APreloadingOpeningSubscribesNothing) {
    TrialLandFormRig rig;
    TrialLandForm* form =
        rig.f.Open<TrialLandForm>(UIFormId::TrialLandForm, std::string(FGuiForm::PreLoadUserData));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsSubscribed());
}

TEST(TrialLandFormTest, TheShopRefreshButtonIsFreeThenPricedByTheRefreshesThenSpent) {
    struct Case {
        int refreshes;
        int page;
        const char* title;
    };
    // A null title means the title is not compared: a price is expected on the cost page alone,
    // which for three refreshes made is 30.
    for (const Case& c :
         {Case{0, ExchangeGiftPanelBase::PageFree, nullptr}, Case{3, ExchangeGiftPanelBase::PageCost, "30"},
          Case{6, ExchangeGiftPanelBase::PageSpent, nullptr}}) {
        SCOPED_TRACE(c.refreshes);
        TrialLandFormRig rig;
        // Set before the opening, so the button is already built from this count.
        MallManager::ExchangeModule().DBData()->TrialLandShopData->Refresh = c.refreshes;
        TrialLandForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        auto* button = dynamic_cast<uikit::Button*>(form->UI->FindByPath("shop.panel.refreshBtn"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(TrialLandFormRig::Page(button, "Satau"), c.page);
        if (c.title != nullptr) {
            EXPECT_EQ(button->Title(), c.title);
        }
    }
}

// Starts with one refresh made, past the free one, so the tap has to be paid for. Without diamonds
// no form opens and the count stays at 1, which shows that a refused refresh uses nothing up. With
// 100 diamonds the button ends on the cost page at 20.
TEST(TrialLandFormTest, AShopRefreshShortOfDiamondsAsksForThePurchaseSwitchBeforeTheQuickBuyForm) {
    TrialLandFormRig rig;
    MallManager::ExchangeModule().DBData()->TrialLandShopData->Refresh = 1;
    TrialLandFormRig::SetHeld(Diamond, 0);
    TrialLandForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->OnRefreshExchangePropBtn();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.opened.empty()) << "without an SDK front purchases are off";
    EXPECT_EQ(MallManager::ExchangeModule().GetTrialLandShopVOData()->RefreshTimes, 1);

    TrialLandFormRig::SetHeld(Diamond, 100);
    form->Refresh();
    form->OnRefreshExchangePropBtn();
    rig.f.h.Step(2);
    EXPECT_EQ(TrialLandFormRig::Page(form->UI->FindByPath("shop.panel.refreshBtn"), "Satau"),
              ExchangeGiftPanelBase::PageCost);
    EXPECT_EQ(dynamic_cast<uikit::Button*>(form->UI->FindByPath("shop.panel.refreshBtn"))->Title(), "20");
}

TEST(TrialLandFormTest, ADailyClaimShowsOneRewardFormAndMarksTheRewardClaimed) {
    TrialLandFormRig rig;
    // Layer 3 passed today puts both of the difficulty's rewards within reach, which is why a
    // single tap on the receive button can claim the two rows together.
    TrialLandFormRig::Record().CurrentPassLayer = 3;
    TrialLandForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    TrialLandDialyRewardPanel& daily = form->DailyRewardPanel();
    form->OnDailyRewardBtn();
    EXPECT_TRUE(daily.Root()->Visible());
    ASSERT_EQ(daily.RewardList()->ItemCount(), 2) << "layers 1 and 3 of the first difficulty";
    EXPECT_EQ(TrialLandFormRig::Page(daily.Root()->FindByPath("dailyReward.receive")), 1);
    EXPECT_EQ(TrialLandFormRig::Text(daily.Root(), "dailyReward.progressCom.progressText"), "3/3");
    EXPECT_EQ(TrialLandFormRig::Text(daily.RewardList()->ChildAt(1)->AsCom(), "layer"),
              LocalizedText("text_trial_Clearance", 3));

    // A row's tips list what it holds, next to the row.
    daily.RewardList()->ChildAt(1)->FireClick();
    EXPECT_EQ(TrialLandFormRig::Page(daily.Root()->FindByPath("dailyReward"), "tips"), 1);
    ASSERT_NE(daily.RewardTips(), nullptr);
    EXPECT_EQ(dynamic_cast<uikit::ListView*>(daily.RewardTips()->FindByPath("list"))->ItemCount(), 2);
    daily.Root()->FindByPath("dailyReward.tipsClose")->FireClick();
    EXPECT_EQ(TrialLandFormRig::Page(daily.Root()->FindByPath("dailyReward"), "tips"), 0);

    daily.Root()->FindByPath("dailyReward.receive")->FireClick();
    rig.f.h.Step(2);
    ASSERT_EQ(rig.shown.size(), 1u) << "one reward form for both rewards";
    // The stored numbers are 1 and 2 although the rewards belong to layers 1 and 3, so the record
    // does not hold layer numbers.
    EXPECT_EQ(TrialLandFormRig::Record().ReceiveDailyRewardInfo, (std::vector<int>{1, 2}));
    EXPECT_EQ(TrialLandFormRig::Page(daily.Root()->FindByPath("dailyReward.receive")), 0);
    EXPECT_EQ(TrialLandFormRig::Page(daily.RewardList()->ChildAt(0)), 1) << "claimed";

    daily.Root()->FindByPath("bg")->FireClick();
    EXPECT_FALSE(daily.Root()->Visible());
}

TEST(TrialLandFormTest, TheHelpPanelSizesItsColumnByTheRewardsAndItsBarByTheProgressNeverBelowZero) {
    // These sizes depend on their argument alone, so they are checked before any form exists. The
    // zero case guards the lower bound: no progress has to give a bar of height 0, not a negative
    // one.
    EXPECT_FLOAT_EQ(TrialLandHelpRewardPanel::ListHeight(4), 470.f);
    EXPECT_FLOAT_EQ(TrialLandHelpRewardPanel::ProgressHeight(2.5f), 180.f);
    EXPECT_FLOAT_EQ(TrialLandHelpRewardPanel::ProgressHeight(0.f), 0.f);

    TrialLandFormRig rig;
    // Best layer 2 reaches the first reward but not the third, and 1000 diamonds cover the
    // purchase, so one list can show the on-sale, sold-out and not-reached buttons.
    TrialLandFormRig::Record().HighestLayer = 2;
    TrialLandFormRig::SetHeld(Diamond, 1000);
    TrialLandForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    TrialLandHelpRewardPanel& help = form->HelpRewardPanel();
    // Scrolled away from the top beforehand; otherwise a position of 0 after opening would prove
    // nothing.
    help.ScrollCom()->Scroll().SetPosY(300.f);
    form->OnHelpRewardBtn();
    EXPECT_TRUE(help.Root()->Visible());
    EXPECT_FLOAT_EQ(help.ScrollCom()->Scroll().PosY(), 0.f) << "opened at the top";
    ASSERT_EQ(help.RewardList()->ItemCount(), 4);
    EXPECT_FLOAT_EQ(help.RewardListCom()->Height(), 470.f);
    EXPECT_FLOAT_EQ(help.Progress()->Height(),
                    TrialLandHelpRewardPanel::ProgressHeight(help.ViewData().Progress));

    uikit::GComponent* first = help.RewardList()->ChildAt(0)->AsCom();
    EXPECT_EQ(TrialLandFormRig::Page(first->FindByPath("buy")), VOTrialLandHelpRewardItemInfo::OnSale);
    first->FindByPath("buy")->FireClick();
    rig.f.h.Step(2);
    EXPECT_EQ(rig.shown.size(), 1u);
    // The row is fetched from the list again instead of through the pointer above, so the check
    // also holds if the purchase filled the list with new row objects.
    EXPECT_EQ(TrialLandFormRig::Page(help.RewardList()->ChildAt(0)->AsCom()->FindByPath("buy")),
              VOTrialLandHelpRewardItemInfo::SoldOut);
    EXPECT_EQ(TrialLandFormRig::Page(help.RewardList()->ChildAt(2)->AsCom()->FindByPath("buy")),
              VOTrialLandHelpRewardItemInfo::NotReached);
}

} // namespace
} // namespace game
