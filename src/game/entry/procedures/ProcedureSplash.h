#pragma once
// Two seconds of the launch page with its network notice and first tip, then the resource road: the
// editor's files straight to preload, the packaged files through their initialisation, or the
// updatable files through the version check.
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedureSplash : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "闪屏流程"; }

    bool isOver = false;
    float playTime = 2.f;
    float time = 0.f;

    std::vector<std::string> WaitingFor() const override {
        if (isOver) return {};
        return {"the end of the splash"};
    }

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;
};

} // namespace game
