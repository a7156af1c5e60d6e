/*
 * Reads a lock point's limit; a missing or null field keeps the default, and a fraction such as
 * 4.5 throws.
 */
#include "game/enemy/LockControl.h"

#include <nlohmann/json.hpp>

namespace game {

void LockControl::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    auto it = fields.find("MaxLockCount");
    if (it == fields.end() || it->is_null()) return;
    if (!it->is_number_integer()) throw std::runtime_error("'MaxLockCount' must be a whole number");
    MaxLockCount = it->get<int>();
}

} // namespace game
