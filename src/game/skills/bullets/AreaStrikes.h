#pragma once
// The strikes that hit an area instead of flying: skill 1004 strikes a chosen enemy where it stands (its
// evolutions add a blast around it), skill 1006 sweeps a long box centred on the squad, skill 1007 drops
// a strike that lands 1.6 s later (its first evolution leaves a burning ground; skill 4003's delayed blast
// is the same strike 0.3 s after it is shown), and skill 1012 hits a
// box reaching ahead of a hero's fire point. Each strike places itself, deals its damage once (at once
// or after its delay) and stays until the base lifetime hides it; the burning ground hits at once and
// then every evolution EffectDamageRate until its duration ends.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

// What the strikes share: the standard hit and the sphere and box around the strike.
class AreaStrikeBullet : public SkillBulletBase {
protected:
    // One standard hit.
    void Hit(TargetableObject* target, bool isMax, bool isLoop = false,
             EffectType effectType = EffectType::怪物死亡血渍, bool isPlayHitEffect = true);
    // The enemies within the attack range (copied: the hits may query again).
    const std::vector<Enemy*>& Sphere();
    // The enemies in a box of full sizes (width, height, length) turned by the strike's rotation, centred
    // on the strike plus `ahead` along its forward axis.
    const std::vector<Enemy*>& Box(float width, float height, float length, float ahead);
    // The level row's BulletMaxRange, the length of the boxes.
    float BoxLength() const;

private:
    std::vector<Enemy*> m_Targets;
};

// ---------------------------------------------------------------- 1004: the strike on an enemy

class Skill1004_Bullet : public AreaStrikeBullet {
public:
    static constexpr int ShowSoundId = 70041;
    // How far from its point the strike may land on each ground axis.
    static constexpr float Spread = 0.4f;
    virtual void Init();
    // The record's enemy takes a level hit.
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    // Lands within Spread of the record's point.
    void Land();
};
// The evolution's range and look, the level's damage.
class Skill1004_Bullet_Max01 : public Skill1004_Bullet {
public:
    void Init() override;
};
// Everything in its range takes an evolution hit.
class Skill1004_Bullet_Max02 : public Skill1004_Bullet_Max01 {
public:
    void Attack() override;
};
// The enemy, then everything in range with the repeated-hit coefficient.
class Skill1004_Bullet_Max03 : public Skill1004_Bullet_Max01 {
public:
    void Attack() override;
};

// ---------------------------------------------------------------- 1006: the box centred on the squad

class Skill1006_Bullet : public AreaStrikeBullet {
public:
    static constexpr int ShowSoundId = 70061;
    static constexpr float AttackDelay = 0.5f;
    virtual void Init();
    virtual void ApplyAttack();
    // A box as wide and high as the range and BulletMaxRange long, as far behind as ahead.
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    // On the squad, 1 up, turned as its facing.
    void OnSquad();
    void Sweep(bool isMax);
};
// The box, then a narrow one a tenth as wide with the repeated-hit coefficient.
class Skill1006_Bullet_Max01 : public Skill1006_Bullet {
public:
    void Init() override;
    void Attack() override;
};
class Skill1006_Bullet_Max02 : public Skill1006_Bullet_Max01 {
public:
    void Attack() override;
};
// Turned toward its point instead of along the facing.
class Skill1006_Bullet_Max03 : public Skill1006_Bullet_Max01 {
public:
    void Init() override;
};

// ---------------------------------------------------------------- 1007: the delayed strike

// A strike that is set down on the ground at its point and hits everything in its range once, its delay
// after it is shown (the delayed strike of skill 1007 and the delayed blast of skill 4003).
class DelayedStrikeBullet : public AreaStrikeBullet {
public:
    static constexpr int ShowSoundId = 70071;
    static constexpr int LandSoundId = 70072;
    virtual void Init();
    virtual void ApplyAttack();
    void Attack() override;

protected:
    explicit DelayedStrikeBullet(float attackDelay) : m_AttackDelay(attackDelay) {}
    void OnShow(const std::any& userData) override;
    void Place(bool isMax);
    void Land(bool isMax);

private:
    float m_AttackDelay;
};

class Skill1007_Bullet : public DelayedStrikeBullet {
public:
    static constexpr float AttackDelay = 1.6f;
    Skill1007_Bullet() : DelayedStrikeBullet(AttackDelay) {}
};
// Lands as the second evolution, then lays its burning ground where it stands.
class Skill1007_Bullet_Max01 : public Skill1007_Bullet {
public:
    void Init() override;
    void Attack() override;
    void Fire();
};
// The burning ground: hits everything in range at once and every evolution EffectDamageRate (no hit
// effect), and hides after the evolution's duration or the level lifetime, whichever comes first.
class Skill1007_Bullet_Max01_Fire : public Skill1007_Bullet {
public:
    void Init() override;
    void ApplyAttack() override;
    void Attack() override;

protected:
    void OnHide(bool isShutdown, const std::any& userData) override;
};
class Skill1007_Bullet_Max02 : public Skill1007_Bullet {
public:
    void Init() override;
    void Attack() override;
};
class Skill1007_Bullet_Max03 : public Skill1007_Bullet_Max02 {};

// ---------------------------------------------------------------- 1012: the box ahead of a fire point

class Skill1012_Bullet : public AreaStrikeBullet {
public:
    static constexpr int ShowSoundId = 70121;
    virtual void Init();
    // A box as wide and high as the range from the strike to BulletMaxRange ahead.
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    const std::vector<Enemy*>& Ahead();
};
class Skill1012_Bullet_Max01 : public Skill1012_Bullet {
public:
    void Init() override;
    void Attack() override;
};
// Each target takes the evolution's chance of a doubled coefficient.
class Skill1012_Bullet_Max02 : public Skill1012_Bullet_Max01 {
public:
    void Attack() override;
};
class Skill1012_Bullet_Max03 : public Skill1012_Bullet_Max01 {};

#define GAME_AREA_STRIKES(X)                                                                                 \
    X(Skill1004_Bullet)                                                                                      \
    X(Skill1004_Bullet_Max01)                                                                                \
    X(Skill1004_Bullet_Max02)                                                                                \
    X(Skill1004_Bullet_Max03)                                                                                \
    X(Skill1006_Bullet)                                                                                      \
    X(Skill1006_Bullet_Max01)                                                                                \
    X(Skill1006_Bullet_Max02)                                                                                \
    X(Skill1006_Bullet_Max03)                                                                                \
    X(Skill1007_Bullet)                                                                                      \
    X(Skill1007_Bullet_Max01)                                                                                \
    X(Skill1007_Bullet_Max01_Fire)                                                                           \
    X(Skill1007_Bullet_Max02)                                                                                \
    X(Skill1007_Bullet_Max03)                                                                                \
    X(Skill1012_Bullet)                                                                                      \
    X(Skill1012_Bullet_Max01)                                                                                \
    X(Skill1012_Bullet_Max02)                                                                                \
    X(Skill1012_Bullet_Max03)

} // namespace game
