// The hero gift-pack forms and the hero gift bag over the shipped tables and packages, a scripted store
// and a hand-set clock whose daily refresh is at 05:00.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/VideoPlayer.h"
#include "framework/DataTableComponent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/AdsLoadedRefreshEvent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRSuperCardGiftBagLib.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/shop/HeroGiftBag.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"
#include "game/shop/SuperCardGiftBagManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/GiftBagPanel.h"
#include "game/shop/ui/HeroGiftBagForm.h"
#include "game/shop/ui/RoleGiftForms.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/RedTagBinding.h"
#include "support/ShopFormsRig.h"
#include "support/TableTestFixture.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

using fw::DateTime;
using Shown = uitest::ShopFormsRig::Shown;

// The hero packs sold as first-charge offers: each grants its hero (1001, owned from the start, so it
// arrives as fragments) and 100 diamonds once.
constexpr const char* HeroPackCells = "[2,1001,1][1,1002,100]";

// Shared setup for the hero gift tests. The order matters: the shipped tables are loaded first,
// the extra pack rows are added to them next, and the managers are initialised last, so whatever a
// manager reads at Init already includes the three added products.
struct HeroGiftRig : uitest::ShopFormsRig {
    explicit HeroGiftRig(bool withSdk = false) : uitest::ShopFormsRig(withSdk) {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        f.LoadShippedTable<DRSuperCardGiftBagLib>("SuperCardGiftBagLib");
        f.LoadShippedHeroTables();
        // Products 4001 to 4003 are added as rows of the already loaded recharge table. Each
        // carries the same two reward cells, which is why the forms below list two rewards, and
        // RechargeTimes is 1 for each.
        auto* recharge = GameEntry::DataTable()->GetDataTable<DRRechargeLib>();
        for (int id : {4001, 4002, 4003})
            EXPECT_TRUE(recharge->AddRowText(
                tabletest::RowText<DRRechargeLib>(
                    id, {{"RechargeType", "2"}, {"RechargeItem", HeroPackCells}, {"RechargeTimes", "1"}}),
                nullptr));
        // The role manager is initialised before the unlock and after the hero tables are loaded.
        // The unlock makes hero 1001 owned, and the fragment check in the first test depends on
        // that.
        NewRoleManager::Instance().Init();
        // The starting hero, as the first start grants it.
        NewRoleManager::Instance().RoleUnlock(1001, "初始英雄");
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        SuperCardGiftBagManager::Instance().Init();
        f.h.Step();
    }
    // MallManager is reached through a static Instance(), so its state outlives a rig. Clearing it
    // here keeps purchases from leaking into the next rig, including the next pass of a loop that
    // builds one per case. A derived destructor body runs before the base is destroyed, so the
    // harness and its tables still exist at this point.
    ~HeroGiftRig() { MallManager::Instance().Clear(); }

    int Held(int item) const { return ItemManager::Instance().GetItemNum(item); }
};

// Gives null for a missing list and for a missing cell, so a caller can look up a row by index
// without testing the list first.
uikit::GComponent* CellAt(uikit::ListView* list, int index) {
    uikit::GObject* cell = list != nullptr ? list->FindChildAt(index) : nullptr;
    return cell != nullptr ? cell->AsCom() : nullptr;
}

// ---- Hero gift-pack forms ----

