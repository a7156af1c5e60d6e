// The save dump prints a data folder and a cloud document holding the same save alike, reads the
// backed-up settings as a restore writes them back, and refuses a damaged folder or document naming the
// file, the module or member and the key, without touching the folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "SaveDump.h"
#include "framework/SettingComponent.h"
#include "game/core/LaunchSettings.h"
#include "game/database/DBService.h"
#include "game/database/EncryptionUtility.h"
#include "support/TestPaths.h"

namespace savedump {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path SampleDocument = fs::path(test_paths::TestData()) / "cloud" / "sample-document.json";
const fs::path Content = test_paths::CompiledContent();

// Binary mode keeps the bytes exactly as stored, which the scrambled module files need. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the text can be read back at once. The folder must already exist.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the key from the same content folder that the tests hand to DumpFolder, so the module
// files written here can be read by the dump.
std::string Key() {
    return game::LaunchSettingsReader::ReadFile(Content / game::LaunchSettingsReader::AssetPath)
        .settings.DBXorKey;
}

// A module file holding a text scrambled as the game scrambles it.
void WriteModule(const fs::path& folder, const std::string& module, const std::string& text) {
    // The key is state held by EncryptionUtility and not an argument, so it must be set before the
    // bytes are scrambled. It is cleared again afterwards, which leaves no key behind from
    // preparing the files when the dump runs.
    game::EncryptionUtility::SetKey(Key());
    const auto bytes = game::EncryptionUtility::GetXorBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    game::EncryptionUtility::ClearKey();
    WriteFile(folder / (module + ".txt"), std::string(bytes.begin(), bytes.end()));
}

// Every file of a folder with its bytes (a folder inside as "<folder>").
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    // The map sorts by file name, so two snapshots compare equal whatever order the directory is
    // listed in. Only the top level is read; a folder inside counts by its name, not its contents.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.is_directory() ? "<folder>" : ReadFile(entry.path());
    return files;
}

// Gives each test an empty folder of its own and a freshly parsed copy of the sample document.
// Tests change the folder or a copy of the document, then compare what the dump returns with the
// sample.
class SaveDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests apart when several processes run at
        // once.
        m_Folder =
            fs::temp_directory_path() / ("savedump-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an interrupted run with the same name may have left.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        m_Document = Json::parse(ReadFile(SampleDocument));
    }
    void TearDown() override {
        fs::remove_all(m_Folder);
        game::DBService::Forget();
    }

    // The data folder the sample document's save leaves after a restore: each module's key table (the
    // item text as it is), and the settings written back into the store.
    void WriteSampleFolder() {
        // Settings is not a module and gets no module file. Item differs from the other modules:
        // its value wraps one text under the key "Item", and the file holds that text alone, while
        // the others are written as their whole key table.
        for (auto& [member, value] : m_Document.items()) {
            if (member == "Settings") continue;
            WriteModule(m_Folder, member, member == "Item" ? value["Item"].get<std::string>() : value.dump());
        }
        // The document holds every setting as text, while the store has types, so the text
        // decides: "True" and "False" become flags, the version stays a string and everything else
        // must be a number, since stoi throws on other text. The key "Setting.GameVerion" must be
        // spelled exactly like this to match.
        fw::SettingComponent store;
        store.SetFilePath(m_Folder / "settings.json");
        for (auto& [name, value] : m_Document["Settings"].items()) {
            if (!value.is_string()) continue;
            const std::string text = value.get<std::string>();
            if (text == "True" || text == "False")
                store.SetBool(name, text == "True");
            else if (name == "Setting.GameVerion")
                store.SetString(name, text);
            else
                store.SetInt(name, std::stoi(text));
        }
        // Gives the store a version of its own. The folder's dump must still equal the document's,
        // which holds only if the version is left out.
        store.SetString("Setting.GameVerion", "9.9.9");
        // A fatal assertion in a helper leaves only the helper; the calling test carries on.
        ASSERT_TRUE(store.Save());
    }

    // The sample document with one change, written beside the folder.
    fs::path DocumentWith(const std::function<void(Json&)>& change) {
        // Works on a copy, so m_Document stays unchanged for the next call. Every call overwrites
        // the same document.json, so a test must dump one document before it builds the next.
        Json document = m_Document;
        change(document);
        const fs::path path = m_Folder / "document.json";
        WriteFile(path, document.dump());
        return path;
    }

    fs::path m_Folder;
    // Ordered JSON keeps the members in the order of the sample file when it is written out again.
    Json m_Document;
};

