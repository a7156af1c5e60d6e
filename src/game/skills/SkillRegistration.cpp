#include "game/skills/SkillRegistration.h"

#include "game/skills/bullets/HolyFire.h"
#include "game/skills/bullets/PathBullets.h"
#include "game/skills/bullets/Skill1008_Bullet.h"
#include "game/skills/bullets/Skill1025_Bullet.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/StraightBullets.h"

namespace game::skills {

void RegisterEntityClasses(Registries& registries) {
    auto& logics = registries.entityLogics;
    logics.Register<FireCtrl>("GameMain.FireCtrl");
    logics.Register<FireMagnet>("GameMain.FireMagnet");
    logics.Register<SkillBulletBase>("GameMain.SkillBulletBase");
    // Sky strikes, mines and bombs.
    logics.Register<Skill1008_Bullet_Colse>("GameMain.Skill1008_Bullet_Colse");
    logics.Register<Skill1008_Bullet_Max_Colse>("GameMain.Skill1008_Bullet_Max_Colse");
    logics.Register<Skill1008_Bullet_Max03_Colse>("GameMain.Skill1008_Bullet_Max03_Colse");
    logics.Register<Skill1008_Bullet>("GameMain.Skill1008_Bullet");
    logics.Register<Skill1008_Bullet_Max01>("GameMain.Skill1008_Bullet_Max01");
    logics.Register<Skill1008_Bullet_Max03>("GameMain.Skill1008_Bullet_Max03");
    logics.Register<Skill1008_Bullet_Max03_Two>("GameMain.Skill1008_Bullet_Max03_Two");
    logics.Register<Skill1025_Bullet>("GameMain.Skill1025_Bullet");
    logics.Register<Skill1025_Bullet_Boom>("GameMain.Skill1025_Bullet_Boom");
    logics.Register<Skill1025_Bullet_Mini>("GameMain.Skill1025_Bullet_Mini");
    logics.Register<Skill1025_Bullet_Mini_Boom>("GameMain.Skill1025_Bullet_Mini_Boom");
#define GAME_REGISTER_STRAIGHT_FLYER(Name, Base) logics.Register<Name>("GameMain." #Name);
    GAME_STRAIGHT_FLYERS(GAME_REGISTER_STRAIGHT_FLYER)
#undef GAME_REGISTER_STRAIGHT_FLYER
#define GAME_REGISTER_PATH_BULLET(Name) logics.Register<Name>("GameMain." #Name);
    GAME_PATH_BULLETS(GAME_REGISTER_PATH_BULLET)
#undef GAME_REGISTER_PATH_BULLET
}

} // namespace game::skills
