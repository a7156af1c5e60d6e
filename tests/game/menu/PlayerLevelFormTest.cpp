// The growth road over a road of fifty levels: where it scrolls, what its current node is, its progress
// fill, and a claim redrawing it in place; and its explanation window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/events/FormOpenedEvent.h"
#include "game/core/GameEntry.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/database/PlayerService.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/menu/PlayerLevelForm.h"
#include "support/FormsHarness.h"
#include "uikit/Controller.h"
#include "uikit/Image.h"
#include "uikit/ListView.h"

namespace game {
namespace {

// The last level of the generated road. Level 1 gets no node, so the nodes run from 2 to 50, which
// is 49 of them, and the expected positions and fills below are worked out from this number.
constexpr int RoadTop = 50;

// A forms harness with the shipped item table and a generated level table. It must stay where it
// was built, because the event handler bound in the constructor keeps its address. Tests set the
// player up first and open the form afterwards.
struct RoadRig {
    uitest::FormsHarness f;
    std::vector<std::string> opened;

    RoadRig() {
        GameEntry::InitBuiltinComponents();
        f.LoadShippedTable<DRItem>("Item");
        const std::string shipped =
            uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/PlayerLevel.txt");
        // Keeps the first four lines of the shipped table, so the generated rows are parsed under
        // the real column layout. Each pass moves just past the next newline.
        size_t header = 0;
        for (int line = 0; line < 4; ++line)
            header = shipped.find('\n', header) + 1;
        // Rows go in as tab-separated text, like the shipped ones. Level 50 carries 0 where the
        // others carry 100, and [1,1001,10] is the ten gold that the claim test counts.
        std::string text = shipped.substr(0, header);
        // Every level gives gold; level 2 a diamond too, so its node shows two cells.
        for (int level = 1; level <= RoadTop; ++level)
            text += "\t" + std::to_string(level) + "\t\tLv." + std::to_string(level) + "\t" +
                    std::to_string(level) + "\t" + (level == RoadTop ? "0" : "100") + "\t[1,1001,10]" +
                    (level == 2 ? "[1,1002,5]" : "") + "\t24001\t3\n";
        auto* table = GameEntry::DataTable()->CreateTable<DRPlayerLevel>();
        EXPECT_EQ(DataTableExtension::ParseText(*table, "PlayerLevel", text), "");
        ItemManager::Instance().Init();
        PlayerManager::Instance().Init();
        f.h.events->Subscribe(
            fw::FormOpenedEvent::EventId(),
            fw::EventHandler::Bind(this, "opened", [this](void*, const fw::GameEventArgs& e) {
                // The event carries an asset path; the stem drops folder and extension, so tests
                // compare bare form names.
                std::filesystem::path asset = static_cast<const fw::FormOpenedEvent&>(e).UIFormAssetName;
                opened.push_back(asset.stem().string());
            }));
    }
    // Writes into the live player record without going through PlayerManager, so no level-up runs
    // and no reward becomes claimable. Call it before Open, since the form is expected to show
    // these numbers from the start.
    void SetPlayer(int level, int exp, int expMax) {
        auto player = PlayerService::Instance().Record.PlayerInfo;
        player->playerLevel = level;
        player->playerExp = exp;
        player->nextLevelNeedExp = expMax;
    }
    PlayerLevelForm* Open() {
        auto* form = f.Open<PlayerLevelForm>(UIFormId::PlayerLevelForm);
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Gives null for a level without a node, such as 1. The callers use the result unchecked, so
    // they must ask for levels 2 to 50.
    static const PlayerLevelNode* Node(const PlayerLevelForm& form, int level) {
        for (const auto& node : form.Nodes())
            if (node->GetNodeLevel() == level) return node.get();
        return nullptr;
    }
    // Where the list stands when it shows the level's node 120 below the view's top, as far as the
    // road reaches (the lowest levels sit in the last view).
    static float ScrollOf(const PlayerLevelForm& form, int level) {
        const uikit::ListView& list = *form.List();
        // Level 50 stands at TopNodeY itself, so it gives 0. Level 2 stands 48 gaps lower, and
        // there the end of the content limits the result.
        return std::min(Node(form, level)->GetRoot()->Y() - PlayerLevelForm::TopNodeY,
                        list.ContentHeight() - list.ViewHeight());
    }
};

TEST(PlayerLevelFormTest, TheRoadHasANodePerLevelFromTwoUpTheHighestOnTopRevealedFromTheBottom) {
    RoadRig rig;
    PlayerLevelForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Nodes().size(), static_cast<size_t>(RoadTop - 1));
    EXPECT_EQ(form->Nodes().front()->GetNodeLevel(), 2);
    // Nodes are stored from the lowest level up but drawn from the highest down, so the last one
    // stored has the smallest Y.
    EXPECT_EQ(form->Nodes().back()->GetRoot()->Y(), PlayerLevelForm::TopNodeY);
    EXPECT_EQ(form->Nodes().front()->GetRoot()->Y(),
              PlayerLevelForm::TopNodeY + (RoadTop - 2) * PlayerLevelForm::NodeGap);
    // All nodes exist at once but start hidden. After 0.1 seconds the lowest is out and the
    // highest is not; two more seconds are enough for the whole road.
    EXPECT_FALSE(form->Nodes().front()->GetRoot()->Visible());
    rig.f.Seconds(0.1f);
    EXPECT_TRUE(form->Nodes().front()->GetRoot()->Visible()) << "the lowest level shows first";
    EXPECT_FALSE(form->Nodes().back()->GetRoot()->Visible());
    rig.f.Seconds(2.f);
    EXPECT_TRUE(form->Nodes().back()->GetRoot()->Visible());
    // Level 2's two item records fill both cells.
    EXPECT_EQ(
        RoadRig::Node(*form, 2)->GetRoot()->ComponentByPath("props")->GetController("num")->SelectedIndex(),
        2);
}

TEST(PlayerLevelFormTest, TheRoadScrollsToAWaitingLevelElseTwoAboveThePlayerHeldOnTheRoad) {
    struct Case {
        const char* name;
        int level;
        bool claimOfLevel2Waits;
        int scrolledTo;
        int current;
    };
    // The current node is one level above the player and the scroll target two above: level 20
    // gives 21 and 22. Level 55 would give 56 and 57, so both are held at 50. With level 2
    // unclaimed the target is 2, while the current node still follows the player's level 10 to 11.
    for (const Case& c :
         {Case{"level 1 of 50", 1, false, 3, 2}, Case{"a waiting level wins", 10, true, 2, 11},
          Case{"in the middle", 20, false, 22, 21},
          Case{"above the last level", RoadTop + 5, false, RoadTop, RoadTop}}) {
        SCOPED_TRACE(c.name);
        RoadRig rig;
        // This has to come before SetPlayer. The 100 experience reaches level 2 and leaves its
        // reward waiting; SetPlayer then overwrites the level only, and the reward stays.
        if (c.claimOfLevel2Waits) PlayerManager::Instance().AddPlayerExp(100);
        rig.SetPlayer(c.level, 0, 100);
        PlayerLevelForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->ScrollTargetLevel(), c.scrolledTo);
        EXPECT_EQ(form->List()->ScrollPosY(), RoadRig::ScrollOf(*form, c.scrolledTo));
        EXPECT_EQ(form->Current(), RoadRig::Node(*form, c.current)->GetRoot());
    }
}

TEST(PlayerLevelFormTest, TheProgressFillRunsToThePlayersExperienceAndIsFullWithoutAnExperienceToReach) {
    struct Case {
        int level, exp, expMax;
        float fill;
    };
    // The fill is the levels passed plus the share of the current one, over 49 steps: level 5 with
    // 50 of 100 gives (4 + 0.5) / 49. A need of 0 has no share to work out and counts as full,
    // even at level 7.
    for (const Case& c : {Case{1, 0, 100, 0.f}, Case{5, 50, 100, 4.5f / (RoadTop - 1)}, Case{7, 0, 0, 1.f}}) {
        SCOPED_TRACE(c.level);
        RoadRig rig;
        rig.SetPlayer(c.level, c.exp, c.expMax);
        PlayerLevelForm* form = rig.Open();
        ASSERT_NE(form, nullptr);
        EXPECT_FLOAT_EQ(form->GetProgress(), c.fill);
        EXPECT_FLOAT_EQ(form->Progress()->FillAmount(), c.fill);
    }
}

TEST(PlayerLevelFormTest, AClaimGrantsTheLevelShowsTheRewardAndRedrawsTheRoadWhereItIs) {
    RoadRig rig;
    PlayerManager::Instance().AddPlayerExp(100);
    PlayerLevelForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    rig.f.h.Step(2);
    // The pointer is used again after the claim, so the redraw must keep the node objects and only
    // change their state. Status page 1 is claimable, page 2 claimed.
    const PlayerLevelNode* node = RoadRig::Node(*form, 2);
    EXPECT_EQ(node->GetRoot()->GetController("status")->SelectedIndex(), 1);
    // Moves the road by hand, so a redraw that scrolled back to its target would be noticed.
    form->List()->SetScrollPosY(1000.f);
    const int gold = ItemManager::Instance().GetItemNum(1001);
    // Forgets the forms opened so far, so the comparison below sees only what the claim opens.
    rig.opened.clear();

    node->GetRoot()->FindByPath("collect")->FireClick();
    rig.f.h.Step(3);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), gold + 10);
    EXPECT_EQ(node->GetRoot()->GetController("status")->SelectedIndex(), 2);
    EXPECT_EQ(form->List()->ScrollPosY(), 1000.f) << "the road stays where the player left it";
    EXPECT_EQ(rig.opened, std::vector<std::string>{"CommonGetRewardForm"});

    // A second claim of the level is refused and grants nothing.
    node->GetRoot()->FindByPath("collect")->FireClick();
    rig.f.h.Step(3);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), gold + 10);
}

