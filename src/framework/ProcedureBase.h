#pragma once
// A procedure: one phase of the game (launch, splash, preload, menu, battle ...), a state of the
// procedure component's state machine. The machine's data is the procedure data the procedures pass to
// one another.
#include <string>

#include "framework/Fsm.h"
#include "framework/FsmState.h"

namespace fw {

class ProcedureComponent;
// The owner of the procedure machine.
using ProcedureOwner = ProcedureComponent;
using ProcedureFsm = Fsm<ProcedureOwner>;

class ProcedureBase : public FsmState<ProcedureOwner> {
public:
    // The name the procedure was created by ("GameMain.ProcedureLaunch"); set by the procedure component.
    const std::string& RegisteredName() const { return m_RegisteredName; }

private:
    friend class ProcedureComponent;
    std::string m_RegisteredName;
};

} // namespace fw
