// One frame of 300 live skill bullets among 1,000 enemies on the monster layers over 100 m by 100 m:
// the bullets' updates, their ticking area queries and the trigger pairs, in a scene that holds only
// the squad, the enemies and the bullets. The enemies carry an Enemy whose hits only count, and a bullet
// that ends is shown again at once (not timed), so the load holds. The same scene with the physics grid
// off is the brute-force peer of the same run; its "over_grid" counter is its frame time over the grid's.
//
// A third are straight flyers (beams, energy bombs, sword lights, the 1031 and 1034 bullets) with a
// trigger sphere, a third area bullets (every member of that family, ticking every 0.25 or 0.4 s), a
// third path bullets (boomerangs, spirals, straight blades, crossing sweeps) with a trigger sphere.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EntityComponent.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/RegisterFrameworkComponents.h"
#include "framework/ResourceComponent.h"
#include "game/battle/BattleManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/data/DRGameEffect.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/VOAttributeInfo.h"
#include "game/entry/GameRegistration.h"
#include "game/skills/bullets/Cyclone_Bullet.h"
#include "game/skills/bullets/FlameEmitter_Bullet.h"
#include "game/skills/bullets/PathBullets.h"
#include "game/skills/bullets/ShotGun_Bullet.h"
#include "game/skills/bullets/Skill1030_Bullet.h"
#include "game/skills/bullets/Skill4002_Bullet.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "game/skills/bullets/StraightBullets.h"
#include "game/skills/bullets/SwordLight_BulletEffect.h"
#include "support/TableTestFixture.h"

#include "BenchBattle.h"

namespace {

using namespace game;

constexpr int EnemyCount = 1000;
constexpr int BulletCount = 300;
constexpr float Half = 50.f;
constexpr int LevelRow = 990201;
constexpr int EvolutionRow = 99021;
constexpr int AreaEffect = 990209;
constexpr int TriggerEffect = 990210;
// The effect sources of both rows: the area asset first, the trigger sphere second.
const char* const EffectSources = "990209,990210";

// An enemy whose hits only count.
class CountingEnemy : public Enemy {
public:
    void ApplyDamage(const std::shared_ptr<DamageInfo>&) override { ++hits; }
    void Take(std::shared_ptr<EnemyData> data) {
        m_EnemyData = data;
        m_Data = std::move(data);
    }
    int hits = 0;
};

// One member of the mix: how it is shown from a fire point.
using Shower = std::function<void(std::shared_ptr<SkillBulletDataLevel>)>;
template <class T> Shower ShowAs() {
    return [](std::shared_ptr<SkillBulletDataLevel> record) {
        EntityExtension::Show<T>(EntityShow::ShowBulletEntity, std::move(record));
    };
}

struct Member {
    bool evolved;
    int effIndex; // 0: no collider, 1: a trigger sphere
    Shower show;
};

// The three families, a third of the bullets each.
const std::vector<std::vector<Member>>& Mix() {
    static const std::vector<std::vector<Member>> mix = {
        {
            {false, 1, ShowAs<BeamGun_Bullet>()},
            {false, 1, ShowAs<Energybomb_Level>()},
            {false, 1, ShowAs<SwordLight_Bullet>()},
            {false, 1, ShowAs<Skill1031_Bullet>()},
            {false, 1, ShowAs<Skill1034_Bullet>()},
        },
        {
            {false, 0, ShowAs<FlameEmitter_Bullet>()},
            {true, 0, ShowAs<FlameEmitter_BulletMax01>()},
            {false, 0, ShowAs<Cyclone_Bullet>()},
            {true, 0, ShowAs<CycloneMax01_Bullet>()},
            {false, 0, ShowAs<SwordLight_BulletEffect>()},
            {true, 0, ShowAs<SwordLightMax_BulletEffect>()},
            {false, 0, ShowAs<Skill4002_Bullet>()},
            {false, 0, ShowAs<Skill1030_Bullet>()},
            {false, 0, ShowAs<ShotGun_Bullet>()},
            {true, 0, ShowAs<ShotGun_Max01Bullet>()},
        },
        {
            {false, 1, ShowAs<Skill1027_Bullet>()},
            {true, 1, ShowAs<Skill1027_Bullet_Max01>()},
            {true, 1, ShowAs<Skill1029_Bullet_Max>()},
            {false, 1, ShowAs<Skill4001_Bullet>()},
        },
    };
    return mix;
}

const Member& MemberOf(size_t slot) {
    const std::vector<Member>& family = Mix()[slot % Mix().size()];
    return family[(slot / Mix().size()) % family.size()];
}

engine::FrameConfig Frames() {
    engine::FrameConfig frames;
    frames.step = 1.f / 60.f;
    frames.physicsStep = frames.step;
    return frames;
}

struct Scene : benchbattle::Framework {
    tabletest::Tables tables;
    std::vector<CountingEnemy*> enemies;
    std::vector<engine::Transform*> firePoints;
    // The entity id each bullet slot was last shown under.
    std::vector<int> slots;
    std::mt19937 rng{41};

