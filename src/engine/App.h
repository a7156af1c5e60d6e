#pragma once
// Application facts: version, platform, network reachability, the data and content folders, the
// system language, and the requests the game makes of the application (quit, garbage collection,
// target frame rate).
#include <filesystem>
#include <string>

#include "engine/DeviceInfo.h"

namespace engine {

class App {
public:
    App(const DeviceEnvironment& env, std::filesystem::path contentRoot, std::filesystem::path dataRoot);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The newest live instance, or null.
    static App* Current();

    const std::string& Version() const { return m_Version; }
    const std::string& Platform() const { return m_Platform; }
    bool NetworkReachable() const { return m_NetworkReachable; }
    void SetNetworkReachable(bool reachable) { m_NetworkReachable = reachable; }
    // The data root (--data).
    const std::filesystem::path& PersistentDataPath() const { return m_DataRoot; }
    // {content}/StreamingAssets
    std::filesystem::path StreamingPath() const { return m_ContentRoot / "StreamingAssets"; }
    const std::filesystem::path& ContentRoot() const { return m_ContentRoot; }
    engine::SystemLanguage SystemLanguage() const { return m_Language; }
    void SetSystemLanguage(engine::SystemLanguage language) { m_Language = language; }

    // Asks the application to end; the frame loop reads the flag.
    void Quit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    // Nothing to collect here; the request is counted so tests can see it.
    void CollectGarbage() { ++m_GarbageCollections; }
    int GarbageCollections() const { return m_GarbageCollections; }
    // -1: the platform's default.
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }

private:
    std::string m_Version;
    std::string m_Platform;
    bool m_NetworkReachable;
    std::filesystem::path m_ContentRoot;
    std::filesystem::path m_DataRoot;
    engine::SystemLanguage m_Language;
    bool m_QuitRequested = false;
    int m_GarbageCollections = 0;
    int m_TargetFrameRate = -1;
    App* m_Previous = nullptr;
};

} // namespace engine
