// The hero cultivation form: the preview and the paging, the info banner's values, grades and
// count-ups, the comparison effects, the events' pop-ups and the upload on return; the growth panels'
// captions, hold-to-repeat, quick-tap tip and costs, the weapon panel's step kind, and the unlock
// offer's jump.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <any>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GrowthFormsRig.h"
#include "framework/LocalizationComponent.h"
#include "framework/SoundComponent.h"
#include "framework/events/FormOpenedEvent.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/data/DRUIForm.h"
#include "game/data/DRUISound.h"
#include "game/data/DataTableUtilityCommon.h"
#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/data/localization/DRLocalization.h"
#include "game/database/events/DBRoleBreakThroughEvent.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/VOBreakthroughRewardInfo.h"
#include "game/ui/IGetWayTargets.h"
#include "game/ui/RedTagBinding.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFlyTextEventArgs.h"
#include "game/ui/role/RoleEquipCultivateForm.h"
#include "game/ui/role/RoleLevelUpSuccessTipsFormData.h"
#include "game/ui/role/RoleLevelUpTipsFormData.h"
#include "game/ui/role/UpgradeSuccessTipsFormData.h"
#include "support/ConfigFixture.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/ListView.h"
#include "uikit/ModelLoader.h"
#include "uikit/Stage.h"
#include "uikit/TextField.h"

namespace game {
namespace {

// The SDK counting the cloud uploads, with its purchase switch as a test sets it.
struct CultivateSDK : SDKComponent {
    // Notes each upload and reports success at once. The two vectors grow together, so the same
    // index in both means the same upload.
    void UpLoadAllDbData(std::function<void(bool)> callBack, bool isManual,
                         CloudUploadTrigger trigger) override {
        uploads.push_back(isManual);
        triggers.push_back(trigger);
        if (callBack) callBack(true);
    }
    // Read at each call, so a test can switch purchases on or off while the form is open.
    bool GetInpSwitch() const override { return purchases; }
    std::vector<bool> uploads;
    std::vector<CloudUploadTrigger> triggers;
    bool purchases = true;
};

// The jumps' unlocks as a test sets them.
struct CultivateTargets : IGetWayTargets {
    bool IsUnlocked(GetWayFunction) const override { return true; }
    int DailyMissionState(int) const override { return 0; }
    bool OpenChapterBattle(int) override { return false; }
    void OpenDailyMissionDetails(int) override {}
    // Keeps the target alone and drops the second argument; the page opening is noted apart in
    // pages.
    void SetMallTarget(int showTarget, int) override { mallTargets.push_back(showTarget); }
    void OpenMenuPage(MenuPanelIndexEnum page) override { pages.push_back(static_cast<int>(page)); }
    // Form 236, the mall, follows shopOpen; every other form is locked unless a test has put its
    // id into unlocked.
    bool IsUnLockFunc(int uiFormId) const override {
        return uiFormId == 236 ? shopOpen : unlocked.count(uiFormId) != 0;
    }
    // Shares one list with the daric gift, so a test can check which of the two opened first as
    // well as their arguments.
    void OpenPermanentAdForm(int perType) override {
        opened.push_back("permanent " + std::to_string(perType));
    }
    void OpenDaricGift(bool autoBuy) override { opened.push_back(autoBuy ? "daric bought" : "daric"); }
    bool shopOpen = true;
    // Empty by default, so without a test's doing the mall is the one form unlocked through
    // IsUnLockFunc.
    std::set<int> unlocked;
    std::vector<int> pages;
    std::vector<int> mallTargets;
    std::vector<std::string> opened;
};

// Adds to the growth rig an SDK that counts uploads, a log of opened forms and flying texts, and
// helpers that patch shipped tables. Tests set the state through the static helpers, call Open,
// tap by path and then read what was logged.
struct CultivateRig : uitest::GrowthFormsRig {
    CultivateSDK* sdk = nullptr;
    // Null until UseSounds has run; Sounds needs it set, and the destructor uses it to tell
    // whether there is a global pointer to clear.
    fw::SoundComponent* sound = nullptr;
    // Every form opened after the cultivation form, with its data.
    std::vector<std::pair<std::string, std::any>> openedWith;
    // The contents of the flying texts, oldest first. Open does not clear them, unlike openedWith.
    std::vector<std::string> toasts;

    // ownOthers: heroes 1002 and 1004 are owned too (1001 always is).
    explicit CultivateRig(bool ownOthers = true) {
        sdk = &f.h.root->AddComponent<CultivateSDK>();
        GameEntry::SetSDK(sdk);
        // The pop-ups open by id; where their own forms are not shipped a stand-in row shows the
        // request.
        auto* forms = GameEntry::DataTable()->GetDataTable<DRUIForm>();
        for (int id : {209, 233, 249, 250, 251, 252})
            if (!forms->HasRow(id))
                forms->AddRowText("\t" + std::to_string(id) + "\t\tEmptyMaskForm\tTop\tTrue\tFalse", nullptr);
        f.h.events->Subscribe(fw::FormOpenedEvent::EventId(),
                              fw::EventHandler::Bind(this, "with", [this](void*, const fw::GameEventArgs& e) {
                                  const auto& opened = static_cast<const fw::FormOpenedEvent&>(e);
                                  // The stem strips the folder and the extension from the asset
                                  // name, so tests compare bare form names such as PropInfoForm.
                                  openedWith.emplace_back(
                                      std::filesystem::path(opened.UIFormAssetName).stem().string(),
                                      opened.UserData);
                              }));
        f.h.events->Subscribe(
            UIFlyTextEventArgs::EventId(),
            fw::EventHandler::Bind(this, "toast", [this](void*, const fw::GameEventArgs& e) {
                toasts.push_back(static_cast<const UIFlyTextEventArgs&>(e).Content);
            }));
        // Heroes already unlocked are passed over. With ownOthers false neither is granted, which
        // the tests of the unlock offer need.
        for (int id : {1002, 1004})
            if (ownOthers && !NewRoleManager::Instance().IsRoleUnlock(id))
                NewRoleManager::Instance().RoleUnlock(id, "测试");
    }
    // The global pointer is cleared only if UseSounds set it, so that no later test finds this
    // rig's component through it.
    ~CultivateRig() {
        if (sound != nullptr) GameEntry::SetSound(nullptr);
    }
    // The event handlers hold this, so a copy would leave them writing into the rig it came from.
    CultivateRig(const CultivateRig&) = delete;
    CultivateRig& operator=(const CultivateRig&) = delete;

