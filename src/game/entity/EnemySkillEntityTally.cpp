/*
 * Counts shows and ends per class by moving an id from expected to live when it shows and out of
 * live when it hides. Ids that are not at the matching stage are ignored, so unexpected entities
 * leave no trace.
 */
#include "game/entity/EnemySkillEntityTally.h"

#include <cstdlib>
#include <cxxabi.h>
#include <unordered_map>
#include <unordered_set>

namespace game {

namespace {

struct State {
    std::unordered_set<int> expected;
    // The class of each entity shown and not hidden yet.
    std::unordered_map<int, std::string> live;
    std::map<std::string, EnemySkillEntityTally::Counts> counts;
};

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates its result with malloc; the text is already copied into name, and
    // freeing null is harmless.
    std::free(demangled);
    if (name.rfind("game::", 0) == 0) name = name.substr(6);
    return name;
}

State& Tally() {
    static State state;
    return state;
}

} // namespace

void EnemySkillEntityTally::Expect(int entityId) {
    Tally().expected.insert(entityId);
}

void EnemySkillEntityTally::Shown(int entityId, const std::type_info& logicClass) {
    State& state = Tally();
    // Erasing uses up the expectation, so a second Shown for the id needs another Expect to count.
    if (state.expected.empty() || state.expected.erase(entityId) == 0) return;
    const std::string className = ClassNameOf(logicClass);
    state.live[entityId] = className;
    ++state.counts[className].shown;
}

void EnemySkillEntityTally::Hidden(int entityId) {
    State& state = Tally();
    auto it = state.live.find(entityId);
    if (it == state.live.end()) return;
    // Must run before the erase, which destroys the class name used as key.
    ++state.counts[it->second].ended;
    state.live.erase(it);
}

const std::map<std::string, EnemySkillEntityTally::Counts>& EnemySkillEntityTally::All() {
    return Tally().counts;
}

void EnemySkillEntityTally::Reset() {
    State& state = Tally();
    state.expected.clear();
    state.live.clear();
    state.counts.clear();
}

} // namespace game
