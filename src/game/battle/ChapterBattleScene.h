#pragma once
// What the chapter battle's mode, phases and enemy manager ask of the scene and the player's input.
#include <string>

namespace engine {
class GameObject;
}

namespace game::chapterbattle {

// The active scene object of that name or path ("TimeLine/Entrance"), or null (also with no engine).
engine::GameObject* FindSceneObject(const std::string& name);
// Turns the player's input on or off; nothing without the input manager.
void SetInput(bool enabled);

} // namespace game::chapterbattle
