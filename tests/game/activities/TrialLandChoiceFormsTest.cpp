// The trial battle's choice forms over the shipped tables and package: the talent choice's refresh
// prices and its single and doubled takes, the monster-group choice, the trial pause form, and the
// strict lookups of every trial-land form against its descriptor.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "framework/BaseComponent.h"
#include "framework/SettingComponent.h"
#include "framework/SoundComponent.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/activities/TrialLandManager.h"
#include "game/activities/ui/TrialLandBuffSelectForm.h"
#include "game/activities/ui/TrialLandMonsterSelectForm.h"
#include "game/activities/ui/TrialLandPauseForm.h"
#include "game/battle/RoleTalentManager.h"
#include "game/battle/ui/PauseForm.h"
#include "game/core/SoundExtension.h"
#include "game/data/DRUISound.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/data/battle/DRDailyMissionBase.h"
#include "game/data/battle/DRRoadOfTrialEnemyLib.h"
#include "game/data/battle/DRRoadOfTrialStrategy.h"
#include "game/data/battle/DRRoadOfTrialTalentLib.h"
#include "game/data/battle/DRRoadOfTrialTalentStrategy.h"
#include "game/data/battle/DRTrialLandRewardLib.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/shop/VipManager.h"
#include "game/ui/ConfirmTipsFormData.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "support/FormsHarness.h"
#include "uikit/Button.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The item id under which the tests set and read the diamonds.
constexpr int DiamondId = 1002;

// The SDK as the choice forms ask it: a video is always there and every watch ends as the test says.
struct TrialChoiceAdsSDK : SDKComponent {
    void ShowAds(std::function<void(bool success, const std::string& message)> callBack,
                 const std::string& pos, int) override {
        // The position is noted before the callback runs, and the callback runs before ShowAds
        // returns, so the form gets its answer inside the very tap that asked.
        asked.push_back(pos);
        if (callBack) callBack(succeed, succeed ? "" : "failed");
    }
    bool HasRewardedVideo() const override { return true; }
    // Read at the moment of each watch, so a test can switch the outcome between two taps on an
    // open form.
    bool succeed = true;
    std::vector<std::string> asked;
};

// Shipped rows with one column of one row changed, by the row's id and the column's header index.
std::string ChangedCell(const std::string& table, int id, size_t column, const std::string& value) {
    std::string text = uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/" + table + ".txt");
    // Data rows start with a tab followed by the id. Anchoring on the line break and both tabs
    // keeps id 2 from matching 12 or a 2 in another column.
    const std::string key = "\n\t" + std::to_string(id) + "\t";
    const size_t row = text.find(key);
    // An EXPECT with an early return, because ASSERT macros cannot be used in a function that
    // returns a value. The caller then gets the rows unchanged and the test is already marked
    // failed.
    EXPECT_NE(row, std::string::npos) << table << " " << id;
    if (row == std::string::npos) return text;
    // Starts on the row's leading tab, and each pass moves just behind the next tab: column 1 is
    // the id, column 7 lies behind the seventh tab. The row must have that many tabs, since the
    // search does not stop at the line's end.
    size_t start = row + 1;
    for (size_t i = 0; i < column; ++i)
        start = text.find('\t', start) + 1;
    // A line break ends the cell as well as a tab, so the last column can be changed too. An empty
    // cell has length 0 and the replace simply inserts.
    const size_t end = text.find_first_of("\t\n", start);
    text.replace(start, end - start, value);
    return text;
}

// A trial battle at layer 2 of the shipped tower (talent strategy 1, refreshes [0,20,-1], doubling 30
// diamonds), with the sound groups the pause form quiets and the forms opened recorded.
struct TrialChoiceRig {
    // Declared first, so it is built before the other members and destroyed after them; the
    // destructor below still has a live harness. The component pointers that follow are owned by
    // its root.
    uitest::FormsHarness f;
    TrialChoiceAdsSDK* ads = nullptr;
    SDKComponent* shippedSdk = nullptr;
    fw::SettingComponent* setting = nullptr;
    fw::SoundComponent* sound = nullptr;
    std::vector<std::string> flown;
    std::vector<std::string> opened;
    std::vector<ConfirmTipsFormData> confirms;
    int closes = 0;

