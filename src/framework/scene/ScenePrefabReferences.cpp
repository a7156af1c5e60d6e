/*
 * Walks a parsed scene's object tree recursively and gathers the prefab strings into one list.
 * Collect checks the outer shape and starts a walk at each root; CollectObject adds a node's own
 * string before it visits the children, all appending to the same list.
 */
#include "framework/scene/ScenePrefabReferences.h"

#include <nlohmann/json.hpp>

namespace fw {

namespace {
// The scene parser refuses deeper trees; this only keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;
} // namespace

std::vector<std::string> ScenePrefabReferences::Collect(const nlohmann::json& scene) {
    std::vector<std::string> out;
    if (!scene.is_object()) return out;
    auto roots = scene.find("roots");
    if (roots == scene.end() || !roots->is_array()) return out;
    for (const auto& root : *roots)
        CollectObject(root, out, 0);
    return out;
}

void ScenePrefabReferences::CollectObject(const nlohmann::json& node, std::vector<std::string>& out,
                                          int depth) {
    // Roots start at depth 0, so 65 levels are read; deeper nodes are dropped silently.
    if (!node.is_object() || depth > kMaxDepth) return;
    if (auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string())
        out.push_back(prefab->get<std::string>());
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const auto& child : *children)
        CollectObject(child, out, depth + 1);
}

} // namespace fw
