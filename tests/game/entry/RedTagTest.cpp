/*
 * Checks how red dots are worked out, passed up a tree of tags and shown on bound interface
 * objects. A test first adds table rows, then calls Init to build the tree and OpenRedCheck to let
 * refreshes run. Time is passed in by hand through Run, and when a refresh falls due the
 * component's checks ask FakeSources for answers and set their tags, from which the parents
 * follow. Tests change the answers through a plain pointer to the fake, which the component owns,
 * and then ask for another refresh.
 */
#include "game/entry/RedTagComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "game/data/DRRedTag.h"
#include "game/data/DataTableExtension.h"
#include "game/database/DBRedTagRefresh.h"
#include "support/TableTestFixture.h"
#include "support/TestPaths.h"
#include "uikit/GObject.h"

namespace game {
namespace {

// Three heroes, and every question answered by the test.
struct FakeSources : RedTagSources {
    // A hero's place in this list, not its id, picks its block of tags: 501 has the tags from
    // 10000, 502 those from 20000 and 503 those from 30000.
    std::vector<int> heroes{501, 502, 503};
    bool unlocked = false;
    bool trialShop = false;
    bool dailyTasks = false;
    // Starts as true, unlike its neighbours, so the sign-in tag stays off until a test clears it.
    bool signedToday = true;
    bool boxKey = false;
    std::vector<int> fresh;
    std::vector<int> freeGrid; // heroes with an open grid and a relic type not worn
    // Null means that questions are not recorded. Otherwise it points to a list owned by the test,
    // which must live as long as refreshes are run.
    std::vector<std::string>* asked = nullptr;

    std::vector<int> AllRoleIds() const override { return heroes; }
    std::vector<int> OwnedRoleIds() const override { return heroes; }
    std::vector<int> NewRoleIds() const override { return fresh; }
    bool IsCanRoleLevelUp(int) const override { return false; }
    bool IsCanRoleStep(RoleStep, int) const override { return false; }
    bool CanRoleUnlock(int) const override { return false; }
    std::vector<int> RelicLevelUpRoleIds() const override { return {}; }
    // Says yes for the heroes put in freeGrid, so a test can light the relic dot of one hero and
    // leave the others dark.
    bool RoleIsRelicWear(int roleId) const override {
        return std::find(freeGrid.begin(), freeGrid.end(), roleId) != freeGrid.end();
    }
    bool ShowRelicTalentRedtag(int, int) const override { return false; }
    bool HasRelicBoxKey() const override { return boxKey; }
    bool HasSelectBox() const override { return false; }
    bool IsShopUnlock() const override { return unlocked; }
    // A gift is always waiting here, as is the free chest below. With the shop locked, the lock
    // alone can keep their tags off, which is what the tests look at.
    bool VideoGiftHasRed(int) const override { return true; }
    bool onlineReady = true;
    bool OnLineGiftHasRed() const override { return onlineReady; }
    bool FreeChestRedTag() const override { return true; }
    bool ClassicChestRedTag() const override { return false; }
    bool SupremeChestRedTag() const override { return false; }
    // Each pass is locked although its free gift is ready, so a check that forgot to ask about the
    // lock would light its tag.
    bool IsBattlePassUnlock(int) const override { return false; }
    bool BattlePassFreeGift(int) const override { return true; }
    // Only kind 2 has something to collect. Its tag is expected on although no pass is unlocked,
    // while the other kinds stay dark.
    bool BattlePassGiftCollect(int kind) const override { return kind == 2; }
    bool VaultGiftCollect() const override { return false; }
    bool SuperCardFreeGift(int) const override { return false; }
    bool SuperCardGiftCollect() const override { return false; }
    bool SettingDatePassed(const std::string&, const std::string&) const override { return false; }
    bool VipDailyPack() const override { return false; }
    bool BenefitPackageFreeGift() const override { return false; }
    bool MagnetFreeGift() const override { return false; }
    bool HasDailyTaskReward() const override {
        // One entry is added per question, so the length of the list shows how often the daily
        // check has run.
        if (asked != nullptr) asked->push_back("daily");
        return dailyTasks;
    }
    bool HasWeekTaskReward() const override { return false; }
    bool HasAchieveTaskReward() const override { return false; }
    bool DailyMissionRedTag() const override { return false; }
    bool IsTodaySigned() const override { return signedToday; }
    bool SevenDayRewardReady() const override { return false; }
    bool MonsterManualRedTag() const override { return false; }
    bool OffLineQuickHangUp() const override { return false; }
    bool OffLineTimeBuiltUp() const override { return false; }
    bool SurviveWayRedTag() const override { return false; }
    // The three trial-land answers below are fixed at true, which leaves this one to decide
    // whether their tags light.
    bool IsTrialLandShopUnlock() const override { return trialShop; }
    bool TrialLandDailyReward() const override { return true; }
    bool TrialLandHelpReward() const override { return true; }
    bool TrialLandChallengeLeft() const override { return true; }
};

// The order of the members matters. The sink is in place before the engine is built and is
// destroyed after it, so messages from the engine's whole life are caught.
struct RedTagFixture : tabletest::LookupTest {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    // Neither this pointer nor the next owns anything: the component belongs to its game object
    // and the fake to the component.
    RedTagComponent* tags = nullptr;
    FakeSources* sources = nullptr;

