#pragma once
// The turret's four states. Each update runs its checks in order and changes state at once on each that
// applies, so when two apply in one update the later one decides.
//
// - Idle: a finger down goes to PreFire.
// - PreFire: the barrels spin up for the pre-fire time; a finger still down after it goes to Fire, a
//   release before it back to Idle (a release after it but before the next update stays here until the
//   next touch, which goes straight to Fire).
// - Fire: the barrels at full spin; a volley FireInterval after firing starts and then every
//   2 x FireInterval (the timer restarts at minus FireInterval), counted in unscaled time; a release goes
//   to StopFire.
// - StopFire: the barrels run down for the stop-fire time, then Idle; a new touch before it goes back to
//   Fire.
// A dead turret's states fall back to Idle.
#include "framework/FsmState.h"

namespace game {

class MiniGun;

class MiniGunPhaseBase : public fw::FsmState<MiniGun> {
public:
    using Machine = fw::Fsm<MiniGun>;
    virtual const char* PhaseName() const = 0;
    // The short name the turret's read-out gives ("Idle", "PreFire", "Fire", "StopFire").
    virtual const char* StateName() const = 0;

protected:
    void OnInit(Machine& fsm) override;
    void OnEnter(Machine& fsm) override;
    void OnLeave(Machine& fsm, bool isShutdown) override;

    MiniGun* m_MiniGun = nullptr;
};

class MiniGunPhaseIdle final : public MiniGunPhaseBase {
public:
    const char* PhaseName() const override { return "初始态"; }
    const char* StateName() const override { return "Idle"; }

protected:
    void OnUpdate(Machine& fsm, float elapse, float realElapse) override;
};

// The spin-up and run-down states: a timer against a duration, and the spin that grows by the maximum x
// the acceleration per update while the finger is down and falls by as much while it is up (unclamped).
class MiniGunSpinPhase : public MiniGunPhaseBase {
public:
    float ChangeStateTimer() const { return m_ChangeStateTimer; }

protected:
    void AdjustSpin();

    float m_ChangeStateTimer = 0.f;
    float m_ChangeStateDuration = 0.f;
    float m_MaxRotateMuzzleSpeed = 0.f;
    float m_MuzzleRotateAcceleration = 0.f;
};

class MiniGunPhasePreFire final : public MiniGunSpinPhase {
public:
    const char* PhaseName() const override { return "预热态"; }
    const char* StateName() const override { return "PreFire"; }

protected:
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapse, float realElapse) override;
};

class MiniGunPhaseFire final : public MiniGunPhaseBase {
public:
    const char* PhaseName() const override { return "开火态"; }
    const char* StateName() const override { return "Fire"; }
    float FireIntervalTimer() const { return m_FireIntervalTimer; }

protected:
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapse, float realElapse) override;

private:
    void Fire(float deltaTime);

    float m_FireIntervalTimer = 0.f;
    bool m_IsTouchDowned = false;
};

class MiniGunPhaseStopFire final : public MiniGunSpinPhase {
public:
    const char* PhaseName() const override { return "停火态"; }
    const char* StateName() const override { return "StopFire"; }

protected:
    void OnEnter(Machine& fsm) override;
    void OnUpdate(Machine& fsm, float elapse, float realElapse) override;
};

} // namespace game
