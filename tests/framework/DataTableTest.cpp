/*
 * Tests tables of typed rows that are filled from text or binary data and looked up by id. The
 * table hands the raw row to the row class, which parses itself and reports failure by returning
 * false; the table then refuses the row and stays as it was. Rows keep the order in which they
 * were added. The component holds one table for each pair of row class and name.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "framework/DataTableComponent.h"

namespace {

// A text row "id,name" or a binary row of [id, name bytes...].
struct DRHero : fw::IDataRow {
    int id = 0;
    std::string name;
    int Id() const override { return id; }
    // The first byte is the id and the rest the name, so at least one byte is required. The range
    // start to start + length must lie within bytes, which the caller has to ensure.
    bool ParseDataRow(std::span<const uint8_t> bytes, int start, int length, void*) override {
        if (length < 1) return false;
        id = bytes[static_cast<size_t>(start)];
        name.assign(bytes.begin() + start + 1, bytes.begin() + start + length);
        return true;
    }
    bool ParseDataRow(std::string_view text, void*) override {
        auto comma = text.find(',');
        if (comma == std::string_view::npos) return false;
        // Parses only the characters before the comma. A text such as ",Knight" has no digits
        // there, so from_chars reports an error and the row is refused.
        auto [p, ec] = std::from_chars(text.data(), text.data() + comma, id);
        if (ec != std::errc()) return false;
        name = std::string(text.substr(comma + 1));
        return true;
    }
};
// Parses exactly like DRHero but is a type of its own, which is what gives it a separate table.
struct DRItem : DRHero {};

TEST(DataTableTest, RowsKeepFileOrderAndAreFoundById) {
    fw::DataTableComponent tables;
    auto* heroes = tables.CreateTable<DRHero>();
    for (const char* line : {"3,Archer", "1,Knight", "2,Mage"})
        ASSERT_TRUE(heroes->AddRowText(line, nullptr));
    // Id 9 followed by five letters: with start 0 and length 6 the name becomes "Rogue".
    const std::vector<uint8_t> bytes = {9, 'R', 'o', 'g', 'u', 'e'};
    ASSERT_TRUE(heroes->AddRow(bytes, 0, 6, nullptr));

    EXPECT_EQ(heroes->Count(), 4);
    ASSERT_NE(heroes->Row(1), nullptr);
    EXPECT_EQ(heroes->Row(1)->name, "Knight");
    EXPECT_EQ(heroes->Row(9)->name, "Rogue");
    EXPECT_EQ(heroes->Row(4), nullptr);
    EXPECT_FALSE(heroes->HasRow(4));
    std::vector<std::string> order;
    for (const DRHero* row : heroes->Rows())
        order.push_back(row->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Archer", "Knight", "Mage", "Rogue"}));
    // Knight (1) and Mage (2) both match; Knight was added first and is returned. The next filter
    // drops only Knight and leaves three rows.
    EXPECT_EQ(heroes->FindRow([](const DRHero& r) { return r.id < 3; })->name, "Knight");
    EXPECT_EQ(heroes->FindRows([](const DRHero& r) { return r.id != 1; }).size(), 3u);
}

TEST(DataTableTest, DuplicateIdMalformedRowOrBadRangeFailsAndLeavesTheTable) {
    fw::DataTableComponent tables;
    auto* heroes = tables.CreateTable<DRHero>();
    ASSERT_TRUE(heroes->AddRowText("1,Knight", nullptr));
    EXPECT_FALSE(heroes->AddRowText("1,Impostor", nullptr));
    EXPECT_NE(heroes->LastError().find("duplicate row id 1"), std::string::npos);
    EXPECT_FALSE(heroes->AddRowText("no comma", nullptr));
    const std::vector<uint8_t> bytes = {2, 'x'};
    // Start 1 plus length 5 ends at 6, beyond the 2 bytes given, so the row must be refused before
    // the parser reads it.
    EXPECT_FALSE(heroes->AddRow(bytes, 1, 5, nullptr));
    EXPECT_EQ(heroes->Count(), 1);
    EXPECT_EQ(heroes->Row(1)->name, "Knight");
}

TEST(DataTableTest, OneTablePerRowClassAndName) {
    fw::DataTableComponent tables;
    auto* plain = tables.CreateTable<DRHero>();
    auto* named = tables.CreateTable<DRHero>("Extra");
    auto* items = tables.CreateTable<DRItem>();
    EXPECT_NE(plain, named);
    EXPECT_THROW(tables.CreateTable<DRHero>(), fw::FrameworkError);
    EXPECT_THROW(tables.CreateTable<DRHero>("Extra"), fw::FrameworkError);
    EXPECT_EQ(tables.GetDataTable<DRHero>(), plain);
    EXPECT_EQ(tables.GetDataTable<DRItem>(), items);
    // "Extra" exists for DRHero only; a name is never looked up across row classes.
    EXPECT_EQ(tables.GetDataTable<DRItem>("Extra"), nullptr);
    // Removes just the named table; the unnamed one of the same row class remains.
    EXPECT_TRUE(tables.DestroyTable<DRHero>("Extra"));
    EXPECT_FALSE(tables.HasTable<DRHero>("Extra"));
    EXPECT_TRUE(tables.HasTable<DRHero>());
}

} // namespace
