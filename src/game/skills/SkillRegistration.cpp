#include "game/skills/SkillRegistration.h"

#include "game/skills/bullets/HolyFire.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace game::skills {

void RegisterEntityClasses(Registries& registries) {
    auto& logics = registries.entityLogics;
    logics.Register<FireCtrl>("GameMain.FireCtrl");
    logics.Register<FireMagnet>("GameMain.FireMagnet");
    logics.Register<SkillBulletBase>("GameMain.SkillBulletBase");
}

} // namespace game::skills
