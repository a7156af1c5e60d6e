#pragma once
// A monster that keeps a copy of every hit record it takes, for the tests of what hurts enemies.
#include <memory>
#include <vector>

#include "game/enemy/NormalEnemy.h"
#include "game/entity/DamageInfo.h"

namespace game::combattest {

class HitRecorder : public NormalEnemy {
public:
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        hits.push_back(*damageInfo);
        NormalEnemy::ApplyDamage(damageInfo);
    }
    std::vector<DamageInfo> hits;
};

} // namespace game::combattest
