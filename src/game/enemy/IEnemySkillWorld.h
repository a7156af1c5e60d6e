#pragma once
// What the enemies leave in the world through the skills below them: residues, by their row. The skills'
// folder implements it; without an implementation nothing is left.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/base/SingleImplementation.h"

namespace game {

class TargetableObject;

class IEnemySkillWorld : public SingleImplementation<IEnemySkillWorld> {
public:
    virtual ~IEnemySkillWorld() = default;

    // Shows the residue of the row at the position at the scale, attacking the target layer for the
    // attacker, for durationTime seconds (below 0: the row's); answers its duration (0 when nothing was
    // shown).
    virtual float ShowResidue(int residueId, const engine::Vector3& position, float scale,
                              TargetableObject* attacker, int targetLayer, float durationTime = -1.f) = 0;

    // Shows a residue of the row with the logic of the named class, one blast of otherDamage on the
    // object types given; a class or a row the game lacks is logged and nothing is shown.
    virtual void ShowClassResidue(const std::string& className, int residueId,
                                  const engine::Vector3& position, TargetableObject* attacker,
                                  int targetLayer, int otherDamage, const std::vector<int>& applyTypes) = 0;

protected:
    IEnemySkillWorld() : SingleImplementation(this) {}
};

} // namespace game
