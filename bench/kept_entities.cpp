// One frame of the kept-entity skills among 1,000 and 5,000 enemies: three 1003 summons wandering over
// the squad and firing their shots, six 1021 summons on follow points 60 degrees apart, eight 1014 blades
// 3 m out on a follow object that turns 90 degrees a second, the 1011 and 1023 auras (pulses every 0.5 s
// within 3 m, the 1023 slam every 2 s) and four 1026 discs bouncing inside the main camera's view, all
// about the squad in the middle of a field of enemies on the monster layers (1,000 on 100 m by 100 m, the
// same density at 5,000). The enemies carry an Enemy whose hits only count; the whole engine frame is
// timed, and the shots the summons fire live and end in it. The same scene with the physics grid off is
// the peer, which tests every enemy against every aura and blade; its "over_grid" counter is its frame
// time over the grid's at that size, and the grid's 5,000 case reports "over_1000".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/BattleManager.h"
#include "game/core/Constant.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/AuraBullets.h"
#include "game/skills/bullets/DiscBullets.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/SquadBullets.h"
#include "game/skills/bullets/SummonDrones.h"

#include "BenchBattle.h"
#include "BenchBullets.h"

namespace {

using namespace game;

constexpr float Density = 1000.f / (100.f * 100.f);
constexpr float BladeTurn = 90.f; // degrees a second
constexpr int WarmUpFrames = 120;

using benchbullets::CountingEnemy;
using benchbullets::Frames;

// Pulses and summon shots every 0.5 s, reach 3, blades and wander 3 m out, discs at 5 m/s through
// everything, the slam lifting 2 to 4 every 2 s.
tabletest::Cells KeptLevelCells() {
    tabletest::Cells cells = benchbullets::LevelCells();
    cells["SkillDamageRate"] = "0.5";
    cells["AttackRange"] = "3";
    cells["BulletMaxRange"] = "3";
    cells["BulletSpeed"] = "5";
    cells["BulletLifeTile"] = "100";
    cells["PenetrateCount"] = "-1";
    cells["ScaleCoefficient"] = "1";
    cells["SkillCD"] = "2";
    cells["BulletCount"] = "2,5";
    return cells;
}

struct Scene : benchbattle::Framework {
    benchbullets::BulletLoad rows{benchbullets::Mix(), KeptLevelCells(), benchbullets::EvolutionCells()};
    std::vector<CountingEnemy*> enemies;
    engine::Transform* blades = nullptr;
    std::vector<int> kept;
    std::mt19937 rng{85};

    explicit Scene(int enemyCount) : benchbattle::Framework(Frames(), "Field") {
        BattleEntityDataPoolManager::Instance().Init();
        auto mode = std::make_unique<benchbattle::EnemyMode>(benchbattle::Stats(1e9f, 10.f));
        benchbattle::EnemyMode* made = mode.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(mode));
        made->BattleRoleGroup()->CreateRole({}, 1, {});
        engine->Frames().StepFrames(2);
        PlayerSystem* squad = BattleManager::Instance().GetMainRole();
        if (squad == nullptr) Fail("the squad did not come up");

        // The chapter scene's camera: at (0, 18, -14), pitched 50 degrees down, a 40-degree view.
        engine::GameObject& eye = engine->GetWorld().CreateObject("Main Camera");
        eye.GetTransform().SetPosition({0.f, 18.f, -14.f});
        eye.GetTransform().SetEulerAngles({50.f, 0.f, 0.f});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.SetMain(true);
        camera.SetFieldOfView(40.f);
        camera.SetPixelSize(1080, 1920);

        const float half = 0.5f * std::sqrt(static_cast<float>(enemyCount) / Density);
        std::uniform_real_distribution<float> pos(-half, half);
        for (int i = 0; i < enemyCount; ++i) {
            engine::GameObject& object = engine->GetWorld().CreateObject("Enemy");
            object.SetLayer(Constant::Layer::EnemyLayerId());
            object.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            auto& enemy = object.AddComponent<CountingEnemy>();
            enemy.Take(benchbattle::Data<EnemyData>("", benchbattle::Stats(1e9f, 10.f),
                                                    object.GetTransform().Position()));
            enemies.push_back(&enemy);
        }

