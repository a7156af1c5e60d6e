// How a manager starts from its module: the file, else the save before it, else a new module with what
// keeps the game playable put back; one line in the log for a module that was not simply read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/ModuleStart.h"
#include "game/database/DBModuleOwners.h"
#include "game/database/MonsterManualService.h"
#include "support/DBTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A manager of the monster manual in miniature: its data is the list of shown monsters. A monster id
// below 0 is one the tables do not know, and its load throws as a table lookup would.
struct MiniManager {
    std::vector<int> shown;
    int created = 0;
    int restored = 0;

    ModuleStart::Steps Steps() {
        return {.load =
                    [this](std::string_view text) {
                        MonsterManualService& service = MonsterManualService::Instance();
                        service.LoadData(text);
                        shown = service.monsterInfo->ShowMonsterList;
                    },
                .loaded =
                    [this] {
                        for (int id : shown)
                            if (id < 0) throw std::out_of_range("怪物表中找不到id=" + std::to_string(id));
                    },
                .create =
                    [this] {
                        shown = {};
                        ++created;
                    },
                .restore = [this] { ++restored; },
                .save =
                    [this] {
                        MonsterManualService& service = MonsterManualService::Instance();
                        service.monsterInfo = MakeDB<DBMonsterManualInfo>();
                        service.monsterInfo->ShowMonsterList = shown;
                        return service.SaveData();
                    }};
    }
};

// A module text as a save writes it: every member of the record.
std::string ModuleText(const std::vector<int>& shown) {
    std::string list;
    for (int id : shown)
        list += (list.empty() ? "" : ",") + std::to_string(id);
    return "{\"monsterInfo\":\"{\\\"IsUnlock\\\":false,\\\"ReceivedMonsterList\\\":[],"
           "\\\"ShowMonsterList\\\":[" +
           list + "]}\"}";
}

class ModuleStartTest : public dbtest::SaveFolderTest {
public:
    fs::path File() const { return FileOf("MonsterManual"); }
    fs::path Previous() const { return FileOf("MonsterManual").string() + ".prev"; }
    fs::path Kept(const char* suffix) const { return FileOf("MonsterManual").string() + suffix; }

    // Writes a file as the game scrambles it, without a save (so no copy is made).
    void WriteScrambled(const fs::path& path, const std::string& text) const {
        std::vector<uint8_t> bytes =
            EncryptionUtility::GetXorBytes(std::vector<uint8_t>(text.begin(), text.end()));
        WriteRaw(path, std::string(bytes.begin(), bytes.end()));
    }
    std::string Unscrambled(const fs::path& path) const {
        std::vector<uint8_t> plain = EncryptionUtility::GetXorBytes(RawBytes(path));
        return std::string(plain.begin(), plain.end());
    }
    // The lines at warning level and above.
    std::vector<std::string> Said() const {
        std::vector<std::string> lines;
        for (const auto& line : m_Log.Lines())
            if (line.level >= engine::LogLevel::Warning) lines.push_back(line.text);
        return lines;
    }
};