TEST(HeroGiftFormsTest, APaidHeroPackClosesItsFormWithOneRewardFormAndAnOwnedHeroArrivesAsFragments) {
    // The product string does double duty: it is the id of the row added by the rig, written as
    // text, and the name the scripted store records when a payment is requested.
    struct Case {
        UIFormId form;
        const char* product;
        const char* video;
    };
    // A new rig is built in each pass, so the held amounts, the list of paid products and the list
    // of reward forms start afresh for every form.
    for (const Case& c : {Case{UIFormId::RosaliaGiftForm, "4001", "RosaliaGift.mp4"},
                          Case{UIFormId::RoleJarrowGiftForm, "4002", "JarrowGift.mp4"},
                          Case{UIFormId::RoleOmegaGiftForm, "4003", "OmegaGift.mp4"}}) {
        SCOPED_TRACE(c.product);
        HeroGiftRig rig;
        // A precondition of the fragment check: if the hero were not owned, the pack would not
        // have to arrive as fragments and the comparison below would prove nothing.
        ASSERT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1001));
        // Baselines are taken before any payment because the later checks compare differences, not
        // absolute amounts. Item 10010 stands for the hero's fragments, and item 1002 is the 100
        // diamonds from the second cell of the pack.
        const int fragments = rig.Held(10010);
        const int diamonds = rig.Held(1002);
        auto* form = rig.f.Open<RoleGiftFormBase>(c.form);
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->Video(), nullptr);
        EXPECT_TRUE(form->Video()->IsPlaying());
        EXPECT_TRUE(form->Video()->Url.ends_with(c.video)) << form->Video()->Url;
        EXPECT_EQ(form->RechargeButton()->Title(), std::string("$") + c.product);
        EXPECT_EQ(form->Rewards()->ItemCount(), 2);

        // A failed payment is ignored: the form stays.
        uitest::ShopFormsRig::Tap(form->UI, "roleInfo.recharge");
        // A tap only requests the payment, and the scripted store leaves it pending until Answer
        // decides it. The state between the request and its outcome can therefore be checked
        // separately.
        rig.Answer(false);
        EXPECT_TRUE(rig.f.IsOpen(c.form));
        EXPECT_TRUE(rig.shown.empty());

        // The player is fetched while the form is open, because the last check asks whether it has
        // stopped after the form has closed.
        engine::VideoPlayer* video = form->Video();
        uitest::ShopFormsRig::Tap(form->UI, "roleInfo.recharge");
        // The store records requests, not successes. The refused attempt and the new one give two
        // entries, even though the second has not been answered yet.
        EXPECT_EQ(rig.store.paid, (std::vector<std::string>{c.product, c.product}));
        rig.Answer(true);
        rig.f.h.Step();
        EXPECT_EQ(rig.shown.size(), 1u) << "one reward form";
        EXPECT_GT(rig.Held(10010), fragments) << "the owned hero arrives as its fragments";
        EXPECT_EQ(rig.Held(1002), diamonds + 100);
        EXPECT_FALSE(rig.f.IsOpen(c.form));
        EXPECT_FALSE(video->IsPlaying());
    }
}

TEST(HeroGiftFormsTest, EachFormPlaysItsOwnOpeningTransitions) {
    HeroGiftRig rig;
    // The Daric form is opened through its gift module, not through the rig's Open, and the step
    // lets that opening finish before the form is looked up.
    MallManager::AdVideoExchangeGift().OpenDaricGift(false);
    rig.f.h.Step();
    // The second value is the number of opening transitions expected of the form. The counts
    // differ between the forms, so adding or dropping a transition in one of them means changing
    // its number here.
    const std::vector<std::pair<UIFormId, size_t>> cases = {{UIFormId::RosaliaGiftForm, 6},
                                                            {UIFormId::RoleJarrowGiftForm, 3},
                                                            {UIFormId::RoleOmegaGiftForm, 3},
                                                            {UIFormId::RoleDaricGiftForm, 4}};
    for (const auto& [id, count] : cases) {
        // Daric is already open from the call above and is skipped here. The lookup by id that
        // follows is then the same for all four forms, and the cast gives null both for a missing
        // form and for one of another type.
        if (id != UIFormId::RoleDaricGiftForm) rig.f.Open<RoleGiftFormBase>(id);
        auto* form = dynamic_cast<RoleGiftFormBase*>(UIExtension::GetUIForm(rig.f.h.ui, id));
        ASSERT_NE(form, nullptr) << static_cast<int>(id);
        EXPECT_EQ(form->OpenAnimationCount(), count) << static_cast<int>(id);
    }
}

