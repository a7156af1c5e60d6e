/*
 * Filters a shape query's targets down to the enemies by runtime type; null entries drop out too.
 */
#include "game/skills/bullets/AreaHits.h"

#include "game/enemy/Enemy.h"

namespace game::areahits {

void KeepEnemies(const std::vector<TargetableObject*>& found, std::vector<Enemy*>& out) {
    out.clear();
    for (TargetableObject* target : found)
        if (auto* enemy = dynamic_cast<Enemy*>(target)) out.push_back(enemy);
}

} // namespace game::areahits
