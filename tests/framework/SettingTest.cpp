/*
 * Checks that settings keep their values and kinds in memory and reach disk only through a save or
 * a shutdown with unsaved changes. The fixture gives each test an empty folder and the path of a
 * settings.json in it, which the tests write, spoil or read back directly. Persistence is checked
 * by a second component reading the file the first one wrote, so nothing held in memory can hide a
 * bad save. Failure cases capture the log in a memory sink and compare the file's bytes before and
 * after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/SettingComponent.h"

namespace {

class SettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("fw_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left behind; an old settings.json would break
        // the tests that expect no file at the start.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = dir / "settings.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Reads the raw bytes, so comparisons also catch changed line endings. A file that cannot be
    // opened reads as an empty string.
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path dir, path;
};

TEST_F(SettingTest, ValuesSurviveSaveAndLoad) {
    fw::SettingComponent settings;
    settings.SetFilePath(path);
    ASSERT_TRUE(settings.Load()); // no file yet: empty
    settings.SetBool("Setting.IsDataInited", true);
    settings.SetInt("Setting.LoginCount", 3);
    // 0.1f has no exact binary form, and the value read back is compared exactly, so the saved
    // text must carry enough digits to restore the same float.
    settings.SetFloat("Setting.MusicVolume", 0.1f);
    settings.SetString("Setting.Language", "简体中文");
    EXPECT_FALSE(std::filesystem::exists(path)); // only Save writes
    ASSERT_TRUE(settings.Save());

    fw::SettingComponent reread;
    reread.SetFilePath(path);
    ASSERT_TRUE(reread.Load());
    EXPECT_TRUE(reread.GetBool("Setting.IsDataInited"));
    EXPECT_EQ(reread.GetInt("Setting.LoginCount"), 3);
    EXPECT_EQ(reread.GetFloat("Setting.MusicVolume"), 0.1f);
    EXPECT_EQ(reread.GetString("Setting.Language"), "简体中文");
    EXPECT_EQ(reread.Count(), 4);
}

TEST_F(SettingTest, GettersGiveTheDefaultForMissingKeysAndOtherKinds) {
    fw::SettingComponent settings;
    settings.SetString("Setting.QualityLevel", "high");
    settings.SetInt("Setting.LoginCount", 2);
    // The key exists but holds a string, so the caller's default comes back, just as for a missing
    // key.
    EXPECT_EQ(settings.GetInt("Setting.QualityLevel", 1), 1);
    EXPECT_EQ(settings.GetInt("Setting.Missing", 7), 7);
    // A stored 2 is not taken for true: numbers do not convert to bool or to string, and only int
    // to float is allowed.
    EXPECT_FALSE(settings.GetBool("Setting.LoginCount", false));
    EXPECT_EQ(settings.GetString("Setting.LoginCount", "x"), "x");
    EXPECT_EQ(settings.GetFloat("Setting.LoginCount"), 2.f); // an int reads as a float
    EXPECT_TRUE(settings.Has("Setting.LoginCount"));
    settings.Remove("Setting.LoginCount");
    EXPECT_FALSE(settings.Has("Setting.LoginCount"));
    settings.RemoveAll();
    EXPECT_EQ(settings.Count(), 0);
}

TEST_F(SettingTest, BrokenFileIsLoggedKeptAsideAndTheStoreStartsEmpty) {
    // The object is never closed, so parsing fails at the end of the text although the first entry
    // is complete; that entry must not be kept.
    const std::string broken = "{\"Setting.LoginCount\": 3,";
    Write(path, broken);
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    fw::SettingComponent settings;
    settings.SetFilePath(path);
    EXPECT_FALSE(settings.Load());
    EXPECT_EQ(settings.Count(), 0);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, path.string()));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "byte"));
    // The broken file is expected at settings.json.bad with its bytes unchanged, and gone from its
    // old place, so a later save cannot overwrite the only copy.
    auto bad = path;
    bad += ".bad";
    EXPECT_EQ(Read(bad), broken);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingTest, FailedSaveLeavesTheOldFileWholeAndARunOfFailuresLogsOnce) {
    fw::SettingComponent settings;
    settings.SetFilePath(path);
    settings.SetInt("Setting.LoginCount", 1);
    ASSERT_TRUE(settings.Save());
    const std::string before = Read(path);
    settings.SetInt("Setting.LoginCount", 2);
    {
        // Makes only the write step fail, and only inside this block; the save after it runs
        // against a working disk.
        engine::ScopedFileFault fault(
            [](engine::FileFault f, const std::filesystem::path&) { return f == engine::FileFault::Write; });
        engine::MemorySink sink;
        engine::ScopedSink scoped(sink);
        EXPECT_FALSE(settings.Save());
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, path.string()));
        // A folder that keeps refusing the file is said once.
        EXPECT_FALSE(settings.Save());
        EXPECT_EQ(sink.TextsAt(engine::LogLevel::Error).size(), 1u);
    }
    EXPECT_EQ(Read(path), before);
    // A failed save keeps the changes marked as unsaved, so a later save still has them to write.
    EXPECT_TRUE(settings.IsDirty());
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    EXPECT_TRUE(settings.Save());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Info, "saved again"));
}

TEST_F(SettingTest, ShutdownSavesUnsavedChangesOnly) {
    fw::SettingComponent settings;
    settings.SetFilePath(path);
    // Nothing has been set yet, so this shutdown must not create a file; the second one, after
    // SetInt, must.
    settings.FrameworkShutdown();
    EXPECT_FALSE(std::filesystem::exists(path));
    settings.SetInt("Setting.LoginCount", 5);
    settings.FrameworkShutdown();
    fw::SettingComponent reread;
    reread.SetFilePath(path);
    reread.Load();
    EXPECT_EQ(reread.GetInt("Setting.LoginCount"), 5);
}

TEST_F(SettingTest, FrameworkStartReadsTheStoreFromTheDataFolder) {
    Write(path, R"({"Setting.LoginCount": 4})");
    engine::Services services;
    services.dataRoot = dir;
    engine::Engine eng(engine::FrameConfig{}, services);
    // Neither SetFilePath nor Load is called here: adding the component to the engine's world is
    // enough to take the path from dataRoot and read the file.
    auto& settings = eng.GetWorld().CreateObject("GameFramework").AddComponent<fw::SettingComponent>();
    EXPECT_EQ(settings.FilePath(), path);
    EXPECT_EQ(settings.GetInt("Setting.LoginCount"), 4);
}

} // namespace
