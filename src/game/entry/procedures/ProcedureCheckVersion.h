#pragma once
// Updatable mode: fetches the version record from the configured address, sets the update prefix address
// and brings the local version list up to date. A failure is logged and the start-up stays here.
#include "framework/GameEventArgs.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"
#include "game/entry/procedures/VersionInfo.h"

namespace game {

class ProcedureCheckVersion : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "热更新：版本检测流程"; }

    // "{GameResourceUpdateUrl}/{resource version text}/Android".
    static std::string UpdatePrefixUri(const VersionInfo& info, std::string_view applicationVersion);

    bool m_IsUpdateVersionListComplete = false;
    VersionInfo m_LatestVersionInfo;

    std::vector<std::string> WaitingFor() const override {
        if (m_IsUpdateVersionListComplete) return {};
        return {"the version list"};
    }

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    void OnWebRequestSuccess(void* sender, const fw::GameEventArgs& e);
    void OnWebRequestFailure(void* sender, const fw::GameEventArgs& e);
    GameEventSubscriptions::HandlerList Handlers();

    GameEventSubscriptions m_Subscriptions{Handlers()};
    // The serial id of this visit's version request (0 before it is sent): answers to other requests
    // are not version records.
    int m_VersionRequestId = 0;
    PendingWaitReport m_Wait;
};

} // namespace game
