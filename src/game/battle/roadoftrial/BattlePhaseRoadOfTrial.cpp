/*
 * Drives one road-of-trial battle as a chain of state machine phases. The data preload loads and
 * checks the scene configurations, the preload creates the heroes, and then a loop runs per layer:
 * choice, ready, guide, battle, and back to the choice until the mode reports the battle finished.
 * The phases share the mode, the enemy manager and the role group, and the forms answer through
 * callbacks guarded by a liveness token. The choice phase pauses the game and the ready phase
 * resumes it, so the two belong together. Phases change state from their updates, while callbacks
 * and listeners just set flags.
 */
#include "game/battle/roadoftrial/BattlePhaseRoadOfTrial.h"

#include <any>
#include <exception>
#include <functional>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModePhaseImpl.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/RoleTalentManager.h"
#include "game/battle/roadoftrial/BattleModeRoadOfTrial.h"
#include "game/battle/roadoftrial/ITrialBattleHost.h"
#include "game/battle/roadoftrial/VOTrialLandMonsterSelectInfo.h"
#include "game/battle/spawn/BattleEnemyManagerRoadOfTrial.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/core/ISDKCalls.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRBattleBaseRoadOfTrial.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/RoleBase.h"
#include "game/heroes/NewRoleManager.h"
#include "game/scene_art/BattleStartedResponseEventArgs.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/StarSkill.h"
#include "game/ui/TipManger.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

using chapterbattle::FindSceneObject;
using chapterbattle::SetInput;

namespace {

void HidePoison() {
    if (ScreenEffectComponent* screen = GameEntry::ScreenEffect()) screen->ShowPoisonEffect(false);
}

// Returns a copy, so it keeps the counts of the moment it was taken. The choice phase compares one
// copy from before the talent form with a second one from after it.
std::map<int, int> TalentsTaken() {
    std::map<int, int> taken;
    for (const auto& [id, info] : RoleTalentManager::Instance().GetTalentIdLibs())
        taken[id] = info.Number;
    return taken;
}

} // namespace

BattleModeBase::PhaseList CreateRoadOfTrialPhases() {
    // The machine's order; Entrance, PrePlot and Outrance are built but never entered.
    return MakePhases<BattlePhaseRoadOfTrialDataPreload, BattlePhaseRoadOfTrialPreload,
                      BattlePhaseRoadOfTrialEntrance, BattlePhaseRoadOfTrialBattleChance,
                      BattlePhaseRoadOfTrialReady, BattlePhaseRoadOfTrialGuide, BattlePhaseRoadOfTrialPrePlot,
                      BattlePhaseRoadOfTrialBattle, BattlePhaseRoadOfTrialOutrance,
                      BattlePhaseRoadOfTrialFinish>();
}

// Explicit instantiations: the members of these templates are compiled in this unit for these
// arguments, so a change to the template bodies takes effect for these phases here.
template class BattleModePhase<BattlePhaseRoadOfTrialBase, BattleModeRoadOfTrial,
                               BattleEnemyManagerRoadOfTrial>;
template class BattlePhaseTakesEnemies<BattlePhaseRoadOfTrialPhase>;

// ---------------------------------------------------------------- data preload

void BattlePhaseRoadOfTrialDataPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRoadOfTrialPhase::OnEnter(fsm);
    // Reset on entry, so that an earlier run of the phase leaves no used-up wait and no check
    // marked as done.
    m_WaitedFrames = 0;
    m_Checked = false;
    m_SceneConfigIds.clear();
    if (m_BattleModeRoadOfTrial == nullptr) return;
    m_BattleModeRoadOfTrial->InitRoleList = TakeFirstTeam();
    InitRoleGroupRoles(m_BattleRoleGroup, m_BattleModeRoadOfTrial->InitRoleList);
    m_SceneConfigIds = m_BattleModeRoadOfTrial->DifficultySceneConfigIds();
    // A configuration already in the cache is not requested again; if all are cached, the first
    // update goes straight to the check.
    for (int id : m_SceneConfigIds)
        if (m_BattleModeRoadOfTrial->FindSceneConfig(id) == nullptr)
            m_BattleModeRoadOfTrial->LoadSceneConfig(id);
}

void BattlePhaseRoadOfTrialDataPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse,
                                                 float realElapse) {
    BattlePhaseRoadOfTrialPhase::OnUpdate(fsm, elapse, realElapse);
    if (m_Checked || m_BattleModeRoadOfTrial == nullptr) return;
    // The loads answer on later frames; the data is checked once every configuration is there (or the
    // wait is over, and the check names the first one missing).
    bool loaded = true;
    for (int id : m_SceneConfigIds)
        if (m_BattleModeRoadOfTrial->FindSceneConfig(id) == nullptr) loaded = false;
    // The counter moves only while something is missing. With a limit of 3, updates 1 and 2 return
    // here and update 3 falls through to the check even though a load is still open.
    if (!loaded && ++m_WaitedFrames < LoadWaitFrames) return;
    // Set before the check, because a failed check leaves the machine in this phase: later updates
    // then stop at the top and the miss is not handled a second time.
    m_Checked = true;
    const std::string miss = m_BattleModeRoadOfTrial->CheckPreload();
    if (!miss.empty()) {
        m_BattleModeRoadOfTrial->FailPreload(miss);
        return;
    }
    ChangeState<BattlePhaseRoadOfTrialPreload>(fsm);
}

// ---------------------------------------------------------------- preload

void BattlePhaseRoadOfTrialPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRoadOfTrialPhase::OnEnter(fsm);
    // Input stays off from here through the choice and the clouds; the battle phase turns it on
    // again once the layer starts.
    SetInput(false);
    m_LoadedRoleCount = 0;
    isRolesLoaded = false;
    m_WaitTimer = 0.f;
    m_IsWaitComplete = false;
    if (m_BattleModeRoadOfTrial == nullptr) return;
    m_BattleBase = m_BattleModeRoadOfTrial->BattleConfig();
    const SaveBaseConfigInfo* common = m_BattleModeRoadOfTrial->GetSceneCommonConfig();
    if (common == nullptr) return;
    const std::vector<std::string>& born = common->playerBornPosNameList;
    // An empty list gives an empty name, which gives a null point below, so it ends in the same
    // failure as a name without a scene object.
    const std::string name =
        born.empty()
            ? std::string()
            : born[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(born.size())))];
    engine::GameObject* point = name.empty() ? nullptr : FindSceneObject(name);
    if (point == nullptr) {
        // The data check names every birth point before this; a scene changed since stops here.
        m_BattleModeRoadOfTrial->FailPreload("当前场景中找不到" + name + "!");
        return;
    }
    const engine::Vector3 at = point->GetTransform().Position();
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    stuff.SetLookAtPoint(at);
    // Showing the heroes is answered by OnShowRoleSuccess, and the wait in OnUpdate does not start
    // before that.
    if (m_BattleRoleGroup != nullptr)
        m_BattleRoleGroup->CreateRole(at, 1, m_BattleModeRoadOfTrial->InitRoleList);
    stuff.SceneModelConfig();
}

void BattlePhaseRoadOfTrialPreload::OnShowRoleSuccess(RoleBase& role) {
    role.SetActivate(true);
    // Read before the counter is raised, so it is true for one hero per entry: with three heroes
    // the counter is 0, 1 and 2 here, and just the first sees 0.
    const bool first = m_LoadedRoleCount == 0;
    ++m_LoadedRoleCount;
    isRolesLoaded = true;
    if (m_BattleModeRoadOfTrial == nullptr || !m_BattleModeRoadOfTrial->IsReConnectBattle()) return;
    // The saved talents belong to the whole battle, so they are dealt once, with the first hero.
    // Dealing them for every hero would apply them repeatedly. They go in before that hero's saved
    // health is restored.
    if (first)
        if (const ITrialBattleHost* host = ITrialBattleHost::Current())
            RoleTalentManager::Instance().DealReconnectTalent(host->GetTalentInfos());
    // A hero without a saved record keeps the health it was created with.
    if (const DBBattleRoleInfo* saved = m_BattleModeRoadOfTrial->GetBattleRoleInfo(role.RoleId()))
        role.RecoverRememberHp(saved->RoleHp, saved->RoleMaxHp);
}

void BattlePhaseRoadOfTrialPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRoadOfTrialPhase::OnUpdate(fsm, elapse, realElapse);
    // The wait counts from the first hero shown, not from the last. The loading form covers the
    // scene until the wait is over.
    if (!isRolesLoaded) return;
    m_WaitTimer += elapse;
    if (m_WaitTimer > WaitTime) m_IsWaitComplete = true;
    if (!m_IsWaitComplete) return;
    UIExtension::CloseLoadingForm(GameEntry::UI(), nullptr);
    ChangeState<BattlePhaseRoadOfTrialBattleChance>(fsm);
}

// ---------------------------------------------------------------- the choice before a layer

void BattlePhaseRoadOfTrialBattleChance::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRoadOfTrialPhase::OnEnter(fsm);
    // This phase is entered again for every layer, so both answers must be cleared; a flag left
    // from the layer before would skip this layer's choice.
    m_TalentSelectComplete = false;
    m_MonsterSelectComplete = false;
    // A new token per entry. The form callbacks hold it weakly, so a callback from an earlier
    // layer finds its token expired even though this phase object is still alive.
    m_Alive = std::make_shared<bool>(true);
    SetInput(false);
    HidePoison();
    BattleModeRoadOfTrial* mode = m_BattleModeRoadOfTrial;
    if (mode == nullptr) return;
    // Applying the look can throw on a bad setting. It is caught here and turned into the preload
    // failure, before a snapshot is saved, a form opened or the game paused.
    try {
        mode->UpdateSceneConfig();
    } catch (const std::exception& e) {
        mode->FailPreload(e.what());
        return;
    }
    // Saved before the talent form opens, so the snapshot holds the talents and health with which
    // the layer is reached, without the talent about to be taken.
    mode->UpdateDBTalentAndRoleInfo(true);
    mode->BeginLayerRecord();
    // Must be taken before the form opens: OnTalentTaken finds the new talent by its difference
    // from this copy.
    m_TalentsBefore = TalentsTaken();
    const DRBattleBaseRoadOfTrial* row = mode->BattleConfig();
    std::weak_ptr<bool> alive = m_Alive;
    // A layer without a row, or with a talent value of 0 or less, counts the talent step as done
    // and goes straight to the monster groups.
    if (row != nullptr && row->PushTowertalent() > 0) {
        // Spelled out as a std::function because std::any gives its content back only under the
        // exact type stored. The form has to cast to this same signature, and passing the bare
        // lambda would break that cast.
        const std::function<void()> taken = [this, alive] {
            if (!alive.expired()) OnTalentTaken();
        };
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::TrialLandBuffSelectForm, std::any(taken));
    } else {
        m_TalentSelectComplete = true;
        OpenMonsterSelect();
    }
    // The game stays paused while the player chooses. It is resumed in OnCloudCovered of the ready
    // phase, so a new way out of this phase needs its own resume.
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
}

// Finds the talent taken by comparing counts, since the form's callback passes no id. With {7:1,
// 9:1} before and {7:1, 9:2} now, 7 is unchanged and 9 has risen, so 9 is noted. An id absent
// before counts as new. The walk stops at the first difference in id order; if nothing differs, no
// talent is noted and the monster choice opens all the same.
void BattlePhaseRoadOfTrialBattleChance::OnTalentTaken() {
    // A second answer from the form is ignored; it would open a second monster form.
    if (m_TalentSelectComplete) return;
    for (const auto& [id, number] : TalentsTaken()) {
        const auto before = m_TalentsBefore.find(id);
        if (before == m_TalentsBefore.end() || before->second < number) {
            if (m_BattleModeRoadOfTrial != nullptr) m_BattleModeRoadOfTrial->NoteTalentTaken(id);
            break;
        }
    }
    OpenMonsterSelect();
    m_TalentSelectComplete = true;
}

void BattlePhaseRoadOfTrialBattleChance::OnMonsterChosen(const VOTrialLandMonsterSelectInfo& choice) {
    // The first choice stands. A repeated call would prepare the layer's enemies again for a group
    // perhaps different from the first.
    if (m_MonsterSelectComplete) return;
    m_MonsterSelectComplete = true;
    if (m_BattleModeRoadOfTrial != nullptr) m_BattleModeRoadOfTrial->ChooseMonsterGroup(choice);
}

