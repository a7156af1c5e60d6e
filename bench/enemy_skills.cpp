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
//
// BM_EnemySkills_Entities: one frame of 300 live enemy skill entities near the squad, among 1,000 enemies
// spread over 100 m by 100 m: a third arcs that strike where they land (and are thrown again), a third
// straight movers and a third followers of a far point that strike every 0.1 s; half strike by sector
// (radius 3, 90 degrees), half by rectangle (6 long, 1.5 to each side), each a query of the player layer
// through the physics grid. Its peer, BM_EnemySkills_EntitiesByScan, strikes by testing every targetable
// of the scene (the enemies and the squad) against the shape, then its layer; "over_grid" is its time over
// the grid's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
#include "game/enemy/skills/SkillSingleBaseEntity.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/SkillManager.h"
#include "game/entity/TargetableObjectData.h"
#include "game/skills/ResidueBase.h"

#include "BenchBattle.h"

namespace {

using namespace game;

// One step serves as the engine's frame, its physics step and the time handed to each registry and
// skill entity, so 60 iterations make one second of play.
constexpr float Step = 1.f / 60.f;
constexpr int SkillsPerEnemy = 4;
constexpr int ResidueCount = 300;
constexpr int PulseEnemies = 1000;
// Enemies are placed from -50 to 50 on x and z, which gives the 100 m by 100 m field.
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
    // The buff is counted and nothing else happens, so the grid and the scan forms are compared on
    // how they find their targets, not on what a buff costs.
    void AddBuff(TargetableObject*, int, float) override { ++buffs; }
    void Take(std::shared_ptr<EnemyData> data) {
        // Both members must share the one data object. The copy comes first because the move on
        // the next line leaves the parameter empty.
        m_EnemyData = data;
        m_Data = std::move(data);
    }
    long buffs = 0;
};

// The generator's seed is fixed and the positions are its first draws, so two fields of the same
// size hold the same layout. That is what lets a grid run be compared with its scan peer.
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
            // The data takes its position from the transform, so the transform has to be placed
            // before this call.
            enemy.Take(benchbattle::Data<EnemyData>("", benchbattle::Stats(1e9f, 10.f),
                                                    object.GetTransform().Position()));
            enemies.push_back(&enemy);
        }
        // These frames run before any timing starts, so the engine's first work on the new objects
        // stays out of the results.
        engine->Frames().StepFrames(2);
    }
    // This body runs before the base and its engine are destroyed, so the pools are cleared while
    // the world still exists.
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
    // Declared after the field, so the registries are destroyed before the enemies they were made
    // with.
    std::vector<std::unique_ptr<SkillManager>> registries;
    std::uniform_real_distribution<float> cooldown(1.f, 8.f);
    for (BuffCounter* enemy : field.enemies) {
        auto registry = std::make_unique<SkillManager>(*enemy);
        for (int i = 0; i < SkillsPerEnemy; ++i) {
            SkillData skill;
            // The four ids are 30011, 30021, 30031 and 30041: distinct within a registry and the
            // same in every registry.
            skill.ID = 30010 + i * 10 + 1;
            skill.TriggerType = 1;
            // Each skill draws its own cooldown, so the skills do not all fall due on the same
            // frame. A draw of 6 gives a Number of 3.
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
            // The update comes before the question, so the answer reflects this frame's time. At
            // most one skill is used per registry per frame, which caps uses_per_frame at the
            // number of enemies.
            registry->Update(Step, Step);
            const std::vector<int> usable = registry->GetCanUseSKills();
            if (!usable.empty()) {
                registry->UsedSkill(usable.front());
                ++used;
            }
        }
        // Only the span measured above counts, since the case is registered with manual time;
        // building the field and the registries is left out.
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
            // The ids are kept because the residues are looked up only after the frames below have
            // run, not at the moment they are shown.
            ids.push_back(data->Id());
            EntityExtension::Show<ResidueBase>(EntityShow::ShowGameResidue, data);
        }
        engine->Frames().StepFrames(2);
        for (int id : ids)
            if (fw::Entity* entity = entities->GetEntity(id))
                if (auto* residue = dynamic_cast<ResidueBase*>(entity->Logic())) residues.push_back(residue);
        // With fewer residues a round would do less work and its time would mean nothing, so the
        // run ends with an error instead of reporting it.
        if (residues.size() != static_cast<size_t>(ResidueCount)) {
            std::fprintf(stderr, "enemy_skills: %zu of %d residues came up\n", residues.size(), ResidueCount);
            std::exit(1);
        }
    }
};

