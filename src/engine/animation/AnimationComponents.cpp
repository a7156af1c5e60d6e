/*
 * Pairs each animation component class with its content name in the caller's registry; nothing is
 * kept here between calls.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/InstancedAnimation.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
    registry.Register<InstancedAnimation>("InstancedAnimation");
}

} // namespace engine