        engine::Transform& squadAt = squad->CachedTransform();
        for (int i = 0; i < 3; ++i)
            Show<Skill1003_Sum>(&squadAt, 0, 0);
        for (int i = 0; i < 6; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 6.f;
            engine::GameObject& point = engine->GetWorld().CreateObject("FollowPos1021");
            point.GetTransform().SetPosition({2.f * std::cos(a), 0.f, 2.f * std::sin(a)});
            Show<Skill1021_Sum>(&point.GetTransform(), 0, 0);
        }
        blades = &engine->GetWorld().CreateObject("FollowPos1014").GetTransform();
        for (int i = 0; i < 8; ++i)
            Show<Skill1014_Bullet>(blades, i * 45, 1);
        Show<Skill1011_Bullet>(nullptr, 0, 0);
        Show<Skill1023_Bullet>(nullptr, 0, 0);
        for (int i = 0; i < 4; ++i)
            Show<Skill1026_Bullet>(&squadAt, 0, 1);
        engine->Frames().StepFrames(2);
        if (Live() != static_cast<int>(kept.size())) Fail("the kept entities did not come up");
        for (int i = 0; i < WarmUpFrames; ++i)
            Frame();
    }
    ~Scene() {
        BattleManager::Instance().ClearBattle();
        BattleEntityDataPoolManager::Instance().Clear();
    }

    [[noreturn]] void Fail(const char* what) {
        for (const auto& line : log.Lines())
            if (line.level >= engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", line.text.c_str());
        std::fprintf(stderr, "kept_entities: %s (%d of %zu live)\n", what, Live(), kept.size());
        std::exit(1);
    }

    template <class T> void Show(engine::Transform* parent, int skillNum, int effIndex) {
        auto record = std::make_shared<SkillBulletDataLevel>(
            DataTableUtility::GetNewSkillByID(benchbullets::LevelRow), nullptr, parent, skillNum, effIndex);
        kept.push_back(record->Id());
        EntityExtension::Show<T>(EntityShow::ShowBulletEntity, std::move(record));
    }

    int Live() const {
        int live = 0;
        for (int id : kept) {
            fw::Entity* entity = entities->GetEntity(id);
            live += entity != nullptr && entity->Logic() != nullptr && entity->Logic()->Visible() ? 1 : 0;
        }
        return live;
    }

    // The blades' follow object turns with the squad as their controller turns it; then the frame.
    double Frame() {
        engine::Vector3 euler = blades->EulerAngles();
        euler.y += BladeTurn / 60.f;
        blades->SetEulerAngles(euler);
        const auto start = std::chrono::steady_clock::now();
        engine->Frames().Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The skill bullets up beside the kept ones: the summons' shots and the slams' looks.
    int Others() const {
        int up = 0;
        for (fw::Entity* entity : entities->GetAllLoadedEntities())
            if (entity->Logic() != nullptr && entity->Logic()->Visible() &&
                dynamic_cast<SkillBulletBase*>(entity->Logic()) != nullptr)
                ++up;
        return up - Live();
    }

    long Hits() const {
        long hits = 0;
        for (const CountingEnemy* enemy : enemies)
            hits += enemy->hits;
        return hits;
    }
};

// The grid's frame time by size, for the peer's "over_grid" and the 5,000 case's "over_1000".
std::map<long, double> gridSeconds;

void KeptEntities(benchmark::State& state, bool grid) {
    const long count = state.range(0);
    Scene scene(static_cast<int>(count));
    engine::Physics::Of(*scene.engine).SetUseGrid(grid);
    const long hitsBefore = scene.Hits();
    double total = 0.0;
    long others = 0;
    for (auto _ : state) {
        const double seconds = scene.Frame();
        state.SetIterationTime(seconds);
        total += seconds;
        others += scene.Others();
    }
    if (scene.Live() != static_cast<int>(scene.kept.size())) scene.Fail("a kept entity ended");
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["hits_per_frame"] =
        static_cast<double>(scene.Hits() - hitsBefore) / static_cast<double>(state.iterations());
    state.counters["other_bullets"] = static_cast<double>(others) / static_cast<double>(state.iterations());
    if (grid) {
        gridSeconds[count] = mean;
        if (count != 1000 && gridSeconds.count(1000)) state.counters["over_1000"] = mean / gridSeconds[1000];
    } else if (gridSeconds.count(count)) {
        state.counters["over_grid"] = mean / gridSeconds[count];
    }
}

void BM_KeptEntities_Grid(benchmark::State& state) {
    KeptEntities(state, true);
}
void BM_KeptEntities_Brute(benchmark::State& state) {
    KeptEntities(state, false);
}

BENCHMARK(BM_KeptEntities_Grid)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeptEntities_Brute)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

} // namespace
