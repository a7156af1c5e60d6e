/*
 * These free functions keep no state of their own: each call looks up the managers and components
 * it needs. Where a lookup gives a pointer, the step is skipped when it is null; the managers
 * returned by reference are used directly. OpenReadyCountIn and ResumeBattleInput are the two ends
 * of the ready phase: the first hands the form a callback, the second runs when that callback
 * fires or when the form did not open.
 */
#include "game/battle/BattlePhaseSteps.h"

#include <any>
#include <utility>

#include "framework/BaseComponent.h"
#include "game/battle/BattleRoleGroupBase.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/entity/BattleTimerManager.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

void OpenFightForms(const VOStageInfo& stage) {
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ChallengeStart(stage.StageMode, stage.StageId, stage.StageDifficulty);
    BattleUIManager& ui = BattleUIManager::Instance();
    ui.ShowBattleForm(true);
    ui.OpenBattleForm(stage);
}

void UpdateFightManagers(float elapse, float realElapse) {
    BattleTimerManager::Instance().Update(elapse, realElapse);
    BattleUIManager::Instance().Update(elapse, realElapse);
    BattleCommonCDManager::Instance().Update(elapse, realElapse);
}

std::vector<VONewRoleInfo> TakeFirstTeam() {
    NewRoleManager& roles = NewRoleManager::Instance();
    roles.SetCurrentTeamIndex(0);
    std::vector<VONewRoleInfo> team;
    // Empty slots are left out, so the result is packed: slots {A, empty, B} give {A, B}, and an
    // index into it is not a slot number.
    for (const std::optional<VONewRoleInfo>& slot : roles.GetCurrentTeamRoleInfoList(0))
        if (slot) team.push_back(*slot);
    return team;
}

void InitRoleGroupRoles(IBattleRoleGroup* group, const std::vector<VONewRoleInfo>& roles) {
    // The cast gives null both for a null group and for another implementation of the interface,
    // so either one is left untouched.
    if (auto* own = dynamic_cast<BattleRoleGroupBase*>(group)) own->InitRoleInfoList(roles);
}

void StopBattleRoutines() {
    if (CoroutineManager* routines = CoroutineManager::Instance()) {
        routines->StopBattleCoroutines();
        routines->StopAllRoutines();
    }
}

bool OpenReadyCountIn(std::function<void()> ready) {
    // The callback travels inside a std::any, which gives it back only under its exact type,
    // std::function<void()>.
    return UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleReadyForm, std::any(std::move(ready)))
        .has_value();
}

void ResumeBattleInput() {
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    chapterbattle::SetInput(true);
}

void RemoveStopListener(const engine::Ref<engine::TimelinePlayer>& timeline,
                        engine::TimelinePlayer::ListenerId& listener) {
    if (engine::TimelinePlayer* player = timeline.Get(); player != nullptr && listener != 0)
        player->RemoveListener(listener);
    // Zeroed even when the player is already gone, so a second call finds no listener to remove.
    listener = 0;
}

} // namespace game
