#pragma once
// Registers the animation component types under their content names ("Animator", "InstancedAnimation").
// Engine start-up calls it with the other engine registrations.
namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace engine
