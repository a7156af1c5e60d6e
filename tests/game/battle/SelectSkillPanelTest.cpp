// The level-up skill choice: which paid buttons it offers and how each is paid, taking cards and
// evolutions, the recommended badge, closing (sound, resume, the next choice) and the forced unload.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleFormSelectSkillPanel.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/Constant.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRFightExp.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/heroes/ItemManager.h"
#include "game/sdk/bridge/DrumvelMobileAndroid.h"
#include "game/skills/BattleSelectSkillEventArgs.h"
#include "game/skills/RoleSkillManager.h"
#include "support/FormsHarness.h"
#include "support/SkillChoiceTables.h"
#include "uikit/Button.h"
#include "uikit/ListView.h"
#include "uikit/TextField.h"

namespace game {
namespace {

using Offers = std::vector<VOGlobalSkillInfo>;

// The id is made from the family and the level: family 4000 at level 1 becomes 4000001. These ids
// reappear in the expected Taken lists and in the text keys of the cards.
VOGlobalSkillInfo Level(int sign, int level, int best = 0) {
    return VOGlobalSkillInfo(sign * 1000 + level, sign, level, 0, best);
}
// The offer to evolve a family at its top level.
VOGlobalSkillInfo Evolve(int sign) {
    // This is an offer, not the evolution itself. What is taken in the end has another id: the
    // offer for family 1036 delivers skill 10361.
    return Level(sign, BattleFormSelectSkillPanel::EvolutionOfferLevel);
}

// The fields of a delivered skill in plain values. The defaulted comparison lets a test match a
// whole list at once, including its order.
struct Taken {
    int id, level, type;
    bool operator==(const Taken&) const = default;
};

// The panel on its authored tree, in a chapter battle, with the shipped skill tables and the offers a
// refresh draws given by the test.
struct SkillChoiceRig {
    // Order matters: the components are added before GameEntry collects them, and the battle, its
    // experience and the offer draw are ready before the panel is made and opened. Without the SDK
    // there is no video to pay with.
    explicit SkillChoiceRig(bool withSdk = true) : f(withSdk) {
        uitest::LoadSkillChoiceTables(f);
        localization = &f.h.root->AddComponent<fw::LocalizationComponent>();
        settings = &f.h.root->AddComponent<fw::SettingComponent>();
        GameEntry::InitBuiltinComponents();
        // Gives the counter a readable text, so that the tests can expect "2 left" and "1 left".
        localization->AddRawString("text_Chooseskills_remaining", "{0} left");
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, nullptr);
        BattleManager::Instance().GetPropSystem()->InitExp();
        f.h.events->Subscribe(
            BattleSelectSkillEventArgs::EventId(),
            fw::EventHandler::Bind(&taken, "taken", [this](void*, const fw::GameEventArgs& e) {
                const auto& info = *static_cast<const BattleSelectSkillEventArgs&>(e).skillInfo;
                // Copied out as plain values, so the record does not depend on the event's skill
                // info after the handler returns.
                taken.push_back({info.SkillId, info.SkillLevel, info.SkillType});
            }));
        BattleFormSelectSkillPanel::SetOfferDraw([this] { return draws; });
        root = f.h.stage->Packages().CreateObject("Ui_Battle", "SelectSkillPanel");
        panel = UIPanelLogicBase::Make<BattleFormSelectSkillPanel>(root->AsCom());
        // Counts the request for the next choice instead of opening one, so each test decides
        // itself what is shown next.
        panel->BindCallback("CheckNextOpen", [this] { ++nextOpens; });
        panel->OnOpen();
    }
    // The panel is closed while its tree and the battle still exist. The offer draw captures this
    // rig but is kept statically, and the unlock flag is in a singleton, so both are reset here,
    // or the next test would meet them.
    ~SkillChoiceRig() {
        panel->OnClose();
        BattleFormSelectSkillPanel::SetOfferDraw(nullptr);
        FunctionUnlockManager::Instance().SetIsGetAllSkillUnlock(false);
        BattleManager::Instance().ClearBattle();
    }

