#pragma once
// The skill bullets that stay on or around the squad: the orbiting blades of skill 1014 (each hits an
// enemy as it enters, and again only after it left and came back), the attack bonus of 1018 (a look that
// lasts as long as the bonus it grants), the pulse of 1019 that hurts the normal and special enemies
// around the squad at once, and the blast that ends a shield of 1020.
#include <vector>

#include "game/skills/bullets/SkillBulletBase.h"

namespace game {

class Enemy;

class Skill1014_Bullet : public SkillBulletBase {
public:
    static constexpr int HitSound = 70142;
    virtual void Init();
    virtual void OnEnemyContact(Enemy& enemy);

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override { (void)elapse, (void)realElapse; }
    void OnTriggerEnter(engine::Collider& other) override;
    // Hangs on the follow object at `SkillNum` degrees, 1 up and BulletMaxRange out.
    void Place();
};
class Skill1014_Bullet_Max01 final : public Skill1014_Bullet {
public:
    void Init() override;
    void OnEnemyContact(Enemy& enemy) override;
};

// Raises the squad's attack multiple for GetTime() seconds and hides when they have passed.
class Skill1018_Bullet : public SkillBulletBase {
public:
    // The attribute raised (ATTACK_MULTIPLE).
    static constexpr int AttackAttribute = 103;
    virtual void Init();

    float t = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void Grant(bool isMax, float raise);
};
class Skill1018_Bullet_Max final : public Skill1018_Bullet {
public:
    void Init() override;
};

class Skill1019_Bullet : public SkillBulletBase {
public:
    static constexpr int ShowSound = 70191;
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;
    void Pulse(bool isMax);

private:
    std::vector<Enemy*> m_Targets;
};
class Skill1019_Bullet_Max01 final : public Skill1019_Bullet {
public:
    void Attack() override;
};

class Skill1020_Bullet_Boom final : public SkillBulletBase {
public:
    void Attack() override;

protected:
    void OnShow(const std::any& userData) override;

private:
    std::vector<Enemy*> m_Targets;
};

#define GAME_SQUAD_BULLETS(X)                                                                                \
    X(Skill1014_Bullet)                                                                                      \
    X(Skill1014_Bullet_Max01)                                                                                \
    X(Skill1018_Bullet)                                                                                      \
    X(Skill1018_Bullet_Max)                                                                                  \
    X(Skill1019_Bullet)                                                                                      \
    X(Skill1019_Bullet_Max01)                                                                                \
    X(Skill1020_Bullet_Boom)

} // namespace game
