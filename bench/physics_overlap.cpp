// A sphere query among 2,000 colliders spread over a battle field: the grid broad phase against a
// scan of every collider, on the same scene in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

struct Field {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Vector3> probes;

    Field() {
        engine = std::make_unique<engine::Engine>(engine::FrameConfig{}, engine::Services{});
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-100.f, 100.f);
        for (int i = 0; i < 2000; ++i) {
            auto& go = engine->GetWorld().CreateObject("enemy");
            go.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            go.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        }
        for (int i = 0; i < 256; ++i)
            probes.push_back({pos(rng), 0.f, pos(rng)});
    }
};

void Query(benchmark::State& state, bool grid) {
    Field field;
    auto& physics = engine::Physics::Of(*field.engine);
    physics.SetUseGrid(grid);
    std::array<engine::Collider*, 100> buffer{};
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        found += physics.OverlapSphere(field.probes[i++ % field.probes.size()], 5.f, buffer);
        benchmark::DoNotOptimize(buffer);
    }
    benchmark::DoNotOptimize(found);
    state.counters["colliders"] = physics.ColliderCount();
}

void BM_SphereQueryGrid(benchmark::State& state) {
    Query(state, true);
}
void BM_SphereQueryFullScan(benchmark::State& state) {
    Query(state, false);
}

// What the grid costs to bring up to date, once per frame phase that queries, with every collider
// moved a little since the last time.
void BM_GridSyncAfterSmallMoves(benchmark::State& state) {
    Field field;
    auto& physics = engine::Physics::Of(*field.engine);
    std::vector<engine::Transform*> moving;
    for (auto* c : field.engine->GetWorld().FindAll<engine::SphereCollider>())
        moving.push_back(&c->GetTransform());
    float step = 0.01f;
    for (auto _ : state) {
        for (auto* t : moving)
            t->Translate({step, 0.f, 0.f}, engine::Space::World);
        step = -step;
        physics.SyncTransforms();
    }
}

} // namespace

BENCHMARK(BM_SphereQueryGrid);
BENCHMARK(BM_SphereQueryFullScan);
BENCHMARK(BM_GridSyncAfterSmallMoves);
