#include "game/entry/ProcedureLaunch.h"

#include "framework/Log.h"

namespace game {

void ProcedureLaunch::OnEnter(fw::ProcedureFsm& fsm) {
    fw::ProcedureBase::OnEnter(fsm);
    fw::Log::Info("ProcedureLaunch: the launch sequence is not implemented yet.");
}

} // namespace game
