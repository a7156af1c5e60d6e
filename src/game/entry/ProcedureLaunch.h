#pragma once
// The entrance procedure of the game.
// Shell: the launch sequence is not implemented yet; the game stays in this procedure.
#include "framework/ProcedureBase.h"

namespace game {

class ProcedureLaunch : public fw::ProcedureBase {
public:
    ProcedureLaunch() = default;

protected:
    void OnEnter(fw::ProcedureFsm& fsm) override;
};

} // namespace game
