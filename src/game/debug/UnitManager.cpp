/*
 * Fills a list of crowd units and publishes itself through a static instance.
 */
#include "game/debug/UnitManager.h"

#include "engine/Random.h"

namespace game {

void UnitManager::OnStart() {
    s_Instance = this;
    CreateUnits();
}

void UnitManager::OnDestroy() {
    // A manager started later may hold the slot by now, so only the holder clears it.
    if (s_Instance == this) s_Instance = nullptr;
}

void UnitManager::CreateUnits() {
    m_Units.clear();
    for (int i = 0; i < UnitCount; ++i) {
        engine::Vector3 p{engine::Random::Range(-Spread, Spread), 0.f,
                          engine::Random::Range(-Spread, Spread)};
        m_Units.push_back({i % 2 == 0 ? "Female" : "Male", p});
    }
}

} // namespace game
