/*
 * Forwards the static calls to the current engine's record; without an engine a change is dropped
 * and reads give level 0.
 */
#include "engine/Quality.h"

#include "engine/Engine.h"

namespace engine {

void Quality::SetLevel(int index, bool applyExpensiveChanges) {
    if (Engine* e = Engine::Current()) e->QualityLevels().Record({index, applyExpensiveChanges});
}

int Quality::GetLevel() {
    Engine* e = Engine::Current();
    return e != nullptr ? e->QualityLevels().Level() : 0;
}

const std::vector<Quality::Change>& Quality::Changes() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Change> none;
    Engine* e = Engine::Current();
    return e != nullptr ? e->QualityLevels().RecordedChanges() : none;
}

} // namespace engine