    // layerRows: the layer table to use instead of the shipped one; talentRows likewise.
    explicit TrialChoiceRig(const std::string& layerRows = {}, const std::string& talentRows = {}) {
        // The settings file lies in the harness's data folder, so what a test saves stays with
        // that harness.
        setting = &f.h.root->AddComponent<fw::SettingComponent>();
        setting->SetFilePath(f.h.data / "settings.json");
        GameEntry::SetSetting(setting);
        // One agent per group is enough: the tests ask whether a group is muted, not what it
        // plays.
        nlohmann::json groups = nlohmann::json::array();
        for (const char* name : {"Music", "Sound", "ZombieSound", "EnvSound", "UISound"})
            groups.push_back({{"name", name}, {"agents", 1}});
        const nlohmann::json fields = {{"groups", groups}};
        // Attach hands back the base type, hence the cast. The fields are passed by address and
        // must live until the call returns.
        sound = static_cast<fw::SoundComponent*>(
            &f.h.root->Attach(std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
        // All tables are loaded before the managers' Init calls further down, so that no manager
        // starts on empty tables.
        f.LoadShippedTable<DRUISound>("UISound");
        f.LoadShippedTable<DRItem>("Item");
        f.LoadShippedTable<DRPlayerLevel>("PlayerLevel");
        f.LoadShippedTable<DRChapterStage>("ChapterStage");
        f.LoadShippedTable<DRVip>("Vip");
        f.LoadShippedTable<DRVipPrivilegeLib>("VipPrivilegeLib");
        f.LoadShippedTable<DRDailyMissionBase>("DailyMissionBase");
        f.LoadShippedTable<DRTrialLandRewardLib>("TrialLandRewardLib");
        f.LoadShippedTable<DRRoadOfTrialStrategy>("RoadOfTrialStrategy");
        f.LoadShippedTable<DRRoadOfTrialEnemyLib>("RoadOfTrialEnemyLib");
        f.LoadShippedTable<DRRoadOfTrialTalentStrategy>("RoadOfTrialTalentStrategy");
        f.LoadShippedHeroTables();
        // Only these two tables can be swapped by a test; an empty argument selects the shipped
        // rows.
        Parse<DRBattleBaseRoadOfTrial>("BattleBaseRoadOfTrial", layerRows);
        Parse<DRRoadOfTrialTalentLib>("RoadOfTrialTalentLib", talentRows);
        // Kept so that the destructor can put it back; it has to be read before SetSDK replaces
        // it.
        shippedSdk = GameEntry::SDK();
        ads = &f.h.root->AddComponent<TrialChoiceAdsSDK>();
        GameEntry::SetSDK(ads);
        // Records the floating messages in order, so a test can check that a refusal was told
        // exactly once.
        f.h.events->Subscribe(UIFlyTextEventArgs::EventId(),
                              fw::EventHandler::Bind(this, "fly", [this](void*, const fw::GameEventArgs& e) {
                                  flown.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
                              }));
        f.h.events->Subscribe(
            fw::FormOpenedEvent::EventId(),
            fw::EventHandler::Bind(this, "opened", [this](void*, const fw::GameEventArgs& e) {
                const auto& args = static_cast<const fw::FormOpenedEvent&>(e);
                // Only the bare file name is kept, without folder or extension, so a test compares
                // with a plain name such as CommonConfirmTipsForm.
                opened.push_back(std::filesystem::path(args.UIFormAssetName).stem().string());
                // The pointer form of any_cast gives null when a form was opened with other data,
                // so only confirmations are copied. The copy holds their callbacks, which lets a
                // test answer a confirmation without tapping it.
                if (const auto* confirm = std::any_cast<ConfirmTipsFormData>(&args.UserData))
                    confirms.push_back(*confirm);
            }));
        // No stage counts as passed and there is no main hero. Both queries are static, so they
        // outlast this object until the destructor resets them.
        TrialLandManager::SetStagePassedQuery([](int) { return false; });
        RoleTalentManager::SetMainRoleQuery([]() -> RoleBase* { return nullptr; });
        PlayerManager::Instance().Init();
        NewRoleManager::Instance().Init();
        VipManager::Instance().Init();
        RoleTalentManager::Instance().Init();
        TrialLandManager::Instance().Init();
        // Set after Init, so the tests start from layer 2 whatever layer the manager came up with.
        TrialLandManager::Instance().GetDBData()->CurrentLayer = 2;
        f.h.Step();
    }
    // The managers and GameEntry outlive the rig, and one test builds a rig per case, so whatever
    // is left here would reach the next one. The SDK is put back before the harness goes, because
    // the harness's root owns the replacement.
    ~TrialChoiceRig() {
        TrialLandManager::Instance().Clear();
        RoleTalentManager::Instance().ClearTalent();
        RoleTalentManager::SetMainRoleQuery({});
        TrialLandManager::SetStagePassedQuery({});
        GameEntry::SetSDK(shippedSdk);
        GameEntry::SetSound(nullptr);
        GameEntry::SetSetting(nullptr);
    }

    // A separate void function because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow. Errors in changed rows are reported here with the parser's text.
    template <class Row> void Parse(const std::string& name, const std::string& rows) {
        if (rows.empty()) {
            f.LoadShippedTable<Row>(name);
            return;
        }
        auto* table = GameEntry::DataTable()->CreateTable<Row>();
        const std::string error = DataTableExtension::ParseText(*table, name, rows);
        ASSERT_TRUE(error.empty()) << error;
    }

    TrialLandBuffSelectForm* OpenTalents() {
        // The lambda is wrapped explicitly because the user data travels as std::any, which is
        // read back by its exact type; a bare lambda would be stored under its own type. Each run
        // of the callback raises closes by one.
        return f.Open<TrialLandBuffSelectForm>(UIFormId::TrialLandBuffSelectForm,
                                               std::function<void()>([this] { ++closes; }));
    }
    // Lets the form's transitions run out (they run on real time).
    void Settle() { f.Seconds(1.f); }
    // Reaches the exact count through the difference: holding 30 and asking for 10 removes 20. The
    // held count is read once, so at most one branch runs, and none when it already matches.
    static void SetDiamonds(int count) {
        const int held = ItemManager::Instance().GetItemNum(DiamondId);
        if (held > count) ItemManager::Instance().RemoveItem(DiamondId, held - count, "测试");
        if (held < count) ItemManager::Instance().AddItem(DiamondId, count - held, "测试");
    }
    // A talent with no record counts as taken 0 times.
    static int Taken(int talentId) {
        const RoleTalentInfo* info = RoleTalentManager::Instance().GetTalentIdLibs().Find(talentId);
        return info != nullptr ? info->Number : 0;
    }
    // Reads the object's first controller only. -1 means a null object, one that is not a
    // component, or one without controllers, and so never equals a real page.
    static int Page(uikit::GObject* obj) {
        uikit::GComponent* com = obj != nullptr ? obj->AsCom() : nullptr;
        return com != nullptr && com->ControllerCount() > 0 ? com->ControllerAt(0)->SelectedIndex() : -1;
    }
    // A null root is allowed here and gives the same marker as a path without a text field.
    static std::string Text(uikit::GComponent* root, const char* path) {
        auto* field = root != nullptr ? dynamic_cast<uikit::TextField*>(root->FindByPath(path)) : nullptr;
        return field != nullptr ? field->Text() : std::string("<none ") + path + ">";
    }
    // The index of the first card whose talent has that doubling flag, or -1.
    static int CardWithDouble(const TrialLandBuffSelectForm& form, int doubled) {
        const auto& list = form.ViewData()->TalentList;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Double == doubled) return static_cast<int>(i);
        return -1;
    }
};

// The shipped talents with every one offering the doubled take or none.
std::string TalentsDoubling(int doubled) {
    std::string text =
        uitest::ReadSourceContent("Assets/GameMain/Configs/DataTables/RoadOfTrialTalentLib.txt");
    std::string out;
    size_t at = 0;
    // Goes line by line. The lines that start with a tab are data rows; the others, such as the
    // headers, are copied as they are.
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // A last line without a line break still has to be handled, so it ends with the text.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line[0] == '\t')
            line = line.substr(0, line.rfind('\t') + 1) + std::to_string(doubled);
        out += line + "\n";
        at = end + 1;
    }
    return out;
}

