#pragma once
// The common base of the game's procedures: logs every entry with the procedure's display name and, on
// every leave, stores the short class name of the procedure being left under "LastProcedureType".
#include <string>

#include "framework/ProcedureBase.h"

namespace game {

class ProcedureBase : public fw::ProcedureBase {
public:
    // The display name logged on entry.
    virtual std::string ProcedureName() const = 0;
    // The short class name ("ProcedureMenu"), as stored under "LastProcedureType".
    std::string ShortClassName() const;

protected:
    void OnInit(fw::ProcedureFsm& procedureOwner) override;
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

    fw::ProcedureFsm* m_ProcedureOwner = nullptr;
};

} // namespace game
