/*
 * Binds the enemies' C++ classes to the string names they are looked up by. RegisterClasses first
 * enters the entity logics, partly by hand and partly by expanding list macros, then the
 * components that sit on enemy models. The behaviour tree tasks come last and only if the
 * registries hold a task registry; each group of tasks enters itself through its own Register
 * function. The code keeps no state of its own, so everything it does ends up in the registries
 * passed in.
 */
#include "game/enemy/EnemyRegistration.h"

#include "behavior/TreeComponent.h"
#include "game/enemy/AgentLinkMover.h"
#include "game/enemy/BossKinds.h"
#include "game/enemy/EliteKinds.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyShields.h"
#include "game/enemy/FootShadow.h"
#include "game/enemy/Mirror.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/ShapeCollider.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/SpecialKinds.h"
#include "game/enemy/skills/ArtillerySkills.h"
#include "game/enemy/skills/BattleCommonCDTasks.h"
#include "game/enemy/skills/BossTreeActions.h"
#include "game/enemy/skills/BrideSkills.h"
#include "game/enemy/skills/EnemyBlastSkills.h"
#include "game/enemy/skills/EnemyMeleeSkills.h"
#include "game/enemy/skills/EnemySkillData.h"
#include "game/enemy/skills/EnemySkillTreeActions.h"
#include "game/enemy/skills/FixedIdSkills.h"
#include "game/enemy/skills/GrenadePieces.h"
#include "game/enemy/skills/JumpSkills.h"
#include "game/enemy/skills/MissileSkills.h"
#include "game/enemy/skills/QuicksandSkills.h"
#include "game/enemy/skills/RaySkills.h"
#include "game/enemy/skills/ShowSkillRange.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/enemy/skills/StabSkills.h"
#include "game/enemy/skills/SupportSkills.h"
#include "game/enemy/skills/ThrowSkills.h"
#include "game/enemy/skills/ThunderSkills.h"
#include "game/enemy/skills/VolleySkills.h"
#include "game/enemy/tree/EnemyAnimationActions.h"
#include "game/enemy/tree/EnemyCombatActions.h"
#include "game/enemy/tree/EnemyConditionals.h"
#include "game/enemy/tree/EnemyNavActions.h"
#include "game/enemy/tree/EnemyRangeChecks.h"
#include "game/enemy/tree/EnemyTreeTypes.h"
#include "game/enemy/tree/SpecialEnemyActions.h"
#include "game/scene_art/loading/EnemyBody.h"

