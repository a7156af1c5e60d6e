#pragma once
// A destructible defence placed in a battle scene (a barricade or obstruction that enemies attack): it
// has hit points of its own and loses them through BeInjure. What it shows as it takes damage (its bar,
// meshes, effects and sounds) belongs to the modes that place one. Authored: "tempHpNum" (the maximum,
// 100) and "hpNum" (100).
#include "engine/Behaviour.h"

namespace game {

class DamageControl : public engine::Behaviour {
public:
    void Load(const nlohmann::json& fields) override;

    // Loses that much (never below 0); a wrecked defence takes no more.
    void BeInjure(float damage);
    bool IsWrecked() const { return hpNum <= 0.f; }

    float tempHpNum = 100.f;
    float hpNum = 100.f;
};

} // namespace game
