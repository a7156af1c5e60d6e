// Outside JSON text becomes a value whole or not at all: syntax errors, numbers beyond a double and
// nesting past the limit are refused with the byte position, and error messages quote a value only
// up to their limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FaultLines.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

using engine::FaultLines;
using engine::JsonText;
using engine::JsonTextError;
using engine::LogLevel;
using engine::MemorySink;
using engine::ScopedSink;

namespace {

// Builds brackets with nothing inside: a depth of 2 gives [[]].
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<size_t>(depth), open) + std::string(static_cast<size_t>(depth), close);
}

// Each level adds five bytes before the innermost 0: a depth of 2 gives {"a":{"a":0}}.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    text += "0";
    return text + std::string(static_cast<size_t>(depth), '}');
}

size_t ByteOfError(std::string_view text) {
    try {
        JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        return e.Byte();
    }
    ADD_FAILURE() << "accepted: " << text.substr(0, 60);
    // Positions count from 1, so 0 cannot equal one that a caller expects.
    return 0;
}

TEST(JsonText, NestingUpToTheLimitIsReadAndOneLevelMoreIsRefusedAtItsBracket) {
    EXPECT_NO_THROW(JsonText::Parse(Nested(JsonText::MaxDepth)));
    EXPECT_NO_THROW(JsonText::ParseOrdered(NestedObjects(JsonText::MaxDepth)));
    // In a run of opening brackets the position equals the depth, so the first one refused is byte
    // MaxDepth + 1. For objects, 512 levels of five bytes take up 2560 bytes, and the brace
    // refused is byte 2561.
    EXPECT_EQ(ByteOfError(Nested(JsonText::MaxDepth + 1)), static_cast<size_t>(JsonText::MaxDepth + 1));
    EXPECT_EQ(ByteOfError(NestedObjects(JsonText::MaxDepth + 1)), 5u * JsonText::MaxDepth + 1);
    try {
        JsonText::ParseOrdered(Nested(100000));
        ADD_FAILURE() << "a value nested 100,000 deep was accepted";
    } catch (const JsonTextError& e) {
        EXPECT_NE(std::string(e.what()).find("deeper than 512"), std::string::npos) << e.what();
    }
}

TEST(JsonText, BracketsInsideTextsDoNotCountAsNesting) {
    // The escaped quote stands between the two runs on purpose: a scan that took it for the end of
    // the text would count the 1000 braces after it as nesting. The value is 1000 + 1 + 1000
    // characters long.
    const std::string text = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    EXPECT_EQ(JsonText::Parse(text).at(0).get<std::string>().size(), 2001u);
}

