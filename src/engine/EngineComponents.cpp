/*
 * Fills the given registry with engine component types, pairing a string name with a C++ type
 * through Register. Some families, such as physics, animation and camera impulses, are added by
 * functions of their own that receive the same registry, so their names are not spelled here. The
 * function keeps no state of its own; the registry holds the whole result.
 */
#include "engine/EngineComponents.h"

#include "engine/Camera.h"
#include "engine/CameraImpulse.h"
#include "engine/CameraMixer.h"
#include "engine/ComponentRegistry.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "engine/TimelinePlayer.h"
#include "engine/TouchJoystick.h"
#include "engine/VideoPlayer.h"
#include "engine/VirtualCamera.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectBox.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<ui::RectBox>("RectBox");
    registry.Register<ui::Image>("Image");
    registry.Register<ui::Label>("Label");
    registry.Register<ui::Group>("Group");
    registry.Register<ui::Toggle>("Toggle");
    // This helper and the Register...Components calls choose their names themselves, so look there
    // as well before picking a name for a new type here.
    TouchJoystick::Register(registry);
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterRenderingComponents(registry);
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraMixer>("CameraMixer");
    RegisterCameraImpulseComponents(registry);
    registry.Register<TimelinePlayer>("TimelinePlayer");
    registry.Register<CameraRig>("CameraRig");
    registry.Register<NavAgent>("NavAgent");
    registry.Register<NavObstacle>("NavObstacle");
    registry.Register<VideoPlayer>("VideoPlayer");
    registry.Register<Light>("Light");
}

} // namespace engine
