#pragma once
// The mini-gun's bullets: each one a plain bullet (effect 10023's asset) that flies at 1.8 per frame
// for a second, bursts with effect 20008 on the first monster it touches and carries the volley's
// record there, so the plain bullets' shared hit rules apply to the turret's fire.
#include "game/entity/MiniGun.h"

namespace game {

class MiniGunBullets final : public IMiniGunBullets {
public:
    void ShowMiniGunBullet(const MiniGun& gun, const engine::Vector3& position, float yaw,
                           const std::shared_ptr<DamageInfo>& damage) override;

    // Bullets shown since start-up.
    int Shown() const { return m_Shown; }

private:
    int m_Shown = 0;
};

} // namespace game
