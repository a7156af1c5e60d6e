#pragma once
// A destructible defence placed in a battle scene (a barricade or obstruction that enemies attack, a
// crate that skills and blasts break): it has hit points of its own and loses them through BeInjure, the
// injuries the hit tests hand the injurable objects they find on the injurable layer. At 0 it is
// wrecked: its collider and navigation obstacle go off, its renderer is hidden, and further hits do
// nothing. What it shows as it takes damage (its bar, damaged meshes, effects and sounds) and the
// mini-gun battle's revives belong to the modes that place one. Authored: "tempHpNum" (the maximum,
// 100) and "hpNum" (100).
#include "engine/Behaviour.h"
#include "game/entity/IBeInjure.h"

namespace game {

class DamageControl : public engine::Behaviour, public IBeInjure {
public:
    void Load(const nlohmann::json& fields) override;

    // Loses that much, rounded to hundredths (never below 0); a wrecked defence, and a hit of nothing,
    // change nothing.
    void BeInjure(float damage) override;
    bool IsWrecked() const { return hpNum <= 0.f; }

    float tempHpNum = 100.f;
    float hpNum = 100.f;

private:
    void Wreck();
};

// The injuries the scene's destructible objects took since start-up: hits that took hit points, and the
// objects those hits wrecked. The pilot's report reads it per battle.
class SceneObjectTally {
public:
    static int Hits();
    static int Destroyed();
    static void Count(bool destroyed);
};

} // namespace game
