#pragma once
// The feedback of a shield collider on an enemy: a clink and a spark when a bullet enters it, each at
// most once per a random gap (clink 0.5 to 1 s, spark 0.3 to 0.7 s), the first possible 0.5 s after
// the shield is made. Bomb bullets give no feedback. Authored: "offsetPos" ((0, 0.5, 0)),
// "OnHitMinTime" (0.5), "OnHitEffectMinTime" (0.5).
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

class EnemyShields : public engine::Behaviour {
public:
    static constexpr int ClinkSoundId = 30101;
    static constexpr int SparkEffectId = 20014;

    void OnFrameUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Load(const nlohmann::json& fields) override;

    engine::Vector3 offsetPos{0.f, 0.5f, 0.f};
    float OnHitMinTime = 0.5f;
    float OnHitEffectMinTime = 0.5f;
};

} // namespace game
