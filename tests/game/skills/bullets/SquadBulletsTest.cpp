// The bullets that stay on the squad at 1/64 s: where a blade hangs, the blade's hit on entering, the
// pulse that spares elites and bosses, and the attack bonus's time.
#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "game/skills/BuffAttributeData.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/bullets/SquadBullets.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace squadbullettest {

using bullettest::BulletFamilyRig;
using bullettest::TargetDummy;

TEST(SquadBullets, ABladeAtNinetyDegreesAndRangeThreeSitsThreeAsideAndOneUp) {
    BulletFamilyRig rig(tabletest::Cells{{"BulletMaxRange", "3"}});
    engine::Transform& follow = rig.FirePoint({0.f, 0.f, 0.f});
    // The number after the transform is the blade's angle around it. At 90 degrees the whole range
    // of 3 goes into x and none into z, so the expected offset is (3, 1, 0); the 1 is a fixed lift
    // that does not come from the range.
    auto* blade = rig.Fire<Skill1014_Bullet>(&follow, 90);
    ASSERT_NE(blade, nullptr);
    const engine::Vector3 at = blade->CachedTransform().Position();
    EXPECT_NEAR(at.x, 3.f, 1e-4f);
    EXPECT_NEAR(at.y, 1.f, 1e-4f);
    EXPECT_NEAR(at.z, 0.f, 1e-4f);
    EXPECT_EQ(blade->CachedTransform().Parent(), &follow);
}

TEST(SquadBullets, AnEnemyStayingInABladeIsHitOnceAndAgainOnlyAfterReentering) {
    BulletFamilyRig rig(tabletest::Cells{{"BulletMaxRange", "3"}});
    engine::Transform& follow = rig.FirePoint({0.f, 0.f, 0.f});
    // Angle 0 puts the blade at z = 3, which is where the enemy is placed.
    auto* blade = rig.Fire<Skill1014_Bullet>(&follow, 0);
    ASSERT_NE(blade, nullptr);
    TargetDummy* enemy = rig.AddEnemy({0.f, 0.f, 3.f});
    ASSERT_NE(enemy, nullptr);
    // About half a second inside the blade: a hit per frame or per short tick would count more
    // than one here.
    rig.Step(30);
    EXPECT_EQ(enemy->Hits(), 1);
    // The steps between the two moves matter. Moved out and back without one, the enemy would
    // never be seen outside and no second entry would happen.
    enemy->CachedTransform().SetPosition({10.f, 0.f, 10.f});
    rig.Step(5);
    enemy->CachedTransform().SetPosition({0.f, 0.f, 3.f});
    rig.Step(5);
    EXPECT_EQ(enemy->Hits(), 2);
}

TEST(SquadBullets, ThePulseHurtsNormalAndSpecialEnemiesAroundTheSquadButNeverElitesOrBosses) {
    BulletFamilyRig rig(tabletest::Cells{{"AttackRange", "4"}});
    TargetDummy* normal = rig.AddEnemy({1.f, 0.f, 0.f});
    TargetDummy* special = rig.AddEnemy({0.f, 0.f, 1.f}, EnemyType::SPECIAL);
    TargetDummy* elite = rig.AddEnemy({-1.f, 0.f, 0.f}, EnemyType::ELITE);
    TargetDummy* boss = rig.AddEnemy({0.f, 0.f, -1.f}, EnemyType::BOSS);
    ASSERT_NE(boss, nullptr);
    // No fire point is given and the position is the origin, so each of the four enemies stands at
    // distance 1, well inside the range of 4. Only their types can decide who is hurt.
    auto* pulse = rig.FireAt<Skill1019_Bullet>(nullptr, nullptr, {});
    ASSERT_NE(pulse, nullptr);
    rig.Step();
    EXPECT_EQ(normal->Hits(), 1);
    EXPECT_EQ(special->Hits(), 1);
    EXPECT_EQ(elite->Hits(), 0);
    EXPECT_EQ(boss->Hits(), 0);
    EXPECT_FALSE(normal->handed.front().isPlayeText);
}

TEST(SquadBullets, TheAttackBonusLooksLastTheSkillTimeTimesTheDurationCoefficient) {
    BulletFamilyRig rig(
        tabletest::Cells{{"SkillContinuedTime", "2"}, {"SkillContinuedDamageCoefficient", "0.5"}});
    // The buff is set before the shot, so the time is right as soon as the bullet is shown: 2 s x
    // 1.5 = 3 s. The 0.5 cell takes no part in it, since 2 x 0.5 would give 1.
    BattleManager::Instance().GetSkillManager()->SetSkillBuff(
        static_cast<int>(BuffAttributeDataEnum::技能持续时间变化参数), 1.5f);
    engine::Transform& follow = rig.FirePoint({0.f, 0.f, 0.f});
    auto* bonus = rig.Fire<Skill1018_Bullet>(&follow);
    ASSERT_NE(bonus, nullptr);
    EXPECT_FLOAT_EQ(bonus->GetTime(), 3.f);
    // 3 s are 192 frames. The first look comes after 190 and the second after 194, which leaves
    // two frames of slack on either side of the end.
    rig.Step(64 * 3 - 2);
    EXPECT_TRUE(bonus->Visible());
    rig.Step(4);
    EXPECT_FALSE(bonus->Visible());
}

} // namespace squadbullettest
} // namespace game
