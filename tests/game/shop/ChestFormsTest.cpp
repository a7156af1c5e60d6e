// The chest tab, the chest opening and the mall form over the shipped tables and packages, with card
// pools whose groups draw known cards: the cells' prices, keys and guarantee counts, the reveal card by
// card, and the mall form's tabs, top bar and purchase outcomes.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/SoundComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRUISound.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRCardPool.h"
#include "game/data/meta/DRGiftReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/ExchangeGiftModule.h"
#include "game/shop/MallManager.h"
#include "game/shop/VipManager.h"
#include "game/shop/ui/BoxGiftPanel.h"
#include "game/shop/ui/ExchangePanels.h"
#include "game/shop/ui/MallForm.h"
#include "game/shop/ui/MallOpenBoxGiftForm.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/ShopFormsRig.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game {
namespace {

constexpr int Diamond = 1002;
// The id without its last digit is the one the star table is asked for: 10010 / 10 = 1001.
constexpr int Fragment = 10010;

// Adds two recorders to the shop rig: the messages flown over the screen and the reward data of
// purchases. The tests read these lists after a step to learn what an action led to.
struct ChestFormsRig : uitest::ShopFormsRig {
    std::vector<std::string> flown;
    std::vector<std::shared_ptr<CommonGetRewardFormData>> rewards;

    ChestFormsRig() {
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        f.LoadShippedTable<DRGiftReward>("GiftReward");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        f.LoadShippedTable<DRCardPool>("CardPool");
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        f.LoadShippedHeroTables();
        // Both handlers are in place before the managers start and before a test acts. They copy
        // or share what they need, because an event's own data is not kept once its handler
        // returns.
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        f.h.events->Subscribe(DBCommodityBuyEvent::EventId(),
                              fw::EventHandler::Bind(this, "buy", [this](void*, const fw::GameEventArgs& e) {
                                  const auto& buy = static_cast<const DBCommodityBuyEvent&>(e);
                                  // Purchases that carry no reward data are left out, so the
                                  // list's size is the number of purchases that granted something.
                                  // The shared pointer keeps the data alive after the event.
                                  if (buy.GetRewardFormData) rewards.push_back(buy.GetRewardFormData);
                              }));
        // The managers start after the tables are loaded, and the step after them delivers what
        // their start fired before a test looks at anything.
        PlayerManager::Instance().Init();
        NewRoleManager::Instance().Init();
        VipManager::Instance().Init();
        MallManager::Instance().Init();
        f.h.Step();
    }
    ~ChestFormsRig() { MallManager::Instance().Clear(); }
    static void Give(int item, int count) { ItemManager::Instance().AddItem(item, count, "测试"); }
    static int Held(int item) { return ItemManager::Instance().GetItemNum(item); }
    // What the chests drawn so far granted of one item: a draw can hold diamonds of its own.
    int Granted(int item) const {
        // Adds up all the recorded draws, and cards with the same id within one draw are summed as
        // well.
        int total = 0;
        for (const auto& reward : rewards)
            for (const VOUIItemInfo& card : reward->NewUIItemInfos)
                if (card.ID == item) total += card.Number();
        return total;
    }
    static void SetHeld(int item, int count) {
        // The count is read once and both conditions use it, so at most one branch acts. Holding
        // 500 with a target of 0 removes 500, 0 with a target of 500 adds 500, and an equal count
        // changes nothing.
        const int held = Held(item);
        if (held > count) ItemManager::Instance().RemoveItem(item, held - count, "测试");
        if (held < count) Give(item, count - held);
    }
    static std::string TextAt(uikit::GComponent* root, const char* path) {
        // A null root, a wrong path and an element that is no text field all give a marker instead
        // of a crash. The marker differs from an empty text, so the two can be told apart in a
        // failure.
        auto* field = root != nullptr ? dynamic_cast<uikit::TextField*>(root->FindByPath(path)) : nullptr;
        return field != nullptr ? field->Text() : "<none>";
    }
};

// The chest tab as the mall form holds it.
struct HostedChests {
    // Declared before the panel and so destroyed after it. The panel works on this object's
    // component, which has to outlive it.
    std::shared_ptr<uikit::GObject> item;
    BoxGiftPanel panel;
    explicit HostedChests(ChestFormsRig& rig) {
        item = rig.f.h.stage->Packages().CreateObject("Ui_Mall", "BoxGiftPanel");
        panel.Init(item->AsCom(), nullptr);
        panel.Open();
    }
};

TEST(ChestFormsTest, AHeldClassicKeyIsOfferedAndSpentAndShortOfDiamondsTheQuickBuyFormOpens) {
    ChestFormsRig rig;
    ChestFormsRig::Give(Diamond, 500);
    ChestFormsRig::Give(MallManager::ClassicChestKeyId, 1);
    HostedChests chests(rig);
    BoxGiftItem1& classic = chests.panel.Box1();
    EXPECT_TRUE(classic.isKey);
    EXPECT_EQ(classic.m_BuyBtn->Title(), "1/1");
    EXPECT_EQ(classic.m_MoneyIcon->Url(), "ui://Icon_Prop/icon_item_6002");
    // Read just before the click as the base for the comparison below.
    const int diamonds = ChestFormsRig::Held(Diamond);
    classic.m_BuyBtn->FireClick();
    rig.f.h.Step();
    EXPECT_EQ(ChestFormsRig::Held(MallManager::ClassicChestKeyId), 0);
    ASSERT_EQ(rig.rewards.size(), 1u);
    // The draw may hold diamonds itself, so they are added to the expected count. A draw without
    // any leaves 500, while paying the price of 100 would have left 400.
    EXPECT_EQ(ChestFormsRig::Held(Diamond), diamonds + rig.Granted(Diamond))
        << "the key paid, not the diamonds";
    EXPECT_EQ(MallManager::Instance().BoxGiftInfo()->BoxBuyCount[1], 1);

    // No key and too few diamonds: the quick-buy form, and the chest is not asked.
    ChestFormsRig::SetHeld(Diamond, 0);
    // The panel is redrawn by hand after the counts were changed behind its back. The reference to
    // the classic cell stays good, because Refresh works on the same cells.
    chests.panel.Refresh();
    EXPECT_FALSE(classic.isKey);
    EXPECT_EQ(classic.m_BuyBtn->Title(), "100");
    EXPECT_EQ(classic.m_MoneyIcon->Url(), "ui://CommonRes/c_icon_1002");
    classic.m_BuyBtn->FireClick();
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::QuickBuyOrGetItemForm));
    EXPECT_EQ(MallManager::Instance().BoxGiftInfo()->BoxBuyCount[1], 1);
}

