#include "game/entity/EntityRegistration.h"
#include "behavior/TreeComponent.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBody.h"
#include "game/enemy/EnemyShields.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/ShapeCollider.h"
#include "game/enemy/skills/BattleCommonCDTasks.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/tree/EnemyTreeTypes.h"
#include "game/entity/AgentLinkMover.h"
#include "game/entity/AnimController.h"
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
    logics.Register<SkillGreenVenomEntity>("GameMain.SkillGreenVenomEntity");
    logics.Register<SkillAcidMucusEntity>("GameMain.SkillAcidMucusEntity");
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
    // Enemy models: their body marks, shape triggers and shields.
    registries.components.Register<EnemyBody>("GameMain.EnemyBody");
    registries.components.Register<ShapeCollider>("GameMain.ShapeCollider");
    registries.components.Register<EnemyShields>("GameMain.EnemyShields");
    // The behaviour tree an enemy model carries (empty until the enemy's tree is set).
    registries.components.Register<bt::TreeComponent>("BehaviorTree");
    registries.components.Register<AnimController>("GameMain.AnimController");
    registries.components.Register<SkillEffectControl>("GameMain.SkillEffectControl");
    // Hero prefabs name their animation parts and their trees.
    registries.components.Register<RoleAnimController>("GameMain.RoleAnimController");
    registries.components.Register<RoleAnimEvent>("GameMain.RoleAnimEvent");
    registries.components.Register<RoleBehaviorTreeConfig>("GameMain.RoleBehaviorTreeConfig");
    if (registries.tasks != nullptr) {
        RegisterRoleConditions(*registries.tasks);
        RegisterBattleCommonCDTasks(*registries.tasks);
        RegisterEnemyTreeTasks(*registries.tasks);
    }
}

} // namespace game::entity
