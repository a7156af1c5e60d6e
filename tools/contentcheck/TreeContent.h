#pragma once
// The behaviour trees of the content: every shipped ".tree" and every tree a prefab or scene names,
// checked against the game's registered tasks, and the enemy-skill set-up tasks of the shipped trees
// against the monster-skill rows they name.
#include <filesystem>
#include <string>
#include <vector>

namespace contentcheck {

// One line per problem, each naming the file and the place in it.
std::vector<std::string> CheckTrees(const std::filesystem::path& contentDir);

} // namespace contentcheck
