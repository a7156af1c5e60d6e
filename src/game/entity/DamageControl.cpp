#include "game/entity/DamageControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace game {

void DamageControl::Load(const nlohmann::json& fields) {
    engine::content::ReadIf(fields, "tempHpNum", tempHpNum, engine::content::ReadFloat);
    engine::content::ReadIf(fields, "hpNum", hpNum, engine::content::ReadFloat);
}

void DamageControl::BeInjure(float damage) {
    if (IsWrecked() || !(damage > 0.f)) return;
    hpNum = std::max(0.f, hpNum - damage);
}

} // namespace game
