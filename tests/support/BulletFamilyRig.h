#pragma once
// A battle for the skill bullet families, stepped at 1/64 s so that times fall on frame boundaries: the
// test mode's squad at the origin, a level row and an evolution row of one test skill, enemies that
// record the hits they are handed (shown on the monster layers, or on any layer asked for), bare
// colliders, fire points, and the chapter scene's camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/data/DRGameEffect.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/enemy/SkillEnemy.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"
#include "support/HeroHarness.h"

namespace game::bullettest {

constexpr float kStep = 1.f / 64.f;
constexpr int kSign = 910;
constexpr int kLevelRow = 910001;
constexpr int kEvolutionRow = 9101;
// Bullet assets by effect row: a trigger sphere, a trigger box, a line, the laser and a bare area.
constexpr int kSphere = 910101;
constexpr int kBox = 910102;
constexpr int kLine = 910103;
constexpr int kLaser = 910104;
constexpr int kArea = 910105;

// An enemy that keeps count of the hits it is handed and takes none of them. It runs no tree: it stands on
// stage, moving, from its birth.
class TargetDummy : public SkillEnemy {
public:
    void EnemyToBeBorn() override {
        EnableAgent(true);
        if (engine::NavAgent* agent = GetNavMeshAgent()) agent->SetStopped(false);
        ShowRenderer(true);
    }
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        hits.push_back(damageInfo ? damageInfo->Damage : 0);
        if (damageInfo) handed.push_back(*damageInfo);
    }
    int Hits() const { return static_cast<int>(hits.size()); }
    std::vector<int> hits;
    // What each hit asked the enemy to show (texts, hit effects).
    std::vector<DamageInfo> handed;
};

// The same, not shown as an entity: a component on a plain object.
class LooseDummy : public TargetDummy {
public:
    LooseDummy() {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100000.f));
        m_EnemyData = data;
        m_Data = data;
    }
};

struct BulletFamilyRig {
    explicit BulletFamilyRig(tabletest::Cells level = {}, tabletest::Cells evolution = {}) : h(kStep) {
        h.entityLogics.Register<TargetDummy>("GameMain.TargetDummy");
        for (auto [id, asset] : {std::pair{kSphere, "Skill/Bullet1001"}, std::pair{kBox, "Skill/TriggerBox"},
                                 std::pair{kLine, "Skill/Line"}, std::pair{kLaser, "Skill/Laser"},
                                 std::pair{kArea, "Skill/Area"}})
            h.tables.Add<DRGameEffect>(id, tabletest::Cells{{"AssetName", asset}, {"LowAssetName", asset}});
        level["SkillSignID"] = std::to_string(kSign);
        level["SkillLevel"] = "1";
        const char* defaults[][2] = {
            {"SkillEffectSourcesID", "910101"}, {"BulletLifeTile", "100"}, {"SkillDamageCoefficient", "1"},
            {"ScaleCoefficient", "1"},          {"AttackRange", "1"},      {"PenetrateCount", "-1"}};
        for (auto& [column, value] : defaults)
            if (!level.count(column)) level[column] = value;
        h.tables.Add<DRNewSkillPPF>(kLevelRow, level);
        evolution["SkillSignID"] = std::to_string(kSign);
        evolution["SkillSignName"] = "Max01";
        if (!evolution.count("SkillEffectSourcesID"))
            evolution["SkillEffectSourcesID"] = level["SkillEffectSourcesID"];
        if (!evolution.count("EffectScaleCoefficient")) evolution["EffectScaleCoefficient"] = "1";
        h.tables.Add<DRNewMaxSkillPPF>(kEvolutionRow, evolution);
        mode = &h.StartBattle();
    }

    static const DRNewSkillPPF* Level() { return DataTableUtility::GetNewSkillByID(kLevelRow); }
    static const DRNewMaxSkillPPF* Evolution() {
        return DataTableUtility::GetNewSkillEffectByID(kEvolutionRow);
    }
    PlayerSystem* Squad() const { return BattleManager::Instance().GetMainRole(); }

    // A fire point at the position, turned to the yaw.
    engine::Transform& FirePoint(const engine::Vector3& at = {0.f, 1.f, 0.f}, float yaw = 0.f) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject("FirePos");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetEulerAngles({0.f, yaw, 0.f});
        return object.GetTransform();
    }
    // Shows a bullet of class T from a record with the parent and the fan number.
    template <class T> T* Fire(engine::Transform* parent, int skillNum = 0, bool evolved = false) {
        auto record = std::make_shared<SkillBulletDataLevel>(Level(), evolved ? Evolution() : nullptr, parent,
                                                             skillNum, 0);
        return h.Show<T>(record, EntityShow::ShowBulletEntity);
    }
    // Shows a bullet of class T from a record with a target and a point.
    template <class T>
    T* FireAt(engine::Transform* parent, TargetableObject* target, const engine::Vector3& targetPos,
              int skillNum = 0, bool evolved = false) {
        auto record = std::make_shared<SkillBulletDataLevel>(Level(), evolved ? Evolution() : nullptr, target,
                                                             targetPos, 0);
        record->Parent = parent;
        record->SkillNum = skillNum;
        return h.Show<T>(record, EntityShow::ShowBulletEntity);
    }

    // An enemy shown at the position (its capsule from the ground to 1.8, radius 0.5) on the layer of its
    // kind, or on the layer given.
    TargetDummy* AddEnemy(const engine::Vector3& at, EnemyType type = EnemyType::NORMAL, int layer = -1) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100000.f));
        data->m_EnemyType = type;
        data->Position = at;
        TargetDummy* enemy = h.AddEnemy<TargetDummy>(*mode, data);
        if (enemy == nullptr) return nullptr;
        if (layer < 0)
            layer = type == EnemyType::BOSS    ? Constant::Layer::BossLayerId()
                    : type == EnemyType::ELITE ? Constant::Layer::EliteLayerId()
                                               : Constant::Layer::EnemyLayerId();
        enemy->GetGameObject().SetLayer(layer);
        return enemy;
    }
    // A sphere collider on the layer at the position, with a recording enemy on it or nothing else.
    engine::GameObject& AddCollider(const engine::Vector3& at, int layer, float radius, bool withEnemy) {
        engine::GameObject& object = h.engine.GetWorld().CreateObject(withEnemy ? "LooseEnemy" : "Bare");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        if (withEnemy) object.AddComponent<LooseDummy>();
        return object;
    }
    // The chapter scene's camera: at (0, 18, -14), pitched 50 degrees down, a 40-degree view of 1080 x 1920.
    engine::Camera& ChapterCamera() {
        engine::GameObject& object = h.engine.GetWorld().CreateObject("Main Camera");
        object.GetTransform().SetPosition({0.f, 18.f, -14.f});
        object.GetTransform().SetEulerAngles({50.f, 0.f, 0.f});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetMain(true);
        camera.SetFieldOfView(40.f);
        camera.SetPixelSize(1080, 1920);
        return camera;
    }
    void Step(int frames = 1) { h.Step(frames); }

    herotest::HeroHarness h;
    battletest::TestMode* mode = nullptr;
};

} // namespace game::bullettest
