#pragma once
// A fresh save folder and save-file key per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/database/DBRedTagRefresh.h"
#include "game/database/DBService.h"
#include "game/database/EncryptionUtility.h"
#include "game/database/ServiceUtility.h"

namespace game::dbtest {

inline const std::string TestKey = "k3y-for-tests-only_0123456789abcdefghijklmnopq"; // 46 characters

// The player database in the given folder (made when missing) with the tests' key while it lives; the
// folder and key are forgotten when it goes.
struct ScopedSaveFolder {
    explicit ScopedSaveFolder(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(DBService::Initialise(folder, TestKey));
    }
    ~ScopedSaveFolder() { DBService::Forget(); }
    ScopedSaveFolder(const ScopedSaveFolder&) = delete;
    ScopedSaveFolder& operator=(const ScopedSaveFolder&) = delete;
};

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() /
                   ("db-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        ASSERT_EQ(TestKey.size(), 46u);
        ASSERT_TRUE(DBService::Initialise(m_Folder, TestKey));
        DBRedTagRefresh::ResetCount();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
        DBService::Forget();
    }

    std::filesystem::path FileOf(const std::string& module) const { return m_Folder / (module + ".txt"); }

    std::vector<uint8_t> RawBytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    void WriteRaw(const std::filesystem::path& path, const std::string& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Writes a module file as the game would (scrambled) without going through a service.
    void WriteModuleText(const std::string& module, const std::string& text) const {
        ASSERT_TRUE(DBService::Instance().Save(module, text, false));
    }

    std::filesystem::path m_Folder;
    engine::MemorySink m_Log;
    engine::ScopedSink m_LogScope{m_Log};
};

} // namespace game::dbtest
