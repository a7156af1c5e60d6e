/*
 * Runs the turret's barrels and volleys from one flag, the turret's IsTouchDown, which each state
 * polls in its update. The states share CurRotateMuzzlePartSpeed on the turret: pre-fire zeroes it
 * and builds it up, fire sets it to the maximum, and stop-fire takes over whatever it finds and
 * lets it run down. Because a state change takes effect at once, code after a ChangeState call
 * still runs in the old state, on values the new state's OnEnter has already set.
 */
#include "game/entity/MiniGunPhases.h"

#include "framework/Fsm.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/data/GameConfigComponent.h"
#include "game/entity/MiniGun.h"

namespace game {

namespace {

const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

} // namespace

// Caches the owner once; the other callbacks use m_MiniGun without a null check, so this has to
// run before them.
void MiniGunPhaseBase::OnInit(Machine& fsm) {
    m_MiniGun = &fsm.Owner();
}

void MiniGunPhaseBase::OnEnter(Machine& fsm) {
    (void)fsm;
    fw::Log::Info(std::string("机枪进入=>") + PhaseName());
}

void MiniGunPhaseBase::OnLeave(Machine& fsm, bool isShutdown) {
    (void)fsm;
    (void)isShutdown;
    fw::Log::Info(std::string("机枪离开=>") + PhaseName());
}

void MiniGunPhaseIdle::OnUpdate(Machine& fsm, float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
    if (m_MiniGun->IsTouchDown) fsm.ChangeState<MiniGunPhasePreFire>();
}

// The step is per call, not per second. With a maximum of 20 and an acceleration of 0.25 a call
// adds 5, so four calls take the spin from 0 to 20.
void MiniGunSpinPhase::AdjustSpin() {
    const float step = m_MaxRotateMuzzleSpeed * m_MuzzleRotateAcceleration;
    if (m_MiniGun->IsTouchDown) {
        if (m_MiniGun->CurRotateMuzzlePartSpeed < m_MaxRotateMuzzleSpeed)
            m_MiniGun->CurRotateMuzzlePartSpeed += step;
    } else if (m_MiniGun->CurRotateMuzzlePartSpeed > 0.f) {
        m_MiniGun->CurRotateMuzzlePartSpeed -= step;
    }
    // Once a downward step lands at or below zero the barrels stand still.
    if (m_MiniGun->CurRotateMuzzlePartSpeed > 0.f) m_MiniGun->RotateMuzzlePart();
}

void MiniGunPhasePreFire::OnEnter(Machine& fsm) {
    MiniGunPhaseBase::OnEnter(fsm);
    m_ChangeStateTimer = 0.f;
    const GameConfigInfo* config = Config();
    // Even with a duration of 0 the strict comparison in OnUpdate holds firing back for the first
    // update, because the timer starts at 0 too.
    m_ChangeStateDuration = config != nullptr ? config->BATTLE_MINIGUN_PRE_FIRE_TIME : 0.f;
    const auto& data = m_MiniGun->Data();
    m_MaxRotateMuzzleSpeed = data ? data->MaxRotateMuzzleSpeed : 0.f;
    m_MuzzleRotateAcceleration = data ? data->MuzzleRotateAcceleration : 0.f;
    m_MiniGun->CurRotateMuzzlePartSpeed = 0.f;
}

void MiniGunPhasePreFire::OnUpdate(Machine& fsm, float elapse, float realElapse) {
    (void)realElapse;
    if (m_MiniGun->IsDead()) fsm.ChangeState<MiniGunPhaseIdle>();
    if (m_ChangeStateTimer > m_ChangeStateDuration) {
        if (m_MiniGun->IsTouchDown) fsm.ChangeState<MiniGunPhaseFire>();
    } else if (!m_MiniGun->IsTouchDown) {
        fsm.ChangeState<MiniGunPhaseIdle>();
    }
    m_ChangeStateTimer += elapse;
    AdjustSpin();
}

void MiniGunPhaseFire::OnEnter(Machine& fsm) {
    MiniGunPhaseBase::OnEnter(fsm);
    // Starting from 0 makes a return from stop-fire wait a full FireInterval again before its
    // first volley.
    m_FireIntervalTimer = 0.f;
    const auto& data = m_MiniGun->Data();
    m_MiniGun->CurRotateMuzzlePartSpeed = data ? data->MaxRotateMuzzleSpeed : 0.f;
    m_IsTouchDowned = m_MiniGun->IsTouchDown;
}

void MiniGunPhaseFire::OnUpdate(Machine& fsm, float elapse, float realElapse) {
    (void)elapse;
    if (m_MiniGun->IsTouchDown) {
        Fire(realElapse);
        m_MiniGun->RotateMuzzlePart();
    } else {
        fsm.ChangeState<MiniGunPhaseStopFire>();
    }
    // Checked last, so a turret that is dead when the finger lifts ends in idle and not in
    // stop-fire.
    if (m_MiniGun->IsDead()) fsm.ChangeState<MiniGunPhaseIdle>();
}

void MiniGunPhaseFire::Fire(float deltaTime) {
    const auto& data = m_MiniGun->Data();
    if (!data) return;
    m_FireIntervalTimer += deltaTime;
    if (m_FireIntervalTimer >= data->FireInterval) {
        // The restart below zero is the turret's tuning: later volleys come two intervals apart.
        m_FireIntervalTimer = -data->FireInterval;
        m_MiniGun->ShootBullet();
    }
}

void MiniGunPhaseStopFire::OnEnter(Machine& fsm) {
    MiniGunPhaseBase::OnEnter(fsm);
    m_ChangeStateTimer = 0.f;
    const GameConfigInfo* config = Config();
    m_ChangeStateDuration = config != nullptr ? config->BATTLE_MINIGUN_STOP_FIRE_TIME : 0.f;
    const auto& data = m_MiniGun->Data();
    m_MaxRotateMuzzleSpeed = data ? data->MaxRotateMuzzleSpeed : 0.f;
    m_MuzzleRotateAcceleration = data ? data->MuzzleRotateAcceleration : 0.f;
}

void MiniGunPhaseStopFire::OnUpdate(Machine& fsm, float elapse, float realElapse) {
    (void)realElapse;
    if (m_MiniGun->IsDead()) fsm.ChangeState<MiniGunPhaseIdle>();
    // With >= a duration of 0 ends this state on its first update, even if the finger is down
    // again.
    if (m_ChangeStateTimer >= m_ChangeStateDuration)
        fsm.ChangeState<MiniGunPhaseIdle>();
    else if (m_MiniGun->IsTouchDown)
        fsm.ChangeState<MiniGunPhaseFire>();
    m_ChangeStateTimer += elapse;
    AdjustSpin();
}

} // namespace game
