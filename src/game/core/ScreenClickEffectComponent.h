#pragma once
// The tap effect shown where the screen is touched: a pool of copies made at start-up.
#include "framework/FrameworkComponent.h"

namespace game {

class ScreenClickEffectComponent : public fw::FrameworkComponent {
public:
    ScreenClickEffectComponent();

    // Authored fields: "effectCount", the number of copies of the tap effect (10 when not given).
    void Load(const nlohmann::json& fields) override;

    // Makes the copies of the tap effect, then marks the pool complete and enables the effect.
    void CreatePool();
    int EffectCount() const { return m_EffectCount; }
    int PooledCount() const { return m_Pooled; }
    bool IsPoolComplete() const { return m_PoolComplete; }

    bool m_Enable = false;

private:
    int m_EffectCount = 10;
    int m_Pooled = 0;
    bool m_PoolComplete = false;
};

} // namespace game
