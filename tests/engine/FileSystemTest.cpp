/*
 * Checks reading, replacing, moving and deleting on real files in a temporary folder. The main
 * rule is that a write either lands whole or leaves the old file as it was, with no temporary file
 * behind. To prove it, a scoped hook makes a chosen step fail. Errors come back as a FileResult
 * whose text names the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/FileSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep the folders apart when several tests run at once.
        m_Dir = fs::temp_directory_path() / ("fs-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids are reused, so a folder left by a run that was cut short could still be
        // here.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    fs::path m_Dir;
};

// A failed read marks the test as failed but still returns, so the comparison made by the caller
// may fail as well.
std::string Read(const fs::path& p) {
    std::string text;
    EXPECT_TRUE(FileSystem::ReadAllText(p, text)) << p;
    return text;
}

} // namespace

TEST_F(FileSystemTest, WriteReplacesWholeFileAndLeavesNoTemporary) {
    // The folder "sub" doesn't exist yet, so the write has to create missing parent folders.
    fs::path file = m_Dir / "sub" / "save.json";
    // The longer text goes first: if the second write reused the file without shortening it, the
    // tail of this one would show.
    ASSERT_TRUE(FileSystem::WriteAllText(file, "first version, longer than the second"));
    ASSERT_TRUE(FileSystem::WriteAllText(file, "second"));
    EXPECT_EQ(Read(file), "second");
    EXPECT_FALSE(fs::exists(m_Dir / "sub" / "save.json.tmp"));

    std::vector<uint8_t> bytes;
    // Zero bytes would end a C string and 10 is a line feed, so these bytes come back unchanged
    // only if the data is handled as binary.
    ASSERT_TRUE(FileSystem::WriteAllBytes(file, std::vector<uint8_t>{0, 255, 10, 0}));
    ASSERT_TRUE(FileSystem::ReadAllBytes(file, bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 255, 10, 0}));
}

TEST_F(FileSystemTest, FailedWriteAtAnyStepKeepsOldFileIntact) {
    for (FileFault fault : {FileFault::OpenTemp, FileFault::Write, FileFault::Flush, FileFault::Rename}) {
        SCOPED_TRACE(int(fault));
        fs::path file = m_Dir / "db.json";
        ASSERT_TRUE(FileSystem::WriteAllText(file, "old content"));
        FileResult r;
        {
            // The hook answers true for the step that is to fail. It is in force just within this
            // block, so the checks below and the first write of the next round run without faults.
            ScopedFileFault hook([&](FileFault f, const fs::path&) { return f == fault; });
            r = FileSystem::WriteAllText(file, "new content that never lands");
        }
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
        EXPECT_EQ(Read(file), "old content");
        EXPECT_FALSE(fs::exists(m_Dir / "db.json.tmp"));
    }
}

TEST_F(FileSystemTest, FailedFirstWriteLeavesNoFile) {
    fs::path file = m_Dir / "fresh.json";
    // The rename comes last, so the content has already been written under a temporary name when
    // the fault strikes. With no old file to fall back on, the target must not appear at all.
    ScopedFileFault hook([](FileFault f, const fs::path&) { return f == FileFault::Rename; });
    EXPECT_FALSE(FileSystem::WriteAllText(file, "x"));
    EXPECT_FALSE(FileSystem::Exists(file));
}

TEST_F(FileSystemTest, ErrorsAreReportedNotThrown) {
    // Starts with a byte in it, to show that a failed read empties the output instead of leaving
    // old data there.
    std::vector<uint8_t> bytes{1};
    FileResult missing = FileSystem::ReadAllBytes(m_Dir / "missing.bin", bytes);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("missing.bin"), std::string::npos);
    EXPECT_TRUE(bytes.empty());

    // A folder where the file should go: the write fails and the folder stays.
    fs::create_directories(m_Dir / "taken");
    EXPECT_FALSE(FileSystem::WriteAllText(m_Dir / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(m_Dir / "taken"));

    // Deleting something that isn't there counts as success, since the result is what the caller
    // asked for.
    EXPECT_TRUE(FileSystem::Delete(m_Dir / "never-existed"));
    ASSERT_TRUE(FileSystem::WriteAllText(m_Dir / "gone", "x"));
    EXPECT_TRUE(FileSystem::Delete(m_Dir / "gone"));
    EXPECT_FALSE(FileSystem::Exists(m_Dir / "gone"));
}

TEST_F(FileSystemTest, AWriteCanKeepTheFileItReplacesUnderASecondName) {
    fs::path file = m_Dir / "save.txt";
    fs::path previous = m_Dir / "save.txt.prev";
    ASSERT_TRUE(FileSystem::WriteAllBytesKeepingPrevious(file, std::vector<uint8_t>{'a'}, previous));
    EXPECT_FALSE(fs::exists(previous)) << "nothing was replaced";
    ASSERT_TRUE(FileSystem::WriteAllBytesKeepingPrevious(file, std::vector<uint8_t>{'b'}, previous));
    ASSERT_TRUE(FileSystem::WriteAllBytesKeepingPrevious(file, std::vector<uint8_t>{'c'}, previous));
    EXPECT_EQ(Read(file), "c");
    // After writing a, b and c the copy holds b: a write keeps just the file it replaces, so a is
    // gone.
    EXPECT_EQ(Read(previous), "b");
    EXPECT_FALSE(fs::exists(m_Dir / "save.txt.prev.tmp"));

    // A failure at any step leaves the file as it was; only a failed final rename can have kept the
    // copy already (it is then the file itself).
    for (FileFault fault :
         {FileFault::OpenTemp, FileFault::Flush, FileFault::KeepPrevious, FileFault::Rename}) {
        SCOPED_TRACE(int(fault));
        ScopedFileFault hook([&](FileFault f, const fs::path&) { return f == fault; });
        EXPECT_FALSE(FileSystem::WriteAllBytesKeepingPrevious(file, std::vector<uint8_t>{'x'}, previous));
        EXPECT_EQ(Read(file), "c");
        // The copy is made before the rename, so with that fault c has already been kept under the
        // second name, while the earlier faults leave b there. Rename must stay last in the list,
        // because after it the copy no longer holds the b that the other rounds expect.
        EXPECT_EQ(Read(previous), fault == FileFault::Rename ? "c" : "b");
    }
    // The copy that already is the file is replaced cleanly by the next write.
    ASSERT_TRUE(FileSystem::WriteAllBytesKeepingPrevious(file, std::vector<uint8_t>{'d'}, previous));
    // Had the new content been written into the shared file, the copy would now read d as well.
    EXPECT_EQ(Read(previous), "c");
    EXPECT_FALSE(fs::exists(m_Dir / "save.txt.prev.tmp"));
}

TEST_F(FileSystemTest, AMoveNeverReplacesAFileAndOnlyReadableFilesCount) {
    ASSERT_TRUE(FileSystem::WriteAllText(m_Dir / "a", "a"));
    ASSERT_TRUE(FileSystem::WriteAllText(m_Dir / "b", "b"));
    // A plain POSIX rename would replace the target without a word, so Move has to refuse a name
    // that is taken.
    EXPECT_FALSE(FileSystem::Move(m_Dir / "a", m_Dir / "b"));
    EXPECT_EQ(Read(m_Dir / "b"), "b");
    {
        ScopedFileFault hook([](FileFault f, const fs::path&) { return f == FileFault::Move; });
        EXPECT_FALSE(FileSystem::Move(m_Dir / "a", m_Dir / "c"));
    }
    // This can succeed only if the two refused moves left "a" in place and didn't create "c".
    ASSERT_TRUE(FileSystem::Move(m_Dir / "a", m_Dir / "c"));
    EXPECT_FALSE(fs::exists(m_Dir / "a"));
    EXPECT_EQ(Read(m_Dir / "c"), "a");

    fs::create_directories(m_Dir / "folder");
    EXPECT_TRUE(FileSystem::IsReadableFile(m_Dir / "c"));
    EXPECT_FALSE(FileSystem::IsReadableFile(m_Dir / "folder"));
    EXPECT_FALSE(FileSystem::IsReadableFile(m_Dir / "missing"));
}

TEST(FileSystemPath, RegularPathTurnsBackslashesIntoSlashes) {
    // The forward slash already in the path stays as it is, so mixed paths come out in one form.
    EXPECT_EQ(FileSystem::RegularPath("Assets\\GameMain\\UI/x.bytes"), "Assets/GameMain/UI/x.bytes");
    EXPECT_EQ(FileSystem::RegularPath(""), "");
}
