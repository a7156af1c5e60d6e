#pragma once
// The crate demo's panel: a hit plays its sound with a random pitch 0.75..1.5, volume 0.5..2 and delay
// 0..1 second.
#include "engine/Behaviour.h"

namespace game {

class WoodPanel : public engine::Behaviour {
public:
    struct HitSound {
        float pitch;
        float volume;
        float delay;
    };
    // The sound of one hit, drawn from the engine's random source.
    HitSound Hit();

    int m_Hits = 0;
};

} // namespace game