TEST(ChestFormsTest, TheCellsCountTheOpeningsToTheGuaranteeAndTheFreeChestItsOpeningsLeft) {
    ChestFormsRig rig;
    // Nine openings are recorded before the panel is built, so its first drawing has to show one
    // opening left to the guarantee: 10 - 9 = 1.
    MallManager::Instance().BoxGiftInfo()->BoxBuyCount[1] = 9;
    HostedChests chests(rig);
    EXPECT_NE(ChestFormsRig::TextAt(chests.panel.Box1().m_Root, "details1").find('1'), std::string::npos);
    // Exactly the price of one opening, and no key is held, so the diamonds pay for the tenth.
    ChestFormsRig::Give(Diamond, 100);
    chests.panel.Box1().m_BuyBtn->FireClick();
    rig.f.h.Step();
    // The tenth opening reaches the guarantee and the count starts again at 0 instead of standing
    // at 10, so the text goes back to ten openings.
    EXPECT_EQ(MallManager::BoxGiftModule().GetBoxGiftBuyCount(1), 0);
    EXPECT_EQ(ChestFormsRig::TextAt(chests.panel.Box1().m_Root, "details1"),
              LocalizedText("text_shop_1_must", 10));
    EXPECT_EQ(ChestFormsRig::TextAt(chests.panel.Box0().m_Root, "freeNum"),
              LocalizedText("text_shop_1_frequency") + "[color=#6ce45c] 3[/color]");
    auto* left = dynamic_cast<uikit::TextField*>(chests.panel.Box0().m_Root->FindByPath("freeNum"));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->Markup()) << "the openings left are coloured, not shown as written tags";
    EXPECT_EQ(left->PlainText().find('['), std::string::npos) << left->PlainText();
    // Three openings of the free chest are written straight into the record, which leaves 3 - 3 =
    // 0. The zero is drawn plainly, without the colour tags that the three had.
    MallManager::Instance().BoxGiftInfo()->PurchasedDic[12001] = 3;
    chests.panel.Refresh();
    EXPECT_EQ(ChestFormsRig::TextAt(chests.panel.Box0().m_Root, "freeNum"),
              LocalizedText("text_shop_1_frequency") + "0");
    EXPECT_EQ(chests.panel.Box0().m_SoldOut->SelectedIndex(), 0);
}

