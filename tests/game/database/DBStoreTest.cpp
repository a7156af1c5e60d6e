/*
 * Exercises the storage of save modules, one file per module, against real files in a test folder,
 * and the text form of the key tables. Most tests save through DBService, then look at the result
 * from two sides: the raw bytes on disk and the text that Load gives back. Failures are provoked
 * with unusable keys, simulated file faults, folders in place of files and withdrawn permissions,
 * and are judged by return values, exceptions and the captured log. The service is a singleton set
 * up by static calls, so the exact counts of log lines, refresh requests and unsaved modules hold
 * only when a test starts from a fresh state. The key table tests at the end need neither folder
 * nor service.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/App.h"
#include "engine/FileSystem.h"
#include "game/database/DBException.h"
#include "game/database/DBKeyTableText.h"
#include "support/DBTestSupport.h"

namespace game {
namespace {

using dbtest::SaveFolderTest;
using dbtest::TestKey;

// Adds nothing to its base and only gives these tests their own suite name. The folder path
// m_Folder and the captured log m_Log are inherited.
class DBStoreTest : public SaveFolderTest {};

TEST_F(DBStoreTest, FileBytesAreTextXoredWithKeyByteAtPositionModulo46) {
    std::string text;
    // 93 characters is two full rounds of the 46-byte key plus one byte, so the last position, 92,
    // falls on key byte 0 for the second time after the start.
    for (int i = 0; i < 93; ++i)
        text.push_back(static_cast<char>('A' + i % 26));
    ASSERT_TRUE(DBService::Instance().Save("BattleEnergy", text, false));
    std::vector<uint8_t> raw = RawBytes(FileOf("BattleEnergy"));
    ASSERT_EQ(raw.size(), text.size());
    struct Case {
        size_t position;
        size_t keyIndex;
    };
    // The positions sit on the edges of the key: 45 uses its last byte, 46 wraps to byte 0 (46 %
    // 46), and so does 92. The letters there differ ('A' at 0, 'U' at 46, 'O' at 92), so equal key
    // bytes still give different file bytes.
    for (Case c : {Case{0, 0}, Case{45, 45}, Case{46, 0}, Case{92, 0}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(raw[c.position], static_cast<uint8_t>(text[c.position] ^ TestKey[c.keyIndex]));
    }
    EXPECT_EQ(DBService::Instance().Load("BattleEnergy"), text);

    // Every save starts again at key byte 0, also when the file is replaced by a shorter text.
    ASSERT_TRUE(DBService::Instance().Save("BattleEnergy", "xyz", false));
    raw = RawBytes(FileOf("BattleEnergy"));
    // A size of 3 shows that the 93 old bytes are gone, with no tail left behind the shorter text.
    ASSERT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw[0], static_cast<uint8_t>('x' ^ TestKey[0]));
    EXPECT_EQ(DBService::Instance().Load("BattleEnergy"), "xyz");
}

TEST_F(DBStoreTest, XorLeavesInputAloneAndEmptyGivesEmpty) {
    const std::vector<uint8_t> input{1, 2, 3};
    std::vector<uint8_t> once = EncryptionUtility::GetXorBytes(input);
    EXPECT_EQ(input, (std::vector<uint8_t>{1, 2, 3}));
    // XOR with the same key bytes undoes itself, so one function serves both saving and loading.
    EXPECT_EQ(EncryptionUtility::GetXorBytes(once), input);
    EXPECT_TRUE(EncryptionUtility::GetXorBytes({}).empty());

    // An existing file of zero bytes loads as empty text without an exception, unlike a missing
    // file, which throws.
    WriteRaw(FileOf("Vip"), "");
    EXPECT_EQ(DBService::Instance().Load("Vip"), "");
}

TEST_F(DBStoreTest, MissingFileRaisesItsMessageAndHasModuleIsFalse) {
    EXPECT_FALSE(DBService::Instance().HasModule("Vault"));
    // A try block is used because EXPECT_THROW checks the type but not the message. FAIL covers
    // the case where Load returns normally.
    try {
        DBService::Instance().Load("Vault");
        FAIL() << "no error";
    } catch (const DBException& e) {
        EXPECT_STREQ(e.what(), "DBService => 加载模块Vault文件不存在！");
    }
}

TEST_F(DBStoreTest, SaveAsksForRedDotRefreshOnlyWhenTold) {
    ASSERT_TRUE(DBService::Instance().Save("Task", "{}", false));
    // The refresh counter has to stand at 0 when the test begins, as both checks compare totals
    // and not differences.
    EXPECT_EQ(DBRedTagRefresh::RequestCount(), 0);
    ASSERT_TRUE(DBService::Instance().Save("Task", "{}", true));
    EXPECT_EQ(DBRedTagRefresh::RequestCount(), 1);
    EXPECT_TRUE(DBService::Instance().HasModule("Task"));
}

TEST_F(DBStoreTest, ASaveWithNoDataFolderIsRefusedAndWritesNothingIntoTheWorkingFolder) {
    // An empty folder is accepted here as long as the key is usable; the refusal comes later, from
    // Save.
    ASSERT_TRUE(DBService::Initialise("", TestKey));
    ASSERT_EQ(engine::App::Current(), nullptr) << "no application folder to fall back on";
    EXPECT_FALSE(DBService::Instance().Save("NoFolderProbe", "{}", false));
    // The relative path resolves against the working folder, which is where a file would land if
    // the empty folder name were simply joined with the module name.
    EXPECT_FALSE(std::filesystem::exists("NoFolderProbe.txt"));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, DBService::NoDataFolderMessage));
}

TEST_F(DBStoreTest, ModulePathJoinsFolderAndNameWithForwardSlashes) {
    // Only the path text is built, so the folder need not exist and the test runs on systems
    // without drive letters.
    ServiceUtility::SetDataFolder("C:\\Users\\player\\data");
    EXPECT_EQ(ServiceUtility::GetDBFilePath("Chapter"), "C:/Users/player/data/Chapter.txt");
}

TEST_F(DBStoreTest, UnusableKeyRefusesEveryLoadAndSaveWithoutLoggingTheKey) {
    // Saved while the key is still good, so the later Load has a file to find and its exception
    // can only be blamed on the key.
    ASSERT_TRUE(DBService::Instance().Save("Player", "{}", false));
    // The third and fourth keys are exactly 46 bytes long (45 + 1 and 44 + 2), so they pass a
    // length check and must be refused for their content.
    const std::string badKeys[] = {
        TestKey.substr(0, 45),        // too short
        TestKey + "x",                // too long
        TestKey.substr(0, 45) + "\t", // not printable
        TestKey.substr(0, 44) + "é",  // not ASCII (two bytes, so 46 bytes long)
        "",
    };
    for (const std::string& key : badKeys) {
        SCOPED_TRACE(key.size());
        // Cleared for each key, otherwise the message logged for the first one would satisfy the
        // check for all the others.
        m_Log.Clear();
        EXPECT_FALSE(DBService::Initialise(m_Folder, key));
        // The inner catch compares the message and then rethrows, so that EXPECT_THROW still sees
        // the exception.
        EXPECT_THROW(
            {
                try {
                    DBService::Instance().Load("Player");
                } catch (const DBException& e) {
                    EXPECT_STREQ(e.what(), DBService::InvalidKeyMessage);
                    throw;
                }
            },
            DBException);
        EXPECT_FALSE(DBService::Instance().Save("Chapter", "{}", false));
        EXPECT_FALSE(DBService::Instance().HasModule("Chapter"));
        EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, DBService::InvalidKeyMessage));
        if (!key.empty()) {
            EXPECT_FALSE(m_Log.Contains(key));
        }
    }
}

TEST_F(DBStoreTest, FailedWriteKeepsOldFileLogsModuleAndNextSaveSucceeds) {
    ASSERT_TRUE(DBService::Instance().Save("Relic", "old content", false));
    {
        // The fault applies to the rename step alone and ends with the block, which is why the
        // same save succeeds right after it.
        engine::ScopedFileFault fault(
            [](engine::FileFault f, const std::filesystem::path&) { return f == engine::FileFault::Rename; });
        EXPECT_FALSE(DBService::Instance().Save("Relic", "new content", false));
    }
    EXPECT_EQ(DBService::Instance().Load("Relic"), "old content");
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "Relic"));
    EXPECT_TRUE(DBService::Instance().Save("Relic", "new content", false));
    EXPECT_EQ(DBService::Instance().Load("Relic"), "new content");
}

TEST_F(DBStoreTest, DamagedFileIsKeptAsideUnderAFreeName) {
    WriteRaw(FileOf("Mall"), "first");
    EXPECT_EQ(DBService::Instance().KeepDamagedFile("Mall"), FileOf("Mall").string() + ".bad");
    // The module name is free again because the first call moved the file away. The second move
    // must not replace the ".bad" file, so it takes ".bad1".
    WriteRaw(FileOf("Mall"), "second");
    EXPECT_EQ(DBService::Instance().KeepDamagedFile("Mall"), FileOf("Mall").string() + ".bad1");
    EXPECT_FALSE(std::filesystem::exists(FileOf("Mall")));
    EXPECT_EQ(RawBytes(FileOf("Mall").string() + ".bad"), (std::vector<uint8_t>{'f', 'i', 'r', 's', 't'}));
    // With no file left to move, the result is an empty string and not an exception.
    EXPECT_EQ(DBService::Instance().KeepDamagedFile("Mall"), "");
}

TEST_F(DBStoreTest, EverySaveKeepsTheFileItReplacesAsTheLastGoodCopy) {
    const std::string previous = FileOf("Vault").string() + ".prev";
    ASSERT_TRUE(DBService::Instance().Save("Vault", "first", false));
    EXPECT_FALSE(std::filesystem::exists(previous));
    EXPECT_FALSE(DBService::Instance().HasPrevious("Vault"));
    ASSERT_TRUE(DBService::Instance().Save("Vault", "second", false));
    ASSERT_TRUE(DBService::Instance().Save("Vault", "third", false));
    EXPECT_EQ(DBService::Instance().Load("Vault"), "third");
    // The copy is one save deep: the second save set "first" aside, and the third replaced that
    // copy with "second".
    EXPECT_EQ(DBService::Instance().LoadPrevious("Vault"), "second");
    // The copy is scrambled like the module, and no temporary name is left behind.
    EXPECT_EQ(RawBytes(previous).size(), 6u);
    EXPECT_EQ(RawBytes(previous)[0], static_cast<uint8_t>('s' ^ TestKey[0]));
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();

    // A save that cannot keep the copy changes neither file.
    {
        engine::ScopedFileFault fault([](engine::FileFault f, const std::filesystem::path&) {
            return f == engine::FileFault::KeepPrevious;
        });
        EXPECT_FALSE(DBService::Instance().Save("Vault", "fourth", false));
    }
    EXPECT_EQ(DBService::Instance().Load("Vault"), "third");
    EXPECT_EQ(DBService::Instance().LoadPrevious("Vault"), "second");
}

TEST_F(DBStoreTest, AModuleThatKeepsFailingLogsOnceAndOnceMoreWhenItSavesAgain) {
    ASSERT_TRUE(DBService::Instance().Save("Mall", "old", false));
    {
        // The predicate ignores its arguments and returns true, so whichever file step asks first
        // is made to fail.
        engine::ScopedFileFault readOnly(
            [](engine::FileFault, const std::filesystem::path&) { return true; });
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(DBService::Instance().Save("Mall", "new", false));
        EXPECT_FALSE(DBService::Instance().Save("Task", "new", false));
    }
    // Six saves failed, five for Mall and one for Task, yet just the first failure of each module
    // is logged.
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error), 2u) << "one error per module";
    EXPECT_EQ(DBService::UnsavedModules(), (std::vector<std::string>{"Mall", "Task"}));
    EXPECT_EQ(DBService::Instance().Load("Mall"), "old");

    ASSERT_TRUE(DBService::Instance().Save("Mall", "new", false));
    ASSERT_TRUE(DBService::Instance().Save("Mall", "newer", false));
    // Two saves succeeded, but only the first ends a run of failures, so one info line is written.
    // Task has not been saved since and stays on the unsaved list.
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Info), 1u);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Info, "Mall"));
    EXPECT_EQ(DBService::UnsavedModules(), (std::vector<std::string>{"Task"}));
}

TEST_F(DBStoreTest, OnlyARegularFileCountsAsAModuleAndAFolderInItsPlaceIsLeftAlone) {
    // The inner folder gives the blocking folder some content, so the later check can tell that it
    // was neither removed nor moved.
    std::filesystem::create_directories(FileOf("Relic") / "inside");
    EXPECT_FALSE(DBService::Instance().HasModule("Relic"));
    EXPECT_EQ(DBService::Instance().Place("Relic"), DBModulePlace::NotAFile);
    EXPECT_EQ(DBService::Instance().Place("Chapter"), DBModulePlace::Missing);
    try {
        DBService::Instance().Load("Relic");
        FAIL() << "no error";
    } catch (const DBException& e) {
        EXPECT_NE(std::string(e.what()).find("不是可读的文件"), std::string::npos) << e.what();
    }
    EXPECT_EQ(DBService::Instance().KeepDamagedFile("Relic"), "");
    EXPECT_FALSE(DBService::Instance().Save("Relic", "{}", false));
    EXPECT_FALSE(DBService::Instance().Save("Relic", "{}", false));
    EXPECT_TRUE(std::filesystem::is_directory(FileOf("Relic") / "inside"));
    // The count spans the whole test: the load, the attempt to keep the folder aside and two
    // refused saves add up to one error.
    ASSERT_EQ(m_Log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "不是文件"));
}

// A module file the game may not read is still the player's file: its load fails with the system's
// reason, and it can be kept aside (moving it needs no read permission).
TEST_F(DBStoreTest, AModuleFileTheGameMayNotReadFailsWithTheSystemsReasonAndCanBeKeptAside) {
    if (::getuid() == 0) GTEST_SKIP() << "root reads every file";
    ASSERT_TRUE(DBService::Instance().Save("Relic", "{}", false));
    std::filesystem::permissions(FileOf("Relic"), std::filesystem::perms::none);
    // Finding out what kind of entry a path is needs no read permission on the file itself, so it
    // still counts as a file.
    EXPECT_EQ(DBService::Instance().Place("Relic"), DBModulePlace::File);
    try {
        DBService::Instance().Load("Relic");
        FAIL() << "no error";
    } catch (const DBException& e) {
        EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << e.what();
    }
    std::string error;
    // The reason for a failed move comes back through the second argument and is printed if the
    // check fails.
    EXPECT_EQ(DBService::Instance().MoveDamagedFile("Relic", error), FileOf("Relic").string() + ".bad")
        << error;
}

TEST(DBKeyTableTextTest, AcceptsOnlyObjectsOfStringMembers) {
    struct Case {
        const char* text;
        bool ok;
    };
    // "{}" is a valid table without members, while empty text is no table. "[]" and a bare string
    // are valid JSON but not objects, and {"A":1} fails because its value is a number.
    for (Case c : {Case{"{\"A\":\"1\",\"B\":\"\\\"x\\\"\"}", true}, Case{"{}", true}, Case{"", false},
                   Case{"[]", false}, Case{"{\"A\":1}", false}, Case{"{\"A\":\"1\"", false},
                   Case{"\"text\"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DBKeyTableText::Parse(c.text).has_value(), c.ok);
    }
}

TEST(DBKeyTableTextTest, WritesWithoutSpacesInOrderAndKeepsUtf8) {
    DBKeyTable table;
    // Zeta goes in before Alpha so that insertion order and alphabetical order differ; the text
    // and the parsed keys must both follow insertion order.
    table["Zeta"] = "30";
    table["Alpha"] = "\"玩家1\"";
    const std::string text = DBKeyTableText::ToText(table);
    EXPECT_EQ(text, "{\"Zeta\":\"30\",\"Alpha\":\"\\\"玩家1\\\"\"}");
    auto back = DBKeyTableText::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Keys(), (std::vector<std::string>{"Zeta", "Alpha"}));
    EXPECT_EQ(back->At("Alpha"), "\"玩家1\"");
}

} // namespace
} // namespace game
