// The skill-bullet load of the bullet and battle benchmarks: a mix of live hero skill bullets, a third
// straight flyers (beams, energy bombs, sword lights, the 1031 and 1034 bullets) with a trigger sphere,
// a third area bullets (every member of that family, ticking every 0.25 or 0.4 s), a third path bullets
// (boomerangs, spirals, straight blades, crossing sweeps) with a trigger sphere, each shown from its own
// fire point. A bullet that ends is shown again by Refill, outside the timed frame, so the load holds.
// The timed load of the skill-bullet benchmark mixes, in thirds, rockets that burst at their range or
// first contact into a blast, strikes and fire bottles that leave a burning ground ticking its sphere
// query, and decoys that draw the enemies in their radius every second and end in an explosion.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/FrameDriver.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/EntityComponent.h"
#include "game/data/DRGameEffect.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/entity/EntityExtension.h"
#include "game/skills/bullets/AirStrikes.h"
#include "game/skills/bullets/AreaStrikes.h"
#include "game/skills/bullets/BlastBullets.h"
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

namespace benchbullets {

// An enemy whose hits only count.
class CountingEnemy : public game::Enemy {
public:
    void ApplyDamage(const std::shared_ptr<game::DamageInfo>&) override { ++hits; }
    void Take(std::shared_ptr<game::EnemyData> data) {
        m_EnemyData = data;
        m_Data = std::move(data);
    }
    int hits = 0;
};

// Frames of 1/60 s, the physics stepped with each.
inline engine::FrameConfig Frames() {
    engine::FrameConfig frames;
    frames.step = 1.f / 60.f;
    frames.physicsStep = frames.step;
    return frames;
}

using namespace game;

constexpr int LevelRow = 990201;
constexpr int EvolutionRow = 99021;
constexpr int AreaEffect = 990209;
constexpr int TriggerEffect = 990210;
// The effect sources of both rows: the area asset first, the trigger sphere second.
inline const char* const EffectSources = "990209,990210";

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
    // Aimed at the ground below its fire point (the record's TargetPos), for the bullets that stand at a
    // point.
    bool aimed = false;
};
using Families = std::vector<std::vector<Member>>;

// The three families, a third of the bullets each.
inline const Families& Mix() {
    static const Families mix = {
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

// The timed families, a third of the bullets each: the rockets exploding at their range (their blasts
// carry the trigger sphere of effect 1, as the decoys' explosions do), the strikes that leave burning ground
// and the fire bottles with their burning areas, and the decoys.
inline const Families& TimedMix() {
    static const Families mix = {
        {
            {false, 1, ShowAs<Rocket_Bullet>()},
        },
        {
            {true, 0, ShowAs<Skill1007_Bullet_Max01>(), true},
            {false, 0, ShowAs<FlamingGrenades_Bullet>()},
        },
        {
            {false, 0, ShowAs<SuperSymbiosis_Bullet>(), true},
        },
    };
    return mix;
}

inline const Member& MemberOf(const Families& mix, size_t slot) {
    const std::vector<Member>& family = mix[slot % mix.size()];
    return family[(slot / mix.size()) % family.size()];
}

// The area members tick every 0.25 s (level) or 0.4 s (evolved) with a reach of 3; a bullet ends by its
// lifetime or duration (5 s) or its third hit, and the moving ones run at 2 m/s.
inline tabletest::Cells LevelCells() {
    return {{"SkillSignID", "990"},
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
            {"SkillContinuedDamageCoefficient", "1"}};
}
inline tabletest::Cells EvolutionCells() {
    return {{"SkillSignID", "990"},
            {"SkillSignName", "Max01"},
            {"SkillEffectSourcesID", EffectSources},
            {"PenetrateCount", "3"},
            {"EffectScaleCoefficient", "1"},
            {"EffectDamageCoefficient", "1"},
            {"EffectContinuedDamageContinuedTime", "1"},
            {"EffectDamageRate", "0.4"},
            {"EffectContinuedTime", "5"},
            {"EffectDamageAngle", "90"},
            {"BulletSpeed", "2"}};
}
// The timed members fly at 4 m/s from fire points 2 m up, over the enemies: a rocket bursts at 6 m
// (1.5 s) into a blast on the ground, and a bottle lands 6 m ahead; a strike lands 1.6 s after it is shown
// and its burning ground ticks every 0.4 s until the 3-s lifetime ends; a bottle's area ticks every 0.25 s
// for 4 s; a decoy stands 4 s and draws within 4 m; every blast and tick reaches 3 m.
inline constexpr float TimedHeight = 2.f;
inline tabletest::Cells TimedLevelCells() {
    tabletest::Cells cells = LevelCells();
    cells["BulletSpeed"] = "4";
    cells["BulletLifeTile"] = "3";
    cells["SkillContinuedTime"] = "4";
    cells["SkillRangeAngle"] = "4";
    return cells;
}
inline tabletest::Cells TimedEvolutionCells() {
    tabletest::Cells cells = EvolutionCells();
    cells["EffectContinuedTime"] = "3";
    cells["EffectDamageAngle"] = "4";
    return cells;
}

// The bullets' rows, fire points and slots. The rows go to the data-table utility while it lives.
struct BulletLoad {
    tabletest::Tables tables;
    std::vector<engine::Transform*> firePoints;
    // The entity id each bullet slot was last shown under.
    std::vector<int> slots;
    fw::EntityComponent* entities = nullptr;
    const Families& mix;

    explicit BulletLoad(const Families& load = Mix(), const tabletest::Cells& level = LevelCells(),
                        const tabletest::Cells& evolution = EvolutionCells())
        : mix(load) {
        tables.Add<DRGameEffect>(AreaEffect,
                                 {{"AssetName", "Placeholder/Loop"}, {"LowAssetName", "Placeholder/Loop"}});
        tables.Add<DRGameEffect>(TriggerEffect,
                                 {{"AssetName", "Skill/Bullet1001"}, {"LowAssetName", "Skill/Bullet1001"}});
        tables.Add<DRNewSkillPPF>(LevelRow, level);
        tables.Add<DRNewMaxSkillPPF>(EvolutionRow, evolution);
        DataTableUtility::SetComponent(&tables.component);
    }
    ~BulletLoad() { DataTableUtility::SetComponent(nullptr); }

    // `count` fire points at random places within `half` of the middle at the height, facing anywhere.
    void PlaceFirePoints(engine::World& world, fw::EntityComponent& shownBy, int count, float half,
                         std::mt19937& rng, float height = 0.f) {
        entities = &shownBy;
        std::uniform_real_distribution<float> pos(-half, half), turn(0.f, 360.f);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& point = world.CreateObject("FirePoint");
            point.GetTransform().SetPosition({pos(rng), height, pos(rng)});
            point.GetTransform().SetEulerAngles({0.f, turn(rng), 0.f});
            firePoints.push_back(&point.GetTransform());
            slots.push_back(0);
        }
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
            const Member& member = MemberOf(mix, i);
            auto record = std::make_shared<SkillBulletDataLevel>(level, member.evolved ? evolution : nullptr,
                                                                 firePoints[i], 0, member.effIndex);
            if (member.aimed) {
                const engine::Vector3 at = firePoints[i]->Position();
                record->TargetPos = engine::Vector3(at.x, 0.f, at.z);
            }
            slots[i] = record->Id();
            member.show(std::move(record));
        }
    }
};

} // namespace benchbullets
