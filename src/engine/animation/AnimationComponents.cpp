#include "engine/animation/AnimationComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator");
}

} // namespace engine
