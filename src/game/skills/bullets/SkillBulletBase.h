#pragma once
// The base of every hero skill bullet: a projectile, area, summon or visual a skill puts into the
// battle, shown in the "Bullet" group from a SkillBulletDataLevel record. It gives every bullet its
// starting place (the record's parent or a fire point with a random spread), an attack range, a look
// scale and a duration from the skill's rows times the skill pool's coefficients, a lifetime after which
// it hides, a number of hits after which it hides, and the one damage step of hero skills.
//
// A hide deactivates the bullet, which stops every routine and delayed call it hosts: a pooled bullet
// shown again for another shot never receives a call its earlier shot scheduled. Work that must outlive
// a bullet runs on another host.
#include <memory>

#include "engine/math/Vector3.h"
#include "game/entity/DamageType.h"
#include "game/entity/EffectType.h"
#include "game/entity/GameEntity.h"

namespace game {

class PlayerSystem;
class SkillBulletDataLevel;
class TargetableObject;

class SkillBulletBase : public SceneEntity {
public:
    // The hits a penetration list of -1 first allows: no limit.
    static constexpr int UnlimitedPenetration = 2147483647;
    // The monster hit effect of a hit that plays one.
    static constexpr int MonsterHitEffectId = 20008;

    // The squad of the running battle, or null.
    static PlayerSystem* Player();
    // The record's parent becomes the bullet's parent.
    void SetParent();
    // scale = 1, or the evolution row's EffectScaleCoefficient when isMax; attackRange = scale x the level
    // row's AttackRange; then SetScale(isScale) and GetMaxPenetrateCount(isMax).
    void SetAttackRange(bool isMax, bool isScale);
    // attackRange x the skill-size coefficient.
    float GetAttackRange() const;
    // The local scale: one x (scale x the skill-size coefficient x the level row's ScaleCoefficient) when
    // isScale, else one; kept as normalScale.
    void SetScale(bool isScale);
    const engine::Vector3& GetScale() const { return normalScale; }
    // The evolution row's EffectContinuedTime or the level row's SkillContinuedTime.
    void SetTime(bool isMax);
    // time x the skill-duration coefficient.
    float GetTime() const;
    // With a parent in the record: its position and its yaw only, then RandomFoward. Without one the
    // bullet stays where its record put it.
    void SetBulletByFirePos(bool isMax);
    // The yaw grows by a whole number of degrees from -a to a - 1 (a: the level row's SkillTowards or the
    // evolution row's BulletTowards).
    void RandomFoward(bool isMax);

    // ---- The bullets' own virtual operations, in order ----
    // Restarts the hit count and draws the allowance from the row's penetration list: [] gives 0, a list
    // starting with -1 no limit, otherwise one entry at random.
    virtual void GetMaxPenetrateCount(bool isMax);
    // Counts a hit; the bullet hides when the allowance is reached.
    virtual void CheckMaxPenetrate();
    virtual void Attack() {}
    // One hit on one enemy: nothing once the battle is finished or while cooldowns are paused, nothing on
    // a target that is no enemy (warned) or an enemy already dead. The squad's attack event, the damage
    // record (eff is the stun time of damage type 13 and the knock-back distance of 12), the star bonus
    // against elites and bosses, the enemy's own hit, and the squad's kill event when it died of it.
    virtual void ApplyDamage(TargetableObject* target, bool isMax, bool isLoop, bool isPlayHitEffect,
                             bool isText, float eff, bool isPlaySound, int soundID, DamageType damageType,
                             EffectType effectType);
    // An evolution hit whose coefficient applies twice at the evolution row's EffectDamageProbability; no
    // checks, no events, no bonuses.
    virtual void RandomApplyDamage(TargetableObject* target);

    // Delayed calls by name: "HideSelf", and "Attack" (the most derived one runs).
    bool ReceiveMessage(std::string_view name, const engine::MessageArgs& args) override;

    // ---- Fields, in order ----
    std::shared_ptr<SkillBulletDataLevel> skillData;
    float m_lifeTime = 0.f;
    engine::Vector3 targetPos;
    int nowPenetrateCount = 0;
    int maxPenetrateCount = 0;
    float maxDis = 0.f;
    float speed = 0.f;
    float attackRange = 0.f;
    float time = 0.f;
    float scale = 1.f;
    engine::Vector3 normalScale{1.f, 1.f, 1.f};

protected:
    // The whole tree goes on the "Bullet" layer.
    void OnInit(const std::any& userData) override;
    // Takes the record (anything else is an error and the bullet hides) and restarts the hit count, the
    // distance and the lifetime; every other field keeps its last value until the subclass sets it.
    void OnShow(const std::any& userData) override;
    // Clears the trails below the bullet and lets the record go.
    void OnHide(bool isShutdown, const std::any& userData) override;
    // Ages the bullet and hides it after the level row's BulletLifeTile; nothing while the squad is
    // missing or dead.
    void OnUpdate(float elapse, float realElapse) override;
};

} // namespace game
