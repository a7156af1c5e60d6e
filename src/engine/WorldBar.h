#pragma once
// A bar that stands over a world object: a fighter's health with its shield beside it, a building's
// durability. The game's bar controllers derive from it and answer its fills; a window draws the bar at
// the place of the bar's own object. Headless nothing reads it.
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

class WorldBar : public Behaviour {
public:
    // The filled part of the bar, 0..1.
    virtual float BarFill() const = 0;
    // A second part drawn after the fill (a shield after the health), 0..1; 0 for none.
    virtual float BarExtraFill() const { return 0.f; }
    // Where the bar stands in the world.
    Vector3 BarAnchor() const { return GetTransform().Position(); }

protected:
    WorldBar() = default;
    WorldBar(const WorldBar& other) : Behaviour(other) {}
};

} // namespace engine
