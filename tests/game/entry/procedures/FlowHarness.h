#pragma once
// The whole game over the compiled shipped content on a fresh data folder, run from the start scene to
// the menu and on through battles, with a few helpers to drive it as a player (or the test pilot) does.
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/DataNodeComponent.h"
#include "framework/EventComponent.h"
#include "framework/ProcedureComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/LaunchSettings.h"
#include "game/database/DBService.h"
#include "game/database/ServiceUtility.h"
#include "game/entry/TestPilot.h"
#include "game/entry/procedures/ProcedureMenu.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"
#include "support/StartupHarness.h"
#include "support/TestPaths.h"

namespace game::flowtest {

inline constexpr const char* Menu = "GameMain.ProcedureMenu";
inline constexpr const char* MenuToBattle = "GameMain.ProcedureChangeSceneMenuToBattle";
inline constexpr const char* Battle = "GameMain.ProcedureBattle";
inline constexpr const char* BattleToMenu = "GameMain.ProcedureChangeSceneBattleToMenu";
inline constexpr const char* PrepareToMenu = "GameMain.ProcedureChangeScenePrepareToMenu";

// Generous frame budgets at 60 frames a second.
inline constexpr int StartFrames = 60 * 60;
inline constexpr int ChangeFrames = 60 * 30;

inline std::string ReadSourceContent(const std::string& asset) {
    std::ifstream in(std::filesystem::path(test_paths::SourceContent()) / asset, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct FlowHarness : test::StartupHarness {
    // Called after every frame (the test pilot, when a test gives one).
    std::function<void(float)> afterFrame;

    // The save folder and key are process-wide: this run saves into its own fresh folder with the
    // shipped key, whatever an earlier test in the process left there.
    FlowHarness() { DBService::Initialise(data, LaunchSettings::Installed().DBXorKey); }
    ~FlowHarness() {
        ServiceUtility::SetDataFolder({});
        if (::testing::Test::HasFailure())
            for (const auto& line : log.Lines())
                std::cerr << engine::LogLevelName(line.level) << ": " << line.text << "\n";
    }

    // A file of the read-write resource copy, which every load prefers over the shipped content.
    void WriteResource(const std::string& asset, const std::string& text) {
        test::WriteFile(data / "resources" / asset, text);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Frames().Step();
            if (afterFrame) afterFrame(1.f / 60.f);
        }
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool RunUntilIn(const std::string& procedure, int maxFrames) {
        return RunUntil([&] { return Current() == procedure; }, maxFrames);
    }
    bool MenuIsUp() const {
        return Current() == Menu && UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MenuForm);
    }
    // Start scene to the open menu.
    bool StartToMenu() {
        LoadStartScene();
        return RunUntil([&] { return MenuIsUp(); }, StartFrames);
    }

    fw::ProcedureFsm& Machine() const { return *GameEntry::Procedure()->Machine(); }
    ProcedureMenu* MenuProcedure() const { return GameEntry::Procedure()->GetProcedure<ProcedureMenu>(); }
    template <class T> std::optional<T> Node(const char* key) const {
        return GameEntry::DataNode()->TryGetData<T>(key);
    }
    template <class T> std::optional<T> ProcedureData(const char* key) const {
        const T* value = Machine().GetDataAs<T>(key);
        return value ? std::optional<T>(*value) : std::nullopt;
    }
    // Posts a notification as the forms do (queued to the next frame).
    void Notify(UINotifyType type, std::vector<std::any> params = {}) {
        GameEntry::Event()->Fire(nullptr, UINotifyEventArgs::Create(type, params));
    }
    // Delivers a notification at once.
    void NotifyNow(UINotifyType type, std::vector<std::any> params = {}) {
        GameEntry::Event()->FireNow(nullptr, UINotifyEventArgs::Create(type, params));
    }
    int CountLogged(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& line : log.Lines())
            if (line.level == level && line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    // The error and fatal lines, from the given line of the log on.
    std::vector<std::string> ErrorLines(size_t fromLine = 0) const {
        std::vector<std::string> errors;
        const auto& lines = log.Lines();
        for (size_t i = fromLine; i < lines.size(); ++i)
            if (lines[i].level >= engine::LogLevel::Error) errors.push_back(lines[i].text);
        return errors;
    }
    size_t LogSize() const { return log.Lines().size(); }
    // The procedures entered from the first entry of `from` on, by display name.
    std::vector<std::string> EnteredFrom(const std::string& from) const {
        std::vector<std::string> all = Entered();
        auto it = std::find(all.begin(), all.end(), from);
        return std::vector<std::string>(it, all.end());
    }
};

} // namespace game::flowtest