// Ten cards of which three are the same fragment, drawn and granted already.
std::shared_ptr<CommonGetRewardFormData> TenCards() {
    auto reward = std::make_shared<CommonGetRewardFormData>();
    reward->PanelStatu = 2;
    // The number of fragments on each card; a zero makes a coin card of 100. Cards 1, 3 and 6 hold
    // 2, 3 and 4, which is 9 fragments, with coins between them so that the reveal has to carry
    // its count over other cards.
    const int counts[] = {2, 0, 3, 0, 0, 4, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        VOUIItemInfo card = counts[i] > 0 ? VOUIItemInfo(Fragment, counts[i], UIItemTypeEnum::RoleDebris)
                                          : VOUIItemInfo(1001, 100, UIItemTypeEnum::OtherItem);
        reward->OriginUIItemInfos.push_back(card);
    }
    reward->NewUIItemInfos = reward->OriginUIItemInfos;
    return reward;
}

TEST(ChestFormsTest, TheRevealCountsAFragmentCardByCardTowardsItsStarAndEndsInTheRewardForm) {
    ChestFormsRig rig;
    // The draw counts as granted already, so the player holds 14, of which 5 were there before it.
    // The reveal has to work back to that 5.
    ChestFormsRig::Give(Fragment, 5 + 2 + 3 + 4);
    const std::shared_ptr<CommonGetRewardFormData> reward = TenCards();
    auto* form = rig.f.Open<MallOpenBoxGiftForm>(UIFormId::MallOpenBoxGiftForm,
                                                 std::any(VOMallOpenBoxGiftForm{2, reward}));
    ASSERT_NE(form, nullptr);
    const DRNewRoleStar* star = NewRoleManager::Instance().GetDrRoleStar(Fragment / 10);
    ASSERT_NE(star, nullptr);
    // The star's cost comes from the shipped table, so the expectations hold for whatever value it
    // has.
    const int limit = star->RoleStarCostFirst();
    EXPECT_TRUE(form->FormOpenAnimPlaying);
    form->OnTap();
    EXPECT_TRUE(form->FormOpenAnimPlaying) << "a tap during the form's animation does nothing";
    rig.f.Seconds(0.45f);
    // The first card: the fragment from held less all three.
    EXPECT_EQ(form->CardsLeft(), 9);
    // Start is what is held less all the fragments of the draw, 14 - 9 = 5, and end adds this
    // card's two. Starting from the 14 held would count the draw twice.
    EXPECT_EQ(form->Current().start, 5);
    EXPECT_EQ(form->Current().end, 7);
    EXPECT_EQ(form->Current().limit, limit);
    auto* progress = form->UI->FindByPath("mainPanel.haveAmount.levelUp.progress.normal");
    ASSERT_NE(progress, nullptr);
    EXPECT_FLOAT_EQ(progress->X(), MallOpenBoxGiftForm::ProgressX(5, limit));
    // Repeats the formula to check the helper itself. The bar is pushed left by the part not yet
    // reached: with a limit of 10, for example, 5 gives 0.5 * -233 = -116.5. The cap at 1 keeps a
    // surplus from moving it past 0.
    EXPECT_FLOAT_EQ(MallOpenBoxGiftForm::ProgressX(5, limit), (1.f - std::min(1.f, 5.f / limit)) * -233.f);
    // A tap in the box opening shows the card; the next hides it and shows the next card.
    EXPECT_TRUE(form->BoxOpenAnimPlaying);
    form->OnTap();
    EXPECT_FALSE(form->BoxOpenAnimPlaying);
    EXPECT_FALSE(form->CardOpenAnimPlaying);
    std::vector<MallOpenBoxGiftForm::Counts> fragments{form->Current()};
    // One tap moves on to the next card, and a second is made if that card's box is still opening.
    // Ten cards less the number shown must be left, so card 2 leaves 8 and card 10 leaves none.
    for (int card = 2; card <= 10; ++card) {
        form->OnTap();
        if (form->BoxOpenAnimPlaying) form->OnTap();
        EXPECT_EQ(form->CardsLeft(), 10 - card);
        // A coin card has no limit, so this picks out the fragment cards.
        if (form->Current().limit > 0) fragments.push_back(form->Current());
    }
    ASSERT_EQ(fragments.size(), 3u);
    // Each fragment card starts where the previous one ended: 7 + 3 = 10, then 10 + 4 = 14.
    EXPECT_EQ(fragments[1].start, 7);
    EXPECT_EQ(fragments[1].end, 10);
    EXPECT_EQ(fragments[2].start, 10);
    EXPECT_EQ(fragments[2].end, 14) << "the last reaches what is held";
    EXPECT_TRUE(rig.shown.empty());
    // All ten cards have been shown and no reward form has come yet. It takes this further tap to
    // open it and close the reveal.
    form->OnTap();
    rig.f.h.Step();
    ASSERT_EQ(rig.shown.size(), 1u) << "the reward form after the last card";
    EXPECT_EQ(reward->PanelStatu, 2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::MallOpenBoxGiftForm));
}

