// Loading tables by name into the data-table component, the events that report it, and the lookups.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "framework/DataTableComponent.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/events/TableLoadFailedEvent.h"
#include "framework/events/TableLoadedEvent.h"
#include "game/data/DRBuff.h"
#include "game/data/DRPlot.h"
#include "game/data/DataAssetSource.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/TableCompiler.h"
#include "support/TableTestFixture.h"

namespace game {
namespace {

// Tables served from memory by asset path, loaded into a fresh component that GameEntry hands out.
class TableLoading : public ::testing::Test {
protected:
    // The reader lambda captures this and the component pointer refers to a member, yet both are
    // stored outside the fixture through static calls. They hold until TearDown takes them back,
    // so a new hook of this kind needs its own undo there.
    void SetUp() override {
        // A path absent from m_Files gives a result whose flag is false and whose error text
        // starts with "asset not found"; the UISound load further down looks for that text in its
        // failure event. A path with zero bytes still counts as found.
        DataAssetSource::SetReader([this](std::string_view path) {
            auto it = m_Files.find(std::string(path));
            if (it == m_Files.end()) return AssetBytes{false, {}, "asset not found: " + std::string(path)};
            return AssetBytes{true, it->second, {}};
        });
        DataTableUtility::SetComponent(&m_Tables);
        // Both handlers cast the user data with std::any_cast<std::string>, which throws
        // std::bad_any_cast for another type. That is why the loads here pass
        // std::string("preload") and not a bare literal, which would be stored as const char*.
        m_Events.Subscribe(fw::TableLoadedEvent::EventId(),
                           fw::EventHandler::Bind(this, "ok", [this](void*, const fw::GameEventArgs& e) {
                               const auto& ok = static_cast<const fw::TableLoadedEvent&>(e);
                               m_Loaded.push_back(ok.DataTableAssetName + "|" +
                                                  std::any_cast<std::string>(ok.UserData));
                           }));
        m_Events.Subscribe(fw::TableLoadFailedEvent::EventId(),
                           fw::EventHandler::Bind(this, "fail", [this](void*, const fw::GameEventArgs& e) {
                               const auto& failed = static_cast<const fw::TableLoadFailedEvent&>(e);
                               m_Failed.push_back(failed.ErrorMessage + "|" +
                                                  std::any_cast<std::string>(failed.UserData));
                           }));
    }
    void TearDown() override {
        // Both hooks point into this fixture, which gtest destroys right after TearDown, so they
        // must be gone before the next test builds its own.
        DataAssetSource::ResetReader();
        DataTableUtility::SetComponent(nullptr);
    }

    // Compiles the tab-separated text and stores the bytes under the path that Load builds from
    // the same name. The two path expressions must stay alike, or Load reports a missing asset.
    void AddText(const std::string& name, const std::string& text) {
        const auto bytes = TableCompiler::Compile(name, text, name);
        m_Files["Assets/GameMain/Configs/DataTables/" + name + ".bytes"] = bytes;
    }
    // Runs one load to its end: the events are queued, and DeliverQueued calls the handlers before
    // this returns. Tests can therefore read m_Loaded and m_Failed straight after it, in the order
    // of their Load calls.
    void Load(const std::string& name) {
        DataTableExtension::LoadDataTable(m_Tables, name,
                                          "Assets/GameMain/Configs/DataTables/" + name + ".bytes",
                                          std::string("preload"), &m_Events);
        m_Events.DeliverQueued();
    }

    // Keyed by full asset path. An entry with an empty vector is an existing empty file, while a
    // missing key makes the load fail.
    std::map<std::string, std::vector<uint8_t>> m_Files;
    fw::DataTableComponent m_Tables;
    fw::EventComponent m_Events;
    // One entry per successful load, as asset path, bar, user data; m_Failed holds error message,
    // bar, user data in the same way.
    std::vector<std::string> m_Loaded;
    std::vector<std::string> m_Failed;
};

// The part of the name before the underscore picks the row class and the part after it names the
// instance: "Buff_Extra" becomes a DRBuff table called "Extra", beside the plain one made by
// "Buff". The two files hold different ids, 1 and 2, so a row in the wrong table would show.
TEST_F(TableLoading, NameSelectsRowClassAndInstance) {
    AddText("Buff", "\t1\t\ta\t1\t0\t0\t\t1\t0\t0\tBUFF\t\t\n");
    AddText("Buff_Extra", "\t2\t\tb\t1\t0\t0\t\t1\t0\t0\tBUFF\t\t\n");
    Load("Buff");
    Load("Buff_Extra");
    EXPECT_EQ(m_Loaded,
              (std::vector<std::string>{"Assets/GameMain/Configs/DataTables/Buff.bytes|preload",
                                        "Assets/GameMain/Configs/DataTables/Buff_Extra.bytes|preload"}));
    ASSERT_TRUE(m_Tables.HasTable<DRBuff>("Extra"));
    EXPECT_TRUE(m_Tables.GetDataTable<DRBuff>("Extra")->HasRow(2));
    // The lookups read the plain table only.
    EXPECT_EQ(DataTableUtility::Rows<DRBuff>().size(), 1u);
    // Row 2 does exist, but in the "Extra" instance, so the lookup misses and answers null.
    EXPECT_EQ(DataTableUtility::LenientRow<DRBuff>(2), nullptr);
}

// An empty name, a name of three parts and a name without a row class are refused with a warning
// and neither event. "x.bytes" is not in m_Files, so reaching the read would have left an entry in
// m_Failed.
TEST_F(TableLoading, BadNamesWarnAndCreateNothing) {
    engine::MemorySink sink;
    engine::ScopedSink scoped(sink);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Data table name is invalid."},
        {"A_B_C", "Data table name is invalid."},
        {"Nothing", "Can not get data row type with class name \"GameMain.DRNothing\"."},
    };
    for (const auto& [name, warning] : cases) {
        // The first two cases share one warning text; without clearing, the second would pass on
        // the message left by the first.
        sink.Clear();
        DataTableExtension::LoadDataTable(m_Tables, name, "x.bytes", std::string("preload"), &m_Events);
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, warning)) << name;
    }
    m_Events.DeliverQueued();
    EXPECT_EQ(m_Tables.Count(), 0);
    EXPECT_TRUE(m_Loaded.empty());
    EXPECT_TRUE(m_Failed.empty());
}