    void SetUp() override {
        LookupTest::SetUp();
        // The count is shared by the whole process, so what an earlier test left there has to be
        // cleared.
        DBRedTagRefresh::ResetCount();
        tags = &engine.GetWorld().CreateObject("RedTag").AddComponent<RedTagComponent>();
        auto fake = std::make_unique<FakeSources>();
        // The address is taken before the move, because the unique pointer is null afterwards.
        sources = fake.get();
        tags->SetSources(std::move(fake));
    }
    void TearDown() override {
        // The handler is static, while the engine member is destroyed only after TearDown.
        // Clearing it here keeps a later request from reaching a component that is gone.
        DBRedTagRefresh::SetHandler(nullptr);
        DBRedTagRefresh::ResetCount();
        LookupTest::TearDown();
    }

    // Parents are given as text, the ids separated by commas; an empty text makes a root. Rows
    // count only when they are added before Init.
    void Row(int id, const std::string& parents) { m_Tables.Add<DRRedTag>(id, {{"ParentId", parents}}); }

    // Keeps the order in which the node holds its parents, so tests can compare it with the order
    // in the row. The id must have a node, since the result of GetNode is used unchecked.
    std::vector<int> ParentIds(int id) const {
        std::vector<int> ids;
        for (const RedTagNode* p : tags->GetNode(id)->parentNode)
            ids.push_back(p->id);
        return ids;
    }

    // Game time in steps of a tenth of a second.
    void Run(float seconds) {
        // Adding 0.1f again and again does not land exactly on the target. The small margin keeps
        // a sum just short of it from causing one step too many: Run(0.5f) makes five calls.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f)
            tags->UpdateRefresh(0.1f);
    }