// Mean seconds of a grid round, left here for the scan run to divide by. Zero means no grid run
// came before, as when a filter picks the peer alone, and over_grid is then left out.
double gridSeconds = 0.0;

// The pulse as the scan peer gives it: every targetable of the scene tested against the residue's sphere.
void PulseByScan(const ResidueBase& residue, const std::vector<BuffCounter*>& everyone) {
    const ResidueBaseData& data = *residue.Data();
    const engine::Vector3 centre = residue.CachedTransform().Position();
    // The 0.5 is the radius of the enemies' sphere colliders, so an enemy counts once its sphere
    // touches the residue's. With a range of 3 the reach is 3.5: a centre 3.4 m away gives 11.56
    // against 12.25 and is hit. If the collider radius in Field changes, this must change with it.
    const float reach = data.DamageRange + 0.5f;
    for (BuffCounter* target : everyone) {
        if ((target->CachedTransform().Position() - centre).SqrMagnitude() > reach * reach) continue;
        if (!target->IsActive() || target->IsDead()) continue;
        for (int buff : data.BuffList)
            if (buff != 0) target->AddBuff(nullptr, buff, 0.f);
    }
}

// Both forms share this body and differ only in the branch inside the loop. No engine frame runs
// between rounds, so nothing moves and each round tests the same positions.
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
    // The two forms should be compared on this counter too: a time ratio means little unless both
    // give about the same number of buffs.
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

// ---- Skill entities ----

constexpr int EntityCount = 300;
constexpr float EntitySpread = 15.f;

// The squad: counts the hits it is dealt.
class SquadCounter : public TargetableObject {
public:
    // Damage is only counted, so the squad never loses health and can be struck for the whole run.
    void ApplyDamage(const std::shared_ptr<DamageInfo>&) override { ++hits; }
    void Take(std::shared_ptr<TargetableObjectData> data) { m_Data = std::move(data); }
    long hits = 0;
};

// Every targetable of the scene, for the scan peer.
std::vector<TargetableObject*> everyTarget;

// A live skill entity of the bench: steps a frame when asked; an arc is thrown again where it started once
// it has struck. The scan form strikes by testing every targetable instead of the grid query.
template <SkillMoveType Move, SkillDamageType Damage, bool Scan>
class BenchSkill : public SkillSingleBaseEntity {
public:
    SkillMoveType MoveType() const override { return Move; }
    game::SkillDamageType DamageType() const override { return Damage; }
    bool IsShowSkillRange() const override { return false; }
    void OnApplySkill() override {
        // The strike reads the entity's current position, so it must come before the arc is put
        // back; the other order would strike around the start point, not the landing point.
        // Straight movers and followers are not reset and simply carry on.
        SkillDamage();
        if constexpr (Move == SkillMoveType::BEZIER_CURVE) {
            CachedTransform().SetPosition(m_SkillData->Position);
            InitProperty();
        }
    }
    void SkillDamage() override {
        // The choice is made at compile time, so the grid form carries no trace of the scan and
        // pays no branch for it.
        if constexpr (!Scan) {
            SkillSingleBaseEntity::SkillDamage();
        } else {
            const SkillSingleBaseData& data = *m_SkillData;
            const engine::Transform& self = CachedTransform();
            const engine::Vector3 at = self.Position();
            const engine::Vector3 forward = self.Forward();
            for (TargetableObject* target : everyTarget) {
                const engine::Vector3 to = target->CachedTransform().Position() - at;
                bool inside = false;
                if (data.SkillDamageType == static_cast<int>(SkillDamageCountType::SECTOR)) {
                    // DamageRange1 is the radius and DamageRange2 the full opening angle. Angle
                    // has no sign, so it is held against half of the opening: with 3 and 90, a
                    // target 2.5 m away is inside at 40 degrees and outside at 50.
                    inside = to.SqrMagnitude() <= data.DamageRange1 * data.DamageRange1 &&
                             engine::Vector3::Angle(forward, to) <= data.DamageRange2 * 0.5f;
                } else {
                    // The offset is split into a part along forward, which must have unit length,
                    // and the rest across it. With forward (0, 0, 1) and an offset of (1, 0, 4),
                    // ahead is 4 and side is 1 long, which lies inside 6 by 1.5. A negative ahead
                    // means the target is behind.
                    const float ahead = engine::Vector3::Dot(to, forward);
                    const engine::Vector3 side = to - forward * ahead;
                    inside =
                        ahead >= 0.f && ahead <= data.DamageRange1 && side.Magnitude() <= data.DamageRange2;
                }
                // The layer is tested after the shape. TargetLayer holds only the player layer
                // here, so enemies inside the shape are turned away at this point and the squad
                // alone takes hits.
                if (inside && (data.TargetLayer & (1 << target->GetGameObject().Layer())) != 0 &&
                    target->IsActive() && !target->IsDead())
                    target->ApplyDamage(data.damageInfo);
            }
        }
    }
    // Runs the entity's own update without an engine frame, so the timed loop holds the skills'
    // work and nothing else of the frame.
    void Frame(float dt) { OnUpdate(dt, dt); }
};