namespace game::enemy {

// entityLogics and components are used unconditionally, while tasks is a pointer that may be null.
// Nothing here reads an entry back, so a new class only has to join the right block.
void RegisterClasses(Registries& registries) {
    auto& logics = registries.entityLogics;
    // The key is the class name without its C++ namespace, behind the prefix "GameMain.". Keys
    // written out like this one do not follow a rename of the class: the string stays as it is,
    // and data that names the class goes on matching the string, not the C++ name.
    logics.Register<Enemy>("GameMain.Enemy");
    logics.Register<NormalEnemy>("GameMain.NormalEnemy");
    // Each variant has an entry of its own beside NormalEnemy, so a further variant needs its own
    // line as well.
    logics.Register<NormalEnemy_Shape>("GameMain.NormalEnemy_Shape");
    logics.Register<NormalEnemy_Skeleton>("GameMain.NormalEnemy_Skeleton");
    logics.Register<NormalEnemy_Skeleton_1>("GameMain.NormalEnemy_Skeleton_1");
    logics.Register<SkillEnemy>("GameMain.SkillEnemy");
    // The general elite and boss classes have keys too, next to the particular kinds that follow.
    logics.Register<EliteEnemy>("GameMain.EliteEnemy");
    logics.Register<BossEnemy>("GameMain.BossEnemy");
    logics.Register<Elite_BigMan>("GameMain.Elite_BigMan");
    logics.Register<Elite_Boomer>("GameMain.Elite_Boomer");
    logics.Register<Elite_Arsonist>("GameMain.Elite_Arsonist");
    logics.Register<Elite_DustSpider>("GameMain.Elite_DustSpider");
    logics.Register<Elite_Hunter>("GameMain.Elite_Hunter");
    logics.Register<Elite_MechMan>("GameMain.Elite_MechMan");
    logics.Register<Elite_Priestess>("GameMain.Elite_Priestess");
    logics.Register<Elite_Smoker>("GameMain.Elite_Smoker");
    logics.Register<Elite_Tank>("GameMain.Elite_Tank");
    logics.Register<Elite_Witcher>("GameMain.Elite_Witcher");
    logics.Register<Boss_AlloyMecha>("GameMain.Boss_AlloyMecha");
    logics.Register<Boss_Bride>("GameMain.Boss_Bride");
    logics.Register<Boss_Captain>("GameMain.Boss_Captain");
    logics.Register<Boss_Doctor>("GameMain.Boss_Doctor");
    logics.Register<Boss_Dysmorphism>("GameMain.Boss_Dysmorphism");
    logics.Register<Boss_EleSawMan>("GameMain.Boss_EleSawMan");
    logics.Register<Boss_Samurai>("GameMain.Boss_Samurai");
    logics.Register<Boss_Sandworm>("GameMain.Boss_Sandworm");
    logics.Register<Boss_Scorpion>("GameMain.Boss_Scorpion");
    // The bride's mirrors, and the ghosts they release.
    logics.Register<Mirror>("GameMain.Mirror");
    logics.Register<SkillGhost>("GameMain.SkillGhost");
    logics.Register<SpecialEnemy>("GameMain.SpecialEnemy");
// The # operator turns the macro's argument into a string literal, and the compiler joins it to
// the prefix. For an argument Foo the result is logics.Register<Foo>("GameMain.Foo"); with its
// semicolon included. Here the key does follow a rename, because class and string come from the
// same word.
#define GAME_REGISTER_SPECIAL_KIND(kind) logics.Register<kind>("GameMain." #kind);
    // The list macro applies the helper it is given to its kinds, so a kind added to that list is
    // registered without a change here. Each helper is undefined right after its use, which keeps
    // the name from leaking into later code.
    GAME_SPECIAL_ENEMY_KINDS(GAME_REGISTER_SPECIAL_KIND)
#undef GAME_REGISTER_SPECIAL_KIND
#define GAME_REGISTER_PROJECTILE(kind) logics.Register<kind>("GameMain." #kind);
    GAME_SKILL_PROJECTILE_ENTITIES(GAME_REGISTER_PROJECTILE)
#undef GAME_REGISTER_PROJECTILE
    logics.Register<SkillStabEntity>("GameMain.SkillStabEntity");
    // The stab and bone saw entities belong to no list macro used here, so they are written out
    // one by one.
    logics.Register<SkillStabRangeShowEntity>("GameMain.SkillStabRangeShowEntity");
    logics.Register<SkillBoneSawEntity>("GameMain.SkillBoneSawEntity");
// One helper serves the four lists below it, so its #undef has to stay behind the last of them.
#define GAME_REGISTER_BOSS_AREA_ENTITY(kind) logics.Register<kind>("GameMain." #kind);
    GAME_QUICKSAND_SKILL_ENTITIES(GAME_REGISTER_BOSS_AREA_ENTITY)
    GAME_THUNDER_SKILL_ENTITIES(GAME_REGISTER_BOSS_AREA_ENTITY)
    GAME_VOLLEY_SKILL_ENTITIES(GAME_REGISTER_BOSS_AREA_ENTITY)
    GAME_ARTILLERY_SKILL_ENTITIES(GAME_REGISTER_BOSS_AREA_ENTITY)
#undef GAME_REGISTER_BOSS_AREA_ENTITY
#define GAME_REGISTER_RAY(kind) logics.Register<kind>("GameMain." #kind);
    GAME_SKILL_RAY_ENTITIES(GAME_REGISTER_RAY)
#undef GAME_REGISTER_RAY
    // The warning area SkillUtility::ShowSkillRange shows.
    logics.Register<ShowSkillRange>("GameMain.ShowSkillRange");
// These are the entities of the grenades only; their tree tasks are entered by
// RegisterGrenadePieces further down, if there is a task registry.
#define GAME_REGISTER_GRENADE_ENTITY(kind) logics.Register<kind>("GameMain." #kind);
    GAME_GRENADE_ENTITIES(GAME_REGISTER_GRENADE_ENTITY)
#undef GAME_REGISTER_GRENADE_ENTITY
    // Enemies cross off-mesh links with their mover.
    registries.components.Register<AgentLinkMover>("GameMain.AgentLinkMover");
    // Monster assets name their external trees.
    registries.components.Register<EnemyBehaviorTreeConfig>("GameMain.EnemyBehaviorTreeConfig");
    // Enemy models: their body marks, shape triggers and shields.
    registries.components.Register<EnemyBody>("GameMain.EnemyBody");
    registries.components.Register<ShapeCollider>("GameMain.ShapeCollider");
    registries.components.Register<EnemyShields>("GameMain.EnemyShields");
    // The shadow under a monster's feet, drawn at the monster's own pose.
    registries.components.Register<FootShadow>("GameMain.FootShadow");
    // The numbers of the bride's ghost on its asset.
    registries.components.Register<GhostData>("GameMain.GhostData");
    // The behaviour tree an enemy model carries (empty until the enemy's tree is set).
    registries.components.Register<bt::TreeComponent>("BehaviorTree");
    // The prefix is back here. The tree component just above is the one entry whose key goes
    // without "GameMain.", so it must not be brought into line with the others.
    registries.components.Register<SkillEffectControl>("GameMain.SkillEffectControl");
    // Without a task registry the logics and components above are still complete and only the tree
    // tasks are left out. The check is made once for the whole block, since the functions take the
    // registry by reference.
    if (registries.tasks != nullptr) {
        RegisterBattleCommonCDTasks(*registries.tasks);
        RegisterEnemyTreeTasks(*registries.tasks);
        RegisterBossTreeActions(*registries.tasks);
        RegisterSpecialEnemyActions(*registries.tasks);
        RegisterEnemyCombatActions(*registries.tasks);
        RegisterEnemyAnimationActions(*registries.tasks);
        RegisterEnemyConditionals(*registries.tasks);
        RegisterEnemySkillTreeActions(*registries.tasks);
        RegisterThrowSkills(*registries.tasks);
        RegisterStabSkills(*registries.tasks);
        RegisterEnemyRangeChecks(*registries.tasks);
        RegisterEnemyNavActions(*registries.tasks);
        RegisterEnemyMeleeSkills(*registries.tasks);
        RegisterEnemyBlastSkills(*registries.tasks);
        RegisterGrenadePieces(*registries.tasks);
        // Quicksand, thunder, volley and artillery skills are registered in two halves: their
        // entities through the list macros above, their tasks by the calls in this block. A change
        // to one of these skills may need both.
        RegisterQuicksandSkills(*registries.tasks);
        RegisterThunderSkills(*registries.tasks);
        RegisterJumpSkills(*registries.tasks);
        RegisterRaySkills(*registries.tasks);
        RegisterVolleySkills(*registries.tasks);
        RegisterFixedIdSkills(*registries.tasks);
        RegisterBrideSkills(*registries.tasks);
        RegisterSupportSkills(*registries.tasks);
        RegisterMissileSkills(*registries.tasks);
        // The call for a new group of tasks belongs inside this block, because the pointer is
        // dereferenced for the call.
        RegisterArtillerySkills(*registries.tasks);
    }
}

} // namespace game::enemy
