#pragma once
// The hero skills shown as an area that hurts what lies in it, from a RegionalSkillData: the ice rocket
// (one hit on every enemy within 5, 0.2 s after it appears), the sword storm and the sword art (they hand
// their record to their effects); the sword art's trigger, which hurts each enemy at every entry; the
// animated weapon, whose attacks play short slow-motion moments; and the homing crossbow, which searches
// but is given no target by anything, so it stays where it was shown.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"
#include "game/skills/bullets/RegionalSkillData.h"

namespace engine {
class Animator;
class Collider;
class Transform;
} // namespace engine

namespace game {

class DamageInfo;

// The areas' shared steps: the bullet layer, the record, the name and the life.
class RegionalSkillEntity : public SceneEntity {
public:
    const std::shared_ptr<RegionalSkillData>& Data() const { return m_BulletData; }

    std::shared_ptr<RegionalSkillData> m_BulletData;
    float m_LifeTime = 0.f;
    float timer = 0.f;

protected:
    void OnInit(const std::any& userData) override;
    // Takes the record and names the entity; false (and hidden) without a record.
    bool ShowArea(const std::any& userData, std::string_view namePrefix);
    void OnUpdate(float elapse, float realElapse) override;
};

class BulletIceRocket : public RegionalSkillEntity {
public:
    static constexpr float DamageDelay = 0.2f;
    static constexpr float DamageRadius = 5.f;
    static constexpr int BurstCount = 20;
    static constexpr float BurstSpacing = 0.001f;

protected:
    void OnShow(const std::any& userData) override;

private:
    engine::Routine Burst(EffectRocket1004Control* control);
    engine::Routine Strike();
};

class SwordsStorm : public RegionalSkillEntity {
public:
    engine::Ref<engine::Transform> m_TargetTrans;

protected:
    void OnShow(const std::any& userData) override;
};

class Swordsmanship : public RegionalSkillEntity {
public:
    engine::Ref<engine::Transform> m_TargetTrans;

protected:
    void OnShow(const std::any& userData) override;
};

// On the sword art's effect: every entry of a live, active enemy on the monster layers takes the record's
// damage (one hit per entry).
class Effect10091Control : public engine::Behaviour {
public:
    void Init(std::shared_ptr<RegionalSkillData> record) { data = std::move(record); }
    void OnTriggerEnter(engine::Collider& other) override;

    std::shared_ptr<RegionalSkillData> data;
};

// On the weapon's hit volume: keeps the record it is handed.
class Weapon1018Attack : public engine::Behaviour {
public:
    void SetDamage(std::shared_ptr<DamageInfo> damage) { _damageInfo = std::move(damage); }

    std::shared_ptr<DamageInfo> _damageInfo;
};

// On the animated weapon: its attacks by animator triggers, each normal attack with two slow-motion
// moments (0.38 s at full speed, 0.25 s at 0.2, twice over). Attacks started close together each run
// their own moments.
class Weapon1018Control : public engine::Behaviour {
public:
    static constexpr float WaitTime1 = 0.38f;
    static constexpr float WaitTime2 = 0.25f;
    static constexpr float SlowSpeed = 0.2f;

    void OnCreate() override;
    void OnEnable() override;

    void PlayAttack(const std::shared_ptr<DamageInfo>& damage);
    void StartSpecilAttack();
    void EndSpecilAttack();
    void PlaySkill4();
    void SetDamage(std::shared_ptr<DamageInfo> damage);
    // The hit window: the collider is on from 0.1 s to 1.6 s.
    engine::Routine Attack();

    engine::Animator* _animator = nullptr;
    engine::Collider* _collider = nullptr;
    Weapon1018Attack* weapon1018Attack = nullptr;
    const engine::WaitSeconds m_WaitTime_1{WaitTime1};
    const engine::WaitSeconds m_WaitTime_2{WaitTime2};

private:
    engine::Routine SlowMotion();
};

class SuperCrossbowData : public SceneEntityData {
public:
    float LifeTime = 0.f;
};

class SuperShockwaveData : public SceneEntityData {
public:
    explicit SuperShockwaveData(int typeId) : SceneEntityData(typeId) {}

    std::shared_ptr<DamageInfo> Damage;
};

} // namespace game

// The homing crossbow: searches the player layer within 7 every second; once given a target it would grow
// and fly into it, but nothing gives it one.
class SuperCrossbow : public game::SceneEntity {
public:
    static constexpr float ActiveScale = 1.5f;

    // The scale-up, then the flight.
    void ActiveMyself();

    engine::Vector3 m_StartPoint;
    int m_TargetLayer = 0;
    float m_SearchScope = 7.f;
    engine::Ref<engine::Transform> m_Target;
    float m_SearchTime = 0.f;
    float m_SearchTimeCD = 1.f;
    bool m_IsMoving = false;
    float m_MoveSpeed = 0.f;
    float m_MoveTime = 0.f;
    float m_MoveDuration = 1.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
};

#define GAME_AREA_SKILL_EFFECTS(X)                                                                           \
    X(BulletIceRocket)                                                                                       \
    X(SwordsStorm)                                                                                           \
    X(Swordsmanship)
