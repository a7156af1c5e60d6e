/*
 * Wraps the framework's procedure callbacks: each override calls the framework version and adds
 * the owner pointer, the entry log or the record of the procedure being left.
 */
#include "game/entry/procedures/ProcedureBase.h"

#include <typeinfo>

#include "framework/Log.h"
#include "game/core/Constant.h"

namespace game {

std::string ProcedureBase::ShortClassName() const {
    // typeid on the dereferenced polymorphic object gives the derived class, so one implementation
    // serves all procedures.
    std::string name = fw::ReadableTypeName(typeid(*this));
    const size_t colon = name.rfind(':');
    // For "game::ProcedureMenu" the last colon is at 5 and substr(6) gives "ProcedureMenu"; a name
    // without a colon comes back whole.
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void ProcedureBase::OnInit(fw::ProcedureFsm& procedureOwner) {
    fw::ProcedureBase::OnInit(procedureOwner);
    m_ProcedureOwner = &procedureOwner;
}

void ProcedureBase::OnEnter(fw::ProcedureFsm& procedureOwner) {
    fw::ProcedureBase::OnEnter(procedureOwner);
    fw::Log::Info("进入流程=======>" + ProcedureName());
}

void ProcedureBase::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) {
    fw::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureBase::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    procedureOwner.SetData(Constant::ProcedureData::LastProcedureType, fw::Variable(ShortClassName()));
    fw::ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

} // namespace game
