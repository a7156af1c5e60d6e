/*
 * Fills the registries that turn a name into a class: entity logics for bullets, summons and
 * auras, components for prefab scripts, and the conditions of the hero behaviour trees. Some
 * classes are registered by hand, the others through list macros from the bullet headers, which
 * expand to one registration for each class they name. The strings are the contract with shows,
 * rows and assets, so a class can be reordered here freely but not renamed without its data.
 */
#include "game/skills/SkillRegistration.h"
#include "game/skills/ResidueBase.h"
#include "game/skills/RoleConditions.h"

#include "game/entity/RoleBase.h"
#include "game/skills/bullets/AirStrikes.h"
#include "game/skills/bullets/AreaSkillEffects.h"
#include "game/skills/bullets/AreaStrikes.h"
#include "game/skills/bullets/AuraBullets.h"
#include "game/skills/bullets/BlastBullets.h"
#include "game/skills/bullets/BombBullets.h"
#include "game/skills/bullets/BulletBase.h"
#include "game/skills/bullets/Cyclone_Bullet.h"
#include "game/skills/bullets/DiscBullets.h"
#include "game/skills/bullets/FlameEmitter_Bullet.h"
#include "game/skills/bullets/FlyingAxe.h"
#include "game/skills/bullets/HolyFire.h"
#include "game/skills/bullets/Laser_Bullet.h"
#include "game/skills/bullets/PathBullets.h"
#include "game/skills/bullets/RegionalSkillData.h"
#include "game/skills/bullets/ShotGun_Bullet.h"
#include "game/skills/bullets/Skill1008_Bullet.h"
#include "game/skills/bullets/Skill1025_Bullet.h"
#include "game/skills/bullets/Skill1030_Bullet.h"
#include "game/skills/bullets/Skill4002_Bullet.h"
#include "game/skills/bullets/SkillBulletBase.h"
#include "game/skills/bullets/SquadBullets.h"
#include "game/skills/bullets/StraightBullets.h"
#include "game/skills/bullets/SummonDrones.h"
#include "game/skills/bullets/SummonShots.h"
#include "game/skills/bullets/SupportEntities.h"
#include "game/skills/bullets/SwordLight_BulletEffect.h"

