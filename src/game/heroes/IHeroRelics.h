#pragma once
// What a hero's combat power counts of the relics it wears. The relic manager implements it; without
// one no relic is worn.
#include "game/base/SingleImplementation.h"

namespace game {

class IHeroRelics : public SingleImplementation<IHeroRelics> {
public:
    virtual ~IHeroRelics() = default;

    // The combat-power factor the hero's worn relics add (thousandths summed).
    virtual float GetRelicCombatpowerAddition(int roleId) const = 0;

protected:
    IHeroRelics() : SingleImplementation(this) {}
};

} // namespace game
