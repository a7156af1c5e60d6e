// The enemy trees' tick.
//
// BM_EnemyTrees_Shipped: one frame of the trees of 500 (and 2,000) tree-driven enemies, half elites on the
// shipped elite tree and half juggernauts on the shipped juggernaut tree, seeking a squad that walks a
// 12 m circle among 1,000 normal zombies, under the shipped configuration. Only the trees' ticks are timed;
// the rest of the frame (the agents, the zombies, the squad's walk) runs outside the timed part.
//
// BM_EnemyTrees_ScanPeer: the same trees whose range checks (the squad in sight, the squad within reach)
// scan every targetable of the battle for the squad in place of asking the battle for it, as a finder
// over every target would. Its "over_shipped" counter is its time over the shipped trees' at that size.
//
// Each case also gives its median frame ("median_us"; "median_over_500" for the shipped trees at 2,000,
// "median_over_shipped" for the peer), which a busy machine disturbs less than the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "behavior/TreeAsset.h"
#include "behavior/TreeComponent.h"
#include "engine/ComponentRegistry.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/ObjectTemplate.h"
#include "engine/World.h"
#include "game/base/SingletonBase.h"
#include "game/core/GameEntry.h"
#include "game/data/GameConfigComponent.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/SpecialKinds.h"
#include "game/enemy/tree/EnemyRangeChecks.h"
#include "game/entity/PlayerSystem.h"
#include "game/entry/GameRegistration.h"
#include "support/BattleHarness.h"
#include "support/TestPaths.h"
#include "support/ZombieClips.h"

namespace {

using namespace game;

constexpr int ZombieCount = 1000;
constexpr int EliteRow = 10030;
constexpr int JuggernautRow = 20050;
constexpr int ZombieRow = 10010;
constexpr float Half = 20.f;
constexpr float WalkRadius = 12.f;
constexpr float WalkSpeed = 0.5f; // radians a second

// Every targetable of the battle, which the peer's checks scan.
std::vector<TargetableObject*> everyTarget;

// The squad in sight or in reach, found by testing every targetable of the battle.
bool ScanForSquad(const bt::Task& task, float range, engine::Ref<engine::GameObject>& found) {
    if (task.Owner() == nullptr) return false;
    const engine::Vector3 own = task.Owner()->GetTransform().Position();
    for (TargetableObject* target : everyTarget) {
        if ((target->CachedTransform().Position() - own).SqrMagnitude() > range * range) continue;
        if (dynamic_cast<PlayerSystem*>(target) == nullptr || !target->IsActive()) continue;
        found = &target->GetGameObject();
        return true;
    }
    return false;
}

class IsFindTargetByScan : public IsFindTarget {
public:
    bt::Status OnUpdate() override {
        Enemy* enemy = OwnEnemy();
        engine::Ref<engine::GameObject> found;
        const bool seen =
            enemy != nullptr && !enemy->IsDead() && ScanForSquad(*this, ViewDistance.Value(), found);
        ReturnLockTarget.SetValue(found);
        return seen ? bt::Status::Success : bt::Status::Failure;
    }
};

class EnemyAttackConditionalByScan : public EnemyAttackConditional {
public:
    bt::Status OnUpdate() override {
        Enemy* enemy = GetEnemy();
        if (enemy == nullptr || enemy->IsDead() || !enemy->IsActive()) return bt::Status::Failure;
        engine::Ref<engine::GameObject> found;
        if (!ScanForSquad(*this, AttackDistance.Value(), found)) return bt::Status::Failure;
        ReturnLockTarget.SetValue(found);
        return bt::Status::Success;
    }
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The game's tree tasks with the peer's two checks beside them, and the trees the monsters are given:
// the shipped files, or for the peer the same files naming the scanning checks.
struct Trees {
    engine::ComponentRegistry components;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    bt::TaskRegistry tasks;
    std::map<std::string, std::shared_ptr<const bt::TreeAsset>> parsed;

