/*
 * Deals one fan-shaped slash when shown. OnShow places the slash, stores the range and the fan
 * angle, and then calls Attack, which collects enemies in a sphere around the squad and damages
 * those that DetectionArea accepts. The squad is therefore the centre of the reach, while the fan
 * itself is measured from the squad or, when evolved, from the slash.
 */
#include "game/skills/bullets/Skill1030_Bullet.h"

#include <algorithm>
#include <cmath>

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
#include "game/skills/bullets/SkillBulletDataLevel.h"

namespace game {

namespace {

constexpr float RadToDeg = 57.29578f;
const engine::Vector3 Lift(0.f, 0.5f, 0.f);

float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    // Rounding can push the dot product of two unit vectors just past 1, for which acos gives NaN;
    // the clamp prevents that.
    const float cosine = std::clamp(engine::Vector3::Dot(a.Normalized(), b.Normalized()), -1.f, 1.f);
    return std::acos(cosine) * RadToDeg;
}

} // namespace

void SweepingSlash::OnShow(const std::any& userData) {
    SkillBulletBase::OnShow(userData);
    if (!skillData) return;
    engine::Transform& transform = CachedTransform();
    // Without a parent the slash keeps the pose it already has.
    if (engine::Transform* parent = skillData->Parent.Get()) {
        transform.SetPosition(parent->Position() + Lift);
        transform.SetRotation(parent->Rotation());
    }
    // One unit ahead along the new facing, so it must follow SetRotation. This moves the tip of
    // the evolved fan, which starts at the slash.
    transform.SetPosition(transform.Position() + transform.Forward());
    SetAttackRange(m_Evolved, true);
    const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
    const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
    // The angle must be stored before Attack, as DetectionArea reads it for each enemy.
    if (m_Evolved)
        angle = evolution != nullptr ? evolution->EffectDamageAngle() : 0.f;
    else
        angle = level != nullptr ? level->SkillRangeAngle() : 0.f;
    Attack();
}

void SweepingSlash::Attack() {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return;
    float push = 0.f;
    if (m_Evolved) {
        const DRNewMaxSkillPPF* evolution = &bulletparts::EvolutionRow(*this);
        push = evolution != nullptr ? evolution->BulletSpeed() : 0.f;
    } else {
        const DRNewSkillPPF* level = &bulletparts::LevelRow(*this);
        push = level != nullptr ? level->BulletSpeed() : 0.f;
    }
    areahits::KeepEnemies(SkillUtility::GetSphereObj(squad->CachedTransform(), engine::Vector3(),
                                                     GetAttackRange(), Constant::Layer::MonsterLayerMask()),
                          m_Targets);
    for (Enemy* enemy : m_Targets)
        if (DetectionArea(*enemy))
            ApplyDamage(enemy, false, false, true, true, push, true, HitSoundId, DamageType::击退,
                        EffectType::怪物死亡血渍);
}

bool SweepingSlash::DetectionArea(const TargetableObject& target) const {
    PlayerSystem* squad = Player();
    if (squad == nullptr) return false;
    const engine::Vector3 at = target.CachedTransform().Position();
    const engine::Vector3 squadAt = squad->CachedTransform().Position();
    // Anything this close to the squad is hit whatever its direction, even behind it.
    if ((at - squadAt).Magnitude() < CloseReach) return true;
    if (m_Evolved) {
        const engine::Transform& self = CachedTransform();
        // The angle is the full width of the fan, so half of it counts on each side: 90 accepts up
        // to 45 degrees off the facing. Height differences count too, as the vectors are not
        // flattened.
        return AngleBetween(self.Forward(), at - self.Position()) <= angle * 0.5f;
    }
    const engine::Transform* facing = squad->GetPlayerForward();
    const engine::Vector3 forward =
        facing != nullptr ? facing->Forward() : squad->CachedTransform().Forward();
    return AngleBetween(forward, at - squadAt) <= angle * 0.5f;
}

} // namespace game