TEST(TrialLandChoiceFormsTest, TheRefreshIsFreeThenPricedThenByAdvertisementAndThenGone) {
    TrialChoiceRig rig;
    // 30 pays for the one refresh at 20 and leaves 10, so a second charge could not go unnoticed.
    TrialChoiceRig::SetDiamonds(30);
    TrialLandBuffSelectForm* form = rig.OpenTalents();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->ViewData().has_value());
    uikit::Button* refresh = form->RefreshButton();
    uikit::GObject* tip = form->MainPanel()->FindByPath("tip");
    struct Step {
        const char* name;
        int page;         // the button's page before the tap
        int diamondsLeft; // after it
    };
    // The refreshes done so far index the layer's list [0,20,-1]: 0 is free, 20 takes 30 diamonds
    // down to 10, and -1 asks for an advertisement and costs none. After the third there is no
    // entry left.
    const Step steps[] = {{"free", TrialLandBuffSelectForm::RefreshFree, 30},
                          {"20 diamonds", TrialLandBuffSelectForm::RefreshDiamond, 10},
                          {"an advertisement", TrialLandBuffSelectForm::RefreshVideo, 10}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(steps[i].name);
        EXPECT_TRUE(refresh->Visible());
        EXPECT_TRUE(tip->Visible());
        EXPECT_EQ(TrialChoiceRig::Page(refresh), steps[i].page);
        refresh->FireClick();
        EXPECT_FALSE(form->CanClick()) << "locked while the refresh plays";
        // A second tap during the animation must do nothing. If it counted, the number after the
        // first round would be 2 instead of 1, and the next price would be charged early.
        refresh->FireClick();
        rig.Settle();
        EXPECT_EQ(form->RefreshNumber(), i + 1) << "one refresh per tap";
        EXPECT_TRUE(form->CanClick());
        EXPECT_EQ(ItemManager::Instance().GetItemNum(DiamondId), steps[i].diamondsLeft);
    }
    // Three refreshes asked for one advertisement only, so neither the free nor the paid one went
    // through the SDK.
    EXPECT_EQ(rig.ads->asked, (std::vector<std::string>{TrialLandBuffSelectForm::RefreshAdPos}));
    EXPECT_FALSE(refresh->Visible());
    EXPECT_FALSE(tip->Visible());
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(TrialLandChoiceFormsTest, AnUnpaidRefreshLeavesTheButtonToTryAgain) {
    TrialChoiceRig rig;
    // Too few for the second refresh at 20, yet the first is free and still goes through.
    TrialChoiceRig::SetDiamonds(10);
    TrialLandBuffSelectForm* form = rig.OpenTalents();
    ASSERT_NE(form, nullptr);
    form->ChangeBtn();
    rig.Settle();
    ASSERT_EQ(form->RefreshNumber(), 1);
    // The price is already checked when the button is redrawn: 10 is below 20, so it shows the
    // page for too few diamonds before anyone taps.
    EXPECT_EQ(TrialChoiceRig::Page(form->RefreshButton()), TrialLandBuffSelectForm::RefreshDiamondShort);
    form->ChangeBtn();
    rig.Settle();
    // Refused with a single message. The number, the lock and the diamonds then stay as they were,
    // so the same button can be tried again.
    EXPECT_EQ(rig.flown, (std::vector<std::string>{LocalizedText("text_shop_1_insufficient")}));
    EXPECT_EQ(form->RefreshNumber(), 1);
    EXPECT_TRUE(form->CanClick());
    EXPECT_EQ(ItemManager::Instance().GetItemNum(DiamondId), 10);

    // Exactly the price, which must be enough.
    TrialChoiceRig::SetDiamonds(20);
    form->ChangeBtn();
    rig.Settle();
    ASSERT_EQ(form->RefreshNumber(), 2);
    // Switched only now, because the third refresh is the one that asks for an advertisement.
    rig.ads->succeed = false;
    form->ChangeBtn();
    rig.Settle();
    EXPECT_EQ(form->RefreshNumber(), 2) << "a failed advertisement refreshes nothing";
    EXPECT_TRUE(form->CanClick());
}

