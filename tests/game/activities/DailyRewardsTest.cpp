// The offline reward over the shipped offline levels, items, VIP grades and battle energy on a clock
// the test sets: what a collection grants for the time away and its cap, the day's quick hang-ups and
// their prices, the level a passed stage opens, and the form with its quick hang-up panel; and the
// vault's form over the shipped vaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/VideoPlayer.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/time/TimeSpan.h"
#include "game/activities/OffLineRewardManager.h"
#include "game/activities/ui/OffLineRewardForm.h"
#include "game/activities/ui/VaultForm.h"
#include "game/battle/BattleEnergyManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameEventFire.h"
#include "game/data/battle/DRBattleEnergy.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/meta/DROffLineReward.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DRVaultLib.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/DBRecordClock.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBOffLineRewardHangupEvent.h"
#include "game/database/events/DBOffLineRewardReceiveEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/shop/VaultManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/ProgressBar.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The items of one grant, by id (every copy summed).
using Grant = std::map<int, int>;

// A null reward gives an empty map. An id listed more than once adds up, so a base amount of 1200
// and a VIP copy of 120 come out as 1320.
Grant Sum(const std::shared_ptr<CommonGetRewardFormData>& reward) {
    Grant out;
    if (reward)
        for (const VOUIItemInfo& item : reward->NewUIItemInfos)
            out[item.ID] += item.Number();
    return out;
}

// 2027-03-01 10:00; the day's refresh moment is 05:00.
struct OffLineRig {
    uitest::FormsHarness f;
    fw::DateTime now{2027, 3, 1, 10, 0, 0};
    std::vector<std::shared_ptr<CommonGetRewardFormData>> received, hangups;
    std::vector<std::string> toasts, opened;

    OffLineRig() {
        // The first source is the current time, the second the next refresh. At 10:00 on March 1
        // that is 05:00 on March 2; at 04:00 it would be 05:00 the same day. Both read now through
        // this, so a test moves the clock by assigning to now.
        DBRecordClock::SetSources([this] { return now; },
                                  [this] {
                                      return fw::DateTime(now.Year(), now.Month(), now.Day(), 5, 0, 0)
                                          .AddDays(now.Hour() >= 5 ? 1 : 0);
                                  });
        // The tables go in before the Init calls, so a manager that reads its rows there finds
        // them.
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRBattleEnergy>("BattleEnergy");
        f.LoadShippedTable<DROffLineReward>("OffLineReward");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        ItemManager::Instance().Init();
        VipManager::Instance().Init();
        BattleEnergyManager::Instance().Init();
        Offline().Init();
        // The handler keeps its own copy of fn, as the parameter is gone once bind returns.
        auto bind = [this](int id, const char* name, std::function<void(const fw::GameEventArgs&)> fn) {
            f.h.events->Subscribe(
                id, fw::EventHandler::Bind(this, name, [fn](void*, const fw::GameEventArgs& e) { fn(e); }));
        };
        // Keeping the shared pointer holds the reward alive after its event is gone, so a test can
        // sum it later.
        bind(DBOffLineRewardReceiveEvent::EventId(), "receive", [this](const fw::GameEventArgs& e) {
            received.push_back(static_cast<const DBOffLineRewardReceiveEvent&>(e).Reward);
        });
        bind(DBOffLineRewardHangupEvent::EventId(), "hangup", [this](const fw::GameEventArgs& e) {
            hangups.push_back(static_cast<const DBOffLineRewardHangupEvent&>(e).Reward);
        });
        bind(UIFlyTextEventArgs::EventId(), "toast", [this](const fw::GameEventArgs& e) {
            toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
        });
        // Forms are recorded by the bare name of their asset, without folder or extension, which
        // is what the tests compare.
        bind(fw::FormOpenedEvent::EventId(), "opened", [this](const fw::GameEventArgs& e) {
            opened.push_back(std::filesystem::path(static_cast<const fw::FormOpenedEvent&>(e).UIFormAssetName)
                                 .stem()
                                 .string());
        });
    }
    // The managers are singletons and outlive the rig, and the clock lambdas hold this. The
    // sources are emptied so that no later reading of the clock reaches a destroyed rig.
    ~OffLineRig() {
        Offline().Clear();
        DBRecordClock::SetSources({}, {});
    }
    static OffLineRewardManager& Offline() { return OffLineRewardManager::Instance(); }
    // The change events so far, delivered.
    std::vector<std::shared_ptr<CommonGetRewardFormData>>& Received() {
        // Without the step the field could miss the latest event. The reference lets a caller
        // write Received().clear(), which first delivers what is pending and then drops it, so
        // that just the later events are counted.
        f.h.Step();
        return received;
    }
    std::vector<std::shared_ptr<CommonGetRewardFormData>>& Hangups() {
        f.h.Step();
        return hangups;
    }
    // Away for the span since the last collection.
    void Away(fw::TimeSpan span) { now = Offline().OffLineTime() + span; }
    int Diamonds() const { return ItemManager::Instance().GetItemNum(1002); }
    // Drops what is held before adding, so the result is n whatever earlier grants left. Zero just
    // empties it, and the add is skipped.
    void SetDiamonds(int n) {
        ItemManager& items = ItemManager::Instance();
        items.RemoveItemHas(1002, "test");
        if (n > 0) items.AddItem(1002, n, "test");
    }
    // Works for grades 1 and 2 from a fresh player: 100 experience reaches the first, 400 the
    // second. Another grade takes the 400 branch and fails the check. A failed ASSERT leaves this
    // helper, not the calling test.
    void ToVip(int grade) {
        VipManager::Instance().CollectExp(grade == 1 ? 100 : 400);
        ASSERT_EQ(VipManager::Instance().GetPlayerCurrentVipGrade(), grade);
    }
};

