#include "engine/animation/AdvanceList.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

struct AdvanceList {
    AdvanceFunction advance = nullptr;
    std::vector<Ref<Behaviour>> members;
};

using Key = std::pair<const Engine*, std::string>;

std::map<Key, std::weak_ptr<AdvanceList>>& ListsByEngine() {
    static auto* map = new std::map<Key, std::weak_ptr<AdvanceList>>();
    return *map;
}

} // namespace

void AddToAdvanceList(Engine& engine, const std::string& name, Behaviour& behaviour,
                      AdvanceFunction advance) {
    auto& map = ListsByEngine();
    const Key key{&engine, name};
    std::shared_ptr<AdvanceList> list;
    if (auto it = map.find(key); it != map.end()) list = it->second.lock();
    if (!list) {
        list = std::make_shared<AdvanceList>();
        list->advance = advance;
        map[key] = list;
        Engine* owner = &engine;
        engine.Frames().AddPhaseHandler(Phase::Animation, name, [list, owner] {
            const float dt = owner->Frames().Time().deltaTime;
            std::erase_if(list->members, [](const Ref<Behaviour>& b) { return !b; });
            // An event may make members (they join after this pass: the count is taken first, and
            // the list may grow and move, so it is read by index) or destroy some (their handles
            // turn null).
            const size_t count = list->members.size();
            for (size_t i = 0; i < count; ++i) {
                Behaviour* member = list->members[i].Get();
                if (member != nullptr && member->IsActiveAndEnabled()) list->advance(*member, dt);
            }
        });
    }
    list->members.emplace_back(&behaviour);
}

} // namespace engine
