// Behaviour tree files ("bt/1"), checked against every task the game registers and then made for an
// owner, as a monster's tree is when it spawns.
#include "FuzzTarget.h"
#include "behavior/TreeAsset.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentError.h"
#include "game/entry/GameRegistration.h"

namespace {

struct GameTasks {
    engine::ComponentRegistry components;
    fw::ClassRegistry<fw::ProcedureBase> procedures;
    fw::ClassRegistry<fw::EntityLogic> entityLogics;
    bt::TaskRegistry tasks;

    GameTasks() {
        game::Registries registries{components, procedures, entityLogics, &tasks};
        game::RegisterAll(registries);
    }
};

GameTasks& Shared() {
    static GameTasks instance;
    return instance;
}

} // namespace

FUZZ_TARGET(behaviour_tree) {
    const bt::TaskRegistry& tasks = Shared().tasks;
    try {
        auto tree = bt::TreeAsset::Parse(fuzz::Text(data), "Fuzz.tree", tasks);
        tree->Instantiate(nullptr);
    } catch (const engine::ContentError& e) {
        fuzz::ExpectNamed(e.what(), "Fuzz.tree");
    }
}