// The UI sounds the game starts while this lives, on a sound component of the rig's.
struct TabSounds {
    fw::SoundComponent* sound = nullptr;
    explicit TabSounds(ChestFormsRig& rig) {
        rig.f.LoadShippedTable<DRUISound>("UISound");
        const nlohmann::json fields = {
            {"groups", nlohmann::json::array({{{"name", "UISound"}, {"agents", 4}}})}};
        // The harness root owns the component, so this is a plain pointer that must not be
        // deleted. The cast is needed because Attach returns the base type.
        sound = static_cast<fw::SoundComponent*>(
            &rig.f.h.root->Attach(std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
    }
    // Takes the component out of the global entry again, so nothing started later can reach it
    // through a stale pointer.
    ~TabSounds() { GameEntry::SetSound(nullptr); }
    // Not copyable, because the destructor of a copy would unset the sound while the first object
    // still counts on it.
    TabSounds(const TabSounds&) = delete;
    TabSounds& operator=(const TabSounds&) = delete;
    int Started() const {
        // A sound that was started may still be loading or may already play, so both are counted.
        // The tests compare the number straight after a tap, before a sound could end.
        return static_cast<int>(sound->GetAllLoadingSoundSerialIds().size() + sound->PlayingSounds().size());
    }
};

TEST(ChestFormsTest, TheMallFormOpensTheRequestedTabOnceAndTheChestsOtherwise) {
    ChestFormsRig rig;
    struct Case {
        int request;
        int shown;
    };
    // Request 0 stands for no request and 4 is not honoured, so both end on the chest tab 1.
    // Requests 2 and 3 open their own tab.
    for (const Case c : {Case{0, 1}, Case{3, 3}, Case{4, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.request);
        // Set before the form opens, since the opening reads it and sets it back to 0. That is why
        // the second opening in each round lands on the chests.
        MallManager::Instance().ShowTarget = c.request;
        auto* form = rig.f.Open<MallForm>(UIFormId::MallForm);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->ShownTab(), c.shown);
        EXPECT_EQ(MallManager::Instance().ShowTarget, 0);
        EXPECT_FALSE(form->UI->FindByPath("bottom.btn0")->Visible());
        EXPECT_FALSE(form->UI->FindByPath("bottom.btn4")->Visible());
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::MallForm);
        rig.f.h.Step();
        form = rig.f.Open<MallForm>(UIFormId::MallForm);
        EXPECT_EQ(form->ShownTab(), 1) << "the request is consumed";
        UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::MallForm);
        rig.f.h.Step();
    }
}

TEST(ChestFormsTest, TheMallFormShowsCoinsShortAndAChestOpeningPlaysTheReveal) {
    ChestFormsRig rig;
    // Coins are shortened to thousands, 12345 becoming 12K, while the same number of diamonds is
    // written out. Equal counts for both make the difference in format plain.
    ChestFormsRig::SetHeld(1001, 12345);
    ChestFormsRig::SetHeld(Diamond, 12345);
    ChestFormsRig::SetHeld(1008, 23456);
    auto* form = rig.f.Open<MallForm>(UIFormId::MallForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->MoneyText()->Text(), "12K");
    EXPECT_EQ(form->DiamondText()->Text(), "12345");
    EXPECT_EQ(form->GoldText()->Text(), "23456");

    // A tab already shown reopens nothing and plays nothing; another tab plays the tab sound.
    TabSounds sounds(rig);
    EXPECT_EQ(form->ShownTab(), 1);
    ChestFormsRig::Tap(form->UI, "bottom.btn1");
    EXPECT_EQ(form->ShownTab(), 1);
    EXPECT_EQ(sounds.Started(), 0);
    ChestFormsRig::Tap(form->UI, "bottom.btn3");
    EXPECT_EQ(form->ShownTab(), 3);
    EXPECT_EQ(sounds.Started(), 1);
    ChestFormsRig::Tap(form->UI, "bottom.btn1");

    // A chest's success plays the reveal, not the reward form.
    MallManager::BoxGiftModule().BuyBox1(MallManager::BoxGiftModule().GetVOInfo()[1]);
    // Two steps: the first lets the purchase's event arrive, and the second gives the form that it
    // opens time to appear.
    rig.f.h.Step();
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::MallOpenBoxGiftForm));
    EXPECT_TRUE(rig.shown.empty());
}

