/*
 * Keeps a damaging area centred on the squad. Init, run from OnShow once a record is there, fixes
 * the range; each update then moves the aura to the squad, refreshes its scale and lets Attack
 * decide whether enough time has passed for Damage to sweep the area.
 */
#include "game/skills/bullets/Skill4002_Bullet.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/Constant.h"
#include "game/data/heroes/DRNewSkillPPF.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/hit/SkillUtility.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/AreaHits.h"
#include "game/skills/bullets/BulletParts.h"

namespace game {

void Skill4002_Bullet::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (skillData) Init();
}

void Skill4002_Bullet::Init() {
    SetAttackRange(false, true);
    CachedTransform().SetLocalPosition(engine::Vector3(0.f, 0.1f, 0.f));
}

void Skill4002_Bullet::OnUpdate(float elapse, float realElapse) {
    // SceneEntity's update is called directly, past SkillBulletBase's, so the bullet's age is not
    // counted and BulletLifeTile never hides the aura.
    SceneEntity::OnUpdate(elapse, realElapse);
    PlayerSystem* squad = Player();
    if (squad == nullptr || !skillData) return;
    CachedTransform().SetPosition(squad->CachedTransform().Position());
    SetScale(true);
    Attack();
}

void Skill4002_Bullet::Attack() {
    shootIntervel_timer += engine::Time::DeltaTime();
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    if (level == nullptr || shootIntervel_timer <= level->SkillDamageRate()) return;
    // Restarts from zero, not from the excess: with an interval of 0.5 and frames of 0.2 the hits
    // come every 0.6 seconds.
    shootIntervel_timer = 0.f;
    Damage(CachedTransform(), false, false, false, false);
}

void Skill4002_Bullet::Damage(const engine::Transform& center, bool isMax, bool isLoop, bool isText,
                              bool isPlaySound) {
    areahits::KeepEnemies(SkillUtility::GetSphereObj(center, engine::Vector3(), GetAttackRange(),
                                                     Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    for (Enemy* enemy : m_Targets)
        ApplyDamage(enemy, isMax, isLoop, false, isText, 0.f, isPlaySound, -1, DamageType::NONE,
                    EffectType::怪物死亡血渍);
}

} // namespace game
