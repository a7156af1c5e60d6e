/*
 * Turns one web request into an up-to-date version list. OnEnter subscribes and sends the request,
 * and the success handler parses the answer, sets the update address and either starts the list
 * update or finds it unnecessary. Both of these routes end in the same flag, which OnUpdate waits
 * for before moving to ProcedureCheckResource. On a failure the flag stays false and there is no
 * retry here, so the wait report goes on ticking.
 */
#include "game/entry/procedures/ProcedureCheckVersion.h"

#include <any>

#include "engine/App.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/WebRequestComponent.h"
#include "framework/events/WebRequestDoneEvent.h"
#include "framework/events/WebRequestFailedEvent.h"
#include "framework/resource/ResourceUpdater.h"
#include "game/core/GameEntry.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/entry/procedures/ProcedureCheckResource.h"

namespace game {

// Joins three parts in order. If the version text came out as "1_0_5", an update address of "base"
// would give base, 1_0_5 and Android as successive path segments.
std::string ProcedureCheckVersion::UpdatePrefixUri(const VersionInfo& info,
                                                   std::string_view applicationVersion) {
    const std::string version =
        VersionInfo::ResourceVersionText(applicationVersion, info.InternalResourceVersion);
    return VersionInfo::JoinUri(VersionInfo::JoinUri(info.GameResourceUpdateUrl, version), "Android");
}

// Called from the initialiser of m_Subscriptions, while the object is still being built. It may
// take the address of this object, but must not read members declared after m_Subscriptions, which
// are not initialised yet.
GameEventSubscriptions::HandlerList ProcedureCheckVersion::Handlers() {
    return {
        {fw::WebRequestDoneEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedureCheckVersion::OnWebRequestSuccess)},
        {fw::WebRequestFailedEvent::EventId(),
         fw::EventHandler::Of(this, &ProcedureCheckVersion::OnWebRequestFailure)},
    };
}

void ProcedureCheckVersion::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_IsUpdateVersionListComplete = false;
    m_VersionRequestId = 0;
    m_Wait.Reset();
    // Subscribed before the request is sent, so its answer cannot be missed.
    m_Subscriptions.SubscribeAll();
    // Stays empty when there is no configuration; the request is then still made with the empty
    // address.
    std::string url;
    if (GameConfigComponent* config = GameEntry::GameConfig(); config != nullptr && config->GameConfigInfo())
        url = config->GameConfigInfo()->CHECK_VERSION_URL;
    fw::WebRequestComponent* webRequest = GameEntry::WebRequest();
    if (webRequest == nullptr) {
        fw::Log::Error("Web Request Failure !! Url:{0} (there is no web-request component)", url);
        return;
    }
    // The cast fixes the type stored in the std::any: it has to be read back as ProcedureBase*,
    // and asking for the derived pointer type would not match.
    m_VersionRequestId = webRequest->AddWebRequest(url, std::any(static_cast<ProcedureBase*>(this)));
}

void ProcedureCheckVersion::OnWebRequestSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::WebRequestDoneEvent&>(e);
    // The web-request events are shared, so answers to other requests are dropped by their serial
    // id.
    if (args.SerialId != m_VersionRequestId) return;
    fw::Log::Info("Web Request Success! ");
    // Parsing reports a bad record by throwing. It is caught here so that the exception does not
    // pass into the event dispatch, and the procedure stays waiting.
    try {
        m_LatestVersionInfo = VersionInfo::Parse(
            std::string_view(reinterpret_cast<const char*>(args.Bytes.data()), args.Bytes.size()),
            args.WebRequestUri);
    } catch (const std::exception& ex) {
        fw::Log::Error(std::string("The version record cannot be read: ") + ex.what());
        return;
    }
    fw::ResourceComponent* resource = GameEntry::Resource();
    if (resource == nullptr) {
        fw::Log::Error("ProcedureCheckVersion: there is no resource component.");
        return;
    }
    engine::App* app = engine::App::Current();
    // Without a running App the application version is taken as empty text.
    const std::string prefix = UpdatePrefixUri(m_LatestVersionInfo, app != nullptr ? app->Version() : "");
    fw::ResourceUpdater& updater = resource->Updater();
    // Set before the list is checked and updated, so the updater has its address by the time a
    // download may start.
    updater.SetUpdatePrefixUri(prefix);
    fw::Log::Info("资源更新地址:" + prefix);
    // A true result means the local list is out of date for this internal resource version and has
    // to be fetched.
    if (updater.CheckVersionList(m_LatestVersionInfo.InternalResourceVersion)) {
        fw::Log::Info("进行版本资源列表更新...");
        updater.UpdateVersionList(
            m_LatestVersionInfo.VersionListLength, m_LatestVersionInfo.VersionListHashCode,
            m_LatestVersionInfo.VersionListZipLength, m_LatestVersionInfo.VersionListZipHashCode,
            [this](const std::string& downloadPath, const std::string& downloadUri) {
                fw::Log::Info("版本资源列表更新成功: " + downloadPath + " <- " + downloadUri);
                // Set in the success callback rather than after the call, so OnUpdate does not
                // move on while the list is still downloading.
                m_IsUpdateVersionListComplete = true;
            },
            [](const std::string& downloadUri, const std::string& errorMessage) {
                // Logs and leaves the flag false, which keeps the start-up in this procedure.
                fw::Log::Error("version.dat 更新失败! 下载地址：" + downloadUri +
                               " 错误原因:" + errorMessage);
            });
    } else {
        fw::Log::Info("版本资源列表是最新的，无需更新。");
        m_IsUpdateVersionListComplete = true;
    }
}

void ProcedureCheckVersion::OnWebRequestFailure(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::WebRequestFailedEvent&>(e);
    if (args.SerialId != m_VersionRequestId) return;
    fw::Log::Error("Web Request Failure !! Url:{0}", args.WebRequestUri);
    fw::Log::Error("Web Request Failure: " + args.ErrorMessage);
}

void ProcedureCheckVersion::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                     float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (m_IsUpdateVersionListComplete) {
        ChangeState<ProcedureCheckResource>(procedureOwner);
        return;
    }
    m_Wait.Tick(realElapseSeconds, *this);
}

void ProcedureCheckVersion::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    m_Subscriptions.UnsubscribeAll();
    // Forgets the request, so its id no longer counts as the current one after this visit.
    m_VersionRequestId = 0;
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

} // namespace game
