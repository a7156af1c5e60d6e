/*
 * Fills two registries with pairs of a class and a text name: one for entity logics, one for
 * components. The template argument picks the C++ type and the string is the key it is filed
 * under, so the two can differ. No state is kept here; everything goes into the registries the
 * caller passes in.
 */
#include "game/entity/EntityRegistration.h"
#include "game/entity/AnimController.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/EffectSkillRay.h"
#include "game/entity/GameEffect.h"
#include "game/entity/MiniGun.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/PreDealShaderWarmUp.h"
#include "game/entity/RoleAnimController.h"
#include "game/scene_art/EffectDurationControl.h"

namespace game::entity {

void RegisterClasses(Registries& registries) {
    // Bound by reference so that the entries land in the caller's registry and not in a local
    // copy.
    auto& logics = registries.entityLogics;
    // The key is plain text that the compiler doesn't check against the class: renaming the C++
    // type leaves it unchanged, and a typo still builds.
    logics.Register<RoleBase>("GameMain.RoleBase");
    logics.Register<PlayerSystem>("GameMain.PlayerSystem");
    logics.Register<MiniGun>("GameMain.MiniGun");
    logics.Register<BattleStoryGuardCarEntity>("GameMain.BattleStoryGuardCarEntity");
    logics.Register<GameEffect>("GameMain.GameEffect");
    logics.Register<EffectEntity>("GameMain.EffectEntity");
    logics.Register<EffectSkillRay>("GameMain.EffectSkillRay");
    logics.Register<EffectSkillRoad>("GameMain.EffectSkillRoad");
    logics.Register<Effect_30030_Skill_1>("GameMain.Effect_30030_Skill_1");
    logics.Register<Effect_30040_Skill_1>("GameMain.Effect_30040_Skill_1");
    logics.Register<Effect_ChangePlayTime>("GameMain.Effect_ChangePlayTime");
    // Effect assets may carry their duration control.
    registries.components.Register<EffectDurationControl>("GameMain.EffectDurationControl");
    registries.components.Register<AnimController>("GameMain.AnimController");
    // The guard car takes part in both registries: its entity above as a logic, its damage control
    // here as a component.
    registries.components.Register<BattleStoryGuardCarDamageControl>(
        "GameMain.BattleStoryGuardCarDamageControl");
    // Scenes warm the instanced enemy shader up through the animation controller.
    registries.components.Register<PreDealShaderWarmUp>("GameMain.PreDealShaderWarmUp");
    // Hero prefabs name their animation parts and their trees.
    registries.components.Register<RoleAnimController>("GameMain.RoleAnimController");
    registries.components.Register<RoleAnimEvent>("GameMain.RoleAnimEvent");
}

} // namespace game::entity