    // The shipped UI sounds, played by a sound component of one group.
    void UseSounds() {
        f.LoadShippedTable<DRUISound>("UISound");
        const nlohmann::json fields = {
            {"groups", nlohmann::json::array({{{"name", "UISound"}, {"agents", 8}}})}};
        // Attach takes the component over and returns it as its base type; the cast gets back the
        // type that FindSound and PlayingSounds belong to.
        sound = static_cast<fw::SoundComponent*>(
            &f.h.root->Attach(std::make_unique<fw::SoundComponent>(), &fields));
        GameEntry::SetSound(sound);
    }
    // The assets of the UI sounds started so far, by their names ("Refused"), oldest first.
    std::vector<std::string> Sounds() const {
        // Joins the sounds still loading with those already playing. The map sorts them by serial
        // id and keeps a sound found in both lists once.
        std::map<int, std::string> bySerial;
        for (int id : sound->GetAllLoadingSoundSerialIds())
            bySerial[id] = sound->FindSound(id)->assetPath;
        for (const fw::SoundRequest* r : sound->PlayingSounds())
            bySerial[r->serialId] = r->assetPath;
        std::vector<std::string> names;
        for (const auto& [serial, asset] : bySerial)
            names.push_back(std::filesystem::path(asset).stem().string());
        return names;
    }

    // Opens the form on a hero within the list that paging walks through. Tests pass source 2 to
    // look at a hero without cultivating it, and the default 0 for cultivation.
    RoleEquipCultivateForm* Open(int roleId = 1001, int source = 0,
                                 std::vector<int> roles = {1001, 1002, 1004}) {
        RoleEquipCultivateFormData data;
        data.RoleId = roleId;
        data.InterfaceSource = source;
        data.RoleList = std::move(roles);
        RoleEquipCultivateForm* form =
            f.Open<RoleEquipCultivateForm>(UIFormId::RoleEquipCultivateForm, std::any(std::move(data)));
        // The form's own opening event arrives by this frame and is cleared next, so openedWith
        // holds just what the test's later actions open.
        f.h.Step();
        openedWith.clear();
        return form;
    }
    // A shipped level table with some columns of some rows changed: (owner, level) -> {column, text}, the
    // columns counted as in the table (0 the id, 2 the owner, 3 the level; hero levels: 5 attack speed,
    // 6 HP, 9 crit rate, 13 the level way, 14 the skill group, 15 the cost; weapon levels: 13 the level
    // way, 14 the cost).
    template <class Row>
    static void PatchRows(const char* table,
                          const std::map<std::pair<int, int>, std::map<int, std::string>>& patches) {
        // Needs the table loaded already. It is refilled from the shipped file with this call's
        // patches alone, so a second call for the same table drops the first one's changes;
        // several patches belong in one call.
        auto* rows = GameEntry::DataTable()->GetDataTable<Row>();
        const std::string text =
            uitest::ReadSourceContent(std::string("Assets/GameMain/Configs/DataTables/") + table + ".txt");
        rows->RemoveAllRows();
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            // A last line without a line break still counts as a line.
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            // Strips the carriage return of a Windows line ending, which would otherwise stay in
            // the last cell.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.front() == '#') continue;
            std::vector<std::string> cells;
            size_t at = 0;
            // Keeps empty cells, as each cell's position is its column. The push after the loop
            // adds the last cell, which no tab follows.
            for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
                cells.push_back(line.substr(at, tab - at));
            cells.push_back(line.substr(at));
            // Every line starts with a cell before the id, so column n sits in cells[n + 1]: the
            // owner, column 2, in cells[3] and the level, column 3, in cells[4].
            const auto patch = patches.find({std::stoi(cells[3]), std::stoi(cells[4])});
            if (patch != patches.end())
                for (const auto& [column, value] : patch->second)
                    cells[static_cast<size_t>(column + 1)] = value;
            std::string row;
            for (size_t i = 0; i < cells.size(); ++i)
                row += (i ? "\t" : "") + cells[i];
            ASSERT_TRUE(rows->AddRowText(row, nullptr)) << row;
        }
    }
    // A shipped table with one cell of the row of an id changed, the column counted as in PatchRows.
    template <class Row>
    static void PatchById(const char* table, int id, int column, const std::string& value) {
        // Refills the table as PatchRows does, so it too drops earlier changes to the same table.
        auto* rows = GameEntry::DataTable()->GetDataTable<Row>();
        const std::string text =
            uitest::ReadSourceContent(std::string("Assets/GameMain/Configs/DataTables/") + table + ".txt");
        rows->RemoveAllRows();
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.front() == '#') continue;
            std::vector<std::string> cells;
            std::istringstream split(line);
            for (std::string cell; std::getline(split, cell, '\t');)
                cells.push_back(cell);
            // getline yields no cell after a trailing tab, so an empty last column is added by
            // hand; without it the row would come out one cell short.
            if (line.back() == '\t') cells.emplace_back();
            // The id is column 0 and so in cells[1]; the patched column is shifted by one in the
            // same way.
            if (std::stoi(cells[1]) == id) cells[static_cast<size_t>(column + 1)] = value;
            std::string row;
            for (size_t i = 0; i < cells.size(); ++i)
                row += (i ? "\t" : "") + cells[i];
            ASSERT_TRUE(rows->AddRowText(row, nullptr)) << row;
        }
    }
    static void PatchLevels(const std::map<std::pair<int, int>, std::map<int, std::string>>& patches) {
        PatchRows<DRNewRoleLevel>("NewRoleLevel", patches);
    }
    static void Give(int itemId, int count) { ItemManager::Instance().AddItem(itemId, count, "测试"); }
    // The hero at a level, at star 2 phase 0 (level cap 7) unless told otherwise.
    static void SetLevel(int roleId, int level, int star = 2, int phase = 0) {
        // Writes the record directly, with no cost and no event. A form that is already open does
        // not learn of it and needs RefreshRoleView.
        DBRef<DBNewRoleInfo> hero = NewRoleManager::Instance().GetDBRoleInfo(roleId);
        hero->roleLevel = level;
        hero->roleStar = star;
        hero->roleStarPhase = phase;
    }
    // A tap, and the frames a form it opens takes to show.
    bool Tap(const std::string& path) {
        const bool landed = f.h.stage->Click("RoleEquipCultivateForm." + path);
        f.h.Step(2);
        return landed;
    }
    // Returns copies of the data of one type in the order the forms opened; any_cast on a pointer
    // gives null for another type, so those entries are passed over.
    template <class T> std::vector<T> DataOf() const {
        std::vector<T> found;
        for (const auto& [name, data] : openedWith)
            if (const T* d = std::any_cast<T>(&data)) found.push_back(*d);
        return found;
    }
    int Level(int roleId = 1001) const { return NewRoleManager::Instance().GetDBRoleInfo(roleId)->roleLevel; }
    static std::string Text(uikit::GComponent* root, const char* path) {
        auto* text = dynamic_cast<uikit::TextField*>(root->FindByPath(path));
        return text != nullptr ? text->Text() : "<none>";
    }
};

// Relative to the form, as Tap and ComponentByPath take it. Press and Release on the stage need
// the form's name in front.
constexpr const char* UpBtn = "rolePanel.upBtnPanel.upBtn";

