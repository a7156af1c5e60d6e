// A value read from outside (a table cell, a member name of a scene, a tree, a UI package, an input or
// device script, the game configuration) that a reader's message quotes is cut to 200 characters with
// its length, escaped: one long value cannot make a line of a megabyte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "behavior/TaskRegistry.h"
#include "behavior/TreeAsset.h"
#include "engine/AssetDatabase.h"
#include "engine/ContentError.h"
#include "engine/DeviceInfo.h"
#include "engine/Engine.h"
#include "engine/ScriptedInput.h"
#include "engine/core/Log.h"
#include "framework/DataTable.h"
#include "game/data/DRMusic.h"
#include "game/data/DataTableExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigError.h"
#include "uikit/Package.h"

namespace game {
namespace {

// How a value of 100,000 bytes of one letter and a line break (which the quote escapes) is quoted.
const std::string LongValueQuoted = "\"" + std::string(197, 'x') + "...\" (100001 bytes)";

// What a reader said, thrown or logged.
template <class E> std::string ThrownBy(const std::function<void()>& read) {
    // An exception of a type other than E is not caught here: it leaves the case and fails the
    // whole test. A reader that does not throw gives "no error", which cannot hold the expected
    // quote, so that fails too.
    try {
        read();
    } catch (const E& e) {
        return e.what();
    }
    return "no error";
}

// Seven readers get a value of 100,001 bytes by their own route. Some return the message, some
// throw it and one logs it, so a case turns its route into a plain string and the checks below
// stay the same.
TEST(OutsideValuesQuoted, AQuotedValueIsCutTo200CharactersWithItsLength) {
    engine::MemorySink log;
    engine::ScopedSink scope(log);
    engine::Engine engine{engine::FrameConfig{}, engine::Services{}};
    const bt::TaskRegistry trees;
    struct Case {
        const char* reader;
        std::function<std::string()> message;
    };
    const Case cases[] = {
        {"a table cell",
         [] {
             // The line break here ends the row and is not part of the cell, so the y stands in as
             // byte 100,001 and the expected quote still fits.
             fw::DataTable<DRMusic> table("");
             return DataTableExtension::ParseText(table, "Music",
                                                  "\t1\t\ta\t" + std::string(100000, 'x') + "y\n");
         }},
        {"a scene's member name",
         [&] {
             // In the raw string \n is two characters of JSON, which the parser decodes to one
             // line break: 100,000 + 1 bytes. This reader reports through the log, so the case
             // reads the last line; the empty check comes first because back() needs an element.
             engine.Assets().ParseScene(R"({"format":"scene/1","roots":[{"name":"R",")" +
                                            std::string(100000, 'x') + R"(\n":1}]})",
                                        "Long.scene");
             return log.Lines().empty() ? std::string("nothing logged") : log.Lines().back().text;
         }},
        {"a tree's task type",
         [&] {
             return ThrownBy<engine::ContentError>([&] {
                 bt::TreeAsset::Parse(R"({"format":"bt/1","name":"T","root":{"type":")" +
                                          std::string(100000, 'x') + R"(\n"}})",
                                      "Long.tree", trees);
             });
         }},
        {"a UI package's item type",
         [] {
             return ThrownBy<std::exception>([] {
                 // The two raw literals are joined before the long string is added, so together
                 // they form one opening piece of JSON.
                 uikit::PackageRegistry::Validate(
                     R"({"format":"uipkg/1","name":"P","items":[{"name":"A","type":"component",)"
                     R"("children":[{"name":"b","type":")" +
                         std::string(100000, 'x') + R"(\n"}]}]})",
                     "Long_fui.bytes");
             });
         }},
        {"an input script's member",
         [] {
             engine::ScriptedInput input;
             return input
                 .Parse(R"({"format":"input/1","frames":[],")" + std::string(100000, 'x') + R"(\n":1})",
                        "Long.json")
                 .error;
         }},
        {"a device script's language",
         [] {
             engine::DeviceEnvironment device;
             return engine::DeviceEnvironment::Parse(R"({"format":"device/1","language":")" +
                                                         std::string(100000, 'x') + R"(\n"})",
                                                     "Long.json", device)
                 .error;
         }},
        {"a key of the game configuration",
         [] {
             return ThrownBy<GameConfigError>([] {
                 GameConfigComponent::Parse(R"({"BATTLE_BGM_DICT":{")" + std::string(100000, 'x') +
                                                R"(\n":[]}})",
                                            "GameConfig.json", nullptr);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        // Without this the scene case could read a line left by an earlier case.
        log.Clear();
        const std::string message = c.message();
        EXPECT_NE(message.find(LongValueQuoted), std::string::npos) << message.substr(0, 400);
        // The quote takes 217 characters (202 with its marks, 15 for the length), which leaves
        // room for the file name and the place. A message that quotes the value correctly but also
        // repeats it whole passes the check above and fails here.
        EXPECT_LT(message.size(), 1000u) << message.substr(0, 400);
    }
}

} // namespace
} // namespace game
