// Collider queries on battle fields of 500 to 32,000 colliders at one density (2,000 on 200 m by
// 200 m): sphere overlaps, nearest-hit rays and every-hit rays, each through the grid broad phase
// and through a scan of every collider, on the same scene in the same run; and what it costs to
// bring the grid up to date after small moves, and to file every collider afresh.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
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

struct Probe {
    engine::Vector3 point;
    engine::Vector3 direction;
};

struct Field {
    std::unique_ptr<engine::Engine> engine;
    std::vector<Probe> probes;
    std::vector<engine::Transform*> moving;

    explicit Field(int colliders) {
        engine = std::make_unique<engine::Engine>(engine::FrameConfig{}, engine::Services{});
        float half = 100.f * std::sqrt(static_cast<float>(colliders) / 2000.f);
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-half, half), angle(0.f, 6.2831853f);
        for (int i = 0; i < colliders; ++i) {
            auto& go = engine->GetWorld().CreateObject("enemy");
            go.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            go.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            moving.push_back(&go.GetTransform());
        }
        for (int i = 0; i < 256; ++i) {
            float a = angle(rng);
            probes.push_back({{pos(rng), 0.f, pos(rng)}, {std::cos(a), 0.f, std::sin(a)}});
        }
    }
};

void Finish(benchmark::State& state, engine::Physics& physics) {
    state.counters["colliders"] = physics.ColliderCount();
}

// Runs the query on the probes in turn, through the grid or through a scan of every collider.
template <class Query> void Measure(benchmark::State& state, bool grid, Query query) {
    Field field(static_cast<int>(state.range(0)));
    auto& physics = engine::Physics::Of(*field.engine);
    physics.SetUseGrid(grid);
    size_t i = 0, found = 0;
    for (auto _ : state)
        found += query(physics, field.probes[i++ % field.probes.size()]);
    benchmark::DoNotOptimize(found);
    Finish(state, physics);
}

size_t SphereQuery(engine::Physics& physics, const Probe& p) {
    std::array<engine::Collider*, 100> buffer{};
    int n = physics.OverlapSphere(p.point, 5.f, buffer);
    benchmark::DoNotOptimize(buffer);
    return static_cast<size_t>(n);
}
// A shot along the ground: the nearest collider within 50 m.
size_t NearestRay(engine::Physics& physics, const Probe& p) {
    auto hit = physics.Raycast(p.point, p.direction, 50.f);
    benchmark::DoNotOptimize(hit);
    return hit.has_value() ? 1 : 0;
}
// A line through the whole field: every collider it crosses, of unlimited length.
size_t EveryHitRay(engine::Physics& physics, const Probe& p) {
    auto hits = physics.RaycastHits(p.point, p.direction);
    benchmark::DoNotOptimize(hits);
    return hits.size();
}

void BM_SphereQueryGrid(benchmark::State& state) {
    Measure(state, true, SphereQuery);
}
void BM_SphereQueryFullScan(benchmark::State& state) {
    Measure(state, false, SphereQuery);
}
void BM_NearestRayGrid(benchmark::State& state) {
    Measure(state, true, NearestRay);
}
void BM_NearestRayFullScan(benchmark::State& state) {
    Measure(state, false, NearestRay);
}
void BM_EveryHitRayGrid(benchmark::State& state) {
    Measure(state, true, EveryHitRay);
}
void BM_EveryHitRayFullScan(benchmark::State& state) {
    Measure(state, false, EveryHitRay);
}

// What the grid costs to bring up to date, once per frame phase that queries, with every collider
// moved a little since the last time.
void BM_GridSyncAfterSmallMoves(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    auto& physics = engine::Physics::Of(*field.engine);
    float step = 0.01f;
    for (auto _ : state) {
        for (auto* t : field.moving)
            t->Translate({step, 0.f, 0.f}, engine::Space::World);
        step = -step;
        physics.SyncTransforms();
    }
    Finish(state, physics);
}

// The grid built anew: every collider forgotten, stored again and filed into fresh cells by the
// first query.
void BM_GridRebuild(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    auto& physics = engine::Physics::Of(*field.engine);
    std::array<engine::Collider*, 8> buffer{};
    int found = 0;
    for (auto _ : state) {
        physics.SetGridCellSize(4.f);
        found += physics.OverlapSphere(field.probes[0].point, 1.f, buffer);
    }
    benchmark::DoNotOptimize(found);
    Finish(state, physics);
}

} // namespace

namespace {
void FieldSizes(benchmark::internal::Benchmark* b) {
    for (int colliders : {500, 2000, 8000, 32000})
        b->Arg(colliders);
    b->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK(BM_SphereQueryGrid)->Apply(FieldSizes);
BENCHMARK(BM_SphereQueryFullScan)->Apply(FieldSizes);
BENCHMARK(BM_NearestRayGrid)->Apply(FieldSizes);
BENCHMARK(BM_NearestRayFullScan)->Apply(FieldSizes);
BENCHMARK(BM_EveryHitRayGrid)->Apply(FieldSizes);
BENCHMARK(BM_EveryHitRayFullScan)->Apply(FieldSizes);
BENCHMARK(BM_GridSyncAfterSmallMoves)->Apply(FieldSizes);
BENCHMARK(BM_GridRebuild)->Apply(FieldSizes);
