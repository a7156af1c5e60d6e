// The skills' shared hit tests among 500, 2,000 and 8,000 enemies (2,000 on 200 m by 200 m, the same
// density at every size): a sphere of radius 5 (GetSphereEnemy), a box of 6 x 2 x 10 (GetRectObj) and a
// sector of radius 8 and 90 degrees (GetUmbrellaObjects), each through the physics grid broad phase and
// beside two peers on the same field in the same run: the same query with the grid off (the shape tested
// on every enemy's collider) and a tight loop testing the shape on every enemy's position.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Constant.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "support/TestPaths.h"

namespace {

constexpr float EnemyRadius = 0.5f;
constexpr float SphereRange = 5.f;
const engine::Vector3 BoxSize(6.f, 2.f, 10.f);
constexpr float SectorRadius = 8.f;
constexpr float SectorAngle = 90.f;

// The layer names of the start scene (the scene itself needs the game's components to load).
engine::LayerSettings StartSceneLayers() {
    std::ifstream in(std::string(test_paths::SourceContent()) + "/Assets/GameMain/Scenes/GameMain.scene");
    const nlohmann::json scene = nlohmann::json::parse(in);
    engine::LayerSettings settings;
    for (size_t i = 0; i < settings.names.size() && i < scene.at("layers").size(); ++i)
        settings.names[i] = scene.at("layers")[i].get<std::string>();
    settings.matrix.fill(~0u);
    settings.present = true;
    return settings;
}

struct Field {
    std::unique_ptr<engine::Engine> engine;
    std::vector<game::Enemy*> enemies;
    std::vector<engine::Transform*> users;

    explicit Field(int count) {
        engine = std::make_unique<engine::Engine>(engine::FrameConfig{}, engine::Services{});
        engine->Layers().Apply(StartSceneLayers());
        game::Constant::Layer::Refresh();
        engine->GetWorld().CreateScene("Field");
        const float half = 100.f * std::sqrt(static_cast<float>(count) / 2000.f);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-half, half), turn(0.f, 360.f);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = engine->GetWorld().CreateObject("Enemy");
            object.SetLayer(game::Constant::Layer::EnemyLayerId());
            object.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            object.AddComponent<engine::SphereCollider>().SetRadius(EnemyRadius);
            enemies.push_back(&object.AddComponent<game::NormalEnemy>());
        }
        for (int i = 0; i < 256; ++i) {
            engine::GameObject& user = engine->GetWorld().CreateObject("User");
            user.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            user.GetTransform().SetRotation(engine::Quaternion::Euler(0.f, turn(rng), 0.f));
            users.push_back(&user.GetTransform());
        }
    }
};

// Through the grid broad phase, or with the grid off, when the physics tests the shape on every enemy's
// collider.
template <class Query> void Measure(benchmark::State& state, Query query, bool grid = true) {
    Field field(static_cast<int>(state.range(0)));
    engine::Physics::Of(*field.engine).SetUseGrid(grid);
    size_t i = 0, found = 0;
    for (auto _ : state)
        found += query(field, *field.users[i++ % field.users.size()]);
    benchmark::DoNotOptimize(found);
    state.counters["enemies"] = static_cast<double>(field.enemies.size());
}

// The second peers: a tight loop over the enemies' positions testing the shape with the collider's
// radius, with no collider or target lookups at all.
size_t ScanSphere(Field& field, engine::Transform& user) {
    static std::vector<game::Enemy*> found;
    found.clear();
    const engine::Vector3 center = user.Position();
    const float reach = (SphereRange + EnemyRadius) * (SphereRange + EnemyRadius);
    for (game::Enemy* enemy : field.enemies)
        if ((enemy->CachedTransform().Position() - center).SqrMagnitude() <= reach) found.push_back(enemy);
    return found.size();
}