TEST(OffLineReward, ANewPlayerCollectsTheHourBuiltUpAndTheTimeRestartsFromNow) {
    OffLineRig rig;
    // Nothing has been collected yet, still an hour is waiting, and it is enough to light the red
    // tag.
    EXPECT_EQ(rig.Offline().GetOffLineTime(), fw::TimeSpan::FromHours(1));
    EXPECT_TRUE(rig.Offline().HasRedTag_1());
    rig.Offline().Receive(false);
    ASSERT_EQ(rig.Received().size(), 1u);
    // Sixty minutes at level 1: 10 a minute of item 1001, 1 of 2001 and 2 of 4001. Diamonds (1002)
    // come by the half hour, so two halves of 5 make 10.
    EXPECT_EQ(Sum(rig.Received()[0]), (Grant{{1001, 600}, {1002, 10}, {2001, 60}, {4001, 120}}));
    EXPECT_EQ(rig.Received()[0]->RewardSource, "挂机奖励双倍");
    // The event reports the grant; this checks that the items reached the player's stock as well.
    EXPECT_EQ(ItemManager::Instance().GetItemNum(2001), 60);
    // The stamp moves to the moment of collection, so nothing is left to pay and the tag goes out.
    EXPECT_EQ(rig.Offline().OffLineTime(), rig.now);
    EXPECT_FALSE(rig.Offline().HasRedTag_1());
}