    void LoadShippedTable() {
        // Binary mode hands the parser the bytes as they are shipped, line ends included.
        std::ifstream in(std::string(test_paths::SourceContent()) +
                             "/Assets/GameMain/Configs/DataTables/RedTag.txt",
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string error = DataTableExtension::ParseText(*m_Tables.Empty<DRRedTag>(), "RedTag", text);
        ASSERT_TRUE(error.empty()) << error;
    }

    // Looks for a part of a line, so tests need not repeat whole messages.
    bool Logged(const std::string& text) const {
        for (const auto& line : log.Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(RedTagFixture, HeroTemplateRowsGiveEveryHeroItsOwnTagsUnderItsOwnParents) {
    Row(5, "");
    Row(10400, "");
    // A row from 10000 on is a template. For the second hero it becomes 20000, and its parent
    // 10400 moves along to 20400, while the small id 5 is not a hero tag and is shared by all
    // three.
    Row(10000, "10400,5");
    tags->Init();
    EXPECT_EQ(ParentIds(10000), (std::vector<int>{10400, 5}));
    EXPECT_EQ(ParentIds(20000), (std::vector<int>{20400, 5}));
    EXPECT_EQ(ParentIds(30000), (std::vector<int>{30400, 5}));
    // There are only three heroes, so no fourth block is made.
    EXPECT_EQ(tags->GetNode(40000), nullptr);
    EXPECT_EQ(tags->GetNode(5)->childNodeDict.size(), 3u);
    // 5, three hero lists and three hero tags.
    EXPECT_EQ(tags->NodeCount(), 7);
}

TEST_F(RedTagFixture, AParentIsOnExactlyWhileOneOfItsChildrenIsOn) {
    // The tree has 1 at the top with the children 2 and 3, and 2 has the children 4 and 5.
    Row(1, "");
    Row(2, "1");
    Row(3, "1");
    Row(4, "2");
    Row(5, "2");
    tags->Init();

    tags->UpdateRedTag(4, true);
    EXPECT_TRUE(tags->GetState(4));
    EXPECT_TRUE(tags->GetState(2));
    EXPECT_TRUE(tags->GetState(1));

    // 5 goes on before 4 goes off, so turning off one child is tested while its sibling still
    // holds the parent.
    tags->UpdateRedTag(5, true);
    tags->UpdateRedTag(4, false);
    EXPECT_TRUE(tags->GetState(2)) << "5 is still on";
    EXPECT_TRUE(tags->GetState(1));

    tags->UpdateRedTag(3, true);
    tags->UpdateRedTag(5, false);
    EXPECT_FALSE(tags->GetState(2));
    EXPECT_TRUE(tags->GetState(1)) << "3 is still on";

    // An inner tag set directly keeps the OR of its children.
    tags->UpdateRedTag(2, true);
    EXPECT_FALSE(tags->GetState(2));
    // 3 is the only leaf still on at this point, and it outweighs the direct request to turn 1
    // off.
    tags->UpdateRedTag(1, false);
    EXPECT_TRUE(tags->GetState(1));
    // An id without a tag changes nothing.
    tags->UpdateRedTag(99, true);
    // Asking for an id that has no node gives false and does not fail.
    EXPECT_FALSE(tags->GetState(99));
}

TEST_F(RedTagFixture, ATableLoopIsCutAndNamed) {
    Row(1, "2");
    Row(2, "1");
    tags->Init();
    // 1 lies below 2 once the first row is read, so the second row's parent is cut.
    EXPECT_EQ(ParentIds(1), (std::vector<int>{2}));
    EXPECT_TRUE(ParentIds(2).empty());
    EXPECT_TRUE(Logged("cannot have the parent"));
    // The link that was kept still works: 1 is below 2 and lights it.
    tags->UpdateRedTag(1, true);
    EXPECT_TRUE(tags->GetState(2));
}

TEST_F(RedTagFixture, ARequestBeforeTheTreeIsBuiltWaitsForIt) {
    Row(1003, "");
    sources->dailyTasks = true;
    tags->OpenRedCheck();
    // The request is made while there is no tree to set tags in. It must be kept, not dropped,
    // through the twenty steps that follow.
    tags->RefreshRedTag();
    Run(2.f);
    EXPECT_EQ(tags->RefreshCount(), 0);
    EXPECT_TRUE(tags->IsRefreshRequested());

    tags->Init();
    // The wait has already gone by, so a single step after Init is enough to carry out the old
    // request.
    Run(0.1f);
    EXPECT_EQ(tags->RefreshCount(), 1);
    EXPECT_TRUE(tags->GetState(1003));
    EXPECT_FALSE(tags->IsRefreshRequested());
}

TEST_F(RedTagFixture, ASaveDuringABattleRefreshesTheDotsWithinHalfASecondOfTheMenu) {
    Row(1003, "");
    tags->Init();
    tags->OpenRedCheck();
    // This first refresh needs no explicit request; building the tree and opening the checks are
    // enough.
    Run(1.f);
    ASSERT_EQ(tags->RefreshCount(), 1);

    tags->CloseRedCheck(); // the battle starts
    sources->dailyTasks = true;
    // The request comes from the database side while the checks are closed. Three seconds pass
    // without a refresh, and it still has to be there when they open.
    DBRedTagRefresh::Request(); // a save
    Run(3.f);
    EXPECT_EQ(tags->RefreshCount(), 1);
    EXPECT_FALSE(tags->GetState(1003));

    tags->OpenRedCheck(); // back in the menu
    // Five steps of a tenth are the longest the player may wait for the dots to be right.
    Run(0.5f);
    EXPECT_EQ(tags->RefreshCount(), 2);
    EXPECT_TRUE(tags->GetState(1003));
}

TEST_F(RedTagFixture, BoundObjectsShowTheirTagsStateAndASecondBindingReplacesTheFirst) {
    Row(1, "");
    Row(1012, "1");
    tags->Init();
    tags->OpenRedCheck();
    uikit::GObject first, second, parent;
    first.SetVisible(true);
    second.SetVisible(true);
    tags->Subscribe(1012, &first);
    // The same tag gets a second object, which takes the place of the first; a tag drives one
    // object at a time.
    tags->Subscribe(1012, &second);
    tags->Subscribe(1, &parent);
    EXPECT_EQ(tags->BoundObject(1012), &second);

    sources->signedToday = false;
    Run(1.f);
    EXPECT_TRUE(second.Visible());
    EXPECT_TRUE(parent.Visible());
    sources->signedToday = true;
    // Serves as a marker: were the first object still bound, the coming refresh would hide it
    // together with the second.
    first.SetVisible(true);
    // Changing an answer in the fake triggers nothing by itself, so a refresh has to be asked for.
    tags->RefreshRedTag();
    Run(1.f);
    EXPECT_FALSE(second.Visible());
    EXPECT_FALSE(parent.Visible());
    EXPECT_TRUE(first.Visible()) << "no longer bound";
}

TEST_F(RedTagFixture, AnObjectDestroyedWhileBoundIsDroppedAtTheNextRefresh) {
    Row(1012, "");
    tags->Init();
    tags->OpenRedCheck();
    {
        uikit::GObject gone;
        // The object is destroyed at the end of this block without being unsubscribed, and the
        // component must notice that by itself.
        tags->Subscribe(1012, &gone);
    }
    EXPECT_EQ(tags->BoundObject(1012), nullptr);
    // The refresh has to run to its end with the dead binding in the tree, which the count of 1
    // confirms.
    Run(1.f);
    EXPECT_EQ(tags->RefreshCount(), 1);
}

TEST_F(RedTagFixture, UnbindingListsMustMatchInLength) {
    Row(1, "");
    Row(2, "");
    tags->Init();
    uikit::GObject a, b;
    // Two tags with one object: nothing is bound, not even the pair that would match.
    tags->Subscribe({1, 2}, {&a});
    EXPECT_EQ(tags->BoundObject(1), nullptr) << "bind lists of different lengths bind nothing";
    tags->Subscribe({1, 2}, {&a, &b});
    EXPECT_EQ(tags->BoundObject(2), &b);

    // The same rule holds for unbinding. The short list leaves both bindings in place, and only
    // the call with matching lists removes them.
    tags->UnSubscribe({1, 2}, {&a});
    EXPECT_TRUE(Logged("红点数据注册不正确"));
    EXPECT_EQ(tags->BoundObject(1), &a);
    tags->UnSubscribe({1, 2}, {&a, &b});
    EXPECT_EQ(tags->BoundObject(1), nullptr);
    EXPECT_EQ(tags->BoundObject(2), nullptr);
}

// The complete list is compared, so adding, removing or moving a check in the component means
// changing this test as well.
TEST_F(RedTagFixture, TheChecksRunInTheirFixedOrder) {
    const std::vector<std::string> expected = {"HeroGrowth",
                                               "NewHeroes",
                                               "VideoGiftAndFreeChest",
                                               "SupremeChest",
                                               "ClassicChest",
                                               "DailyTasks",
                                               "WeeklyTasks",
                                               "Achievements",
                                               "DailyDungeons",
                                               "BattlePassFreeGifts",
                                               "BattlePassRewards",
                                               "GrowthFund",
                                               "Vault",
                                               "CardPacks",
                                               "HeroPacks",
                                               "FirstPurchase",
                                               "SignIn",
                                               "SevenDayRewards",
                                               "MonsterManual",
                                               "OffLineRewards",
                                               "SurviveWay",
                                               "Vip",
                                               "TrialLand",
                                               "Relics",
                                               "SelectBoxes",
                                               "BenefitPackage",
                                               "MagnetEffect"};
    EXPECT_EQ(RedTagComponent::CheckNames(), expected);
}

TEST_F(RedTagFixture, TheChecksSetTheirTagsFromTheFeaturesAnswers) {
    // The rows have no parents and no children among each other, so each state comes from the
    // tag's own check and not from a child.
    for (int id : {1000, 1001, 1014, 1007, 1009, 1010, 1012, 1019, 1020, 1022})
        Row(id, "");
    Row(10008, "");
    // 502 is second in the hero list, so its tag is 20008, made from the template row 10008.
    sources->fresh = {502};
    sources->signedToday = false;
    tags->Init();
    tags->OpenRedCheck();
    Run(1.f);
    // The shop is locked: its gifts stay off; a locked pass hides its gifts, the growth fund has no lock.
    EXPECT_FALSE(tags->GetState(1000));
    EXPECT_FALSE(tags->GetState(1001)) << "an online gift ready in a locked shop";
    EXPECT_FALSE(tags->GetState(1014));
    EXPECT_FALSE(tags->GetState(1007));
    EXPECT_FALSE(tags->GetState(1009));
    EXPECT_TRUE(tags->GetState(1010));
    EXPECT_TRUE(tags->GetState(1012)) << "not signed in today";
    EXPECT_FALSE(tags->GetState(10008));
    EXPECT_TRUE(tags->GetState(20008)) << "the second hero is new";
    EXPECT_FALSE(tags->GetState(30008));
    // The trial-land tags keep their state while its shop is locked.
    EXPECT_FALSE(tags->GetState(1019));

    // Both locks open while the gifts' answers stay the same, so the tags that light now had been
    // held back by the locks.
    sources->unlocked = true;
    sources->trialShop = true;
    tags->RefreshRedTag();
    Run(1.f);
    EXPECT_TRUE(tags->GetState(1000));
    EXPECT_TRUE(tags->GetState(1014));
    EXPECT_TRUE(tags->GetState(1019));
    EXPECT_TRUE(tags->GetState(1020));
    EXPECT_TRUE(tags->GetState(1022));
    EXPECT_TRUE(tags->GetState(1001));

    // The online chain collected to its end: its tag goes off.
    sources->onlineReady = false;
    tags->RefreshRedTag();
    Run(1.f);
    EXPECT_FALSE(tags->GetState(1001));
}

TEST_F(RedTagFixture, TheShippedTableHasATagForEveryCheckAndEveryHero) {
    std::vector<std::string> asked;
    // From here on each run of the daily check leaves a mark, which the end of the test counts.
    sources->asked = &asked;
    LoadShippedTable();
    tags->Init();
    // These ids are expected in the shipped table by number. Removing or renumbering one of its
    // rows shows up here with the id.
    for (int id : {1000, 1003, 1004, 1005, 1006, 1007, 1009, 1010, 1012, 1014, 1015, 1016,
                   1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028,
                   1029, 125,  2019, 2020, 2021, 2022, 2023, 2024, 3005, 3006, 3007})
        EXPECT_NE(tags->GetNode(id), nullptr) << id;
    for (int hero = 1; hero <= 3; ++hero)
        for (int kind : {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}) {
            // Hero 2 and kind 5 give 20005, for example. The table holds only the first hero's
            // rows as templates, so the other blocks prove that Init copied them.
            const int id = hero * 10000 + kind;
            ASSERT_NE(tags->GetNode(id), nullptr) << id;
            // Every hero tag reaches the main screen's tag.
            const RedTagNode* node = tags->GetNode(id);
            // Climbs by the first parent until a node has none. The walk comes to an end because
            // Init cuts loops in the table.
            while (!node->parentNode.empty())
                node = node->parentNode.front();
            EXPECT_EQ(node->id, 1) << id;
        }
    tags->OpenRedCheck();
    Run(1.f);
    // Exactly one entry: ten steps were run, but they led to a single refresh, and that one asked
    // the daily question once.
    EXPECT_EQ(asked, (std::vector<std::string>{"daily"}));
}

TEST_F(RedTagFixture, TheRelicPagesTabsLightFromAHeldKeyAndFromEachHerosRelicDots) {
    struct Case {
        const char* name;
        bool key;
        std::vector<int> freeGrid;
        bool getRelic, wearRelic;
        std::vector<bool> heroLists; // each hero's relic list entry (10402, 20402, 30402)
    };
    // The key alone decides getRelic and the free grids alone decide wearRelic. In the last row
    // 501 and 503 have a free grid, so the first and third lists light and the second stays dark.
    const Case cases[] = {
        {"nothing to do", false, {}, false, false, {false, false, false}},
        {"a box key", true, {}, true, false, {false, false, false}},
        {"the second hero can wear a relic", false, {502}, false, true, {false, true, false}},
        {"both", true, {501, 503}, true, true, {true, false, true}},
    };
    LoadShippedTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sources->boxKey = c.key;
        sources->freeGrid = c.freeGrid;
        // Each case builds the tree anew on the same component. No refresh is requested here, so
        // the new answers must come in through the one that follows Init.
        tags->Init();
        tags->OpenRedCheck();
        Run(1.f);
        EXPECT_EQ(tags->GetState(2018), c.getRelic);
        EXPECT_EQ(tags->GetState(2017), c.wearRelic);
        // The menu's tab sums up both pages, so it is on when either of them is.
        EXPECT_EQ(tags->GetState(119), c.getRelic || c.wearRelic) << "the relic tab of the menu";
        // Index 0 stands for 10402, 1 for 20402 and 2 for 30402.
        for (int hero = 0; hero < 3; ++hero)
            EXPECT_EQ(tags->GetState((hero + 1) * 10000 + 402), c.heroLists[static_cast<size_t>(hero)])
                << hero;
    }
}

} // namespace
} // namespace game
