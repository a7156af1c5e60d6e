/*
 * Checks the task names of a parsed tree file against the registry without creating a task,
 * gathering all findings of the walk instead of stopping at the first.
 */
#include "behavior/TaskRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace bt {

namespace {
// Depth first, a task's own line before those below it. A task with a bad type is still searched
// for children, so one pass reports both levels.
void Walk(const nlohmann::json& node, const std::string& place, std::string_view source,
          const TaskRegistry& registry, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    auto type = node.find("type");
    if (type == node.end() || !type->is_string())
        out.push_back(std::string(source) + ": the task at " + place + " names no type.");
    else if (!registry.Contains(type->get<std::string>()))
        out.push_back(std::string(source) + ": the task " +
                      engine::JsonText::Quoted(type->get<std::string>()) + " at " + place +
                      " is not registered.");
    if (auto child = node.find("child"); child != node.end())
        Walk(*child, place + "/child", source, registry, out);
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (size_t i = 0; i < children->size(); ++i)
            Walk((*children)[i], place + "/children/" + std::to_string(i), source, registry, out);
}
} // namespace

std::vector<std::string> UnknownTaskNames(const nlohmann::json& tree, std::string_view sourceName,
                                          const TaskRegistry& registry) {
    std::vector<std::string> out;
    // A tree without "root" gives an empty list, the same answer as one whose names are all
    // registered.
    if (tree.is_object() && tree.contains("root")) Walk(tree.at("root"), "root", sourceName, registry, out);
    return out;
}

} // namespace bt