TEST(OffLineReward, ACollectionPaysWholeMinutesAndHalfHoursUpToTheCap) {
    struct Case {
        const char* what;
        fw::TimeSpan away;
        int vip;
        int minutes;            // granted (0: nothing happens)
        fw::TimeSpan lostAfter; // offline time left after the collection
    } cases[] = {
        {"59 seconds: nothing", fw::TimeSpan::FromSeconds(59), 0, 0, fw::TimeSpan::FromSeconds(59)},
        {"1 min 59 s: one minute, 59 s lost", fw::TimeSpan::FromSeconds(119), 0, 1, {}},
        {"29 minutes: no half hour", fw::TimeSpan::FromMinutes(29), 0, 29, {}},
        {"30 minutes: one half hour", fw::TimeSpan::FromMinutes(30), 0, 30, {}},
        {"25 hours: the 8-hour cap", fw::TimeSpan::FromHours(25), 0, 480, {}},
        {"25 hours at VIP 2: two hours more", fw::TimeSpan::FromHours(25), 2, 600, {}},
    };
    // The rig is declared inside the loop, so that stock, grade and clock do not carry over from
    // one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffLineRig rig;
        // The grade is raised before the time away starts, so the second collection is capped by
        // it: 8 hours are 480 minutes, 10 hours at VIP 2 are 600.
        if (c.vip > 0) rig.ToVip(c.vip);
        rig.Offline().Receive(false); // the first hour, out of the way
        rig.Received().clear();
        rig.Away(c.away);
        rig.Offline().Receive(false);
        // Under a full minute the call fires no event and leaves the stamp alone, so the 59
        // seconds go on counting.
        if (c.minutes == 0) {
            EXPECT_TRUE(rig.Received().empty());
        } else {
            ASSERT_EQ(rig.Received().size(), 1u);
            const Grant g = Sum(rig.Received()[0]);
            EXPECT_EQ(g.at(2001), c.minutes); // one player experience a minute, no VIP bonus on it
            // Integer division counts full half hours: 29 / 30 is 0, 30 / 30 is 1, and 480 / 30 is
            // 16, worth 80 diamonds. With none, the item is missing from the grant and at() would
            // throw, hence the count().
            EXPECT_EQ(g.count(1002) ? g.at(1002) : 0, 5 * (c.minutes / 30));
        }
        // A collection that pays uses up all the time away, including the seconds past the last
        // minute and the hours over the cap: after 25 hours the remainder is zero, not 17 hours.
        EXPECT_EQ(rig.Offline().GetOffLineTime(), c.lostAfter);
    }
}

TEST(OffLineReward, QuickHangUpsGoFreeThenByThePriceListThenRunOut) {
    OffLineRig rig;
    rig.SetDiamonds(1000);
    // One use pays 120 minutes at the rates of level 1: 10, 1 and 2 a minute, and 5 diamonds for
    // each of four half hours.
    const Grant twoHours{{1001, 1200}, {1002, 20}, {2001, 120}, {4001, 240}};
    EXPECT_EQ(rig.Offline().GetViewData().HangupDiam, 0);
    // The price depends on the uses already made that day. Starting from 1000 diamonds, the
    // balance runs 1020, 1020, 1000, 960.
    for (int price : {0, 20, 40, 60}) {
        SCOPED_TRACE(price);
        const int before = rig.Diamonds();
        rig.Hangups().clear();
        rig.Offline().FastHangup();
        ASSERT_EQ(rig.Hangups().size(), 1u);
        EXPECT_EQ(Sum(rig.Hangups()[0]), twoHours);
        // The grant itself holds 20 diamonds, so they are added back after the price is taken.
        EXPECT_EQ(rig.Diamonds(), before - price + 20);
    }
    EXPECT_EQ(rig.Offline().GetFastHangupNum(), 4);
    rig.Hangups().clear();
    const int before = rig.Diamonds();
    // The fifth use is refused with nothing paid or granted; the player just gets a toast.
    rig.Offline().FastHangup();
    EXPECT_TRUE(rig.Hangups().empty());
    EXPECT_EQ(rig.Diamonds(), before);
    // Hangups() above has already stepped the events, so the toast is in. Equality also shows that
    // the four good uses raised none.
    EXPECT_EQ(rig.toasts, (std::vector<std::string>{LocalizedText("text_hangup_runout")}));
}

TEST(OffLineReward, AnAdvertisementUseFirstLeavesTheNextQuickHangUpToBePaid) {
    OffLineRig rig;
    rig.SetDiamonds(100);
    // An advertisement use moves the same price list on, so it takes the free place and the next
    // plain use costs 20.
    rig.Offline().FastHangUpAd();
    EXPECT_EQ(rig.Offline().GetViewData().HangupDiam, 20);
    rig.Offline().FastHangup();
    // 100 at the start, 20 from the advertisement's grant, less the price of 20, and 20 from the
    // paid grant: 120.
    EXPECT_EQ(rig.Diamonds(), 100 + 20 - 20 + 20);
    // GetFastHangupNumAd is the number of uses left, while FastHangupNumAd, read in other tests,
    // is the number made.
    EXPECT_EQ(rig.Offline().GetFastHangupNumAd(), 1);
    // The advertisement and energy uses stop at their own counts.
    rig.Offline().FastHangUpAd();
    rig.Hangups().clear();
    // This is the third one: the day's two are used up, so it grants nothing.
    rig.Offline().FastHangUpAd();
    EXPECT_TRUE(rig.Hangups().empty());
    EXPECT_EQ(rig.Offline().GetFastHangupNumAd(), 0);
    rig.Offline().FastHangUpEnergy();
    rig.Offline().FastHangUpEnergy();
    rig.Offline().FastHangUpEnergy();
    // Three calls, two grants. The list was empty before them, so the size counts energy uses
    // alone.
    EXPECT_EQ(rig.Hangups().size(), 2u);
    EXPECT_EQ(rig.Offline().GetFastHangupNumEnergy(), 0);
}

