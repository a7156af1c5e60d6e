#pragma once
// The crate demo's crate: a hit adds a point to the object "BaseGame", resets its timer and swaps the
// crate for its exploding version.
#include "engine/Behaviour.h"

namespace game {

class WoodenCrate : public engine::Behaviour {
public:
    // Returns false when the crate had already burst.
    bool Hit();

    bool m_Exploded = false;
};

} // namespace game