TEST(RoleEquipCultivateFormTest, APreviewShowsTheTopRecordWithoutDotsAndPagingWrapsBothWays) {
    CultivateRig rig;
    // Holds the dots bound at this moment: binding adds an id and unbinding erases it.
    std::map<int, uikit::GObject*> dots;
    RedTagBinding::SetHandlers(
        {[&dots](int id, uikit::GObject* o) { dots[id] = o; }, [&dots](int id) { dots.erase(id); }});
    RoleEquipCultivateForm* form = rig.Open(1002, 2, {1002});
    ASSERT_NE(form, nullptr);
    // Built apart from the form as the expected top record, so the check does not depend on fixed
    // numbers from the tables.
    const VONewRoleInfo top(1002, true);
    ASSERT_TRUE(form->CurrentRoleInfo().has_value());
    EXPECT_EQ(form->CurrentRoleInfo()->RoleLevel, top.RoleLevel);
    EXPECT_EQ(form->CurrentRoleInfo()->RoleStar, top.RoleStar);
    EXPECT_EQ(CultivateRig::Text(form->UI, "rolePanel.roleInfoPanel.combatPower_value"),
              std::to_string(top.RoleCE));
    EXPECT_TRUE(dots.empty());
    // The preview is closed first, so that the next opening is a new one with the cultivation
    // data.
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RoleEquipCultivateForm);
    rig.f.h.Step();

    form = rig.Open();
    EXPECT_FALSE(dots.empty()) << "cultivation binds the hero's dots";
    struct Step {
        const char* button;
        int shown;
    };
    // From 1001 in the list 1001, 1002, 1004: left wraps to the end, right wraps back to the
    // start, two more steps reach the end, and the last one wraps again.
    for (const Step& s : {Step{"btnLeft", 1004}, Step{"btnRight", 1001}, Step{"btnRight", 1002},
                          Step{"btnRight", 1004}, Step{"btnRight", 1001}}) {
        ASSERT_TRUE(rig.Tap(s.button));
        EXPECT_EQ(form->OpenData().RoleId, s.shown) << s.button;
    }
    // The handlers refer to the local map dots, so they must be gone before the test returns.
    RedTagBinding::SetHandlers({});
}

TEST(RoleEquipCultivateFormTest, TheBannerShowsReciprocalSpeedPercentCritGradesAndTheSkillPage) {
    // Scores 1 and 2 share the lowest grade and 8, past the top score 7, falls back to it as well.
    EXPECT_EQ(RoleInfoBanner::GetGrade(1), "text_role_attribute_score_d");
    EXPECT_EQ(RoleInfoBanner::GetGrade(2), "text_role_attribute_score_d");
    EXPECT_EQ(RoleInfoBanner::GetGrade(8), "text_role_attribute_score_d");
    EXPECT_EQ(RoleInfoBanner::GetGrade(7), "text_role_attribute_score_ss");
    EXPECT_EQ(RoleInfoBanner::GetGrade(3), "text_role_attribute_score_c");

    CultivateRig rig;
    // Level 1 of hero 1001 attacks every 0.5 s and, with its weapon's 1, crits 12 times in a hundred.
    CultivateRig::PatchLevels({{{1001, 1}, {{5, "0.5"}, {9, "11"}}}});
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* rows = form->UI->ComponentByPath("rolePanel.roleInfoPanel.propertyList");
    // The speed is shown as attacks per second: 1 / 0.5 = 2.
    EXPECT_EQ(CultivateRig::Text(rows, "row3.typeValue"), "2");
    // The hero's 11 and the weapon's 1 are added before the percent sign is put on.
    EXPECT_EQ(CultivateRig::Text(rows, "row4.typeValue"), "12%");
    // The shipped scores of 1001 are 5, 4, 6, 3, 4, 5: row 2 is graded "s" on page 5.
    EXPECT_EQ(CultivateRig::Text(rows, "row2.typeLevel"), "text_role_attribute_score_s");
    // The page is one below the score: row 2, counted from 0, has score 6 and so page 5.
    EXPECT_EQ(rows->ComponentByPath("row2")->GetController("quality")->SelectedIndex(), 5);
    // One skill: the first page, its button filled.
    uikit::GComponent* banner = form->UI->ComponentByPath("rolePanel.roleInfoPanel");
    EXPECT_EQ(banner->GetController("SkillCtrl")->SelectedIndex(), 0);
    EXPECT_EQ(banner->ComponentByPath("skill_0")->ControllerAt(0)->SelectedIndex(), 1);
    EXPECT_EQ(banner->ComponentByPath("skill_1")->ControllerAt(0)->SelectedIndex(), 0);
}

TEST(RoleEquipCultivateFormTest, AStepDuringACountUpRestartsItFromThePreviousValue) {
    CultivateRig rig;
    // Enough of both materials for two steps, so neither tap can be refused.
    CultivateRig::Give(2001, 1000);
    CultivateRig::Give(1001, 10000);
    CultivateRig::SetLevel(1001, 1);
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* rows = form->UI->ComponentByPath("rolePanel.roleInfoPanel.propertyList");
    const std::string level1 = CultivateRig::Text(rows, "row1.typeValue");
    ASSERT_TRUE(rig.Tap(UpBtn));
    // The count-up starts 0.8 s after the step, so 0.9 s lands inside it, between the old value
    // and the new.
    rig.f.Seconds(0.9f);
    const std::string during = CultivateRig::Text(rows, "row1.typeValue");
    EXPECT_NE(during, level1) << "the count-up runs from 0.8 s";
    // Taken before the second tap, this is the value the running count-up was heading for, and so
    // the one the next must start from.
    const VONewRoleInfo level2 = NewRoleManager::Instance().GetRoleInfo(1001);
    ASSERT_TRUE(rig.Tap(UpBtn));
    rig.f.h.Step();
    EXPECT_EQ(CultivateRig::Text(rows, "row1.typeValue"),
              UIExtension::GetString(RoleInfoBanner::RowValues(level2)[1], 1))
        << "the running count-up jumps to the value before the new step";
    // Longer than the delay and the count-up together, so the text has reached the value of the
    // current level.
    rig.f.Seconds(1.2f);
    EXPECT_EQ(CultivateRig::Text(rows, "row1.typeValue"),
              UIExtension::GetString(
                  RoleInfoBanner::RowValues(NewRoleManager::Instance().GetRoleInfo(1001))[1], 1));
}