TEST(ChestFormsTest, TheMallFormHostsTheHiddenExchangeShopsAndARefreshRedrawsTheTrialLandShopAndTheTopBar) {
    ChestFormsRig rig;
    ChestFormsRig::SetHeld(Diamond, 500);
    auto* form = rig.f.Open<MallForm>(UIFormId::MallForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ChestFormsRig::TextAt(form->UI, "trialLandShop.panel.title.title"), LocalizedText("ShopGift"));

    // Switched by a direct call because the buttons of these shops are hidden. The bottom button's
    // page still follows, turning to 1 here and back to 0 when the other shop is shown.
    form->OnPanelSwitch(MallForm::TabRoleShop);
    ASSERT_NE(form->RoleShop().List(), nullptr);
    EXPECT_EQ(form->RoleShop().List()->ItemCount(), 2) << "one refreshable panel, one fixed panel";
    EXPECT_EQ(ChestFormsRig::Page(form->UI->FindByPath("bottom.btn0")), 1);

    form->OnPanelSwitch(MallForm::TabTrialLand);
    TrialLandShopPanel& shop = form->TrialLandShop();
    ASSERT_NE(shop.List(), nullptr);
    ASSERT_NE(shop.Data(), nullptr);
    EXPECT_EQ(shop.List()->ItemCount(), static_cast<int>(shop.Data()->GiftList.size()));
    EXPECT_EQ(ChestFormsRig::Page(form->UI->FindByPath("bottom.btn0")), 0);
    // The first refresh costs nothing and the second 10, so 500 becomes 490. The step after each
    // click lets that refresh finish before the next one reads its cost, and the button then
    // offers the third for 20.
    for (int refresh = 1; refresh <= 2; ++refresh) {
        shop.RefreshButton()->FireClick();
        rig.f.h.Step();
    }
    EXPECT_EQ(ChestFormsRig::Held(Diamond), 490) << "the first refresh is free, the second 10";
    EXPECT_EQ(form->DiamondText()->Text(), "490");
    EXPECT_EQ(ChestFormsRig::Page(shop.RefreshButton(), "Satau"), ExchangeGiftPanelBase::PageCost);
    EXPECT_EQ(shop.RefreshButton()->Title(), "20") << "the next refresh's cost";
}

TEST(ChestFormsTest, AFailedPurchaseFliesItsMessageAndAFailureWithoutOneNothing) {
    ChestFormsRig rig;
    MallManager::Instance().ShowTarget = MallForm::TabDiamond;
    auto* form = rig.f.Open<MallForm>(UIFormId::MallForm);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Diamonds().List(), nullptr);
    ASSERT_GT(form->Diamonds().List()->ItemCount(), 0);
    // Taken before the tap, as the base for showing that a refused payment grants nothing.
    const int diamonds = ChestFormsRig::Held(Diamond);
    ChestFormsRig::Tap(form->Diamonds().List()->FindChildAt(0)->AsCom(), "buyBtn");
    rig.store.Answer(false, "cancelled");
    // One step for the failed purchase to be reported and another for the message it leads to. The
    // text flown is the game's own payment message, not the reason that the store gave.
    rig.f.h.Step(2);
    EXPECT_EQ(rig.flown, (std::vector<std::string>{LocalizedText("text_common_payfail")}));
    EXPECT_EQ(ChestFormsRig::Held(Diamond), diamonds);
    EXPECT_TRUE(rig.shown.empty());

    // Emptied first, so the check below sees just what the second failure adds.
    rig.flown.clear();
    // Fires the failure directly with neither reward data nor message. The form has to cope with
    // the null data, stay open and fly no empty text.
    rig.f.h.events->Fire(nullptr, DBCommodityBuyEvent::Create(form->Diamonds().Offers()[0], nullptr,
                                                              DBResponseResultEnum::FAILURE, ""));
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.flown.empty());
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::MallForm));
}

} // namespace
} // namespace game