TEST(HeroGiftFormsTest, TheDaricPackCountsItsAdvertisementsThenGrantsAndCloses) {
    // This test needs the SDK variant of the rig because its button presses have to play
    // advertisements. The unlock flag and the subscription belong to shared managers, so both are
    // undone in the last lines of the test.
    HeroGiftRig rig(true);
    FunctionUnlockManager::Instance().SetIsDaricGiftUnlock(true);
    MallManager::AdVideoExchangeGift().Subscribe();
    const int diamonds = rig.Held(1002);
    MallManager::AdVideoExchangeGift().OpenDaricGift(false);
    rig.f.h.Step();
    auto* form =
        dynamic_cast<RoleDaricGiftForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::RoleDaricGiftForm));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->IsListening());
    // The button waits on its loading page until an advertisement is loaded.
    rig.f.h.events->FireNow(nullptr, AdsLoadedRefreshEvent::Create(false));
    EXPECT_EQ(form->AdPage(), RoleDaricGiftForm::AdLoading);
    rig.f.h.events->FireNow(nullptr, AdsLoadedRefreshEvent::Create(true));
    EXPECT_EQ(form->AdPage(), RoleDaricGiftForm::AdReady);
    // Hero 1001 starts at star 1: the first controller of "roleInfo" shows its page 1.
    EXPECT_EQ(form->StarPage(), 1);
    EXPECT_EQ(form->RoleInfoPage(), 1);
    // The title holds the number watched, then the required total of five inside size markup. The
    // loop below expects the same string with a changed leading number.
    EXPECT_EQ(form->RechargeButton()->Title(), "0[size=30]/5[/size]");
    auto* tips = dynamic_cast<uikit::TextField*>(form->UI->FindByPath("roleInfo.Tips"));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->Text(), LocalizedText("text_Daric_hint1", 5));

    // Four of the five advertisements run here. After each one the form must still be open and the
    // title must count up from 1 to 4. The short wait after the press lets the advertisement
    // finish before the title is read.
    for (int watched = 1; watched < 5; ++watched) {
        uitest::ShopFormsRig::Tap(form->UI, "roleInfo.recharge");
        rig.f.Seconds(0.1f);
        ASSERT_TRUE(rig.f.IsOpen(UIFormId::RoleDaricGiftForm));
        EXPECT_EQ(form->RechargeButton()->Title(), std::to_string(watched) + "[size=30]/5[/size]");
    }
    // Four out of five grants nothing. The reward comes with the fifth press alone, as 20 of item
    // 1002, and the same press closes the form.
    EXPECT_EQ(rig.Held(1002), diamonds);
    uitest::ShopFormsRig::Tap(form->UI, "roleInfo.recharge");
    rig.f.Seconds(0.1f);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleDaricGiftForm));
    EXPECT_FALSE(form->IsListening()) << "closing drops every handler";
    // The outer list holds reward forms and the inner one holds pairs of item id and amount, so
    // this expects exactly one form with one entry.
    EXPECT_EQ(rig.shown, (std::vector<Shown>{Shown{{1002, 20}}}));
    EXPECT_EQ(rig.Held(1002), diamonds + 20);
    MallManager::AdVideoExchangeGift().Unsubscribe();
    FunctionUnlockManager::Instance().SetIsDaricGiftUnlock(false);
}

TEST(HeroGiftFormsTest, OpeningAndClosingTheDaricFormAgainLeavesNoHandlerBehind) {
    HeroGiftRig rig;
    // Several rounds are needed: a single one could not show that a form opened again registers
    // its handlers anew after an earlier close dropped them.
    for (int round = 0; round < 3; ++round) {
        MallManager::AdVideoExchangeGift().OpenDaricGift(false);
        rig.f.h.Step();
        auto* form =
            dynamic_cast<RoleDaricGiftForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::RoleDaricGiftForm));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->IsListening());
        uitest::ShopFormsRig::Tap(form->UI, "closeBtn");
        rig.f.h.Step();
        EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleDaricGiftForm));
        // The form is still queried after it has closed, so the test relies on closing not
        // destroying the form object straight away.
        EXPECT_FALSE(form->IsListening());
    }
}

// ---- Hero gift bag ----