TEST_F(SaveDumpTest, AFolderAndADocumentHoldingTheSameSavePrintTheSame) {
    WriteSampleFolder();
    // Taken before the dump, so that the comparison further down can show that files and bytes are
    // unchanged.
    const auto before = FilesOf(m_Folder);
    const Result folder = DumpFolder(Content, m_Folder);
    const Result document = DumpDocument(SampleDocument);
    ASSERT_TRUE(folder.ok) << folder.error;
    ASSERT_TRUE(document.ok) << document.error;
    EXPECT_EQ(folder.text, document.text);
    EXPECT_EQ(FilesOf(m_Folder), before) << "a dump changes nothing in the folder";

    // One member a line in the document's order; each module's keys in byte order with its texts as
    // stored; the 20 restored settings without the version.
    std::vector<std::string> lines;
    // next gets its value in the body before the loop step uses it. The walk relies on the text
    // ending in a newline: the last step then lands exactly on the text's size and ends the loop.
    for (size_t at = 0, next; at < document.text.size(); at = next + 1) {
        next = document.text.find('\n', at);
        lines.push_back(document.text.substr(at, next - at));
    }
    // Fatal, because the line at index 21 is read below.
    ASSERT_EQ(lines.size(), 28u);
    // rfind with position 0 compares only the start of the line. The opening brace shares the
    // first line with the first member.
    EXPECT_EQ(lines.front().rfind("{\"NewRole\":{\"BreakthroughRewardInfoDic\":\"{}\",", 0), 0u)
        << lines.front();
    EXPECT_EQ(lines[21].rfind("\"Item\":{\"Item\":", 0), 0u) << lines[21];
    const Json printed = Json::parse(document.text);
    // The stored text is compared as it stands, so a dump that parsed and rewrote the value in
    // another form would fail here.
    EXPECT_EQ(printed["Recruit"]["IsFarstRecruit"], m_Document["Recruit"]["IsFarstRecruit"]);
    const Json& settings = printed["Settings"];
    EXPECT_EQ(settings.size(), 20u);
    EXPECT_EQ(settings["Setting.MusicMuted"], "True");
    EXPECT_EQ(settings["Setting.SoundMuted"], "False");
    EXPECT_EQ(settings["Setting.QualityLevel"], "1");
    EXPECT_FALSE(settings.contains("Setting.GameVerion"));
}

TEST_F(SaveDumpTest, ADocumentsSettingsPrintAsTheRestoreWritesThemBack) {
    const Result result = DumpDocument(DocumentWith([](Json& d) {
        Json& s = d["Settings"];
        s["Setting.MusicMuted"] = "true"; // any case sets a flag
        s["Setting.SoundMuted"] = "yes";  // anything but "True" does not
        s.erase("FirstRobot");            // a missing flag is false
        s["Setting.QualityLevel"] = "2";
        s["Setting.FrameRateMode"] = "fast"; // an unreadable number is 0
        s["Setting.GameVerion"] = "1.2.3";   // not restored
    }));
    ASSERT_TRUE(result.ok) << result.error;
    const Json settings = Json::parse(result.text)["Settings"];
    EXPECT_EQ(settings["Setting.MusicMuted"], "True");
    EXPECT_EQ(settings["Setting.SoundMuted"], "False");
    // The erased flag is still printed, so a setting does not have to be in the document to appear
    // in the dump.
    EXPECT_EQ(settings["FirstRobot"], "False");
    EXPECT_EQ(settings["Setting.QualityLevel"], "2");
    EXPECT_EQ(settings["Setting.FrameRateMode"], "0");
    EXPECT_FALSE(settings.contains("Setting.GameVerion"));
}

TEST_F(SaveDumpTest, ADamagedFolderIsRefusedNamingWhatIsWrongAndLeftAsItWas) {
    // Each case has a label for the failure trace, a damage done to a complete folder, and a
    // fragment the error must contain.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        std::string error;
    };
    // The damages go from coarse to fine. "[1,2]" is valid JSON but not a key table. The
    // SurviveWayInfo value is itself JSON text, a string where the field expects something else,
    // so the file parses and only that key fails. The item record 1002 has an id but no num, and
    // the error gives the path 1002.num.
    const std::vector<Case> cases{
        {"a module without its file", [](const fs::path& f) { fs::remove(f / "Vault.txt"); },
         "Vault.txt: module Vault has no file in the data folder"},
        {"a module that is not a key table", [](const fs::path& f) { WriteModule(f, "Signin", "[1,2]"); },
         "Signin.txt: module Signin is damaged"},
        {"a key that does not read as its field",
         [](const fs::path& f) { WriteModule(f, "SurviveWay", R"({"SurviveWayInfo":"\"page\""})"); },
         "SurviveWay.txt: module SurviveWay is damaged: 键SurviveWayInfo无法读取"},
        {"item records without their counts",
         [](const fs::path& f) { WriteModule(f, "Item", R"({"1002":{"id":1002}})"); },
         "Item.txt: module Item is damaged: 道具记录的成员1002.num缺失"},
        {"a folder in a module's place",
         [](const fs::path& f) {
             // The file has to go first, so that a directory can take its name.
             fs::remove(f / "Mall.txt");
             fs::create_directory(f / "Mall.txt");
         },
         "Mall.txt: module Mall is not a readable file"},
        {"broken settings",
         [](const fs::path& f) { WriteFile(f / "settings.json", "{\"Setting.MusicMuted\":"); },
         "settings.json: invalid JSON at byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a newly written folder; otherwise the damage of earlier cases
        // would still be there and could be reported instead.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        WriteSampleFolder();
        c.damage(m_Folder);
        // Taken after the damage, so the later comparison shows only what the dump itself does to
        // a broken folder.
        const auto before = FilesOf(m_Folder);
        const Result result = DumpFolder(Content, m_Folder);
        EXPECT_FALSE(result.ok);
        // Searched for as a fragment, because the error may carry a path before it and, for the
        // settings, a byte position after it.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        // A refusal gives no partial text, even if modules before the damaged one could be read.
        EXPECT_TRUE(result.text.empty());
        EXPECT_EQ(FilesOf(m_Folder), before) << "nothing is moved aside";
    }
    const Result noFolder = DumpFolder(Content, m_Folder / "none");
    EXPECT_NE(noFolder.error.find("none: no such data folder"), std::string::npos) << noFolder.error;
    // Uses the data folder as the content folder, where there is no launch settings file to take
    // the key from. The folder still has the broken settings of the last case, but the error has
    // to name the launch settings.
    const Result noKey = DumpFolder(m_Folder, m_Folder);
    EXPECT_NE(noKey.error.find("LaunchSettings.json"), std::string::npos) << noKey.error;
}

