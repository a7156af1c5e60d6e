#pragma once
// The hero skill controller classes by name ("RoleSkillController_" + sign id + "Level" or + the
// evolution's SkillSignName), with what each class reads of its rows: the highest effect index it
// shows and the list columns whose first entry it reads. The start-up fills one registry and makes it
// the current one, which the skill pool makes its controllers from.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ClassRegistry.h"
#include "game/data/heroes/SkillControllerNames.h"
#include "game/skills/controllers/RoleSkillControllerBase.h"

namespace game {

// A list column whose first entry a class or its bullets read: of the skill's level row (for an evolution,
// the skill's top level row) or of the evolution row.
struct SkillListColumn {
    bool evolutionRow = false;
    std::string column;
    bool operator==(const SkillListColumn&) const = default;
};

struct RoleSkillControllerTraits {
    // The highest index into SkillEffectSourcesID the class shows; -1 for none. A level class reads the
    // level rows' list, an evolution class its evolution row's.
    int maxEffectIndex = -1;
    // List columns whose first entry the class reads (the rows must not leave them empty).
    std::vector<SkillListColumn> firstEntryColumns;
    // A stand-in: the class's own behaviour is not built, it counts its cooldown and fires nothing.
    bool standIn = false;
};

// A class whose own behaviour is not built yet: it counts its cooldown and shows nothing. Test content
// may offer it; the shipped content may not (the content check names any skill row that would).
class RoleSkillControllerStub final : public RoleSkillControllerBase {};

class RoleSkillControllerRegistry {
public:
    using Factory = std::function<std::unique_ptr<RoleSkillControllerBase>()>;

    // A second registration of one name throws fw::FrameworkError.
    void Register(std::string name, Factory factory, std::type_index type,
                  RoleSkillControllerTraits traits = {});
    template <class T> void Register(std::string name, RoleSkillControllerTraits traits = {}) {
        Register(
            std::move(name), [] { return std::unique_ptr<RoleSkillControllerBase>(std::make_unique<T>()); },
            typeid(T), std::move(traits));
    }
    // A new controller of the named class, or null when the name is not registered.
    std::unique_ptr<RoleSkillControllerBase> Create(std::string_view name) const {
        return m_Classes.Create(name);
    }
    bool Contains(std::string_view name) const { return m_Classes.Contains(name); }
    // The traits of a registered name, or null.
    const RoleSkillControllerTraits* TraitsOf(std::string_view name) const;
    // Whether the name is registered as a stand-in.
    bool IsStandIn(std::string_view name) const;
    // The names registered as stand-ins, in name order.
    std::vector<std::string> StandInNames() const;
    std::vector<std::string_view> Names() const { return m_Classes.Names(); }
    size_t Size() const { return m_Classes.Size(); }

    // The registry the skill pool makes its controllers from; null until the start-up sets one.
    static const RoleSkillControllerRegistry* Current();
    static void SetCurrent(const RoleSkillControllerRegistry* registry);

private:
    fw::ClassRegistry<RoleSkillControllerBase> m_Classes;
    std::map<std::string, RoleSkillControllerTraits, std::less<>> m_Traits;
};

// The class name of a level controller ("RoleSkillController_1012Level") and of an evolution
// ("RoleSkillController_1012Max01").
std::string LevelControllerName(int signId);
std::string EvolutionControllerName(int signId, std::string_view skillSignName);

// One line per name of the game's controller list that the registry does not hold, and per loaded
// skill or evolution row whose class it does not hold.
std::vector<std::string> MissingControllerClasses(const RoleSkillControllerRegistry& registry);

// One line per loaded skill or evolution row shorter than what its class declares: fewer
// SkillEffectSourcesID entries than the highest effect index the class shows, or an empty list whose
// first entry it reads. Each line names the table, the row and the column. The level-100 rows (the
// offers to evolve) run no controller and are not checked.
std::vector<std::string> ShortSkillRows(const RoleSkillControllerRegistry& registry);

namespace skills {

// The list columns the controller lists declare, by name: none; the level or evolution row's
// BulletCount; the level row's PenetrateCount and DamageCount; the evolution row's EffectDamageCount.
inline const std::vector<SkillListColumn> NoLists;
inline const std::vector<SkillListColumn> LevelBulletCount{{false, "BulletCount"}};
inline const std::vector<SkillListColumn> EvolutionBulletCount{{true, "BulletCount"}};
inline const std::vector<SkillListColumn> LevelPenetrateCount{{false, "PenetrateCount"}};
inline const std::vector<SkillListColumn> LevelDamageCount{{false, "DamageCount"}};
inline const std::vector<SkillListColumn> EvolutionDamageCount{{true, "EffectDamageCount"}};

// One entry X(Name, EffectIndex, Lists) of a controller list registered into `registry` as
// RoleSkillController_<Name> with its traits.
#define GAME_REGISTER_SKILL_CONTROLLER(Name, EffectIndex, Lists)                                             \
    registry.Register<RoleSkillController_##Name>(SkillControllerPrefix + std::string(#Name),                \
                                                  RoleSkillControllerTraits{EffectIndex, Lists});

// Registers every controller class of the game's list (stand-ins where a class is not built yet).
void RegisterClasses(RoleSkillControllerRegistry& registry);
} // namespace skills

} // namespace game