struct EntityField : Field {
    SquadCounter* squad = nullptr;
    std::vector<std::function<void(float)>> frames;
    engine::GameObject* far = nullptr;

    // Call this once, before frames is used, since the constructor makes only the enemies. A
    // second call would append another set to frames, and the count check at the end would stop
    // the program.
    template <bool Scan> void Build() {
        engine::GameObject& squadObject = engine->GetWorld().CreateObject("Squad");
        squadObject.SetLayer(Constant::Layer::PlayerLayerId());
        squadObject.AddComponent<engine::SphereCollider>().SetRadius(1.f);
        squad = &squadObject.AddComponent<SquadCounter>();
        squad->Take(benchbattle::Data<TargetableObjectData>("", benchbattle::Stats(1e9f), {}));
        // The list holds raw pointers to the 1,000 enemies and the squad, 1,001 in all, and is
        // valid only as long as this field lives.
        everyTarget.assign(enemies.begin(), enemies.end());
        everyTarget.push_back(squad);
        far = &engine->GetWorld().CreateObject("Far");
        far->GetTransform().SetPosition({0.f, 0.f, 400.f});
        // One damage object is shared by all the entities; the squad's counter never reads it.
        auto damage = std::make_shared<DamageInfo>();
        damage->Damage = 1;
        std::uniform_real_distribution<float> pos(-EntitySpread, EntitySpread);
        std::uniform_real_distribution<float> yaw(0.f, 360.f);
        std::vector<int> ids;
        std::vector<int> kinds;
        for (int i = 0; i < EntityCount; ++i) {
            auto data = std::make_shared<SkillSingleBaseData>();
            data->AssetName = "Skill/ThrowBall";
            data->Position = {pos(rng), 0.f, pos(rng)};
            data->Rotation = engine::Quaternion::Euler(0.f, yaw(rng), 0.f);
            data->Speed = 2.f;
            // The offset is half of a draw within 15 m, so an arc lands at most 7.5 m from its
            // start on each axis.
            data->TargetPos = data->Position + engine::Vector3{pos(rng), 0.f, pos(rng)} * 0.5f;
            data->RotaSpeed = 2.f;
            data->DamageIntervalTime = 0.1f;
            // Shape follows i % 2 and movement i % 3, so the pairs repeat every six entities: 0 is
            // an arc with a sector, 1 a straight mover with a rectangle, 2 a follower with a
            // sector, 3 an arc with a rectangle. The 300 entities give 50 of each of the six
            // pairs.
            const bool sector = i % 2 == 0;
            data->SkillDamageType =
                static_cast<int>(sector ? SkillDamageCountType::SECTOR : SkillDamageCountType::RECTANGLE);
            // The two ranges change meaning with the shape: radius and full angle for a sector,
            // length and reach to each side for a rectangle.
            data->DamageRange1 = sector ? 3.f : 6.f;
            data->DamageRange2 = sector ? 90.f : 1.5f;
            data->TargetLayer = Constant::Layer::PlayerLayerMask();
            data->damageInfo = damage;
            data->TargetTrans = engine::Ref<engine::Transform>(&far->GetTransform());
            ids.push_back(data->Id());
            kinds.push_back(i % 3);
            switch (i % 3) {
            case 0:
                EntityExtension::Show<
                    BenchSkill<SkillMoveType::BEZIER_CURVE, SkillDamageType::MOVEEND, Scan>>(
                    EntityShow::ShowSingleSKill, data);
                break;
            case 1:
                EntityExtension::Show<
                    BenchSkill<SkillMoveType::STRAIGHT_LINE, SkillDamageType::TIMEINTERVAL, Scan>>(
                    EntityShow::ShowSingleSKill, data);
                break;
            default:
                EntityExtension::Show<
                    BenchSkill<SkillMoveType::FOLLOW_MOVE, SkillDamageType::TIMEINTERVAL, Scan>>(
                    EntityShow::ShowSingleSKill, data);
                break;
            }
        }
        engine->Frames().StepFrames(2);
        for (size_t i = 0; i < ids.size(); ++i) {
            fw::Entity* entity = entities->GetEntity(ids[i]);
            fw::EntityLogic* logic = entity != nullptr ? entity->Logic() : nullptr;
            // Movement is a template argument, so each kind is a class of its own and has to be
            // tried in turn. A missing entity gives a null logic, fails all three casts and adds
            // nothing, which the count check below then catches.
            if (auto* arc =
                    dynamic_cast<BenchSkill<SkillMoveType::BEZIER_CURVE, SkillDamageType::MOVEEND, Scan>*>(
                        logic))
                frames.push_back([arc](float dt) { arc->Frame(dt); });
            else if (auto* line = dynamic_cast<
                         BenchSkill<SkillMoveType::STRAIGHT_LINE, SkillDamageType::TIMEINTERVAL, Scan>*>(
                         logic))
                frames.push_back([line](float dt) { line->Frame(dt); });
            else if (auto* follower = dynamic_cast<
                         BenchSkill<SkillMoveType::FOLLOW_MOVE, SkillDamageType::TIMEINTERVAL, Scan>*>(logic))
                frames.push_back([follower](float dt) { follower->Frame(dt); });
        }
        if (frames.size() != static_cast<size_t>(EntityCount)) {
            std::fprintf(stderr, "enemy_skills: %zu of %d skill entities came up\n", frames.size(),
                         EntityCount);
            std::exit(1);
        }
    }
    EntityField() : Field(PulseEnemies) {}
    // Runs before the enemies are destroyed, so the global list never keeps pointers to dead
    // objects for the next benchmark.
    ~EntityField() { everyTarget.clear(); }
};

