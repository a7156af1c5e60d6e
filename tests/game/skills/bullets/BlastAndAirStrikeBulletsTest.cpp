// The rockets and their blasts, the fire bottles and their burning areas, the delayed blast, the air
// strikes that cross the camera rig and the decoys that draw enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/entity/EntityExtension.h"
#include "game/skills/bullets/AirStrikes.h"
#include "game/skills/bullets/BlastBullets.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;
using Cells = tabletest::Cells;

// The bullet's own asset and the one of what it leaves (a blast, an area, an explosion) at index 1.
constexpr const char* kWithBlast = "910101,910105";

struct Shown {
    std::string className;
    engine::Vector3 point;
};

// Every bullet a bullet shows, with its point.
struct ShowLog {
    std::vector<Shown> shown;
    SkillBulletShowProbe probe{[this](std::string_view name, const SkillBulletDataLevel& record) {
        shown.push_back({std::string(name), record.TargetPos});
    }};
};

TEST(BlastBullets, ALevelRocketMeetingNothingBurstsWhereItsFlightFirstReachesItsRangeItsBlastOnTheGround) {
    BulletFamilyRig rig(tabletest::Cells{
        {"BulletSpeed", "8"}, {"BulletMaxRange", "4"}, {"SkillEffectSourcesID", kWithBlast}});
    ShowLog log;
    engine::Transform& fire = rig.FirePoint({0.f, 1.f, 0.f});
    auto* rocket = rig.Fire<Rocket_Bullet>(&fire);
    ASSERT_NE(rocket, nullptr);
    rig.Step(40);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].className, "Rocket_Bullet_Boom");
    EXPECT_TRUE(log.shown[0].point == engine::Vector3(0.f, 1.f, 4.f)) << "its 32nd step of 0.125 reaches 4";
    EXPECT_FALSE(rocket->Visible());
    auto* blast = rig.h.Show<Rocket_Bullet_Boom>(
        std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(2.f, 3.f, 4.f), 0),
        EntityShow::ShowBulletEntity);
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->CachedTransform().Position() == engine::Vector3(2.f, 0.1f, 4.f));
    auto* waiting = rig.h.Show<Rocket_Bullet_Boom_Max02>(
        std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), BulletFamilyRig::Evolution(),
                                               engine::Vector3(2.f, 3.f, 4.f), 0),
        EntityShow::ShowBulletEntity);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->CachedTransform().Position() == engine::Vector3(2.f, 3.f, 4.f));
}

TEST(BlastBullets, ALevelRocketBurstsAtItsFirstEnemyAndTheThirdEvolutionHurtsEachItPassesOnce) {
    {
        BulletFamilyRig rig(tabletest::Cells{
            {"BulletSpeed", "8"}, {"BulletMaxRange", "20"}, {"SkillEffectSourcesID", kWithBlast}});
        ShowLog log;
        TargetDummy* enemy = rig.AddEnemy({0.f, 0.f, 3.f});
        ASSERT_NE(enemy, nullptr);
        auto* rocket = rig.Fire<Rocket_Bullet>(&rig.FirePoint({0.f, 1.f, 0.f}));
        rig.Step(40);
        ASSERT_FALSE(log.shown.empty());
        EXPECT_LT(log.shown[0].point.z, 3.f) << "it bursts at the contact";
        EXPECT_FALSE(rocket->Visible());
        EXPECT_EQ(enemy->Hits(), 1) << "its blast hurts it, the rocket itself nothing";
    }
    BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "8"},
                                         {"BulletMaxRange", "10"},
                                         {"SkillEffectSourcesID", kWithBlast}},
                        tabletest::Cells{{"BulletSpeed", "8"}});
    ShowLog log;
    TargetDummy* first = rig.AddEnemy({0.f, 0.f, 3.f});
    TargetDummy* second = rig.AddEnemy({0.f, 0.f, 6.f});
    ASSERT_TRUE(first != nullptr && second != nullptr);
    rig.Fire<Rocket_Bullet_Max03>(&rig.FirePoint({0.f, 1.f, 0.f}), 0, true);
    int frames = 0;
    while (log.shown.empty() && frames < 100) {
        rig.Step();
        ++frames;
    }
    EXPECT_EQ(first->Hits(), 1);
    EXPECT_EQ(second->Hits(), 1);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].className, "Rocket_Bullet_Boom_Max01");
    EXPECT_NEAR(log.shown[0].point.z, 10.f, 1e-4f);
}

