// The thrown axe at 1/64 s a frame: its launch on the arc, its hits in flight (again on every re-entry),
// its landing by world height, harmless and still from then on, and the end of its life.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "game/entity/EntityExtension.h"
#include "game/skills/bullets/FlyingAxe.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace flyingaxetest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

struct Throw {
    Rig rig{{}};
    FlyingAxe* axe = nullptr;
    // From (1, 2, 0) at a point 6 beyond on level ground, as a boss at the origin facing +x throws it.
    explicit Throw(float lifeTime = 5.f) {
        if (rig.enemy == nullptr) return;
        EnemySkillEntityTally::Reset();
        auto data = std::make_shared<FlyingAxeData>(400102);
        data->AssetName = "Skill/FlyingAxe";
        data->Position = {1.f, 2.f, 0.f};
        data->Scale = {1.f, 1.f, 1.f};
        data->EndPos = {7.f, 1.f, 0.f};
        data->LifeTime = lifeTime;
        data->Speed = 5.f;
        data->HitEffectId = 20010;
        data->TargetMask = Constant::Layer::PlayerLayerMask();
        data->Damage = std::make_shared<DamageInfo>(rig.enemy);
        data->Damage->Damage = 7;
        axe = rig.h.Show<FlyingAxe>(data, EntityShow::ShowSpecialFiremanFlyingAxe);
    }
};

// Launched at (6, -1, 0) x 5 / 3 + (0, 3, 0) = (10, 1.33, 0); a hero it passes is hit on entering, again
// after leaving and coming back; below height 0.5 it has landed: still, kinematic, its collider off,
// "IsGround" set, and a hero standing on it then takes nothing.
TEST(FlyingAxeTest, TheAxeFliesTheArcHitsOnEveryEntryAndLiesHarmlessOnceBelowHalfAUnit) {
    Throw t;
    ASSERT_NE(t.axe, nullptr);
    engine::RigidBody* body = t.axe->m_Rigidbody.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Velocity().x, 10.f, 1e-4f);
    EXPECT_NEAR(body->Velocity().z, 0.f, 1e-4f);
    // Gravity has bent it for the physics steps since the show, 9.81 / 64 each.
    const float launchY = 3.f - 5.f / 3.f;
    const float steps = std::round((launchY - body->Velocity().y) / (9.81f / 64.f));
    EXPECT_LE(steps, 2.f);
    EXPECT_NEAR(body->Velocity().y, launchY - steps * 9.81f / 64.f, 1e-3f);
    EXPECT_EQ(t.axe->Data()->Damage->HitEffectId, 20010);
    EXPECT_FALSE(t.axe->m_Animator.Get()->GetBool("IsGround"));
    Hero& hero = t.rig.PutHero({0.f, 0.f, 30.f});
    auto onAxe = [&] { hero.CachedTransform().SetPosition(t.axe->CachedTransform().Position()); };
    auto away = [&] { hero.CachedTransform().SetPosition({0.f, 0.f, 30.f}); };
    t.rig.h.Step(4);
    onAxe();
    t.rig.h.Step();
    away();
    t.rig.h.Step(2);
    onAxe();
    t.rig.h.Step();
    away();
    EXPECT_EQ(hero.hits, (std::vector<int>{7, 7})) << "hit on each entry in flight";
    EXPECT_FALSE(t.axe->IsLanded());
    int landed = 0;
    float previous = t.axe->CachedTransform().Position().y;
    for (int frame = 0; frame < 120 && landed == 0; ++frame) {
        const float before = t.axe->CachedTransform().Position().y;
        t.rig.h.Step();
        if (t.axe->IsLanded()) {
            landed = frame;
            // The frame's update sees the height the last physics step left.
            EXPECT_LT(before, 0.5f);
            EXPECT_GE(previous, 0.5f) << "it lands on the first frame below half a unit";
        }
        previous = before;
    }
    ASSERT_NE(landed, 0);
    EXPECT_LT(t.axe->CachedTransform().Position().y, 0.5f);
    EXPECT_TRUE(body->Kinematic());
    EXPECT_FALSE(body->UseGravity());
    EXPECT_FALSE(t.axe->m_Collider.Get()->Enabled());
    EXPECT_TRUE(t.axe->m_Animator.Get()->GetBool("IsGround"));
    const engine::Vector3 lying = t.axe->CachedTransform().Position();
    onAxe();
    t.rig.h.Step(10);
    EXPECT_EQ(hero.hits.size(), 2u) << "a landed axe hits nothing";
    EXPECT_NEAR(engine::Vector3::Distance(t.axe->CachedTransform().Position(), lying), 0.f, 1e-5f);
    EXPECT_TRUE(t.axe->Available()) << "it lies there until its life ends";
}

// An axe whose life ends in flight hides in flight; its show and its end are counted with the skill entities.
TEST(FlyingAxeTest, AnAxeWhoseLifeEndsInFlightHidesAndIsCountedAsEnded) {
    Throw t(0.25f);
    ASSERT_NE(t.axe, nullptr);
    t.rig.h.Step(14);
    EXPECT_TRUE(t.axe->Available());
    t.rig.h.Step(4);
    EXPECT_FALSE(t.axe->Available());
    const auto& counts = EnemySkillEntityTally::All().at("FlyingAxe");
    EXPECT_EQ(counts.shown, 1);
    EXPECT_EQ(counts.ended, 1);
}

} // namespace flyingaxetest
} // namespace game
