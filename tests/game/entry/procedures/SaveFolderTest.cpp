// The start-up over a player's save folder that is damaged or refuses writes: the game still reaches
// the menu, says once per module what happened, keeps every file it could not read, and leaves the
// player with a team to fight with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "PrepareHarness.h"
#include "engine/FileSystem.h"
#include "framework/BaseComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/SettingComponent.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEntry.h"
#include "game/database/DBCloudDocument.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/CommonConfirmTipsForm.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UIExtension.h"
#include "support/TestPaths.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* MenuProcedure = "GameMain.ProcedureMenu";
constexpr int FirstHero = 1001;
constexpr int FramesPerSecond = 60;

// Every module of the player database (the cloud document's members without the settings).
std::vector<std::string> Modules() {
    std::vector<std::string> modules;
    for (std::string_view member : DBCloudDocument::MemberOrder)
        if (member != "Settings") modules.emplace_back(member);
    return modules;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Bytes(entry.path());
    return files;
}

// Runs a start-up until the menu is open and has run a few frames.
::testing::AssertionResult ToMenu(PrepareRun& run) {
    if (!run.Enter()) return ::testing::AssertionFailure() << "never prepared, in " << run.h.Current();
    run.platform.SignIn();
    if (!run.h.RunUntilIn(MenuProcedure, 1200))
        return ::testing::AssertionFailure() << "stopped in " << run.h.Current();
    run.h.engine->Frames().StepFrames(5);
    return ::testing::AssertionSuccess();
}

// A save folder as a first start to the menu leaves it.
fs::path MadeSave() {
    PrepareRun first;
    EXPECT_TRUE(ToMenu(first));
    return first.KeepData();
}

// The task function is still locked in a new player's save: the task module is then built new without
// reading its file (its first save keeps that file as the module's last good copy, a later save the
// module made new).
constexpr const char* LockedModule = "Task";

// The lines the start-up logged about what it did with the module's file.
std::vector<std::string> LinesNaming(const PrepareRun& run, const std::string& module) {
    std::vector<std::string> lines;
    for (engine::LogLevel level :
         {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
        for (const std::string& line : run.h.log.TextsAt(level))
            for (const char* what : {"的", "无法", "这次不读取"})
                if (line.find("模块" + module + what) != std::string::npos) lines.push_back(line);
    return lines;
}

// The start-up sets the settings and many modules several times over (the defaults, then the starting
// grants): on a fresh folder it still writes each file once on its way to the menu.
TEST(SaveFolderTest, AFirstStartWritesEachFileOnceOnItsWayToTheMenu) {
    std::map<std::string, int> writes;
    {
        PrepareRun run;
        engine::ScopedFileFault count([&](engine::FileFault step, const fs::path& path) {
            if (step == engine::FileFault::Rename) ++writes[path.filename().string()];
            return false;
        });
        ASSERT_TRUE(ToMenu(run));
    }
    EXPECT_EQ(writes.count("settings.json"), 1u);
    for (const std::string& module : Modules())
        EXPECT_EQ(writes.count(module + ".txt"), 1u) << module;
    for (const auto& [file, count] : writes)
        EXPECT_EQ(count, 1) << file;
}

TEST(SaveFolderTest, AnEmptiedModuleFileNeverStopsTheStartUp) {
    const fs::path save = MadeSave();
    for (const std::string& module : Modules()) {
        SCOPED_TRACE(module);
        const fs::path folder = CopyOfFolder(save);
        const fs::path file = folder / (module + ".txt");
        ASSERT_TRUE(fs::exists(file));
        Write(file, "");
        PrepareRun run(folder);
        ASSERT_TRUE(ToMenu(run));
        EXPECT_EQ(LinesNaming(run, module).size(), 1u);
        EXPECT_FALSE(NewRoleManager::Instance().GetRoleIDByTeam(0).empty());
    }
    fs::remove_all(save);
}

TEST(SaveFolderTest, AFolderOfRandomBytesReachesTheMenuKeepsEveryFileAndAStartingTeam) {
    const fs::path folder = MadeSave();
    std::mt19937 random(21);
    std::map<std::string, std::string> damaged;
    for (const std::string& module : Modules()) {
        std::string bytes(64 + random() % 512, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        Write(folder / (module + ".txt"), bytes);
        fs::remove(folder / (module + ".txt.prev"));
        damaged[module] = bytes;
    }
    PrepareRun run(folder);
    ASSERT_TRUE(ToMenu(run));
    for (const auto& [module, bytes] : damaged) {
        SCOPED_TRACE(module);
        const std::vector<std::string> lines = LinesNaming(run, module);
        ASSERT_EQ(lines.size(), 1u);
        // Kept as it was, under its own name.
        if (module != LockedModule) {
            EXPECT_EQ(Bytes(run.h.data / (module + ".txt.bad")), bytes);
        }
    }
    // The player can still fight: the starting hero is back in the team and the first chapter is open.
    EXPECT_EQ(NewRoleManager::Instance().GetRoleIDByTeam(0), std::vector<int>{FirstHero});
    EXPECT_TRUE(ChapterManager::Instance().IsChapterUnlock(ChapterManager::FirstChapterId, 1));
    EXPECT_TRUE(run.h.Logged(engine::LogLevel::Warning, "起始英雄1001已放回当前队伍"));
}

TEST(SaveFolderTest, ADamagedItemFileGivesBackTheWalletOfTheSaveBefore) {
    const fs::path save = MadeSave();
    long long diamondsBefore = 0;
    fs::path folder;
    {
        PrepareRun run(CopyOfFolder(save));
        ASSERT_TRUE(ToMenu(run));
        ItemManager& items = ItemManager::Instance();
        items.AddItem(1002, 50, "test"); // the save before
        diamondsBefore = items.GetItemNum(1002);
        items.AddItem(1002, 70, "test"); // the latest save
        ASSERT_EQ(items.GetItemNum(1002), diamondsBefore + 70);
        folder = run.KeepData();
    }
    fs::remove_all(save);
    Write(folder / "Item.txt", "not the item module");
    PrepareRun run(folder);
    ASSERT_TRUE(ToMenu(run));
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1002), diamondsBefore);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1001), 1000);
    EXPECT_EQ(ItemManager::Instance().GetItemNum(1010), 3);
    EXPECT_EQ(Bytes(run.h.data / "Item.txt.bad"), "not the item module");
    ASSERT_EQ(LinesNaming(run, "Item").size(), 1u);
    EXPECT_NE(LinesNaming(run, "Item").front().find("上一次保存的副本"), std::string::npos);
}

