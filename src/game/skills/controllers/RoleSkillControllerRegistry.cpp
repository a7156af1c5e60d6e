#include "game/skills/controllers/RoleSkillControllerRegistry.h"

#include "framework/text/Text.h"
#include "game/data/DataTableUtility.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/heroes/SkillControllerNames.h"
#include "game/skills/controllers/RoleSkillControllerBuff.h"
#include "game/skills/controllers/RoleSkillControllerBurst.h"
#include "game/skills/controllers/RoleSkillControllerKept.h"
#include "game/skills/controllers/RoleSkillControllerVolley.h"

namespace game {

namespace {
// A borrowed pointer, null until SetCurrent is called. The registry's owner has to keep it alive
// while it is current, or set another one or null first.
const RoleSkillControllerRegistry* g_Current = nullptr;

// The level rows of this number stand for the offer to evolve the skill.
constexpr int EvolutionOfferLevel = 100;

// Finds a list column of a row by name.
struct ListColumnFinder {
    std::string_view name;
    const ListInt* found = nullptr;
    // For a ListInt column this overload wins over the template below, since a non-template
    // function is preferred on an equal match.
    void operator()(const char* column, const ListInt& value) {
        if (name == column) found = &value;
    }
    // Swallows the columns of other types, so a column that has the right name but is no ListInt
    // counts as not found.
    template <class T> void operator()(const char*, const T&) {}
};

// Gives a pointer to the value the row handed to the visitor, not a copy, so it is meant for use
// while the row exists. Null means that no list column bears the name.
template <class Row> const ListInt* ListColumn(const Row& row, std::string_view name) {
    ListColumnFinder finder{name};
    Row::VisitColumns(row, finder);
    return finder.found;
}

// Checks one row against what its class reads of it; `evolution` tells which of the class's columns
// belong to this row.
template <class Row>
void CheckRow(const Row& row, const std::string& className, const RoleSkillControllerTraits& traits,
              bool evolution, bool withEffects, std::vector<std::string>& out) {
    const std::string at = std::string(Row::TableName) + " row " + std::to_string(row.Id()) + ", ";
    const size_t effects = row.SkillEffectSourcesID().size();
    // Indexes start at 0, so a highest index of 2 needs 3 entries: a row with 2 is reported and
    // one with 3 passes. A negative index means the class declares no effects, and it must be
    // ruled out before the cast, because -1 as size_t would be larger than any entry count and
    // report the row.
    if (withEffects && traits.maxEffectIndex >= 0 && effects <= static_cast<size_t>(traits.maxEffectIndex))
        out.push_back(fw::Text::Format("{0}SkillEffectSourcesID: {1} shows effect index {2} and needs {3} "
                                       "entries, the row has {4}",
                                       at, className, traits.maxEffectIndex, traits.maxEffectIndex + 1,
                                       effects));
    for (const SkillListColumn& list : traits.firstEntryColumns) {
        // A class may declare columns of both its level row and its evolution row; those of the
        // other kind are left for the call that checks that row.
        if (list.evolutionRow != evolution) continue;
        const ListInt* value = ListColumn(row, list.column);
        // The two messages separate the causes: a null pointer means the declared column name does
        // not fit the table, an empty list means the row lacks data.
        if (value == nullptr)
            out.push_back(fw::Text::Format("{0}{1}: {2} reads a list column the table does not have", at,
                                           list.column, className));
        else if (value->empty())
            out.push_back(fw::Text::Format("{0}{1}: {2} reads its first entry, the row leaves it empty", at,
                                           list.column, className));
    }
}
} // namespace

void RoleSkillControllerRegistry::Register(std::string name, Factory factory, std::type_index type,
                                           RoleSkillControllerTraits traits) {
    // The name is passed on here before the next line moves it away, so the two statements cannot
    // change places.
    m_Classes.Register(name, std::move(factory), type);
    // emplace keeps an existing entry, so registering a name again leaves its first traits in
    // force.
    m_Traits.emplace(std::move(name), std::move(traits));
}

const RoleSkillControllerTraits* RoleSkillControllerRegistry::TraitsOf(std::string_view name) const {
    auto it = m_Traits.find(name);
    return it == m_Traits.end() ? nullptr : &it->second;
}

// An unknown name also gives false, so this alone does not tell that a class is registered.
bool RoleSkillControllerRegistry::IsStandIn(std::string_view name) const {
    const RoleSkillControllerTraits* traits = TraitsOf(name);
    return traits != nullptr && traits->standIn;
}

std::vector<std::string> RoleSkillControllerRegistry::StandInNames() const {
    std::vector<std::string> names;
    for (const auto& [name, traits] : m_Traits)
        if (traits.standIn) names.push_back(name);
    return names;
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
    // The suffix is taken from the row unchanged: sign 1003 with Max01 gives the prefix followed
    // by 1003Max01. Any difference in spelling or case therefore makes another class name.
    return SkillControllerPrefix + std::to_string(signId) + std::string(skillSignName);
}

// Checks the built-in name list first and the loaded rows second. Entries are not merged, so one
// absent class can appear once for the list and again for each row that names it. An empty result
// means that nothing was missing.
std::vector<std::string> MissingControllerClasses(const RoleSkillControllerRegistry& registry) {
    std::vector<std::string> missing;
// The two arguments are turned into neighbouring string literals, which the language joins: 1003
// and Level become 1003Level.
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

std::vector<std::string> ShortSkillRows(const RoleSkillControllerRegistry& registry) {
    std::vector<std::string> out;
    for (const DRNewSkillPPF* row : DataTableUtility::GetAllSkillData()) {
        // Such a row offers the evolution and is no level the controller runs on, so its lists are
        // not held against the class.
        if (row->SkillLevel() == EvolutionOfferLevel) continue;
        const std::string name = LevelControllerName(row->SkillSignID());
        // A class without traits is passed over here, since MissingControllerClasses already
        // reports unregistered names.
        if (const RoleSkillControllerTraits* traits = registry.TraitsOf(name))
            CheckRow(*row, name, *traits, false, true, out);
    }
    for (const DRNewMaxSkillPPF* row : DataTableUtility::Rows<DRNewMaxSkillPPF>()) {
        const std::string name = EvolutionControllerName(row->SkillSignID(), row->SkillSignName());
        const RoleSkillControllerTraits* traits = registry.TraitsOf(name);
        if (traits == nullptr) continue;
        // The effects are checked on the evolution row: 1021Max03 declares index 2, so its row
        // needs 3 entries. The top level row is checked below with effects switched off, for just
        // the level columns the evolution class declares.
        CheckRow(*row, name, *traits, true, true, out);
        // The evolution runs on the skill's top level row too.
        if (const DRNewSkillPPF* top =
                DataTableUtility::GetNewSkillBySignIDAndMaxLevel(row->SkillSignID(), true))
            CheckRow(*top, name, *traits, false, false, out);
    }
    return out;
}

namespace skills {

void RegisterClasses(RoleSkillControllerRegistry& registry) {
    // The classes of their own first.
    RegisterBurstControllers(registry);
    RegisterKeptEntityControllers(registry);
    RegisterBuffControllers(registry);
    RegisterVolleyControllers(registry);
    // Until a skill's own class arrives its name makes a stand-in that declares nothing of its rows.
#define GAME_SKILL_CONTROLLER_STUB(Sign, Suffix)                                                             \
    if (const std::string name = SkillControllerPrefix + std::string(#Sign #Suffix);                         \
        !registry.Contains(name))                                                                            \
        registry.Register<RoleSkillControllerStub>(name, RoleSkillControllerTraits{-1, {}, true});
    GAME_SKILL_CONTROLLER_NAMES(GAME_SKILL_CONTROLLER_STUB)
#undef GAME_SKILL_CONTROLLER_STUB
}

} // namespace skills

} // namespace game
