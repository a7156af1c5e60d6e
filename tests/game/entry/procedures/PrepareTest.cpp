// The preparation on the compiled shipped content: the starting pack of a first start, a second start
// that grants nothing, a start that ended between the grants and the mark, the order in which the
// managers make their modules, the cloud restore of the first sign-in, and the forms opened at each
// quality level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PrepareHarness.h"
#include "engine/FileSystem.h"
#include "framework/EventComponent.h"
#include "framework/SettingComponent.h"
#include "framework/UIComponent.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/ui/UIForm.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/Constant.h"
#include "game/core/DateTimeComponent.h"
#include "game/database/DBQuickBuyOrGetItemInfo.h"
#include "game/database/DBRecordClock.h"
#include "game/database/EncryptionUtility.h"
#include "game/entry/SDKComponent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/PlayerManager.h"
#include "game/ui/IpadMaskForm.h"
#include "game/ui/MaskForm.h"
#include "game/ui/UIExtension.h"

namespace game::test {
namespace {

// The starting pack of the shipped game-basics row: [1,1002,200][1,1001,1000][1,1010,3][2,1001,1].
constexpr int StartingHero = 1001;
const std::vector<std::pair<int, long long>> StartingItems = {{1002, 200}, {1001, 1000}, {1010, 3}};

void ExpectStartingPack() {
    for (const auto& [item, count] : StartingItems)
        EXPECT_EQ(ItemManager::Instance().GetItemNum(item), count) << "item " << item;
    EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(StartingHero));
    EXPECT_EQ(NewRoleManager::Instance().GetRoleIDByTeam(0), std::vector<int>{StartingHero});
    EXPECT_TRUE(ChapterManager::Instance().IsChapterUnlock(1001, 1));
}

// The text of one key of a data folder's module file, or "" when the file or the key is missing.
std::string ModuleKey(const std::filesystem::path& folder, const std::string& module,
                      const std::string& key) {
    std::ifstream in(folder / (module + ".txt"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> plain = EncryptionUtility::GetXorBytes(bytes);
    const nlohmann::json table = nlohmann::json::parse(plain.begin(), plain.end(), nullptr, false);
    return table.is_object() && table.contains(key) ? table[key].get<std::string>() : std::string();
}

// Writes the module file of a data folder without the key, as a save of an earlier version was.
void DropModuleKey(const std::filesystem::path& folder, const std::string& module, const std::string& key) {
    const std::filesystem::path path = folder / (module + ".txt");
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::vector<uint8_t> plain = EncryptionUtility::GetXorBytes(bytes);
    nlohmann::ordered_json table = nlohmann::ordered_json::parse(plain.begin(), plain.end());
    table.erase(key);
    const std::string text = table.dump();
    const std::vector<uint8_t> scrambled =
        EncryptionUtility::GetXorBytes(std::vector<uint8_t>(text.begin(), text.end()));
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(scrambled.data()),
               static_cast<std::streamsize>(scrambled.size()));
}

constexpr const char* PackMark = "StartingPackGranted";

std::vector<int> SortedItemIds() {
    std::vector<int> ids = ItemManager::Instance().GetAllItemIds();
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(PrepareTest, AFirstStartGrantsTheStartingPackAndASecondStartGrantsNothing) {
    std::filesystem::path kept;
    std::vector<int> itemsAfterFirst;
    {
        PrepareRun first;
        ASSERT_TRUE(first.Enter());
        ExpectStartingPack();
        EXPECT_TRUE(first.h.Logged(engine::LogLevel::Info, ProcedurePrepare::InitialGrantReason));
        // Marked as granted in the player's module, in memory and on the disk; the settings hold no mark.
        EXPECT_TRUE(PlayerManager::Instance().IsStartingPackGranted());
        EXPECT_EQ(ModuleKey(first.h.data, "Player", PackMark), "true");
        EXPECT_FALSE(ReadSettingsFile(first.h.data).contains(ProcedurePrepare::IsDataInitedKey));
        const int* page =
            GameEntry::Procedure()->Machine()->GetDataAs<int>(Constant::ProcedureData::MenuBottomIndex);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(*page, 2);
        ASSERT_TRUE(first.Finish());
        EXPECT_TRUE(first.PrepareErrors().empty()) << first.PrepareErrors().front();
        itemsAfterFirst = SortedItemIds();
        kept = first.KeepData();
    }

    PrepareRun second(kept);
    ASSERT_TRUE(second.Enter());
    ExpectStartingPack(); // the same counts: nothing granted twice
    EXPECT_EQ(SortedItemIds(), itemsAfterFirst);
    EXPECT_FALSE(second.h.Logged(engine::LogLevel::Info, ProcedurePrepare::InitialGrantReason));
    EXPECT_TRUE(second.PrepareErrors().empty()) << second.PrepareErrors().front();
}

// The game ends just as the mark is about to reach the disk: the data folder as it is at that moment is
// what the next start finds.
TEST(PrepareTest, AStartThatEndedBeforeTheMarkWasSavedKeepsThePackAndTheNextStartDoesNoHarm) {
    const auto crashImage = FreshStartupFolder();
    std::filesystem::path playerFile;
    bool imageTaken = false;
    bool grantedBeforeMark = false;
    std::vector<int> itemsAfterFirst;
    {
        PrepareRun first;
        playerFile = first.h.data / "Player.txt";
        engine::ScopedFileFault watch([&](engine::FileFault step, const std::filesystem::path& path) {
            if (!imageTaken && step == engine::FileFault::OpenTemp && path == playerFile &&
                PlayerManager::Instance().IsStartingPackGranted()) {
                std::filesystem::copy(first.h.data, crashImage, std::filesystem::copy_options::recursive);
                imageTaken = true;
                // The preparation writes its modules in the order they last changed, the mark's last,
                // so what the managers hold now is on the disk too.
                grantedBeforeMark =
                    NewRoleManager::Instance().IsRoleUnlock(StartingHero) &&
                    NewRoleManager::Instance().GetRoleIDByTeam(0) == std::vector<int>{StartingHero} &&
                    ItemManager::Instance().GetItemNum(1002) == 200 &&
                    ChapterManager::Instance().IsChapterUnlock(1001, 1);
            }
            return false;
        });
        ASSERT_TRUE(first.Enter());
        itemsAfterFirst = SortedItemIds();
    }
    ASSERT_TRUE(imageTaken);
    // Everything was granted before the mark was saved.
    EXPECT_TRUE(grantedBeforeMark);
    EXPECT_NE(ModuleKey(crashImage, "Player", PackMark), "true");
    const std::set<std::string> modules = ModuleFiles(crashImage);
    for (const char* module : {"Item", "NewRole", "Chapter"})
        EXPECT_TRUE(modules.count(module)) << module;

    PrepareRun again(crashImage);
    ASSERT_TRUE(again.Enter());
    // The owned hero is neither granted again (no fragments) nor put in the team twice; the chapter
    // stays unlocked; the mark is saved this time.
    EXPECT_TRUE(NewRoleManager::Instance().IsRoleUnlock(StartingHero));
    EXPECT_EQ(NewRoleManager::Instance().GetRoleIDByTeam(0), std::vector<int>{StartingHero});
    EXPECT_TRUE(ChapterManager::Instance().IsChapterUnlock(1001, 1));
    EXPECT_EQ(SortedItemIds(), itemsAfterFirst);
    // The currencies the first start saved are not granted a second time.
    for (const auto& [item, count] : StartingItems)
        EXPECT_EQ(ItemManager::Instance().GetItemNum(item), count) << "item " << item;
    EXPECT_EQ(ModuleKey(again.h.data, "Player", PackMark), "true");
    EXPECT_TRUE(again.PrepareErrors().empty()) << again.PrepareErrors().front();
}

// The mark lives in the player's module: a settings file that is lost or broken restores the settings'
// defaults and grants nothing, and so does a folder of an earlier version, whose player module lacks
// the mark, whether its settings kept their mark or were lost too.
TEST(PrepareTest, NoLostSettingsAndNoFolderOfAnEarlierVersionGrantTheStartingPackAgain) {
    std::filesystem::path kept;
    {
        PrepareRun first;
        ASSERT_TRUE(first.Enter());
        ASSERT_TRUE(first.Finish());
        kept = first.KeepData();
    }
    struct Case {
        const char* what;
        bool settingsLost;
        const char* settings; // written in place of the settings file, or null
        bool earlierVersion;
    };
    const Case cases[] = {
        {"settings.json deleted", true, nullptr, false},
        {"settings.json holding junk", false, "not settings {", false},
        {"an earlier version's folder with its settings' mark", false, "{\"Setting.IsDataInited\":true}",
         true},
        {"an earlier version's folder whose settings were lost", true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = CopyOfFolder(kept);
        if (c.settingsLost) std::filesystem::remove(folder / "settings.json");
        if (c.settings != nullptr) std::ofstream(folder / "settings.json", std::ios::trunc) << c.settings;
        if (c.earlierVersion) DropModuleKey(folder, "Player", PackMark);
        PrepareRun again(folder);
        ASSERT_TRUE(again.Enter());
        ExpectStartingPack(); // the same counts as after the first start
        EXPECT_FALSE(again.h.Logged(engine::LogLevel::Info, ProcedurePrepare::InitialGrantReason));
        EXPECT_EQ(ModuleKey(again.h.data, "Player", PackMark), "true");
    }
}

// The module each manager set-up makes, in the order of the set-ups (managers without a module of
// their own are left out).
const std::vector<std::string> ModuleOrder = {"Vip",
                                              "Player",
                                              "Item",
                                              "NewRole",
                                              "Relic",
                                              "Chapter",
                                              "Recruit",
                                              "Signin",
                                              "Mall",
                                              "BattlePass",
                                              "DailyMission",
                                              "AdsReward",
                                              "NewGuide",
                                              "OffLineReward",
                                              "MonsterManual",
                                              "TrialLand",
                                              "ChipSystem",
                                              "Task",
                                              "SurviveWay",
                                              "PermanentAdFreeGift",
                                              "SuperCardGiftBag",
                                              "Vault",
                                              "BattleEnergy",
                                              "LushBenefitPackage",
                                              "QuickBuyOrGet",
                                              "MagnetEffect",
                                              "SevenDayAd"};

TEST(PrepareTest, NewRecordsTakeTheGamesRefreshHour) {
    PrepareRun run;
    ASSERT_TRUE(run.Enter());
    DateTimeComponent* clock = GameEntry::DateTime();
    ASSERT_NE(clock, nullptr);
    const fw::DateTime refresh = clock->GetNextDayRefreshTime();
    ASSERT_NE(refresh, fw::DateTime::Today().AddDays(1)); // the shipped refresh hour is not midnight
    EXPECT_EQ(DBRecordClock::NextDayRefreshTime(), refresh);
    EXPECT_EQ(DBQuickBuyOrGetItemInfo().RefreshTime, refresh);
}

TEST(PrepareTest, TheManagersMakeTheirModulesInTheFixedOrderOnAFreshFolder) {
    std::vector<std::string> created;
    PrepareRun run;
    // The steps as they run, the four that write no module among them (the function unlocks, the
    // talents, the advertisement tickets and the settings manager's update switch), and the modules each
    // has made once it is done (the preparation writes them when the grants are done too).
    std::vector<std::string> names;
    ProcedurePrepare::SetStepWatcher([&](std::string_view name) {
        names.emplace_back(name);
        for (const std::string& module : ModuleOrder)
            if (DBService::Instance().HasModule(module) &&
                std::find(created.begin(), created.end(), module) == created.end())
                created.push_back(module);
    });
    const bool entered = run.Enter();
    ProcedurePrepare::SetStepWatcher({});
    ASSERT_TRUE(entered);

    // Step 21 lets the settings manager's update run; every other step is the manager's Init.
    EXPECT_EQ(names, (std::vector<std::string>{"VipManager",
                                               "PlayerManager",
                                               "ItemManager",
                                               "NewRoleManager",
                                               "RelicManager",
                                               "ChapterManager",
                                               "RecruitManager",
                                               "SigninManager",
                                               "MallManager",
                                               "BattlePassManager",
                                               "DailyMissionManager",
                                               "FunctionUnlockManager",
                                               "AdsRewardManager",
                                               "NewGuideManager",
                                               "OffLineRewardManager",
                                               "MonsterManualManager",
                                               "TrialLandManager",
                                               "RoleTalentManager",
                                               "AdsTicketManager",
                                               "ChipSystemManager",
                                               "SettingManager",
                                               "TaskManager",
                                               "SurviveWayManager",
                                               "PermanentManager",
                                               "SuperCardGiftBagManager",
                                               "VaultManager",
                                               "BattleEnergyManager",
                                               "LushBenefitPackageManager",
                                               "QuickBuyOrGetItemManager",
                                               "MagnetEffectManager",
                                               "SevenDayAdRewardManager"}));

    // Every module made appears in set-up order.
    std::vector<size_t> positions;
    for (const std::string& module : created) {
        auto it = std::find(ModuleOrder.begin(), ModuleOrder.end(), module);
        ASSERT_NE(it, ModuleOrder.end()) << "unexpected module " << module;
        positions.push_back(static_cast<size_t>(it - ModuleOrder.begin()));
    }
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << ::testing::PrintToString(created);
    // The heroes' modules exist before the grants need them.
    for (const char* module : {"Player", "Item", "NewRole"})
        EXPECT_NE(std::find(created.begin(), created.end(), module), created.end()) << module;
}

// The task manager keeps the saved tasks only when tasks are unlocked, which the function-unlock manager
// works out first: by the time the task module is written the flag must be known.
TEST(PrepareTest, TheTaskManagerSetsUpOnceTheFunctionUnlocksAreKnown) {
    std::filesystem::path kept;
    {
        PrepareRun first;
        ASSERT_TRUE(first.Enter());
        // Player level 2 unlocks the tasks.
        PlayerManager::Instance().AddPlayerExp(PlayerManager::Instance().GetPlayerInfo().PlayerExpMax);
        first.h.engine->Frames().StepFrames(2);
        ASSERT_GE(PlayerManager::Instance().GetPlayerLevel(), 2);
        EXPECT_TRUE(FunctionUnlockManager::Instance().IsTaskUnlock());
        kept = first.KeepData();
    }
    FunctionUnlockManager::Instance().SetIsTaskUnlock(false); // as in a new process
    std::optional<bool> unlockedWhenTasksWereSaved;
    PrepareRun second(kept);
    const auto taskModule = second.h.data / "Task.txt";
    engine::ScopedFileFault watch([&](engine::FileFault step, const std::filesystem::path& path) {
        if (step == engine::FileFault::OpenTemp && path == taskModule && !unlockedWhenTasksWereSaved)
            unlockedWhenTasksWereSaved = FunctionUnlockManager::Instance().IsTaskUnlock();
        return false;
    });
    ASSERT_TRUE(second.Enter());
    ASSERT_TRUE(unlockedWhenTasksWereSaved.has_value());
    EXPECT_TRUE(*unlockedWhenTasksWereSaved);
}

// The first download settles once the slot answered (empty, restored or declined); a start after one
// that never heard back asks again, once per run.
TEST(PrepareTest, TheCloudSaveIsAskedForOnceARunUntilTheFirstDownloadIsSettled) {
    std::filesystem::path kept;
    {
        PrepareRun first;
        ASSERT_TRUE(first.Enter());
        ProcedurePrepare* prepare = PrepareRun::Prepare();
        EXPECT_FALSE(prepare->m_IsPrepareComplete);
        EXPECT_EQ(first.platform.downloads, 0);
        first.platform.SignIn();
        EXPECT_TRUE(prepare->m_IsPrepareComplete);
        EXPECT_EQ(first.platform.downloads, 1);
        first.platform.SignIn(); // a later sign-in in the same run
        EXPECT_EQ(first.platform.downloads, 1);
        EXPECT_EQ(GameEntry::Setting()->GetInt(ProcedurePrepare::LoginCountKey), 2);
        EXPECT_EQ(ReadSettingsFile(first.h.data).value(ProcedurePrepare::LoginCountKey, 0), 2);
        kept = first.KeepData();
    }
    std::filesystem::path settledFolder;
    {
        // The stub never answered: the next start asks again.
        PrepareRun unanswered(kept);
        ASSERT_TRUE(unanswered.Enter());
        ASSERT_TRUE(unanswered.Finish());
        EXPECT_EQ(unanswered.platform.downloads, 1);
        EXPECT_EQ(GameEntry::Setting()->GetInt(ProcedurePrepare::LoginCountKey), 3);
        GameEntry::SDK()->DealEmptyArchives();
        settledFolder = unanswered.KeepData();
    }
    PrepareRun later(settledFolder);
    ASSERT_TRUE(later.Enter());
    ASSERT_TRUE(later.Finish());
    EXPECT_EQ(later.platform.downloads, 0);
    EXPECT_EQ(GameEntry::Setting()->GetInt(ProcedurePrepare::LoginCountKey), 4);
    // A sign-in after the start-up has moved on only counts.
    later.h.engine->Frames().StepFrames(5);
    later.platform.SignIn();
    EXPECT_EQ(later.platform.downloads, 0);
    EXPECT_EQ(GameEntry::Setting()->GetInt(ProcedurePrepare::LoginCountKey), 5);
}

// The sign-in count stops at the top of its 32 bits instead of wrapping to a negative count.
TEST(PrepareTest, TheSignInCountStopsAtItsTop) {
    const auto folder = FreshStartupFolder();
    std::ofstream(folder / "settings.json")
        << "{\"Setting.LoginCount\":2147483647,\"SDK.CloudDownloadSettled\":true}";
    PrepareRun run(folder);
    ASSERT_TRUE(run.Enter());
    ASSERT_TRUE(run.Finish());
    EXPECT_EQ(GameEntry::Setting()->GetInt(ProcedurePrepare::LoginCountKey), 2147483647);
    EXPECT_EQ(run.platform.downloads, 0);
}

// A sign-in count that cannot be saved is named in an error line: unsaved, the next start may count no
// sign-in and ask for the cloud save again.
TEST(PrepareTest, ASignInCountThatCannotBeSavedIsLoggedNamingItsKey) {
    PrepareRun run;
    ASSERT_TRUE(run.Enter());
    const auto settingsFile = run.h.data / "settings.json";
    engine::ScopedFileFault refuse([&](engine::FileFault step, const std::filesystem::path& path) {
        return step == engine::FileFault::OpenTemp && path == settingsFile;
    });
    run.platform.SignIn();
    bool named = false;
    for (const std::string& line : run.PrepareErrors())
        named = named || line.find(ProcedurePrepare::LoginCountKey) != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(run.Errors());
    EXPECT_EQ(ReadSettingsFile(run.h.data).value(ProcedurePrepare::LoginCountKey, 0), 0);
}

// Records the forms that open, in order.
struct FormOpenLog {
    std::vector<std::string> opened;
    fw::EventHandler handler = fw::EventHandler::Of(this, &FormOpenLog::OnOpened);
    void OnOpened(void*, const fw::GameEventArgs& e) {
        const auto& args = static_cast<const fw::FormOpenedEvent&>(e);
        opened.push_back(std::filesystem::path(args.UIFormAssetName).stem().string());
    }
};

TEST(PrepareTest, TheQualityLevelAndTheScreenShapeDecideWhichFormsOpen) {
    const struct {
        int quality;
        int width, height;
        std::vector<std::string> opened;
    } cases[] = {
        // Nothing opens at quality 1; the sign-in alone lets the start-up go on.
        {1, 1536, 2048, {}},
        {2,
         1080,
         1920,
         {"MenuReadyBattleForm", "RoleForm", "RecruitForm", "MallForm", "DailyMissionForm", "OpenBoxForm",
          "OffLineRewardForm", "MaskForm"}},
        // A tablet-shaped screen (3:4) gets the tablet mask before the mask.
        {2,
         1536,
         2048,
         {"MenuReadyBattleForm", "RoleForm", "RecruitForm", "MallForm", "DailyMissionForm", "OpenBoxForm",
          "OffLineRewardForm", "IpadMaskForm", "MaskForm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "quality " << c.quality << ", " << c.width << "x" << c.height);
        const auto folder = FreshStartupFolder();
        WriteFile(folder / "settings.json", "{\"Setting.QualityLevel\": " + std::to_string(c.quality) + "}");
        engine::DeviceEnvironment env;
        env.screenWidth = c.width;
        env.screenHeight = c.height;
        PrepareRun run(folder, env);
        FormOpenLog forms;
        ASSERT_TRUE(run.h.RunUntilIn("GameMain.ProcedurePreload", 600));
        GameEntry::Event()->Subscribe(fw::FormOpenedEvent::EventId(), forms.handler);
        ASSERT_TRUE(run.Enter());
        ProcedurePrepare* prepare = PrepareRun::Prepare();
        EXPECT_EQ(prepare->UIPreloadFlags.size(), c.quality > 1 ? 7u : 0u);
        run.h.engine->Frames().StepFrames(30);
        // Without the sign-in the start-up waits, whatever the forms did.
        EXPECT_EQ(run.h.Current(), PrepareName);
        EXPECT_TRUE(prepare->AllFormsPreloaded());
        EXPECT_EQ(forms.opened, c.opened);
        // The pre-opened forms were closed again as they opened; the masks stay.
        for (UIFormId id : ProcedurePrepare::PreloadForms())
            EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), id)) << engine::EnumName(id);
        EXPECT_EQ(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MaskForm), c.quality > 1);
        ASSERT_TRUE(run.Finish());
        EXPECT_TRUE(run.PrepareErrors().empty()) << run.PrepareErrors().front();
        GameEntry::Event()->Unsubscribe(fw::FormOpenedEvent::EventId(), forms.handler);
    }
}

TEST(PrepareTest, APreOpenedFormThatNeverOpensHoldsTheStartUpAndIsNamedInTheWaitReport) {
    // A device of high quality, whose start-up pre-opens the forms.
    engine::DeviceEnvironment device;
    device.memoryMB = 8192;
    device.graphicsMemoryMB = 2048;
    PrepareRun run(FreshStartupFolder(), device);
    ASSERT_TRUE(run.h.RunUntilIn("GameMain.ProcedurePreload", 600));
    GameEntry::UI()->SetLoadDelay(0); // no form ever finishes loading
    ASSERT_TRUE(run.Enter());
    run.platform.SignIn();
    run.h.engine->Frames().StepFrames(11 * 60);
    EXPECT_EQ(run.h.Current(), PrepareName);
    EXPECT_TRUE(run.h.Logged(engine::LogLevel::Warning, "准备流程: still waiting for MenuReadyBattleForm"));
}

} // namespace
} // namespace game::test
