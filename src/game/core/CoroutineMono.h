#pragma once
// An empty component that only hosts routines, so that a group of routines can be stopped at once.
#include "engine/Behaviour.h"

namespace game {

class CoroutineMono : public engine::Behaviour {
public:
    CoroutineMono() = default;
    CoroutineMono(const CoroutineMono& other) : engine::Behaviour(other) {}
};

} // namespace game