namespace game::skills {

// Has to run before anything is shown or loaded by one of these names. A new bullet class needs an
// entry here, either written out or added to the list macro of its header; without one its name
// leads to no class.
void RegisterEntityClasses(Registries& registries) {
    EnemyResidueWorld::Install();
    // The reference matters: a copy would take in the names and be dropped at the end of the
    // function.
    auto& logics = registries.entityLogics;
    logics.Register<FireCtrl>("GameMain.FireCtrl");
    logics.Register<FireMagnet>("GameMain.FireMagnet");
    logics.Register<SkillBulletBase>("GameMain.SkillBulletBase");
    // Area bullets: they hurt by area, not by contact.
    logics.Register<FlameEmitter_Bullet>("GameMain.FlameEmitter_Bullet");
    // The evolved forms are classes of their own with names of their own. Registering the base
    // class does not cover them, as an entry ties one exact string to one type.
    logics.Register<FlameEmitter_BulletMax01>("GameMain.FlameEmitter_BulletMax01");
    logics.Register<FlameEmitter_BulletMax02>("GameMain.FlameEmitter_BulletMax02");
    logics.Register<FlameEmitter_BulletMax03>("GameMain.FlameEmitter_BulletMax03");
    logics.Register<Cyclone_Bullet>("GameMain.Cyclone_Bullet");
    logics.Register<CycloneMax01_Bullet>("GameMain.CycloneMax01_Bullet");
    logics.Register<CycloneMax02_Bullet>("GameMain.CycloneMax02_Bullet");
    logics.Register<CycloneMax03_Bullet>("GameMain.CycloneMax03_Bullet");
    logics.Register<SwordLight_BulletEffect>("GameMain.SwordLight_BulletEffect");
    logics.Register<SwordLightMax_BulletEffect>("GameMain.SwordLightMax_BulletEffect");
    logics.Register<Skill4002_Bullet>("GameMain.Skill4002_Bullet");
    logics.Register<Skill1030_Bullet>("GameMain.Skill1030_Bullet");
    logics.Register<Skill1030_Bullet_Max01>("GameMain.Skill1030_Bullet_Max01");
    logics.Register<ShotGun_Bullet>("GameMain.ShotGun_Bullet");
    logics.Register<ShotGun_Max01Bullet>("GameMain.ShotGun_Max01Bullet");
    logics.Register<Laser_Bullet>("GameMain.Laser_Bullet");
    // Sky strikes, mines and bombs.
    logics.Register<Skill1008_Bullet_Colse>("GameMain.Skill1008_Bullet_Colse");
    // The spelling of these names, Colse included, is part of the key. Correcting it here alone
    // would cut the link to the data that uses it.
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
    logics.Register<Skill1025_Bullet_Max01>("GameMain.Skill1025_Bullet_Max01");
    logics.Register<Skill1025_Bullet_Boom_Max01>("GameMain.Skill1025_Bullet_Boom_Max01");
// Builds the registered string from the class name itself: for a class Foo it expands to
// Register<Foo> with "GameMain.Foo". Renaming a class in one of the lists therefore changes its
// key as well. The straight flyers need a second macro because their list passes a base class
// along with the name, and SuperCrossbow is written out by hand because its key has no prefix.
#define GAME_REGISTER_SKILL_BULLET(Name) logics.Register<Name>("GameMain." #Name);
    GAME_AREA_STRIKES(GAME_REGISTER_SKILL_BULLET)
    GAME_BLAST_BULLETS(GAME_REGISTER_SKILL_BULLET)
    GAME_AIR_STRIKES_AND_DECOYS(GAME_REGISTER_SKILL_BULLET)
    GAME_SUMMON_SHOTS(GAME_REGISTER_SKILL_BULLET)
    // Plain projectiles.
    GAME_PLAIN_BULLETS(GAME_REGISTER_SKILL_BULLET)
    GAME_FLYING_AXE(GAME_REGISTER_SKILL_BULLET)
#define GAME_REGISTER_STRAIGHT_FLYER(Name, Base) logics.Register<Name>("GameMain." #Name);
    GAME_STRAIGHT_FLYERS(GAME_REGISTER_STRAIGHT_FLYER)
#undef GAME_REGISTER_STRAIGHT_FLYER
    GAME_PATH_BULLETS(GAME_REGISTER_SKILL_BULLET)
    // Kept on the field by their skills: summons, auras, blades and discs, and the squad's buffs.
    GAME_SUMMON_DRONES(GAME_REGISTER_SKILL_BULLET)
    GAME_AURA_BULLETS(GAME_REGISTER_SKILL_BULLET)
    GAME_SQUAD_BULLETS(GAME_REGISTER_SKILL_BULLET)
    GAME_DISC_BULLETS(GAME_REGISTER_SKILL_BULLET)
    // Bombs, areas and support entities no skill of the game shows; rows and assets may name them.
    GAME_BOMB_BULLETS(GAME_REGISTER_SKILL_BULLET)
    GAME_AREA_SKILL_EFFECTS(GAME_REGISTER_SKILL_BULLET)
    GAME_SUPPORT_ENTITIES(GAME_REGISTER_SKILL_BULLET)
    logics.Register<SuperCrossbow>("SuperCrossbow");
#undef GAME_REGISTER_SKILL_BULLET
    // Hero prefabs name their trees; the hero trees' conditions on skills and enemies in reach.
    registries.components.Register<RoleBehaviorTreeConfig>("GameMain.RoleBehaviorTreeConfig");
    // The effects the area skills hand their record to.
    registries.components.Register<EffectRocket1004Control>("GameMain.EffectRocket1004Control");
    // These are components found on effect prefabs, not entity logics, so they go to the other
    // registry. Under the wrong one, the prefab's script name would not be found.
    registries.components.Register<Effect10092>("GameMain.Effect10092");
    registries.components.Register<Effect10091Control>("GameMain.Effect10091Control");
    registries.components.Register<Weapon1018Control>("GameMain.Weapon1018Control");
    registries.components.Register<Weapon1018Attack>("GameMain.Weapon1018Attack");
    registries.components.Register<CakeBombControl>("GameMain.CakeBombControl");
    registries.components.Register<SoldierBombControl>("GameMain.SoldierBombControl");
    // The task registry is optional. A caller that brings none still gets the entities and
    // components, but no hero tree conditions.
    if (registries.tasks != nullptr) RegisterRoleConditions(*registries.tasks);
}

} // namespace game::skills