TEST(RoleEquipCultivateFormTest, OnlyTheValuesThatChangedPlayTheirEffectAndASwitchPlaysNone) {
    CultivateRig rig;
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(rig.Tap("btnRight"));
    // Paging to another hero changes nearly every value, so a comparison across heroes would show
    // here.
    for (int i = 0; i < RoleInfoBanner::RowCount; ++i)
        EXPECT_EQ(form->Banner().TextEffPlays(i), 0) << "a switch compares nothing";
    EXPECT_TRUE(form->Banner().UpEffects().Labels().empty()) << "nor shows a rising value";

    // Level 2 of hero 1002 differs from level 1 in HP alone.
    const DRNewRoleLevel* one = NewRoleManager::Instance().GetDrRoleLevel(1002, 1);
    ASSERT_NE(one, nullptr);
    // Level 1's values are copied into text before PatchLevels refills the table and replaces the
    // row that one points to.
    std::map<int, std::string> same;
    same[4] = std::to_string(one->Attack());
    // fmt writes the shortest text that reads back as the same number. The six decimals of
    // to_string could differ slightly and play an effect for an unchanged value.
    same[5] = fmt::format("{}", one->AttackSpeed());
    same[7] = std::to_string(one->Defense());
    same[9] = fmt::format("{}", one->CritRate());
    same[10] = fmt::format("{}", one->CritBoost());
    same[6] = std::to_string(one->Hp() + 50);
    // Level 1 gets a cost of one item 2001, so the tap is an ordinary step, and level 2 gets level
    // 1's values with 50 more HP.
    CultivateRig::PatchLevels({{{1002, 1}, {{15, "[1,2001,1]"}}}, {{1002, 2}, same}});
    CultivateRig::Give(2001, 10);
    // The form was opened before the patch, so it is drawn again from the new rows before the tap.
    form->RefreshRoleView(false, false);
    ASSERT_TRUE(rig.Tap(UpBtn));
    rig.f.h.Step();
    ASSERT_EQ(rig.Level(1002), 2);
    // Row 1 is the HP row, the one value that differs.
    EXPECT_EQ(form->Banner().TextEffPlays(1), 1);
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_EQ(form->Banner().TextEffPlays(i), 0) << i;
    // The rise shows as one floating line beside the banner, gone 2 s later.
    const std::vector<uikit::GObject*> labels = form->Banner().UpEffects().Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Parent(), form->UI->FindByPath("rolePanel.roleInfoPanel.UpEffectPos")->Parent());
    auto* lines = dynamic_cast<uikit::ListView*>(labels[0]->AsCom()->FindChild("PropertyEffect"));
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->ItemCount(), 1);
    // rfind with position 0 tests the beginning alone: the line must start with the HP key,
    // whatever amount follows.
    EXPECT_EQ(CultivateRig::Text(lines->ChildAt(0)->AsCom(), "UpKey").rfind("text_role_point_hp  +  ", 0),
              0u);
    rig.f.Seconds(2.1f);
    EXPECT_TRUE(form->Banner().UpEffects().Labels().empty());
}

TEST(RoleEquipCultivateFormTest, ABreakthroughOpensItsResultASecondLaterWithItsSkillHandling) {
    CultivateRig rig;
    // Item 2002 pays for the breakthrough; without it the tap would open the item information and
    // no confirmation.
    CultivateRig::Give(2002, 100);
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // A breakthrough that keeps the skills: the confirmation's action, then the result a second later.
    CultivateRig::SetLevel(1001, 5);
    form->RefreshRoleView(false, false);
    uikit::GComponent* banner = form->UI->ComponentByPath("rolePanel.roleInfoPanel");
    // A mark: page 0 is wrong for a hero with one skill, so the page shows afterwards whether the
    // buttons were drawn again (1) or left alone (0).
    banner->ComponentByPath("skill_0")->ControllerAt(0)->SetSelectedIndex(0);
    ASSERT_TRUE(rig.Tap(UpBtn));
    const auto asked = rig.DataOf<RoleLevelUpTipsFormData>();
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(asked[0].ConfirmAction);
    // The confirmation is given by calling the action from the logged data; the level changes only
    // through it.
    asked[0].ConfirmAction();
    rig.f.h.Step();
    EXPECT_EQ(rig.Level(), 6);
    rig.f.Seconds(1.2f);
    const auto done = rig.DataOf<RoleLevelUpSuccessTipsFormData>();
    ASSERT_EQ(done.size(), 1u);
    // The list holds the hero before and after the step, in that order.
    ASSERT_EQ(done[0].VORoleInfoList.size(), 2u);
    EXPECT_EQ(done[0].VORoleInfoList[1].RoleLevel, 6);
    EXPECT_EQ(banner->ComponentByPath("skill_0")->ControllerAt(0)->SelectedIndex(), 1)
        << "a plain breakthrough draws the skill buttons again";

    // A breakthrough that unlocks a skill (its handling 1) leaves the skill buttons as they were, and its
    // result names that handling. The first result is closed first, as a player closes it.
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::RoleLevelUpSuccessTipsForm);
    rig.f.h.Step();
    banner->ComponentByPath("skill_0")->ControllerAt(0)->SetSelectedIndex(0);
    auto prev = std::make_shared<VONewRoleInfo>(NewRoleManager::Instance().GetRoleInfo(1001));
    // Fired by hand with handling 1 while the record stays at level 6, so what follows comes from
    // the event alone.
    rig.f.h.events->Fire(&NewRoleManager::Instance(),
                         DBRoleBreakThroughEvent::Create(NewRoleManager::Instance().GetDBRoleInfo(1001),
                                                         10011, 1, prev, DBResponseResultEnum::SUCCESS, ""));
    rig.f.h.Step();
    EXPECT_EQ(banner->ComponentByPath("skill_0")->ControllerAt(0)->SelectedIndex(), 0);
    // Still inside the one-second delay: the single entry is the first breakthrough's. At 1.2 s
    // the second must have joined it.
    rig.f.Seconds(0.8f);
    EXPECT_EQ(rig.DataOf<RoleLevelUpSuccessTipsFormData>().size(), 1u);
    rig.f.Seconds(0.4f);
    const auto unlocked = rig.DataOf<RoleLevelUpSuccessTipsFormData>();
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(unlocked[1].ShowType, 1);
}

TEST(RoleEquipCultivateFormTest, APhaseStepOpensNoStarResultAndAWholeStarOpensItASecondLater) {
    CultivateRig rig;
    test::ConfigFixture config(*rig.f.h.root);
    CultivateRig::Give(10010, 100);
    CultivateRig::Give(2007, 100);
    // Star 2 phase 3 is two steps from a new star: the first gives phase 4, the second star 3
    // phase 0, so one test sees both kinds of step.
    CultivateRig::SetLevel(1001, 1, 2, 3);
    ASSERT_NE(rig.Open(), nullptr);
    // Switches the button to star steps; a tap before this would be a level-up.
    ASSERT_TRUE(rig.Tap("rolePanel.upBtnPanel.upStar"));
    ASSERT_TRUE(rig.Tap(UpBtn));
    ASSERT_EQ(NewRoleManager::Instance().GetDBRoleInfo(1001)->roleStarPhase, 4);
    // Past the second after which a whole star's result would have opened, so the empty list means
    // that none is coming.
    rig.f.Seconds(1.5f);
    EXPECT_TRUE(rig.DataOf<UpgradeSuccessTipsFormData>().empty()) << "a phase step shows no result";

    ASSERT_TRUE(rig.Tap(UpBtn)) << "the star tab stays after a star step";
    ASSERT_EQ(NewRoleManager::Instance().GetDBRoleInfo(1001)->roleStar, 3);
    ASSERT_EQ(NewRoleManager::Instance().GetDBRoleInfo(1001)->roleStarPhase, 0);
    // The looks at 0.8 s and 1.2 s close in on the delay of one second from both sides.
    rig.f.Seconds(0.8f);
    EXPECT_TRUE(rig.DataOf<UpgradeSuccessTipsFormData>().empty());
    rig.f.Seconds(0.4f);
    const auto shown = rig.DataOf<UpgradeSuccessTipsFormData>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].IsRole);
    EXPECT_EQ(shown[0].RoleId, 1001);
    ASSERT_EQ(shown[0].VORoleInfos.size(), 2u);
    // The pair holds the hero before and after, so the result can show star 2 turning into star 3.
    EXPECT_EQ(shown[0].VORoleInfos[0].RoleStar, 2);
    EXPECT_EQ(shown[0].VORoleInfos[1].RoleStar, 3);
}

