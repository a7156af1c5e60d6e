/*
 * Checks the text the JSON writer produces, what the reader accepts and how it reports errors,
 * with a record type that mixes numbers, strings, enums, lists, maps, dates and optional members.
 * A record describes itself in one Visit template, which serves both directions, so the names and
 * order given there define the format. Most tests compare exact text, because stored data depends
 * on it. MiniJson is covered as the untyped route, from text to a tree of std::any and back.
 */
#include "framework/json/JsonHelper.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "framework/json/MiniJson.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/OrderedMap.h"
#include "engine/time/FixedZone.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

enum class Currency { None = 0, Diamond = 1, LevelUp = 2 };

struct Reward {
    int id = 0;
    // The default is not zero on purpose of the tests: an absent "num" must read as 1.
    int num = 1;
    // The string is the JSON key and the call order is the order in the text. A field that is not
    // passed here is neither written nor read.
    template <class V> void Visit(V& v) {
        v("id", id);
        v("num", num);
    }
};

struct BaseRecord {
    int Level = 1;
    template <class V> void Visit(V& v) { v("Level", Level); }
};

struct Progress : BaseRecord {
    std::string Name = "新手";
    float Speed = 1.0f;
    double Ratio = 0.5;
    bool Done = false;
    Currency Kind = Currency::None;
    std::vector<Reward> Rewards;
    engine::OrderedMap<int, std::string> Notes;
    std::map<Currency, int> Prices;
    fw::DateTime When;
    fw::TimeSpan Left;
    std::optional<int> Extra;
    std::shared_ptr<Reward> Bonus;
    int CurrentLayer = 1;
    template <class V> void Visit(V& v) {
        // The base goes first, so "Level" leads the text.
        BaseRecord::Visit(v);
        v("Name", Name);
        v("Speed", Speed);
        v("Ratio", Ratio);
        v("Done", Done);
        v("Kind", Kind);
        v("Rewards", Rewards);
        v("Notes", Notes);
        v("Prices", Prices);
        v("When", When);
        v("Left", Left);
        v("Extra", Extra);
        v("Bonus", Bonus);
        v("CurrentLayer", CurrentLayer);
    }
};

} // namespace jsontest

// Gives the enum its names, which map keys are written with. It stands after the enum and before
// the tests, whose calls need those names for Currency.
ENGINE_ENUM_TRAITS(jsontest::Currency, None, Diamond, LevelUp)