TEST(HeroGiftFormsTest, TheHeroGiftBagSellsItsPackThenOffersTheDailyRewardOncePerPeriod) {
    HeroGiftRig rig;
    auto* form = rig.f.Open<HeroGiftBagForm>(UIFormId::HeroGiftBagForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BuyPage(), HeroGiftBagForm::BtnBuy);
    EXPECT_EQ(form->BuyButton()->Title(), "$2501");
    EXPECT_EQ(form->BuyList()->ItemCount(), 1);
    EXPECT_EQ(form->GetList()->ItemCount(), 1);

    // A cancelled payment leaves the pack on sale and shows nothing.
    uitest::ShopFormsRig::Tap(form->UI, "buyButton");
    rig.Answer(false);
    EXPECT_FALSE(HeroGiftBag::IsBought());
    EXPECT_EQ(form->BuyPage(), HeroGiftBagForm::BtnBuy);
    EXPECT_TRUE(rig.shown.empty());

    uitest::ShopFormsRig::Tap(form->UI, "buyButton");
    rig.Answer(true);
    EXPECT_EQ(rig.store.paid, (std::vector<std::string>{"2501", "2501"}));
    EXPECT_EQ(rig.revealed, (std::vector<int>{1004})) << "the pack's hero is granted";
    // The setting is read by its literal key. Renaming that key would leave purchases stored under
    // the old name unread, so the spelling has to stay as it is.
    EXPECT_TRUE(rig.shop.settings->GetBool("IsByHeroGift"));
    EXPECT_TRUE(form->IsBuy());
    EXPECT_EQ(uitest::ShopFormsRig::Page(CellAt(form->BuyList(), 0)), 1) << "the contents show as bought";
    // The first collection is due at once: no moment is stored yet.
    EXPECT_FALSE(rig.shop.settings->Has("ByHeroGiftTime"));
    EXPECT_EQ(form->BuyPage(), HeroGiftBagForm::BtnReceive);
    EXPECT_EQ(form->BuyButton()->Title(), LocalizedText("text_Heropack_receive"));

    // Item 1001 is the coins here. The same number names the starting hero in the rig, where the
    // leading 2 of the reward cell marks it as a hero and not an item.
    const int coins = rig.Held(1001);
    uitest::ShopFormsRig::Tap(form->UI, "buyButton");
    EXPECT_EQ(rig.Held(1001), coins + 1000);
    EXPECT_EQ(rig.shown.back(), (Shown{{1001, 1000}}));
    EXPECT_EQ(form->BuyPage(), HeroGiftBagForm::BtnReceived);
    EXPECT_EQ(form->BuyButton()->Title(), LocalizedText("text_sign_Received"));
    EXPECT_TRUE(form->IsGet());
    EXPECT_EQ(uitest::ShopFormsRig::Page(CellAt(form->GetList(), 0)), 1);

    // A second press in the same period collects nothing.
    const size_t forms = rig.shown.size();
    uitest::ShopFormsRig::Tap(form->UI, "buyButton");
    EXPECT_EQ(rig.shown.size(), forms);
    EXPECT_EQ(rig.Held(1001), coins + 1000);

    // After the daily refresh the button offers the collection and the daily cells no longer show done.
    rig.shop.now = DateTime(2027, 3, 2, 5, 0, 0);
    form->UpdateUI();
    EXPECT_EQ(form->BuyPage(), HeroGiftBagForm::BtnReceive);
    EXPECT_FALSE(form->IsGet());
    EXPECT_EQ(uitest::ShopFormsRig::Page(CellAt(form->GetList(), 0)), 0);
    uitest::ShopFormsRig::Tap(form->UI, "buyButton");
    // Two collections of 1000 in two periods make 2000 over the baseline. The purchase itself
    // added no coins, since the baseline was taken after it.
    EXPECT_EQ(rig.Held(1001), coins + 2000);
    EXPECT_EQ(rig.store.paid.size(), 2u) << "nothing more is paid for";
}

