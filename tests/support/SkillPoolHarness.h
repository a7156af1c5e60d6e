#pragma once
// A running battle with the squad for the skill tests: the hero harness with a controller registry of
// its own (made the current one for the test's life) and helpers that add skill rows of test signs.
#include <string>

#include "game/data/heroes/DRGlobalAttributeControlPPF.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"
#include "support/HeroHarness.h"

namespace game::skilltest {

struct SkillPoolHarness : herotest::HeroHarness {
    SkillPoolHarness() { RoleSkillControllerRegistry::SetCurrent(&registry); }
    ~SkillPoolHarness() { RoleSkillControllerRegistry::SetCurrent(nullptr); }

    // A level row of the sign (id sign * 1000 + level) with the cells given besides sign and level.
    void AddLevel(int sign, int level, tabletest::Cells cells = {}) {
        cells["SkillSignID"] = std::to_string(sign);
        cells["SkillLevel"] = std::to_string(level);
        if (!cells.count("SkillCD")) cells["SkillCD"] = "10";
        tables.Add<DRNewSkillPPF>(sign * 1000 + level, cells);
    }
    // An evolution row of the sign named "Max0" + index (id sign * 10 + index).
    int AddEvolution(int sign, int index, tabletest::Cells cells = {}) {
        cells["SkillSignID"] = std::to_string(sign);
        cells["SkillSignName"] = "Max0" + std::to_string(index);
        if (!cells.count("EffectCD")) cells["EffectCD"] = "10";
        tables.Add<DRNewMaxSkillPPF>(sign * 10 + index, cells);
        return sign * 10 + index;
    }
    void AddBuff(int sign, int level, tabletest::Cells cells = {}) {
        cells["SkillSignID"] = std::to_string(sign);
        cells["SkillLevel"] = std::to_string(level);
        tables.Add<DRGlobalAttributeControlPPF>(sign * 1000 + level, cells);
    }
    template <class T = RoleSkillControllerStub> void RegisterLevel(int sign) {
        registry.Register<T>(LevelControllerName(sign));
    }
    template <class T = RoleSkillControllerStub> void RegisterEvolution(int sign, int index) {
        registry.Register<T>(EvolutionControllerName(sign, "Max0" + std::to_string(index)));
    }
    RoleSkillManager& Skills() { return *BattleManager::Instance().GetSkillManager(); }

    RoleSkillControllerRegistry registry;
};

} // namespace game::skilltest
