/*
 * Performs the first start-up work in OnEnter, in one pass, and then idles until isGetWebTime is
 * set. The web time callback and OnUpdate share that flag: the callback raises it, and OnUpdate
 * polls it and changes to ProcedureSplash. Components that are absent are skipped, so the pass
 * runs to its end without them.
 */
#include "game/entry/procedures/ProcedureLaunch.h"

#include "engine/Screen.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/campaign/SettingManager.h"
#include "game/core/CheckDBComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/TimeStampComponent.h"
#include "game/data/GameConfigComponent.h"
#include "game/entry/LaunchPageComponent.h"
#include "game/entry/procedures/ProcedureSplash.h"
#include "game/ui/UIExtension.h"
#include "uikit/Stage.h"

namespace game {

bool ProcedureLaunch::FitWideScreen(int width, int height) {
    if (height <= 0) return false;
    // The casts keep the fraction: 1080 by 1920 gives 0.5625 and leaves the scaler alone, 1536 by
    // 2048 gives 0.75 and switches it, while integer division would give 0 for both.
    if (static_cast<float>(width) / static_cast<float>(height) <= WideScreenRatio) return false;
    if (uikit::ContentScaler* scaler = UIExtension::GetUIRootContentScaler(GameEntry::UI())) {
        scaler->SetMatchMode(uikit::ScreenMatchMode::MatchHeight);
        scaler->Apply(static_cast<float>(width), static_cast<float>(height));
    }
    fw::Log::Info("屏幕宽{0}高{1}", width, height);
    return true;
}

void ProcedureLaunch::OnEnter(fw::ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    // The start-up sets the settings several times over on its way to the menu: they are written once,
    // with the sign-in's count (ProcedurePrepare), or when the menu opens.
    if (fw::SettingComponent* setting = GameEntry::Setting()) setting->HoldSaves();
    // Cleared before the request, so a callback that runs inside GetServerTime is not overwritten.
    isGetWebTime = false;
    LaunchPageComponent* launchPage = GameEntry::LaunchPage();
    if (launchPage) launchPage->OpenFlash(true);
    if (GameConfigComponent* config = GameEntry::GameConfig()) config->InitAssetData();
    if (launchPage) launchPage->ShowLaunchPage();
    if (CheckDBComponent* checkDb = GameEntry::CheckDb()) checkDb->SettingVersion();
    SettingManager::Instance().Init();
    const engine::Screen& screen = engine::Screen::Main();
    FitWideScreen(screen.Width(), screen.Height());
    fw::Log::Info("获取网络时间");
    if (TimeStampComponent* timeStamp = GameEntry::TimeStamp()) {
        timeStamp->GetServerTime([this] { isGetWebTime = true; });
    } else {
        // With no component no callback would come, and OnUpdate would wait for good.
        isGetWebTime = true;
    }
}

void ProcedureLaunch::OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
    ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (isGetWebTime) ChangeState<ProcedureSplash>(procedureOwner);
}

} // namespace game
