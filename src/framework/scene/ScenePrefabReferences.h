#pragma once
// The prefabs a scene description places: the "prefab" member of every object of its "roots", children
// included, depth first in file order (a prefab placed twice is listed twice).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fw {

class ScenePrefabReferences {
public:
    // `scene` is the whole parsed scene file; members of the wrong type are skipped (the scene parser has
    // already refused a file that has them).
    static std::vector<std::string> Collect(const nlohmann::json& scene);

private:
    static void CollectObject(const nlohmann::json& node, std::vector<std::string>& out, int depth);
};

} // namespace fw
