#pragma once
// The tree tasks by name: the game registers its tasks as "GameMain." + the class (the built-in tasks
// come as "bt." + the class). A tree file names its tasks by these names; a name nobody registered
// fails the tree's load.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "behavior/Task.h"
#include "framework/ClassRegistry.h"

namespace bt {

using TaskRegistry = fw::ClassRegistry<Task>;

// One line per task of a tree file whose "type" is not registered, naming the file and the task's place
// in the tree ("root/children/1"). The tree's nodes are {"type", "children" or "child", ...}.
std::vector<std::string> UnknownTaskNames(const nlohmann::json& tree, std::string_view sourceName,
                                          const TaskRegistry& registry);

} // namespace bt