    Scene() : benchbattle::Framework(Frames(), "Field") {
        // The area members tick every 0.25 s (level) or 0.4 s (evolved) with a reach of 3; a bullet ends by
        // its lifetime or duration (5 s) or its third hit, and the moving ones run at 2 m/s.
        tables.Add<DRGameEffect>(AreaEffect,
                                 {{"AssetName", "Placeholder/Loop"}, {"LowAssetName", "Placeholder/Loop"}});
        tables.Add<DRGameEffect>(TriggerEffect,
                                 {{"AssetName", "Skill/Bullet1001"}, {"LowAssetName", "Skill/Bullet1001"}});
        tables.Add<DRNewSkillPPF>(LevelRow, {{"SkillSignID", "990"},
                                             {"SkillLevel", "1"},
                                             {"SkillEffectSourcesID", EffectSources},
                                             {"PenetrateCount", "3"},
                                             {"AttackRange", "3"},
                                             {"BulletSpeed", "2"},
                                             {"BulletMaxRange", "6"},
                                             {"BulletLifeTile", "5"},
                                             {"SkillContinuedTime", "5"},
                                             {"SkillDamageRate", "0.25"},
                                             {"SkillRangeAngle", "60"},
                                             {"SkillDamageCoefficient", "1"},
                                             {"SkillContinuedDamageCoefficient", "1"}});
        tables.Add<DRNewMaxSkillPPF>(EvolutionRow, {{"SkillSignID", "990"},
                                                    {"SkillSignName", "Max01"},
                                                    {"SkillEffectSourcesID", EffectSources},
                                                    {"PenetrateCount", "3"},
                                                    {"EffectScaleCoefficient", "1"},
                                                    {"EffectDamageCoefficient", "1"},
                                                    {"EffectContinuedDamageContinuedTime", "1"},
                                                    {"EffectDamageRate", "0.4"},
                                                    {"EffectDamageAngle", "90"},
                                                    {"EffectContinuedTime", "5"},
                                                    {"BulletSpeed", "2"}});
        DataTableUtility::SetComponent(&tables.component);
        BattleEntityDataPoolManager::Instance().Init();
        auto mode = std::make_unique<benchbattle::EnemyMode>(benchbattle::Stats(1e9f, 10.f));
        benchbattle::EnemyMode* made = mode.get();
        BattleManager::Instance().InitBattle(BattleModeEnum::CHAPTER, std::move(mode));
        made->BattleRoleGroup()->CreateRole({}, 1, {});
        engine->Frames().StepFrames(2);

        std::uniform_real_distribution<float> pos(-Half, Half), turn(0.f, 360.f);
        for (int i = 0; i < EnemyCount; ++i) {
            engine::GameObject& object = engine->GetWorld().CreateObject("Enemy");
            object.SetLayer(Constant::Layer::EnemyLayerId());
            object.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            auto& enemy = object.AddComponent<CountingEnemy>();
            enemy.Take(benchbattle::Data<EnemyData>("", benchbattle::Stats(1e9f, 10.f),
                                                    object.GetTransform().Position()));
            enemies.push_back(&enemy);
        }
        for (int i = 0; i < BulletCount; ++i) {
            engine::GameObject& point = engine->GetWorld().CreateObject("FirePoint");
            point.GetTransform().SetPosition({pos(rng), 0.f, pos(rng)});
            point.GetTransform().SetEulerAngles({0.f, turn(rng), 0.f});
            firePoints.push_back(&point.GetTransform());
            slots.push_back(0);
        }
        Refill();
        engine->Frames().StepFrames(2);
        if (BattleManager::Instance().GetMainRole() == nullptr || Live() != BulletCount) {
            for (const auto& line : log.Lines())
                if (line.level >= engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", line.text.c_str());
            std::fprintf(stderr, "skill_bullets: the scene did not come up (%d of %d bullets live)\n", Live(),
                         BulletCount);
            std::exit(1);
        }
    }
    ~Scene() {
        BattleManager::Instance().ClearBattle();
        BattleEntityDataPoolManager::Instance().Clear();
        DataTableUtility::SetComponent(nullptr);
    }

    bool Shown(int id) const {
        fw::Entity* entity = id != 0 ? entities->GetEntity(id) : nullptr;
        return entity != nullptr && entity->Logic() != nullptr && entity->Logic()->Visible();
    }
    int Live() const {
        int live = 0;
        for (int id : slots)
            live += Shown(id) ? 1 : 0;
        return live;
    }
    // Shows a bullet again in every slot whose bullet has ended (or was never shown).
    void Refill() {
        const DRNewSkillPPF* level = DataTableUtility::GetNewSkillByID(LevelRow);
        const DRNewMaxSkillPPF* evolution = DataTableUtility::GetNewSkillEffectByID(EvolutionRow);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (Shown(slots[i]) || entities->IsLoadingEntity(slots[i])) continue;
            const Member& member = MemberOf(i);
            auto record = std::make_shared<SkillBulletDataLevel>(level, member.evolved ? evolution : nullptr,
                                                                 firePoints[i], 0, member.effIndex);
            slots[i] = record->Id();
            member.show(std::move(record));
        }
    }
    long Hits() const {
        long hits = 0;
        for (const CountingEnemy* enemy : enemies)
            hits += enemy->hits;
        return hits;
    }
};

double gridSeconds = 0.0;

void SkillBullets(benchmark::State& state, bool grid) {
    Scene scene;
    engine::Physics::Of(*scene.engine).SetUseGrid(grid);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.engine->Frames().Step();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        scene.Refill();
    }
    const double mean = total / static_cast<double>(state.iterations());
    if (grid) gridSeconds = mean;
    state.counters["bullets"] = static_cast<double>(scene.Live());
    state.counters["hits"] = static_cast<double>(scene.Hits());
    if (!grid && gridSeconds > 0.0) state.counters["over_grid"] = mean / gridSeconds;
}

void BM_SkillBullets_Grid(benchmark::State& state) {
    SkillBullets(state, true);
}
void BM_SkillBullets_Brute(benchmark::State& state) {
    SkillBullets(state, false);
}

BENCHMARK(BM_SkillBullets_Grid)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillBullets_Brute)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
