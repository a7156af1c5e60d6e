#pragma once
// The enemies among the targets an area bullet's shape query found.
//
// The query lists of the hit tests are shared and a hit can run another query (a death, a star skill),
// so a bullet copies the enemies into a list of its own before it hits any of them. Targets that are no
// enemy (a hero, a scene object on a monster layer) are left out: hero skill hits land on enemies only.
#include <vector>

namespace game {

class Enemy;
class TargetableObject;

namespace areahits {

// The enemies of found, in its order, into out (emptied first).
void KeepEnemies(const std::vector<TargetableObject*>& found, std::vector<Enemy*>& out);

} // namespace areahits
} // namespace game
