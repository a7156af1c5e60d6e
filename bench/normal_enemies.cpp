// One frame of N normal zombies (250 to 10,000) chasing the squad on the first chapter's walkable
// area: every zombie's state check, its steering (a path request on the frames its seek interval
// allows), the agents' moves along their paths, and the attack timers of those that reached the squad,
// which circles the middle of the area so that the chase never settles. The whole engine frame is
// timed, as the battle runs it. The throttled frame steers every 5th frame of a zombie, as the shipped
// configuration says; the peer steers every zombie on every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/InstancedAnimationData.h"
#include "engine/core/Log.h"
#include "engine/core/SlotHeap.h"
#include "engine/navigation/NavAgent.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FsmComponent.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimerComponent.h"
#include "game/data/GameConfigComponent.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/NormalEnemyStates.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/IBattleRoleGroup.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/entry/GameRegistration.h"
#include "game/heroes/VOAttributeInfo.h"
#include "support/ZombieClips.h"

#include "BenchBattle.h"
#include "support/TestPaths.h"

namespace {

using namespace game;

nlohmann::json ChapterNavigation() {
    const std::string path =
        std::string(test_paths::SourceContent()) + "/Assets/GameMain/Scenes/Chapter01.scene";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str(), nullptr, false);
    if (!scene.is_object() || !scene.contains("navigation")) {
        std::fprintf(stderr, "normal_enemies: no navigation in %s\n", path.c_str());
        std::exit(1);
    }
    return scene["navigation"];
}

// The bytes the process holds for objects: the general heap's and the objects' heap's slots.
struct Heaps {
    double general = 0.;
    double slots = 0.;
};
Heaps HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    const engine::SlotHeap& slots = engine::SlotHeap::Objects();
    Heaps out;
    out.general = static_cast<double>(info.uordblks + info.hblkhd);
    for (size_t size = engine::SlotHeap::kGrain; size <= engine::SlotHeap::kLargest;
         size += engine::SlotHeap::kGrain)
        out.slots += static_cast<double>(slots.InUse(size) * size);
    return out;
}

struct Chase {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    std::unique_ptr<engine::Engine> engine;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::shared_ptr<fw::FrameworkEntry> framework;
    std::unique_ptr<benchbattle::ChaseServices> chaseServices;
    std::vector<NormalEnemy*> zombies;
    std::mt19937 rng{23};
    // What the zombies took of the heaps from being shown to being born, per zombie: in all, and of it
    // the objects' heap (the world's objects and the data objects) and the general heap (their lists,
    // names and the world's tables of them).
    double bytesPerZombie = 0.;
    double slotBytesPerZombie = 0.;
    double generalBytesPerZombie = 0.;

    Chase(int count, bool throttled) {
        engine::FrameConfig frames;
        frames.step = 1.f / 60.f;
        frames.physicsStep = frames.step;
        engine::Services services;
        services.contentRoot = test_paths::SourceContent();
        services.dataRoot = std::filesystem::temp_directory_path();
        engine = std::make_unique<engine::Engine>(frames, services);
        fw::RegisterFrameworkComponents(engine->Components());
        Registries registries{engine->Components(), procedures, entityLogics};
        RegisterAll(registries);
        framework = fw::FrameworkEntry::ForEngine(*engine);
        framework->SetEntityLogicClasses(&entityLogics);
        engine->Layers().Apply(engine->Assets().LoadScene("Assets/GameMain/Scenes/GameMain.scene")->layers);
        Constant::Layer::Refresh();

        // The first chapter's walkable area.
        engine::SceneTemplate scene;
        scene.name = "Chapter01";
        scene.navigation = ChapterNavigation();
        engine->GetWorld().LoadScene(scene);

        engine::GameObject& root = engine->GetWorld().CreateObject("GameFramework");
        GameEntry::SetEvent(&root.AddComponent<fw::EventComponent>());
        GameEntry::SetResource(&root.AddComponent<fw::ResourceComponent>());
        chaseServices = std::make_unique<benchbattle::ChaseServices>(root, throttled);
        auto& entities = root.AddComponent<fw::EntityComponent>();
        for (const char* group : EntityExtension::Groups)
            entities.AddEntityGroup(group);
        GameEntry::SetEntity(&entities);
        CoroutineManager::Instance();
        BattleEntityDataPoolManager::Instance().Init();
        auto mode = std::make_unique<benchbattle::EnemyMode>(benchbattle::ChaserStats(1e9f, 0.f, 0.f));
        benchbattle::EnemyMode* made = mode.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(mode));
        made->BattleRoleGroup()->CreateRole({}, 1, {});
        auto* manager = static_cast<BattleEnemyManagerBase*>(BattleManager::Instance().BattleEnemyManager());

