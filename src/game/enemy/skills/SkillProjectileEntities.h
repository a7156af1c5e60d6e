#pragma once
// What the enemies throw and shoot: balls, stones, venom and acid blobs, fire balls, poison balls and
// bottles. Each flies straight or on an arc and acts once when its move ends: a hit effect, the standard
// area hit, a lingering residue, a sound, in the order each class lists; then it is over and hides.
// Routines a landing starts stop when the entity hides earlier.
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/enemy/skills/SkillSingleBaseEntity.h"

namespace game {

// Every projectile class, by its registered name: X(class).
#define GAME_SKILL_PROJECTILE_ENTITIES(X)                                                                    \
    X(SkillThrowBallEntity)                                                                                  \
    X(SkillThrowEnergyBallEntity)                                                                            \
    X(SkillGreenVenomEntity)                                                                                 \
    X(SkillAcidMucusEntity)                                                                                  \
    X(SkillSpiderGreenVenomEntity)                                                                           \
    X(SkillFireBallEntity)                                                                                   \
    X(SkillArsonistFireBallEntity)                                                                           \
    X(SkillPoisonBallEntity)                                                                                 \
    X(Skill_BoomerVenom1Entity)                                                                              \
    X(Skill_BoomerVenom2Entity)                                                                              \
    X(SkillBottleEntity)

// A projectile that lands once: the move and whether its landing point is marked.
template <SkillMoveType Move, bool ShowsRange> class SkillProjectileEntity : public SkillSingleBaseEntity {
public:
    SkillMoveType MoveType() const override { return Move; }
    game::SkillDamageType DamageType() const override { return game::SkillDamageType::MOVEEND; }
    bool IsShowSkillRange() const override { return ShowsRange; }

protected:
    // The effect row's effect at the point, lifetime seconds, uniform scale 1 (none without a row id).
    void EffectAt(int effectId, float lifeTime, const engine::Vector3& position) const;
    // The effect riding with this entity at the local position.
    void EffectAttached(int effectId, float lifeTime, const engine::Vector3& localPosition = {});
    // A residue of the row at the point on the target layer, with the ground effect that goes with it
    // lasting as long as the row's residue.
    void ResidueAt(int residueId, const engine::Vector3& position, float scale, int targetLayer,
                   int groundEffectId, float groundEffectLife) const;
    void Sound(int soundId) const;
    void ZombieSound(int soundId) const;
};

using SkillArcProjectile = SkillProjectileEntity<SkillMoveType::BEZIER_CURVE, false>;

// A ball or stone: skills 30022, 30023 and 9004 have their own sound and landing effect, then it hits.
class SkillThrowBallEntity : public SkillArcProjectile {
public:
    void OnApplySkill() override;

protected:
    void OnShow(const std::any& userData) override;
};

// Hurts by its residue's buffs only (residue 2011).
class SkillThrowEnergyBallEntity : public SkillArcProjectile {
public:
    void OnApplySkill() override;

protected:
    void OnShow(const std::any& userData) override;
};

// Venom and acid blobs: a splash, then the hit a tenth of a second later.
template <SkillMoveType Move> class SkillVenomEntity : public SkillProjectileEntity<Move, false> {
public:
    void OnApplySkill() override;
    // Marks the first live target within 1 of the blob with buff 30103 (the throwers leave it unused).
    void AddMarkBuff();

private:
    engine::Routine Splash();
};

class SkillGreenVenomEntity : public SkillVenomEntity<SkillMoveType::BEZIER_CURVE> {};
class SkillAcidMucusEntity : public SkillVenomEntity<SkillMoveType::BEZIER_CURVE> {};
class SkillSpiderGreenVenomEntity : public SkillVenomEntity<SkillMoveType::STRAIGHT_LINE> {};

// The reckless slam's fire ball: a burning trail in flight, a burst and the hit on landing.
class SkillFireBallEntity : public SkillArcProjectile {
public:
    void InitProperty() override;
    void OnApplySkill() override;

private:
    engine::Routine Burst();
};

// The arsonist's fire ball: a ring of fire (residue 2010) where it lands, and the hit.
class SkillArsonistFireBallEntity : public SkillArcProjectile {
public:
    void OnApplySkill() override;
    // The ring and its ground effect without the hit (the arsonist leaves it unused).
    void AddEffect_Hit();

protected:
    void OnShow(const std::any& userData) override;
};

// A poison ball: a launch effect stretched to the target, a pool of poison (residue 2005) on landing.
class SkillPoisonBallEntity : public SkillArcProjectile {
public:
    void OnApplySkill() override;
    // The pool without ending (the throwers leave it unused).
    void ApplyDamage();

protected:
    void OnShow(const std::any& userData) override;

private:
    void ShootEffect();
};

// The boomer's first venom: a low arc (height 0.5) whose landing point is marked, leaving poison.
class Skill_BoomerVenom1Entity : public SkillProjectileEntity<SkillMoveType::BEZIER_CURVE, true> {
public:
    void InitProperty() override;
    void OnApplySkill() override;

protected:
    void OnShow(const std::any& userData) override;
};

// The boomer's second venom: flies straight, but marks, splashes and leaves its poison where the target
// stood when it was thrown, a second after it lands.
class Skill_BoomerVenom2Entity : public SkillProjectileEntity<SkillMoveType::STRAIGHT_LINE, true> {
public:
    void OnApplySkill() override;
    void ShowSkillStraightLineMoveRange() override;

    engine::Vector3 EffectPos;

protected:
    void OnShow(const std::any& userData) override;

private:
    engine::Routine LeavePoison();
};

// The poison bottle: the hit, then a small residue (1001) on the data's target layer.
class SkillBottleEntity : public SkillArcProjectile {
public:
    void OnApplySkill() override;
};

} // namespace game
