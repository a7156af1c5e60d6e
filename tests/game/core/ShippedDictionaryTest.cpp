// The shipped start scene reading the compiled localization table, as preload does.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/ClassRegistry.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LocalizationComponent.h"
#include "framework/ProcedureBase.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/events/DictionaryLoadFailedEvent.h"
#include "framework/events/DictionaryLoadedEvent.h"
#include "game/core/AssetUtility.h"
#include "game/core/GameEntry.h"
#include "game/entry/GameRegistration.h"
#include "support/TestPaths.h"

namespace game {
namespace {

// The content root is the compiled output, so the scene and the localization table are read in
// their built form. The data root is a separate directory that the caller creates and removes.
engine::Services CompiledContent(const std::filesystem::path& data) {
    engine::Services s;
    s.contentRoot = test_paths::CompiledContent();
    s.dataRoot = data;
    return s;
}

TEST(ShippedDictionaryTest, TheStartScenesLocalizationReadsTheCompiledTable) {
    // The process id in the directory name keeps test processes that run at the same time out of
    // each other's data.
    const auto data =
        std::filesystem::temp_directory_path() / ("shipped-dictionary-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    {
        // The inner block ends the lives of the engine, the framework and the log before the data
        // directory is deleted. The sink is declared ahead of the engine, so it still collects
        // messages while the engine shuts down.
        engine::MemorySink log;
        engine::ScopedSink sink(log);
        engine::Engine eng(engine::FrameConfig{}, CompiledContent(data));
        // Registration and the framework's two class tables are finished before the scene loads,
        // so the classes are known by the time its components are created. The framework is given
        // plain pointers to both tables, which is why they are declared before it.
        fw::ClassRegistry<fw::ProcedureBase> procedures;
        fw::ClassRegistry<fw::EntityLogic> entityLogics;
        fw::RegisterFrameworkComponents(eng.Components());
        Registries registries{eng.Components(), procedures, entityLogics};
        RegisterAll(registries);
        auto framework = fw::FrameworkEntry::ForEngine(eng);
        framework->SetProcedureRegistry(&procedures);
        framework->SetEntityLogicClasses(&entityLogics);
        auto scene = eng.Assets().LoadScene("Assets/GameMain/Scenes/GameMain.scene");
        eng.GetWorld().LoadScene(*scene);
        // One frame runs between loading the scene and asking GameEntry for its components. The
        // two asserts below end the test if either pointer is still null.
        eng.Frames().Step();

        fw::LocalizationComponent* localization = GameEntry::Localization();
        fw::EventComponent* events = GameEntry::Event();
        ASSERT_NE(localization, nullptr);
        ASSERT_NE(events, nullptr);
        // Both handlers overwrite this one string, so the final check tells success from failure
        // and shows the error text when the read fails. It stays empty if neither event arrives.
        std::string outcome;
        events->Subscribe(fw::DictionaryLoadedEvent::EventId(),
                          fw::EventHandler::Bind(&outcome, "loaded", [&](void*, const fw::GameEventArgs& e) {
                              const auto& loaded = static_cast<const fw::DictionaryLoadedEvent&>(e);
                              // The any_cast needs exactly a std::string and throws
                              // std::bad_any_cast for another type. That is why ReadData below is
                              // given std::string("preload") and not a bare literal.
                              outcome = "loaded " + std::any_cast<std::string>(loaded.UserData);
                          }));
        events->Subscribe(fw::DictionaryLoadFailedEvent::EventId(),
                          fw::EventHandler::Bind(&outcome, "failed", [&](void*, const fw::GameEventArgs& e) {
                              outcome = "failed " +
                                        static_cast<const fw::DictionaryLoadFailedEvent&>(e).ErrorMessage;
                          }));
        localization->SetLanguage(fw::Language::Korean);
        localization->ReadData(AssetUtility::GetLocalizationAsset("Localization"), 0, std::string("preload"));
        // The handlers are subscribed before ReadData, and the result is delivered through the
        // event component within these three frames.
        eng.Frames().StepFrames(3);
        EXPECT_EQ(outcome, "loaded preload");
        EXPECT_EQ(localization->GetString("text_trial_Sure"), "확인");
        // The argument 12 fills the placeholder of the text. A key that is not in the table gives
        // the marker <NoKey> followed by the key, as the next check shows, and no exception.
        EXPECT_EQ(localization->GetString("text_chip_unlock", 12), "플레이어 12레벨에 해금");
        EXPECT_EQ(localization->GetString("text_not_there"), "<NoKey>text_not_there");
    }
    std::filesystem::remove_all(data);
}

} // namespace
} // namespace game