TEST(BlastBullets, TheFlightRocketHidesInTheFrameItReachesItsPointOrAtTheLevelLifetime) {
    BulletFamilyRig rig(tabletest::Cells{{"BulletLifeTile", "3"}}, tabletest::Cells{{"BulletSpeed", "10"}});
    auto record = std::make_shared<SkillBulletDataLevel>(
        BulletFamilyRig::Level(), BulletFamilyRig::Evolution(), engine::Vector3(0.f, 0.f, 4.f), 0);
    auto* rocket = rig.h.Show<Rocket_Bullet_Max02>(record, EntityShow::ShowBulletEntity);
    ASSERT_NE(rocket, nullptr);
    int frames = 0;
    while (rocket->Visible() && frames < 300) {
        rig.Step();
        ++frames;
    }
    EXPECT_LT(frames, 192) << "it reached its point before its lifetime";
    EXPECT_TRUE(rocket->CachedTransform().Position() == engine::Vector3(0.f, 0.f, 4.f));
    // A point straight below the squad that the climbing rocket cannot turn onto in time: the lifetime.
    auto far = std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), BulletFamilyRig::Evolution(),
                                                      engine::Vector3(0.f, -400.f, 0.f), 0);
    auto* lost = rig.h.Show<Rocket_Bullet_Max02>(far, EntityShow::ShowBulletEntity);
    ASSERT_NE(lost, nullptr);
    rig.Step(3 * 64 - 4);
    EXPECT_TRUE(lost->Visible());
    rig.Step(8);
    EXPECT_FALSE(lost->Visible());
}

TEST(BlastBullets, AFireBottleLandsAtItsAimedHeightItsRangeAheadUnlessItsLifeEndsFirst) {
    const struct {
        const char* life;
        bool lands;
    } cases[] = {{"10", true}, {"0.5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "4"},
                                             {"BulletMaxRange", "6"},
                                             {"BulletLifeTile", c.life},
                                             {"SkillEffectSourcesID", kWithBlast}});
        ShowLog log;
        engine::Transform& facing = rig.FirePoint({0.f, 1.f, 0.f});
        auto* bottle = rig.Fire<FlamingGrenades_Bullet>(&facing, 90);
        ASSERT_NE(bottle, nullptr);
        rig.Step(4 * 64);
        EXPECT_FALSE(bottle->Visible());
        if (c.lands) {
            ASSERT_EQ(log.shown.size(), 1u);
            EXPECT_EQ(log.shown[0].className, "FlamingGrenadesResidue_Bullet");
            EXPECT_NEAR(log.shown[0].point.x, 6.f, 1e-4f) << "turned 90 degrees by its number";
            EXPECT_NEAR(log.shown[0].point.y, 1.f, 1e-4f);
            EXPECT_NEAR(log.shown[0].point.z, 0.f, 1e-4f);
        } else {
            EXPECT_TRUE(log.shown.empty());
        }
    }
}

TEST(BlastBullets, ABurningAreaShorterThanItsVanishRestartsItAndTicksUntilItHides) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"},
                                         {"SkillContinuedTime", "0.25"},
                                         {"SkillDamageRate", "0.125"},
                                         {"AttackRange", "2"}});
    TargetDummy* inside = rig.AddEnemy({0.5f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    auto record = std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(), 0);
    auto* area = rig.h.Show<FlamingGrenadesResidue_Bullet>(record, EntityShow::ShowBulletEntity);
    ASSERT_NE(area, nullptr);
    // Its vanish starts past 0.25 s and hides it 0.6 s later; meanwhile it ticks every 0.125 s.
    rig.Step(50);
    EXPECT_TRUE(area->Visible());
    EXPECT_EQ(rig.h.EffectEntitiesOf(FlamingGrenadesResidue_Bullet::VanishEffectId), 2)
        << "its life ran out again before it hid";
    EXPECT_GE(inside->Hits(), 6);
    rig.Step(10);
    EXPECT_FALSE(area->Visible());
}

TEST(BlastBullets, ADelayedBlastHiddenBeforeItsCallNeverHitsAndItsReusedInstanceIsNotHiddenByIt) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", "910105"}, {"AttackRange", "2"}});
    TargetDummy* inside = rig.AddEnemy({0.5f, 0.f, 0.f});
    ASSERT_NE(inside, nullptr);
    auto shot = [&] {
        return rig.h.Show<Skill4003_Bullet>(
            std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(), 0),
            EntityShow::ShowBulletEntity);
    };
    Skill4003_Bullet* blast = shot();
    ASSERT_NE(blast, nullptr);
    rig.Step(21);
    EXPECT_EQ(inside->Hits(), 1) << "0.3 s later";
    Skill4003_Bullet* early = shot();
    ASSERT_NE(early, nullptr);
    early->HideSelf();
    rig.Step(30);
    EXPECT_EQ(inside->Hits(), 1);
}

