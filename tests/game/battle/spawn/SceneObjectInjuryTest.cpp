// The destructible scene objects: the fixed injuries the hit tests hand the damage controls on the
// injurable layer (around a point, in a sector, in a rectangle), the super bomb's blast, and a wrecked
// object that takes no more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/spawn/SupperBoomEntity.h"
#include "game/core/Constant.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/entity/DamageControl.h"
#include "game/entity/EntityExtension.h"
#include "support/HeroHarness.h"

namespace game {
namespace {

using battletest::TestMode;
using V = engine::Vector3;

// The squad stands at the origin facing +z; the attacker of the shaped forms stands there too.
struct SceneRig : herotest::HeroHarness {
    SceneRig() {
        mode = &StartBattle(std::make_unique<TestMode>());
        attacker = &engine.GetWorld().CreateObject("Attacker").GetTransform();
    }

    // A destructible object of that much HP with a small collider on the injurable layer.
    DamageControl& Crate(const V& at, float hp) {
        engine::GameObject& object = engine.GetWorld().CreateObject("Crate");
        object.SetLayer(Constant::Layer::DefaultLayerId());
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        DamageControl& control = object.AddComponent<DamageControl>();
        control.tempHpNum = control.hpNum = hp;
        return control;
    }

    // An enemy standing still at the point (no move speed), on the enemy layer: the super bomb's one
    // target.
    void Target(const V& at) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(1e7f));
        data->Position = at;
        Enemy* enemy = AddEnemy(*mode, data);
        ASSERT_NE(enemy, nullptr);
        OnEnemyLayer(enemy->CachedTransform());
    }
    static void OnEnemyLayer(engine::Transform& t) {
        t.GetGameObject().SetLayer(Constant::Layer::EnemyLayerId());
        for (engine::Transform* child : t.Children())
            OnEnemyLayer(*child);
    }

    TestMode* mode = nullptr;
    engine::Transform* attacker = nullptr;
};

void SuperBombOfOneBomb(SceneRig& rig) {
    auto data = std::make_shared<SupperBoomData>();
    data->WaveCount = 1.f;
    EntityExtension::Show<SupperBoomEntity>(EntityShow::ShowSupperBombEntity, data);
    rig.Step(90); // the blast comes 0.85 s after the marker
}

TEST(SceneObjectInjuryTest, TheInjuriesReachTheObjectsInTheirShapeAndAWreckedObjectTakesNoMore) {
    struct Case {
        const char* what;
        V nearAt, farAt;
        float hp;
        std::function<void(SceneRig&)> hit;
        float nearHp, farHp;
        int hits, destroyed;
    };
    const Case cases[] = {
        {"nothing for a value of 0", V(0.f, 0.f, 4.f), V(0.f, 0.f, 6.f), 100.f,
         [](SceneRig&) { SkillUtility::InjureSceneObject(0.f, V(), 5.f); }, 100.f, 100.f, 0, 0},
        {"30 within 5 of the point", V(0.f, 0.f, 4.f), V(0.f, 0.f, 6.f), 100.f,
         [](SceneRig&) { SkillUtility::InjureSceneObject(30.f, V(), 5.f); }, 70.f, 100.f, 1, 0},
        {"30.456 leaves hundredths", V(0.f, 0.f, 4.f), V(0.f, 0.f, 6.f), 100.f,
         [](SceneRig&) { SkillUtility::InjureSceneObject(30.456f, V(), 5.f); }, 69.54f, 100.f, 1, 0},
        {"a sector of radius 5", V(0.f, 0.f, 4.f), V(0.f, 0.f, 6.f), 100.f,
         [](SceneRig& r) {
             SkillUtility::InjureSceneObject(*r.attacker, V(), 5.f, 90.f, 30.f, SkillDamageCountType::SECTOR);
         },
         70.f, 100.f, 1, 0},
        {"a rectangle of length 5", V(0.f, 0.f, 4.f), V(0.f, 0.f, 6.f), 100.f,
         [](SceneRig& r) {
             SkillUtility::InjureSceneObject(*r.attacker, V(), 5.f, 1.f, 30.f,
                                             SkillDamageCountType::RECTANGLE);
         },
         70.f, 100.f, 1, 0},
        {"a super bomb 2 from one and 7 from the other", V(2.f, 0.f, 3.f), V(0.f, 0.f, -4.f), 1000.f,
         [](SceneRig& r) {
             r.Target(V(0.f, 0.f, 3.f));
             SuperBombOfOneBomb(r);
         },
         900.f, 1000.f, 1, 0},
        {"wrecked at 0, then untouched", V(0.f, 0.f, 4.f), V(0.f, 0.f, 6.f), 30.f,
         [](SceneRig&) {
             SkillUtility::InjureSceneObject(45.f, V(), 5.f);
             SkillUtility::InjureSceneObject(45.f, V(), 5.f);
         },
         0.f, 30.f, 1, 1},
    };
    for (const Case& c : cases) {
        SceneRig rig;
        DamageControl& nearCrate = rig.Crate(c.nearAt, c.hp);
        DamageControl& farCrate = rig.Crate(c.farAt, c.hp);
        const int hits = SceneObjectTally::Hits(), destroyed = SceneObjectTally::Destroyed();
        c.hit(rig);
        EXPECT_FLOAT_EQ(nearCrate.hpNum, c.nearHp) << c.what;
        EXPECT_FLOAT_EQ(farCrate.hpNum, c.farHp) << c.what;
        EXPECT_EQ(SceneObjectTally::Hits() - hits, c.hits) << c.what;
        EXPECT_EQ(SceneObjectTally::Destroyed() - destroyed, c.destroyed) << c.what;
        EXPECT_EQ(nearCrate.GetGameObject().GetComponent<engine::SphereCollider>()->Enabled(),
                  !nearCrate.IsWrecked())
            << c.what << ": a wreck stands in nobody's way";
    }
}

} // namespace
} // namespace game