// Five minutes of menu over a save folder that takes no writes: a folder without write permission when
// the tests run as an ordinary user, the file layer refusing every change when they run as root (who
// may write anywhere).
TEST(SaveFolderTest, AFolderThatRefusesWritesLogsOnceAModuleAndChangesNothing) {
    const fs::path folder = MadeSave();
    const std::map<std::string, std::string> before = Snapshot(folder);
    std::vector<std::string> errors;
    {
        PrepareRun run(folder);
        const bool asRoot = ::geteuid() == 0;
        std::unique_ptr<engine::ScopedFileFault> refuse;
        if (asRoot) {
            refuse = std::make_unique<engine::ScopedFileFault>(
                [](engine::FileFault, const fs::path&) { return true; });
        } else {
            for (const auto& entry : fs::directory_iterator(run.h.data))
                fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
            fs::permissions(run.h.data, fs::perms::owner_write, fs::perm_options::remove);
        }
        ASSERT_TRUE(ToMenu(run));
        run.h.engine->Frames().StepFrames(300 * FramesPerSecond);
        EXPECT_EQ(run.h.Current(), MenuProcedure);
        EXPECT_EQ(Snapshot(run.h.data), before);
        errors = run.Errors();
        if (!asRoot) fs::permissions(run.h.data, fs::perms::owner_all, fs::perm_options::add);
    }
    std::map<std::string, int> perModule;
    int summaries = 0;
    int signInCounts = 0;
    for (const std::string& line : errors) {
        if (line.rfind("准备流程", 0) == 0) {
            // The one line naming every unsaved module, and what the unsaved settings cost: the next
            // start may ask for the cloud save again.
            if (line.find(ProcedurePrepare::LoginCountKey) != std::string::npos) {
                ++signInCounts;
            } else {
                EXPECT_NE(line.find("个模块没有保存"), std::string::npos) << line;
                ++summaries;
            }
            continue;
        }
        bool named = false;
        std::vector<std::string> files = Modules();
        files.push_back("settings");
        for (const std::string& module : files)
            if (line.find("/" + module + (module == "settings" ? ".json" : ".txt")) != std::string::npos ||
                line.find("模块" + module) != std::string::npos) {
                ++perModule[module];
                named = true;
                break;
            }
        EXPECT_TRUE(named) << "an error naming no module: " << line;
    }
    EXPECT_LE(summaries, 1);
    EXPECT_LE(signInCounts, 1);
    for (const auto& [module, count] : perModule)
        EXPECT_EQ(count, 1) << module;
    EXPECT_FALSE(perModule.empty());
    fs::remove_all(folder);
}