// The camera rig of the chapter scene: four points around the battlefield.
void AddRigPoints(BulletFamilyRig& rig, engine::Camera& camera) {
    const engine::Vector3 at[] = {
        {-10.f, 0.f, -10.f}, {-30.f, 0.f, 0.f}, {10.f, 0.f, 10.f}, {30.f, 0.f, 0.f}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& point = rig.h.engine.GetWorld().CreateObject("Point_" + std::to_string(i));
        point.GetTransform().SetParent(&camera.GetGameObject().GetTransform(), false);
        point.GetTransform().SetPosition(at[i]);
    }
}

TEST(AirStrikes, AStrikeCrossesFromTheRigsFirstPointHurtingEachEnemyItPassesOnceWhateverItsPoint) {
    for (const engine::Vector3 chosen : {engine::Vector3(), engine::Vector3(50.f, 0.f, 50.f)}) {
        BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "30"}, {"BulletMaxRange", "100"}});
        AddRigPoints(rig, rig.ChapterCamera());
        std::vector<TargetDummy*> row;
        for (float x : {-8.f, 0.f, 8.f, 16.f})
            row.push_back(rig.AddEnemy({x, 0.f, 0.f}));
        auto* strike = rig.FireAt<FireSupport_Bullet4004>(nullptr, nullptr, chosen);
        ASSERT_NE(strike, nullptr);
        const engine::Vector3 start = strike->CachedTransform().Position();
        EXPECT_GE(start.x, -50.f);
        EXPECT_LT(start.x, -10.f);
        EXPECT_NEAR(start.y, 1.f, 0.05f) << "1 above the point, one frame into its flight";
        rig.Step(64 * 4);
        EXPECT_FALSE(strike->Visible()) << "hidden at its range";
        for (TargetDummy* enemy : row)
            EXPECT_EQ(enemy->Hits(), 1);
    }
}

TEST(AirStrikes, WithoutTheRigPointsAStrikeIsLoggedAndHides) {
    BulletFamilyRig rig(tabletest::Cells{{"BulletSpeed", "30"}, {"BulletMaxRange", "60"}});
    rig.ChapterCamera();
    auto* strike = rig.FireAt<FireSupport_Bullet>(nullptr, nullptr, {});
    EXPECT_TRUE(strike == nullptr || !strike->Visible());
}

TEST(Decoys, ADecoyDrawsNormalEnemiesEnteringItsRadiusAtItsNextCallOnceAndReleasesThoseStillThere) {
    BulletFamilyRig rig(tabletest::Cells{
        {"SkillRangeAngle", "5"}, {"SkillContinuedTime", "4"}, {"SkillEffectSourcesID", kWithBlast}});
    TargetDummy* near = rig.AddEnemy({2.f, 0.f, 0.f});
    TargetDummy* elite = rig.AddEnemy({0.f, 0.f, 2.f}, EnemyType::ELITE);
    TargetDummy* later = rig.AddEnemy({20.f, 0.f, 0.f});
    TargetDummy* removed = rig.AddEnemy({-2.f, 0.f, 0.f});
    ASSERT_TRUE(near != nullptr && elite != nullptr && later != nullptr && removed != nullptr);
    ShowLog log;
    auto* decoy = rig.FireAt<SuperSymbiosis_Bullet>(nullptr, nullptr, {});
    ASSERT_NE(decoy, nullptr);
    EXPECT_TRUE(near->IsCharm);
    EXPECT_FALSE(elite->IsCharm) << "never an elite";
    EXPECT_FALSE(later->IsCharm);
    near->RidiculeEnemy(nullptr);
    later->CachedTransform().SetPosition({3.f, 0.f, 0.f});
    rig.Step(32);
    EXPECT_FALSE(later->IsCharm) << "not before the next call";
    rig.Step(34);
    EXPECT_TRUE(later->IsCharm);
    EXPECT_FALSE(near->IsCharm) << "drawn once only";
    EntityExtension::HideGameEntity(removed->Id());
    rig.Step(64 * 3);
    EXPECT_FALSE(decoy->Visible());
    EXPECT_FALSE(later->IsCharm) << "released at its end";
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].className, "SuperSymbiosis_BoombBullet");
}

TEST(Decoys, TheExplosionHurtsAnEnemyColliderOnAnyLayer) {
    BulletFamilyRig rig;
    engine::GameObject& loose =
        rig.AddCollider({0.f, 0.f, 0.f}, Constant::Layer::DefaultLayerId(), 1.f, true);
    rig.h.Show<SuperSymbiosis_BoombBullet>(
        std::make_shared<SkillBulletDataLevel>(BulletFamilyRig::Level(), engine::Vector3(), 0),
        EntityShow::ShowBulletEntity);
    rig.Step(4);
    EXPECT_EQ(loose.GetComponent<bullettest::LooseDummy>()->Hits(), 1);
}

} // namespace
} // namespace game
