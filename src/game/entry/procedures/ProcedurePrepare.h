#pragma once
// Brings the player's saved progress to life once per start, after preload: initialises the feature
// managers in their fixed order (each loads its module of the player database or creates it), grants the
// starting pack on the very first run, applies debug data when switched on, starts the reporting API and
// the platform SDK (with a cloud restore on the first sign-in ever counted on this device), resets an
// interrupted new-player guide and, at quality above 1, opens seven heavy forms once so that their UI is
// loaded before the menu. Moves on to the change into the main-menu scene when every pre-opened form has
// opened and the SDK has reported a sign-in.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/GameEventArgs.h"
#include "game/campaign/ChapterManager.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/entry/procedures/PendingWaitReport.h"
#include "game/entry/procedures/ProcedureBase.h"
#include "game/ui/UIFormId.h"

namespace game {

class ProcedurePrepare : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "准备流程"; }

    // The procedure that follows, by its registered class name.
    static constexpr const char* NextProcedureName = "GameMain.ProcedureChangeScenePrepareToMenu";
    // The reason logged with the grants of the starting pack.
    static constexpr const char* InitialGrantReason = "初始配置发放";
    // The settings' mark of the starting pack in data folders of earlier versions; read, never written.
    static constexpr const char* IsDataInitedKey = "Setting.IsDataInited";
    static constexpr const char* LoginCountKey = "Setting.LoginCount";
    // The chapter every new player starts with, in normal difficulty.
    static constexpr int FirstChapterId = ChapterManager::FirstChapterId;
    static constexpr int FirstChapterDifficulty = 1;
    // The page the menu opens first (the main page).
    static constexpr int MenuMainPageIndex = 2;
    // Screens wider than this (width over height) get the tablet mask.
    static constexpr float WideScreenRatio = 0.6f;

    // The forms opened once at higher quality so their UI is ready, in the order they are opened.
    static const std::vector<UIFormId>& PreloadForms();

    // Grants the starting pack, adds its heroes to the current team and unlocks the first chapter, then
    // marks the pack as granted in the player's module. Does nothing when the module holds the mark;
    // grants nothing, and writes the mark, when the player already holds items or the settings hold
    // the mark of an earlier version.
    static void InitFirstRunData();
    // After the managers have started: one error line naming every module that could not be saved
    // (a data folder that refuses writes), or nothing.
    static void ReportUnsavedModules();

    ~ProcedurePrepare() override;

    // Where the platform SDK's start and the cloud download go: by default to GameEntry::SDK(). A
    // headless run that plays the publisher's platform itself puts its own steps in; an empty member
    // keeps the default.
    struct PlatformSteps {
        std::function<void(std::function<void()> signInCallback)> initSDK;
        std::function<void(bool isManual)> downAllDbData;
    };
    static void SetPlatformSteps(PlatformSteps steps);
    // Told the manager's name after each set-up step has run, in the order they run (a check of the
    // binding order; none by default).
    static void SetStepWatcher(std::function<void(std::string_view managerName)> watcher);

    bool m_IsPrepareComplete = false;
    // One entry per pre-opened form, in opening order; true once it has opened and been closed again.
    std::vector<std::pair<UIFormId, bool>> UIPreloadFlags;

    bool AllFormsPreloaded() const;
    // The pre-opened forms still loading, then the SDK sign-in until it has come.
    std::vector<std::string> WaitingFor() const override;

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    static void InitManagers();
    static void InitTestData();
    void InitSDK();
    void PreloadUIForms();
    void OnOpenUIFormSuccess(void* sender, const fw::GameEventArgs& e);
    // A pre-opened form that cannot open (its UI package is missing, say) ends the run: the start-up
    // cannot go on without it. Logged as fatal, naming the form and the reason.
    void OnOpenUIFormFailure(void* sender, const fw::GameEventArgs& e);
    GameEventSubscriptions::HandlerList Handlers();
    // The serial numbers of the pre-opened forms' opens.
    std::vector<int> m_PreloadSerials;

    // Shared with the SDK's callback, which may come after the procedure was left (a later platform
    // sign-in): then owner is null and the callback only counts.
    struct SignInState {
        int loginCount = 0;
        ProcedurePrepare* owner = nullptr;
        // The cloud save was asked for in this run already.
        bool downloaded = false;
    };
    static void HandleSignIn(SignInState& state);

    std::shared_ptr<SignInState> m_SignIn;
    GameEventSubscriptions m_Subscriptions{Handlers()};
    bool m_Failed = false;
    bool m_ReportedMissingNext = false;
    PendingWaitReport m_Wait;
};

} // namespace game
