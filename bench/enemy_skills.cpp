// The enemy side's skill bookkeeping and the residues' pulses.
//
// BM_EnemySkills_Registry: one frame of 1,000 (and 5,000) skill enemies' registries, four time skills each:
// every registry's update and its GetCanUseSKills, and a use of the first usable skill, so the
// cooldowns keep cycling.
//
// BM_EnemySkills_Pulses: 300 residues of the hero side pulsing once each (a round every 0.5 s in play)
// over 1,000 enemies on the monster layers spread over 100 m by 100 m: one sphere overlap per residue
// through the physics grid. Its peer, BM_EnemySkills_PulsesByScan, gives the same buffs by testing every
// targetable of the scene against every residue; its "over_grid" counter is its time over the grid's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EntityComponent.h"
#include "game/core/Constant.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/SkillManager.h"
#include "game/skills/ResidueBase.h"

#include "BenchBattle.h"

namespace {

using namespace game;

constexpr float Step = 1.f / 60.f;
constexpr int SkillsPerEnemy = 4;
constexpr int ResidueCount = 300;
constexpr int PulseEnemies = 1000;
constexpr float Half = 50.f;
constexpr float ResidueRange = 3.f;

engine::FrameConfig Frames() {
    engine::FrameConfig frames;
    frames.step = Step;
    frames.physicsStep = Step;
    return frames;
}

// An enemy that counts the buffs it is given.
class BuffCounter : public Enemy {
public:
    void AddBuff(TargetableObject*, int, float) override { ++buffs; }
    void Take(std::shared_ptr<EnemyData> data) {
        m_EnemyData = data;
        m_Data = std::move(data);
    }
    long buffs = 0;
};

struct Field : benchbattle::Framework {
    std::vector<BuffCounter*> enemies;
    std::mt19937 rng{79};

    explicit Field(int count) : benchbattle::Framework(Frames(), "Field") {
        BattleEntityDataPoolManager::Instance().Init();
        std::uniform_real_distribution<float> pos(-Half, Half);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = engine->GetWorld().CreateObject("Enemy");
            object.SetLayer(Constant::Layer::EnemyLayerId());
            object.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            auto& enemy = object.AddComponent<BuffCounter>();
            enemy.Take(benchbattle::Data<EnemyData>("", benchbattle::Stats(1e9f, 10.f),
                                                    object.GetTransform().Position()));
            enemies.push_back(&enemy);
        }
        engine->Frames().StepFrames(2);
    }
    ~Field() { BattleEntityDataPoolManager::Instance().Clear(); }

    long Buffs() const {
        long buffs = 0;
        for (const BuffCounter* enemy : enemies)
            buffs += enemy->buffs;
        return buffs;
    }
};

void BM_EnemySkills_Registry(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Field field(count);
    std::vector<std::unique_ptr<SkillManager>> registries;
    std::uniform_real_distribution<float> cooldown(1.f, 8.f);
    for (BuffCounter* enemy : field.enemies) {
        auto registry = std::make_unique<SkillManager>(*enemy);
        for (int i = 0; i < SkillsPerEnemy; ++i) {
            SkillData skill;
            skill.ID = 30010 + i * 10 + 1;
            skill.TriggerType = 1;
            skill.NormalTriggerNumber = cooldown(field.rng);
            skill.Number = skill.NormalTriggerNumber * 0.5f;
            skill.NormalDuration = 1.f;
            registry->AddSKill(skill);
        }
        registries.push_back(std::move(registry));
    }
    long used = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (auto& registry : registries) {
            registry->Update(Step, Step);
            const std::vector<int> usable = registry->GetCanUseSKills();
            if (!usable.empty()) {
                registry->UsedSkill(usable.front());
                ++used;
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    EnemySkillTally::Reset();
    state.counters["uses_per_frame"] = static_cast<double>(used) / static_cast<double>(state.iterations());
}

struct PulseField : Field {
    std::vector<ResidueBase*> residues;

    PulseField() : Field(PulseEnemies) {
        std::uniform_real_distribution<float> pos(-Half, Half);
        std::vector<int> ids;
        for (int i = 0; i < ResidueCount; ++i) {
            auto data = std::make_shared<ResidueBaseData>(0);
            data->AssetName = "Residue_Poison";
            data->Position = {pos(rng), 0.f, pos(rng)};
            data->DamageRange = ResidueRange;
            data->DamageRate = 0.5f;
            data->BuffList = {11905};
            data->TargetLayer = Constant::Layer::MonsterLayerMask();
            ids.push_back(data->Id());
            EntityExtension::Show<ResidueBase>(EntityShow::ShowGameResidue, data);
        }
        engine->Frames().StepFrames(2);
        for (int id : ids)
            if (fw::Entity* entity = entities->GetEntity(id))
                if (auto* residue = dynamic_cast<ResidueBase*>(entity->Logic())) residues.push_back(residue);
        if (residues.size() != static_cast<size_t>(ResidueCount)) {
            std::fprintf(stderr, "enemy_skills: %zu of %d residues came up\n", residues.size(), ResidueCount);
            std::exit(1);
        }
    }
};

double gridSeconds = 0.0;

// The pulse as the scan peer gives it: every targetable of the scene tested against the residue's sphere.
void PulseByScan(const ResidueBase& residue, const std::vector<BuffCounter*>& everyone) {
    const ResidueBaseData& data = *residue.Data();
    const engine::Vector3 centre = residue.CachedTransform().Position();
    const float reach = data.DamageRange + 0.5f;
    for (BuffCounter* target : everyone) {
        if ((target->CachedTransform().Position() - centre).SqrMagnitude() > reach * reach) continue;
        if (!target->IsActive() || target->IsDead()) continue;
        for (int buff : data.BuffList)
            if (buff != 0) target->AddBuff(nullptr, buff, 0.f);
    }
}

void Pulses(benchmark::State& state, bool grid) {
    PulseField field;
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (ResidueBase* residue : field.residues) {
            if (grid)
                residue->AddBuff();
            else
                PulseByScan(*residue, field.enemies);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / static_cast<double>(state.iterations());
    if (grid) gridSeconds = mean;
    state.counters["buffs_per_round"] =
        static_cast<double>(field.Buffs()) / static_cast<double>(state.iterations());
    if (!grid && gridSeconds > 0.0) state.counters["over_grid"] = mean / gridSeconds;
}

void BM_EnemySkills_Pulses(benchmark::State& state) {
    Pulses(state, true);
}
void BM_EnemySkills_PulsesByScan(benchmark::State& state) {
    Pulses(state, false);
}

BENCHMARK(BM_EnemySkills_Registry)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemySkills_Pulses)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemySkills_PulsesByScan)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
