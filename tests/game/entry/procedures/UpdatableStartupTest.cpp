// The start-up chain in the updatable resource mode, against a scripted resource server: the version
// check builds the update prefix from the record, the resource check finds the out-of-date files, and
// the update downloads them before preload.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ResourceComponent.h"
#include "framework/resource/Crc32.h"
#include "game/core/AssetUtility.h"
#include "game/core/Constant.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/entry/procedures/ProcedureCheckVersion.h"
#include "game/entry/procedures/ProcedureUpdateResource.h"
#include "support/StartupHarness.h"
#include "support/TestPaths.h"

namespace game::test {
namespace {

constexpr const char* PreloadStep = "GameMain.ProcedurePreload";
// Has no slash at the end, so callers add one before a file name. The 1_2_3 part matches the
// version set by Version123 and 45 the resource version in the lists.
constexpr const char* Prefix = "http://127.0.0.1/res/1_2_3_45/Android";

std::string Fixture() {
    std::ifstream in(std::filesystem::path(test_paths::TestData()) / "version-record.json");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A missing file reads as an empty string, so a comparison with expected text fails instead of
// throwing.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Stays unsigned, as the version list stores it. ScriptServer casts the same value to a signed
// number for the version record.
uint32_t ManifestCrcOf(const std::string& text) {
    return fw::Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Describes each file by the length and CRC of the bytes given, so a body scripted with the same
// bytes passes the check. With no files the result is still a valid list with an empty array.
std::string ListOf(const std::vector<std::pair<std::string, std::string>>& files) {
    nlohmann::json list = {
        {"format", "versionlist/1"}, {"internalResourceVersion", 45}, {"files", nlohmann::json::array()}};
    for (const auto& [name, bytes] : files)
        list["files"].push_back({{"name", name}, {"length", bytes.size()}, {"crc32", ManifestCrcOf(bytes)}});
    return list.dump();
}

// Scripts the version record (the fixture with this list's length and CRC-32, without the members
// named) and the list.
void ScriptServer(StartupHarness& h, const std::string& list, const std::vector<std::string>& leftOut = {}) {
    // Members are erased before the four list fields are written, so naming one of those four in
    // leftOut has no effect: it is put back below.
    auto record = nlohmann::json::parse(Fixture());
    for (const std::string& member : leftOut)
        record.erase(member);
    record["VersionListLength"] = list.size();
    // A CRC above 0x7FFFFFFF turns negative here, which is the form the record uses.
    record["VersionListHashCode"] = static_cast<int32_t>(ManifestCrcOf(list));
    record["VersionListZipLength"] = list.size();
    record["VersionListZipHashCode"] = static_cast<int32_t>(ManifestCrcOf(list));
    // The address comes from the loaded game configuration, so callers must step one frame after
    // loading the start scene before they call this.
    h.http.ScriptExact(GameEntry::GameConfig()->GameConfigInfo()->CHECK_VERSION_URL,
                       engine::FakeHttpClient::Respond(200, record.dump()));
    h.http.ScriptExact(std::string(Prefix) + "/version.json", engine::FakeHttpClient::Respond(200, list));
}

// The version decides the 1_2_3 part of the update folder. With another one the game would ask for
// addresses that no script answers.
engine::DeviceEnvironment Version123() {
    engine::DeviceEnvironment env;
    env.version = "1.2.3";
    return env;
}

// A base address with or without a slash at its end gives the same prefix, with exactly one slash
// before 1_2_3_45.
TEST(UpdatableStartupTest, TheUpdatePrefixJoinsTheBaseTheResourceVersionAndAndroid) {
    VersionInfo info;
    info.InternalResourceVersion = 45;
    for (const char* base : {"http://cdn.test/res", "http://cdn.test/res/"}) {
        info.GameResourceUpdateUrl = base;
        EXPECT_EQ(ProcedureCheckVersion::UpdatePrefixUri(info, "1.2.3"),
                  "http://cdn.test/res/1_2_3_45/Android");
    }
}

// Only three members are present, so the other five keep their defaults: false, an empty string
// and zeros. The absence is reported but does not stop the parse.
TEST(UpdatableStartupTest, AVersionRecordKeepsTheDefaultsOfAbsentMembersWithOneWarning) {
    engine::MemorySink log;
    engine::ScopedSink scoped(log);
    const VersionInfo info = VersionInfo::Parse(
        R"({"InternalResourceVersion":45,"GameResourceUpdateUrl":"http://cdn.test/","VersionListLength":7})",
        "http://cdn.test/version.json");
    EXPECT_FALSE(info.ForceGameUpdate);
    EXPECT_EQ(info.LatestGameVersion, "");
    EXPECT_EQ(info.InternalResourceVersion, 45);
    EXPECT_EQ(info.VersionListLength, 7);
    EXPECT_EQ(info.VersionListZipHashCode, 0);
    const auto warnings = log.TextsAt(engine::LogLevel::Warning);
    // One warning names all the absent members together. This is asserted before the first element
    // is read below.
    ASSERT_EQ(warnings.size(), 1u);
    for (const char* member : {"'ForceGameUpdate'", "'LatestGameVersion'", "'VersionListHashCode'",
                               "'VersionListZipLength'", "'VersionListZipHashCode'"})
        EXPECT_NE(warnings[0].find(member), std::string::npos) << member;
    // A member that was present must not be listed among the absent ones.
    EXPECT_EQ(warnings[0].find("'VersionListLength'"), std::string::npos);
    // A member of the wrong type, or no object at all, is still refused.
    EXPECT_THROW(VersionInfo::Parse(R"({"ForceGameUpdate":"yes"})", "v.json"), std::runtime_error);
    // Valid JSON, but an array at the top level has no members to read, so defaults are not an
    // answer here.
    EXPECT_THROW(VersionInfo::Parse("[1]", "v.json"), std::runtime_error);
    // A syntax error must surface as std::runtime_error too. The JSON library's own exceptions do
    // not derive from that type, so callers depend on the parser translating them.
    EXPECT_THROW(VersionInfo::Parse("{", "v.json"), std::runtime_error);
}

// Leaves out two members and offers an empty list, so nothing but the absent members could keep
// the chain from reaching preload.
TEST(UpdatableStartupTest, ARecordWithoutTheMembersTheGameDoesNotReadStillLeadsToPreload) {
    StartupHarness h(Version123());
    h.LoadStartScene();
    GameEntry::Resource()->SetMode(fw::ResourceMode::Updatable);
    // The launch reads the configuration in this frame, and ScriptServer needs the address from
    // it.
    h.engine->Frames().Step();
    ScriptServer(h, ListOf({}), {"ForceGameUpdate", "LatestGameVersion"});
    ASSERT_TRUE(h.RunUntilIn(PreloadStep, 600));
    // Both names stand in one warning, in this order and separated by a comma.
    EXPECT_TRUE(h.Logged(engine::LogLevel::Warning, "'ForceGameUpdate', 'LatestGameVersion'"));
    // Absent members count as a warning only, so the whole start-up ends without an error line.
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0u);
}

// A file that still fails after its retries keeps its old copy; the update completes and the start-up
// goes on, with the file named at error level.
TEST(UpdatableStartupTest, AFileGivenUpAfterItsRetriesKeepsItsOldCopyAndTheStartUpGoesOn) {
    const auto data = FreshStartupFolder();
    const std::string note = "Assets/GameMain/Configs/UpdatedNote.json";
    // The old copy is planted before the harness starts, so the resource check finds it in the
    // read-write folder.
    WriteFile(data / "resources" / note, "old");
    StartupHarness h(Version123(), data);
    h.LoadStartScene();
    GameEntry::Resource()->SetMode(fw::ResourceMode::Updatable);
    h.engine->Frames().Step();
    // The list describes a body of 7 bytes while the copy on disk has 3, so the file counts as out
    // of date.
    ScriptServer(h, ListOf({{note, R"({"n":2})"}}));
    // The list itself downloads normally. Only the file answers with a server error, which puts
    // the failure in the update step and not in the version check.
    h.http.ScriptExact(std::string(Prefix) + "/" + note, engine::FakeHttpClient::Respond(500, "down"));

    ASSERT_TRUE(h.RunUntilIn(PreloadStep, 600));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error, "'" + note + "' could not be updated after 3 retries"));
    // A failed download must leave the existing file neither emptied nor removed.
    EXPECT_EQ(ReadText(data / "resources" / note), "old");
    auto* update = GameEntry::Procedure()->GetProcedure<ProcedureUpdateResource>();
    // The counter takes in successful files only, so it stays at 0 although the update as a whole
    // is marked complete. Completion means that no file is still pending.
    EXPECT_EQ(update->m_UpdatedCount, 0);
    EXPECT_TRUE(update->m_IsUpdateResourceComplete);
}

// Stops once inside the update step to look at the handed-over numbers, then runs the same harness
// on to preload to check the result.
TEST(UpdatableStartupTest, OutOfDateFilesAreDownloadedBeforePreloadAndTheCountsAreHandedOver) {
    StartupHarness h(Version123());
    h.LoadStartScene();
    GameEntry::Resource()->SetMode(fw::ResourceMode::Updatable);
    h.engine->Frames().Step(); // the launch has read the configuration
    const std::string animList = AssetUtility::GetAnimBakedDataListAsset();
    const std::string extra = "Assets/GameMain/Configs/UpdatedNote.json";
    const std::vector<std::pair<std::string, std::string>> files = {{animList, "[ ]"}, {extra, R"({"n":1})"}};
    ScriptServer(h, ListOf(files));
    // Each body is the text its list entry was computed from, so length and CRC match at the first
    // attempt and no retry is involved.
    for (const auto& [name, bytes] : files)
        h.http.ScriptExact(std::string(Prefix) + "/" + name, engine::FakeHttpClient::Respond(200, bytes));

    // The run halts on reaching the update step, because the state checked below belongs to its
    // start.
    ASSERT_TRUE(h.RunUntilIn("GameMain.ProcedureUpdateResource", 600));
    fw::ProcedureFsm* fsm = GameEntry::Procedure()->Machine();
    // The count and length travel from the resource check as state machine data. The update step
    // takes them into its own fields and removes them, so an absent entry here means that the
    // handover has happened.
    EXPECT_FALSE(fsm->HasData(Constant::ProcedureData::NeedUpdateResourceCount));
    EXPECT_FALSE(fsm->HasData(Constant::ProcedureData::NeedUpdateResourceZipLength));
    auto* update = GameEntry::Procedure()->GetProcedure<ProcedureUpdateResource>();
    EXPECT_EQ(update->m_NeedUpdateTotalCount, 2);
    // The list text "[ ]" has 3 bytes and the note {"n":1} has 7, so 10 bytes are due.
    EXPECT_EQ(update->m_NeedUpdateTotalLength, 3 + 7);

    // Continues from the update step, so a smaller frame limit is enough.
    ASSERT_TRUE(h.RunUntilIn(PreloadStep, 120));
    EXPECT_EQ(h.Entered(),
              (std::vector<std::string>{"启动流程", "闪屏流程", "热更新：版本检测流程", "热更新:检查资源流程",
                                        "热更新：更新资源流程", "预加载流程"}));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, std::string("资源更新地址:") + Prefix));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "需要更新的文件数量:2个。"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "更新文件进度:2/2。"));
    // The procedure object fetched during the update is still the same one after the chain has
    // moved on, so its final count can be read here.
    EXPECT_EQ(update->m_UpdatedCount, 2);
    // Preload reads the downloaded copy.
    EXPECT_TRUE(std::filesystem::exists(h.data / "resources" / extra));
    // Reading through the engine shows that the downloaded copy is the one found, not the shipped
    // file of the same name.
    EXPECT_EQ(*h.engine->Assets().ReadText(animList), "[ ]");
    EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0u);
}