void BattlePhaseRoadOfTrialBattleChance::OpenMonsterSelect() {
    std::weak_ptr<bool> alive = m_Alive;
    // As with the talent callback, this exact function type is what the form must take out of the
    // std::any.
    const std::function<void(const VOTrialLandMonsterSelectInfo&)> chosen =
        [this, alive](const VOTrialLandMonsterSelectInfo& choice) {
            if (!alive.expired()) OnMonsterChosen(choice);
        };
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::TrialLandMonsterSelectForm, std::any(chosen));
}

void BattlePhaseRoadOfTrialBattleChance::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse,
                                                  float realElapse) {
    BattlePhaseRoadOfTrialPhase::OnUpdate(fsm, elapse, realElapse);
    // Both answers are needed, and the change is made from the update rather than inside a form's
    // callback, so the phase is not left while one of its own callbacks is still running.
    if (m_TalentSelectComplete && m_MonsterSelectComplete) ChangeState<BattlePhaseRoadOfTrialReady>(fsm);
}

void BattlePhaseRoadOfTrialBattleChance::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // Expires the weak pointers held by the forms, so an answer that arrives after the phase is
    // left does nothing.
    m_Alive.reset();
    BattlePhaseRoadOfTrialPhase::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- ready and guide

void BattlePhaseRoadOfTrialReady::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRoadOfTrialTakesEnemies::OnEnter(fsm);
    m_IsLoadEnemyComplete = false;
    m_WaitTime = WaitTime;
    m_Alive = std::make_shared<bool>(true);
    if (m_BattleModeRoadOfTrial == nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    // Without the cloud form nothing would ever answer the cover: the screen counts as covered at once.
    if (!UIExtension::HasUIForm(GameEntry::UI(), UIFormId::CloudAnimForm)) {
        OnCloudCovered();
        return;
    }
    m_BattleModeRoadOfTrial->OpenCloudAni([this, alive] {
        if (!alive.expired()) OnCloudCovered();
    });
}

// Runs once the screen is covered, so the move of the heroes and the camera is hidden by the
// clouds. The special area takes the configuration's own start points, any other layer the common
// ones. Without a configuration, a name or the scene object the heroes stay where they are, and
// the rest still runs, because the phase cannot go on without the flag set below.
void BattlePhaseRoadOfTrialReady::OnCloudCovered() {
    BattleModeRoadOfTrial* mode = m_BattleModeRoadOfTrial;
    const RoadOfTrialModeSceneConfigInfo* config = mode != nullptr ? mode->SceneConfig() : nullptr;
    if (config != nullptr) {
        const std::vector<std::string>& born = mode->IsSpecialBattleArea()
                                                   ? config->baseInfo.playerBornPosNameList
                                                   : config->baseInfo.commonInfo.playerBornPosNameList;
        if (!born.empty()) {
            const std::string& name =
                born[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(born.size())))];
            if (engine::GameObject* point = FindSceneObject(name))
                if (m_BattleRoleGroup != nullptr)
                    m_BattleRoleGroup->AllRoleChangePosition(point->GetTransform().Position());
        }
    }
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
    fw::Log::Info("更新玩家位置");
    // Starts the countdown in OnUpdate; until then the phase waits for the clouds however long
    // they take.
    m_IsLoadEnemyComplete = true;
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::ClearBattle, {}));
    // Ends the pause begun by the choice phase.
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
}

void BattlePhaseRoadOfTrialReady::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRoadOfTrialTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsLoadEnemyComplete) return;
    // Counts real time, so the game's time scale does not stretch the wait. With 0.5 left and
    // frames of 0.2 it goes 0.3, 0.1, -0.1 and leaves on the third.
    m_WaitTime -= realElapse;
    if (m_WaitTime <= 0.f) ChangeState<BattlePhaseRoadOfTrialGuide>(fsm);
}

void BattlePhaseRoadOfTrialReady::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    m_Alive.reset();
    BattlePhaseRoadOfTrialTakesEnemies::OnLeave(fsm, isShutdown);
    // At a shutdown no animation is started. Otherwise the clouds open as the guide phase takes
    // over, and nothing waits for them, hence the null callback.
    if (m_BattleModeRoadOfTrial != nullptr && !isShutdown) m_BattleModeRoadOfTrial->CloseCloudAni(nullptr);
}

