// The least battle the enemy and bullet benchmarks run in: an engine over the shipped content with the
// framework's event, resource and entity components, a squad of one hero at the given stats and a
// chapter mode whose only manager is the enemy manager base. The benchmarks drive the frames themselves.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/Layers.h"
#include "engine/ObjectTemplate.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FsmComponent.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleModeBase.h"
#include "game/battle/spawn/BattleEnemyManagerBase.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/GameTimerComponent.h"
#include "game/data/GameConfigComponent.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/IBattleRoleGroup.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/entry/GameRegistration.h"
#include "game/heroes/VOAttributeInfo.h"
#include "support/TestPaths.h"
#include "support/ZombieClips.h"

namespace benchbattle {

// A bag with every flat kind 0 but the HP and attack given and one attack a second.
inline game::VOAttributeInfo Stats(float hp, float attack = 0.f) {
    game::VOAttributeInfo info;
    for (game::AttributeTypeEnum type : engine::EnumValues<game::AttributeTypeEnum>())
        if (static_cast<int>(type) < 100) info.SetFloatValue(type, 0.f);
    info.SetFloatValue(game::AttributeTypeEnum::MAX_HP, hp);
    info.SetFloatValue(game::AttributeTypeEnum::HP, hp);
    info.SetFloatValue(game::AttributeTypeEnum::ATTACK, attack);
    info.SetFloatValue(game::AttributeTypeEnum::ATTACK_SPEED, 1.f);
    return info;
}

// The same with walking at half the given running speed, for chasing enemies.
inline game::VOAttributeInfo ChaserStats(float hp, float attack, float run) {
    game::VOAttributeInfo info = Stats(hp, attack);
    info.SetFloatValue(game::AttributeTypeEnum::MOVE_SPEED, run * 0.5f);
    info.SetFloatValue(game::AttributeTypeEnum::RUN_SPEED, run);
    info.SetFloatValue(game::AttributeTypeEnum::MOVE_SPEED_MULTIPLE, 1.f);
    info.SetFloatValue(game::AttributeTypeEnum::RUN_SPEED_MULTIPLE, 1.f);
    return info;
}

// What normal enemies chase with, on the framework root: the state machines, the game timer, the zombie
// model's clips and, when `throttled`, the shipped configuration (steering on every 5th frame of a
// zombie; without it every zombie steers on every frame).
struct ChaseServices {
    game::enemytest::ZombieClips clips;

    ChaseServices(engine::GameObject& root, bool throttled) {
        engine::InstancedAnimationManager::Instance().UseAnimData(&clips);
        game::GameEntry::SetFsm(&root.AddComponent<fw::FsmComponent>());
        game::GameEntry::SetGameTimer(&root.AddComponent<game::GameTimerComponent>());
        if (throttled) {
            auto& config = root.AddComponent<game::GameConfigComponent>();
            config.InitAssetData();
            game::GameEntry::SetGameConfig(&config);
        }
    }
    ~ChaseServices() {
        engine::InstancedAnimationManager::Instance().UseAnimData(nullptr);
        game::GameEntry::SetFsm(nullptr);
        game::GameEntry::SetGameTimer(nullptr);
        game::GameEntry::SetGameConfig(nullptr);
    }
};

// The sensing and reach of the first chapter's zombies.
inline void ChapterSensing(game::NormalEnemy& zombie) {
    zombie.SqrAttackDis = 1.2f * 1.2f;
    zombie.ViewSqrDis = 12.f * 12.f;
    zombie.DamageDqrDis = 1.5f * 1.5f;
}

// An engine over the shipped content with the game's registrations, the start scene's layer names, one
// scene of the name, and the event, resource and entity components (the game's entity groups) on a
// framework root, handed to GameEntry; the log goes to memory.
struct Framework {
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    std::unique_ptr<engine::Engine> engine;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    std::shared_ptr<fw::FrameworkEntry> framework;
    fw::EntityComponent* entities = nullptr;
    engine::GameObject* root = nullptr;

