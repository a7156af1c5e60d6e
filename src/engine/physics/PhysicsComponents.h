#pragma once
// Registers the physics component types under their content names: "SphereCollider",
// "BoxCollider", "CapsuleCollider", "RigidBody". Engine start-up calls it with the other engine
// registrations.
namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace engine
