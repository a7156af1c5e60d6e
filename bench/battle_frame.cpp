// One battle frame of the enemy side with N active enemies (250 to 10,000) moving a little and
// 300 armed pickups: the enemy manager's update, an activation tick, 64 sight queries (16 of each form,
// radius 10), 10 deaths counted and 10 enemies added, and one flight step of every pickup. The frame
// runs inside the frame driver's late phase, as the game's queries do, and only it is timed. The peer
// does the same frame with every sight query as a scan of every active enemy.
//
// The whole battle frame adds the enemies' behaviour and the heroes' skill bullets: the N enemies are
// normal zombies chasing the squad over a walkable square of the same density (state checks, steering
// with path requests on every 5th frame of a zombie, agent moves, attack timers), and 300 live skill
// bullets of the bullet benchmark's mix fly and hit among them. The whole engine frame is timed, with the
// enemy side's work above in its late phase.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/battle/spawn/PickupEntities.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/IBattleRoleGroup.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/entry/GameRegistration.h"
#include "game/heroes/VOAttributeInfo.h"

#include <nlohmann/json.hpp>

#include "BenchBattle.h"
#include "BenchBullets.h"

namespace {

using namespace game;

// The enemy side's work of a frame, over the active enemies and the armed pickups.
struct EnemySide {
    BattleEnemyManagerBase* manager = nullptr;
    std::vector<Enemy*> enemies;
    std::vector<PropBase*> pickups;
    std::vector<engine::Vector3> centres;

    // Shows 300 experience balls 25 m off the middle in both directions (within 20 m of that point).
    std::vector<int> ShowPickups(std::mt19937& rng) {
        std::uniform_real_distribution<float> near(-20.f, 20.f);
        std::vector<int> ids;
        for (int i = 0; i < 300; ++i) {
            auto data = std::make_shared<ExpData>(1, 0);
            data->Position = {near(rng) + 25.f, 0.5f, near(rng) + 25.f};
            ids.push_back(data->Id());
            EntityExtension::Show<ExpEntity>(EntityShow::ShowPropEntity, data);
        }
        return ids;
    }
    void TakePickups(fw::EntityComponent& entities, const std::vector<int>& ids) {
        for (int id : ids)
            if (fw::Entity* entity = entities.GetEntity(id))
                if (auto* pickup = dynamic_cast<PropBase*>(entity->Logic())) pickups.push_back(pickup);
    }
    // The sight queries' centres, anywhere within `half` of the middle.
    void PlaceCentres(std::mt19937& rng, float half) {
        std::uniform_real_distribution<float> pos(-half, half);
        for (int i = 0; i < 64; ++i)
            centres.push_back({pos(rng), 0.f, pos(rng)});
    }