// The same hand-over as gridSeconds, for the skill entities: written by the grid form and read by
// the scan form.
double entityGridSeconds = 0.0;

template <bool Scan> void Entities(benchmark::State& state) {
    EntityField field;
    field.Build<Scan>();
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Both forms go through the same std::function call, so its small cost falls on each
        // alike.
        for (auto& frame : field.frames)
            frame(Step);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    EnemySkillTally::Reset();
    const double mean = total / static_cast<double>(state.iterations());
    if (!Scan) entityGridSeconds = mean;
    state.counters["hits_per_frame"] =
        static_cast<double>(field.squad->hits) / static_cast<double>(state.iterations());
    if (Scan && entityGridSeconds > 0.0) state.counters["over_grid"] = mean / entityGridSeconds;
}

void BM_EnemySkills_Entities(benchmark::State& state) {
    Entities<false>(state);
}
void BM_EnemySkills_EntitiesByScan(benchmark::State& state) {
    Entities<true>(state);
}

// At 1/60 s a step, 600 iterations cover 10 s, longer than the longest cooldown of 8 s, so every
// skill has time to come round.
BENCHMARK(BM_EnemySkills_Registry)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);
// Each grid case is registered ahead of its scan peer, because benchmarks run in the order of
// registration and the peer needs the grid's mean for over_grid.
BENCHMARK(BM_EnemySkills_Pulses)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemySkills_PulsesByScan)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemySkills_Entities)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemySkills_EntitiesByScan)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