TEST(HeroGiftFormsTest, TheHeroGiftBagsFreeGiftTurnsToTakenOnceCollected) {
    HeroGiftRig rig;
    auto* form = rig.f.Open<HeroGiftBagForm>(UIFormId::HeroGiftBagForm);
    ASSERT_NE(form, nullptr);
    // The red dot's effect is looked up once and asserted, as its visibility is read both before
    // and after the gift is taken.
    uikit::GObject* redTag = form->FreeGift()->FindByPath("redTag.effect");
    ASSERT_NE(redTag, nullptr);
    EXPECT_EQ(form->FreePage(), 0);
    EXPECT_TRUE(redTag->Visible());
    const int coins = rig.Held(1001);
    // The free gift does not depend on the pack: nothing has been bought in this test, and the
    // press still grants 1000 coins without a payment.
    uitest::ShopFormsRig::Tap(form->UI, "FreeGiftBtn");
    EXPECT_EQ(form->FreePage(), 1);
    EXPECT_FALSE(redTag->Visible());
    EXPECT_EQ(rig.Held(1001), coins + 1000);
}

TEST(HeroGiftFormsTest, ARestoredHeroGiftBagOrderLeavesThePackBoughtWithItsContentsGrantedOnce) {
    HeroGiftRig rig;
    // The restore goes straight to the manager with no tap and no store answer. It returns true
    // both times, so the result does not tell whether anything was granted.
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(2501));
    rig.f.h.Step();
    EXPECT_TRUE(HeroGiftBag::IsBought());
    EXPECT_EQ(rig.revealed, (std::vector<int>{1004}));
    EXPECT_EQ(rig.shown.size(), 1u);
    // Another restore of the same product finds the pack bought and grants nothing more.
    EXPECT_TRUE(MallManager::Instance().RecoverBuy(2501));
    rig.f.h.Step();
    EXPECT_EQ(rig.shown.size(), 1u);
    EXPECT_EQ(rig.revealed.size(), 1u);
    // The form is opened for the first time after the restore. It must therefore take its bought
    // state from what was stored and not from a purchase made on it.
    auto* form = rig.f.Open<HeroGiftBagForm>(UIFormId::HeroGiftBagForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BuyPage(), HeroGiftBagForm::BtnReceive);
}

// ---- Gift-bag page ----

TEST(HeroGiftFormsTest, TheGiftBagPageBindsItsRedDotsWhileOpenAndOffersAdRemovalOnlyWhileItIsNotBought) {
    HeroGiftRig rig;
    // The red dots the page binds and drops, recorded until the end of the test.
    struct RecordedTags {
        std::vector<int> bound;
        std::vector<int> unbound;
        // The handlers capture this object, so they must not outlive it, and the destructor
        // replaces them with empty ones. Being declared before the page and the panel, the
        // recorder is destroyed after them and can still take calls made during their destruction.
        RecordedTags() {
            RedTagBinding::SetHandlers({.subscribe = [this](int id, uikit::GObject*) { bound.push_back(id); },
                                        .unsubscribe = [this](int id) { unbound.push_back(id); }});
        }
        ~RecordedTags() { RedTagBinding::SetHandlers({}); }
    } tags;
    auto page = rig.f.h.stage->Packages().CreateObject("Ui_Mall", "GiftBagPanel");
    ASSERT_NE(page, nullptr);
    // The panel is set up directly on the package component without the mall form around it. The
    // component is declared first, so it outlives the panel that refers to it.
    GiftBagPanel panel;
    panel.Init(page->AsCom());
    panel.Open();
    EXPECT_EQ(tags.bound, (std::vector<int>{2006, 2007, 2008}));
    // The advertisement-removal entry shows while that gift is not bought at VIP level 0.
    EXPECT_EQ(panel.AdGiftPage(), 1);
    // The purchase is simulated by setting the stored flag. The panel shows it after Refresh reads
    // the data again, turning the entry from page 1 to page 0.
    PermanentManager::Instance().GetDBData()->IsBuyGift = true;
    panel.Refresh();
    EXPECT_EQ(panel.AdGiftPage(), 0);
    auto* fund = dynamic_cast<uikit::Button*>(page->AsCom()->FindByPath("panel.gift_2.goBtn"));
    ASSERT_NE(fund, nullptr);
    EXPECT_EQ(fund->Title(), LocalizedText("text_shop_1_GO"));
    panel.Close();
    // Vector comparison takes order and repeats into account: each id must be dropped exactly
    // once, in the order in which it was bound.
    EXPECT_EQ(tags.unbound, (std::vector<int>{2006, 2007, 2008}));
}

} // namespace
} // namespace game