TEST(TrialLandChoiceFormsTest, ALayerWithoutRefreshesShowsNeitherButtonNorTip) {
    // Column 7 of the layer's row holds the refresh prices. With the cell blank there is no entry
    // even for the first refresh, so the button is hidden from the start, not only once used up.
    TrialChoiceRig rig(ChangedCell("BattleBaseRoadOfTrial", 2, 7, ""));
    TrialLandBuffSelectForm* form = rig.OpenTalents();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->ViewData().has_value());
    EXPECT_FALSE(form->RefreshButton()->Visible());
    EXPECT_FALSE(form->MainPanel()->FindByPath("tip")->Visible());
}

TEST(TrialLandChoiceFormsTest, ATakeAddsTheTalentOnceOrTwiceClosesAndRunsTheCallbackOnce) {
    struct Case {
        const char* name;
        int doubling;    // the layer's DoubletalentWay
        int doubled;     // the talents' Doubletalent
        bool adSucceeds; // for a doubling by advertisement
        bool twice;      // the doubled take is tapped
        int expected;    // times taken
        int diamonds;    // left of 100
        int doublePage;  // the double button's page
    };
    // With 100 diamonds, a price of 30 leaves 70 after a doubled take, while a price of 0 means an
    // advertisement and leaves 100. A failed advertisement falls back to a single take, so the
    // player still gets the talent.
    const Case cases[] = {
        {"a plain take", 30, 1, true, false, 1, 100, TrialLandBuffSelectForm::DoubleDiamond},
        {"doubled for 30 diamonds", 30, 1, true, true, 2, 70, TrialLandBuffSelectForm::DoubleDiamond},
        {"doubled for an advertisement", 0, 1, true, true, 2, 100, TrialLandBuffSelectForm::DoubleVideo},
        {"a failed advertisement still gives it once", 0, 1, false, true, 1, 100,
         TrialLandBuffSelectForm::DoubleVideo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Column 8 of layer 2 is the doubling price. A new rig per case starts with no talents
        // taken and closes at 0, so the counts do not add up across cases.
        TrialChoiceRig rig(ChangedCell("BattleBaseRoadOfTrial", 2, 8, std::to_string(c.doubling)),
                           TalentsDoubling(c.doubled));
        TrialChoiceRig::SetDiamonds(100);
        rig.ads->succeed = c.adSucceeds;
        TrialLandBuffSelectForm* form = rig.OpenTalents();
        ASSERT_NE(form, nullptr);
        // Every talent carries the same flag here, so the first card will do whichever talents
        // were drawn.
        form->SelectTalent(0);
        const int talent = form->Selected().TalentId;
        EXPECT_TRUE(form->ConfirmPanel()->Visible());
        EXPECT_EQ(TrialChoiceRig::Page(form->ConfirmPanel()), 1) << "the double offer";
        EXPECT_EQ(TrialChoiceRig::Page(form->DoubleButton()), c.doublePage);
        EXPECT_EQ(TrialChoiceRig::Text(form->DoubleButton(), "diamond.number"), std::to_string(c.doubling));
        if (c.twice) {
            // Called twice on purpose. Were the second call to count, the paid case would end with
            // 4 takes and 40 diamonds, and the callback would run twice.
            form->DoubleReceiveTalent();
            form->DoubleReceiveTalent();
        } else {
            form->ReceiveTalent();
            form->ReceiveTalent();
        }
        // Closing plays a transition, so the results are read only after it has run out.
        rig.Settle();
        EXPECT_EQ(TrialChoiceRig::Taken(talent), c.expected);
        EXPECT_EQ(ItemManager::Instance().GetItemNum(DiamondId), c.diamonds);
        EXPECT_FALSE(rig.f.IsOpen(UIFormId::TrialLandBuffSelectForm));
        EXPECT_EQ(rig.closes, 1);
    }
}

TEST(TrialLandChoiceFormsTest, ATalentWithoutDoublingOffersNoDoubleAndTooFewDiamondsKeepTheForm) {
    // The empty first argument keeps the shipped layer rows, so the doubling price is still 30;
    // only the talents refuse it.
    TrialChoiceRig rig({}, TalentsDoubling(0));
    TrialLandBuffSelectForm* form = rig.OpenTalents();
    ASSERT_NE(form, nullptr);
    form->SelectTalent(0);
    EXPECT_EQ(TrialChoiceRig::Page(form->ConfirmPanel()), 0);
    EXPECT_FALSE(form->DoubleButton()->IsShown());

    // The take is called directly because its button is hidden. 10 is below the price of 30, so it
    // must stop at the message, with the form open and the callback not yet run.
    TrialChoiceRig::SetDiamonds(10);
    form->DoubleReceiveTalent();
    rig.Settle();
    EXPECT_EQ(rig.flown, (std::vector<std::string>{LocalizedText("text_shop_1_insufficient")}));
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::TrialLandBuffSelectForm));
    EXPECT_EQ(rig.closes, 0);
}

