/*
 * Declares the procedure state that reports one outstanding wait until m_IsInitResourceComplete
 * turns true.
 */
#pragma once
// Package mode: asks the resource manager to initialise its packaged resources, then preloads.
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedureInitResource : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "初始化资源流程"; }

    bool m_IsInitResourceComplete = false;

    // An empty list means nothing is outstanding. The answer follows the flag alone, so a fresh
    // object, whose flag starts false, already reports the wait before OnEnter has run.
    std::vector<std::string> WaitingFor() const override {
        if (m_IsInitResourceComplete) return {};
        return {"the resource initialisation"};
    }

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    PendingWaitReport m_Wait;
};

} // namespace game
