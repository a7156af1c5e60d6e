/*
 * Checks how fw::LocalizationComponent stores, formats and loads dictionary texts. The plain tests
 * use a bare component, while the fixture writes word files to a temporary directory and puts
 * event, resource and localization components on one object of a running engine. There a read
 * starts in ReadData, passes through the resource component and reaches LineHelper, which adds the
 * keys one by one. The outcome comes back as an event, and the fixture's handlers turn it into a
 * line in outcomes. Nothing arrives until frames are stepped, so the checks on outcomes follow
 * StepFrames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LocalizationComponent.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "framework/events/DictionaryLoadFailedEvent.h"
#include "framework/events/DictionaryLoadedEvent.h"
#include "support/ContentServices.h"

namespace {

// Reads "key=value" lines.
class LineHelper : public fw::LocalizationHelperBase {
public:
    using fw::LocalizationHelperBase::ParseData;
    // Cuts one line per pass and splits it at its first '=', so a value may itself contain that
    // sign. With "a=A\nb=B" the first pass takes [0, 3) and moves pos to 4, the second takes [4,
    // 7) and moves pos to 8, which ends the loop. A false result stops the parse at once, and the
    // keys added by earlier lines are not taken back here.
    bool ParseData(fw::LocalizationComponent& localization, std::string_view text, const std::any&) override {
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            // The last line may have no newline, and then it runs to the end of the text.
            if (end == std::string_view::npos) end = text.size();
            const std::string_view line = text.substr(pos, end - pos);
            const size_t eq = line.find('=');
            // A blank line between two entries has no '=' and fails here too. A single newline at
            // the very end is fine, because pos then equals the size and the loop stops.
            if (eq == std::string_view::npos) return false;
            // AddRawString refuses empty and repeated keys, so a line such as "=x" or a second
            // "a=..." fails the whole read.
            if (!localization.AddRawString(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1))))
                return false;
            pos = end + 1;
        }
        // Empty text never enters the loop and counts as a successful read of no keys.
        return true;
    }
};

TEST(LocalizationComponentTest, KeysAreAddedOnceAndMissingOnesArePlaceholders) {
    fw::LocalizationComponent localization;
    EXPECT_TRUE(localization.AddRawString("text_ok", "OK"));
    // The refused second add must leave the first value in place, which the "OK" check below
    // confirms.
    EXPECT_FALSE(localization.AddRawString("text_ok", "Again"));
    EXPECT_FALSE(localization.AddRawString("", "empty key"));
    EXPECT_EQ(localization.GetString("text_ok"), "OK");
    // A missing key is made visible by the prefix, with or without arguments, while GetRawString
    // answers with an empty string.
    EXPECT_EQ(localization.GetString("text_none"), "<NoKey>text_none");
    EXPECT_EQ(localization.GetString("text_none", 5), "<NoKey>text_none");
    EXPECT_EQ(localization.GetRawString("text_none"), "");
    EXPECT_TRUE(localization.RemoveRawString("text_ok"));
    EXPECT_FALSE(localization.HasRawString("text_ok"));
    EXPECT_EQ(localization.DictionaryCount(), 0);
}

TEST(LocalizationComponentTest, TextsFormatTheirArgumentsOrStandAsTheyAre) {
    engine::MemorySink log;
    // Routes log output into the memory sink, so the warning can be counted at the end.
    engine::ScopedSink sink(log);
    fw::LocalizationComponent localization;
    localization.AddRawString("level", "等级 {0}/{1}");
    // The second brace is never closed, so formatting fails. GetString then returns the text
    // untouched and logs a warning instead of throwing.
    localization.AddRawString("broken", "{0} of {1");
    EXPECT_EQ(localization.GetString("level", 3, 10), "等级 3/10");
    // Without arguments the text is not formatted at all, so its placeholders stay.
    EXPECT_EQ(localization.GetString("level"), "等级 {0}/{1}");
    EXPECT_EQ(localization.GetString("broken", 1), "{0} of {1");
    // The single warning belongs to the broken text. The call without arguments adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST(LocalizationComponentTest, TheLanguageIsTheOneSetElseTheDevices) {
    fw::LocalizationComponent localization;
    // The device language differs between machines, so the default is compared with
    // SystemLanguage() and not with a fixed language.
    EXPECT_EQ(localization.Language(), fw::LocalizationComponent::SystemLanguage());
    localization.SetLanguage(fw::Language::Korean);
    EXPECT_EQ(localization.Language(), fw::Language::Korean);
    // Pins the numbers behind the enumerators, which would shift if a new one were inserted before
    // them.
    EXPECT_EQ(static_cast<int>(fw::Language::ChineseSimplified), 8);
    EXPECT_EQ(static_cast<int>(fw::Language::ChineseTraditional), 9);
    EXPECT_EQ(static_cast<int>(fw::Language::English), 14);
    EXPECT_EQ(static_cast<int>(fw::Language::Korean), 28);
}

class LocalizationReadTest : public ::testing::Test {
protected:
    static std::filesystem::path MakeContent() {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        auto dir = std::filesystem::temp_directory_path() / ("fw-localization-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Assets/GameMain/Configs");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the engine is built on the directory.
        std::ofstream(dir / "Assets/GameMain/Configs/Words.txt") << "a=A\nb=B";
        std::ofstream(dir / "Assets/GameMain/Configs/Bad.txt") << "no equals sign";
        return dir;
    }
    void SetUp() override {
        fw::RegisterFrameworkComponents(eng.Components());
        entry = fw::FrameworkEntry::ForEngine(eng);
        eng.GetWorld().CreateScene("GameMain");
        auto& root = eng.GetWorld().CreateObject("GameFramework");
        events = &root.AddComponent<fw::EventComponent>();
        root.AddComponent<fw::ResourceComponent>();
        localization = &root.AddComponent<fw::LocalizationComponent>();
        // Must be set before the first read, since the loaded text is handed to this helper for
        // parsing.
        localization->SetHelper(std::make_unique<LineHelper>());
        // The cast in the handler is valid because the subscription is for the id of this one
        // event class.
        events->Subscribe(fw::DictionaryLoadedEvent::EventId(),
                          fw::EventHandler::Bind(this, "loaded", [this](void*, const fw::GameEventArgs& e) {
                              outcomes.push_back(
                                  "loaded " +
                                  static_cast<const fw::DictionaryLoadedEvent&>(e).DictionaryAssetName);
                          }));
        // Keeps the error message as well, so that a file that cannot be parsed and one that is
        // missing can be told apart.
        events->Subscribe(fw::DictionaryLoadFailedEvent::EventId(),
                          fw::EventHandler::Bind(this, "failed", [this](void*, const fw::GameEventArgs& e) {
                              const auto& failed = static_cast<const fw::DictionaryLoadFailedEvent&>(e);
                              outcomes.push_back("failed " + failed.DictionaryAssetName + ": " +
                                                 failed.ErrorMessage);
                          }));
    }
    void TearDown() override { std::filesystem::remove_all(content); }

    engine::MemorySink log;
    // Refers to log and is therefore declared after it, which also means it is destroyed first.
    engine::ScopedSink sink{log};
    std::filesystem::path content = MakeContent();
    // Built from content, so it has to stay below that member: members are initialized in order of
    // declaration.
    engine::Engine eng{engine::FrameConfig{}, test_support::At(content)};
    std::shared_ptr<fw::FrameworkEntry> entry;
    fw::EventComponent* events = nullptr;
    fw::LocalizationComponent* localization = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(LocalizationReadTest, ReadDataLoadsThroughTheResourcesAndAnnouncesTheOutcome) {
    localization->ReadData("Assets/GameMain/Configs/Words.txt");
    localization->ReadData("Assets/GameMain/Configs/Bad.txt");
    localization->ReadData("Assets/GameMain/Configs/Missing.txt");
    // ReadData only starts the loads; no key is added inside the calls.
    EXPECT_EQ(localization->DictionaryCount(), 0);
    eng.Frames().StepFrames(3);
    EXPECT_EQ(localization->GetString("b"), "B");
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0], "loaded Assets/GameMain/Configs/Words.txt");
    // The file holds no '=', so LineHelper returns false, and that becomes this failure message.
    EXPECT_EQ(outcomes[1],
              "failed Assets/GameMain/Configs/Bad.txt: Load dictionary failure in dictionary helper, "
              "asset name 'Assets/GameMain/Configs/Bad.txt'.");
    EXPECT_NE(outcomes[2].find("asset not found: Assets/GameMain/Configs/Missing.txt"), std::string::npos)
        << outcomes[2];
}

} // namespace