TEST(RoleEquipCultivateFormTest, ReturningUploadsOnceAfterASuccessAndNeverAfterOnlyFailures) {
    CultivateRig rig;
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    // The tap lands although nothing can be paid: a short button still takes the click and answers
    // with the item information.
    ASSERT_TRUE(rig.Tap(UpBtn)); // nothing held: refused
    rig.f.h.Step();
    // The item information opened by the refusal is closed first, so that it does not lie over the
    // back button.
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::PropInfoForm);
    rig.f.h.Step();
    ASSERT_TRUE(rig.Tap("backBtn"));
    rig.f.h.Step();
    EXPECT_TRUE(rig.sdk->uploads.empty());

    CultivateRig::Give(2001, 100);
    CultivateRig::Give(1001, 1000);
    form = rig.Open();
    ASSERT_TRUE(rig.Tap(UpBtn));
    rig.f.h.Step();
    // The panel's own close button is used here and backBtn above; both are ways of returning.
    ASSERT_TRUE(rig.Tap("rolePanel.closeBtn"));
    rig.f.h.Step();
    // One entry whose value is false: the upload is automatic, not one the player asked for.
    EXPECT_EQ(rig.sdk->uploads, (std::vector<bool>{false}));
    EXPECT_EQ(rig.sdk->triggers, std::vector<CloudUploadTrigger>{CloudUploadTrigger::HeroForm});
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm));

    form = rig.Open();
    // Pages from 1001 to 1002 first, so a reward button that kept the hero given at opening would
    // fail below.
    ASSERT_TRUE(rig.Tap("btnRight"));
    ASSERT_TRUE(rig.Tap("rolePanel.rewardBtn"));
    const auto rewards = rig.DataOf<VOBreakthroughRewardInfo>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].RoleId, 1002) << "the hero shown at that moment";
}

TEST(RoleEquipCultivateFormTest, TheHeroIdlesAndASuccessfulStepPlaysShowThenIdleAgain) {
    CultivateRig rig;
    CultivateRig::Give(2001, 100);
    CultivateRig::Give(1001, 1000);
    // Level 1 is an ordinary level-up, which needs no confirmation: the tap alone makes the step.
    CultivateRig::SetLevel(1001, 1);
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    auto* model =
        dynamic_cast<uikit::ModelLoader*>(form->UI->ComponentByPath("roleSpine")->FindChild("rolespine"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Url(), "ui://Spine_Role/spine_role_10011");
    engine::SkeletonAnimation* skeleton = model->Skeleton();
    ASSERT_NE(skeleton, nullptr);
    // The checks below go by these names, so a renamed animation fails here first.
    EXPECT_EQ(skeleton->Animations(), (std::vector<std::string>{"Show", "Idle"}));
    EXPECT_EQ(skeleton->Current(0), "Idle");
    EXPECT_TRUE(skeleton->CurrentLoops(0));
    // The blend is set in both directions, since a step goes from Idle to Show and Show then runs
    // back into Idle.
    EXPECT_FLOAT_EQ(skeleton->MixTime("Show", "Idle"), 0.2f);
    EXPECT_FLOAT_EQ(skeleton->MixTime("Idle", "Show"), 0.2f);

    ASSERT_TRUE(rig.Tap(UpBtn));
    ASSERT_EQ(rig.Level(), 2);
    // Show plays once with Idle queued behind it; a looping Show would never give way to the
    // queue.
    EXPECT_EQ(skeleton->Current(0), "Show");
    EXPECT_FALSE(skeleton->CurrentLoops(0));
    EXPECT_EQ(skeleton->Queued(0), (std::vector<std::string>{"Idle"}));
    EXPECT_FALSE(rig.f.h.log.Contains(engine::LogLevel::Warning, "refused"));
}

TEST(RoleEquipCultivateFormTest, ABreakthroughLevelShowsItsCaptionsAndAHoldAsksOnceAndStops) {
    CultivateRig rig;
    CultivateRig::Give(2002, 10);
    // With the shipped rows level 5 is a breakthrough, and the ten of item 2002 make it payable.
    CultivateRig::SetLevel(1001, 5);
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* button = form->UI->ComponentByPath(UpBtn);
    EXPECT_EQ(CultivateRig::Text(button, "btnContent"), "text_role_1_btn_breakthrough");
    EXPECT_EQ(CultivateRig::Text(button, "btnContent_En"), "text_role_1_btn_breakthrough_1");
    // Press and Release take the full path, so the form's name is added here where Tap would add
    // it itself.
    ASSERT_TRUE(rig.f.h.stage->Press(std::string("RoleEquipCultivateForm.") + UpBtn));
    // Long enough for several repeats: an ordinary step would be made at 0.5 s and then every 0.2
    // s, so a hold that went on would ask more than once.
    rig.f.Seconds(2.0f);
    ASSERT_TRUE(rig.f.h.stage->Release(std::string("RoleEquipCultivateForm.") + UpBtn));
    rig.f.h.Step();
    EXPECT_EQ(rig.DataOf<RoleLevelUpTipsFormData>().size(), 1u);
    EXPECT_EQ(rig.Level(), 5) << "asking is not stepping";
}

TEST(RoleEquipCultivateFormTest, AHoldStepsAtHalfASecondThenEveryFifthAndTheReleaseAddsNone) {
    CultivateRig rig;
    // Far more than the steps cost, so the hold cannot end for want of material.
    CultivateRig::Give(2001, 10000);
    CultivateRig::Give(1001, 100000);
    CultivateRig::SetLevel(1001, 1);
    // An ordinary level all the way: no breakthrough on the road.
    CultivateRig::PatchLevels({{{1001, 1}, {{15, "[1,2001,1]"}}},
                               {{1001, 2}, {{15, "[1,2001,1]"}}},
                               {{1001, 3}, {{15, "[1,2001,1]"}}},
                               {{1001, 4}, {{15, "[1,2001,1]"}}},
                               {{1001, 5}, {{13, "1"}, {14, "0"}, {15, "[1,2001,1]"}}}});
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    const std::string path = std::string("RoleEquipCultivateForm.") + UpBtn;
    ASSERT_TRUE(rig.f.h.stage->Press(path));
    std::vector<float> steps;
    int level = rig.Level();
    // One second in frames of 10 ms: the steps fall at 0.5, 0.7 and 0.9 s, and the next at 1.1 s
    // lies beyond the release.
    for (int i = 1; i <= 100; ++i) {
        rig.f.h.engine.Frames().Step(0.01f);
        // A step is noticed by the level changing, so the noted time is that of the first frame
        // that shows the new level.
        if (rig.Level() != level) {
            level = rig.Level();
            steps.push_back(static_cast<float>(i) * 0.01f);
        }
    }
    ASSERT_TRUE(rig.f.h.stage->Release(path));
    // Leaves time for a step made late by the release to show before the level is read.
    rig.f.Seconds(0.5f);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[0], 0.5f, 0.03f);
    EXPECT_NEAR(steps[1], 0.7f, 0.03f);
    EXPECT_NEAR(steps[2], 0.9f, 0.03f);
    // Level 1 and the three repeats make 4; a tap counted on release would make it 5.
    EXPECT_EQ(rig.Level(), 4) << "the release after repeats makes no step of its own";
    (void)form;
}