    Trees() {
        Registries registries{components, procedures, entityLogics, &tasks};
        RegisterAll(registries);
        tasks.Register<IsFindTargetByScan>("Bench.IsFindTargetByScan");
        tasks.Register<EnemyAttackConditionalByScan>("Bench.EnemyAttackConditionalByScan");
    }
    // Gives the monsters these trees. The battle harness installs the shipped trees of its own when it is
    // made, so this comes after it.
    void Use(bool scan) {
        EnemyTreeLibrary::Instance().Set([this, scan](const std::string& path) {
            std::string text = ReadText(std::string(test_paths::SourceContent()) + "/" + path);
            if (scan) {
                text = Replaced(text, "\"GameMain.IsFindTarget\"", "\"Bench.IsFindTargetByScan\"");
                text = Replaced(text, "\"GameMain.EnemyAttackConditional\"",
                                "\"Bench.EnemyAttackConditionalByScan\"");
            }
            auto tree = bt::TreeAsset::Parse(text, path, tasks);
            parsed[path] = tree;
            return tree;
        });
    }
    // The library keeps the trees it gave: none outlives the run that made them.
    ~Trees() { SingletonRegistry::ResetAll(); }
};

// The first chapter's walkable area, which the seeks and the births walk on.
nlohmann::json ChapterNavigation() {
    const nlohmann::json scene = nlohmann::json::parse(
        ReadText(std::string(test_paths::SourceContent()) + "/Assets/GameMain/Scenes/Chapter01.scene"),
        nullptr, false);
    if (!scene.is_object() || !scene.contains("navigation")) {
        std::fprintf(stderr, "enemy_trees: no navigation in Chapter01.scene\n");
        std::exit(1);
    }
    return scene["navigation"];
}

std::shared_ptr<EnemyData> Monster(int row, const engine::Vector3& at, float hp) {
    auto data = std::make_shared<EnemyData>(row);
    data->Attributes().Init(combattest::Stats(hp));
    data->Position = at;
    data->IsActive = true;
    data->m_BeCreateType = EnemyBeCreateType::TRIGGER;
    return data;
}

struct Field {
    enemytest::ZombieClips clips;
    Trees trees;
    battletest::BattleHarness h{1.f / 60.f};
    battletest::TestMode* mode = nullptr;
    std::vector<bt::TreeComponent*> ticked;
    std::mt19937 rng{81};
    float walked = 0.f;

    Field(int treeCount, bool scan) {
        trees.Use(scan);
        engine::InstancedAnimationManager::Instance().UseAnimData(&clips);
        // The shipped configuration: the elites steer on every 3rd frame, the specials every 5th.
        auto& config = h.root->AddComponent<GameConfigComponent>();
        config.InitAssetData();
        GameEntry::SetGameConfig(&config);
        engine::SceneTemplate scene;
        scene.name = "Chapter01";
        scene.navigation = ChapterNavigation();
        h.engine.GetWorld().LoadScene(scene);
        mode = &h.StartBattle(std::make_unique<battletest::TestMode>(), {WalkRadius, 0.f, 0.f});
        std::uniform_real_distribution<float> pos(-Half, Half);
        std::vector<int> ids;
        for (int i = 0; i < ZombieCount; ++i)
            ids.push_back(Show<NormalEnemy>(ZombieRow, pos));
        for (int i = 0; i < treeCount; ++i)
            ids.push_back(i % 2 == 0 ? Show<EliteEnemy>(EliteRow, pos)
                                     : Show<Special_Juggernaut>(JuggernautRow, pos));
        h.Step();
        for (int id : ids) {
            fw::Entity* entity = h.entities->GetEntity(id);
            auto* enemy = entity != nullptr ? dynamic_cast<Enemy*>(entity->Logic()) : nullptr;
            if (enemy == nullptr) continue;
            mode->Enemies().AddEnemy(enemy);
            everyTarget.push_back(enemy);
        }
        h.Step(2);
        for (TargetableObject* target : everyTarget) {
            auto* enemy = static_cast<Enemy*>(target);
            bt::TreeComponent* tree = enemy->GetBTree();
            if (tree == nullptr || tree->Tree() == nullptr) continue;
            if (!GivenHere(*tree->Tree())) {
                std::fprintf(stderr, "enemy_trees: a monster runs a tree this benchmark did not give\n");
                std::exit(1);
            }
            // The benchmark ticks these trees itself, in the timed part of the frame.
            tree->SetEnabled(false);
            ticked.push_back(tree);
        }
        if (PlayerSystem* squad = mode->BattleRoleGroup()->GetMainRole()) everyTarget.push_back(squad);
        if (ticked.size() != static_cast<size_t>(treeCount)) {
            std::fprintf(stderr, "enemy_trees: %zu of %d trees came up\n", ticked.size(), treeCount);
            std::exit(1);
        }
    }
    ~Field() {
        everyTarget.clear();
        GameEntry::SetGameConfig(nullptr);
        engine::InstancedAnimationManager::Instance().UseAnimData(nullptr);
    }