TEST(OffLineReward, TooFewDiamondsOfferTheQuickBuyAndChargeNothing) {
    OffLineRig rig;
    rig.Offline().FastHangup(); // the free one
    // One short of the price of 20. It has to be set after the free use, whose grant adds 20 of
    // its own.
    rig.SetDiamonds(19);
    rig.Hangups().clear();
    rig.f.h.Step();
    // Forms opened so far are forgotten, so the last check sees just those the refused use opens.
    rig.opened.clear();
    rig.Offline().FastHangup();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.Hangups().empty());
    EXPECT_EQ(rig.Diamonds(), 19);
    // The count still holds the free use alone: a refused one does not use up a place in the day
    // either.
    EXPECT_EQ(rig.Offline().GetFastHangupNum(), 1);
    EXPECT_EQ(rig.opened, (std::vector<std::string>{"QuickBuyOrGetItemForm"}));
}

TEST(OffLineReward, TheDailyRefreshZeroesTheCountsAndAPassedStageSwitchesTheLevelAtOnce) {
    OffLineRig rig;
    // One use of each kind; GetFastHangupNum counts all three together, hence the 3 below.
    rig.Offline().FastHangup();
    rig.Offline().FastHangUpAd();
    rig.Offline().FastHangUpEnergy();
    rig.now = fw::DateTime(2027, 3, 2, 5, 0, 0);
    rig.Offline().Update();
    EXPECT_EQ(rig.Offline().GetFastHangupNum(), 3) << "at the refresh moment itself nothing resets";
    // The reset comes at an Update with the clock past 05:00:00; one second is enough.
    rig.now = rig.now.AddSeconds(1);
    rig.Offline().Update();
    EXPECT_EQ(rig.Offline().GetFastHangupNum(), 0);
    EXPECT_EQ(rig.Offline().FastHangupNumAd(), 0);
    EXPECT_EQ(rig.Offline().FastHangupNumEnergy(), 0);

    // A failed pass names the same stage, 1011, and must leave the level at 1. The successful one
    // after it raises the level without waiting for a collection or a refresh.
    FireGameEvent(nullptr, DBChapterStagePassEvent::Create(1011, DBResponseResultEnum::FAILURE, ""));
    rig.f.h.Step();
    EXPECT_EQ(rig.Offline().Level(), 1);
    FireGameEvent(nullptr, DBChapterStagePassEvent::Create(1011, DBResponseResultEnum::SUCCESS, ""));
    rig.f.h.Step();
    EXPECT_EQ(rig.Offline().Level(), 2);
    rig.Offline().FastHangup();
    // Level 2 pays 15 of item 1001 a minute against 10 at level 1, so 120 minutes give 1800.
    EXPECT_EQ(Sum(rig.Hangups().back()).at(1001), 15 * 120);
}