    Framework(const engine::FrameConfig& frames, const char* sceneName) {
        engine::Services services;
        services.contentRoot = test_paths::SourceContent();
        services.dataRoot = std::filesystem::temp_directory_path();
        engine = std::make_unique<engine::Engine>(frames, services);
        fw::RegisterFrameworkComponents(engine->Components());
        game::Registries registries{engine->Components(), procedures, entityLogics};
        game::RegisterAll(registries);
        framework = fw::FrameworkEntry::ForEngine(*engine);
        framework->SetEntityLogicClasses(&entityLogics);
        // The start scene's layer names, as the game runs with them.
        engine->Layers().Apply(engine->Assets().LoadScene("Assets/GameMain/Scenes/GameMain.scene")->layers);
        game::Constant::Layer::Refresh();
        engine->GetWorld().CreateScene(sceneName);
        root = &engine->GetWorld().CreateObject("GameFramework");
        game::GameEntry::SetEvent(&root->AddComponent<fw::EventComponent>());
        game::GameEntry::SetResource(&root->AddComponent<fw::ResourceComponent>());
        entities = &root->AddComponent<fw::EntityComponent>();
        for (const char* group : game::EntityExtension::Groups)
            entities->AddEntityGroup(group);
        game::GameEntry::SetEntity(entities);
    }
    ~Framework() {
        game::GameEntry::SetEvent(nullptr);
        game::GameEntry::SetResource(nullptr);
        game::GameEntry::SetEntity(nullptr);
    }
};

// Entity data for an active object of the given asset at `at`, on the given stats.
template <class D>
std::shared_ptr<D> Data(const char* asset, const game::VOAttributeInfo& stats, const engine::Vector3& at) {
    auto data = game::MakeEntityData<D>();
    data->Attributes().Init(stats);
    data->IsActive = true;
    data->ShapeFactor = 1.f;
    data->AssetName = asset;
    data->Position = at;
    return data;
}

// Shows `count` normal zombies of the given HP, attack 1, running at 2.5 to 4 m/s, at random places within
// `half` of the middle, put into play at once; answers their entity ids.
inline std::vector<int> ShowZombies(int count, float half, float hp, std::mt19937& rng) {
    std::uniform_real_distribution<float> pos(-half, half);
    std::uniform_real_distribution<float> run(2.5f, 4.f);
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        auto data = Data<game::EnemyData>("Enemy/Normal_01", ChaserStats(hp, 1.f, run(rng)),
                                          {pos(rng), 0.f, pos(rng)});
        data->m_BeCreateType = game::EnemyBeCreateType::TRIGGER;
        ids.push_back(data->Id());
        game::EntityExtension::Show<game::NormalEnemy>(game::EntityShow::ShowEnemy, data);
    }
    return ids;
}

class Squad : public game::IBattleRoleGroup {
public:
    explicit Squad(game::VOAttributeInfo stats) : m_Stats(std::move(stats)) {}
    void Init() override {}
    void Clear() override {}
    void CreateRole(const engine::Vector3& at, int, const std::vector<game::VONewRoleInfo>&) override {
        game::EntityExtension::ShowRole(Data<game::RoleData>("Role/Player/PlayerSystem", m_Stats, at));
    }
    void AllRoleChangePosition(const engine::Vector3&) override {}
    void AllRoleActivate(bool) override {}
    void AllRoleAddEffect(int, float) override {}
    void IsShowHp(bool) override {}
    const game::VONewRoleInfo* GetRoleInfo(int) override { return nullptr; }
    void SetMainRole(game::PlayerSystem* role) override { m_Main = role; }
    game::PlayerSystem* GetMainRole() override { return m_Main.Get(); }
    bool HasRole(int) override { return false; }
    int GetReviveNum() override { return 0; }
    std::vector<std::string> GetReviveTimes() override { return {}; }

private:
    game::VOAttributeInfo m_Stats;
    fw::EntityHandle<game::PlayerSystem> m_Main;
};

class EnemyMode : public game::BattleModeBase {
public:
    explicit EnemyMode(game::VOAttributeInfo squadStats) : m_SquadStats(std::move(squadStats)) {}
    game::BattleModeEnum BattleMode() const override { return game::BattleModeEnum::CHAPTER; }
    void InitData() override {}
    void InitManager() override {
        auto enemies = std::make_unique<game::BattleEnemyManagerBase>();
        enemies->Init();
        SetBattleEnemyManager(std::move(enemies));
        SetBattleRoleGroup(std::make_unique<Squad>(m_SquadStats));
    }
    void InitLogic() override {}
    void Update(float, float) override {}
    void ClearData() override { SetBattleRoleGroup(nullptr); }
    void ClearManager() override {
        if (game::IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    }
    void ClearLogic() override {}

private:
    game::VOAttributeInfo m_SquadStats;
};

// The seconds `work` takes on the steady clock.
template <class F> double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's iterations, one frame each: `frame` runs it and answers the seconds to count for it.
template <class F> void TimeFrames(benchmark::State& state, F&& frame) {
    for (auto _ : state)
        state.SetIterationTime(frame());
}

} // namespace benchbattle