    size_t Frame(int frame) {
        size_t found = 0;
        manager->OnUpdate(1.f / 60.f, 1.f / 60.f);
        // Ten deaths counted and ten enemies added: the same enemies come back as waiting ones.
        std::vector<Enemy*> dying;
        for (int i = 0; i < 10; ++i)
            dying.push_back(
                enemies[static_cast<size_t>((frame * 10 + i) % static_cast<int>(enemies.size()))]);
        for (Enemy* enemy : dying) {
            GameEntry::Event()->FireNow(enemy, BattleEnemyDeadResponseEventArgs::Create(
                                                   enemy->Id(), enemy->CachedTransform().Position(), 0));
            found += manager->RemoveEnemy(enemy) ? 1 : 0;
        }
        // Half wait for the activation tick, half are put into play at once (as a trigger's are), so
        // the active count holds steady.
        for (size_t i = 0; i < dying.size(); ++i) {
            dying[i]->GetEnemyData()->m_BeCreateType =
                i % 2 == 0 ? EnemyBeCreateType::NATURE : EnemyBeCreateType::TRIGGER;
            manager->AddEnemy(dying[i]);
        }
        manager->ActivationEnemy(10);
        for (int i = 0; i < 16; ++i) {
            const engine::Vector3& c = centres[static_cast<size_t>(i * 4 % 64)];
            found += manager->GetEnemyBySight(c, 10.f).size();
            found +=
                manager->GetValidEnemyBySight(centres[static_cast<size_t>((i * 4 + 1) % 64)], 10.f).size();
            found += static_cast<size_t>(
                manager->GetValidEnemyBySightCount(centres[static_cast<size_t>((i * 4 + 2) % 64)], 10.f));
            found += manager->IsFindActiveEnemyBySight(centres[static_cast<size_t>((i * 4 + 3) % 64)], 10.f)
                         ? 1
                         : 0;
        }
        for (PropBase* pickup : pickups)
            if (pickup->Visible()) pickup->FlyToTarget(1.f / 60.f);
        return found;
    }
};

[[noreturn]] void FailSetUp(const engine::MemorySink& log, const std::string& what) {
    for (const auto& line : log.Lines())
        if (line.level >= engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", line.text.c_str());
    std::fprintf(stderr, "battle_frame: %s\n", what.c_str());
    std::exit(1);
}

// One density for every size: 1,000 enemies on 100 m by 100 m.
float HalfSide(int count) {
    return 50.f * std::sqrt(static_cast<float>(count) / 1000.f);
}

struct Battle : benchbattle::Framework {
    EnemySide side;
    std::mt19937 rng{17};
    float half = 0.f;

    explicit Battle(int count) : benchbattle::Framework(engine::FrameConfig{}, "Battle") {
        CoroutineManager::Instance();
        BattleEntityDataPoolManager::Instance().Init();
        auto mode = std::make_unique<benchbattle::EnemyMode>(benchbattle::Stats(100.f));
        benchbattle::EnemyMode* made = mode.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(mode));
        made->BattleRoleGroup()->CreateRole({}, 1, {});
        side.manager = static_cast<BattleEnemyManagerBase*>(BattleManager::Instance().BattleEnemyManager());
        half = HalfSide(count);
        std::uniform_real_distribution<float> pos(-half, half);
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            auto data = benchbattle::Data<EnemyData>("Enemy/Normal_01", benchbattle::Stats(100.f),
                                                     {pos(rng), 0.f, pos(rng)});
            data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
            ids.push_back(data->Id());
            EntityExtension::Show<NormalEnemy>(EntityShow::ShowEnemy, data);
        }
        const std::vector<int> pickupIds = side.ShowPickups(rng);
        engine->Frames().StepFrames(2);
        for (int id : ids)
            if (fw::Entity* entity = entities->GetEntity(id))
                if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic())) {
                    side.manager->AddEnemy(enemy);
                    side.enemies.push_back(enemy);
                }
        side.TakePickups(*entities, pickupIds);
        engine->Frames().StepFrames(40); // the pickups arm
        if (side.enemies.empty() || side.pickups.empty() ||
            BattleManager::Instance().GetMainRole() == nullptr)
            FailSetUp(log, "the battle did not come up (" + std::to_string(side.enemies.size()) +
                               " enemies, " + std::to_string(side.pickups.size()) + " pickups)");
        side.PlaceCentres(rng, half);
    }
    ~Battle() {
        BattleManager::Instance().ClearBattle();
        BattleEntityDataPoolManager::Instance().Clear();
    }

    // Every enemy steps a little, as agents do in the animation phase (not timed).
    void Move() {
        std::uniform_real_distribution<float> step(-0.05f, 0.05f);
        for (Enemy* enemy : side.enemies) {
            engine::Transform& t = enemy->CachedTransform();
            const engine::Vector3 p = t.Position();
            t.SetPosition({p.x + step(rng), 0.f, p.z + step(rng)});
        }
    }
};

engine::FrameConfig ChaseFrames() {
    engine::FrameConfig frames;
    frames.step = 1.f / 60.f;
    frames.physicsStep = frames.step;
    return frames;
}

// A walkable square of the given half side at height 0.
nlohmann::json SquareArea(float half) {
    return {{"cellSize", 0.5},
            {"agentRadius", 0.4},
            {"areas", nlohmann::json::array(
                          {{{"area", 0},
                            {"y", 0},
                            {"polygon", {{-half, -half}, {half, -half}, {half, half}, {-half, half}}}}})}};
}

// The whole battle: N normal zombies chasing the squad, which walks a circle of 12 m round the middle,
// the armed pickups and 300 live skill bullets, with the enemy side's work in the late phase.
struct WholeBattle : benchbattle::Framework {
    benchbattle::ChaseServices chase;
    benchbullets::BulletLoad bullets;
    EnemySide side;
    std::mt19937 rng{29};
    float half = 0.f;

