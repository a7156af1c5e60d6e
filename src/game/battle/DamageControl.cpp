/*
 * Holds the health of a damageable object: authored fields set the numbers, then hits lower hpNum
 * until it is wrecked.
 */
#include "game/battle/DamageControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace game {

void DamageControl::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    // An absent or null field keeps the value already held.
    if (auto it = fields.find("tempHpNum"); it != fields.end() && !it->is_null())
        tempHpNum = engine::content::ReadFloat(*it, "tempHpNum");
    if (auto it = fields.find("hpNum"); it != fields.end() && !it->is_null())
        hpNum = engine::content::ReadFloat(*it, "hpNum");
}

void DamageControl::BeInjure(float damage) {
    // Written as a negation so that a NaN damage is refused along with zero and negative ones.
    if (IsWrecked() || !(damage > 0.f)) return;
    hpNum = std::max(0.f, hpNum - damage);
}

} // namespace game