// One member of a module's key table, whose text is itself JSON, changed in place.
void EditKey(nlohmann::ordered_json& document, const char* module, const char* key,
             const std::function<void(nlohmann::ordered_json&)>& edit) {
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(document[module][key].get<std::string>());
    edit(value);
    document[module][key] = value.dump();
}

// The members a restore logged as restored, in order.
std::vector<std::string> RestoredMembers(const PrepareRun& run) {
    const std::string done = DBCloudDocument::RestoredMessage;
    std::vector<std::string> members;
    for (const std::string& line : run.h.log.TextsAt(engine::LogLevel::Info))
        if (line.ends_with(done)) members.push_back(line.substr(0, line.size() - done.size()));
    return members;
}

TEST(SaveFolderTest, ACloudDocumentAManagerWouldRefuseChangesNoFileAndAWholeOneRestoresEveryModule) {
    using Json = nlohmann::ordered_json;
    PrepareRun run;
    ASSERT_TRUE(ToMenu(run));
    const Json good = Json::parse(DBCloudDocument::Build(ItemManager::Instance().SourceData.at("Item"),
                                                         "{\"Setting.MusicMuted\":\"True\"}"));
    const auto before = Snapshot(run.h.data);
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* named;
    };
    const std::vector<Case> cases{
        {"no vault member", [](Json& d) { d.erase("Vault"); }, "Vault"},
        {"a survive-way page no table has",
         [](Json& d) { EditKey(d, "SurviveWay", "SurviveWayInfo", [](Json& info) { info["PageId"] = 0; }); },
         "SurviveWay"},
        {"a hang-up level no table has", [](Json& d) { d["OffLineReward"]["Level"] = "9999"; },
         "OffLineReward"},
        {"a hero no table has",
         [](Json& d) {
             EditKey(d, "NewRole", "RoleInfoDict", [](Json& heroes) {
                 Json hero = heroes.begin().value();
                 hero["roleId"] = 99999;
                 heroes["99999"] = hero;
             });
         },
         "NewRole"},
        {"a vault no table has",
         [](Json& d) {
             EditKey(d, "Vault", "VaultInfos", [](Json& vaults) {
                 Json vault = vaults.begin().value();
                 vault["VaultId"] = 1;
                 vaults["1"] = vault;
             });
         },
         "Vault"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json document = good;
        c.spoil(document);
        std::string error;
        EXPECT_FALSE(DBCloudDocument::Read(document.dump(), &error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    EXPECT_EQ(Snapshot(run.h.data), before);

    ASSERT_FALSE(GameEntry::Setting()->GetBool("Setting.MusicMuted"));
    const nlohmann::json mutedBefore =
        ReadSettingsFile(run.h.data).value("Setting.MusicMuted", nlohmann::json());
    std::string error;
    const auto contents = DBCloudDocument::Read(good.dump(), &error);
    ASSERT_TRUE(contents) << error;
    ASSERT_TRUE(DBCloudDocument::Restore(*contents, GameEntry::Setting(), &error)) << error;
    // Each module by its own manager, the items last of them, then the settings.
    std::vector<std::string> order;
    for (std::string_view member : DBCloudDocument::MemberOrder)
        if (member != "Item" && member != "Settings") order.emplace_back(member);
    order.insert(order.end(), {"Item", "Settings"});
    EXPECT_EQ(RestoredMembers(run), order);
    // The restored settings are on disk before the run ends.
    EXPECT_NE(ReadSettingsFile(run.h.data).value("Setting.MusicMuted", nlohmann::json()), mutedBefore);
    // The files before stay as each module's last good copy.
    for (const std::string& module : Modules())
        EXPECT_EQ(Bytes(run.h.data / (module + ".txt.prev")), before.at(module + ".txt")) << module;
}

// A document written by an earlier run (tests/data/cloud/sample-document.json): its format stays one a
// restore takes, settings of "True", "False", decimals and a null version included.
TEST(SaveFolderTest, ASampleCloudDocumentOfAnEarlierRunRestoresOnAFreshStart) {
    PrepareRun run;
    ASSERT_TRUE(ToMenu(run));
    std::string error;
    const auto contents = DBCloudDocument::Read(
        Bytes(fs::path(test_paths::TestData()) / "cloud" / "sample-document.json"), &error);
    ASSERT_TRUE(contents) << error;
    ASSERT_TRUE(DBCloudDocument::Restore(*contents, GameEntry::Setting(), &error)) << error;
    EXPECT_EQ(RestoredMembers(run).size(), DBCloudDocument::MemberOrder.size());
    EXPECT_TRUE(GameEntry::Setting()->GetBool("FirstRobot"));
    EXPECT_FALSE(GameEntry::Setting()->GetBool("IsPay", true));
    EXPECT_EQ(GameEntry::Setting()->GetInt("Setting.QualityLevel"), 1);
}

// A downloaded document is offered first, with the game paused under the prompt: cancel resumes it and
// writes no module; confirm restores every member through its manager, and the one-button prompt that
// follows quits the game.
TEST(SaveFolderTest, ADownloadedCloudDocumentIsRestoredOnlyOnConfirmAndThenTheGameQuits) {
    PrepareRun run;
    ASSERT_TRUE(ToMenu(run));
    SDKComponent* sdk = GameEntry::SDK();
    ASSERT_NE(sdk, nullptr);
    ASSERT_TRUE(sdk->IsUploadArchives);
    const std::string document = Bytes(fs::path(test_paths::TestData()) / "cloud" / "sample-document.json");
    auto prompt = [&] {
        run.h.engine->Frames().StepFrames(30);
        return dynamic_cast<CommonConfirmTipsForm*>(
            UIExtension::GetUIForm(GameEntry::UI(), UIFormId::CommonConfirmTipsForm_Top2));
    };
    auto modules = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& module : Modules())
            files[module] = Bytes(run.h.data / (module + ".txt"));
        return files;
    };
    const auto before = modules();

    sdk->DealArchives(true, document);
    CommonConfirmTipsForm* dialog = prompt();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->LayoutPage(), 0);
    EXPECT_EQ(dialog->ContentText(), LocalizedText("text_Manualupload_describe1"));
    EXPECT_EQ(dialog->OkLabel(), LocalizedText("text_downloadsuccess_download"));
    EXPECT_EQ(dialog->CancelLabel(), LocalizedText("text_downloadsuccess_Cancel"));
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused());
    dialog->OnCancelClick();
    run.h.engine->Frames().StepFrames(2);
    EXPECT_FALSE(GameEntry::Base()->IsGamePaused());
    EXPECT_EQ(modules(), before);
    EXPECT_TRUE(RestoredMembers(run).empty());
    EXPECT_TRUE(sdk->CloudDownloadSettled()) << "a declined document settles the first download";

    sdk->DealArchives(true, document);
    dialog = prompt();
    ASSERT_NE(dialog, nullptr);
    dialog->OnConfirmClick();
    dialog = prompt();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->LayoutPage(), 1) << "the one-button state";
    EXPECT_EQ(dialog->ContentText(), LocalizedText("text_downloadsuccess_describe2"));
    EXPECT_EQ(dialog->OkLabel(), LocalizedText("text_downloadsuccess_Sure"));
    EXPECT_TRUE(GameEntry::Base()->IsGamePaused()) << "paused until the quit";
    EXPECT_EQ(RestoredMembers(run).size(), DBCloudDocument::MemberOrder.size());
    EXPECT_EQ(sdk->CloudTraced().restores, RestoredMembers(run));
    EXPECT_NE(modules(), before);
    EXPECT_EQ(sdk->CloudTraced().downloads, (std::vector<std::string>{"document", "document"}));
    EXPECT_FALSE(fw::FrameworkEntry::Current()->QuitRequested());
    dialog->OnConfirmClick();
    run.h.engine->Frames().StepFrames(3);
    EXPECT_TRUE(fw::FrameworkEntry::Current()->QuitRequested());
}

} // namespace
} // namespace game::test