void BattlePhaseRoadOfTrialGuide::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRoadOfTrialTakesEnemies::OnEnter(fsm);
    // No guide runs in this mode.
    m_IsTeached = true;
}

void BattlePhaseRoadOfTrialGuide::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRoadOfTrialTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // The flag is already set on entry, so the phase lasts until its first update.
    if (m_IsTeached) ChangeState<BattlePhaseRoadOfTrialBattle>(fsm);
}

// ---------------------------------------------------------------- battle

namespace {

// Builds the delegate from the same object and method for adding and for removing, so OnLeave can
// take off what OnEnter put on without storing it. Both sides must go through this helper.
BattleDelegates::OnActiveTimeUpdate ActiveDelegate(BattlePhaseRoadOfTrialBattle* phase) {
    return BattleDelegates::OnActiveTimeUpdate::Of(phase,
                                                   &BattlePhaseRoadOfTrialBattle::OnActiveTimeUpdateAction);
}

BattleDelegates::OnEnemyNumberUpdate LayerDelegate(BattlePhaseRoadOfTrialBattle* phase) {
    return BattleDelegates::OnEnemyNumberUpdate::Of(phase,
                                                    &BattlePhaseRoadOfTrialBattle::OnTargetEnemyUpdate);
}

} // namespace

void BattlePhaseRoadOfTrialBattle::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRoadOfTrialTakesEnemies::OnEnter(fsm);
    m_waitTime = WaitTime;
    if (m_BattleModeRoadOfTrial == nullptr) return;
    const VOStageInfo stage(m_BattleModeRoadOfTrial->StageConfig());
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ChallengeStart(stage.StageMode, stage.StageId, stage.StageDifficulty);
    BattleManager& battle = BattleManager::Instance();
    // On entry the flag still tells how the last layer ended: true means this phase was left after
    // a cleared layer, so the one-time setup is skipped. It must be tested before it is cleared
    // below, or experience and skill pools would be set up anew on every layer.
    if (!m_IsLittleBattleFinish) {
        // The battle's first layer: experience, the skill pools and the battle form, kept by later layers.
        if (PropSystem* props = battle.GetPropSystem()) {
            props->InitExp();
            props->InitExpBall();
        }
        const std::vector<int> team = NewRoleManager::Instance().GetRoleIDByTeam();
        if (RoleSkillManager* skills = battle.GetSkillManager()) skills->InitSkillPool(team);
        if (StarSkill* stars = battle.GetStarSkill()) stars->InitStarSkill(team);
        BattleUIManager& ui = BattleUIManager::Instance();
        ui.ShowBattleForm(true);
        ui.OpenBattleForm(stage);
    }
    m_IsLittleBattleFinish = false;
    SetInput(true);
    FireGameEvent(this, BattleStartedResponseEventArgs::Create());
    BattleTimerManager& timers = BattleTimerManager::Instance();
    timers.AddActiveTimeUpdateAction(ActiveDelegate(this));
    // The listener is added before the first enemies are created, so no change of the target count
    // during creation is missed.
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->AddTargetEnemyUpdateListener(LayerDelegate(this));
    timers.StartActiveTimer();
    // The row is read here and not kept from an earlier phase, so the tip shows the layer about to
    // be fought.
    if (const DRBattleBaseRoadOfTrial* row = m_BattleModeRoadOfTrial->BattleConfig())
        TipManger::Instance().RoadOfTrialShowLayerTip(row->PushTowerlayers());
    timers.StartPassTime();
    if (m_BattleEnemyManager != nullptr) {
        m_BattleEnemyManager->ViewSizePointInit();
        m_BattleEnemyManager->CreateFirstGroupEnemy();
        m_BattleEnemyManager->StartCreateEnemyByFightTime();
    }
}

void BattlePhaseRoadOfTrialBattle::OnTargetEnemyUpdate(int count) {
    // Just marks the layer as cleared. OnUpdate does the leaving after a delay, so the phase is
    // not changed from inside the enemy manager's notification.
    if (count < 1 && !m_IsLittleBattleFinish) m_IsLittleBattleFinish = true;
}

