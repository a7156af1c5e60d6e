#include "game/skills/SkillRegistration.h"

#include "game/skills/bullets/HolyFire.h"
#include "game/skills/bullets/PathBullets.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/StraightBullets.h"

namespace game::skills {

void RegisterEntityClasses(Registries& registries) {
    auto& logics = registries.entityLogics;
    logics.Register<FireCtrl>("GameMain.FireCtrl");
    logics.Register<FireMagnet>("GameMain.FireMagnet");
    logics.Register<SkillBulletBase>("GameMain.SkillBulletBase");
#define GAME_REGISTER_STRAIGHT_FLYER(Name, Base) logics.Register<Name>("GameMain." #Name);
    GAME_STRAIGHT_FLYERS(GAME_REGISTER_STRAIGHT_FLYER)
#undef GAME_REGISTER_STRAIGHT_FLYER
#define GAME_REGISTER_PATH_BULLET(Name) logics.Register<Name>("GameMain." #Name);
    GAME_PATH_BULLETS(GAME_REGISTER_PATH_BULLET)
#undef GAME_REGISTER_PATH_BULLET
}

} // namespace game::skills
