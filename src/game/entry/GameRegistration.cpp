/*
 * Passes one shared set of registries through the feature folders, one after another, so that each
 * adds its own classes to it. The tasks and skillControllers pointers may be null, which leaves
 * out the step that needs them directly; the other steps run regardless.
 */
#include "game/entry/GameRegistration.h"

#include "behavior/TreeAsset.h"
#include "game/activities/ActivitiesRegistration.h"
#include "game/battle/BattleRegistration.h"
#include "game/campaign/CampaignRegistration.h"
#include "game/data/DataRegistration.h"
#include "game/debug/DebugRegistration.h"
#include "game/enemy/EnemyRegistration.h"
#include "game/entity/EntityRegistration.h"
#include "game/menu/MenuRegistration.h"
#include "game/relics/RelicsRegistration.h"
#include "game/scene_art/SceneArtRegistration.h"
#include "game/shop/ShopRegistration.h"
#include "game/skills/SkillRegistration.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "game/ui/UIRegistration.h"

namespace game {

void RegisterAll(Registries& registries) {
    // The composites every tree file is built from, before the game's own tasks.
    if (registries.tasks != nullptr) bt::RegisterBuiltInTasks(*registries.tasks);
    entry::RegisterClasses(registries);
    entity::RegisterClasses(registries);
    enemy::RegisterClasses(registries);
    skills::RegisterEntityClasses(registries);
    battle::RegisterClasses(registries);
    data::RegisterClasses(registries.components);
    ui::RegisterClasses(registries);
    menu::RegisterClasses(registries);
    shop::RegisterClasses(registries);
    activities::RegisterClasses(registries);
    relics::RegisterClasses(registries);
    campaign::RegisterClasses(registries);
    scene_art::RegisterClasses(registries);
    debug::RegisterClasses(registries);
    // Skills register in two steps: the entity classes above take the whole set, while the
    // controllers take only their own registry by reference, so the null check has to come before
    // the dereference.
    if (registries.skillControllers != nullptr) skills::RegisterClasses(*registries.skillControllers);
}

} // namespace game
