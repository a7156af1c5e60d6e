/*
 * Binds class names, written as strings, to C++ types, so that table rows and prefabs can select a
 * class by name. Entity logics and components go to two separate registries, and a name is entered
 * in the one that matches the kind of its class. The battle items come from a macro list instead
 * of being written out, and the mini-gun's bullets are set up through a static object rather than
 * a registry entry.
 */
#include "game/battle/BattleRegistration.h"
#include "game/battle/BattleRoleCompose.h"
#include "game/battle/RoleDirectionGuid.h"
#include "game/battle/Trap.h"
#include "game/battle/minigun/MiniGunBullets.h"
#include "game/battle/runaway/BattleRunawayEntities.h"
#include "game/battle/spawn/AirDropEntities.h"
#include "game/battle/spawn/BattleItemEntities.h"
#include "game/battle/spawn/BattleRewardEntities.h"
#include "game/battle/spawn/SupperBoomEntity.h"
#include "game/battle/spider/SpiderCocoon.h"
#include "game/battle/story/BattleStorySearchCollection.h"
#include "game/battle/ui/BattleEnergyForm.h"
#include "game/battle/ui/BattleForm.h"
#include "game/battle/ui/BattleMiniGunForm.h"
#include "game/battle/ui/BattleReadyForm.h"
#include "game/battle/ui/BattleStoryForm.h"
#include "game/battle/ui/BattleTeachingForm.h"
#include "game/battle/ui/FinishForm.h"
#include "game/battle/ui/PauseForm.h"
#include "game/battle/ui/PlotForm.h"
#include "game/enemy/Corpse.h"
#include "game/enemy/LockControl.h"
#include "game/entity/DamageControl.h"
#include "game/entity/HPController.h"
#include "game/skills/ResidueBase.h"

