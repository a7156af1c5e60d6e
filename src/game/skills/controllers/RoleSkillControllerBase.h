#pragma once
// One owned hero skill in a battle: counts the skill's cooldown, decides at its end whether to fire, and
// shows the skill's bullets. A level controller runs a skill at any of its levels; an evolution
// controller runs one evolution and reads both rows. The skill pool makes the controllers by class name
// (RoleSkillControllerRegistry) and ticks them once per frame with the squad's transform.
//
// The firing templates the skill classes follow are helpers here: a timed volley (one shot per
// interval while a volley is under way), a burst (the whole volley in one frame) and kept entities
// (shown at set-up and after each level-up, hidden with the controller).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/entity/EntityHandle.h"

namespace engine {
class Transform;
class Animator;
} // namespace engine

namespace game {

class DRNewSkillPPF;
class DRNewMaxSkillPPF;
class TargetableObject;
class PlayerSystem;
class Enemy;

class RoleSkillControllerBase {
public:
    RoleSkillControllerBase() = default;
    virtual ~RoleSkillControllerBase() = default;
    RoleSkillControllerBase(const RoleSkillControllerBase&) = delete;
    RoleSkillControllerBase& operator=(const RoleSkillControllerBase&) = delete;

    // The fourteen overridable steps, in the order the skill classes know them.
    // 1. Set-up of a level controller; a skill set up at the battle's start (isInit) waits a full
    // cooldown, one picked in the battle fires at once.
    virtual void InitData(const DRNewSkillPPF* skillData, bool isInit);
    // 2. Set-up of an evolution controller with the skill's top level row; it fires at once.
    virtual void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata);
    // 3.
    virtual void AddSkillEntity(int entityID);
    // 4. Hides every kept entity still shown and forgets them.
    virtual void ClearSkillEntity();
    // 5. Before the pool drops a controller a compound skill consumed.
    virtual void RemoveThisCtrl();
    // 6. After a level-up (the new row stored, InitControllerData done).
    virtual void UpdateSkill();
    // 7. The cooldown of the row; the elapsed cooldown is kept.
    virtual void InitControllerData();
    // 8. Before the pool drops a level controller for its evolution.
    virtual void UpdateMax();
    // 9. The cooldown step of a frame.
    virtual void UpdateCD();
    // 10. The firing decision at the end of a cooldown.
    virtual void SetFire();
    // 11. Whether the skill has something to fire at.
    virtual bool CheckTarget();
    // 12. Restarts the volley count and draws the volley's size.
    virtual void GetMaxBulletCount();
    // 13. Counts one shot; true when the volley has ended.
    virtual bool CheckMaxBulletCount();
    // 14. The per-frame tick: the follow object onto the squad, then the cooldown step.
    virtual void OnUpdate(engine::Transform& player);

    bool CD_Over() const { return m_CDOver; }
    void CD_Over(bool value) { m_CDOver = value; }
    // The squad of the running battle, or null.
    PlayerSystem* Player() const;
    // Finds the model, animator and fire point of the hero who uses the skill; retried until found.
    void CheckUseRole();
    // Hides every active scene entity on the follow object and below it.
    void Clear();
    // The cooldown after the global cooldown coefficient, read every frame.
    float GetMaxCD() const;
    // Adds seconds to the elapsed cooldown.
    void CDDown(float cd);
    // Aims at the target, or at a random point around the squad within range without one.
    void GetTargetPos(TargetableObject* target, float range);
    // A random point within range of the centre on its ground plane (denser near the centre).
    static engine::Vector3 GetRandomPos(const engine::Vector3& center, float range);
    // The follow object of that name under the bullet group, made when missing.
    void SetParent(const std::string& name);

    const DRNewSkillPPF* skillData = nullptr;
    const DRNewMaxSkillPPF* maxSkilldata = nullptr;
    fw::EntityHandle<TargetableObject> Target;
    engine::Vector3 TargetPos;
    engine::Ref<engine::Transform> parent;
    float timer_CD = 0.f;
    bool isShoot = false;
    int currentShootCount = 0;
    int maxShootCount = 0;
    float shootIntervel_timer = 0.f;
    float maxCD = 0.f;
    bool isMaxSkill = false;
    std::vector<int> entityList;
    engine::Ref<engine::Transform> useRole;
    engine::Ref<engine::Animator> useRoleAni;
    engine::Ref<engine::Transform> firePos;
    // Enemies a skill's own target check found this frame (read in the same frame).
    std::vector<Enemy*> tarsList;

protected:
    // The frame's scaled time step.
    static float FrameTime();

    // Timed volley: while a volley is under way the interval timer runs; when it reaches the interval
    // (>=, or > when strict) shoot() shows one shot or group, the shot is counted and the timer restarts.
    template <class Shoot> void TimedVolley(float interval, bool strict, Shoot&& shoot) {
        if (!isShoot) return;
        shootIntervel_timer += FrameTime();
        const bool due = strict ? shootIntervel_timer > interval : shootIntervel_timer >= interval;
        if (!due) return;
        shoot();
        CheckMaxBulletCount();
        shootIntervel_timer = 0.f;
    }
    // Burst: the first frame of a volley shows all of it.
    template <class Shoot> void Burst(Shoot&& shoot) {
        if (!isShoot) return;
        isShoot = false;
        shoot();
    }

private:
    bool m_CDOver = false;
};

// Kept entities: ShowKeptEntities runs at set-up and again after each level-up; what it shows is kept
// with AddSkillEntity and hidden by ClearSkillEntity.
class RoleSkillKeptEntityController : public RoleSkillControllerBase {
public:
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    void UpdateSkill() override;

protected:
    virtual void ShowKeptEntities() = 0;
};

} // namespace game
