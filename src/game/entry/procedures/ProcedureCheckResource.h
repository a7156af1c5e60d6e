#pragma once
// Updatable mode: asks the resource manager which files are missing or out of date, then updates them
// or goes straight to preload.
#include <cstdint>

#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedureCheckResource : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "热更新:检查资源流程"; }

    bool m_IsCheckResourcesComplete = false;
    bool m_IsNeedUpdateResource = false;
    int m_NeedUpdateResourceCount = 0;
    int64_t m_NeedUpdateTotalZipLength = 0;

    std::vector<std::string> WaitingFor() const override {
        if (m_IsCheckResourcesComplete) return {};
        return {"the resource check"};
    }

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;
};

} // namespace game
