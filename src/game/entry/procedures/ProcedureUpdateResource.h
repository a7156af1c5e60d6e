/*
 * Declares the state that links the updater's events to the procedure's exit: the handlers raise
 * the count, the completion callback sets the flag, and WaitingFor and OnUpdate read them.
 */
#pragma once
// Updatable mode: downloads the out-of-date files, logging the progress of every file, then preloads.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/ProcedureBase.h"

namespace game {

class ProcedureUpdateResource : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "热更新：更新资源流程"; }

    bool m_IsUpdateResourceComplete = false;
    int m_NeedUpdateTotalCount = 0;
    int64_t m_NeedUpdateTotalLength = 0;
    int m_UpdatedCount = 0;

    // Follows the same flag that lets OnUpdate leave, not the counts, so it becomes empty even if
    // fewer files were updated than expected.
    std::vector<std::string> WaitingFor() const override {
        if (m_IsUpdateResourceComplete) return {};
        return {"the resource update (" + std::to_string(m_UpdatedCount) + " of " +
                std::to_string(m_NeedUpdateTotalCount) + " files updated)"};
    }

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    void OnResourceUpdateSuccess(void* sender, const fw::GameEventArgs& e);
    void OnResourceUpdateFailure(void* sender, const fw::GameEventArgs& e);
    GameEventSubscriptions::HandlerList Handlers();

    // Handlers() runs here while the object is being constructed, so it may bind method addresses
    // to this but must not rely on derived state. Nothing is subscribed until OnEnter.
    GameEventSubscriptions m_Subscriptions{Handlers()};
};

} // namespace game