    // Takes the offers first, whereas the panel takes the level first. The default stage 1011 is
    // one that recommends skills, which the badge test depends on.
    void Show(const Offers& offers, int level = 1, int stage = 1011,
              BattleModeEnum mode = BattleModeEnum::CHAPTER) {
        panel->ShowSelectSkill(level, offers, mode, stage);
    }
    // Delivers the queued events.
    std::vector<Taken> Delivered() {
        f.h.Step();
        return taken;
    }
    uikit::GComponent* Com(const std::string& path) { return root->AsCom()->ComponentByPath(path); }
    // An empty path means the root of the panel itself.
    int Page(const std::string& path, const std::string& controller) {
        uikit::GComponent* com = path.empty() ? root->AsCom() : Com(path);
        return com->GetController(controller)->SelectedIndex();
    }
    // As the tests use it: 0 offers both refresh and get-all, 1 only the refresh, 2 only get-all,
    // 3 neither.
    int ButtonsPage() { return Page("levelSkill", "c1"); }
    // Page 1 is the choice between several evolutions of a family.
    int PanelPage() { return root->AsCom()->ControllerAt(0)->SelectedIndex(); }
    uikit::GComponent* Card(int index) {
        auto* list = dynamic_cast<uikit::ListView*>(Com("levelSkill")->Child("SkillList"));
        return list->ChildAt(index)->AsCom();
    }
    std::string Text(const std::string& path) {
        return dynamic_cast<uikit::TextField*>(root->AsCom()->ChildByPath(path))->Text();
    }
    void Tap(const std::string& path) { root->AsCom()->ChildByPath(path)->FireClick(); }
    // Item 1010 is the ticket that can pay for a refresh.
    void Tickets(int n) { ItemManager::Instance().AddItem(1010, n, "测试"); }
    // The battle reaches the level (the curve of the shipped experience rows).
    void ReachLevel(int level) {
        PropSystem& props = *BattleManager::Instance().GetPropSystem();
        while (props.GetNowLevel() < level)
            props.AddExp(props.MaxExp() - props.NowExp());
    }
    // Sets the number of candidates directly, without building a matching skill pool; get-all
    // depends on this number.
    void Pool(int candidates) { BattleManager::Instance().GetSkillManager()->canUseSkillNum = candidates; }
    bool Paused() { return GameEntry::Base()->IsGamePaused(); }

    // The first member and so the last to be destroyed: the components, the tree and the panel
    // below all live on this harness.
    uitest::FormsHarness f;
    fw::LocalizationComponent* localization = nullptr;
    fw::SettingComponent* settings = nullptr;
    std::shared_ptr<uikit::GObject> root;
    std::unique_ptr<BattleFormSelectSkillPanel> panel;
    std::vector<Taken> taken;
    // Differs from kThree in the second and third offers, so that a refresh can be told from no
    // change.
    Offers draws{Level(4000, 1), Level(4001, 1), Level(4003, 1)};
    int nextOpens = 0;
};

const Offers kThree{Level(4000, 1), Level(1001, 2), Level(1002, 1)};

TEST(SelectSkillPanel, TheFirstRefreshOfABattleIsFreeEvenWithTicketsAndLaterOnesArePaid) {
    SkillChoiceRig rig;
    rig.Tickets(1);
    rig.Show(kThree);
    // The pages of this button show how the refresh is paid: 0 free, 1 by video, 2 by ticket, 3
    // when there is nothing to pay with.
    EXPECT_EQ(rig.Page("levelSkill.Update", "c1"), 0) << "free";
    rig.Tap("levelSkill.Update");
    EXPECT_TRUE(rig.panel->IsUpdate());
    EXPECT_EQ(rig.panel->LevelSkills(), rig.draws);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 1) << "no ticket spent";
    EXPECT_EQ(rig.ButtonsPage(), 3) << "one refresh per offer, and get-all is locked";
    rig.Tap("levelSkill.SkillList.card0");
    EXPECT_FALSE(rig.panel->IsUpdate()) << "the next offer can be refreshed again";

    // Taking a card has opened the refresh for the next offer again, but the free one counts for
    // the whole battle, so the ticket comes into use.
    rig.Show(kThree);
    EXPECT_EQ(rig.Page("levelSkill.Update", "c1"), 2) << "a ticket now";
    rig.Tap("levelSkill.Update");
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::AdsTicketForm)) << "the player chooses ticket or advertisement";
    EXPECT_EQ(rig.panel->LevelSkills(), kThree) << "unchanged until paid";
}

