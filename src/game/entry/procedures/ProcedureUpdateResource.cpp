/*
 * Runs the resource update and waits for it to end. OnEnter takes the expected totals out of the
 * state machine's data, subscribes to the update events and starts the updater. The event handlers
 * only count and log; the updater's completion callback sets m_IsUpdateResourceComplete, and the
 * next OnUpdate that sees it moves on to preload.
 */
#include "game/entry/procedures/ProcedureUpdateResource.h"

#include <string>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/resource/ResourceUpdateEvents.h"
#include "framework/resource/ResourceUpdater.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/entry/procedures/ProcedurePreload.h"

namespace game {

// Pairs each event id with its handler. The handlers cast their argument to a concrete event type
// without a check, so a pair must keep id and method matched.
GameEventSubscriptions::HandlerList ProcedureUpdateResource::Handlers() {
    return {
        {fw::ResourceUpdateSuccessEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedureUpdateResource::OnResourceUpdateSuccess)},
        {fw::ResourceUpdateFailureEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedureUpdateResource::OnResourceUpdateFailure)},
    };
}

void ProcedureUpdateResource::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // Subscribing and resetting come before UpdateResources, so an event or completion raised
    // during that call is counted and not wiped out afterwards.
    m_Subscriptions.SubscribeAll();
    m_IsUpdateResourceComplete = false;
    m_UpdatedCount = 0;
    const int* count = procedureOwner.GetDataAs<int>(Constant::ProcedureData::NeedUpdateResourceCount);
    const int64_t* length =
        procedureOwner.GetDataAs<int64_t>(Constant::ProcedureData::NeedUpdateResourceZipLength);
    // The values are copied out before RemoveData, since the pointers refer to data held by the
    // state machine. A missing entry counts as 0.
    m_NeedUpdateTotalCount = count != nullptr ? *count : 0;
    m_NeedUpdateTotalLength = length != nullptr ? *length : 0;
    procedureOwner.RemoveData(Constant::ProcedureData::NeedUpdateResourceCount);
    procedureOwner.RemoveData(Constant::ProcedureData::NeedUpdateResourceZipLength);
    fw::Log::Info("开始更新资源...");
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        fw::Log::Error("ProcedureUpdateResource: there is no resource component.");
        return;
    }
    // The callback only raises the flag, also when some files failed. The state change waits for
    // OnUpdate, which is handed the procedureOwner that ChangeState needs.
    resource->Updater().UpdateResources([this](bool allUpdated) {
        fw::Log::Info("更新完成");
        // A file given up after its retries was never replaced: the game goes on with the copy it had,
        // and the failure events have named it.
        if (!allUpdated)
            fw::Log::Warning("更新完成: some files kept their old copy; the start-up goes on with them.");
        m_IsUpdateResourceComplete = true;
    });
}

void ProcedureUpdateResource::OnResourceUpdateSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::ResourceUpdateSuccessEvent&>(e);
    fw::Log::Info("更新资源成功！资源名称:" + args.Name);
    // Only successes are counted, so with 10 files expected and one given up the progress ends at
    // 9/10.
    ++m_UpdatedCount;
    fw::Log::Info("更新文件进度:{0}/{1}。", m_UpdatedCount, m_NeedUpdateTotalCount);
}

// Each failed try logs an error, and the last one logs a second. With TotalRetryCount 3, a
// RetryCount of 3 gives the first message alone and 4 gives both.
void ProcedureUpdateResource::OnResourceUpdateFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::ResourceUpdateFailureEvent&>(e);
    fw::Log::Error("更新资源失败！资源名称:" + args.Name + " 更新地址:" + args.DownloadUri +
                   " 错误信息:" + args.ErrorMessage);
    // The last try: the updater gives the file up and leaves the old one in place.
    if (args.RetryCount > args.TotalRetryCount)
        fw::Log::Error("更新资源失败: '" + args.Name + "' could not be updated after " +
                       std::to_string(args.TotalRetryCount) + " retries; the old file stays in use.");
}

void ProcedureUpdateResource::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                       float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (m_IsUpdateResourceComplete) ChangeState<ProcedurePreload>(procedureOwner);
}

void ProcedureUpdateResource::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    m_Subscriptions.UnsubscribeAll();
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

} // namespace game
