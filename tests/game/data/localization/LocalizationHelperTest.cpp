/*
 * Feeds hand-built tables and XML through the two localization helpers and checks what ends up in
 * a LocalizationComponent. The fixture holds one component and a log sink, so a test can check
 * both the stored texts and the message left by a failed parse. The language has to be set before
 * parsing, because it decides which texts are kept. Strings stay in the component between parses,
 * so a test that reads the same key again clears them first. The last tests cover the text form of
 * a row, helper selection by name, and the shipped table compiled from its source.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/BinaryWriter.h"
#include "engine/core/Log.h"
#include "framework/LocalizationComponent.h"
#include "game/data/DataRowRegistry.h"
#include "game/data/TableCompiler.h"
#include "game/data/localization/BytesLocalizationHelper.h"
#include "game/data/localization/XmlLocalizationHelper.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// Key, Chinese Simplified, Chinese Traditional, English, Korean.
using Texts = std::array<std::string, 5>;

// Builds the binary table as a run of rows with no header: each row is its byte length, then the
// id, then the key and the four texts. With no rows the result is empty.
std::vector<uint8_t> Table(const std::vector<Texts>& rows) {
    engine::BinaryWriter out;
    // Ids count from 1, while the parser's messages count rows from 0, so the row with id 2 is
    // reported as row 1.
    int id = 1;
    for (const Texts& texts : rows) {
        engine::BinaryWriter row;
        row.Write7BitEncodedInt(id++);
        for (const std::string& text : texts)
            row.WriteString(text);
        // The row is written to its own buffer first, since its length has to stand in front of it
        // and is known only once the row is complete.
        out.Write7BitEncodedInt(static_cast<int32_t>(row.Size()));
        out.WriteBytes(row.Bytes());
    }
    return out.Take();
}

class LocalizationHelperTest : public ::testing::Test {
protected:
    // Sets the language before parsing, since the helper picks the text column by it, and hands
    // over the whole buffer as the range. Strings from an earlier call are not cleared here.
    bool ReadBytes(const std::vector<uint8_t>& bytes, fw::Language language) {
        localization.SetLanguage(language);
        BytesLocalizationHelper helper;
        return helper.ParseData(localization, bytes, 0, static_cast<int>(bytes.size()), {});
    }

    // Declared before the sink that refers to it, so it is built first and destroyed last.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    fw::LocalizationComponent localization;
};

TEST_F(LocalizationHelperTest, KeepsOnlyTheCurrentLanguagesColumn) {
    const auto bytes = Table({{"text_ok", "确定", "確定", "OK", "확인"}});
    const std::vector<std::pair<fw::Language, std::string>> cases = {
        {fw::Language::ChineseSimplified, "确定"},
        {fw::Language::ChineseTraditional, "確定"},
        {fw::Language::English, "OK"},
        {fw::Language::Korean, "확인"},
        // Any other language reads the English column.
        {fw::Language::Japanese, "OK"},
        {fw::Language::German, "OK"},
    };
    for (const auto& [language, text] : cases) {
        // The same key is read again for each language, and a key that is still present would make
        // the next parse fail as a duplicate.
        localization.RemoveAllRawStrings();
        ASSERT_TRUE(ReadBytes(bytes, language));
        // One row gives one entry, however many language columns it has.
        EXPECT_EQ(localization.DictionaryCount(), 1);
        EXPECT_EQ(localization.GetString("text_ok"), text) << engine::EnumName(language);
    }
}

// Each bar turns into one line break, with no trimming or merging: the four bars in "|a||b|" give
// four breaks, including the leading, the doubled and the trailing one.
TEST_F(LocalizationHelperTest, BarsBecomeLineBreaks) {
    ASSERT_TRUE(ReadBytes(Table({{"two", "", "", "first|second", ""},
                                 {"plain", "", "", "no bars here", ""},
                                 {"many", "", "", "|a||b|", ""}}),
                          fw::Language::English));
    EXPECT_EQ(localization.GetString("two"), "first\nsecond");
    EXPECT_EQ(localization.GetString("plain"), "no bars here");
    EXPECT_EQ(localization.GetString("many"), "\na\n\nb\n");
}

// Parsing stops at the repeated key but does not roll back: the first text stays, and the row
// after the duplicate is not reached.
TEST_F(LocalizationHelperTest, ADuplicateKeyFailsAfterTheFirstIsAddedNamingItsRowAndByte) {
    EXPECT_FALSE(ReadBytes(Table({{"key", "", "", "first", ""},
                                  {"key", "", "", "second", ""},
                                  {"later", "", "", "never read", ""}}),
                           fw::Language::English));
    EXPECT_EQ(localization.GetString("key"), "first");
    EXPECT_FALSE(localization.HasRawString("later"));
    // The second row starts right after the first.
    const size_t second = Table({{"key", "", "", "first", ""}}).size();
    // The message counts rows from 0, so the second row is row 1. Its byte offset equals the size
    // of a table holding just the first row, because rows follow each other without a header or
    // padding.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Can not add raw string with dictionary key \"key\" of row 1 (at byte " +
                                 std::to_string(second) + ") which may be invalid or duplicate."));
}

// An empty key fails the parse and leaves nothing in the dictionary, even though the row has a
// text.
TEST_F(LocalizationHelperTest, AnEmptyKeyIsRefused) {
    EXPECT_FALSE(ReadBytes(Table({{"", "", "", "text", ""}}), fw::Language::English));
    EXPECT_EQ(localization.DictionaryCount(), 0);
}

// Zero bytes is a valid table with no rows, not a damaged one. A lookup of a missing key then
// returns the key itself behind a <NoKey> mark, so the gap shows up on screen instead of failing.
TEST_F(LocalizationHelperTest, AnEmptyTableSucceedsAndEveryLookupIsThePlaceholder) {
    ASSERT_TRUE(ReadBytes({}, fw::Language::English));
    EXPECT_EQ(localization.DictionaryCount(), 0);
    EXPECT_EQ(localization.GetString("text_role_1_btn_risestar"), "<NoKey>text_role_1_btn_risestar");
}

TEST_F(LocalizationHelperTest, DamagedTablesFailWithAWarning) {
    auto good = Table({{"a", "", "", "A", ""}, {"b", "", "", "B", ""}});
    // The last row is cut short: its length runs past the end.
    auto cut = good;
    // Removing one byte leaves the length in front of row "b" one larger than the bytes that
    // remain.
    cut.pop_back();
    // A row whose own bytes end before its last string.
    engine::BinaryWriter shortRow;
    shortRow.Write7BitEncodedInt(1);
    shortRow.WriteString("k");
    engine::BinaryWriter framed;
    // The frame length here is correct for the short row, so the failure comes from inside the
    // row: it has an id and a key but none of the four texts.
    framed.Write7BitEncodedInt(static_cast<int32_t>(shortRow.Size()));
    framed.WriteBytes(shortRow.Bytes());
    for (const auto& bytes : {cut, framed.Take()}) {
        localization.RemoveAllRawStrings();
        // Clearing the log makes sure the warning found below belongs to this table and not to the
        // one before it.
        log.Clear();
        EXPECT_FALSE(ReadBytes(bytes, fw::Language::English));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not parse dictionary bytes with exception"));
        EXPECT_FALSE(localization.HasRawString("k")); // a damaged row adds nothing
    }
}

TEST_F(LocalizationHelperTest, ReadsOnlyTheGivenRangeOfTheBytes) {
    auto bytes = Table({{"a", "", "", "A", ""}});
    // Puts two stray bytes in front of the table and one behind it. Reading any of them as a row
    // length would spoil the parse.
    std::vector<uint8_t> padded = {0xFF, 0xFF};
    padded.insert(padded.end(), bytes.begin(), bytes.end());
    padded.push_back(0xFF);
    localization.SetLanguage(fw::Language::English);
    BytesLocalizationHelper helper;
    // The last two numbers are a start and a length, not a start and an end.
    ASSERT_TRUE(helper.ParseData(localization, padded, 2, static_cast<int>(bytes.size()), {}));
    EXPECT_EQ(localization.GetString("a"), "A");
    // The length is now that of the whole padded buffer but still counts from offset 2, so the
    // range ends two bytes past the buffer and is refused.
    EXPECT_FALSE(helper.ParseData(localization, padded, 2, static_cast<int>(padded.size()), {}));
}

// The XML form groups strings by language, so the helper takes one Dictionary element and passes
// over the others. Inside it, only String elements count, which is why the Comment element adds no
// key.
TEST_F(LocalizationHelperTest, XmlKeepsOnlyTheCurrentLanguagesDictionary) {
    const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<Dictionaries>
  <Dictionary Language="ChineseSimplified">
    <String Key="hello" Value="你好"/>
  </Dictionary>
  <Dictionary Language="English">
    <String Key="hello" Value="Hello|there"/>
    <Comment Key="skipped" Value="not a string"/>
    <String Key="bye" Value="Bye"/>
  </Dictionary>
</Dictionaries>)";
    localization.SetLanguage(fw::Language::English);
    XmlLocalizationHelper helper;
    ASSERT_TRUE(helper.ParseData(localization, xml, {}));
    EXPECT_EQ(localization.DictionaryCount(), 2);
    EXPECT_EQ(localization.GetString("hello"), "Hello|there"); // no bar replacement in this form
    EXPECT_EQ(localization.GetString("bye"), "Bye");
    EXPECT_FALSE(localization.HasRawString("skipped"));

    // A second component shows that the choice follows the component passed in: the same helper
    // and text now give the single Chinese entry.
    fw::LocalizationComponent chinese;
    chinese.SetLanguage(fw::Language::ChineseSimplified);
    ASSERT_TRUE(helper.ParseData(chinese, xml, {}));
    EXPECT_EQ(chinese.DictionaryCount(), 1);
    EXPECT_EQ(chinese.GetString("hello"), "你好");
}

TEST_F(LocalizationHelperTest, XmlFailuresAreWarnings) {
    localization.SetLanguage(fw::Language::English);
    XmlLocalizationHelper helper;
    const std::string duplicate = R"(<Dictionaries><Dictionary Language="English">
        <String Key="k" Value="1"/><String Key="k" Value="2"/></Dictionary></Dictionaries>)";
    EXPECT_FALSE(helper.ParseData(localization, duplicate, {}));
    // As in the binary form, the first text is kept although the parse as a whole fails.
    EXPECT_EQ(localization.GetString("k"), "1");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "Can not add raw string with key \"k\" at line 2 which may be invalid or duplicate."));
    // The first text is cut off inside a tag, and the second is well-formed but has the wrong root
    // element. Both end in the same warning.
    for (const char* broken : {"<Dictionaries><Dictionary", "<Other/>"}) {
        log.Clear();
        EXPECT_FALSE(helper.ParseData(localization, broken, {}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can not parse dictionary data with exception"));
    }
}

TEST(LocalizationTableTest, TheTextFormTakesTheKeyAndTextsAfterTheCommentCell) {
    DRLocalization row;
    // The cells are split by tabs: an empty first cell, the id, a comment that is skipped, the
    // key, then the four texts in the same order as in the binary rows.
    ASSERT_TRUE(row.ParseDataRow("\t7\tcomment\ttext_ok\t确定\t確定\tOK\t확인", nullptr));
    EXPECT_EQ(row.Id(), 7);
    EXPECT_EQ(row.Key(), "text_ok");
    EXPECT_EQ(row.ChineseTraditional(), "確定");
    EXPECT_EQ(row.Korean(), "확인");
    // The row class is known by its table name, so the table compiler can build the binary form.
    EXPECT_NE(DataRowRegistry::Default().FindRow("Localization"), nullptr);
}

// The helper types are registered before either component is asked for its helper. A component
// with no name set gives the bytes helper; setting a type name before the Helper call selects
// another one.
TEST(LocalizationTableTest, TheLocalizationComponentCanPickTheGamesHelpersByName) {
    BytesLocalizationHelper::RegisterHelperTypes();
    fw::LocalizationComponent localization;
    EXPECT_NE(dynamic_cast<BytesLocalizationHelper*>(localization.Helper()), nullptr);
    fw::LocalizationComponent xml;
    xml.SetHelperTypeName(XmlLocalizationHelper::TypeName);
    EXPECT_NE(dynamic_cast<XmlLocalizationHelper*>(xml.Helper()), nullptr);
}

// Compiles the source table and parses the result once per language, so a text missing from a
// single column is reported with its key and language.
TEST(ShippedLocalizationTest, EveryStartUpAndMenuKeyHasATextInEachLanguage) {
    const std::filesystem::path source = std::filesystem::path(test_paths::SourceContent()) /
                                         "Assets/GameMain/Configs/DataTables/Localization.txt";
    std::ifstream in(source, std::ios::binary);
    ASSERT_TRUE(in) << source;
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<uint8_t> bytes = TableCompiler::Compile("Localization", text.str(), source.string());
    const std::vector<std::string> keys = {"text_settings_title_prompt",
                                           "text_trial_Continuefighting1",
                                           "text_trial_Continuefighting2",
                                           "text_trial_Cancel",
                                           "text_trial_Sure",
                                           "text_loading_intro",
                                           "text_Dailycopy_sky",
                                           "text_Dailycopy_refresh",
                                           "text_Dailycopy_refresh_m",
                                           "text_Dailycopy_refresh_s",
                                           "text_shop_1_refresh_d",
                                           "text_shop_1_refresh_h",
                                           "text_shop_1_refresh_m",
                                           "text_shop_1_refresh_s",
                                           "InPurchasing.Day",
                                           "InPurchasing.Hours",
                                           "text_main_prompt_unlock",
                                           "text_main_prompt_unlock1",
                                           "text_chip_unlock"};
    for (fw::Language language : {fw::Language::ChineseSimplified, fw::Language::ChineseTraditional,
                                  fw::Language::English, fw::Language::Korean}) {
        // A fresh component for each language keeps the keys of the previous pass from counting as
        // duplicates.
        fw::LocalizationComponent localization;
        localization.SetLanguage(language);
        BytesLocalizationHelper helper;
        ASSERT_TRUE(helper.ParseData(localization, bytes, 0, static_cast<int>(bytes.size()), {}));
        for (const std::string& key : keys) {
            EXPECT_TRUE(localization.HasRawString(key)) << key << " " << engine::EnumName(language);
            // A key can be present with an empty text when its cell in this column is blank, so
            // presence alone is not enough.
            EXPECT_FALSE(localization.GetRawString(key).empty()) << key << " " << engine::EnumName(language);
        }
        // Passes 7 as the format argument and looks for it in the result, which catches a
        // translation that lost its placeholder.
        const std::string layer = localization.GetString("text_trial_Continuefighting1", 7);
        EXPECT_NE(layer.find('7'), std::string::npos) << layer;
    }
}

} // namespace
} // namespace game
