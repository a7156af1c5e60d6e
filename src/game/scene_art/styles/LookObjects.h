#pragma once
// How the look components find the objects their fields name: a slash path below the component's own
// object first, else a path from a scene's root. Each list of paths reads from a JSON list of texts.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
} // namespace engine

namespace game::look {

// The object at the path (below `from`, else from a root of the world), or null; an empty path is none.
engine::GameObject* FindNamed(const engine::GameObject& from, std::string_view path);
// A member that lists object paths; throws naming the member when it is not a list of texts.
std::vector<std::string> ReadPaths(const nlohmann::json& fields, std::string_view member);

} // namespace game::look