    explicit WholeBattle(int count) : benchbattle::Framework(ChaseFrames(), "Battle"), chase(*root, true) {
        half = HalfSide(count);
        engine->GetWorld().FindScene("Battle")->SetNavigation(SquareArea(half));
        CoroutineManager::Instance();
        BattleEntityDataPoolManager::Instance().Init();
        auto mode = std::make_unique<benchbattle::EnemyMode>(benchbattle::ChaserStats(1e9f, 10.f, 0.f));
        benchbattle::EnemyMode* made = mode.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(mode));
        made->BattleRoleGroup()->CreateRole({}, 1, {});
        side.manager = static_cast<BattleEnemyManagerBase*>(BattleManager::Instance().BattleEnemyManager());
        // The zombies outlive the bullets' hits, so the load holds.
        const std::vector<int> ids = benchbattle::ShowZombies(count, half, 1e9f, rng);
        const std::vector<int> pickupIds = side.ShowPickups(rng);
        engine->Frames().StepFrames(2);
        std::vector<NormalEnemy*> zombies;
        for (int id : ids)
            if (fw::Entity* entity = entities->GetEntity(id))
                if (auto* zombie = dynamic_cast<NormalEnemy*>(entity->Logic())) {
                    side.manager->AddEnemy(zombie);
                    side.enemies.push_back(zombie);
                    zombies.push_back(zombie);
                }
        side.TakePickups(*entities, pickupIds);
        engine->Frames().StepFrames(2); // born
        for (NormalEnemy* zombie : zombies)
            benchbattle::ChapterSensing(*zombie);
        const auto born = std::count_if(zombies.begin(), zombies.end(), [](NormalEnemy* z) {
            return z->IsBorn && z->StateMachine() != nullptr && z->Agent() != nullptr &&
                   z->Agent()->IsOnArea();
        });
        bullets.PlaceFirePoints(engine->GetWorld(), *entities, 300, half, rng);
        bullets.Refill();
        engine->Frames().StepFrames(40); // the pickups arm
        if (static_cast<int>(born) != count || side.pickups.empty() || bullets.Live() != 300 ||
            BattleManager::Instance().GetMainRole() == nullptr)
            FailSetUp(log, "the whole battle did not come up (" + std::to_string(born) + " of " +
                               std::to_string(count) + " zombies born, " +
                               std::to_string(side.pickups.size()) + " pickups, " +
                               std::to_string(bullets.Live()) + " bullets)");
        side.PlaceCentres(rng, half);
    }
    ~WholeBattle() {
        BattleManager::Instance().ClearBattle();
        BattleEntityDataPoolManager::Instance().Clear();
    }

    // The squad walks a circle of 12 m round the middle at 4 m/s.
    void MoveSquad(int frame) {
        const float angle = static_cast<float>(frame) * (4.f / 12.f) / 60.f;
        BattleManager::Instance().GetMainRole()->CachedTransform().SetPosition(
            {12.f * std::cos(angle), 0.f, 12.f * std::sin(angle)});
    }
};

void BattleFrame(benchmark::State& state, bool grid) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.side.manager->SetUseSightIndex(grid);
    int frame = 0;
    size_t found = 0;
    double seconds = 0.0;
    auto& frames = battle.engine->Frames();
    const auto handler = frames.AddPhaseHandler(engine::Phase::Late, "battle frame", [&] {
        battle.Move();
        seconds = benchbattle::SecondsOf([&] { found += battle.side.Frame(frame++); });
    });
    benchbattle::TimeFrames(state, [&] {
        frames.Step();
        return seconds;
    });
    frames.RemovePhaseHandler(handler);
    benchmark::DoNotOptimize(found);
    state.counters["active"] = static_cast<double>(battle.side.manager->ActiveEnemyCount());
}

void BM_BattleFrame_Whole(benchmark::State& state) {
    WholeBattle battle(static_cast<int>(state.range(0)));
    int frame = 0;
    size_t found = 0;
    auto& frames = battle.engine->Frames();
    const auto handler = frames.AddPhaseHandler(engine::Phase::Late, "battle frame",
                                                [&] { found += battle.side.Frame(frame); });
    // A few seconds of battle first, so the zombies spread over the states they keep.
    auto step = [&] {
        battle.MoveSquad(frame);
        const double seconds = benchbattle::SecondsOf([&] { frames.Step(); });
        ++frame;
        battle.bullets.Refill();
        return seconds;
    };
    while (frame < 180)
        step();
    benchbattle::TimeFrames(state, step);
    frames.RemovePhaseHandler(handler);
    benchmark::DoNotOptimize(found);
    state.counters["active"] = static_cast<double>(battle.side.manager->ActiveEnemyCount());
    state.counters["bullets"] = static_cast<double>(battle.bullets.Live());
}

void BM_BattleFrame_Grid(benchmark::State& state) {
    BattleFrame(state, true);
}
void BM_BattleFrame_Scan(benchmark::State& state) {
    BattleFrame(state, false);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(250)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->UseManualTime()->Iterations(300)->Unit(
        benchmark::kMicrosecond);
}

BENCHMARK(BM_BattleFrame_Grid)->Apply(Sizes);
BENCHMARK(BM_BattleFrame_Scan)->Apply(Sizes);
BENCHMARK(BM_BattleFrame_Whole)->Apply(Sizes);

} // namespace
