#pragma once
// The skills that act on the squad itself: 1017 makes it invincible and faster for a while when it is
// hit, 1018 grants a timed attack bonus (its evolutions also cut every cooldown or scatter experience),
// 1019 fires a pulse (its evolutions heal the squad or recharge with experience) and 1020 wraps the squad
// in a shield. Every OnUpdate runs the base step first and then ApplyUpdate.
//
// A controller the pool drops (replaced by its evolution, consumed by a compound skill, or gone with the
// battle) takes down what it put on the squad: 1017 its hit handler, its looks and its running
// invincible time's kill handler, 1020 its shield and its look. Left in place they would go on acting
// for a controller that no longer exists, and a newer shield of the skill would merge into the old one
// and never see its own break.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/entity/EntityHandle.h"
#include "game/skills/controllers/RoleSkillControllerRegistry.h"

namespace game {

class PlayerSystem;
class ShieldData;

// The game effects shown on every follow point of the squad (one per hero), kept by id.
class SquadLookEffects {
public:
    // Takes the earlier looks down, then shows `effectId` on every follow point for `time` seconds.
    void Add(int effectId, float time);
    void Remove();
    const std::vector<int>& Ids() const { return effID; }

    std::vector<int> effID;
};

// ---------------------------------------------------------------- 1017: invincible when hit

class RoleSkillController_1017Level : public RoleSkillControllerBase {
public:
    static constexpr int ArmedEffect = 500810;
    static constexpr int ActiveEffect = 500881;
    // The attribute the active time raises (MOVE_SPEED_MULTIPLE).
    static constexpr int SpeedAttribute = 105;

    ~RoleSkillController_1017Level() override;
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    using RoleSkillControllerBase::InitData;
    void OnUpdate(engine::Transform& player) override;
    void UpdateMax() override;
    void RemoveThisCtrl() override;
    virtual void ApplyUpdate(engine::Transform& player);
    // On the first hit after arming: invincibility and the speed bonus for `time`, the active look, the
    // trigger timer; the handler lets go, so one arming serves one hit.
    void SetInvincible();
    void AddEff(int type, float duration);
    void RemoveEff();
    // IsTrigger(true) now and IsTrigger(false) after trunc(time x 1000) ms of battle time, on a timer of
    // this controller.
    void TriggerTimer();
    virtual void IsTrigger(bool isTrigger) { (void)isTrigger; }

    // Armed: the hit handler is subscribed.
    bool IsArmed() const { return m_HitHandler != 0; }
    // Seconds until the trigger timer runs out; 0 when it does not run.
    float TriggerTimeLeft() const { return m_TriggerLeft; }

    float time = 0.f;
    float addUp = 0.f;
    SquadLookEffects effects;

protected:
    // The skill-duration coefficient of the skill pool.
    static float DurationCoefficient();
    // Unsubscribes the handlers, stops the trigger timer and takes the looks down.
    void Disarm();
    PlayerSystem* Squad() const;
    fw::EntityHandle<PlayerSystem> m_Squad;
    uint64_t m_HitHandler = 0;
    uint64_t m_KillHandler = 0;

private:
    float m_TriggerLeft = 0.f;
};
class RoleSkillController_1017Max01 : public RoleSkillController_1017Level {
public:
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    using RoleSkillController_1017Level::InitData;
};
class RoleSkillController_1017Max02 final : public RoleSkillController_1017Max01 {};
// Heals by EffectContinuedDamageContinuedTime of the maximum HP for every kill of the active time.
class RoleSkillController_1017Max03 final : public RoleSkillController_1017Max01 {
public:
    void IsTrigger(bool isTrigger) override;
    void HpUp();
};

// ---------------------------------------------------------------- 1018: attack bonus

class RoleSkillController_1018Level : public RoleSkillControllerBase {
public:
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    // The base step, then the bonus entity on the follow object is hidden.
    void InitControllerData() override;
    void OnUpdate(engine::Transform& player) override;
    virtual void ApplyUpdate(engine::Transform& player);

