// Scene descriptions and prefabs, each object tree then built active into a world of an engine that
// knows every component of the game, so that each component is made, reads its authored fields and
// wakes. Prefabs a scene places are read from the shipped content.
#include <memory>

#include "FuzzTarget.h"
#include "engine/AssetDatabase.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/World.h"
#include "framework/ClassRegistry.h"
#include "framework/ProcedureBase.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/entity/EntityLogic.h"
#include "game/entry/GameRegistration.h"
#include "support/TestPaths.h"

namespace {

struct GameEngine {
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::unique_ptr<engine::Engine> engine;

    GameEngine() {
        engine::Services services;
        services.contentRoot = test_paths::CompiledContent();
        engine = std::make_unique<engine::Engine>(engine::FrameConfig{}, services);
        fw::RegisterFrameworkComponents(engine->Components());
        game::Registries registries{engine->Components(), procedures, entityLogics};
        game::RegisterAll(registries);
    }

    // Builds the tree as authored, its components made and woken, then takes it down again.
    void Build(const engine::ObjectTemplate& root, const char* source) {
        engine::World& world = engine->GetWorld();
        try {
            engine::GameObject& built = world.Instantiate(root, nullptr);
            world.DestroyNow(&built);
        } catch (const engine::ContentError& e) {
            fuzz::ExpectNamed(e.what(), source);
        }
        world.RunCleanup();
    }
};

GameEngine& Shared() {
    static GameEngine instance;
    return instance;
}

} // namespace

FUZZ_TARGET(scene_prefab) {
    GameEngine& game = Shared();
    const std::string_view text = fuzz::Text(data);
    try {
        auto scene = game.engine->Assets().ParseScene(text, "Fuzz.scene");
        for (const engine::ObjectTemplate& root : scene->roots)
            game.Build(root, "Fuzz.scene");
    } catch (const engine::ContentError& e) {
        fuzz::ExpectNamed(e.what(), "Fuzz.scene");
    }
    try {
        auto prefab = game.engine->Assets().ParsePrefab(text, "Fuzz.prefab");
        game.Build(prefab->root, "Fuzz.prefab");
    } catch (const engine::ContentError& e) {
        fuzz::ExpectNamed(e.what(), "Fuzz.prefab");
    }
}