TEST(RoleEquipCultivateFormTest, TwoEnabledTapsWithinASecondShowTheTipAndSlowerOnesDoNot) {
    CultivateRig rig;
    CultivateRig::Give(2001, 10000);
    CultivateRig::Give(1001, 100000);
    CultivateRig::SetLevel(1001, 1);
    ASSERT_NE(rig.Open(), nullptr);
    ASSERT_TRUE(rig.Tap(UpBtn));
    // 1.5 s between the first two taps is longer than the one-second window, so no tip is due.
    rig.f.Seconds(1.5f);
    ASSERT_TRUE(rig.Tap(UpBtn));
    rig.f.h.Step();
    EXPECT_EQ(std::count(rig.toasts.begin(), rig.toasts.end(), "text_Tips_Upgrade"), 0);
    // The third tap follows the second after about half a second, inside the window, and must show
    // the tip exactly once.
    rig.f.Seconds(0.5f);
    ASSERT_TRUE(rig.Tap(UpBtn));
    rig.f.h.Step();
    EXPECT_EQ(std::count(rig.toasts.begin(), rig.toasts.end(), "text_Tips_Upgrade"), 1);
}

TEST(RoleEquipCultivateFormTest, AShortBreakthroughOpensTheItemInformationForTheMissingMaterial) {
    CultivateRig rig;
    // A breakthrough level with nothing given, so its material is missing.
    CultivateRig::SetLevel(1001, 5);
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_LE(form->UpPanel().ShownItems().size(), 3u);
    ASSERT_TRUE(rig.Tap(UpBtn));
    rig.f.h.Step();
    ASSERT_FALSE(rig.openedWith.empty());
    EXPECT_EQ(rig.openedWith.back().first, "PropInfoForm");
    // The shortage is found before the question: no confirmation opens for a step that cannot be
    // paid.
    EXPECT_TRUE(rig.DataOf<RoleLevelUpTipsFormData>().empty());
}

TEST(RoleEquipCultivateFormTest, AStepOfFourCostsShowsTheFirstThree) {
    CultivateRig rig;
    // Four costs in the order 2001, 1001, 2002, 1002; the middle number of each is the item.
    CultivateRig::PatchLevels({{{1001, 1}, {{15, "[1,2001,1][1,1001,2][1,2002,3][1,1002,4]"}}}});
    CultivateRig::SetLevel(1001, 1);
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    std::vector<int> shown;
    for (const RoleEquipConsumeItem* item : form->UpPanel().ShownItems())
        shown.push_back(item->Item().ID);
    EXPECT_EQ(shown, (std::vector<int>{2001, 1001, 2002}));
    // The page equals the number of items shown, so it stops at 3 for a step of four costs.
    EXPECT_EQ(
        form->UI->ComponentByPath("rolePanel.upBtnPanel")->GetController("amountControl")->SelectedIndex(),
        3);
}

TEST(RoleEquipCultivateFormTest, TheUpButtonShowsThePhaseOnlyOnAStarStep) {
    CultivateRig rig;
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* button = form->UI->ComponentByPath(UpBtn);
    // These parts describe a star phase and would mean nothing beside a level-up, so they are
    // hidden until the star tab is chosen.
    for (const char* part : {"level", "level_Text", "starfill"})
        EXPECT_FALSE(button->FindChild(part)->IsShown()) << part << " beside a level-up";
    EXPECT_TRUE(button->FindChild("btnContent")->IsShown());
    ASSERT_TRUE(rig.Tap("rolePanel.upBtnPanel.upStar"));
    for (const char* part : {"level", "level_Text", "starfill"})
        EXPECT_TRUE(button->FindChild(part)->IsShown()) << part << " on a star step";
}

TEST(RoleEquipCultivateFormTest, ACostShowsItsHeldCountColouredAsMarkUpNotAsWrittenTags) {
    CultivateRig rig;
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    auto* number = dynamic_cast<uikit::TextField*>(
        form->UI->ComponentByPath("rolePanel.upBtnPanel.item_0.item")->FindChild("number"));
    ASSERT_NE(number, nullptr);
    // Markup has to be on, or the field would draw the colour tag as letters. Text returns the
    // string with its tags, PlainText what the player reads.
    EXPECT_TRUE(number->Markup());
    EXPECT_NE(number->Text().find("[color="), std::string::npos);
    EXPECT_EQ(number->PlainText().find('['), std::string::npos) << number->PlainText();
}

TEST(RoleEquipCultivateFormTest, TheWeaponStepKindFollowsTheLevelRowNotTheNumberOfCosts) {
    CultivateRig rig;
    // Weapons are unlocked before the form opens, as the test goes on to the arms tab.
    FunctionUnlockManager::Instance().SetIsWeaponUnlock(true);
    // Level 4 is an ordinary step of three costs, level 5 a breakthrough of one.
    CultivateRig::PatchRows<DRNewWeaponLevel>(
        "NewWeaponLevel", {{{1001, 4}, {{13, "1"}, {14, "[1,3001,1][1,3002,1][1,1001,1]"}}},
                           {{1001, 5}, {{13, "2"}, {14, "[1,3002,1]"}}}});
    // Covers every cost of both patched rows, so a step not made cannot be blamed on a shortage.
    for (int item : {3001, 3002, 1001})
        CultivateRig::Give(item, 1000);
    NewRoleManager::Instance().GetDBWeaponInfo(1001)->weaponLevel = 4;
    NewRoleManager::Instance().GetDBWeaponInfo(1001)->weaponStarPhase = 4; // level cap 6
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(rig.Tap("bottomPanel.armsBtn"));
    uikit::GComponent* button = form->UI->ComponentByPath("armsPanel.armsUpLevel.upBtn");
    EXPECT_FALSE(form->ArmsPanel().ShowsBreakThrough());
    EXPECT_EQ(CultivateRig::Text(button, "btnContent"), "text_role_1_btn_levelup");
    // Page 3 stands for three costs. The caption still says level-up, since the kind is read from
    // the row's level way (1) and not from this count.
    EXPECT_EQ(form->UI->ComponentByPath("armsPanel.armsUpLevel")->GetController("showItem")->SelectedIndex(),
              3);
    ASSERT_TRUE(rig.Tap("armsPanel.armsUpLevel.upBtn"));
    rig.f.h.Step();
    ASSERT_EQ(NewRoleManager::Instance().GetDBWeaponInfo(1001)->weaponLevel, 5)
        << "a three-cost level-up is made";
    // After the step the panel has redrawn itself from the row of level 5, whose way 2 makes it a
    // breakthrough although it has one cost.
    EXPECT_TRUE(form->ArmsPanel().ShowsBreakThrough());
    EXPECT_EQ(CultivateRig::Text(button, "btnContent"), "text_role_1_btn_breakthrough");
    ASSERT_TRUE(rig.Tap("armsPanel.armsUpLevel.upBtn"));
    rig.f.h.Step();
    // One tap is enough: unlike the hero's, the weapon's breakthrough is made without a
    // confirmation.
    EXPECT_EQ(NewRoleManager::Instance().GetDBWeaponInfo(1001)->weaponLevel, 6)
        << "a one-cost breakthrough is made";
}

