/*
 * Holds the start-up for a fixed time and then picks one of three next procedures. OnEnter resets
 * the timer, OnUpdate adds up frame time until playTime is reached and then branches on the editor
 * flag and the resource mode. The choice is made in the same update that ends the wait.
 */
#include "game/entry/procedures/ProcedureSplash.h"

#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "game/core/GameEntry.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/procedures/ProcedureCheckVersion.h"
#include "game/entry/procedures/ProcedureInitResource.h"
#include "game/entry/procedures/ProcedurePreload.h"

namespace game {

void ProcedureSplash::OnEnter(fw::ProcedureFsm& procedureOwner) {
    isOver = false;
    playTime = 2.f;
    time = 0.f;
    ProcedureBase::OnEnter(procedureOwner);
    if (LaunchPageComponent* launchPage = GameEntry::LaunchPage()) launchPage->ShowNetAndFirstTimeText();
}

void ProcedureSplash::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // Counts elapseSeconds, not the real elapsed time. With steps of 0.5 the fourth update brings
    // time to 2.0, and as the test is >=, that update already leaves.
    time += elapseSeconds;
    if (time >= playTime) {
        isOver = true;
        if (LaunchPageComponent* launchPage = GameEntry::LaunchPage()) launchPage->OpenFlash(false);
    }
    if (!isOver) return;
    fw::BaseComponent* base = GameEntry::Base();
    fw::ResourceComponent* resource = GameEntry::Resource();
    // The editor flag is tested first, so it wins over whatever mode the resource component
    // reports. A missing base component counts as no editor mode, and a missing resource component
    // takes the package road.
    if (base != nullptr && base->EditorResourceMode()) {
        fw::Log::Info("使用编辑器模式！");
        ChangeState<ProcedurePreload>(procedureOwner);
    } else if (resource == nullptr || resource->Mode() == fw::ResourceMode::Package) {
        fw::Log::Info("使用单机模式！");
        ChangeState<ProcedureInitResource>(procedureOwner);
    } else {
        fw::Log::Info("使用可更新模式！");
        ChangeState<ProcedureCheckVersion>(procedureOwner);
    }
}

void ProcedureSplash::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    time = 0.f;
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

} // namespace game
