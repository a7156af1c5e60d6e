/*
 * Builds a complete engine for each harness object and puts on it one root object whose prefab is
 * assembled in memory as JSON. The constructor registers the component classes, instantiates that
 * root, lets GameEntry find the components, and then loads the form table and the packages through
 * them. Files come from the source content rather than the compiled content. Tests move the game
 * on with Step, and the destructor puts the process-wide exception policy back to Log.
 */
#pragma once
// A headless game with the shipped UI content: the framework components the forms use on one root
// object (the UI groups of the start scene), the form table from the shipped rows, and every UI package
// of the shipped package list registered. Strict lookup is on: a descriptor that drifts from the code
// fails the test.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "framework/ClassRegistry.h"
#include "framework/DataTableComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ProcedureBase.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/UIComponent.h"
#include "game/core/GameEntry.h"
#include "game/data/DRUIForm.h"
#include "game/data/DataTableExtension.h"
#include "game/entry/FGuiComponent.h"
#include "game/entry/GameRegistration.h"
#include "game/ui/FGuiForm.h"
#include "game/ui/FguiDescDataLoadSuccessEventArgs.h"
#include "support/TestPaths.h"
#include "tween/TweenManager.h"
#include "uikit/Stage.h"

namespace game::uitest {

// A file that can't be opened gives an empty string, not an error here; callers that parse the
// result as JSON then throw on it.
inline std::string ReadSourceContent(const std::string& asset) {
    std::ifstream in(std::filesystem::path(test_paths::SourceContent()) / asset, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The scene block of the start scene's UI component, so the tests use the shipped groups.
inline nlohmann::json ShippedUIComponentFields() {
    // Only the first root object of the scene is searched. A UIComponent without fields, or no
    // UIComponent at all, gives an empty object.
    auto scene = nlohmann::json::parse(ReadSourceContent("Assets/GameMain/Scenes/GameMain.scene"));
    for (const auto& c : scene["roots"][0]["components"])
        if (c["type"] == "UIComponent") return c.value("fields", nlohmann::json::object());
    return nlohmann::json::object();
}

// The process id keeps parallel test programs apart and the counter keeps harnesses within one
// program apart: in process 4242 the second call gives "ui-test-4242-1". Removing the folder first
// clears what an earlier process with the same id may have left.
inline std::filesystem::path FreshDataFolder() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("ui-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct UIHarness {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    // Must stay declared before the engine, whose initializer reads this path; members are
    // initialized in declaration order.
    std::filesystem::path data = FreshDataFolder();
    engine::Engine engine{engine::FrameConfig{}, [this] {
                              engine::Services s;
                              s.contentRoot = test_paths::SourceContent();
                              s.dataRoot = data;
                              return s;
                          }()};
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::shared_ptr<fw::FrameworkEntry> framework;
    // Declared after the engine it attaches to, so it is destroyed before it.
    tween::TweenManager tweens;
    engine::GameObject* root = nullptr;
    fw::UIComponent* ui = nullptr;
    fw::EventComponent* events = nullptr;
    uikit::Stage* stage = nullptr;

    explicit UIHarness(bool loadTable = true, bool registerPackages = true) {
        // With this policy an exception is rethrown instead of ending as a log entry. It holds for
        // the whole process until the destructor resets it.
        engine::SetExceptionPolicy(engine::ExceptionPolicy::Rethrow);
        fw::RegisterFrameworkComponents(engine.Components());
        // Registration has to come before the root is instantiated, because the prefab names its
        // components by type string.
        Registries registries{engine.Components(), procedures, entityLogics};
        RegisterAll(registries);
        framework = fw::FrameworkEntry::ForEngine(engine);
        // The start scene's layer table: form prefabs name their layers.
        engine.Layers().Apply(engine.Assets().LoadScene("Assets/GameMain/Scenes/GameMain.scene")->layers);
        tweens.Attach(engine);
        stage = uikit::Stage::ForEngine(engine).get();

        nlohmann::json rootJson = {{"name", "GameFramework"}, {"components", nlohmann::json::array()}};
        for (const char* type :
             {"BaseComponent", "DataTableComponent", "EventComponent", "ResourceComponent",
              "GameMain.CameraComponent", "GameMain.GameTimerComponent", "GameMain.FGuiComponent"})
            rootJson["components"].push_back({{"type", type}});
        rootJson["components"].push_back({{"type", "UIComponent"}, {"fields", ShippedUIComponentFields()}});
        nlohmann::json prefab = {{"format", "prefab/1"}, {"root", rootJson}};
        auto tmpl = engine.Assets().ParsePrefab(prefab.dump(), "UIHarness.prefab");
        root = &engine.GetWorld().Instantiate(tmpl->root);
        // These calls follow the instantiation because the components must exist by then; the
        // pointers read from GameEntry below depend on them.
        GameEntry::InitBuiltinComponents();
        GameEntry::InitCustomComponents();
        ui = GameEntry::UI();
        events = GameEntry::Event();
        // Pass false to leave the table uncreated, so that a test can call LoadFormTable with rows
        // of its own.
        if (loadTable) LoadFormTable(ReadSourceContent("Assets/GameMain/Configs/DataTables/UIForm.txt"));
        if (registerPackages) RegisterShippedPackages();
        stage->SetStrictLookup(true);
    }
    ~UIHarness() {
        // The captured log is printed only when the current test has failed, which keeps passing
        // runs quiet.
        if (::testing::Test::HasFailure())
            for (const auto& line : log.Lines())
                std::cerr << engine::LogLevelName(line.level) << ": " << line.text << "\n";
        engine::SetExceptionPolicy(engine::ExceptionPolicy::Log);
        FGuiForm::SetUIFlashRestart(nullptr);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(data, ec);
    }

    // Writes a file into the data folder's resource copy, which loads prefer over the shipped content.
    void WriteResource(const std::string& asset, const std::string& text) {
        // The asset keeps its full relative path: "Assets/A.txt" lands in resources/Assets/A.txt
        // under the data folder. Write it before the asset is loaded.
        auto path = data / "resources" / asset;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    void LoadFormTable(const std::string& text) {
        auto* table = GameEntry::DataTable()->CreateTable<DRUIForm>();
        std::string error = DataTableExtension::ParseText(*table, "UIForm", text);
        // ASSERT_TRUE returns from this function alone, so the constructor carries on after a
        // parse error with the failure recorded.
        ASSERT_TRUE(error.empty()) << error;
    }

    void RegisterShippedPackages() {
        auto list =
            nlohmann::json::parse(ReadSourceContent("Assets/GameMain/Configs/FGUIPackageListConfig.json"));
        for (const auto& name : list)
            GameEntry::FGUI()->LoadFguiDescData(name.get<std::string>());
        // All descriptor loads are requested first and get two frames to complete before the
        // second loop adds the packages.
        Step(2);
        for (const auto& name : list)
            GameEntry::FGUI()->AddPackage(name.get<std::string>());
    }

    void Step(int frames = 1) { engine.Frames().StepFrames(frames); }
};

} // namespace game::uitest
