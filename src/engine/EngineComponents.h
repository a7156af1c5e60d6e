#pragma once
// Registers every engine component type under its content name ("Camera", "RectBox", ...).
// The Engine constructor calls it; later engine features add their own registration here.
namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace engine
