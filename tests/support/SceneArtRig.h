#pragma once
// A fresh engine over the shipped content with the start scene's layer names, for the scene components
// that only need the engine: a main camera, objects made on the fly, and frames stepped at a fixed step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AssetDatabase.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/base/Registries.h"
#include "game/entry/GameRegistration.h"
#include "support/TestPaths.h"

namespace game::sceneart {

struct SceneArtRig {
    explicit SceneArtRig(float frameStep = 1.f / 60.f)
        : step(frameStep), engine(Config(frameStep), Services()) {
        // The game's components, by the names scenes give them.
        Registries registries{engine.Components(), procedures, entityLogics};
        RegisterAll(registries);
        engine.Layers().Apply(StartSceneLayers());
        engine.GetWorld().CreateScene("Test");
    }

    // The layer names, tags and collision matrix of the start scene (its components are not made).
    static engine::LayerSettings StartSceneLayers() {
        std::ifstream in(std::string(test_paths::SourceContent()) + "/Assets/GameMain/Scenes/GameMain.scene");
        const nlohmann::json scene = nlohmann::json::parse(in);
        engine::LayerSettings settings;
        for (size_t i = 0; i < settings.names.size() && i < scene.at("layers").size(); ++i)
            settings.names[i] = scene.at("layers")[i].get<std::string>();
        settings.tags = scene.at("tags").get<std::vector<std::string>>();
        for (size_t i = 0; i < settings.matrix.size() && i < scene.at("layerMatrix").size(); ++i)
            settings.matrix[i] = scene.at("layerMatrix")[i].get<uint32_t>();
        settings.present = true;
        return settings;
    }

    static engine::FrameConfig Config(float step) {
        engine::FrameConfig config;
        config.step = step;
        config.physicsStep = step;
        config.maxStep = 1.f;
        return config;
    }
    static engine::Services Services() {
        engine::Services s;
        s.contentRoot = test_paths::SourceContent();
        s.dataRoot = std::filesystem::temp_directory_path();
        return s;
    }

    engine::GameObject& Make(const std::string& name, const engine::Vector3& at = {},
                             engine::GameObject* parent = nullptr) {
        engine::GameObject& go =
            engine.GetWorld().CreateObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
        go.GetTransform().SetPosition(at);
        return go;
    }
    engine::Camera& MainCamera(const engine::Vector3& at = {0.f, 10.f, -10.f}) {
        auto& camera = Make("Main Camera", at).AddComponent<engine::Camera>();
        camera.SetMain(true);
        return camera;
    }
    void Step(int frames = 1) { engine.Frames().StepFrames(frames); }
    // Steps until done() holds; the frames it took, or -1 after maxFrames.
    template <class F> int StepUntil(F&& done, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (done()) return frame;
        }
        return -1;
    }
    float Seconds(int frames) const { return static_cast<float>(frames) * step; }

    float step;
    engine::Engine engine;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
};

} // namespace game::sceneart
