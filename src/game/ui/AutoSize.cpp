/*
 * Reads the authored orgSize; a missing or non-numeric value leaves the current one.
 */
#include "game/ui/AutoSize.h"

#include <nlohmann/json.hpp>

namespace game {

void AutoSize::Load(const nlohmann::json& fields) {
    if (fields.is_object() && fields.contains("orgSize") && fields["orgSize"].is_number())
        orgSize = fields["orgSize"].get<float>();
}

} // namespace game