void BattlePhaseRoadOfTrialBattle::OnActiveTimeUpdateAction() {
    if (m_BattleEnemyManager == nullptr) return;
    m_BattleEnemyManager->ActivationEnemy(2);
    // The number is read after the activation, so the form shows the count that includes the
    // enemies just activated.
    BattleUIManager::Instance().UpdateActiveEnemyNumber(m_BattleEnemyManager->GetActivatedEnemyNumber());
}

void BattlePhaseRoadOfTrialBattle::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRoadOfTrialTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // Tested before the cleared-layer flag: when both hold, as on the top layer, the battle ends
    // instead of offering another choice.
    if (m_BattleModeRoadOfTrial != nullptr && m_BattleModeRoadOfTrial->IsBattleFinish()) {
        ChangeState<BattlePhaseRoadOfTrialFinish>(fsm);
        return;
    }
    if (m_IsLittleBattleFinish) {
        // The fight managers keep running below during this delay. With a delay of 1 and frames of
        // 0.5 the value goes 0.5, 0, -0.5; zero is not enough, so the third frame leaves.
        m_waitTime -= elapse;
        if (m_waitTime < 0.f) {
            // Props still lying about are dropped at the last moment, so none are carried into the
            // next layer.
            if (PropSystem* props = BattleManager::Instance().GetPropSystem()) props->RemoveAllProp();
            ChangeState<BattlePhaseRoadOfTrialBattleChance>(fsm);
            return;
        }
    }
    UpdateFightManagers(elapse, realElapse);
}

void BattlePhaseRoadOfTrialBattle::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    BattlePhaseRoadOfTrialTakesEnemies::OnLeave(fsm, isShutdown);
    // The phase is entered once per layer and adds both listeners each time, so they must come off
    // here or they would pile up from layer to layer.
    BattleTimerManager::Instance().RemoveActiveTimeUpdateAction(ActiveDelegate(this));
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->RemoveTargetEnemyUpdateListener(LayerDelegate(this));
}

// ---------------------------------------------------------------- finish

void BattlePhaseRoadOfTrialFinish::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRoadOfTrialPhase::OnEnter(fsm);
    BattleManager& battle = BattleManager::Instance();
    // Music and poison are stopped before the null check, so they end even without a mode.
    battle.PlayBgMusic(false);
    battle.PlayBossWarBgMusic(false);
    if (ScreenEffectComponent* screen = GameEntry::ScreenEffect()) {
        screen->ShowPoisonEffect(false);
        screen->SetEnablePoison(false);
    }
    if (m_BattleModeRoadOfTrial == nullptr) return;
    // Must come first: the announcement and the choice of ending below use the result.
    TakeResult();
    AnnounceDailyMissionResult(this, m_StageInfo, m_BattleFinishResult);
    StartFinishSound();
    KillSequence();
    // A success opens the finish form at once. Any other result plays the camera first and opens
    // the form from its callback.
    if (m_BattleFinishResult == BattleFinishResultEnum::MISSION_SUCESS) {
        Finish();
        return;
    }
    // The defeat's camera, in unscaled time: out by 5 at half speed, in by 18, normal speed, the form.
    PlayFinishCamera(seq, {1.f, 1.f, 2.f}, {}, [this] { Finish(); });
}

// Reached directly on success and from the end of the camera sequence otherwise. Without a host or
// without gold the reward list is empty, and the form still opens.
void BattlePhaseRoadOfTrialFinish::Finish() {
    EndFinish();
    ITrialBattleHost* host = ITrialBattleHost::Current();
    std::vector<VOUIItemInfo> rewards;
    if (host != nullptr)
        if (std::optional<VOUIItemInfo> gold = host->GetRewardInfo()) rewards.push_back(*gold);
    // Works on a copy, so the phase's own stage info keeps its original reward.
    VOStageInfo stage(m_StageInfo);
    stage.ChangeReward(std::move(rewards));
    BattleUIManager::Instance().OpenFinishForm(m_BattleFinishResult, false, stage);
    // Called last: the gold was already read and handed to the form, so what the form receives
    // does not depend on what the host does here.
    if (host != nullptr) host->FinishReward();
}

} // namespace game
