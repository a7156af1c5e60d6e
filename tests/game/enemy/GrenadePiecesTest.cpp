// The enemy grenade's pieces: the variables the tree action writes, the bomb's near and far damage and
// its push on loose bodies, and the straight flyer's one unit a frame and its penetrations.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EntityComponent.h"
#include "framework/entity/Entity.h"
#include "game/core/Constant.h"
#include "game/enemy/skills/GrenadePieces.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EntityExtension.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace grenadetest {

using bullettest::TargetDummy;

// The squad and an enemy group at 60 frames a second.
struct GrenadeRig {
    // A step is 1/60 s, and the counts below rest on it: 15 steps are 0.25 s, 60 are a flight of
    // one second.
    GrenadeRig() : h(1.f / 60.f) {
        h.entityLogics.Register<TargetDummy>("GameMain.TargetDummy");
        mode = &h.StartBattle();
    }
    // The 100,000 HP keep a dummy alive through the hits, so its list of hits can be read
    // afterwards. The layer is set by hand because the bomb and the flyer pick their victims by
    // layer.
    TargetDummy* AddEnemy(const engine::Vector3& at) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(100000.f));
        data->Position = at;
        TargetDummy* enemy = h.AddEnemy<TargetDummy>(*mode, data);
        if (enemy != nullptr) enemy->GetGameObject().SetLayer(Constant::Layer::EnemyLayerId());
        return enemy;
    }
    // The entity is looked up by id only after a step, which gives it a frame to appear. The
    // result is null when it did not appear or when its logic is not a T, so callers assert on it
    // first.
    template <class T, class D> T* Show(std::shared_ptr<D> data, const std::string& asset) {
        const int id = data->Id();
        EntityExtension::ShowSceneEntity<T>(data, "Skill/Periphery/" + asset, "Skill");
        h.Step();
        fw::Entity* entity = h.entities->GetEntity(id);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }

    herotest::HeroHarness h;
    battletest::TestMode* mode = nullptr;
};

TEST(GrenadePieces, TheGrenadeActionWritesItsVariablesFromTheEnemyAndFailsWithoutOne) {
    GrenadeRig rig;
    TargetDummy* enemy = rig.AddEnemy({0.f, 0.f, 0.f});
    ASSERT_NE(enemy, nullptr);
    bt::TaskRegistry tasks;
    RegisterGrenadePieces(tasks);
    ASSERT_TRUE(tasks.Contains("GameMain.SetSkillGrenadeByEnemy"));

    // Without an owner there is no enemy to read, so the update must fail rather than write
    // variables.
    SetSkillGrenadeByEnemy lone;
    lone.OnStart();
    EXPECT_EQ(lone.OnUpdate(), bt::Status::Failure);

    // The bone has to hang under the enemy before the task runs, since StartPoint is expected to
    // be this very object.
    engine::GameObject& hand = rig.h.engine.GetWorld().CreateObject("Bip001", &enemy->CachedTransform());
    SetSkillGrenadeByEnemy task;
    task.SetOwner(&enemy->GetGameObject());
    task.OnStart();
    EXPECT_EQ(task.enemyData, enemy);
    ASSERT_EQ(task.OnUpdate(), bt::Status::Success);
    EXPECT_EQ(task.StartPoint.Value().Get(), &hand);
    EXPECT_FLOAT_EQ(task.FindRadius.Value(), 10.f);
    EXPECT_EQ(task.TargetNumber.Value(), 1);
    EXPECT_EQ(task.AttackDamage.Value(), 100);
    EXPECT_EQ(task.BombRange.Value(), 6);
    EXPECT_EQ(task.TargetLayer.Value(), Constant::Layer::PlayerLayerMask());
}