TEST(TrialLandChoiceFormsTest, ALayerWithoutATalentClosesTheChoiceAtOnceAndGoesOn) {
    TrialChoiceRig rig;
    // Layer 1 offers no talent. It has to be set before the form opens, since the choice is
    // decided on opening.
    TrialLandManager::Instance().GetDBData()->CurrentLayer = 1;
    rig.OpenTalents();
    // A single step instead of Settle: the form must go without playing anything. The callback
    // still has to run once, because the battle waits for it to go on.
    rig.f.h.Step();
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::TrialLandBuffSelectForm));
    EXPECT_EQ(rig.closes, 1);
}

TEST(TrialLandChoiceFormsTest, TheMonsterChoiceShowsBothGroupsAndHandsTheChosenOneBack) {
    TrialChoiceRig rig;
    std::vector<VOTrialLandMonsterSelectInfo> chosen;
    // The callback is wrapped in the form's own SelectCallBack type, so that it can be read back
    // from the user data. It copies each choice into the list, which shows how often it ran as
    // well as with what.
    auto* form = rig.f.Open<TrialLandMonsterSelectForm>(
        UIFormId::TrialLandMonsterSelectForm,
        TrialLandMonsterSelectForm::SelectCallBack(
            [&](const VOTrialLandMonsterSelectInfo& choice) { chosen.push_back(choice); }));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->ViewData().size(), 2u);
    EXPECT_EQ(form->Title()->Text(), LocalizedText("text_talent_Difficultychoice", 2));
    EXPECT_EQ(form->AttackValue()->Text(), std::to_string(RoleTalentManager::Instance().GetAttckNumber()));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const VOTrialLandMonsterSelectInfo& choice = form->ViewData()[static_cast<size_t>(i)];
        // Panel 0 is the simple group and panel 1 the difficult one. What each shows is compared
        // with the form's own data, so the test holds whichever monsters were drawn.
        uikit::GComponent* panel = form->Panel(i).Root();
        EXPECT_EQ(TrialChoiceRig::Text(panel, "title"),
                  LocalizedText(i == 0 ? "text_talent_Simple" : "text_talent_difficulty"));
        // Both controllers are driven by plain numbers: the page of "diff" is the difficulty
        // itself, and that of "monsterNumber" is the count of monsters.
        EXPECT_EQ(panel->GetController("diff")->SelectedIndex(), choice.MonsterDifficulty);
        EXPECT_EQ(panel->GetController("monsterNumber")->SelectedIndex(),
                  static_cast<int>(choice.Monsters.size()));
        EXPECT_EQ(TrialChoiceRig::Text(panel, "rewardNumber"), std::to_string(choice.Reward.Num));
        EXPECT_EQ(TrialChoiceRig::Text(panel, "attackValue.value"), std::to_string(choice.AttackValue));
    }
    // The second panel is tapped, so a form that always handed back the first group would fail.
    form->Panel(1).ChallengeBtn()->FireClick();
    rig.f.h.Step();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].MonsterId, form->ViewData()[1].MonsterId);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::TrialLandMonsterSelectForm));
    EXPECT_TRUE(rig.f.h.stage->LookupMisses().empty());
}

