/*
 * Checks a store of typed values that lives in memory and is written to engine_store.json in the
 * directory it is given. The fixture hands each test an empty directory, and the tests open
 * several stores on it in turn, so that what a later store reads shows what an earlier one put on
 * disk. Damaged files and failed writes are checked through both the directory and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/KeyValueStore.h"
#include "engine/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep the directories of parallel runs apart.
        m_Dir = fs::temp_directory_path() / ("kv-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // store opens the directory.
    void WriteStoreFile(const std::string& text) { std::ofstream(m_Dir / "engine_store.json") << text; }
    fs::path m_Dir;
};

} // namespace

TEST_F(KeyValueStoreTest, ValuesSurviveSaveAndReload) {
    {
        KeyValueStore store(m_Dir);
        store.SetInt("currentEnergy", 25);
        // 0.1 has no exact binary form, and the exact comparison below needs the file to carry
        // enough digits to restore the same float.
        store.SetFloat("volume", 0.1f);
        store.SetFloat("whole", 2.f);
        // JSON has no NaN number, so this value needs its own way through the file.
        store.SetFloat("nan", std::nanf(""));
        store.SetString("name", "玩家");
        store.SetString("doomed", "x");
        store.DeleteKey("doomed");
        ASSERT_TRUE(store.Save());
    }
    KeyValueStore store(m_Dir);
    EXPECT_EQ(store.GetInt("currentEnergy"), 25);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole", -1.f), 2.f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("name"), "玩家");
    EXPECT_FALSE(store.HasKey("doomed"));
    // Six keys were set and one deleted.
    EXPECT_EQ(store.Count(), 5u);
}

TEST_F(KeyValueStoreTest, MissingKeysAndOtherKindsReadAsDefault) {
    KeyValueStore store(m_Dir);
    store.SetString("text", "7");
    store.SetInt("number", 7);
    EXPECT_EQ(store.GetInt("absent", 3), 3);
    // Kinds are not converted: the string "7" does not read as an integer.
    EXPECT_EQ(store.GetInt("text", 3), 3);
    EXPECT_EQ(store.GetFloat("number", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("number", "d"), "d");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("number"));
}

TEST_F(KeyValueStoreTest, UnsavedChangesAreNotWritten) {
    KeyValueStore(m_Dir).SetInt("a", 1);
    EXPECT_FALSE(KeyValueStore(m_Dir).HasKey("a"));
}

TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"broken JSON", "{\"values\": {\"a\": "},
        {"wrong shape", "[1, 2]"},
        {"untyped entry", "{\"values\": {\"a\": 5}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy left by the case before would let the existence check pass.
        fs::remove(m_Dir / "engine_store.json.bad");
        WriteStoreFile(c.text);
        // The sink goes in first because the constructor itself loads the file and logs the error.
        MemorySink sink;
        ScopedSink scope(sink);
        KeyValueStore store(m_Dir);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(sink.Contains(LogLevel::Error, (m_Dir / "engine_store.json").string()));
        ASSERT_TRUE(fs::exists(m_Dir / "engine_store.json.bad"));
        std::ifstream bad(m_Dir / "engine_store.json.bad");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), c.text);
        EXPECT_FALSE(fs::exists(m_Dir / "engine_store.json"));
    }
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsPreviousFile) {
    KeyValueStore store(m_Dir);
    store.SetInt("level", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("level", 2);
    {
        // Only the rename is made to fail, and only inside this block.
        ScopedFileFault hook([](FileFault f, const fs::path&) { return f == FileFault::Rename; });
        MemorySink sink;
        ScopedSink scope(sink);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(sink.Contains(LogLevel::Error, "engine_store.json"));
    }
    EXPECT_EQ(KeyValueStore(m_Dir).GetInt("level"), 1);
}
