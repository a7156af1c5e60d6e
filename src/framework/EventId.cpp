/*
 * Keeps one process-wide table from event id to class name and type, guarded by its mutex.
 * Registering hashes the name first, then adds a row, accepts an identical one, or throws when
 * name or type differs.
 */
#include "framework/EventId.h"

#include <map>
#include <mutex>
#include <string>

#include "framework/FrameworkError.h"

namespace fw {
namespace {

struct Registered {
    std::string name;
    std::type_index type;
};

struct EventClasses {
    std::mutex mutex;
    std::map<int, Registered> byId;
};

EventClasses& Classes() {
    static EventClasses classes;
    return classes;
}

} // namespace

int RegisterEventClass(std::string_view name, std::type_index type) {
    const int id = static_cast<int>(Fnv1a32(name));
    EventClasses& classes = Classes();
    std::lock_guard lock(classes.mutex);
    auto it = classes.byId.find(id);
    if (it == classes.byId.end()) {
        classes.byId.emplace(id, Registered{std::string(name), type});
        return id;
    }
    if (it->second.name == name && it->second.type == type) return id;
    throw FrameworkError("Event id " + std::to_string(id) + " of '" + std::string(name) +
                         "' is already taken by '" + it->second.name + "'.");
}

std::string_view EventClassName(int id) {
    EventClasses& classes = Classes();
    std::lock_guard lock(classes.mutex);
    auto it = classes.byId.find(id);
    // The view points into the map's own string. Rows are never erased or renamed, so it stays
    // good after the lock is released.
    return it == classes.byId.end() ? std::string_view() : std::string_view(it->second.name);
}

} // namespace fw