// With a reach of 5 the dummies stand on either side of each limit: 2.5 is nearer than 3 and takes
// all 101, 4 takes half, 9 takes nothing. Half of 101 is 50.5, and the hit is the whole number 50.
TEST(GrenadePieces, ABombHitsInFullNearerThanThreeAndHalfBeyondAndPushesLooseBodies) {
    GrenadeRig rig;
    TargetDummy* near = rig.AddEnemy({2.5f, 0.f, 0.f});
    TargetDummy* far = rig.AddEnemy({4.f, 0.f, 0.f});
    TargetDummy* out = rig.AddEnemy({9.f, 0.f, 0.f});
    engine::GameObject& crate = rig.h.engine.GetWorld().CreateObject("Crate");
    crate.SetLayer(Constant::Layer::EnvRigidbodyLayerId());
    // The crate lies on the negative x side of the blast, so a push away from it shows as a
    // negative x velocity. Gravity is off to leave the blast as what moves it.
    crate.GetTransform().SetPosition({-1.f, 0.f, 0.f});
    crate.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& body = crate.AddComponent<engine::RigidBody>();
    body.SetUseGravity(false);
    auto data = std::make_shared<SkillBombData>();
    data->Position = {0.f, 1.f, 0.f};
    // Start and end are one point, so the blast happens where the bomb appears and the distances
    // to the dummies hold.
    data->StartPos = {0.f, 1.f, 0.f};
    data->EndPos = {0.f, 1.f, 0.f};
    data->FlyDuration = 1.f;
    data->Damage = 101;
    data->BombRange = 5.f;
    auto* bomb = rig.Show<SkillBomb>(data, "SkillBomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->Name(), "Bomb" + std::to_string(data->Id()));
    // The flight of 1 s takes about 60 steps; the limit of 200 only keeps a bomb that never bursts
    // from hanging the test.
    int frames = 0;
    while (!bomb->IsBoom && frames++ < 200)
        rig.h.Step();
    ASSERT_TRUE(bomb->IsBoom);
    EXPECT_TRUE(near->hits.empty()) << "the damage comes 0.2 s after the blast";
    EXPECT_LT(body.Velocity().x, 0.f) << "pushed away from the blast";
    // 15 steps are 0.25 s, just past the 0.2 s delay of the damage.
    rig.h.Step(15);
    EXPECT_EQ(near->hits, std::vector<int>{101});
    EXPECT_EQ(far->hits, std::vector<int>{50});
    EXPECT_TRUE(out->hits.empty());
    ASSERT_FALSE(near->handed.empty());
    EXPECT_EQ(near->handed[0].DamageType, DamageType::BOOM);
    EXPECT_FLOAT_EQ(near->handed[0].BoomNearFarRatio, 0.7f);
    EXPECT_FALSE(bomb->Visible());
}

TEST(GrenadePieces, AStraightFlyerCoversAUnitAFrameForItsTimeAndStopsAtItsLastPenetration) {
    // At one unit a frame, 1 s of flight covers 60 units. With a target at 10 the flight ends
    // about a unit short of its centre, at 9.
    const struct {
        const char* name;
        bool target;
        float reach; // how far it got along its heading
    } cases[] = {{"open field", false, 60.f}, {"a target at 10", true, 9.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrenadeRig rig;
        TargetDummy* first = c.target ? rig.AddEnemy({0.f, 0.f, 10.f}) : nullptr;
        TargetDummy* second = c.target ? rig.AddEnemy({0.f, 0.f, 20.f}) : nullptr;
        auto data = std::make_shared<SkillStraightFlyData>();
        data->StartPos = {0.f, 1.f, 0.f};
        data->Angle = 0.f;
        data->FlyTime = 1.f;
        data->DamageInfo = std::make_shared<DamageInfo>();
        data->DamageInfo->Damage = 12;
        // One penetration is used up by the first dummy, so the count drops from 1 to 0 and the
        // dummy at 20 stays unhurt. The test reads the count back through the DamageInfo it shares
        // with the flyer.
        data->DamageInfo->PenetrateNumber = 1;
        data->TargetLayer = Constant::Layer::MonsterLayerMask();
        auto* flyer = rig.Show<SkillStraightFly>(data, "StraightFly");
        ASSERT_NE(flyer, nullptr);
        float reach = 0.f;
        // The position is read before each step, so reach keeps the last place where the flyer was
        // still visible. The 90 steps leave 30 beyond the full flight.
        for (int i = 0; i < 90 && flyer->Visible(); ++i) {
            reach = flyer->CachedTransform().Position().z;
            rig.h.Step();
        }
        EXPECT_FALSE(flyer->Visible());
        EXPECT_NEAR(reach, c.reach, 1.5f);
        if (c.target) {
            EXPECT_EQ(first->hits, std::vector<int>{12});
            EXPECT_TRUE(second->hits.empty());
            EXPECT_EQ(data->DamageInfo->PenetrateNumber, 0);
        }
    }
}

} // namespace grenadetest
} // namespace game
