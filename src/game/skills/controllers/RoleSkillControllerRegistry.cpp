#include "game/skills/controllers/RoleSkillControllerRegistry.h"

#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/heroes/SkillControllerNames.h"
#include "game/skills/controllers/RoleSkillControllerBurst.h"
#include "game/skills/controllers/RoleSkillController_1019Max03.h"

namespace game {

namespace {
const RoleSkillControllerRegistry* g_Current = nullptr;
} // namespace

void RoleSkillControllerRegistry::Register(std::string name, Factory factory, std::type_index type,
                                           RoleSkillControllerTraits traits) {
    m_Classes.Register(name, std::move(factory), type);
    m_Traits.emplace(std::move(name), std::move(traits));
}

const RoleSkillControllerTraits* RoleSkillControllerRegistry::TraitsOf(std::string_view name) const {
    auto it = m_Traits.find(name);
    return it == m_Traits.end() ? nullptr : &it->second;
}

const RoleSkillControllerRegistry* RoleSkillControllerRegistry::Current() {
    return g_Current;
}

void RoleSkillControllerRegistry::SetCurrent(const RoleSkillControllerRegistry* registry) {
    g_Current = registry;
}

std::string LevelControllerName(int signId) {
    return SkillControllerPrefix + std::to_string(signId) + "Level";
}

std::string EvolutionControllerName(int signId, std::string_view skillSignName) {
    return SkillControllerPrefix + std::to_string(signId) + std::string(skillSignName);
}

std::vector<std::string> MissingControllerClasses(const RoleSkillControllerRegistry& registry) {
    std::vector<std::string> missing;
#define GAME_SKILL_CONTROLLER_CHECK(Sign, Suffix)                                                            \
    if (!registry.Contains(SkillControllerPrefix + std::string(#Sign #Suffix)))                              \
        missing.push_back("Skill controller class " + std::string(SkillControllerPrefix) + #Sign #Suffix +   \
                          " is not registered.");
    GAME_SKILL_CONTROLLER_NAMES(GAME_SKILL_CONTROLLER_CHECK)
#undef GAME_SKILL_CONTROLLER_CHECK
    // The loaded skill rows name their classes (nothing to check before the tables are loaded).
    for (const DRNewSkillPPF* row : DataTableUtility::GetAllSkillData()) {
        const std::string name = LevelControllerName(row->SkillSignID());
        if (!registry.Contains(name))
            missing.push_back("NewSkillPPF row " + std::to_string(row->Id()) + ": skill controller class " +
                              name + " is not registered.");
    }
    for (const DRNewMaxSkillPPF* row : DataTableUtility::Rows<DRNewMaxSkillPPF>()) {
        const std::string name = EvolutionControllerName(row->SkillSignID(), row->SkillSignName());
        if (!registry.Contains(name))
            missing.push_back("NewMaxSkillPPF row " + std::to_string(row->Id()) +
                              ": skill controller class " + name + " is not registered.");
    }
    return missing;
}

namespace skills {

void RegisterClasses(RoleSkillControllerRegistry& registry) {
    // The classes of their own first.
    registry.Register<RoleSkillController_1019Max03>(SkillControllerPrefix + std::string("1019Max03"));
    RegisterBurstControllers(registry);
    // Until a skill's own class arrives its name makes a stub that declares nothing of its rows.
#define GAME_SKILL_CONTROLLER_STUB(Sign, Suffix)                                                             \
    if (const std::string name = SkillControllerPrefix + std::string(#Sign #Suffix);                         \
        !registry.Contains(name))                                                                            \
        registry.Register<RoleSkillControllerStub>(name);
    GAME_SKILL_CONTROLLER_NAMES(GAME_SKILL_CONTROLLER_STUB)
#undef GAME_SKILL_CONTROLLER_STUB
}

} // namespace skills

} // namespace game
