/*
 * Places a stationary damage field at the squad's position and cuts the enemies around it at a
 * fixed interval until its time is up. OnShow sets range, place and cut timer; OnUpdate then runs
 * two clocks, one for the next cut and one for the whole life. The evolved class overrides the
 * interval, the duration, the evolved flag and the range, while the update loop is shared.
 */
#include "game/skills/bullets/SwordLight_BulletEffect.h"

#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"

namespace game {

void SwordLight_BulletEffect::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(false, true);
    if (PlayerSystem* squad = Player()) CachedTransform().SetPosition(squad->CachedTransform().Position());
    bulletparts::PlayFightSound(ShowSoundId);
    attackTime = 0.f;
}

void SwordLight_BulletEffect::OnUpdate(float elapse, float realElapse) {
    SceneEntity::OnUpdate(elapse, realElapse);
    if (!skillData) return;
    m_lifeTime += elapse;
    attackTime += elapse;
    if (attackTime >= TickInterval()) {
        // The timer restarts at zero, so the overshoot is lost: at an interval of 0.5 with frames
        // of 0.2 the cut falls at 0.6, and the next one 0.6 later.
        attackTime = 0.f;
        areahits::KeepEnemies(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(),
                                                         GetAttackRange(),
                                                         Constant::Layer::MonsterLayerMask()),
                              m_Targets);
        for (Enemy* enemy : m_Targets)
            ApplyDamage(enemy, Evolved(), true, false, true, 0.f, true, -1, DamageType::NONE,
                        EffectType::怪物死亡血渍);
    }
    // Tested after the cut, so a cut due in the last frame still lands.
    if (m_lifeTime >= Lasting()) HideSelf();
}

float SwordLight_BulletEffect::TickInterval() const {
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    return level != nullptr ? level->SkillDamageRate() : 0.f;
}

float SwordLight_BulletEffect::Lasting() const {
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    return level != nullptr ? level->SkillContinuedTime() : 0.f;
}

void SwordLightMax_BulletEffect::OnShow(const std::any& userData) {
    SwordLight_BulletEffect::OnShow(userData);
    // Must follow the base call, which sets the range with false as its first argument.
    if (skillData) SetAttackRange(true, true);
}

float SwordLightMax_BulletEffect::TickInterval() const {
    const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
    return evolution != nullptr ? evolution->EffectDamageRate() : 0.f;
}

float SwordLightMax_BulletEffect::Lasting() const {
    const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
    return evolution != nullptr ? evolution->EffectContinuedTime() : 0.f;
}

} // namespace game
