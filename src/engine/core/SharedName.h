#pragma once
// One copy of each short name many objects carry (a tag, the registry name of a component type): the
// objects keep a reference to the copy instead of a string of their own. A copy lives as long as the
// process, so a reference to it never dangles.
#include <string>
#include <string_view>

namespace engine {

// The process's copy of `name`, made on its first ask. Safe to call from any thread.
const std::string& SharedName(std::string_view name);

} // namespace engine
