#pragma once
// The sky strikes of skill 1008. An emitter hangs 13 units above a point near the strongest enemy in
// range and drops one strike per level SkillDamageRate until it has dropped its BulletCount; each strike
// lands on a random enemy near the point (or on a random spot there when none is near) and hits it once.
// The first two evolutions stun like the level; the third drops a pair at once, a plain hit and one with
// the repeated-hit coefficient, neither of which stuns.
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

// The emitter of the level skill: its strikes are Skill1008_Bullet.
class Skill1008_Bullet_Colse : public SkillBulletBase {
public:
    // How high above its point an emitter hangs.
    static constexpr float Height = 13.f;
    static constexpr int ShowSoundId = 70081;

    virtual void Init();
    virtual void ShowBullet();
    virtual void FindTarget();
    void Attack() override;

    float shootIntervel_timer = 0.f;
    int currentShootCount = 0;
    engine::Vector3 TargetPos;
    fw::EntityHandle<TargetableObject> Target;

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // The emitter's own clock replaces the base ageing.
    void OnUpdate(float elapse, float realElapse) override;
    // Drops a strike once per level SkillDamageRate and hides once `counts`' first entry is reached
    // (checked every frame, before the first strike too). An empty list is a content error: logged, and
    // the emitter hides.
    void DropUpTo(const std::vector<int>& counts);
    // The strike record of the next drop: the target, or the random point when there is none.
    std::shared_ptr<SkillBulletDataLevel> StrikeRecord(bool withEvolution) const;

    float m_Step = 0.f;
};

// The emitter of the first two evolutions: evolution BulletCount strikes of Skill1008_Bullet_Max01.
class Skill1008_Bullet_Max_Colse : public Skill1008_Bullet_Colse {
public:
    void Init() override;
    void ShowBullet() override;
    void Attack() override;
};

// The emitter of the third evolution: each drop is a Skill1008_Bullet_Max03 and a
// Skill1008_Bullet_Max03_Two on the same target, counted as one drop.
class Skill1008_Bullet_Max03_Colse : public Skill1008_Bullet_Max_Colse {
public:
    void ShowBullet() override;
};

// A strike of the level: lands within 0.8 of its point and stuns its target for the level
// SkillContinuedTime. Ends by the base lifetime.
class Skill1008_Bullet : public SkillBulletBase {
public:
    // How far a strike may land from its point on each ground axis.
    static constexpr float Spread = 0.8f;

    virtual void Init();
    void Attack() override;

    engine::Vector3 randPos;

protected:
    void OnShow(const std::any& userData) override;
    // The hit on the record's target (nothing without one).
    void Strike(bool isMax, bool isLoop, DamageType damageType, float eff);
};

// The strike of the first two evolutions: evolution damage, the level's stun.
class Skill1008_Bullet_Max01 : public Skill1008_Bullet {
public:
    void Attack() override;
};

// The plain strike of the third evolution's pair.
class Skill1008_Bullet_Max03 : public Skill1008_Bullet_Max01 {
public:
    void Attack() override;
};

// The repeated-hit strike of the third evolution's pair.
class Skill1008_Bullet_Max03_Two : public Skill1008_Bullet_Max01 {
public:
    void Attack() override;
};

} // namespace game
