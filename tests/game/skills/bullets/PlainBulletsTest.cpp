// The plain projectiles: a bullet's penetrations and flight limits, the shared hit's attack position and
// buff-less records, the line that hits after it hid (and not after the battle cleared), and the line
// whose target is gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/core/CoroutineManager.h"
#include "game/entity/DamageInfo.h"
#include "game/skills/bullets/BulletBase.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;

std::shared_ptr<BulletNormalData> PlainRecord(int damage) {
    auto data = std::make_shared<BulletNormalData>(1);
    data->AssetName = "Skill/Bullet1001";
    data->Damage = std::make_shared<DamageInfo>();
    data->Damage->Damage = damage;
    data->TargetMask = Constant::Layer::MonsterLayerMask();
    return data;
}

TEST(PlainBullets, ABulletHidesOnTheHitThatUsesUpItsPenetrations) {
    const struct {
        int penetrate;
        int hits;
    } cases[] = {{3, 3}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.penetrate);
        BulletFamilyRig rig;
        std::vector<TargetDummy*> row;
        for (float z : {2.f, 4.f, 6.f, 8.f, 10.f})
            row.push_back(rig.AddEnemy({0.f, 0.f, z}));
        auto data = PlainRecord(10);
        data->Position = {0.f, 1.f, 0.f};
        data->LifeTime = 10.f;
        data->Speed = 0.1f;
        data->PenetrateNumber = c.penetrate;
        auto* bullet = rig.h.Show<BulletEntity>(data, EntityShow::ShowBulletEntity);
        ASSERT_NE(bullet, nullptr);
        rig.Step(200);
        int hits = 0;
        for (TargetDummy* enemy : row)
            hits += enemy->Hits();
        EXPECT_EQ(hits, c.hits);
        EXPECT_FALSE(bullet->Visible());
    }
}

TEST(PlainBullets, WithoutAFlightLimitABulletFliesItsWholeLifeAndWithoutAFollowDistanceNeverTurns) {
    BulletFamilyRig rig;
    TargetDummy* aside = rig.AddEnemy({3.f, 0.f, 1.f});
    ASSERT_NE(aside, nullptr);
    auto data = PlainRecord(10);
    data->Position = {0.f, 1.f, 0.f};
    data->LifeTime = 1.f;
    data->Speed = 0.05f;
    data->MaxFlyDistance = 0.f;
    data->FollowDistance = 0.f;
    data->Target = aside;
    auto* bullet = rig.h.Show<BulletEntity>(data, EntityShow::ShowBulletEntity);
    ASSERT_NE(bullet, nullptr);
    rig.Step(60);
    ASSERT_TRUE(bullet->Visible());
    EXPECT_NEAR(bullet->CachedTransform().Position().x, 0.f, 1e-4f) << "never turned";
    EXPECT_GT(bullet->CachedTransform().Position().z, 2.5f);
    rig.Step(8);
    EXPECT_FALSE(bullet->Visible()) << "its life of 1 s ended";
    // A limit of 1 ends it after 1 of flight.
    auto limited = PlainRecord(10);
    limited->Position = {0.f, 1.f, 0.f};
    limited->LifeTime = 10.f;
    limited->Speed = 0.05f;
    limited->MaxFlyDistance = 1.f;
    auto* shortFlight = rig.h.Show<BulletEntity>(limited, EntityShow::ShowBulletEntity);
    ASSERT_NE(shortFlight, nullptr);
    rig.Step(25);
    EXPECT_FALSE(shortFlight->Visible());
}

TEST(PlainBullets, AHitSetsTheAttackPositionUnlessTheRecordIsABoomAndABuffLessRecordKeepsItsDamage) {
    BulletFamilyRig rig;
    TargetDummy* target = rig.AddEnemy({3.f, 0.f, 4.f});
    ASSERT_NE(target, nullptr);
    auto data = PlainRecord(25);
    data->Position = {0.f, 2.f, 0.f};
    data->LifeTime = 5.f;
    auto* bullet = rig.h.Show<BulletEntity>(data, EntityShow::ShowBulletEntity);
    ASSERT_NE(bullet, nullptr);
    auto plain = std::make_shared<DamageInfo>();
    plain->Damage = 25;
    bullet->HitTargetableObject(target, plain);
    EXPECT_TRUE(plain->attackObjPos == engine::Vector3(3.f, 2.f, 4.f));
    ASSERT_EQ(target->Hits(), 1);
    EXPECT_EQ(target->hits[0], 25) << "no buff list: no bonus of any kind";
    auto boom = std::make_shared<DamageInfo>();
    boom->DamageType = DamageType::BOOM;
    boom->attackObjPos = {7.f, 7.f, 7.f};
    bullet->HitTargetableObject(target, boom);
    EXPECT_TRUE(boom->attackObjPos == engine::Vector3(7.f, 7.f, 7.f));
    bullet->HitTargetableObject(nullptr, plain);
    bullet->HitTargetableObject(target, nullptr);
    EXPECT_EQ(target->Hits(), 2);
}

TEST(PlainBullets, ALineHitsItsTargetsInTurnAfterItHidAndNotOnceTheBattleCleared) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "running");
        BulletFamilyRig rig;
        CoroutineManager::Instance();
        rig.Step();
        TargetDummy* first = rig.AddEnemy({1.f, 0.f, 0.f});
        TargetDummy* second = rig.AddEnemy({2.f, 0.f, 0.f});
        ASSERT_TRUE(first != nullptr && second != nullptr);
        auto data = PlainRecord(5);
        data->AssetName = "Skill/Line";
        data->LifeTime = 0.1f;
        data->TargetList = {first, second};
        auto* line = rig.h.Show<BulletLinePenetrate>(data, EntityShow::ShowBulletEntity);
        ASSERT_NE(line, nullptr);
        rig.Step(8);
        EXPECT_FALSE(line->Visible());
        EXPECT_EQ(first->Hits(), 1) << "the first at once";
        EXPECT_EQ(second->Hits(), 0);
        if (cleared) CoroutineManager::Instance()->StopBattleCoroutines();
        rig.Step(8);
        EXPECT_EQ(second->Hits(), cleared ? 0 : 1);
    }
}

TEST(PlainBullets, ALineWhoseTargetIsGoneDeactivatesAtOnceAndItsHitAtLifesEndFindsNothing) {
    BulletFamilyRig rig;
    engine::Transform& muzzle = rig.FirePoint();
    auto data = std::make_shared<BulletLineRenderData>(1);
    data->AssetName = "Skill/Line";
    data->LifeTime = 0.25f;
    data->GunFireTransform = &muzzle;
    data->Damage = std::make_shared<DamageInfo>();
    auto* line = rig.h.Show<BulletLineRender>(data, EntityShow::ShowBulletEntity);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->GetGameObject().ActiveSelf());
    rig.Step(20);
    EXPECT_FALSE(line->Visible()) << "its life still ends";
}

} // namespace
} // namespace game
