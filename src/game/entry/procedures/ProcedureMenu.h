#pragma once
// The main menu. On entry it switches the menu-time services on (music, the once-a-second manager tick,
// the red-dot refresh, menu frame rate and quality) and opens the menu forms on the page the previous
// procedure chose. An enter-battle notification becomes a battle: the mode and stage go into the data
// node, the stage's scene configuration is loaded, and once it is in, the battle scene's name goes into
// the procedure data and the menu hands over to the change into the battle scene. When the menu form has
// opened it re-opens the daily-mission page after a daily battle, starts the guide's first battle on a
// first run, and offers to continue an interrupted road-of-trial run.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/GameEventArgs.h"
#include "framework/Variable.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/BattleModeEnum.h"
#include "game/entry/procedures/ProcedureBase.h"
#include "game/ui/ConfirmTipsFormData.h"

namespace game {

struct VOStageInfo;

class ProcedureMenu : public ProcedureBase {
public:
    std::string ProcedureName() const override { return "主页流程"; }
    bool IsRestingPlace() const override { return true; }

    static constexpr int MenuMusicId = 1001;
    static constexpr int ConfirmSoundId = 60202;
    static constexpr int CancelSoundId = 10001;
    // The guide's first battle: the chapter stage a new player starts in, and the guide that marks it done.
    static constexpr int FirstGuideStageId = 1011;
    static constexpr int FirstBattleGuideId = 8000;
    // The road-of-trial daily mission and its stage that a reconnected run continues.
    static constexpr int TrialMissionId = 10005;
    static constexpr int TrialStageId = 500001;
    static constexpr int BattleStartClickPosition = 75;
    static constexpr const char* TrialRewardReason = "试炼之路通关";

    // Set once the chosen battle's scene configuration has loaded; the next update leaves for the
    // battle scene.
    bool m_EnterBattle = false;
    // A battle entry is under way (its scene configuration is loading or has loaded).
    bool IsEnteringBattle() const { return m_EnterBattle || m_PendingEntry.has_value(); }
    // The reconnect dialog last offered, or null.
    const ConfirmTipsFormData* LastReconnectDialog() const {
        return m_ReconnectDialog ? &*m_ReconnectDialog : nullptr;
    }

protected:
    void OnEnter(fw::ProcedureFsm& procedureOwner) override;
    void OnUpdate(fw::ProcedureFsm& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureFsm& procedureOwner, bool isShutdown) override;

private:
    // A battle entry waiting for its scene configuration, with the data-node values it replaced.
    struct PendingEntry {
        int sceneConfigId = 0;
        BattleModeEnum mode = BattleModeEnum::CHAPTER;
        std::optional<fw::Variable> previousMode;
        std::optional<fw::Variable> previousStageId;
    };

    GameEventSubscriptions::HandlerList Handlers();
    void OnUINotify(void* sender, const fw::GameEventArgs& e);
    void OnSceneConfigLoadSuccess(void* sender, const fw::GameEventArgs& e);
    void OnSceneConfigLoadFailure(void* sender, const fw::GameEventArgs& e);
    void OnOpenUIFormSuccess(void* sender, const fw::GameEventArgs& e);
    // The menu form that cannot open (its UI package is missing, say) ends the run: there is no game
    // without it. Logged as fatal, naming the form and the reason.
    void OnOpenUIFormFailure(void* sender, const fw::GameEventArgs& e);

    int MenuBottomIndex() const;
    void OpenMenuForms();
    void GuideCheck();
    void ShowReconnectDialog();
    void OnReconnectConfirm();
    void OnReconnectCancel();
    static void ReportBattleStart(const VOStageInfo& stage);

    // The preparations of the six modes.
    void EnterBattle(BattleModeEnum mode);
    void PrepareChapterBattle();
    void PrepareDailyMissionBattle(BattleModeEnum mode);
    void StartEntry(BattleModeEnum mode, int stageId, int sceneConfigId, int subType);

    GameEventSubscriptions m_Subscriptions{Handlers()};
    std::optional<int> m_MenuFormSerial;
    std::optional<PendingEntry> m_PendingEntry;
    std::optional<ConfirmTipsFormData> m_ReconnectDialog;
};

} // namespace game
