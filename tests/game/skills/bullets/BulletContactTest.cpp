// Who counts as a contact for the straight and path skill bullets: a collider on a layer outside the
// monster layers, even with an enemy on it, or one on the monster layers without an enemy, passes every
// member unharmed and uses up none of its penetration.
#include <gtest/gtest.h>

#include <functional>

#include "game/skills/bullets/PathBullets.h"
#include "game/skills/bullets/StraightBullets.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace {

using bullettest::BulletFamilyRig;
using Cells = tabletest::Cells;

using Shot = std::function<SkillBulletBase*(BulletFamilyRig&, engine::Transform*)>;

// A macro because the class is needed twice, as text for the trace and as the template argument of
// Fire. The flag says whether the shot is an evolved one.
#define GAME_BULLET_CASE(Class, evolved)                                                                     \
    {                                                                                                        \
#Class,                                                                                              \
            [](BulletFamilyRig & rig,                                                                        \
               engine::Transform * fire) -> SkillBulletBase* { return rig.Fire<Class>(fire, 0, evolved); }   \
    }

// Each member is shot into two overlapping colliders that miss one half of a contact each: the
// first has an enemy but the wrong layer, the second the right layer but no enemy. Neither may
// count.
TEST(BulletContactTest, AColliderOnDefaultOrAnEnemyLayerColliderWithoutAnEnemyPassesEveryMember) {
    const std::pair<const char*, Shot> members[] = {
        GAME_BULLET_CASE(BeamGun_Bullet, false),        GAME_BULLET_CASE(BeamGunMax01_Bullet, true),
        GAME_BULLET_CASE(Energybomb_Level, false),      GAME_BULLET_CASE(Energybomb_Max01, true),
        GAME_BULLET_CASE(Energybomb_Max02, true),       GAME_BULLET_CASE(Energybomb_Max03, true),
        GAME_BULLET_CASE(SwordLight_Bullet, false),     GAME_BULLET_CASE(SwordLightMax_Bullet, true),
        GAME_BULLET_CASE(Skill1031_Bullet, false),      GAME_BULLET_CASE(Skill1031_Bullet_Max, true),
        GAME_BULLET_CASE(Skill1032_Bullet, false),      GAME_BULLET_CASE(Skill1032_Bullet_Max, true),
        GAME_BULLET_CASE(Skill1033_Bullet, false),      GAME_BULLET_CASE(Skill1033_Bullet_Max, true),
        GAME_BULLET_CASE(Skill1034_Bullet, false),      GAME_BULLET_CASE(Skill1034_Bullet_Max, true),
        GAME_BULLET_CASE(Skill1035_Bullet, false),      GAME_BULLET_CASE(Skill1035_Bullet_Max, true),
        GAME_BULLET_CASE(Skill4000_Bullet, false),      GAME_BULLET_CASE(Skill1027_Bullet, false),
        GAME_BULLET_CASE(Skill1027_Bullet_Max01, true), GAME_BULLET_CASE(Skill1028_Bullet, false),
        GAME_BULLET_CASE(Skill1028_Bullet_Max, true),   GAME_BULLET_CASE(Skill1029_Bullet, false),
        GAME_BULLET_CASE(Skill1029_Bullet_Max, true),   GAME_BULLET_CASE(Skill4001_Bullet, false),
    };
    // Each member gets a rig of its own, so hits or colliders left by one cannot affect the next.
    for (const auto& [name, fire] : members) {
        SCOPED_TRACE(name);
        // A speed of 0 keeps the bullet inside both colliders for the whole run. With one
        // penetration allowed, a single wrong contact would already use it up. Both rows are
        // filled because level and evolved members share this setup, and the 100 s keep a timed
        // member from ending by itself.
        BulletFamilyRig rig(Cells{{"BulletSpeed", "0"},
                                  {"PenetrateCount", "1"},
                                  {"SkillDamageRate", "0"},
                                  {"AttackRange", "4"}},
                            Cells{{"BulletSpeed", "0"},
                                  {"PenetrateCount", "1"},
                                  {"EffectDamageRate", "0"},
                                  {"EffectContinuedTime", "100"}});
        engine::GameObject& onDefault =
            rig.AddCollider({0.f, 1.f, 0.f}, Constant::Layer::DefaultLayerId(), 3.f, true);
        // The same place and size as the first collider, but without an enemy on it, so there are
        // no hits to ask it for.
        rig.AddCollider({0.f, 1.f, 0.f}, Constant::Layer::EnemyLayerId(), 3.f, false);
        SkillBulletBase* bullet = fire(rig, &rig.FirePoint());
        ASSERT_NE(bullet, nullptr);
        // Ten frames rather than one, so a contact reported late or repeatedly would show as well.
        rig.Step(10);
        EXPECT_TRUE(bullet->Visible());
        // The count is checked besides the visibility: a member could take a contact into account
        // and still stay visible.
        EXPECT_EQ(bullet->nowPenetrateCount, 0);
        EXPECT_EQ(onDefault.GetComponent<bullettest::LooseDummy>()->Hits(), 0);
    }
}

#undef GAME_BULLET_CASE

} // namespace
} // namespace game
