/*
 * Shows one blast that hits once, inside OnShow. OnShow takes the range and the fire point's pose,
 * adds the blast's own turn, and then calls Attack, which builds its hit box from that finished
 * transform. Both concrete classes run this same path and differ only in the m_Evolved flag given
 * to the constructor.
 */
#include "game/skills/bullets/ShotGun_Bullet.h"

#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRNewMaxSkillPPF.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

void ShotGunBlast::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    SetAttackRange(m_Evolved, true);
    SetBulletByFirePos(m_Evolved);
    engine::Transform& transform = CachedTransform();
    // The turn is added to the yaw the fire point just gave, so it has to follow
    // SetBulletByFirePos and come before Attack.
    transform.SetLocalEulerAngles(transform.LocalEulerAngles() +
                                  engine::Vector3(0.f, static_cast<float>(skillData->SkillNum), 0.f));
    Attack();
}

void ShotGunBlast::Attack() {
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    if (level == nullptr) return;
    float push = level->BulletSpeed();
    if (m_Evolved) {
        const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
        push = evolution != nullptr ? evolution->BulletSpeed() : 0.f;
    }
    const engine::Transform& transform = CachedTransform();
    const float reach = level->BulletMaxRange();
    const float width = GetAttackRange();
    // The box is centred half the reach ahead, so it begins at the blast: a reach of 8 puts the
    // centre 4 ahead and covers 0 to 8.
    areahits::KeepEnemies(SkillUtility::GetRectObj(transform, Constant::Layer::MonsterLayerMask(),
                                                   transform.Forward() * (reach * 0.5f), transform.Rotation(),
                                                   engine::Vector3(width, width, reach)),
                          m_Targets);
    for (Enemy* enemy : m_Targets)
        ApplyDamage(enemy, m_Evolved, false, true, true, push, true, -1, DamageType::击退,
                    EffectType::怪物死亡血渍);
}

} // namespace game