// Two things must hold for the short path: the local list equals the server's, and the file it
// names already has the listed bytes.
TEST(UpdatableStartupTest, AListOfTheCurrentVersionWithNothingOutOfDateGoesStraightToPreload) {
    const auto data = FreshStartupFolder();
    // The shipped file as listed: nothing to download.
    const std::string animList = AssetUtility::GetAnimBakedDataListAsset();
    // The listed length and CRC are computed from the shipped file itself, so the entry stays
    // right when the content changes.
    std::ifstream shipped(std::filesystem::path(test_paths::CompiledContent()) / animList, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    const std::string list = ListOf({{animList, bytes}});
    // The same text goes to the read-write folder and to the server, so the length and CRC in the
    // record describe the local list as well.
    WriteFile(data / "resources" / "version.json", list);
    StartupHarness h(Version123(), data);
    h.LoadStartScene();
    GameEntry::Resource()->SetMode(fw::ResourceMode::Updatable);
    h.engine->Frames().Step();
    ScriptServer(h, list);
    ASSERT_TRUE(h.RunUntilIn(PreloadStep, 600));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Info, "版本资源列表是最新的，无需更新。"));
    // The update step is missing from the chain: the resource check leads directly to preload.
    EXPECT_EQ(h.Entered(), (std::vector<std::string>{"启动流程", "闪屏流程", "热更新：版本检测流程",
                                                     "热更新:检查资源流程", "预加载流程"}));
    EXPECT_FALSE(
        GameEntry::Procedure()->Machine()->HasData(Constant::ProcedureData::NeedUpdateResourceCount));
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // address begins with the prefix. Even the version list lies under it and must not be
    // requested.
    for (const auto& request : h.http.Requests())
        EXPECT_EQ(request.url.rfind(Prefix, 0), std::string::npos) << request.url; // nothing downloaded
}

