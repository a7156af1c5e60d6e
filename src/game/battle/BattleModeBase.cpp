/*
 * Keeps a mode's finish state and controls the lifetime of its phase machine. The framework's
 * component creates and destroys the machine, while this class holds a plain pointer to it.
 * Creating one first destroys the previous one, so a mode has at most one.
 */
#include "game/battle/BattleModeBase.h"

#include <typeindex>

#include "engine/core/EnumTraits.h"
#include "framework/Fsm.h"
#include "framework/FsmComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"

namespace game {

// The body runs before the members are destroyed, so the phases go while the role group and the
// enemy manager still exist.
BattleModeBase::~BattleModeBase() {
    DestroyPhases();
}

void BattleModeBase::BattleFinish(BattleFinishResultEnum finishResult) {
    m_IsBattleFinish = true;
    m_BattleFinishResult = finishResult;
    // Flag and result are set first, so code that reacts to the notification already sees the
    // battle as finished.
    if (m_BattleEnemyManager) m_BattleEnemyManager->NotifyKillEnemyCount();
}

std::string BattleModeBase::PhaseMachineName() const {
    return "BattlePhase" + engine::EnumName(BattleMode());
}

bool BattleModeBase::CreatePhaseMachine(PhaseList phases) {
    DestroyPhases();
    fw::FsmComponent* fsm = GameEntry::Fsm();
    if (!fsm) {
        fw::Log::Error("战斗模式 {0}: there is no state-machine component for the phases.",
                       engine::EnumName(BattleMode()));
        return false;
    }
    m_PhaseMachine = fsm->CreateFsm<BattleModeBase>(PhaseMachineName(), *this, std::move(phases));
    return m_PhaseMachine != nullptr;
}

void BattleModeBase::StartPhase(const std::type_info& phase) {
    if (m_PhaseMachine) m_PhaseMachine->Start(std::type_index(phase));
}

void BattleModeBase::DestroyPhases() {
    if (!m_PhaseMachine) return;
    // Without the component only the pointer is forgotten.
    if (fw::FsmComponent* fsm = GameEntry::Fsm()) fsm->DestroyFsm(m_PhaseMachine);
    m_PhaseMachine = nullptr;
}

} // namespace game
