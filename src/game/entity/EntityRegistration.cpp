#include "game/entity/EntityRegistration.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/skills/BattleCommonCDTasks.h"
#include "game/entity/AgentLinkMover.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/GameEffect.h"
#include "game/entity/MiniGun.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleAnimController.h"
#include "game/entity/RoleConditions.h"
#include "game/scene_art/EffectDurationControl.h"
#include "game/scene_art/EffectSkillRay.h"

namespace game::entity {

void RegisterClasses(Registries& registries) {
    auto& logics = registries.entityLogics;
    logics.Register<RoleBase>("GameMain.RoleBase");
    logics.Register<PlayerSystem>("GameMain.PlayerSystem");
    logics.Register<Enemy>("GameMain.Enemy");
    logics.Register<NormalEnemy>("GameMain.NormalEnemy");
    logics.Register<NormalEnemy_Shape>("GameMain.NormalEnemy_Shape");
    logics.Register<SkillEnemy>("GameMain.SkillEnemy");
    logics.Register<EliteEnemy>("GameMain.EliteEnemy");
    logics.Register<BossEnemy>("GameMain.BossEnemy");
    logics.Register<MiniGun>("GameMain.MiniGun");
    logics.Register<BattleStoryGuardCarEntity>("GameMain.BattleStoryGuardCarEntity");
    logics.Register<GameEffect>("GameMain.GameEffect");
    logics.Register<EffectEntity>("GameMain.EffectEntity");
    logics.Register<EffectSkillRay>("GameMain.EffectSkillRay");
    logics.Register<EffectSkillRoad>("GameMain.EffectSkillRoad");
    logics.Register<Effect_30030_Skill_1>("GameMain.Effect_30030_Skill_1");
    // Effect assets may carry their duration control.
    registries.components.Register<EffectDurationControl>("GameMain.EffectDurationControl");
    // Enemies cross off-mesh links with their mover.
    registries.components.Register<AgentLinkMover>("GameMain.AgentLinkMover");
    // Monster assets name their external trees.
    registries.components.Register<EnemyBehaviorTreeConfig>("GameMain.EnemyBehaviorTreeConfig");
    // Hero prefabs name their animation parts and their trees.
    registries.components.Register<RoleAnimController>("GameMain.RoleAnimController");
    registries.components.Register<RoleAnimEvent>("GameMain.RoleAnimEvent");
    registries.components.Register<RoleBehaviorTreeConfig>("GameMain.RoleBehaviorTreeConfig");
    if (registries.tasks != nullptr) {
        RegisterRoleConditions(*registries.tasks);
        RegisterBattleCommonCDTasks(*registries.tasks);
    }
}

} // namespace game::entity
