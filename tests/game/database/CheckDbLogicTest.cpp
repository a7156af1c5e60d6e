/*
 * Checks how a change of game version leads to a new check of the database. SettingVersion
 * compares the stored version with the running one, and on a first run or a newer version stores
 * it and raises Setting.IsUpdateDB. CheckDataComplete marks a check as done and lowers that flag
 * again. An in-memory settings store lets the tests read raw values and count saves.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/database/CheckDbLogic.h"

namespace game {
namespace {

// A settings store in memory that counts its saves.
class MemorySettings : public ICheckDbSettings {
public:
    bool HasSetting(const std::string& key) const override { return values.count(key) > 0; }
    std::string GetString(const std::string& key) const override {
        // A missing key reads as empty text. The method is const, so it goes through at();
        // operator[] would insert the key.
        return HasSetting(key) ? values.at(key) : "";
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    bool GetBool(const std::string& key) const override { return GetString(key) == "true"; }
    // Flags are kept as the texts true and false, so the tests can compare them directly in
    // values.
    void SetBool(const std::string& key, bool value) override { values[key] = value ? "true" : "false"; }
    void Save() override { ++saves; }

    std::map<std::string, std::string> values;
    int saves = 0;
};

TEST(CheckDbLogicTest, OnlyAStrictlyGreaterRunningVersionIsNewer) {
    struct Case {
        const char* stored;
        const char* running;
        bool newer;
    };
    // Parts are compared as numbers, so 1.10 is newer than 1.9. A missing part counts as 0, which
    // makes 1.5 and 1.5.0 equal and 1.5.1 newer than 1.5. A version with an empty or non-numeric
    // part gives false on either side.
    for (Case c : {Case{"1.5", "1.5", false}, Case{"1.5", "1.6", true}, Case{"1.5", "1.5.1", true},
                   Case{"2.0", "1.5", false}, Case{"1.6", "1.5", false}, Case{"1.5.1", "1.6", true},
                   Case{"1.5", "1.5.0", false}, Case{"1.5.0", "1.5", false}, Case{"1.9", "1.10", true},
                   Case{"1.10", "1.9", false}, Case{"1.x", "2.0", false}, Case{"1.5", "", false},
                   Case{"1..5", "1.6", false}}) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.running);
        EXPECT_EQ(CheckDbLogic::IsNewerVersion(c.stored, c.running), c.newer);
    }
}

TEST(CheckDbLogicTest, NonNumericVersionLogsWarning) {
    engine::MemorySink log;
    engine::ScopedSink scope(log);
    // Read by its numbers, 1.6 would beat 1.5, but the part with letters cannot be compared. The
    // answer is then no update, with one warning.
    EXPECT_FALSE(CheckDbLogic::IsNewerVersion("1.5", "1.6-beta"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST(CheckDbLogicTest, FirstRunStoresVersionAndRaisesFlag) {
    engine::MemorySink log;
    engine::ScopedSink scope(log);
    MemorySettings settings;
    CheckDbLogic logic;
    logic.Start();
    logic.SettingVersion(settings, "1.5");
    // The key is written out here as stored; under another spelling, values saved earlier would no
    // longer be found.
    EXPECT_EQ(settings.values["Setting.GameVerion"], "1.5");
    EXPECT_EQ(settings.values["Setting.IsUpdateDB"], "true");
    EXPECT_EQ(settings.saves, 1);
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Warning),
              (std::vector<std::string>{"开始校验版本号", "未保存版本号，保存版本号1.5,开启DB数据校验",
                                        "校验版本号结束"}));
}

TEST(CheckDbLogicTest, NewerVersionIsStoredAndOlderOrEqualChangesNothing) {
    struct Case {
        const char* running;
        bool newer;
    };
    // 1.4.9 has more parts than 1.5 but is decided at the second one, 4 against 5, so it is older.
    for (Case c : {Case{"1.6", true}, Case{"1.5", false}, Case{"1.4.9", false}}) {
        SCOPED_TRACE(c.running);
        engine::MemorySink log;
        engine::ScopedSink scope(log);
        MemorySettings settings;
        settings.values = {{"Setting.GameVerion", "1.5"}, {"Setting.IsUpdateDB", "false"}};
        CheckDbLogic logic;
        logic.SettingVersion(settings, c.running);
        EXPECT_EQ(settings.values["Setting.GameVerion"], c.newer ? c.running : "1.5");
        EXPECT_EQ(settings.values["Setting.IsUpdateDB"], c.newer ? "true" : "false");
        EXPECT_EQ(settings.saves, c.newer ? 1 : 0);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Warning, std::string("旧版本号:1.5,新版本号:") + c.running));
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                               std::string("更新版本号:") + c.running + "，开启DB数据校验"),
                  c.newer);
    }
}

TEST(CheckDbLogicTest, CompletingEveryCheckClearsTheFlag) {
    MemorySettings settings;
    settings.values = {{"Setting.IsUpdateDB", "true"}};
    CheckDbLogic logic;
    logic.Start();
    // Start fills the table with its one check, marked as not done. Completing that check
    // therefore completes them all, and the flag is lowered and saved in the same call.
    ASSERT_EQ(logic.CheckStateDic().Size(), 1u);
    EXPECT_FALSE(logic.CheckStateDic().At(DBCheckDataEnum::CHECKROLESKILL));

    logic.CheckDataComplete(settings, DBCheckDataEnum::CHECKROLESKILL, "技能DB数据校验完成");
    EXPECT_TRUE(logic.CheckStateDic().At(DBCheckDataEnum::CHECKROLESKILL));
    EXPECT_EQ(settings.values["Setting.IsUpdateDB"], "false");
    EXPECT_EQ(settings.saves, 1);
}

} // namespace
} // namespace game
