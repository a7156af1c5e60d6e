/*
 * Keeps the newest App findable for the whole process: construction remembers the previous one and
 * takes its place, destruction puts that one back, so nested instances end in reverse order.
 */
#include "engine/App.h"

namespace engine {

namespace {
App* g_CurrentApp = nullptr;
}

App::App(const DeviceEnvironment& env, std::filesystem::path contentRoot, std::filesystem::path dataRoot)
    : m_Version(env.version), m_Platform(env.platform), m_NetworkReachable(env.network),
      m_ContentRoot(std::move(contentRoot)), m_DataRoot(std::move(dataRoot)), m_Language(env.language),
      m_Previous(g_CurrentApp) {
    g_CurrentApp = this;
}

App::~App() {
    if (g_CurrentApp == this) g_CurrentApp = m_Previous;
}

App* App::Current() {
    return g_CurrentApp;
}

} // namespace engine
