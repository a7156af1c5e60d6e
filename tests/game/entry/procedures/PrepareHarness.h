#pragma once
// The start-up run into the preparation on the compiled shipped content, with the publisher's platform
// played by the test: the sign-in comes when the test says so, and cloud downloads are counted.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ProcedureComponent.h"
#include "game/core/LaunchSettings.h"
#include "game/database/DBService.h"
#include "game/database/ServiceUtility.h"
#include "game/entry/procedures/ProcedurePrepare.h"
#include "support/StartupHarness.h"

namespace game::test {

inline constexpr const char* PrepareName = "GameMain.ProcedurePrepare";

// Plays the platform side of the SDK steps for as long as it lives.
struct PlatformStub {
    std::vector<std::function<void()>> signIns;
    int downloads = 0;

    PlatformStub() {
        ProcedurePrepare::SetPlatformSteps(
            {[this](std::function<void()> callback) { signIns.push_back(std::move(callback)); },
             [this](bool isManual) { downloads += isManual ? 0 : 1; }});
    }
    ~PlatformStub() { ProcedurePrepare::SetPlatformSteps({}); }
    PlatformStub(const PlatformStub&) = delete;
    PlatformStub& operator=(const PlatformStub&) = delete;

    // A successful platform sign-in: the callback of the latest SDK start is called.
    void SignIn() {
        if (!signIns.empty()) signIns.back()();
    }
};

inline std::filesystem::path CopyOfFolder(const std::filesystem::path& folder) {
    const auto copy = FreshStartupFolder();
    std::filesystem::copy(folder, copy,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    return copy;
}

inline nlohmann::json ReadSettingsFile(const std::filesystem::path& folder) {
    std::ifstream in(folder / "settings.json");
    if (!in) return nlohmann::json::object();
    return nlohmann::json::parse(in, nullptr, false);
}

// The module files of a data folder (names without ".txt").
inline std::set<std::string> ModuleFiles(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") names.insert(entry.path().stem().string());
    return names;
}

struct PrepareRun {
    PlatformStub platform;
    StartupHarness h;

    explicit PrepareRun(std::filesystem::path folder = FreshStartupFolder(),
                        engine::DeviceEnvironment env = {})
        : h(std::move(env), std::move(folder)) {
        // The save files go to this run's folder under the installed key, whatever an earlier test of
        // the process left set.
        DBService::Initialise(h.data, LaunchSettings::Installed().DBXorKey);
        h.LoadStartScene();
    }
    ~PrepareRun() { ServiceUtility::SetDataFolder({}); }
    PrepareRun(const PrepareRun&) = delete;
    PrepareRun& operator=(const PrepareRun&) = delete;

    static ProcedurePrepare* Prepare() {
        fw::ProcedureComponent* procedures = GameEntry::Procedure();
        return procedures != nullptr ? procedures->GetProcedure<ProcedurePrepare>() : nullptr;
    }
    // Runs the start-up until the preparation has been entered (its enter has run).
    bool Enter() { return h.RunUntilIn(PrepareName, 1200); }
    // True once the preparation waits for nothing (or has already moved on).
    bool Done() const {
        ProcedurePrepare* p = Prepare();
        return h.Current() != PrepareName ||
               (p != nullptr && p->m_IsPrepareComplete && p->AllFormsPreloaded());
    }
    // Signs in and runs until the preparation waits for nothing.
    bool Finish() {
        platform.SignIn();
        return h.engine->Frames().RunUntil([&] { return Done(); }, 300);
    }
    // A copy of the data folder as it is now (the run's own folder goes when the run ends).
    std::filesystem::path KeepData() const { return CopyOfFolder(h.data); }
    std::vector<std::string> Errors() const { return h.log.TextsAt(engine::LogLevel::Error); }
    // The errors the preparation itself logged.
    std::vector<std::string> PrepareErrors() const {
        std::vector<std::string> lines;
        for (const auto& line : Errors())
            if (line.rfind("准备流程", 0) == 0) lines.push_back(line);
        return lines;
    }
};

} // namespace game::test