TEST(JsonText, SyntaxErrorsAndNumbersBeyondADoubleAreRefusedWithTheirPosition) {
    // The position is where the parser stopped: the bad byte, or the end of the number.
    const struct {
        const char* text;
        // Both ends are included. A stray comma has one exact byte, while an overflowing number
        // may be reported anywhere from its first character to the byte just after it: in
        // {"a":1e400} the number starts at 6 and the closing brace is 11.
        size_t first, last;
        const char* reason;
    } cases[] = {
        {R"({"a":1,,})", 8, 8, "syntax error"},
        {R"({"a":1e400})", 6, 11, "number overflow parsing '1e400'"},
        {R"([1, -1e400])", 5, 11, "number overflow parsing '-1e400'"},
        {"", 1, 1, "unexpected end of input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonText::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonTextError& e) {
            EXPECT_GE(e.Byte(), c.first);
            EXPECT_LE(e.Byte(), c.last);
            EXPECT_NE(std::string(e.what()).find("invalid JSON at byte " + std::to_string(e.Byte())),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(JsonText, AnErrorQuotesAtMostItsLimitOfTheText) {
    // The text is never closed, so the parser has read all 100,000 characters as one token when it
    // fails, and the error would otherwise repeat them all.
    const std::string longToken = "[\"" + std::string(100000, 'x');
    try {
        JsonText::Parse(longToken);
        ADD_FAILURE() << "accepted";
    } catch (const JsonTextError& e) {
        // The 40 extra bytes leave room for the fixed words and the position around the quoted
        // part.
        EXPECT_LE(std::string(e.what()).size(), JsonText::ShownLength + 40);
    }
}

TEST(JsonText, ShownValuesAreCutAtTheLimit) {
    EXPECT_EQ(JsonText::Shown(nlohmann::json::parse(R"({"a":[1,2.5,"x"]})")), R"({"a":[1,2.5,"x"]})");
    const std::string longText = JsonText::Shown(nlohmann::json(std::string(100000, 'y')));
    // The three dots count towards the limit, so a cut value is exactly ShownLength long.
    EXPECT_EQ(longText.size(), JsonText::ShownLength);
    EXPECT_EQ(longText.substr(longText.size() - 3), "...");
    nlohmann::json wide = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i)
        wide.push_back(i);
    EXPECT_EQ(JsonText::Shown(wide).size(), JsonText::ShownLength);
    // The deepest value that parses must also be printable, and its brackets alone exceed the
    // limit.
    EXPECT_EQ(JsonText::Shown(JsonText::ParseOrdered(Nested(JsonText::MaxDepth))).size(),
              JsonText::ShownLength);
    // Bytes that are not UTF-8 show as the replacement character rather than failing the message.
    EXPECT_EQ(JsonText::Shown(nlohmann::json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
    // A cut never splits a character.
    const std::string chinese = JsonText::Cut(std::string(300, 'a').replace(196, 3, "\xE4\xB8\xAD"));
    // The three-byte character fills offsets 196 to 198 and the cut falls inside it, so all of it
    // is dropped and the result is shorter than the limit.
    EXPECT_EQ(chinese, std::string(196, 'a') + "...");
}

TEST(JsonText, NumbersAreTakenOnlyWithinTheirType) {
    using nlohmann::json;
    EXPECT_EQ(JsonText::Integer(json(5), 0, 31), 5);
    EXPECT_EQ(JsonText::Integer(json(32), 0, 31), std::nullopt);
    EXPECT_EQ(JsonText::Integer(json(-1), 0, 31), std::nullopt);
    // Converted to a signed 64-bit number this would turn into -1 and pass the range check, so the
    // sign of the stored type has to be looked at first.
    EXPECT_EQ(JsonText::Integer(json(UINT64_MAX), INT64_MIN, INT64_MAX), std::nullopt);
    // The bounds are included, and an unsigned value above the signed 32-bit maximum is kept
    // whole.
    EXPECT_EQ(JsonText::Integer(json(4294967295u), INT32_MIN, UINT32_MAX), 4294967295);
    EXPECT_EQ(JsonText::Integer(json(1e30), INT32_MIN, INT32_MAX), std::nullopt);
    // A number written with a fraction is refused even when it is whole; nothing is rounded or
    // converted to fit.
    EXPECT_EQ(JsonText::Integer(json(3.0), 0, 31), std::nullopt);
    EXPECT_EQ(JsonText::Integer(json("3"), 0, 31), std::nullopt);
    EXPECT_EQ(JsonText::Float(json(0.5)), 0.5f);
    EXPECT_EQ(JsonText::Float(json(7)), 7.f);
    // This fits a double but not a float, whose largest value is about 3.4e38. It is refused
    // rather than turned into infinity, and so is the negative value below.
    EXPECT_EQ(JsonText::Float(json(1e300)), std::nullopt);
    EXPECT_EQ(JsonText::Float(json(-1e39)), std::nullopt);
    EXPECT_EQ(JsonText::Float(json(true)), std::nullopt);
}

TEST(JsonText, OutsideTextIsQuotedEscapedAndCutWithItsLength) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // Complete UTF-8 characters pass through unchanged. In the last row \xe4\xb8 is the start of a
    // three-byte character with its end missing, so each of its bytes is escaped singly, as are
    // the lone \xff and the control character.
    const Case cases[] = {
        {"English", "\"English\""},
        {"中文", "\"中文\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\nbreak\t", "\"line\\nbreak\\t\""},
        {std::string("bad\xff\xe4\xb8 end\x01", 11), "\"bad\\xff\\xe4\\xb8 end\\x01\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonText::Quoted(c.text), c.quoted) << c.text;
    const std::string huge(1000099, 'x');
    const std::string quoted = JsonText::Quoted(huge);
    // The limit covers the kept text and its dots, while the quotes and the length come on top.
    // The length given is that of the whole text, not of the part shown.
    EXPECT_EQ(quoted, "\"" + std::string(JsonText::ShownLength - 3, 'x') + "...\" (1000099 bytes)");
    // A syntax error quotes what it read escaped: the message is well-formed UTF-8 whatever the text held.
    try {
        JsonText::Parse(std::string("{\"a\":\xff\xfe}"));
        ADD_FAILURE() << "accepted";
    } catch (const JsonTextError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.find('\xff'), std::string::npos) << what;
        EXPECT_NE(what.find("\\xff"), std::string::npos) << what;
    }
}

TEST(FaultLines, TheFirstFewFaultsAreLoggedAndTheRestCountedInOneLine) {
    // The counts lie around the limit: none, a few, exactly the limit, one past it, and far past
    // it.
    for (const size_t faults :
         {size_t{0}, size_t{3}, FaultLines::Shown, FaultLines::Shown + 1, size_t{300000}}) {
        MemorySink log;
        {
            ScopedSink sink(log);
            // Declared after the sink scope, so it is destroyed first: the closing line with the
            // remaining count is written at the end of its life and still has to reach the log,
            // which is checked only after the block.
            FaultLines lines(LogLevel::Error, "and {0} more");
            for (size_t i = 0; i < faults; ++i)
                lines.Add("fault " + std::to_string(i));
            EXPECT_EQ(lines.Count(), faults);
        }
        // At exactly the limit there is no closing line. One fault more adds "and 1 more", and
        // 300,000 faults produce no more lines than that.
        const size_t shown = std::min(faults, FaultLines::Shown);
        EXPECT_EQ(log.Count(LogLevel::Error), faults > FaultLines::Shown ? shown + 1 : shown) << faults;
        if (faults > FaultLines::Shown) {
            EXPECT_TRUE(log.Contains("and " + std::to_string(faults - FaultLines::Shown) + " more"))
                << faults;
        }
    }
}

} // namespace