    bool GivenHere(const bt::TreeAsset& tree) const {
        for (const auto& [path, given] : trees.parsed)
            if (given.get() == &tree) return true;
        return false;
    }

    template <class T> int Show(int row, std::uniform_real_distribution<float>& pos) {
        auto data = Monster(row, {pos(rng), 0.f, pos(rng)}, 1e9f);
        EntityExtension::Show<T>(EntityShow::ShowEnemy, data);
        return data->Id();
    }

    // The trees' ticks of one frame, timed, then the rest of the frame with the squad walking on.
    // Out of line, so that a profile can take the timed part alone ("--toggle-collect=*TickTrees*").
    [[gnu::noinline]] void TickTrees() {
        for (bt::TreeComponent* tree : ticked)
            tree->OnFrameUpdate();
    }

    double Frame() {
        const auto start = std::chrono::steady_clock::now();
        TickTrees();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        walked += WalkSpeed / 60.f;
        if (PlayerSystem* squad = mode->BattleRoleGroup()->GetMainRole())
            squad->CachedTransform().SetPosition(
                {WalkRadius * std::cos(walked), 0.f, WalkRadius * std::sin(walked)});
        h.Step();
        return seconds;
    }

    long Running() const {
        long running = 0;
        for (const bt::TreeComponent* tree : ticked)
            running += tree->ExecutionStatus() == bt::Status::Running ? 1 : 0;
        return running;
    }
};

std::map<long, double> shippedSeconds;
std::map<long, double> shippedMedians;

void RunTrees(benchmark::State& state, bool scan) {
    const long count = state.range(0);
    Field field(static_cast<int>(count), scan);
    double total = 0.0;
    std::vector<double> frames;
    for (auto _ : state) {
        const double seconds = field.Frame();
        state.SetIterationTime(seconds);
        total += seconds;
        frames.push_back(seconds);
    }
    const double mean = total / static_cast<double>(state.iterations());
    // The median frame: on a shared machine a frame the core spent on another process moves the mean
    // far more than the median.
    std::sort(frames.begin(), frames.end());
    const double median = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["median_us"] = median * 1e6;
    if (!scan) {
        shippedSeconds[count] = mean;
        shippedMedians[count] = median;
        if (shippedMedians.count(500) != 0 && count != 500)
            state.counters["median_over_500"] = median / shippedMedians[500];
    }
    state.counters["trees_running"] = static_cast<double>(field.Running());
    if (scan && shippedSeconds.count(count) != 0) {
        state.counters["over_shipped"] = mean / shippedSeconds[count];
        state.counters["median_over_shipped"] = median / shippedMedians[count];
    }
}

void BM_EnemyTrees_Shipped(benchmark::State& state) {
    RunTrees(state, false);
}
void BM_EnemyTrees_ScanPeer(benchmark::State& state) {
    RunTrees(state, true);
}

BENCHMARK(BM_EnemyTrees_Shipped)
    ->Arg(500)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyTrees_ScanPeer)
    ->Arg(500)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

} // namespace
