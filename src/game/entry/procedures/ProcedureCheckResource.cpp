/*
 * Starts the resource check on entry and lets its callback store the result in fields, which
 * OnUpdate reads to pick the next procedure. The callback itself does not change state; that
 * happens on an update, where the state machine is at hand.
 */
#include "game/entry/procedures/ProcedureCheckResource.h"

#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/resource/ResourceUpdater.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/entry/procedures/ProcedurePreload.h"
#include "game/entry/procedures/ProcedureUpdateResource.h"

namespace game {

void ProcedureCheckResource::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Results of an earlier visit are cleared before the check starts, since OnUpdate acts as soon
    // as the complete flag is true.
    m_IsCheckResourcesComplete = false;
    m_IsNeedUpdateResource = false;
    m_NeedUpdateResourceCount = 0;
    m_NeedUpdateTotalZipLength = 0;
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        fw::Log::Error("ProcedureCheckResource: there is no resource component.");
        // With no component the complete flag stays false, so the start-up remains in this
        // procedure and WaitingFor keeps naming the check.
        return;
    }
    resource->Updater().CheckResources([this](int movedCount, int removedCount, int updateCount,
                                              int64_t updateTotalLength, int64_t updateTotalZipLength) {
        (void)movedCount;
        (void)removedCount;
        m_IsCheckResourcesComplete = true;
        m_NeedUpdateResourceCount = updateCount;
        m_NeedUpdateTotalZipLength = updateTotalZipLength;
        // The file count alone decides the route: 3 files to update lead to
        // ProcedureUpdateResource, 0 lead straight to ProcedurePreload. Of the two sizes, the
        // unzipped one is just logged, while the zipped one is kept for the next procedure.
        m_IsNeedUpdateResource = updateCount > 0;
        fw::Log::Info("检查资源完成！");
        if (m_IsNeedUpdateResource) {
            fw::Log::Info("需要更新资源！");
            fw::Log::Info("需要更新的文件数量:{0}个。", updateCount);
            fw::Log::Info("可更新总资源大小:{0}。", updateTotalLength);
            fw::Log::Info("可更新的压缩后总大小:{0}。", updateTotalZipLength);
        }
    });
}

void ProcedureCheckResource::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                      float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!m_IsCheckResourcesComplete) return;
    if (m_IsNeedUpdateResource) {
        // The count and the zipped size travel to the update procedure through the state machine's
        // data, so they are stored before the change of state.
        procedureOwner.SetData(Constant::ProcedureData::NeedUpdateResourceCount,
                               fw::Variable(m_NeedUpdateResourceCount));
        procedureOwner.SetData(Constant::ProcedureData::NeedUpdateResourceZipLength,
                               fw::Variable(m_NeedUpdateTotalZipLength));
        ChangeState<ProcedureUpdateResource>(procedureOwner);
    } else {
        ChangeState<ProcedurePreload>(procedureOwner);
    }
}

void ProcedureCheckResource::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

} // namespace game
