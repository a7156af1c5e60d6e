#pragma once
// What the area bullets share: their rows, the enemies among the targets a shape query found, and their
// fight sounds.
//
// The query lists of the hit tests are shared and a hit can run another query (a death, a star skill),
// so a bullet copies the enemies into a list of its own before it hits any of them. Targets that are no
// enemy (a hero, a scene object on a monster layer) are left out: hero skill hits land on enemies only.
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class DRNewMaxSkillPPF;
class DRNewSkillPPF;
class Enemy;
class SkillBulletBase;
class TargetableObject;

namespace areahits {

// The bullet's level row and evolution row, or null while it holds no record (or the record no row).
const DRNewSkillPPF* LevelRow(const SkillBulletBase& bullet);
const DRNewMaxSkillPPF* EvolutionRow(const SkillBulletBase& bullet);

// The enemies of found, in its order, into out (emptied first).
void KeepEnemies(const std::vector<TargetableObject*>& found, std::vector<Enemy*>& out);

// A fight sound of the hero side, bound to the object when one is given; nothing without a sound
// component.
void PlayFightSound(int soundId, engine::GameObject* binding = nullptr);

} // namespace areahits
} // namespace game
