// The resource component's updatable mode: where its updater takes the HTTP client, the folders and the
// event pool from.
#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/ReferencePool.h"
#include "framework/ResourceComponent.h"
#include "framework/resource/ResourceUpdater.h"

namespace fw {

// Creates the updater on first use and returns the same one afterwards, so the HTTP client and the
// folders are looked up once, at that first call.
ResourceUpdater& ResourceComponent::Updater() {
    if (m_Updater) return *m_Updater;
    m_Updater = std::make_shared<ResourceUpdater>();
    engine::Engine* engine = nullptr;
    if (FrameworkEntry* entry = Entry(); entry != nullptr) engine = entry->GetEngine();
    // Without an entry, or with one that has no engine, the current engine supplies the HTTP
    // client.
    if (engine == nullptr) engine = engine::Engine::Current();
    if (engine != nullptr) m_Updater->SetHttpClient(engine->GetServices().http);
    if (engine::AssetDatabase* assets = Assets(); assets != nullptr)
        m_Updater->SetFolders(assets->DataRoot() / "resources", assets->ContentRoot());
    // The entry and its event component are looked up anew for each event. Without an event
    // component the arguments go straight back to the pool, as nobody else would release them.
    m_Updater->SetEventSink([this](GameEventArgs* args) {
        FrameworkEntry* entry = Entry();
        EventComponent* events = entry != nullptr ? entry->Get<EventComponent>() : nullptr;
        if (events != nullptr)
            events->Fire(this, args);
        else
            ReferencePool::Release(args);
    });
    return *m_Updater;
}

} // namespace fw
