/*
 * Adds the row classes of the hero, weapon, skill, item and player-level tables to a registry that
 * the caller passes in. A single function makes one Register call per class, grouped by what the
 * rows are used for. The function keeps no state of its own, so everything it does ends up in that
 * registry. Each class is named as a template argument, which is why the header of every row class
 * is included above.
 */
#include "game/data/heroes/HeroDataRows.h"

#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRItem.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewRoleBase.h"
#include "game/data/heroes/DRNewRoleLevel.h"
#include "game/data/heroes/DRNewRoleSkill.h"
#include "game/data/heroes/DRNewRoleStar.h"
#include "game/data/heroes/DRNewSkillEffectPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/data/heroes/DRNewSkillWeightPPF.h"
#include "game/data/heroes/DRNewWeaponBase.h"
#include "game/data/heroes/DRNewWeaponFeature.h"
#include "game/data/heroes/DRNewWeaponLevel.h"
#include "game/data/heroes/DRNewWeaponSkill.h"
#include "game/data/heroes/DRNewWeaponStar.h"
#include "game/data/heroes/DRPlayerLevel.h"
#include "game/data/heroes/DRSkillChipLib.h"
#include "game/data/heroes/DRStarSkillLib.h"

namespace game {

// A further table of this group needs two edits here, its include and its Register line; the class
// is not added to the registry by being defined. The registry is taken by reference and filled in
// place, so the caller keeps ownership of it.
void RegisterHeroDataRows(DataRowRegistry& registry) {
    // Battle skills.
    registry.Register<DRNewSkillPPF>();
    registry.Register<DRNewMaxSkillPPF>();
    registry.Register<DRNewSkillWeightPPF>();
    registry.Register<DRGlobalAttributeControlPPF>();
    registry.Register<DRStarSkillLib>();
    // Skill data that is loaded but never read.
    registry.Register<DRNewSkillEffectPPF>();
    registry.Register<DRNewRoleSkill>();
    registry.Register<DRNewWeaponSkill>();
    // Heroes, their weapons and skill chips.
    registry.Register<DRNewRoleBase>();
    registry.Register<DRNewRoleLevel>();
    registry.Register<DRNewRoleStar>();
    registry.Register<DRNewWeaponBase>();
    registry.Register<DRNewWeaponLevel>();
    registry.Register<DRNewWeaponStar>();
    registry.Register<DRNewWeaponFeature>();
    registry.Register<DRSkillChipLib>();
    // Items and player levels.
    registry.Register<DRItem>();
    // HeroRules::AddPlayerExperience takes its experience needs and its highest level from the
    // player-level data.
    registry.Register<DRPlayerLevel>();
}

} // namespace game