TEST(OffLineReward, VipGradesAddTheirQuickHangUpBonusAndRaiseTheDailyCounts) {
    OffLineRig rig;
    // The free use is not in this number: at grade 0 it is 3, yet four uses go through in a day,
    // the free one and three paid.
    EXPECT_EQ(rig.Offline().GetHangupMaxNum(), 3);
    rig.ToVip(1);
    EXPECT_EQ(rig.Offline().GetHangupMaxNum(), 4);
    EXPECT_EQ(rig.Offline().GetHangupMaxNum_Energy(), 3);
    // Taken before the real use, so both are worked out from the same state and can be compared
    // below.
    const std::vector<VOUIItemInfo> preview = rig.Offline().FastHangupPreview();
    EXPECT_TRUE(rig.Hangups().empty()) << "the preview grants nothing";
    rig.Offline().FastHangup();
    ASSERT_EQ(rig.Hangups().size(), 1u);
    // A tenth more of every item, as a VIP copy.
    EXPECT_EQ(Sum(rig.Hangups()[0]), (Grant{{1001, 1320}, {1002, 22}, {2001, 132}, {4001, 264}}));
    // The preview is a plain list of items rather than a reward, so Sum does not take it. Adding
    // by id lets a bonus stand as a separate entry.
    Grant shown;
    for (const VOUIItemInfo& item : preview)
        shown[item.ID] += item.Number();
    EXPECT_EQ(shown, Sum(rig.Hangups()[0]));
}

// ---- The form ----

struct OffLineFormRig : OffLineRig {
    // Empty data opens the form alone; OpenQuickHangUpPanelData brings up the panel with it.
    // ASSERT cannot be used in a function that returns a value, so the tests check for null
    // themselves.
    OffLineRewardForm* Open(const std::any& data = {}) {
        auto* form = f.Open<OffLineRewardForm>(UIFormId::OffLineRewardForm, data);
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Gives null when the path is missing or the object there is of another type. A dot in the
    // path steps into a child.
    template <class T> T* Child(OffLineRewardForm* form, const char* path) {
        return dynamic_cast<T*>(form->UI->FindByPath(path));
    }
};

TEST(OffLineRewardForm, OpensOnTheHourBuiltUpWithEveryChildBoundAndItsClipPlaying) {
    OffLineFormRig rig;
    OffLineRewardForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // No child the form looked up while opening was missing from its layout. The loop below then
    // names each path that cannot be found.
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    for (const char* path : {"time",
                             "rewardTitleList",
                             "rewardList",
                             "hangupNum",
                             "hangupBtn.num",
                             "hangupBtn.time",
                             "hangupBtn.free",
                             "QuickHangUpBtn.redTag.effect",
                             "receiveBtn",
                             "title",
                             "timeTitle",
                             "tip",
                             "rewardText",
                             "noRewardText",
                             "hangupTip",
                             "fightRender",
                             "closeBtn.BtnText",
                             "QuickHangUpPanel.Title",
                             "QuickHangUpPanel.Tips",
                             "QuickHangUpPanel.bg",
                             "QuickHangUpPanel.CloseBtn",
                             "QuickHangUpPanel.rewardList",
                             "QuickHangUpPanel.AdRewardBtn.noAds",
                             "QuickHangUpPanel.EnergyBtn",
                             "QuickHangUpPanel.EnergyTips"})
        EXPECT_NE(form->UI->FindByPath(path), nullptr) << path;
    ASSERT_NE(form->UI->GetTransition("OpenAni"), nullptr);
    // Page 1 goes with something to collect, page 0 with nothing, as the test under a minute
    // shows.
    EXPECT_EQ(form->UI->GetController("reward")->SelectedIndex(), 1);
    EXPECT_EQ(rig.Child<uikit::TextField>(form, "time")->Text(), "01:00:00");
    EXPECT_EQ(rig.Child<uikit::TextField>(form, "hangupNum")->Text(),
              LocalizedText("text_hangup_frequency", 4));
    auto* hangup = rig.Child<uikit::Button>(form, "hangupBtn");
    EXPECT_EQ(hangup->GetController("statu")->SelectedIndex(), 1);
    EXPECT_EQ(rig.Child<uikit::ListView>(form, "rewardTitleList")->ItemCount(), 4);
    // One entry for each item the hour grants: 1001, 1002, 2001 and 4001.
    EXPECT_EQ(rig.Child<uikit::ListView>(form, "rewardList")->ItemCount(), 4);
    ASSERT_NE(form->Video(), nullptr);
    EXPECT_TRUE(form->Video()->IsPlaying());
    EXPECT_FALSE(form->Panel()->IsShown());
    EXPECT_FALSE(form->IsOpenFlag());

    // The first filling pops the items in; a refresh after a collection does not again.
    auto* list = rig.Child<uikit::ListView>(form, "rewardList");
    // The list is filled at the opening, but its items stay hidden until their turn in the
    // entrance; 1.5 seconds are enough for the last of the four.
    EXPECT_FALSE(list->ChildAt(0)->Visible());
    rig.f.Seconds(1.5f);
    EXPECT_TRUE(list->ChildAt(3)->Visible());
    // Away counts from the last collection and not from now, so this replaces the hour waiting by
    // five minutes instead of adding to it.
    rig.Away(fw::TimeSpan::FromMinutes(5));
    form->OnReceive();
    rig.f.h.Step();
    EXPECT_EQ(rig.Received().size(), 1u);
    form->Refresh();
    EXPECT_EQ(list->ItemCount(), 0);
    rig.Away(fw::TimeSpan::FromMinutes(5));
    form->Refresh();
    // No time passes between the refresh and this check, so the item must be visible straight
    // away.
    EXPECT_TRUE(list->ChildAt(0)->Visible());
}

TEST(OffLineRewardForm, TheCollectButtonClosesTheFormUnderAMinute) {
    OffLineFormRig rig;
    // A new player has an hour waiting. It has to be collected first, or the form would open with
    // a reward.
    rig.Offline().Receive(false);
    rig.Received().clear();
    rig.Away(fw::TimeSpan::FromSeconds(59));
    OffLineRewardForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->UI->GetController("reward")->SelectedIndex(), 0);
    form->OnReceive();
    rig.f.h.Step();
    EXPECT_TRUE(rig.Received().empty());
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::OffLineRewardForm));
}