TEST(SelectSkillPanel, APaidRefreshShowsHowItIsPaid) {
    struct Case {
        const char* name;
        bool sdk;
        int tickets;
        bool adRemoval;
        int page;
        bool noAds;
    };
    const Case cases[] = {
        {"ticket held", true, 1, false, 2, false},
        {"video only", true, 0, false, 1, false},
        {"neither", false, 0, false, 3, false},
        {"ads removed", true, 1, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillChoiceRig rig(c.sdk);
        rig.Tickets(c.tickets);
        rig.f.SetAdRemoval(c.adRemoval);
        // Marks the free refresh of this battle as used, so the button has to show a way of
        // paying.
        BattleManager::Instance().isUpdateSkill = true;
        rig.Show(kThree);
        EXPECT_EQ(rig.Page("levelSkill.Update", "c1"), c.page);
        EXPECT_EQ(rig.Com("levelSkill.Update")->Child("noAds")->Visible(), c.noAds);
    }
}

// With the SDK the video is watched within a few frames and the offers change. Without it the tap
// must not count as the refresh either: IsUpdate stays false.
TEST(SelectSkillPanel, AWatchedVideoRefreshesAndNothingToPayWithChangesNothing) {
    for (const bool sdk : {true, false}) {
        SCOPED_TRACE(sdk ? "video" : "no video");
        SkillChoiceRig rig(sdk);
        BattleManager::Instance().isUpdateSkill = true;
        rig.Show(kThree);
        rig.Tap("levelSkill.Update");
        rig.f.h.Step(3);
        EXPECT_EQ(rig.panel->LevelSkills(), sdk ? rig.draws : kThree);
        EXPECT_EQ(rig.panel->IsUpdate(), sdk);
    }
}

TEST(SelectSkillPanel, WithAdsOnOverThePlatformAPaidRefreshPlaysOneVideoAndRefreshesOnce) {
    SkillChoiceRig rig;
    uitest::PlatformAds ads{rig.f};
    rig.f.h.Step(2); // the platform's video is loaded
    int draws = 0;
    // Replaces the rig's draw to count the calls: a reward handled twice would show as a second
    // draw even though the offers would look the same.
    BattleFormSelectSkillPanel::SetOfferDraw([&] {
        ++draws;
        return rig.draws;
    });
    BattleManager::Instance().isUpdateSkill = true;
    rig.Show(kThree);
    rig.Tap("levelSkill.Update");
    EXPECT_EQ(rig.panel->LevelSkills(), kThree) << "unchanged until the video is watched";
    rig.f.h.Step(5);
    EXPECT_EQ(ads.platform.CallCount(DrumvelMobileAndroid::PluginClass, "showRewardedVideoAd"), 1u);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(rig.panel->LevelSkills(), rig.draws);
    // One record for one video, so the placement, the position and the result are traced together
    // and not again for each callback.
    ASSERT_EQ(rig.f.sdk->Traced().ads.size(), 1u);
    const SDKComponent::AdRecord& ad = rig.f.sdk->Traced().ads[0];
    EXPECT_EQ(ad.placement, "刷新技能");
    EXPECT_EQ(ad.adPos, BattleFormSelectSkillPanel::RefreshAdPos);
    EXPECT_EQ(ad.result, "SUCCESS");
}

TEST(SelectSkillPanel, GetAllIsOfferedTwiceABattleAndOnlyWithALargeEnoughPool) {
    SkillChoiceRig rig;
    FunctionUnlockManager::Instance().SetIsGetAllSkillUnlock(true);
    rig.Pool(6);
    rig.ReachLevel(3);
    rig.Show(kThree, 2);
    EXPECT_EQ(rig.ButtonsPage(), 0);
    EXPECT_EQ(rig.Text("levelSkill.GetAllSkill.Num"), "2 left");
    rig.Tap("levelSkill.GetAllSkill");
    // All three offers are delivered in the order shown, each at its own level.
    EXPECT_EQ(rig.Delivered(), (std::vector<Taken>{{4000001, 1, 0}, {1001002, 2, 0}, {1002001, 1, 0}}));
    EXPECT_FALSE(rig.panel->IsVisible());

    rig.Show(kThree, 3);
    EXPECT_EQ(rig.Text("levelSkill.GetAllSkill.Num"), "1 left");
    rig.Tap("levelSkill.GetAllSkill");
    rig.Show(kThree, 3);
    EXPECT_EQ(rig.ButtonsPage(), 1) << "used twice: only the refresh";

    struct Case {
        int pool;
        bool refreshed;
        int page;
    };
    // The pool must hold at least 6 candidates before the refresh but only 3 after it: 5 and 2
    // fall just short, 6 and 3 just suffice.
    for (const Case& c : {Case{5, false, 1}, Case{6, false, 0}, Case{2, true, 3}, Case{3, true, 2}}) {
        SCOPED_TRACE(c.pool);
        // The use count and the free refresh are reset for each case. The earlier uses would
        // otherwise hide get-all, and the tap below would not refresh at once for free.
        BattleManager::Instance().GetAllSkillNum = 0;
        BattleManager::Instance().isUpdateSkill = false;
        rig.Pool(c.pool);
        rig.Show(kThree, 3);
        if (c.refreshed) rig.Tap("levelSkill.Update");
        EXPECT_EQ(rig.ButtonsPage(), c.page);
    }
    FunctionUnlockManager::Instance().SetIsGetAllSkillUnlock(false);
    rig.Show(kThree, 3);
    EXPECT_EQ(rig.ButtonsPage(), 3) << "locked";
}

TEST(SelectSkillPanel, TakingAllWithTwoMultiEvolutionFamiliesOpensTheEvolutionPageTwiceThenCloses) {
    SkillChoiceRig rig;
    FunctionUnlockManager::Instance().SetIsGetAllSkillUnlock(true);
    rig.Pool(6);
    // 1001 and 1008 have three evolutions each, 1036 one.
    rig.Show({Evolve(1001), Evolve(1036), Evolve(1008)});
    rig.Tap("levelSkill.GetAllSkill");
    EXPECT_EQ(rig.Delivered(), (std::vector<Taken>{{10361, 100, 1}})) << "the single evolution at once";
    ASSERT_EQ(rig.PanelPage(), 1);
    EXPECT_EQ(rig.panel->CurrentMaxSignId(), 1001);
    EXPECT_EQ(rig.panel->MaxSkillList(), (std::vector<int>{10011, 10012, 10013}));

    rig.Tap("MaxSkill.GetBtn");
    EXPECT_EQ(rig.Delivered().size(), 1u) << "nothing selected: nothing taken";
    EXPECT_TRUE(rig.panel->IsVisible());

    // The icons count from 1, so the second icon of family 1001 selects 10012.
    rig.Tap("MaxSkill.icon2");
    EXPECT_EQ(rig.Page("MaxSkill", "select"), 2);
    rig.Tap("MaxSkill.GetBtn");
    EXPECT_EQ(rig.panel->CurrentMaxSignId(), 1008);
    // The selection is back at 0 for the second family. The choice made for the first must not be
    // carried over, or the button would take a skill nobody picked.
    EXPECT_EQ(rig.panel->CurrentMaxSkillId(), 0);
    rig.Tap("MaxSkill.icon1");
    rig.Tap("MaxSkill.GetBtn");
    // Skills picked on the evolution page arrive with level -1, the one taken at once with level
    // 100.
    EXPECT_EQ(rig.Delivered(), (std::vector<Taken>{{10361, 100, 1}, {10012, -1, 1}, {10081, -1, 1}}));
    EXPECT_FALSE(rig.panel->IsVisible());
    // Two evolution pages still make one level-up choice, so the next one is asked for once, on
    // closing.
    EXPECT_EQ(rig.nextOpens, 1);
}

TEST(SelectSkillPanel, ASingleEvolutionFamilyIsTakenAtOnceAndASeveralOneAsksFirst) {
    SkillChoiceRig rig;
    rig.Show({Evolve(1036), Evolve(1001)});
    rig.Tap("levelSkill.SkillList.card0");
    EXPECT_EQ(rig.Delivered(), (std::vector<Taken>{{10361, 100, 1}}));
    EXPECT_FALSE(rig.panel->IsVisible());

    rig.Show({Evolve(1036), Evolve(1001)});
    rig.Tap("levelSkill.SkillList.card1");
    EXPECT_EQ(rig.PanelPage(), 1);
    EXPECT_TRUE(rig.panel->IsVisible());
    // Still only the skill from the first half: opening the evolution page delivers nothing by
    // itself.
    EXPECT_EQ(rig.Delivered().size(), 1u);
}

TEST(SelectSkillPanel, ClosingResumesOnlyAtTheLastPendingLevel) {
    SkillChoiceRig rig;
    // The battle is at level 3 while the first choice shown is for level 2. Closing that one
    // leaves 2 below 3, so the pause stays; closing the choice for level 3 ends it. The next
    // choice is asked for both times.
    rig.ReachLevel(3);
    rig.Show(kThree, 2);
    EXPECT_TRUE(rig.Paused());
    rig.Tap("levelSkill.SkillList.card0");
    EXPECT_TRUE(rig.Paused()) << "level 3 is still to choose";
    EXPECT_EQ(rig.nextOpens, 1);
    rig.Show(kThree, 3);
    rig.Tap("levelSkill.SkillList.card0");
    EXPECT_FALSE(rig.Paused());
    EXPECT_EQ(rig.nextOpens, 2);
}

TEST(SelectSkillPanel, ClosingKeepsThePlayersOwnSoundChoice) {
    for (const bool muted : {true, false}) {
        SCOPED_TRACE(muted);
        SkillChoiceRig rig;
        // Set before the panel is shown and tried with both values, as a panel that always
        // switched the sound on when closing would pass with one of them.
        rig.settings->SetBool(Constant::Setting::SoundMuted, muted);
        rig.Show(kThree);
        rig.Tap("levelSkill.SkillList.card0");
        EXPECT_EQ(rig.settings->GetBool(Constant::Setting::SoundMuted), muted);
    }
}

TEST(SelectSkillPanel, TheBadgeShowsARecommendedOfferOnlyWhereTheStageRecommends) {
    struct Case {
        const char* name;
        BattleModeEnum mode;
        int stage;
        int best;
        bool shown;
    };
    // The badge needs both a recommended offer and a stage row that recommends. The trial case
    // uses the number 1011 again to show that the mode decides where the row is looked up.
    const Case cases[] = {
        {"recommending stage", BattleModeEnum::CHAPTER, 1011, 10, true},
        {"offer not recommended", BattleModeEnum::CHAPTER, 1011, 0, false},
        {"stage without the row", BattleModeEnum::CHAPTER, 9999, 10, false},
        {"trial layer without the row", BattleModeEnum::ROADOFTRIAL, 1011, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillChoiceRig rig;
        rig.Show({Level(4000, 1, c.best)}, 1, c.stage, c.mode);
        EXPECT_EQ(rig.Card(0)->Child("Best")->Visible(), c.shown);
    }
}

TEST(SelectSkillPanel, ACardShowsItsLevelTheFamilyTopTheSingleEvolutionAndItsCompound) {
    SkillChoiceRig rig;
    // 4000: levels 1 to 3; 1036 evolves one way; 2001 is a buff skill of three levels; 1027 (levels 1
    // and 2) is made of 1001 and 2001.
    rig.Show({Level(4000, 2), Evolve(1036), VOGlobalSkillInfo(2001003, 2001, 3, 2, 0), Level(1027, 1)});
    struct Row {
        int c1, c2, maxCtrl;
        const char* content;
        bool compound;
    };
    // For an ordinary card c1 is the level less one: level 2 of family 4000 gives 1, level 1 of
    // 1027 gives 0. The content key is built on the skill id, and for a family with a single
    // evolution on that evolution's id, 10361.
    const Row rows[] = {{1, 3, 0, "content_4000002", false},
                        {3, 3, 2, "content_10361", false},
                        {2, 2, 2, "content_2001003", false},
                        {0, 2, 1, "content_1027001", true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        uikit::GComponent* card = rig.Card(i);
        uikit::GComponent* stars = card->ComponentByPath("starbg");
        EXPECT_EQ(stars->GetController("c1")->SelectedIndex(), rows[i].c1);
        EXPECT_EQ(stars->GetController("c2")->SelectedIndex(), rows[i].c2);
        EXPECT_EQ(card->GetController("MaxCtrl")->SelectedIndex(), rows[i].maxCtrl);
        // The rig's localization lacks the skills' texts: a missing key shows as itself after "<NoKey>".
        EXPECT_EQ(dynamic_cast<uikit::TextField*>(card->Child("content"))->Text(),
                  std::string("<NoKey>") + rows[i].content);
        EXPECT_EQ(card->Child("Compound")->Visible(), rows[i].compound);
    }
    uikit::GComponent* compound = rig.Card(3)->ComponentByPath("Compound");
    EXPECT_EQ(compound->GetController("c1")->SelectedIndex(), 0) << "the two skills it is made of";
}

TEST(SelectSkillPanel, TheForcedUnloadHappensAtMostOncePerFiftyRealSeconds) {
    SkillChoiceRig rig;
    fw::ResourceComponent& resources = *GameEntry::Resource();
    // The checks compare with this starting count, so unloads made while the rig was set up do not
    // matter.
    const int before = resources.UnloadUnusedCount();
    rig.Show(kThree);
    // The panel has paused the game, so this passes only if the unload waits in real time and not
    // in game time.
    rig.f.Seconds(1.f);
    EXPECT_EQ(resources.UnloadUnusedCount(), before + 1) << "after the entry, paused";
    rig.panel->Close();
    rig.Show(kThree);
    rig.f.Seconds(1.f);
    EXPECT_EQ(resources.UnloadUnusedCount(), before + 1);
    // With the whole interval passed since the first unload, the next showing may unload again;
    // the showing before came too early.
    rig.f.Seconds(BattleFormSelectSkillPanel::UnloadInterval);
    rig.Show(kThree);
    rig.f.Seconds(1.f);
    EXPECT_EQ(resources.UnloadUnusedCount(), before + 2);
}

} // namespace
} // namespace game
