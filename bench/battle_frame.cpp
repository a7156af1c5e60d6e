// One battle frame of the enemy side with N active enemies (1,000, 2,000, 5,000) moving a little and
// 300 armed pickups: the enemy manager's update, an activation tick, 64 sight queries (16 of each form,
// radius 10), 10 deaths counted and 10 enemies added, and one flight step of every pickup. The frame
// runs inside the frame driver's late phase, as the game's queries do, and only it is timed. The peer
// does the same frame with every sight query as a scan of every active enemy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleEnemyDeadResponseEventArgs.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/IBattleRoleGroup.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/battle/spawn/PickupEntities.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/entity/VOAttributeInfo.h"
#include "game/entry/GameRegistration.h"

#include "BenchBattle.h"

namespace {

using namespace game;

struct Battle : benchbattle::Framework {
    BattleEnemyManagerBase* manager = nullptr;
    std::vector<Enemy*> enemies;
    std::vector<PropBase*> pickups;
    std::vector<engine::Vector3> centres;
    std::mt19937 rng{17};
    float half = 0.f;

    explicit Battle(int count) : benchbattle::Framework(engine::FrameConfig{}, "Battle") {
        CoroutineManager::Instance();
        BattleEntityDataPoolManager::Instance().Init();
        auto mode = std::make_unique<benchbattle::EnemyMode>(benchbattle::Stats(100.f));
        benchbattle::EnemyMode* made = mode.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(mode));
        made->BattleRoleGroup()->CreateRole({}, 1, {});
        manager = static_cast<BattleEnemyManagerBase*>(BattleManager::Instance().BattleEnemyManager());
        // One density for every size: 1,000 enemies on 100 m by 100 m.
        half = 50.f * std::sqrt(static_cast<float>(count) / 1000.f);
        std::uniform_real_distribution<float> pos(-half, half);
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            auto data = benchbattle::Data<EnemyData>("Enemy/Normal_01", benchbattle::Stats(100.f),
                                                     {pos(rng), 0.f, pos(rng)});
            data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
            ids.push_back(data->Id());
            EntityExtension::Show<NormalEnemy>(EntityShow::ShowEnemy, data);
        }
        std::uniform_real_distribution<float> near(-20.f, 20.f);
        std::vector<int> pickupIds;
        for (int i = 0; i < 300; ++i) {
            auto data = std::make_shared<ExpData>(1, 0);
            data->Position = {near(rng) + 25.f, 0.5f, near(rng) + 25.f};
            pickupIds.push_back(data->Id());
            EntityExtension::Show<ExpEntity>(EntityShow::ShowPropEntity, data);
        }
        engine->Frames().StepFrames(2);
        for (int id : ids)
            if (fw::Entity* entity = entities->GetEntity(id))
                if (auto* enemy = dynamic_cast<Enemy*>(entity->Logic())) {
                    manager->AddEnemy(enemy);
                    enemies.push_back(enemy);
                }
        for (int id : pickupIds)
            if (fw::Entity* entity = entities->GetEntity(id))
                if (auto* pickup = dynamic_cast<PropBase*>(entity->Logic())) pickups.push_back(pickup);
        engine->Frames().StepFrames(40); // the pickups arm
        if (enemies.empty() || pickups.empty() || BattleManager::Instance().GetMainRole() == nullptr) {
            for (const auto& line : log.Lines())
                if (line.level >= engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", line.text.c_str());
            std::fprintf(stderr, "battle_frame: the battle did not come up (%zu enemies, %zu pickups)\n",
                         enemies.size(), pickups.size());
            std::exit(1);
        }
        for (int i = 0; i < 64; ++i)
            centres.push_back({pos(rng), 0.f, pos(rng)});
    }
    ~Battle() {
        BattleManager::Instance().ClearBattle();
        BattleEntityDataPoolManager::Instance().Clear();
    }

    // Every enemy steps a little, as agents do in the animation phase (not timed).
    void Move() {
        std::uniform_real_distribution<float> step(-0.05f, 0.05f);
        for (Enemy* enemy : enemies) {
            engine::Transform& t = enemy->CachedTransform();
            const engine::Vector3 p = t.Position();
            t.SetPosition({p.x + step(rng), 0.f, p.z + step(rng)});
        }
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

void BattleFrame(benchmark::State& state, bool grid) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.manager->SetUseSightIndex(grid);
    int frame = 0;
    size_t found = 0;
    double seconds = 0.0;
    auto& frames = battle.engine->Frames();
    const auto handler = frames.AddPhaseHandler(engine::Phase::Late, "battle frame", [&] {
        battle.Move();
        seconds = benchbattle::SecondsOf([&] { found += battle.Frame(frame++); });
    });
    benchbattle::TimeFrames(state, [&] {
        frames.Step();
        return seconds;
    });
    frames.RemovePhaseHandler(handler);
    benchmark::DoNotOptimize(found);
    state.counters["active"] = static_cast<double>(battle.manager->ActiveEnemyCount());
}

void BM_BattleFrame_Grid(benchmark::State& state) {
    BattleFrame(state, true);
}
void BM_BattleFrame_Scan(benchmark::State& state) {
    BattleFrame(state, false);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(2000)->Arg(5000)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_BattleFrame_Grid)->Apply(Sizes);
BENCHMARK(BM_BattleFrame_Scan)->Apply(Sizes);

} // namespace