TEST(OffLineRewardForm, TheQuickHangUpPanelShowsOneUseGrantingNothingAndPaysByAdvertisementWithAdRemoval) {
    OffLineFormRig rig;
    OffLineRewardForm* form = rig.Open(std::string(OffLineRewardForm::OpenQuickHangUpPanelData));
    ASSERT_NE(form, nullptr);
    QuickHangUpPanel* panel = form->Panel();
    ASSERT_TRUE(panel->IsShown());
    // The panel lists what one use would pay. The checks around this line make sure that neither
    // opening nor refreshing it fires a grant.
    EXPECT_EQ(panel->Items().size(), 4u);
    EXPECT_TRUE(rig.Hangups().empty());
    panel->Refresh();
    EXPECT_TRUE(rig.Hangups().empty());

    rig.f.SetAdRemoval(true);
    panel->Refresh();
    auto* ad = dynamic_cast<uikit::Button*>(panel->Root()->FindByPath("AdRewardBtn"));
    EXPECT_TRUE(ad->FindByPath("noAds")->Visible());
    // Cleared so that the count below looks just at forms opened by this use.
    rig.opened.clear();
    panel->OnAdReward();
    rig.f.h.Step(3);
    ASSERT_EQ(rig.Hangups().size(), 1u);
    EXPECT_EQ(rig.Offline().FastHangupNumAd(), 1);
    // With advertisement removal the use is granted without the ticket form. One name is counted
    // instead of comparing the list, so other forms may open along with the grant.
    EXPECT_EQ(std::count(rig.opened.begin(), rig.opened.end(), "AdsTicketForm"), 0);
    EXPECT_TRUE(panel->IsShown()) << "shown again after the use";
}

// ---- The vault's form ----

struct VaultFormRig {
    uitest::FormsHarness f;
    fw::DateTime now{2027, 3, 1, 10, 0, 0};
    VaultFormRig() {
        // The refresh is always 19 hours ahead of now, which is 05:00 the next day at the start.
        // It moves along when a test moves the clock, so it is not reached.
        DBRecordClock::SetSources([this] { return now; }, [this] { return now.AddHours(19); });
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRVaultLib>("VaultLib");
        f.LoadShippedTable<DRRechargeLib>("RechargeLib");
        // The flag sits on a singleton; the destructor sets it back to false so that it does not
        // stay on for the tests that follow.
        FunctionUnlockManager::Instance().SetIsVaultUnlock1(true);
        VaultManager::Instance().Init();
    }
    ~VaultFormRig() {
        FunctionUnlockManager::Instance().SetIsVaultUnlock1(false);
        DBRecordClock::SetSources({}, {});
    }
    VaultForm* Open() { return f.Open<VaultForm>(UIFormId::VaultForm); }
    template <class T> static T* Child(VaultForm* form, const char* path) {
        return dynamic_cast<T*>(form->UI->FindByPath(path));
    }
};

