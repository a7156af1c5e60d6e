#include "game/core/ModuleStart.h"

namespace game {

ModuleStart::Result ModuleStart::Run(bool load, const Steps& steps) {
    Result result;
    result.loaded = load;
    if (load) {
        if (steps.load) steps.load();
    } else if (steps.create) {
        steps.create();
    }
    if (steps.then) steps.then();
    if (steps.save && (steps.saveWhen == SaveWhen::Always || !load)) {
        steps.save();
        result.saved = true;
    }
    return result;
}

} // namespace game