    int skillID = 1018;
};
// Also cuts every controller's elapsed cooldown by EffectDamageCoefficient of itself.
class RoleSkillController_1018Max01 : public RoleSkillController_1018Level {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
// Scatters BulletCount experience drops within 4 of the squad (a random count between the first two
// entries, both included); no cooldown cut.
class RoleSkillController_1018Max02 final : public RoleSkillController_1018Max01 {
public:
    static constexpr float DropRange = 4.f;
    void ApplyUpdate(engine::Transform& player) override;
};
class RoleSkillController_1018Max03 final : public RoleSkillController_1018Level {
public:
    void ApplyUpdate(engine::Transform& player) override;
};

// ---------------------------------------------------------------- 1019: pulse

class RoleSkillController_1019Level : public RoleSkillControllerBase {
public:
    void OnUpdate(engine::Transform& player) override;
    virtual void ApplyUpdate(engine::Transform& player);

protected:
    // One pulse at the origin (its bullet follows the squad).
    void Pulse(const char* bullet);
};
class RoleSkillController_1019Max01 final : public RoleSkillController_1019Level {
public:
    void ApplyUpdate(engine::Transform& player) override;
};
// Every EffectCountLimit-th pulse heals the squad fully; every EffectDamageRate seconds (also while the
// cooldowns are paused) it regenerates EffectContinuedDamageContinuedTime of its maximum HP.
class RoleSkillController_1019Max02 final : public RoleSkillController_1019Level {
public:
    void ApplyUpdate(engine::Transform& player) override;
    void Skill();
    void UPHP();

    int attackNum = 0;
    float time = 0.f;
};

// ---------------------------------------------------------------- 1020: shield

class RoleSkillController_1020Level : public RoleSkillControllerBase {
public:
    static constexpr int ShieldSound = 70201;
    static constexpr int ShieldEffect = 501810;

    RoleSkillController_1020Level();
    ~RoleSkillController_1020Level() override;
    void InitData(const DRNewSkillPPF* skillData, bool isInit) override;
    using RoleSkillControllerBase::InitData;
    void OnUpdate(engine::Transform& player) override;
    void UpdateMax() override;
    void RemoveThisCtrl() override;
    virtual void AddShield();
    virtual void RemoveShield();
    virtual void ApplyUpdate(engine::Transform& player);
    void AddEff();
    void RemoveEff();

    bool isHave = false;
    std::shared_ptr<ShieldData> shield;
    SquadLookEffects effects;

protected:
    // The shield's points: trunc(share x the squad's maximum HP).
    void GiveShield(float share);
    // Takes the shield off the squad's shield manager and the look down.
    void TakeDown();
    fw::EntityHandle<PlayerSystem> m_Squad;
};
// The shield's share is the evolution row's EffectDamageCoefficient.
class RoleSkillController_1020Max02 : public RoleSkillController_1020Level {
public:
    void AddShield() override;
};
// A broken shield gives `time` seconds of invincibility; the defence bonus is added once, for good.
class RoleSkillController_1020Max01 final : public RoleSkillController_1020Max02 {
public:
    // The attribute the evolution raises for good (DEFENSE_MULTIPLE).
    static constexpr int DefenceAttribute = 104;
    void InitData(const DRNewSkillPPF* skillData, const DRNewMaxSkillPPF* maxSkilldata) override;
    using RoleSkillController_1020Max02::InitData;
    void RemoveShield() override;

    float time = 0.f;
};
// A broken shield sets off a blast at the squad.
class RoleSkillController_1020Max03 final : public RoleSkillController_1020Max02 {
public:
    void RemoveShield() override;
};

namespace skills {
// Registers the buff and defence controllers with what each reads of its rows.
void RegisterBuffControllers(RoleSkillControllerRegistry& registry);
} // namespace skills

} // namespace game