        const Heaps heapBefore = HeapBytes();
        const std::vector<int> ids = benchbattle::ShowZombies(count, 19.f, 100.f, rng);
        engine->Frames().StepFrames(2);
        for (int id : ids)
            if (fw::Entity* entity = entities.GetEntity(id))
                if (auto* zombie = dynamic_cast<NormalEnemy*>(entity->Logic())) {
                    manager->AddEnemy(zombie);
                    zombies.push_back(zombie);
                }
        engine->Frames().StepFrames(2); // born
        for (NormalEnemy* zombie : zombies)
            benchbattle::ChapterSensing(*zombie);
        const Heaps heapAfter = HeapBytes();
        slotBytesPerZombie = (heapAfter.slots - heapBefore.slots) / static_cast<double>(count);
        generalBytesPerZombie = (heapAfter.general - heapBefore.general) / static_cast<double>(count);
        bytesPerZombie = slotBytesPerZombie + generalBytesPerZombie;
        const size_t born =
            static_cast<size_t>(std::count_if(zombies.begin(), zombies.end(), [](NormalEnemy* z) {
                return z->IsBorn && z->StateMachine() != nullptr && z->Agent() != nullptr &&
                       z->Agent()->IsOnArea();
            }));
        if (zombies.size() != static_cast<size_t>(count) || born != zombies.size() ||
            BattleManager::Instance().GetMainRole() == nullptr) {
            for (const auto& line : log.Lines())
                if (line.level >= engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", line.text.c_str());
            std::fprintf(stderr, "normal_enemies: the chase did not come up (%zu shown, %zu born of %d)\n",
                         zombies.size(), born, count);
            if (!zombies.empty())
                std::fprintf(stderr, "first: born %d, machine %d, agent %d, on area %d\n", zombies[0]->IsBorn,
                             zombies[0]->StateMachine() != nullptr, zombies[0]->Agent() != nullptr,
                             zombies[0]->Agent() != nullptr && zombies[0]->Agent()->IsOnArea());
            std::exit(1);
        }
    }
    ~Chase() {
        BattleManager::Instance().ClearBattle();
        BattleEntityDataPoolManager::Instance().Clear();
        chaseServices.reset();
        GameEntry::SetEvent(nullptr);
        GameEntry::SetResource(nullptr);
        GameEntry::SetEntity(nullptr);
    }

    // The squad walks a circle of 12 m round the middle at 4 m/s.
    void MoveSquad(int frame) {
        const float angle = static_cast<float>(frame) * (4.f / 12.f) / 60.f;
        BattleManager::Instance().GetMainRole()->CachedTransform().SetPosition(
            {12.f * std::cos(angle), 0.f, 12.f * std::sin(angle)});
    }

    // The zombies in each state, for the counters.
    std::array<int, 7> States() const {
        std::array<int, 7> out{};
        for (NormalEnemy* zombie : zombies)
            ++out[static_cast<size_t>(zombie->currentState)];
        return out;
    }
};

void ChaseFrame(benchmark::State& state, bool throttled) {
    Chase chase(static_cast<int>(state.range(0)), throttled);
    auto& frames = chase.engine->Frames();
    int frame = 0;
    // A few seconds of chase first, so the zombies spread over the states they keep.
    for (; frame < 180; ++frame) {
        chase.MoveSquad(frame);
        frames.Step();
    }
    benchbattle::TimeFrames(state, [&] {
        chase.MoveSquad(frame++);
        return benchbattle::SecondsOf([&] { frames.Step(); });
    });
    const auto states = chase.States();
    state.counters["seek"] = states[static_cast<size_t>(EnemyState::EnemySeek)];
    state.counters["wander"] = states[static_cast<size_t>(EnemyState::EnemyWanderToTarget)];
    state.counters["attack"] = states[static_cast<size_t>(EnemyState::EnemyAttack)];
    state.counters["bytes_per_zombie"] = chase.bytesPerZombie;
    state.counters["object_heap_bytes"] = chase.slotBytesPerZombie;
    state.counters["general_heap_bytes"] = chase.generalBytesPerZombie;
}

void BM_NormalEnemies_Throttled(benchmark::State& state) {
    ChaseFrame(state, true);
}
void BM_NormalEnemies_EveryFrame(benchmark::State& state) {
    ChaseFrame(state, false);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(250)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->UseManualTime()->Iterations(300)->Unit(
        benchmark::kMicrosecond);
}

BENCHMARK(BM_NormalEnemies_Throttled)->Apply(Sizes);
BENCHMARK(BM_NormalEnemies_EveryFrame)->Apply(Sizes);

} // namespace