TEST_F(ModuleStartTest, AModuleIsReadFromItsFileElseTheSaveBeforeElseMadeNew) {
    struct Case {
        const char* what;
        std::function<void(ModuleStartTest&)> setUp;
        ModuleStart::Source source;
        std::vector<int> shown;
        const char* said; // the one line, or null for none
        std::vector<const char*> kept;
    };
    const std::string damaged = "not a module";
    const std::vector<Case> cases = {
        {"first run", [](ModuleStartTest&) {}, ModuleStart::Source::New, {}, nullptr, {}},
        {"a whole file",
         [](ModuleStartTest& t) { t.WriteScrambled(t.File(), ModuleText({7})); },
         ModuleStart::Source::File,
         {7},
         nullptr,
         {}},
        {"a damaged file and a whole copy",
         [&](ModuleStartTest& t) {
             t.WriteScrambled(t.File(), damaged);
             t.WriteScrambled(t.Previous(), ModuleText({5}));
         },
         ModuleStart::Source::Previous,
         {5},
         "已改用上一次保存的副本",
         {".bad"}},
        {"a damaged file and a damaged copy",
         [&](ModuleStartTest& t) {
             t.WriteScrambled(t.File(), damaged);
             t.WriteScrambled(t.Previous(), "");
         },
         ModuleStart::Source::Rebuilt,
         {},
         "上一次保存的副本也无法读取",
         {".bad", ".bad1"}},
        {"a save cut before the file was in place",
         [](ModuleStartTest& t) { t.WriteScrambled(t.Previous(), ModuleText({3})); },
         ModuleStart::Source::Previous,
         {3},
         "文件不见了",
         {}},
        {"data the tables do not know",
         [](ModuleStartTest& t) {
             t.WriteScrambled(t.File(), ModuleText({4, -1}));
         },
         ModuleStart::Source::Rebuilt,
         {},
         "找不到id=-1",
         {".bad"}},
        {"a folder in the module's place",
         [](ModuleStartTest& t) {
             fs::create_directories(t.File() / "inside");
             t.WriteScrambled(t.Previous(), ModuleText({2}));
         },
         ModuleStart::Source::Previous,
         {2},
         "不是文件",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        MonsterManualService::Instance().KeyValuePairs.Clear();
        c.setUp(*this);
        const std::string before = fs::exists(File()) && !fs::is_directory(File()) ? Unscrambled(File()) : "";
        m_Log.Clear();

        MiniManager manager;
        const ModuleStart::Result result = ModuleStart::LoadOrCreate<MonsterManualService>(manager.Steps());
        EXPECT_EQ(result.source, c.source);
        EXPECT_EQ(manager.shown, c.shown);
        EXPECT_EQ(manager.created,
                  c.source == ModuleStart::Source::New || c.source == ModuleStart::Source::Rebuilt);
        // What keeps the game playable is put back only over a player's save, never on a first run.
        EXPECT_EQ(manager.restored, c.source == ModuleStart::Source::Rebuilt ? 1 : 0);

        const std::vector<std::string> said = Said();
        if (c.said == nullptr) {
            EXPECT_TRUE(said.empty()) << said.front();
        } else {
            ASSERT_FALSE(said.empty());
            EXPECT_NE(said.front().find(c.said), std::string::npos) << said.front();
            EXPECT_NE(said.front().find("模块MonsterManual"), std::string::npos) << said.front();
        }
        // The file that could not be read is kept as it was.
        if (!c.kept.empty()) {
            EXPECT_EQ(Unscrambled(Kept(c.kept.front())), before);
        }
        for (const char* suffix : c.kept)
            EXPECT_TRUE(fs::exists(Kept(suffix))) << suffix;

        if (fs::is_directory(File())) {
            // Left as it is; the module lives on in memory and its save says once why it fails.
            EXPECT_TRUE(fs::exists(File() / "inside"));
            EXPECT_FALSE(result.saved);
            EXPECT_EQ(said.size(), 2u);
        } else {
            EXPECT_EQ(said.size(), c.said == nullptr ? 0u : 1u);
            // A module that did not come whole from its file is written back at once.
            EXPECT_TRUE(result.saved || c.source == ModuleStart::Source::File);
        }
    }
}

// In a folder that holds other modules (a player's folder, not a first run), a module deleted together
// with its copy is made new with what keeps the game playable put back, and one line says so.
TEST_F(ModuleStartTest, AModuleMissingWithItsCopyInAPlayersFolderIsMadeNewWithOneLine) {
    WriteScrambled(FileOf("Item"), "{}");
    MiniManager manager;
    const ModuleStart::Result result = ModuleStart::LoadOrCreate<MonsterManualService>(manager.Steps());
    EXPECT_EQ(result.source, ModuleStart::Source::Rebuilt);
    EXPECT_EQ(manager.restored, 1);
    const std::vector<std::string> said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said.front().find("模块MonsterManual的文件不见了，也没有上一次保存的副本，模块已重新建立"),
              std::string::npos)
        << said.front();
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Warning, "模块MonsterManual的文件不见了"));
}

TEST_F(ModuleStartTest, AModuleBuiltNewOnPurposeKeepsTheFileItReplacesAsTheCopy) {
    WriteScrambled(File(), ModuleText({9}));
    MiniManager manager;
    const ModuleStart::Result result = ModuleStart::Start("MonsterManual", manager.Steps(), false);
    EXPECT_EQ(result.source, ModuleStart::Source::Replaced);
    EXPECT_TRUE(result.saved);
    EXPECT_TRUE(manager.shown.empty());
    EXPECT_EQ(Unscrambled(Previous()), ModuleText({9}));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Info, "模块MonsterManual这次不读取"));
}

TEST_F(ModuleStartTest, ACloudRestoreGoesThroughTheOwnerAndAnUnusableTextKeepsTheLocalModule) {
    WriteScrambled(File(), ModuleText({1}));
    MiniManager manager;
    ModuleStart::LoadOrCreate<MonsterManualService>(manager.Steps());
    const DBModuleOwners::Owner* owner = DBModuleOwners::Instance().Find("MonsterManual");
    ASSERT_NE(owner, nullptr);

    ASSERT_TRUE(owner->restore(ModuleText({8, 9})));
    ASSERT_TRUE(owner->save());
    EXPECT_EQ(manager.shown, (std::vector<int>{8, 9}));
    EXPECT_NE(Unscrambled(File()).find("ShowMonsterList\\\":[8,9]"), std::string::npos)
        << Unscrambled(File());

    EXPECT_FALSE(owner->restore(ModuleText({-5})));
    EXPECT_EQ(manager.shown, (std::vector<int>{8, 9}));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "云存档中的模块MonsterManual无法使用"));
}

} // namespace
} // namespace game