TEST(VaultForm, ShowsTheFillingVaultBetweenItsFirstAmountAndItsCapAndMakesItsEffectOnce) {
    VaultFormRig rig;
    VaultForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
    for (const char* path : {"CloseBtn", "FreeBtn.redTag.effect", "FreeBtn.effect", "Value", "Title",
                             "Content", "BuyBtn.effect", "BuyBtn.Text", "Text2", "Num1", "Num2",
                             "Progress.grip.Text1", "Progress.grip.Text2", "Dimond", "effect"})
        EXPECT_NE(form->UI->FindByPath(path), nullptr) << path;
    // A vault nobody has added to already shows its first amount, 100, and fills up to the cap of
    // 200, so the bar starts half full.
    EXPECT_EQ(rig.Child<uikit::TextField>(form, "Num1")->Text(), "100");
    EXPECT_EQ(rig.Child<uikit::TextField>(form, "Num2")->Text(), "200");
    auto* progress = rig.Child<uikit::ProgressBar>(form, "Progress");
    EXPECT_EQ(progress->Value(), 100);
    EXPECT_EQ(progress->Max(), 200);
    EXPECT_EQ(rig.Child<uikit::TextField>(form, "Progress.grip.Text1")->Text(), "100");
    EXPECT_EQ(rig.Child<uikit::TextField>(form, "Content")->Text(),
              LocalizedText("text_safeinterface_ongoingdescribe"));
    EXPECT_FALSE(rig.Child<uikit::TextField>(form, "Text2")->Visible()) << "no countdown while filling";
    EXPECT_TRUE(rig.Child<uikit::Button>(form, "BuyBtn")->Visible());
    auto* free = rig.Child<uikit::Button>(form, "FreeBtn");
    EXPECT_EQ(free->GetController("open")->SelectedIndex(), 0);
    // The effect is made some time after the opening rather than with it; one second is enough.
    EXPECT_FALSE(form->HasOpenEffect());
    rig.f.Seconds(1.f);
    EXPECT_TRUE(form->HasOpenEffect());

    // The free gift: taken once, the button then shows it taken.
    form->OnFreeGift();
    rig.f.h.Step(2);
    // Page 0 stands while the gift is there to take, page 1 once it is taken.
    EXPECT_EQ(free->GetController("open")->SelectedIndex(), 1);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 1000);

    // A failed purchase (no store here) keeps the form open and the vault as it was.
    form->OnBuy();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::VaultForm));
    EXPECT_FALSE(VaultManager::Instance().GetVaultIsEnd(5201));
}

TEST(VaultForm, AFullVaultCountsDownInUnscaledTimeAndIsMarkedShownFull) {
    VaultFormRig rig;
    for (int i = 0; i < 4; ++i)
        VaultManager::Instance().AddDiamond();
    // Stops the test if four additions no longer fill the vault, as the checks below depend on it.
    ASSERT_TRUE(VaultManager::Instance().IsCurrentVaultFull());
    VaultForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(VaultManager::Instance().IsFullShowedOnce());
    EXPECT_TRUE(form->IsCountingDown());
    auto* countdown = rig.Child<uikit::TextField>(form, "Text2");
    EXPECT_TRUE(countdown->Visible());
    // No time has passed since the opening, so the full 24 hours are still shown.
    EXPECT_EQ(countdown->Text(), LocalizedText("text_safeinterface_countdown") + "24:00:00");
    EXPECT_TRUE(rig.Child<uikit::Button>(form, "BuyBtn")->Visible());
    EXPECT_EQ(rig.Child<uikit::TextField>(form, "Progress.grip.Text2")->Text(),
              LocalizedText("text_safeinterface_Finish"));
    // 86400 seconds are the 24 hours shown. The countdown follows the rig's clock, so one step
    // after moving it is enough to end it and hide the text.
    rig.now = rig.now.AddSeconds(86400);
    rig.f.h.Step();
    EXPECT_FALSE(countdown->Visible());
}

} // namespace
} // namespace game