TEST(RoleEquipCultivateFormTest, AfterAWeaponStarStepTheStarTabStaysForOneRefresh) {
    CultivateRig rig;
    test::ConfigFixture config(*rig.f.h.root);
    FunctionUnlockManager::Instance().SetIsWeaponUnlock(true);
    CultivateRig::Give(10011, 100);
    CultivateRig::Give(3007, 100);
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(rig.Tap("bottomPanel.armsBtn"));
    ASSERT_TRUE(rig.Tap("armsPanel.armsUpLevel.upStar"));
    // Read beforehand, so the check is one phase more than the start, wherever the record starts.
    const int phase = NewRoleManager::Instance().GetDBWeaponInfo(1001)->weaponStarPhase;
    ASSERT_TRUE(rig.Tap("armsPanel.armsUpLevel.upBtn"));
    ASSERT_EQ(NewRoleManager::Instance().GetDBWeaponInfo(1001)->weaponStarPhase, phase + 1);
    // Page 1 of this controller is the star tab and page 0 the level tab.
    uikit::Controller* tab =
        form->UI->ComponentByPath("armsPanel.armsUpLevel")->GetController("upTypeSwitch");
    EXPECT_EQ(tab->SelectedIndex(), 1) << "the refresh after the step stays on the star tab";
    // A second refresh without a step between: the stay was used up by the first, so the panel
    // goes back to levels.
    form->RefreshRoleView(true, false);
    EXPECT_EQ(tab->SelectedIndex(), 0) << "once";
}

TEST(RoleEquipCultivateFormTest, AShortBuyOnlyRefusesAndAHeldPriceBuysTheHero) {
    // With false hero 1002 is not owned, and the form shows the lock panel with its buy button.
    CultivateRig rig(false);
    rig.UseSounds();
    ASSERT_FALSE(NewRoleManager::Instance().IsRoleUnlock(1002));
    ASSERT_NE(rig.Open(1002, 2, {1002}), nullptr);
    ASSERT_TRUE(rig.Tap("rolePanel.lockInfo.buyBtn"));
    // The comparison with the whole list allows the refusal one sound and no other, and the empty
    // openedWith below no form.
    EXPECT_EQ(rig.Sounds(), (std::vector<std::string>{"Refused"}));
    EXPECT_FALSE(NewRoleManager::Instance().IsRoleUnlock(1002));
    EXPECT_TRUE(rig.openedWith.empty());

    CultivateRig::Give(1002, 300); // its price in diamonds
    // Closed and opened again, so the second attempt starts from a form drawn with the diamonds
    // held.
    UIExtension::CloseUIForm(rig.f.h.ui, UIFormId::RoleEquipCultivateForm);
    rig.f.h.Step();
    rig.Open(1002, 2, {1002});
    ASSERT_TRUE(rig.Tap("rolePanel.lockInfo.buyBtn"));
    EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(1002));
    ASSERT_FALSE(rig.openedWith.empty());
    // The first form after the purchase is the one presenting the new hero.
    EXPECT_EQ(rig.openedWith.front().first, "RecruitGetRoleForm");
}

TEST(RoleEquipCultivateFormTest, AHeroWithOtherThanOneWayOpensTheListOfWaysAndStays) {
    struct Case {
        const char* ways;
        int entries;
    };
    // Two ways and none at all: with exactly one way the button would jump at once, so these are
    // the cases that must open the list.
    for (const Case& c : {Case{"[1,236,2][2,224,0]", 2}, Case{"", 0}}) {
        SCOPED_TRACE(c.ways);
        // Each case has its own rig, so the patched row and the open form of one do not reach the
        // next.
        CultivateRig rig(false);
        CultivateTargets targets;
        // Column 14 holds the ways. In each bracket the second number is the form to open and the
        // third the argument for it.
        CultivateRig::PatchById<DRNewRoleBase>("NewRoleBase", 1002, 14, c.ways);
        RoleEquipCultivateForm* form = rig.Open(1002, 2, {1002});
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(rig.Tap("rolePanel.lockInfo.JumpBtn"));
        EXPECT_TRUE(form->LockPanel().Jump().IsOpen());
        auto* list = dynamic_cast<uikit::ListView*>(
            form->UI->ComponentByPath("rolePanel.lockInfo.JumpPanel.panel.list"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->ItemCount(), c.entries);
        EXPECT_TRUE(targets.pages.empty()) << "listing jumps nowhere";
        EXPECT_TRUE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm));
    }
}

TEST(RoleEquipCultivateFormTest, ASkillButtonListsEveryLevelThenTheTopFormsAndClosingEmptiesTheList) {
    CultivateRig rig;
    // The skill tables are loaded before the form opens, as the panel builds its entries from
    // them.
    rig.f.LoadShippedTable<DRNewSkillPPF>("NewSkillPPF");
    rig.f.LoadShippedTable<DRNewMaxSkillPPF>("NewMaxSkillPPF");
    rig.f.LoadShippedTable<DRGlobalAttributeControlPPF>("GlobalAttributeControlPPF");
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(rig.Tap("rolePanel.roleInfoPanel.skill_0"));
    // Hero 1001's skill 1024: four level rows and three top forms.
    uikit::GComponent* panel = form->UI->ComponentByPath("skillDescribePanel");
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(CultivateRig::Text(panel, "skillName"), "title_level_1024");
    auto* list = dynamic_cast<uikit::ListView*>(panel->FindChild("skillDescribeList"));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> levels;
    // The level caption of every entry in list order: ordinary levels carry their number and the
    // top forms all read Max.
    for (int i = 0; i < list->ItemCount(); ++i)
        levels.push_back(CultivateRig::Text(list->ChildAt(i)->AsCom(), "skillLevel"));
    EXPECT_EQ(levels, (std::vector<std::string>{"LV.1", "LV.2", "LV.3", "LV.4", "Max", "Max", "Max"}));
    EXPECT_EQ(CultivateRig::Text(list->ChildAt(0)->AsCom(), "Describe"), "content_1024001_1");
    // A tap on the panel's background closes it, and the entries must go with it.
    ASSERT_TRUE(rig.Tap("skillDescribePanel.bg"));
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(form->SkillPanel()->Entries().empty());
    ASSERT_TRUE(rig.Tap("rolePanel.roleInfoPanel.skill_0"));
    // Four levels and three top forms make 7; entries left from the first opening would make it
    // 14.
    EXPECT_EQ(form->SkillPanel()->Entries().size(), 7u) << "a new opening starts from an empty list";
}

