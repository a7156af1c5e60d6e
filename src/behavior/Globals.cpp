#include "behavior/Globals.h"

#include <map>

#include "engine/Engine.h"

namespace bt {

namespace {
// The set of each live engine; the engine's frame driver owns it (through a phase handler), this map
// only finds it.
std::map<const engine::Engine*, std::weak_ptr<Globals>>& GlobalsByEngine() {
    static auto* map = new std::map<const engine::Engine*, std::weak_ptr<Globals>>();
    return *map;
}
} // namespace

Globals& Globals::Of(engine::Engine& engine) {
    auto& map = GlobalsByEngine();
    auto it = map.find(&engine);
    if (it != map.end()) {
        if (auto globals = it->second.lock()) return *globals;
    }
    auto globals = std::make_shared<Globals>();
    map[&engine] = globals;
    engine.Frames().AddPhaseHandler(engine::Phase::FrameHooks, "bt.Globals", [globals] {});
    return *globals;
}

Globals& Globals::Current() {
    if (engine::Engine* e = engine::Engine::Current()) return Of(*e);
    static Globals spare; // only reached without an engine (tools, stray calls)
    return spare;
}

} // namespace bt
