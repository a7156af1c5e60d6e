#include "game/entry/procedures/ProcedureCheckVersion.h"

#include "engine/App.h"
#include "engine/Engine.h"
#include "framework/EventComponent.h"
#include "framework/EventHandler.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/ReferencePool.h"
#include "framework/ResourceComponent.h"
#include "framework/events/WebRequestDoneEvent.h"
#include "framework/events/WebRequestFailedEvent.h"
#include "framework/resource/ResourceUpdater.h"
#include "game/core/GameEntry.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/entry/procedures/ProcedureCheckResource.h"

namespace game {

std::string ProcedureCheckVersion::UpdatePrefixUri(const VersionInfo& info,
                                                   std::string_view applicationVersion) {
    const std::string version =
        VersionInfo::ResourceVersionText(applicationVersion, info.InternalResourceVersion);
    return VersionInfo::JoinUri(VersionInfo::JoinUri(info.GameResourceUpdateUrl, version), "Android");
}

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
    m_Wait.Reset();
    m_Subscriptions.SubscribeAll();
    std::string url;
    if (GameConfigComponent* config = GameEntry::GameConfig(); config != nullptr && config->GameConfigInfo())
        url = config->GameConfigInfo()->CHECK_VERSION_URL;
    SendVersionRequest(url);
}

// The framework's web-request module has no sender yet, so the version check sends its one plain GET
// itself over the engine's HTTP client and announces the answer with the web-request events, which it
// handles as it would the module's.
void ProcedureCheckVersion::SendVersionRequest(const std::string& url) {
    m_RequestUrl = url;
    engine::Engine* engine = engine::Engine::Current();
    if (fw::FrameworkEntry* entry = fw::FrameworkEntry::Current(); entry != nullptr && entry->GetEngine())
        engine = entry->GetEngine();
    m_Http = engine != nullptr ? engine->GetServices().http : nullptr;
    if (m_Http == nullptr || url.empty()) {
        if (fw::EventComponent* events = GameEntry::Event())
            events->Fire(
                this, fw::WebRequestFailedEvent::Create(
                          0, url,
                          url.empty() ? "no version address is configured" : "there is no HTTP client", {}));
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    m_Request = m_Http->Send(std::move(request));
}

void ProcedureCheckVersion::PollVersionRequest() {
    if (m_Request == 0 || m_Http == nullptr) return;
    engine::HttpResponse response;
    if (!m_Http->Poll(m_Request, response)) return;
    const int serial = static_cast<int>(m_Request);
    m_Request = 0;
    fw::EventComponent* events = GameEntry::Event();
    if (events == nullptr) return;
    if (response.error.empty() && response.status == 200) {
        events->Fire(this, fw::WebRequestDoneEvent::Create(serial, m_RequestUrl, response.body, {}));
    } else {
        const std::string error =
            !response.error.empty() ? response.error : "HTTP status " + std::to_string(response.status);
        events->Fire(this, fw::WebRequestFailedEvent::Create(serial, m_RequestUrl, error, {}));
    }
}

void ProcedureCheckVersion::OnWebRequestSuccess(void*, const fw::GameEventArgs& e) {
    const auto& args = static_cast<const fw::WebRequestDoneEvent&>(e);
    fw::Log::Info("Web Request Success! ");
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
    const std::string prefix = UpdatePrefixUri(m_LatestVersionInfo, app != nullptr ? app->Version() : "");
    fw::ResourceUpdater& updater = resource->Updater();
    updater.SetUpdatePrefixUri(prefix);
    fw::Log::Info("资源更新地址:" + prefix);
    if (updater.CheckVersionList(m_LatestVersionInfo.InternalResourceVersion)) {
        fw::Log::Info("进行版本资源列表更新...");
        updater.UpdateVersionList(
            m_LatestVersionInfo.VersionListLength, m_LatestVersionInfo.VersionListHashCode,
            m_LatestVersionInfo.VersionListZipLength, m_LatestVersionInfo.VersionListZipHashCode,
            [this](const std::string& downloadPath, const std::string& downloadUri) {
                fw::Log::Info("版本资源列表更新成功: " + downloadPath + " <- " + downloadUri);
                m_IsUpdateVersionListComplete = true;
            },
            [](const std::string& downloadUri, const std::string& errorMessage) {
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
    fw::Log::Error("Web Request Failure !! Url:{0}", args.WebRequestUri);
}

void ProcedureCheckVersion::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                                     float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    PollVersionRequest();
    if (m_IsUpdateVersionListComplete) {
        ChangeState<ProcedureCheckResource>(procedureOwner);
        return;
    }
    m_Wait.Tick(realElapseSeconds, ProcedureName(),
                [] { return std::vector<std::string>{"the version list"}; });
}

void ProcedureCheckVersion::OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) {
    m_Subscriptions.UnsubscribeAll();
    if (m_Request != 0 && m_Http != nullptr) m_Http->Cancel(m_Request);
    m_Request = 0;
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

} // namespace game
