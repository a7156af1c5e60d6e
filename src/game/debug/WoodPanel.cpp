/*
 * Counts the hit, then draws pitch, volume and delay in that order.
 */
#include "game/debug/WoodPanel.h"

#include "engine/Random.h"

namespace game {

WoodPanel::HitSound WoodPanel::Hit() {
    ++m_Hits;
    return {engine::Random::Range(0.75f, 1.5f), engine::Random::Range(0.5f, 2.f),
            engine::Random::Range(0.f, 1.f)};
}

} // namespace game
