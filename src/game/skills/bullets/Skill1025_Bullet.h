#pragma once
// The explosives of skill 1025. The level lays a mine where the squad stands: it arms after the level
// SkillContinuedTime, goes off at the next touch of anything on the monster layers or when its fuse (the
// level BulletLifeTile) runs out, and shows its blast. The first evolution throws small bombs along a
// fan: each flies a 0.5-s arc, lands, picks an enemy near it, rolls to the point where the enemy stood
// and explodes there (or at the first monster touch on the way). A mine on a transform takes the pose of
// the transform it is laid on, arms after the evolution's EffectContinuedTime, keeps the level's fuse and
// contact, and its blast stands where the mine stood and hits with the evolution's values. A blast hits
// everything around it once and hides 2 s later.
//
// A landed bomb that never finds an enemy would wait on the ground for ever; it keeps the level
// BulletLifeTile from its throw as a fuse and explodes when it runs out, as the mine does, and a bomb
// still out when the battle is cleared hides with it.
#include "engine/math/Vector3.h"
#include "game/skills/bullets/SkillBulletBase.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

// The shared steps of the explosives: the blast they show, and the one hit of a blast.
class Skill1025_Explosive : public SkillBulletBase {
protected:
    // Shows the blast of the class at the bullet's position with the record's rows, then hides.
    void Explode(std::string_view blastClass, bool withEvolution, int effIndex);
    // Whether a collider that touched the bullet lies on the monster layers.
    static bool IsMonsterTouch(const engine::Collider& other);
    // Burns the fuse (the level BulletLifeTile) and sets the bullet off when it runs out; true then.
    bool BurnFuse(float elapse);
    // Sets the bullet off at a monster's touch once it has lain longer than armTime.
    void TouchWhenArmed(const engine::Collider& other, float armTime);
    // The transform of the record the bullet is laid on or thrown from; without one the bullet logs
    // what it is and hides, and this gives null.
    engine::Transform* ParentOrHide(std::string_view what);
};

// The mine.
class Skill1025_Bullet : public Skill1025_Explosive {
public:
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    // The fuse replaces the base ageing, so the squad's state does not matter.
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The blasts: one hit on every monster within range when shown, then a delayed hide after 2 s (an
// earlier hide cancels it). The base lifetime runs too.
class Skill1025_Bullet_Boom : public SkillBulletBase {
public:
    static constexpr float HideAfter = 2.f;

    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    // Shows the blast at the record's TargetPos with the evolution's range or the level's, and hits.
    void ShowBlast(const std::any& userData, bool evolutionRange);
    // The hit on the blast area with the evolution's or the level's damage.
    void Blast(bool isMax, bool isLoop);
};

class Skill1025_Bullet_Mini_Boom : public Skill1025_Bullet_Boom {
public:
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};

// The mine on a transform (the record's Parent): 0.2 above it, turned as it is.
class Skill1025_Bullet_Max01 : public Skill1025_Explosive {
public:
    static constexpr float Lift = 0.2f;

    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// The blast of the mine on a transform: at the mine's place (the record's TargetPos), the evolution's
// hit.
class Skill1025_Bullet_Boom_Max01 : public Skill1025_Bullet_Boom {
public:
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
};

// The thrown bomb.
class Skill1025_Bullet_Mini : public Skill1025_Explosive {
public:
    static constexpr float FlightTime = 0.5f;
    static constexpr float Gravity = 9.8f;
    static constexpr float GroundHeight = 0.1f;
    // How near its point a rolling bomb explodes.
    static constexpr float Reach = 0.5f;

    void Attack() override;

    float moveTime = 0.f;
    float g = 0.f;
    engine::Vector3 target;
    float moveSpeed = 0.f;
    float verticalSpeed = 0.f;
    float tempTime = 0.f;
    bool isFind = false;
    bool isCast = false;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Search();
};

} // namespace game
