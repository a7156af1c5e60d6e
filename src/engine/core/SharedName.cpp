#include "engine/core/SharedName.h"

#include <mutex>
#include <unordered_set>

namespace engine {

namespace {

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace

const std::string& SharedName(std::string_view name) {
    // Nodes of a hashed set never move, so the references handed out stay good as the set grows; the
    // set is never freed, so objects that outlive static destruction still read their names.
    static std::mutex lock;
    static auto* names = new std::unordered_set<std::string, Hash, std::equal_to<>>();
    std::lock_guard<std::mutex> hold(lock);
    auto found = names->find(name);
    if (found == names->end()) found = names->emplace(name).first;
    return *found;
}

} // namespace engine