TEST_F(TableLoading, FailuresReportTheCauseWithTheUserData) {
    // A duplicate Id, written by hand since the compiler refuses one.
    m_Files["Assets/GameMain/Configs/DataTables/Music.bytes"] = {0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                                 0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Load delivers its own events, so the duplicate id lands in m_Failed[0] and the missing file
    // in m_Failed[1].
    Load("Music");
    Load("UISound"); // no file
    ASSERT_EQ(m_Failed.size(), 2u);
    EXPECT_NE(m_Failed[0].find("Music.bytes"), std::string::npos) << m_Failed[0];
    EXPECT_NE(m_Failed[0].find("duplicate row id 1"), std::string::npos) << m_Failed[0];
    EXPECT_NE(m_Failed[0].find("|preload"), std::string::npos);
    EXPECT_NE(m_Failed[1].find("asset not found"), std::string::npos) << m_Failed[1];
}

// Zero bytes are a valid table without rows: the success event fires and Count is 0, unlike the
// missing file above, which fails.
TEST_F(TableLoading, EmptyFileLoadsAsAnEmptyTable) {
    m_Files["Assets/GameMain/Configs/DataTables/Plot.bytes"] = {};
    Load("Plot");
    EXPECT_EQ(m_Loaded.size(), 1u);
    EXPECT_EQ(m_Tables.GetDataTable<DRPlot>()->Count(), 0);
}

using tabletest::MissMessage;

// GetDRUIForm has two kinds of miss. Before its table is loaded it returns null, and once the
// table is there an absent id raises the message listed below.
TEST_F(TableLoading, StrictLookupsRaiseTheirMissMessages) {
    EXPECT_EQ(DataTableUtility::GetDRUIForm(1), nullptr) << "no form table yet";
    for (const char* name :
         {"UIForm", "UISound", "Music", "GameSound", "GameEffect", "UIEffect", "GameBasic"}) {
        m_Files[std::string("Assets/GameMain/Configs/DataTables/") + name + ".bytes"] = {};
        Load(name);
    }
    // The texts are matched per table because they differ: GetDRUIEffect puts the id at the end,
    // and GetDRGameBasic takes no id and names its fixed row 10000.
    const std::vector<tabletest::MissCase> cases = {
        {[] { DataTableUtility::GetDRUIForm(7); }, "UI界面表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { DataTableUtility::GetDRUISound(7); }, "UI音效表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { DataTableUtility::GetDRMusic(7); }, "背景音乐表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { DataTableUtility::GetDRGameSound(7); }, "游戏音效表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { DataTableUtility::GetDRGameEffect(7); }, "游戏特效表.xlsx 中没找到id=7的数据！请检查！"},
        {[] { DataTableUtility::GetDRUIEffect(42); }, "UI特效数据表中没有：42"},
        {[] { DataTableUtility::GetDRGameBasic(); }, "游戏基础表.xlsx中找不到id=10000的数据！"},
    };
    tabletest::ExpectMissMessages(cases);
}

// The table holds one row, 10001, so the miss comes from the id and not from an empty table. The
// loop adds 44 cells, of which those at i = 22 to 27 hold 1 and the others stay blank.
TEST_F(TableLoading, GameBasicReadsOnlyRow10000) {
    std::string row = "\t10001\t";
    for (int i = 0; i < 44; ++i)
        row += (i >= 22 && i <= 27) ? "\t1" : "\t";
    AddText("GameBasic", row + "\n");
    Load("GameBasic");
    EXPECT_EQ(MissMessage([] { DataTableUtility::GetDRGameBasic(); }),
              "游戏基础表.xlsx中找不到id=10000的数据！");
}

} // namespace
} // namespace game
