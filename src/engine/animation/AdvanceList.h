#pragma once
// The animated behaviours of one kind in each live engine, moved on every frame by one handler of the
// animation phase with the scaled frame time, in the order they were created. Behaviours that are not
// active and enabled are passed over; destroyed ones drop out. The handler owns the list; a map of the
// process only finds it again for the next behaviour of the same kind.
#include <string>

namespace engine {

class Behaviour;
class Engine;

using AdvanceFunction = void (*)(Behaviour&, float seconds);

// Adds behaviour to its engine's list of that name, made with its handler on first use.
void AddToAdvanceList(Engine& engine, const std::string& name, Behaviour& behaviour, AdvanceFunction advance);

} // namespace engine
