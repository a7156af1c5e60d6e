// The shipped table list, the row classes and the compiled tables agree with each other, and every
// shipped table's header names its columns as the row class declares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "game/data/DRNewGuide.h"
#include "game/data/DataRowRegistry.h"
#include "game/data/DataTableException.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtility.h"
#include "game/data/TableCompiler.h"
#include "support/TestPaths.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    // Binary mode matters because the compiled tables are read through here too; text mode would
    // change line-break bytes on Windows.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> ListedTables() {
    const auto list = nlohmann::ordered_json::parse(
        ReadFile(fs::path(test_paths::SourceContent()) / "Assets/GameMain/Configs/DataTableListConfig.json"));
    std::vector<std::string> names;
    for (const auto& [member, value] : list.items()) {
        (void)member;
        // Only the values count, the member names are not used. Localization is left out here and
        // again among the registered classes, so that the two lists can be compared.
        if (value.get<std::string>() != "Localization") names.push_back(value.get<std::string>());
    }
    return names;
}

TEST(ShippedTables, ListRowClassesAndCompiledFilesAgree) {
    const std::vector<std::string> listed = ListedTables();
    const std::set<std::string> unique(listed.begin(), listed.end());
    // The set drops repeats, so the sizes differ as soon as one name stands in the list twice.
    EXPECT_EQ(unique.size(), listed.size()) << "a table is listed twice";
    // The localization table has a row class too, but the localization step reads it, not the list.
    std::vector<std::string> registered;
    for (const std::string& name : DataRowRegistry::Default().RowNames()) {
        if (name != "Localization") registered.push_back(name);
    }
    // The list has an order of its own, so a copy is sorted for the comparison. Equality works in
    // both directions: it finds a listed table without a row class and a row class that is not
    // listed.
    std::vector<std::string> sortedListed = listed;
    std::sort(sortedListed.begin(), sortedListed.end());
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(sortedListed, registered);
    for (const std::string& name : listed) {
        EXPECT_TRUE(fs::exists(fs::path(test_paths::SourceContent()) / TableCompiler::DataTablesFolder /
                               (name + ".txt")))
            << name;
        // This looks in the build's content folder, so the tables must have been compiled before
        // the test runs.
        EXPECT_TRUE(fs::exists(fs::path(test_paths::CompiledContent()) / TableCompiler::DataTablesFolder /
                               (name + ".bytes")))
            << name << " was not compiled into the build's content";
    }
}

TEST(ShippedTables, HeadersMatchTheRowClassesAndGroupsAreDeclared) {
    for (const std::string& name : ListedTables()) {
        const DataRowSchema& schema = *TableCompiler::RowClassOf(name).schema;
        const fs::path source = fs::path(test_paths::SourceContent()) / TableCompiler::DataTablesFolder /
                                (schema.rowName + ".txt");
        // Caught for each table, so one wrong header is reported and the remaining tables are
        // still checked.
        try {
            TableCompiler::CheckHeader(name, ReadFile(source), source.string());
        } catch (const DataTableException& e) {
            ADD_FAILURE() << e.what();
        }
        std::set<std::string> stems;
        for (const auto& column : schema.columns) {
            const auto [stem, key] = datarow::SplitNumbered(column.name);
            (void)key;
            // Columns that belong to no group have an empty stem. The set folds the numbered
            // columns of one group into a single entry.
            if (!stem.empty()) stems.emplace(stem);
        }
        // A group found in the columns but not declared fails, and so does a declared group that
        // has no columns.
        EXPECT_EQ(stems, std::set<std::string>(schema.groups.begin(), schema.groups.end())) << schema.rowName;
    }
}

TEST(ShippedTables, StartUpRowsArePresent) {
    fw::DataTableComponent tables;
    // The lookups below go through this static pointer. It has to be cleared at the end, since
    // tables is a local and dies with the test.
    DataTableUtility::SetComponent(&tables);
    for (const std::string& name : ListedTables()) {
        const fs::path file =
            fs::path(test_paths::CompiledContent()) / TableCompiler::DataTablesFolder / (name + ".bytes");
        const std::string bytes = ReadFile(file);
        const auto& entry = TableCompiler::RowClassOf(name);
        // The registry entry knows the row type, so the loop can create each table inside the
        // component and handle it through the base class.
        fw::DataTableBase* table = entry.createTable(tables, "");
        // The bytes are parsed from the compiled file, so this also shows that each listed table's
        // compiled form can be read back.
        ASSERT_EQ(DataTableExtension::ParseBinary(
                      *table, name,
                      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())),
                  "");
    }
    // A getter throws when its row is absent, so not throwing is the whole check for these ids.
    EXPECT_NO_THROW(DataTableUtility::GetDRMusic(1001));
    EXPECT_NO_THROW(DataTableUtility::GetDRUISound(10001));
    EXPECT_NO_THROW(DataTableUtility::GetDRUISound(60202));
    EXPECT_EQ(DataTableUtility::GetDRGameBasic().FunctionRefresh(), "5:00:00");
    EXPECT_GE(DataTableUtility::Rows<DRNewGuide>().size(), 1u);
    DataTableUtility::SetComponent(nullptr);
}

} // namespace
} // namespace game