TEST(TrialLandChoiceFormsTest, ThePauseFormListsTheTalentsPerHeroPausesAndGivesUpOnlyOnConfirm) {
    TrialChoiceRig rig;
    // The same talent twice makes one record with Number 2, not two records. The list of one item
    // and the 2 in the tip's text below both rest on this.
    RoleTalentManager::Instance().AddTalent(1);
    RoleTalentManager::Instance().AddTalent(1);
    int gaveUp = 0;
    PauseFormData data;
    // The form runs this when the player gives up; the counter shows that neither asking nor
    // cancelling triggers it.
    data.SkipCallBack = [&] { ++gaveUp; };
    auto* form = rig.f.Open<TrialLandPauseForm>(UIFormId::TrialLandPauseForm, data);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused());
    EXPECT_TRUE(SoundExtension::IsMuted(*rig.sound, "Sound"));

    const std::vector<VOTrialLandPauseInfo>& rows = form->TalentListData();
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows.back().RoleId, RoleTalentManager::TeamTarget) << "the team's record comes last";
    ASSERT_EQ(form->TalentList()->ItemCount(), static_cast<int>(rows.size()));
    // Each row takes 118, less the 21 that would follow the last one: one row gives 97, two give
    // 215. The list is sized to its rows.
    EXPECT_FLOAT_EQ(form->TalentList()->Height(), static_cast<float>(rows.size()) * 118.f - 21.f);
    // The team's record is the last of the data, so its row is the last child.
    uikit::GComponent* team = form->TalentList()->ChildAt(static_cast<int>(rows.size()) - 1)->AsCom();
    EXPECT_EQ(TrialChoiceRig::Page(team), 1) << "it has a talent";
    EXPECT_EQ(TrialChoiceRig::Page(team->ChildAt(1)), 1) << "shown as the whole team";

    auto* talents = dynamic_cast<uikit::ListView*>(team->ChildAt(2));
    ASSERT_NE(talents, nullptr);
    ASSERT_EQ(talents->ItemCount(), 1);
    // Tapping a talent turns the panel to its tips page; the close button below turns it back to
    // page 0.
    talents->ChildAt(0)->FireClick();
    EXPECT_EQ(TrialChoiceRig::Page(form->Panel()), 1) << "the tips";
    // The text is the talent's description with its value 20, followed by the increase text with
    // 2, the number of times it was taken.
    EXPECT_EQ(TrialChoiceRig::Text(form->TipsPanel(), "describe"),
              LocalizedText("text_des_talent_1", 20.f) + LocalizedText("text_trial_talentincrease", 2));
    form->Panel()->FindByPath("tipsCloseBtn")->FireClick();
    EXPECT_EQ(TrialChoiceRig::Page(form->Panel()), 0);

    form->OnGiveUp();
    // Giving up opens a confirmation first; the steps let that form open and its event arrive
    // before the records are read.
    rig.f.h.Step(2);
    EXPECT_EQ(rig.opened.back(), "CommonConfirmTipsForm");
    EXPECT_EQ(gaveUp, 0);
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused()) << "still paused under the confirmation";
    ASSERT_EQ(rig.confirms.size(), 1u);
    EXPECT_EQ(rig.confirms[0].Title, LocalizedText("text_trial_hint1"));
    EXPECT_EQ(rig.confirms[0].OkText, LocalizedText("text_trial_Sure"));
    // The recorded callbacks are called directly, the cancel first: it must change nothing, so
    // that the confirm can still follow on the same pause form.
    rig.confirms[0].CancelCallback();
    EXPECT_EQ(gaveUp, 0);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::TrialLandPauseForm)) << "a cancel keeps the pause";
    // Confirming runs the give-up callback once, closes the form, and lifts both the pause and the
    // mute.
    rig.confirms[0].ConfirmCallBack();
    rig.f.h.Step(2);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::TrialLandPauseForm));
    EXPECT_FALSE(GameEntry::Base()->IsGamePaused());
    EXPECT_FALSE(SoundExtension::IsMuted(*rig.sound, "Sound"));

    // Closed by anything else, the form does not leave the game paused either.
    ASSERT_NE(rig.f.Open<TrialLandPauseForm>(UIFormId::TrialLandPauseForm, data), nullptr);
    ASSERT_TRUE(GameEntry::Base()->IsGamePaused());
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::TrialLandPauseForm);
    // Checked without a step in between: the pause and the mute must be lifted by the close
    // itself, not a frame later.
    EXPECT_FALSE(GameEntry::Base()->IsGamePaused());
    EXPECT_FALSE(SoundExtension::IsMuted(*rig.sound, "Sound"));
}