namespace jsontest {
namespace {

using fw::JsonReader;
using fw::JsonWriter;

TEST(JsonWriterForms, NumbersKeepTheirShortestRoundTripText) {
    const std::pair<float, const char*> floats[] = {{1.0f, "1.0"},           {0.1f, "0.1"},    {3.0f, "3.0"},
                                                    {-2.5f, "-2.5"},         {1e20f, "1e+20"}, {0.0f, "0.0"},
                                                    {1.0f / 3, "0.33333334"}};
    // The table holds floats, not doubles: widened to double, 0.1f would need the text
    // 0.10000000149011612 instead of 0.1.
    for (const auto& [v, text] : floats)
        EXPECT_EQ(JsonWriter::ToText(v), text);
    EXPECT_EQ(JsonWriter::ToText(0.1), "0.1");
    EXPECT_EQ(JsonWriter::ToText(100.0), "100.0");
    EXPECT_EQ(JsonWriter::ToText(0.1 + 0.2), "0.30000000000000004");
    // JSON has no literal for NaN, so it is written as a quoted string.
    EXPECT_EQ(JsonWriter::ToText(std::numeric_limits<float>::quiet_NaN()), "\"NaN\"");
    EXPECT_EQ(JsonWriter::ToText(int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(JsonWriter::ToText(true), "true");
    // As a value an enum is written by number; as a map key it is written by name.
    EXPECT_EQ(JsonWriter::ToText(Currency::LevelUp), "2");
    EXPECT_EQ(JsonWriter::ToText(std::optional<int>()), "null");
}

TEST(JsonWriterForms, StringsEscapeControlsAndKeepChineseRaw) {
    EXPECT_EQ(JsonWriter::ToText(std::string("a\"b\\c\nd\te\x01")), R"("a\"b\\c\nd\te\u0001")");
    EXPECT_EQ(JsonWriter::ToText(std::string("玩家昵称")), "\"玩家昵称\"");
    EXPECT_EQ(JsonWriter::ToText(std::string("/")), "\"/\"");
    // A JSON text stored inside a string, as the module files hold their values.
    EXPECT_EQ(JsonWriter::ToText(JsonWriter::ToText(fw::DateTime())), R"("\"0001-01-01T00:00:00\"")");
}

// Maps keep their insertion order, here 30, -2, 10, and integer keys become strings because JSON
// object keys must be. A vector of pairs becomes an array of Key/Value objects instead.
TEST(JsonWriterForms, MapsAsObjectsInTheirOwnOrder) {
    engine::OrderedMap<int, int> byId;
    byId.Insert(30, 1);
    byId.Insert(-2, 2);
    byId.Insert(10, 3);
    EXPECT_EQ(JsonWriter::ToText(byId), R"({"30":1,"-2":2,"10":3})");
    engine::OrderedMap<Currency, int> byKind;
    byKind.Insert(Currency::LevelUp, 5);
    byKind.Insert(Currency::None, 6);
    EXPECT_EQ(JsonWriter::ToText(byKind), R"({"LevelUp":5,"None":6})");
    const std::vector<std::pair<int, int>> pairs{{1, 2}};
    EXPECT_EQ(JsonWriter::ToText(pairs), R"([{"Key":1,"Value":2}])");
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(JsonReader::FromText<Pairs>(R"([{"Key":1,"Value":2}])"), pairs);
    EXPECT_EQ(JsonWriter::ToText(std::vector<Reward>{{1, 2}, {3, 4}}),
              R"([{"id":1,"num":2},{"id":3,"num":4}])");
}

TEST(JsonRecord, RoundTripKeepsEveryFieldAndOrder) {
    // The offset is in minutes: 480 gives the +08:00 in the text.
    const engine::FixedZone zone(480);
    Progress p;
    p.Level = 7;
    p.Name = "小明";
    p.Speed = 0.1f;
    p.Done = true;
    p.Kind = Currency::Diamond;
    p.Rewards = {{101, 5}, {102, 1}};
    p.Notes.Insert(9, "nine");
    p.Notes.Insert(2, "two");
    p.Prices[Currency::Diamond] = 60;
    // A tick is 100 nanoseconds, so 1234567 extra ticks appear as the fraction .1234567 of a
    // second.
    p.When = fw::DateTime(fw::DateTime(2024, 5, 6, 7, 8, 9).Ticks() + 1234567, fw::DateTimeKind::Local);
    // One day, two hours, three minutes and four seconds, written as 1.02:03:04.
    p.Left = fw::TimeSpan(1, 2, 3, 4);
    p.Bonus = std::make_shared<Reward>(Reward{7, 8});

    const std::string text = JsonWriter::ToText(p, &zone);
    EXPECT_EQ(text,
              R"({"Level":7,"Name":"小明","Speed":0.1,"Ratio":0.5,"Done":true,"Kind":1,)"
              R"("Rewards":[{"id":101,"num":5},{"id":102,"num":1}],"Notes":{"9":"nine","2":"two"},)"
              R"("Prices":{"Diamond":60},"When":"2024-05-06T07:08:09.1234567+08:00","Left":"1.02:03:04",)"
              R"("Extra":null,"Bonus":{"id":7,"num":8},"CurrentLayer":1})");

    fw::JsonReadOptions options;
    // Reading needs the same zone as writing, so that the local time comes back with the same
    // ticks.
    options.zone = &zone;
    const Progress back = JsonReader::FromText<Progress>(text, options);
    // The record has no equality operator, so writing it again and comparing the texts checks all
    // visited fields at once.
    EXPECT_EQ(JsonWriter::ToText(back, &zone), text);
    EXPECT_EQ(back.When.Kind(), fw::DateTimeKind::Local);
    EXPECT_EQ(back.When.Ticks(), p.When.Ticks());
    // The key 9 was inserted before 2, and reading must keep that order too.
    EXPECT_EQ(back.Notes.Keys(), (std::vector<int>{9, 2}));
}

TEST(JsonRecord, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    std::vector<std::string> missing;
    std::vector<std::string> unknown;
    fw::JsonReadOptions options;
    // The reader fills both lists through pointers, so the vectors must outlive the read.
    options.missingMembers = &missing;
    options.unknownMembers = &unknown;
    const Progress p = JsonReader::FromText<Progress>(
        R"({"Level":3,"Rewards":[{"id":5,"extra":true}],"Removed":1,"Prices":{"LevelUp":1,"1":2}})", options);
    EXPECT_EQ(p.Level, 3);
    EXPECT_EQ(p.CurrentLayer, 1);
    EXPECT_EQ(p.Name, "新手");
    ASSERT_EQ(p.Rewards.size(), 1u);
    EXPECT_EQ(p.Rewards[0].num, 1);
    EXPECT_EQ(p.Prices.at(Currency::LevelUp), 1);
    EXPECT_EQ(p.Prices.at(Currency::Diamond), 2); // enum keys by name or number
    // Nested members are reported with their full path, in the order in which the text holds them.
    EXPECT_EQ(unknown, (std::vector<std::string>{"Rewards[0].extra", "Removed"}));
    // Searched and not compared whole, because the list also names the other members the text
    // leaves out.
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Rewards[0].num"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "CurrentLayer"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "Level"), missing.end());

    // Enums read by name too, and a whole number written with a fraction reads as an integer.
    const Progress q = JsonReader::FromText<Progress>(R"({"Kind":"LevelUp","Level":4.0})");
    EXPECT_EQ(q.Kind, Currency::LevelUp);
    EXPECT_EQ(q.Level, 4);
}

TEST(JsonRecord, WrongTypesAndBrokenTextNameWhereTheyAre) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text has one fault, paired with a fragment the message must contain. 3000000000 exceeds
    // the int maximum of 2147483647, 1 is not accepted as a bool, and 1e400 is beyond the range of
    // a double. Faults in the syntax are located by byte, the others by path.
    const Case cases[] = {
        {R"({"Level":"high"})", "'Level'"},
        {R"({"Rewards":[{"id":1},{"id":"x"}]})", "'Rewards[1].id'"},
        {R"({"Notes":{"abc":"x"}})", "'Notes.abc'"},
        {R"({"Prices":{"Gold":1}})", "'Prices.Gold'"},
        {R"({"When":"tomorrow"})", "'When'"},
        {R"({"Level":3000000000})", "'Level'"},
        {R"({"Done":1})", "'Done'"},
        {R"([1,2])", "(root)"},
        {R"({"Level":1,)", "byte"},
        {"", "byte"},
        {R"({"Level":1e400})", "number overflow"},
    };
    for (const Case& c : cases) {
        try {
            JsonReader::FromText<Progress>(c.text);
            // Reached only if the read did not throw; without it a wrongly accepted text would
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const fw::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(JsonRecord, DeepNestingIsRefusedAtItsByteAndALongWrongValueIsQuotedCut) {
    try {
        // The brackets are balanced, so the text is valid JSON and the depth limit is the reason
        // for the refusal.
        JsonReader::FromText<Progress>("{\"Rewards\":" + std::string(100000, '[') + std::string(100000, ']') +
                                       "}");
        ADD_FAILURE() << "a record nested 100,000 deep was read";
    } catch (const fw::JsonError& e) {
        EXPECT_TRUE(e.IsSyntaxError()) << e.what();
        EXPECT_NE(std::string(e.what()).find("deeper than 512"), std::string::npos) << e.what();
    }
    try {
        JsonReader::FromText<Progress>("{\"Level\":\"" + std::string(100000, 'x') + "\"}");
        ADD_FAILURE() << "a text was read as an integer";
    } catch (const fw::JsonError& e) {
        EXPECT_EQ(e.Path(), "Level");
        // The value has 100,000 characters, so the message stays below 400 bytes only if the
        // quoted part is cut.
        EXPECT_LT(std::string(e.what()).size(), 400u) << "the message quotes the whole value";
    }
    // The untyped parser must also answer such input with its own error type and not run out of
    // stack.
    EXPECT_THROW(fw::MiniJson::Parse(std::string(100000, '[')), fw::JsonError);
}

TEST(JsonHelperTest, ToJsonAndToObjectUseTheSameConventions) {
    const std::vector<float> values{1.0f, 2.5f};
    EXPECT_EQ(fw::JsonHelper::ToJson(values), "[1.0,2.5]");
    EXPECT_EQ(fw::JsonHelper::ToObject<std::vector<float>>("[1.0,2.5]"), values);
    EXPECT_EQ(fw::JsonHelper::ToObject<std::string>(R"("\u4e2d\n")"), "中\n");
}

// Whole numbers become int64_t, fractions double, null an empty std::any. The casts need exactly
// these types: asking for int would throw. Object keys keep the order of the text, which is why
// writing gives the same text back.
TEST(MiniJsonTest, ParsesToAnyTreeAndWritesBack) {
    const std::string text = R"({"b":1,"a":[true,null,2.5,"x"],"n":-7,"o":{}})";
    const std::any tree = fw::MiniJson::Parse(text);
    const auto& obj = std::any_cast<const fw::MiniJson::Object&>(tree);
    EXPECT_EQ(obj.Keys(), (std::vector<std::string>{"b", "a", "n", "o"}));
    EXPECT_EQ(std::any_cast<int64_t>(obj.At("b")), 1);
    const auto& arr = std::any_cast<const fw::MiniJson::Array&>(obj.At("a"));
    ASSERT_EQ(arr.size(), 4u);
    EXPECT_TRUE(std::any_cast<bool>(arr[0]));
    EXPECT_FALSE(arr[1].has_value());
    EXPECT_EQ(std::any_cast<double>(arr[2]), 2.5);
    EXPECT_EQ(std::any_cast<std::string>(arr[3]), "x");
    EXPECT_EQ(fw::MiniJson::Write(tree), text);
    EXPECT_THROW(fw::MiniJson::Parse("{"), fw::JsonError);
    // The writer accepts only the types that a parsed tree can hold; a record inside the any is an
    // error.
    EXPECT_THROW(fw::MiniJson::Write(std::any(Reward{})), fw::JsonError);
}

TEST(JsonReaderTest, ErrorsKeepPathBytePositionAndExpectedTypeApart) {
    try {
        JsonReader::FromText<Progress>(R"({"Rewards":[{"id":1},{"id":"x"}]})");
        ADD_FAILURE() << "no error";
    } catch (const fw::JsonError& e) {
        EXPECT_EQ(e.Path(), "Rewards[1].id");
        EXPECT_EQ(e.Expected(), "an integer");
        EXPECT_EQ(e.Found(), "string");
        EXPECT_FALSE(e.IsSyntaxError());
        EXPECT_FALSE(e.IsKeyError());
    }
    try {
        JsonReader::FromText<Progress>("{\"Level\":1,\n]");
        ADD_FAILURE() << "no error";
    } catch (const fw::JsonError& e) {
        EXPECT_TRUE(e.IsSyntaxError());
        // Bytes are counted from 1: the brace is 1, "Level" with its quotes 2 to 8, the colon 9,
        // the digit 10, the comma 11 and the newline 12.
        EXPECT_EQ(e.Byte(), 13u); // the ']' that cannot start a member name
        // A syntax error is located by its byte alone, so the path stays empty.
        EXPECT_TRUE(e.Path().empty());
    }
    for (const char* text : {R"({"Notes":{"x1":"a"}})", R"({"Prices":{"Gold":1}})"}) {
        try {
            JsonReader::FromText<Progress>(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const fw::JsonError& e) {
            // For a bad map key the path stops at the map and the key is given separately, whereas
            // the message text joins them, as in 'Notes.abc'.
            EXPECT_TRUE(e.IsKeyError()) << e.what();
            EXPECT_TRUE(e.Key() == "x1" || e.Key() == "Gold") << e.Key();
            EXPECT_TRUE(e.Path() == "Notes" || e.Path() == "Prices") << e.Path();
        }
    }
}

TEST(JsonWriterTest, BrokenUtf8IsReplacedOnlyWhenAskedSoTheTextReadsBack) {
    // Holds a stray byte, a cut three-byte sequence, an encoded surrogate and an overlong form,
    // with valid characters between and after them.
    const std::string broken = std::string("a\xff") + "中" + "\xe4\xb8" + "\xed\xa0\x80" + "\xc0\xaf" + "é";
    // By default the bytes pass through unchanged, broken ones included.
    EXPECT_EQ(JsonWriter::ToText(broken), "\"" + broken + "\"");

    JsonWriter writer;
    writer.SetReplaceInvalidUtf8(true);
    writer.Write(std::vector<std::string>{broken, "ok 中文 \xf0\x9f\x98\x80"});
    const std::string text = writer.TakeText();
    const std::string r = "\xEF\xBF\xBD";
    // Each bad byte gets its own replacement character: one after the "a", then 2 + 3 + 2 = 7
    // between the two valid characters. The valid four-byte sequence is left alone.
    EXPECT_EQ(text, "[\"a" + r + "中" + r + r + r + r + r + r + r + "é\",\"ok 中文 \xf0\x9f\x98\x80\"]");
    const auto back = JsonReader::FromText<std::vector<std::string>>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1], "ok 中文 \xf0\x9f\x98\x80");
}

} // namespace
} // namespace jsontest
