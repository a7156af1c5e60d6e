#pragma once
// Interface ray test: on a pointer press, casts into the interface at the pointer and logs
// "raycastResult:" with the name of each hit.
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace game {

class TestUIRecast : public engine::Behaviour {
public:
    // Logs one line per hit object, in hit order.
    static void LogHits(const std::vector<std::string>& hitNames);
};

} // namespace game