TEST(PlayerLevelFormTest, TheBottomButtonScrollsBackToTheCurrentNodeOverAMoment) {
    RoadRig rig;
    rig.SetPlayer(20, 0, 100);
    PlayerLevelForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const float target = RoadRig::ScrollOf(*form, form->ScrollTargetLevel());
    // Position 0 shows level 50 at the top, far above node 21, the current one of a level 20
    // player.
    form->List()->SetScrollPosY(0.f);
    ASSERT_TRUE(form->BottomBtn()->Visible()) << "the current node lies below the view";
    form->BottomBtn()->FireClick();
    // Half the scroll time must leave the list strictly between start and target. The full time
    // added afterwards makes one and a half, enough to arrive.
    rig.f.Seconds(PlayerLevelForm::ScrollSeconds / 2.f);
    EXPECT_GT(form->List()->ScrollPosY(), 0.f);
    EXPECT_LT(form->List()->ScrollPosY(), target) << "on its way";
    rig.f.Seconds(PlayerLevelForm::ScrollSeconds);
    EXPECT_FLOAT_EQ(form->List()->ScrollPosY(), target);
    EXPECT_FALSE(form->BottomBtn()->Visible()) << "the current node is in view again";
}

TEST(PlayerLevelFormTest, TheTipButtonOpensTheExplanationWhichItsCloseButtonCloses) {
    RoadRig rig;
    PlayerLevelForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    form->UI->FindByPath("tipBtn")->FireClick();
    rig.f.h.Step(2);
    auto* tips =
        dynamic_cast<PlayerLevelTipsForm*>(UIExtension::GetUIForm(rig.f.h.ui, UIFormId::PlayerLevelTipsForm));
    ASSERT_NE(tips, nullptr);
    tips->UI->FindByPath("window.close")->FireClick();
    rig.f.h.Step(2);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::PlayerLevelTipsForm));
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::PlayerLevelForm));
}

} // namespace
} // namespace game