TEST(RoleEquipCultivateFormTest, EveryShippedHerosSkillPanelNamesTextsTheShippedLanguagesHold) {
    CultivateRig rig;
    rig.f.LoadShippedTable<DRNewSkillPPF>("NewSkillPPF");
    rig.f.LoadShippedTable<DRNewMaxSkillPPF>("NewMaxSkillPPF");
    rig.f.LoadShippedTable<DRGlobalAttributeControlPPF>("GlobalAttributeControlPPF");
    rig.f.LoadShippedTable<DRLocalization>("Localization");
    // Every key of the shipped localization table, as a set for the lookups below.
    std::set<std::string> keys;
    for (const DRLocalization* row : GameEntry::DataTable()->GetDataTable<DRLocalization>()->Rows())
        keys.insert(row->Key());
    RoleEquipCultivateForm* form = rig.Open();
    ASSERT_NE(form, nullptr);
    uikit::GComponent* panel = form->UI->ComponentByPath("skillDescribePanel");
    auto* list = dynamic_cast<uikit::ListView*>(panel->FindChild("skillDescribeList"));
    ASSERT_NE(list, nullptr);
    // Walks all hero rows and not just the owned heroes, which is why the panel is opened by a
    // direct call and not through a skill button.
    for (const DRNewRoleBase* hero : GameEntry::DataTable()->GetDataTable<DRNewRoleBase>()->Rows())
        for (int skill : hero->NewRoleSkill()) {
            SCOPED_TRACE(skill);
            form->SkillPanel()->ShowDescribePanel(skill);
            rig.f.h.Step();
            // Without a language set a text shows its key.
            std::vector<std::string> shown{CultivateRig::Text(panel, "skillName")};
            for (int i = 0; i < list->ItemCount(); ++i)
                shown.push_back(CultivateRig::Text(list->ChildAt(i)->AsCom(), "Describe"));
            // The name is always in the list, so more than one entry means that at least one
            // description was listed; an empty list would otherwise pass unseen.
            EXPECT_GT(shown.size(), 1u);
            for (const std::string& key : shown)
                EXPECT_TRUE(keys.count(key)) << key;
            // Empties the list, so the next skill's texts are not mixed with this one's.
            form->SkillPanel()->Close();
        }
}

TEST(RoleEquipCultivateFormTest, AJumpThatOpensNothingKeepsTheFormOpen) {
    CultivateRig rig;
    CultivateTargets targets;
    // With purchases off the mall refuses to open, although the targets report it as unlocked.
    rig.sdk->purchases = false;
    NewRoleManager::Instance().GetAllRoleId();
    RoleEquipCultivateForm* form = rig.Open(1002, 2, {1002});
    ASSERT_NE(form, nullptr);
    // Hero 1002 has one way to get it: the mall.
    form->LockPanel().OnJumpPanel();
    rig.f.h.Step();
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm))
        << "purchases off: nothing opened, nothing closes";
    EXPECT_TRUE(targets.pages.empty());

    // The switch is read at the jump, so the same open form can now leave for the mall: the page
    // opens and the form closes behind it.
    rig.sdk->purchases = true;
    form->LockPanel().OnJumpPanel();
    rig.f.h.Step();
    EXPECT_EQ(targets.pages, (std::vector<int>{static_cast<int>(MenuPanelIndexEnum::Mall)}));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm));
}

TEST(RoleEquipCultivateFormTest, AListedWayClosesTheHeroScreenOnlyWhenItOpenedSomething) {
    CultivateRig rig(false);
    CultivateTargets targets;
    // Entry way_0 leads to the mall (236) and way_1 to form 224, which stays locked because
    // unlocked is empty.
    CultivateRig::PatchById<DRNewRoleBase>("NewRoleBase", 1002, 14, "[1,236,2][2,224,0]");
    rig.sdk->purchases = false;
    RoleEquipCultivateForm* form = rig.Open(1002, 2, {1002});
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(rig.Tap("rolePanel.lockInfo.JumpBtn"));
    JumpPanel& jump = form->LockPanel().Jump();
    ASSERT_TRUE(jump.IsOpen());
    uikit::GComponent* panel = form->UI->ComponentByPath("rolePanel.lockInfo.JumpPanel");
    ASSERT_NE(panel, nullptr);
    // The click is fired on the background directly while the list is still opening; CanClose
    // turns true only after a short wait.
    panel->FindByPath("bg")->FireClick();
    EXPECT_TRUE(jump.IsOpen()) << "a tap outside while it opens keeps it";
    rig.f.Seconds(0.3f);
    ASSERT_TRUE(jump.CanClose());

    // The mall way is unlocked but purchases are off, so a text tells the player and the hero
    // screen stays.
    panel->FindByPath("panel.list.way_0.goto")->FireClick();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm))
        << "the mall with purchases off opened nothing";
    EXPECT_EQ(rig.toasts, (std::vector<std::string>{"text_role_jump_unavailable"}));
    panel->FindByPath("panel.list.way_1.goto")->FireClick();
    rig.f.h.Step(2);
    EXPECT_TRUE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm));
    EXPECT_EQ(rig.toasts.size(), 1u) << "a locked way without a condition only plays its sound";

    // The same entry is tapped again after the switch alone has changed, so the closing below is
    // owed to the mall having opened.
    rig.sdk->purchases = true;
    panel->FindByPath("panel.list.way_0.goto")->FireClick();
    rig.f.h.Step(2);
    EXPECT_EQ(targets.pages, (std::vector<int>{static_cast<int>(MenuPanelIndexEnum::Mall)}));
    EXPECT_FALSE(rig.f.IsOpen(UIFormId::RoleEquipCultivateForm));
}

TEST(RoleEquipCultivateFormTest, TheAdRemovalAndDaricWaysOpenThroughTheShopAndTheMallWayOnItsTarget) {
    CultivateRig rig(false);
    CultivateTargets targets;
    // 263 and 264 are opened here and 224 is left out, so the last jump below meets a locked form.
    targets.unlocked = {263, 264};
    CultivateRig::PatchById<DRNewRoleBase>("NewRoleBase", 1002, 14, "[1,264,0][2,263,0][3,236,5]");
    RoleEquipCultivateForm* form = rig.Open(1002, 2, {1002});
    ASSERT_NE(form, nullptr);
    JumpPanel& jump = form->LockPanel().Jump();
    // The jumps are called directly, so each return value shows whether something opened.
    EXPECT_TRUE(jump.JumpToForm(264, 0));
    EXPECT_TRUE(jump.JumpToForm(263, 0));
    EXPECT_TRUE(jump.JumpToForm(236, 5));
    EXPECT_FALSE(jump.JumpToForm(224, 0)) << "a locked function opens nothing";
    // 264 opens the ad removal with type 1 and 263 the daric gift without buying it at once, in
    // the order of the calls.
    EXPECT_EQ(targets.opened, (std::vector<std::string>{"permanent 1", "daric"}));
    // The third number of the way, 5, reaches the mall as its target; the other two ways set none.
    EXPECT_EQ(targets.mallTargets, (std::vector<int>{5}));
    EXPECT_EQ(targets.pages, (std::vector<int>{static_cast<int>(MenuPanelIndexEnum::Mall)}));
}

} // namespace
} // namespace game