namespace game::battle {

// The type and its string are written separately, so the compiler checks the type but not the
// text. After a class is renamed in C++, the old string still compiles and still answers to the
// old name; changing the string means changing the data that uses it as well.
void RegisterClasses(Registries& registries) {
    registries.entityLogics.Register<Trap>("GameMain.Trap");
    registries.entityLogics.Register<SpiderCocoon>("GameMain.SpiderCocoon");
    // This goes to the component registry, unlike SpiderCocoon just above, which is an entity
    // logic. The two belong together but are entered under different registries.
    registries.components.Register<UISpiderCocoon>("GameMain.UISpiderCocoon");
    registries.entityLogics.Register<BattleRunawayDestinationEntity>(
        "GameMain.BattleRunawayDestinationEntity");
    registries.entityLogics.Register<BattleRunawayPickThing>("GameMain.BattleRunawayPickThing");
    registries.entityLogics.Register<BattleStorySearchCollectionEntity>(
        "GameMain.BattleStorySearchCollectionEntity");
    registries.components.Register<UIStoryCollection>("GameMain.UIStoryCollection");
    // The air drop's carriers and props (a DRAirDropBase row names its prop's class), and the power-ups.
    registries.entityLogics.Register<AirDropParachute>("GameMain.AirDropParachute");
    registries.entityLogics.Register<AirDropAutoBox>("GameMain.AirDropAutoBox");
    registries.entityLogics.Register<AirDropTriggerBox>("GameMain.AirDropTriggerBox");
    registries.entityLogics.Register<AirDropHelicopter>("GameMain.AirDropHelicopter");
    registries.entityLogics.Register<AirDropProp_Common>("GameMain.AirDropProp_Common");
    registries.entityLogics.Register<AirDropProp_StrengthAttrs>("GameMain.AirDropProp_StrengthAttrs");
    registries.entityLogics.Register<AirDropProp_ReviveRole>("GameMain.AirDropProp_ReviveRole");
    registries.entityLogics.Register<SupperBoomEntity>("GameMain.SupperBoomEntity");
    registries.entityLogics.Register<SupperFrozenEntity>("GameMain.SupperFrozenEntity");
    // Entered under its own name beside the more specific residues below, so a name can select
    // this class directly.
    registries.entityLogics.Register<ResidueBase>("GameMain.ResidueBase");
    registries.entityLogics.Register<Role1011SuperBombResidue>("GameMain.Role1011SuperBombResidue");
    registries.entityLogics.Register<Boss_41010_Skill_3_Residue>("GameMain.Boss_41010_Skill_3_Residue");
    // The battle's rewards: the item that flies to the squad, the special reward's chest and its coins.
    registries.entityLogics.Register<BattleRewardEntity>("GameMain.BattleRewardEntity");
    // The key repeats the class name's spelling exactly. It is compared as text, so a name in the
    // data has to match it letter by letter.
    registries.entityLogics.Register<BattleSpecailRewardEntity>("GameMain.BattleSpecailRewardEntity");
    registries.entityLogics.Register<BattleSpecailRewardItemEntity>("GameMain.BattleSpecailRewardItemEntity");
    // The battle items, each by the name its row's EntityLogic gives.
#define GAME_REGISTER_BATTLE_ITEM(Class, HasEffect)                                                          \
    registries.entityLogics.Register<Class>("GameMain." #Class);
    // The list macro applies the registering macro to its classes. The # operator turns the class
    // into text and the adjacent literals join: a class Foo would be entered as "GameMain." "Foo",
    // that is "GameMain.Foo". HasEffect is not used here, but the parameter must stay because the
    // list passes two arguments. A class added to the list is registered without a change here.
    GAME_BATTLE_ITEM_CLASSES(GAME_REGISTER_BATTLE_ITEM)
#undef GAME_REGISTER_BATTLE_ITEM
    registries.entityLogics.Register<BattleRoleComposeParachuteEntity>(
        "GameMain.BattleRoleComposeParachuteEntity");
    // The hero that stands on the field after the parachute entity above has landed. A full drop
    // needs both names, since the landing only requests the second entity through an event.
    registries.entityLogics.Register<BattleRoleComposeEntity>("GameMain.BattleRoleComposeEntity");
    // The bar prefabs may name their controller.
    registries.components.Register<HPController>("GameMain.HPController");
    registries.components.Register<DurabilityBarController>("GameMain.DurabilityBarController");
    // Battle scenes carry lock points for the enemies and corpses that lure them.
    registries.components.Register<LockControl>("GameMain.LockControl");
    registries.components.Register<Corpse>("GameMain.Corpse");
    // Defences the enemies strike in the modes that place them.
    registries.components.Register<DamageControl>("GameMain.DamageControl");
    // The mini-gun's model parts and the bullets its volleys show.
    registries.components.Register<MiniGunBodyCtrl>("GameMain.MiniGunBodyCtrl");
    // Nothing here uses the object after this line, so its construction is what counts. As a
    // function-local static it is built on the first call of RegisterClasses, is not built again
    // by later calls, and lives until the program ends.
    static MiniGunBullets s_MiniGunBullets;
    registries.components.Register<RoleDirectionGuid>("GameMain.RoleDirectionGuid");
    // The battle's forms.
    registries.components.Register<BattleEnergyForm>("GameMain.BattleEnergyForm");
    // Forms are components too, so they share one registry, and one set of names, with the bars,
    // lock points and other scene parts above.
    registries.components.Register<BattleForm>("GameMain.BattleForm");
    registries.components.Register<PauseForm>("GameMain.PauseForm");
    registries.components.Register<PlotForm>("GameMain.PlotForm");
    registries.components.Register<FinishForm>("GameMain.FinishForm");
    registries.components.Register<BattleReadyForm>("GameMain.BattleReadyForm");
    registries.components.Register<BattleStoryForm>("GameMain.BattleStoryForm");
    registries.components.Register<BattleMiniGunForm>("GameMain.BattleMiniGunForm");
    registries.components.Register<BattleTeachingForm>("GameMain.BattleTeachingForm");
}

} // namespace game::battle