// Covers a record request that fails in transport and a list that arrives but does not fit its
// record. Both must leave the chain where it is.
TEST(UpdatableStartupTest, AFailedVersionRequestOrListDownloadHoldsTheChainInTheVersionCheck) {
    const struct {
        bool recordFails;
        const char* line;
    } cases[] = {
        {true, "Web Request Failure !! Url:https://127.0.0.1/version.json"},
        {false,
         "version.dat 更新失败! 下载地址：http://127.0.0.1/res/1_2_3_45/Android/version.json 错误原因:"}};
    // Every case gets a new harness, so log lines and scripted answers of the first cannot satisfy
    // the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        StartupHarness h(Version123());
        h.LoadStartScene();
        GameEntry::Resource()->SetMode(fw::ResourceMode::Updatable);
        h.engine->Frames().Step();
        // Good answers are scripted for everything first, then one address is scripted again with
        // the failing answer. This relies on the later script winning for the same address.
        ScriptServer(h, ListOf({}));
        // The false case answers 200 with the body {}, whose 2 bytes do not match the length and
        // CRC in the record, so the download fails on its content.
        if (c.recordFails)
            h.http.ScriptExact(GameEntry::GameConfig()->GameConfigInfo()->CHECK_VERSION_URL,
                               engine::FakeHttpClient::Respond(500, "down"));
        else
            h.http.ScriptExact(std::string(Prefix) + "/version.json",
                               engine::FakeHttpClient::Respond(200, "{}"));
        ASSERT_TRUE(h.RunUntilIn("GameMain.ProcedureCheckVersion", 600));
        // Arriving in the version check proves little, as a good start passes through it too. The
        // extra frames show that the chain stays there.
        h.engine->Frames().StepFrames(30);
        EXPECT_EQ(h.Current(), "GameMain.ProcedureCheckVersion");
        EXPECT_TRUE(h.Logged(engine::LogLevel::Error, c.line));
    }
}

} // namespace
} // namespace game::test