TEST(TrialLandChoiceFormsTest, EveryTrialLandFormFailsOnADescriptorLackingANamedChildWithItsPath) {
    struct Case {
        UIFormId id;
        const char* item;  // the package item
        const char* path;  // the child dropped, by names from the item
        const char* where; // what the failure names
    };
    // The path starts at the package item, while the failure names the path from the form. They
    // differ for MonsterGroupPanel, which the form holds as monster_0, so its button is reported
    // as monster_0.challengeBtn.
    const Case cases[] = {
        {UIFormId::TrialLandForm, "TrialLandForm", "currentLayer.beginBattleBtn",
         "currentLayer.beginBattleBtn"},
        {UIFormId::TrialLandForm, "TrialLandForm", "helpReward.panel.scroll", "helpReward.panel.scroll"},
        {UIFormId::TrialLandBuffSelectForm, "TrialLandBuffSelectForm", "confirmPanel.doubleBtn",
         "confirmPanel.doubleBtn"},
        {UIFormId::TrialLandMonsterSelectForm, "MonsterGroupPanel", "challengeBtn", "monster_0.challengeBtn"},
        {UIFormId::TrialLandPauseForm, "TrialLandPauseForm", "panel.giveUp", "panel.giveUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Despite its extension the package is JSON. It is parsed anew for each case, so a child
        // dropped in one case is back in the next.
        auto package = nlohmann::json::parse(
            uitest::ReadSourceContent("Assets/GameMain/UI/FGUI/Ui_TrialLand/Ui_TrialLand_fui.bytes"));
        nlohmann::json* node = nullptr;
        for (auto& item : package["items"])
            if (item["name"] == c.item) node = &item;
        ASSERT_NE(node, nullptr);
        std::string rest = c.path;
        // Walks down to the parent of the child to drop. For "currentLayer.beginBattleBtn" the one
        // pass enters currentLayer and leaves "beginBattleBtn" in rest; "helpReward.panel.scroll"
        // takes two passes and leaves "scroll".
        for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1)) {
            nlohmann::json* next = nullptr;
            for (auto& child : (*node)["children"])
                if (child["name"] == rest.substr(0, dot)) next = &child;
            ASSERT_NE(next, nullptr) << rest;
            node = next;
        }
        auto& children = (*node)["children"];
        const size_t before = children.size();
        for (auto it = children.begin(); it != children.end(); ++it)
            if ((*it)["name"] == rest) {
                // The erase invalidates the iterator, so the loop has to stop here.
                children.erase(it);
                break;
            }
        // Proves that exactly one child went. A path that no longer fits the package stops here
        // and is not taken for a lookup that failed to complain.
        ASSERT_EQ(children.size(), before - 1);

        uitest::UIHarness h(true, false);
        // The changed package must be written before the packages are registered, so that the form
        // is built from it.
        h.WriteResource("Assets/GameMain/UI/FGUI/Ui_TrialLand/Ui_TrialLand_fui.bytes", package.dump());
        h.RegisterShippedPackages();
        std::string failure;
        try {
            // Both the open and the steps stand inside the try, because the lookup may fail in
            // either.
            UIExtension::OpenUIForm(h.ui, c.id);
            h.Step(2);
        } catch (const uikit::LookupError& e) {
            failure = e.what();
        }
        // If nothing was thrown, failure is still empty, the path is not found in it and the case
        // fails. A form that tolerates the lost child is therefore caught as well as one that
        // names the wrong path.
        EXPECT_NE(failure.find(c.where), std::string::npos) << failure;
    }
}

} // namespace
} // namespace game