size_t ScanBox(Field& field, engine::Transform& user) {
    static std::vector<game::Enemy*> found;
    found.clear();
    const engine::Vector3 center = user.Position();
    const engine::Quaternion inverse = engine::Quaternion::Inverse(user.Rotation());
    const engine::Vector3 half = BoxSize * 0.5f;
    for (game::Enemy* enemy : field.enemies) {
        const engine::Vector3 local = inverse * (enemy->CachedTransform().Position() - center);
        const engine::Vector3 outside(std::fmax(std::fabs(local.x) - half.x, 0.f),
                                      std::fmax(std::fabs(local.y) - half.y, 0.f),
                                      std::fmax(std::fabs(local.z) - half.z, 0.f));
        if (outside.SqrMagnitude() <= EnemyRadius * EnemyRadius) found.push_back(enemy);
    }
    return found.size();
}

size_t ScanSector(Field& field, engine::Transform& user) {
    static std::vector<engine::GameObject*> found;
    found.clear();
    const engine::Vector3 center = user.Position();
    const engine::Vector3 forward = user.Forward();
    const float cosHalf = std::cos(SectorAngle * 0.5f * engine::Mathf::Deg2Rad);
    for (game::Enemy* enemy : field.enemies) {
        const engine::Vector3 v = enemy->CachedTransform().Position() - center;
        const float length = v.Magnitude();
        if (length > SectorRadius) continue;
        const float c = length > 0.f ? engine::Vector3::Dot(v * (1.f / length), forward) : 0.f;
        if (std::fmax(c, 0.f) >= cosHalf) found.push_back(&enemy->GetGameObject());
    }
    return found.size();
}

constexpr auto SphereQuery = [](Field&, engine::Transform& user) {
    return game::SkillUtility::GetSphereEnemy(user, engine::Vector3(), SphereRange, true).size();
};
constexpr auto BoxQuery = [](Field&, engine::Transform& user) {
    return game::SkillUtility::GetRectObj(user, game::Constant::Layer::MonsterLayerMask(), engine::Vector3(),
                                          user.Rotation(), BoxSize)
        .size();
};
constexpr auto SectorQuery = [](Field&, engine::Transform& user) {
    return game::SkillUtility::GetUmbrellaObjects(user, user.Position(), SectorRadius, SectorAngle,
                                                  game::Constant::Layer::MonsterLayerMask())
        .size();
};

void BM_SphereEnemy(benchmark::State& state) {
    Measure(state, SphereQuery);
}
void BM_SphereEnemyScan(benchmark::State& state) {
    Measure(state, SphereQuery, false);
}
void BM_SphereEnemyPositionLoop(benchmark::State& state) {
    Measure(state, ScanSphere);
}
void BM_RectObj(benchmark::State& state) {
    Measure(state, BoxQuery);
}
void BM_RectObjScan(benchmark::State& state) {
    Measure(state, BoxQuery, false);
}
void BM_RectObjPositionLoop(benchmark::State& state) {
    Measure(state, ScanBox);
}
void BM_UmbrellaObjects(benchmark::State& state) {
    Measure(state, SectorQuery);
}
void BM_UmbrellaObjectsScan(benchmark::State& state) {
    Measure(state, SectorQuery, false);
}
void BM_UmbrellaObjectsPositionLoop(benchmark::State& state) {
    Measure(state, ScanSector);
}

void FieldSizes(benchmark::internal::Benchmark* b) {
    for (int enemies : {500, 2000, 8000})
        b->Arg(enemies);
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_SphereEnemy)->Apply(FieldSizes);
BENCHMARK(BM_SphereEnemyScan)->Apply(FieldSizes);
BENCHMARK(BM_SphereEnemyPositionLoop)->Apply(FieldSizes);
BENCHMARK(BM_RectObj)->Apply(FieldSizes);
BENCHMARK(BM_RectObjScan)->Apply(FieldSizes);
BENCHMARK(BM_RectObjPositionLoop)->Apply(FieldSizes);
BENCHMARK(BM_UmbrellaObjects)->Apply(FieldSizes);
BENCHMARK(BM_UmbrellaObjectsScan)->Apply(FieldSizes);
BENCHMARK(BM_UmbrellaObjectsPositionLoop)->Apply(FieldSizes);
