#pragma once
// The common base of the game's procedures: logs every entry with the procedure's display name and, on
// every leave, stores the short class name of the procedure being left under "LastProcedureType".
//
// Every procedure but the menu and the battle waits for something before it moves on (a load, a
// sign-in, the splash time); WaitingFor names it, so that a wait that never ends can say what it is
// stuck on. The menu and the battle are resting places: the game stays there as long as the player likes.
#include <string>
#include <vector>

#include "framework/ProcedureBase.h"

namespace game {

class ProcedureBase : public fw::ProcedureBase {
public:
    // The display name logged on entry.
    virtual std::string ProcedureName() const = 0;
    // The short class name ("ProcedureMenu"), as stored under "LastProcedureType".
    std::string ShortClassName() const;
    // What the procedure still waits for before it moves on, by name; empty when nothing is pending.
    virtual std::vector<std::string> WaitingFor() const { return {}; }
    // Whether the game may rest here for good (the menu, a battle): a long stay is no hold.
    virtual bool IsRestingPlace() const { return false; }

protected:
    void OnInit(fw::ProcedureFsm& procedureOwner) override;
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

    fw::ProcedureFsm* m_ProcedureOwner = nullptr;
};

} // namespace game
