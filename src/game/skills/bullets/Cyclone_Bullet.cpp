/*
 * Moves a bullet straight ahead and pushes the enemies around it at intervals. An update adds to
 * the damage timer, lets Attack spend it, then calls Move and hands over to the base update. Move
 * and Attack are virtual and choose the table row, while RunAhead and Push do the work for the
 * plain and the evolved kind alike.
 */
#include "game/skills/bullets/Cyclone_Bullet.h"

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

namespace game {

void Cyclone_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    bulletparts::PlayFightSound(ShowSoundId, GetGameObject());
    SetBulletByFirePos(false);
    SetAttackRange(false, true);
    SetTime(false);
}

void Cyclone_Bullet::OnUpdate(float elapse, float realElapse) {
    m_TempDamageTimer += elapse;
    // Attacks before moving, so the push is centred where the previous update left the bullet.
    Attack();
    Move(elapse);
    SkillBulletBase::OnUpdate(elapse, realElapse);
}

void Cyclone_Bullet::OnHide(bool isShutdown, const std::any& userData) {
    SkillBulletBase::OnHide(isShutdown, userData);
    m_lifeTime = 0.f;
}

void Cyclone_Bullet::Move(float elapse) {
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    if (level != nullptr) RunAhead(level->BulletSpeed() * elapse);
}

void Cyclone_Bullet::RunAhead(float distance) {
    engine::Transform& transform = CachedTransform();
    transform.SetPosition(transform.Position() + transform.Forward() * distance);
}

void Cyclone_Bullet::Attack() {
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    if (level == nullptr || m_TempDamageTimer < level->SkillDamageRate()) return;
    // The timer restarts at zero and drops any surplus: with a rate of 0.5 and steps of 0.2 s the
    // push comes at 0.6 s, and the extra 0.1 s is not carried over.
    m_TempDamageTimer = 0.f;
    Push(level->SkillRangeAngle(), false);
}

void Cyclone_Bullet::Push(float distance, bool isMax) {
    areahits::KeepEnemies(SkillUtility::GetSphereObj(CachedTransform(), engine::Vector3(), GetAttackRange(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    // Walks the bullet's own list, so another sphere query made during a hit does not touch it.
    // The distance goes to ApplyDamage together with the 击退 type.
    for (Enemy* enemy : m_Targets)
        ApplyDamage(enemy, isMax, false, false, true, distance, true, -1, DamageType::击退,
                    EffectType::怪物死亡血渍);
}

void CycloneMax01_Bullet::OnShow(const std::any& userData) {
    // The plain show runs first and sets pose, range and time from the level row; the calls below
    // must follow it, or the level values would win.
    Cyclone_Bullet::OnShow(userData);
    if (!skillData) return;
    SetBulletByFirePos(true);
    SetAttackRange(true, true);
    SetTime(true);
}

void CycloneMax01_Bullet::Move(float elapse) {
    const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
    if (evolution != nullptr) RunAhead(evolution->BulletSpeed() * elapse);
}

void CycloneMax01_Bullet::Attack() {
    const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
    if (evolution == nullptr || m_TempDamageTimer < evolution->EffectDamageRate()) return;
    m_TempDamageTimer = 0.f;
    Push(evolution->EffectDamageAngle(), true);
}

} // namespace game