TEST_F(SaveDumpTest, ADamagedDocumentIsRefusedNamingTheMemberAndKey) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::string error;
    };
    // Each change leaves valid JSON and spoils one member only. "[]" is text as required, but not
    // what the SurviveWayInfo field reads, so the error names the key as well as the member. IsPay
    // becomes a JSON boolean, which is refused because settings must be text, even for flags.
    const std::vector<Case> cases{
        {"a module missing", [](Json& d) { d.erase("Vault"); }, "云存档缺少成员Vault"},
        {"a module that is not an object of strings", [](Json& d) { d["Chapter"] = Json::array(); },
         "云存档成员Chapter不是模块的键值表"},
        {"a key that does not read as its field", [](Json& d) { d["SurviveWay"]["SurviveWayInfo"] = "[]"; },
         "云存档成员SurviveWay的键SurviveWayInfo无法读取"},
        {"items without their text", [](Json& d) { d["Item"] = Json::object(); },
         "云存档成员Item不是{\"Item\":文本}"},
        {"settings that are not text", [](Json& d) { d["Settings"]["IsPay"] = true; },
         "云存档成员Settings的键IsPay不是文本"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The document is dumped in the same expression that writes it, before the next case
        // overwrites the file.
        const Result result = DumpDocument(DocumentWith(c.change));
        EXPECT_FALSE(result.ok);
        // The file name directly before the message ties the error to the document that was read;
        // the folder in front of it varies from run to run.
        EXPECT_NE(result.error.find("document.json: " + c.error), std::string::npos) << result.error;
    }
    // Written directly, because DocumentWith can only produce complete JSON and this text breaks
    // off after a key.
    WriteFile(m_Folder / "document.json", "{\"NewRole\":");
    EXPECT_NE(DumpDocument(m_Folder / "document.json").error.find("invalid JSON at byte"), std::string::npos);
    EXPECT_NE(DumpDocument(m_Folder / "none.json").error.find("none.json: no such document"),
              std::string::npos);
}

// The tool itself: the text on standard output, what is wrong on standard error with a non-zero status.
TEST_F(SaveDumpTest, TheToolPrintsTheDumpOrSaysWhatIsWrong) {
    // Runs the tool through the shell and returns its exit status, with everything it printed in
    // output. Standard error is joined to standard output, so the exact comparisons below also
    // show that nothing else was written to either. Single quotes let paths contain spaces, but
    // not an apostrophe.
    const auto run = [](const std::string& arguments, std::string& output) {
        const std::string command = std::string("'") + SAVEDUMP_PATH + "' " + arguments + " 2>&1";
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        // Exit statuses are 0 to 255, so -1 cannot be mistaken for one. It stands for a tool that
        // could not be started or did not exit normally.
        if (pipe == nullptr) return -1;
        char buffer[4096];
        // fgets takes at most 4095 characters a turn, so longer lines arrive in pieces and are
        // joined again.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        // pclose waits for the tool to end and returns a wait status, which holds an exit code
        // only if WIFEXITED says so.
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string output;
    EXPECT_EQ(run("--document '" + SampleDocument.string() + "'", output), 0);
    EXPECT_EQ(output, DumpDocument(SampleDocument).text);
    const fs::path broken = DocumentWith([](Json& d) { d.erase("Settings"); });
    // Status 1 is for a save that cannot be dumped; a wrong command line gives 2, as below.
    EXPECT_EQ(run("--document '" + broken.string() + "'", output), 1);
    EXPECT_EQ(output, "savedump: " + broken.string() + ": 云存档缺少成员Settings\n");
    EXPECT_EQ(run("--content '" + Content.string() + "' '" + (m_Folder / "none").string() + "'", output), 1);
    EXPECT_NE(output.find("no such data folder"), std::string::npos) << output;
    // The option without its path is a usage error, so the usage text is printed and no document
    // is read.
    EXPECT_EQ(run("--document", output), 2);
    EXPECT_NE(output.find("usage: savedump"), std::string::npos) << output;
}

} // namespace
} // namespace savedump
