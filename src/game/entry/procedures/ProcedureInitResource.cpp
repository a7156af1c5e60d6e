/*
 * Initialises the resources through a callback that raises a flag, and OnUpdate moves on to
 * ProcedurePreload once it sees it.
 */
#include "game/entry/procedures/ProcedureInitResource.h"

#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/core/GameEntry.h"
#include "game/entry/procedures/ProcedurePreload.h"

namespace game {

void ProcedureInitResource::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Cleared before InitResources is called, so the result stands even if the callback runs
    // during that call.
    m_IsInitResourceComplete = false;
    m_Wait.Reset();
    auto done = [this] {
        m_IsInitResourceComplete = true;
        fw::Log::Info("初始化资源完成。");
    };
    if (fw::ResourceComponent* resource = GameEntry::Resource()) {
        resource->InitResources(done);
    } else {
        // Nothing will raise the flag in this case, so the procedure stays here and its wait
        // report keeps ticking.
        fw::Log::Error("ProcedureInitResource: there is no resource component to initialise.");
    }
}

void ProcedureInitResource::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                     float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (m_IsInitResourceComplete) {
        ChangeState<ProcedurePreload>(procedureOwner);
        // Skips the wait report, since this state has just been left.
        return;
    }
    m_Wait.Tick(realElapseSeconds, *this);
}

void ProcedureInitResource::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

} // namespace game
