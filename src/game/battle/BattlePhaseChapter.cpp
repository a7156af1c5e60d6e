/*
 * Prepares a chapter stage, runs its fight and settles the result, one state after another. The
 * data preload stores the hero list on the mode, the preload creates those heroes and a first
 * enemy, and later phases read the stage settings through the same mode. Callbacks from shown
 * entities, the entrance timeline and the plot set flags, which the next OnUpdate reads before it
 * calls ChangeState. The finish state has no successor here: the callback of its camera sequence
 * settles the guides and leads to the result form.
 */
#include "game/battle/BattlePhaseChapter.h"

#include <algorithm>
#include <any>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModeChapter.h"
#include "game/battle/BattleModePhaseImpl.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/spawn/BattleChestManager.h"
#include "game/battle/spawn/BattleEnemyManagerChapter.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/ChapterManager.h"
#include "game/campaign/NewGuideManager.h"
#include "game/campaign/StagePassEvent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/core/ISDKCalls.h"
#include "game/core/InputManager.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRChapterStage.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleRandEvent.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleBase.h"
#include "game/heroes/NewRoleManager.h"
#include "game/scene_art/BattleStartedResponseEventArgs.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/StarSkill.h"
#include "game/ui/UIExtension.h"

namespace game {

using chapterbattle::FindSceneObject;
using chapterbattle::SetInput;

namespace {

// After this many seconds a phase held by a content fault says once what it waits for.
constexpr float HoldLogSeconds = 10.f;

// Gives null when the component is missing, so callers test the result before they read a list or
// a count from it.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

template <class T> bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

BattleModeBase::PhaseList CreateChapterPhases() {
    // The machine's order; the teach phase is built but never entered.
    return MakePhases<BattlePhaseChapterDataPreload, BattlePhaseChapterPreload, BattlePhaseChapterEntrance,
                      BattlePhaseChapterPrePlot, BattlePhaseChapterTeach, BattlePhaseChapterReady,
                      BattlePhaseChapterGuide, BattlePhaseChapterBattle, BattlePhaseChapterFinish>();
}

// The dynamic_casts in BattleModePhase::OnEnter need the mode and the enemy manager as complete
// types, so these instantiations have to come after the includes above.
template class BattleModePhase<BattlePhaseChapterBase, BattleModeChapter, BattleEnemyManagerChapter>;
template class BattlePhaseTakesEnemies<BattlePhaseChapterPhase>;

// ---------------------------------------------------------------- data preload

std::vector<VONewRoleInfo> BattlePhaseChapterDataPreload::BuildRoleList(const VOStageInfo& stage,
                                                                        int teamIndex) {
    std::vector<VONewRoleInfo> list;
    NewRoleManager& roles = NewRoleManager::Instance();
    // Team slots are optional. An empty one is passed over, so the list can be shorter than the
    // team.
    for (const std::optional<VONewRoleInfo>& slot : roles.GetCurrentTeamRoleInfoList(teamIndex))
        if (slot) list.push_back(*slot);
    for (const std::vector<int>& row : stage.TryRole) {
        // Rows of zero or one value count as no trial hero and are skipped without a log. Any
        // other length but 6 is logged and skipped, so row[0] to row[2] exist below.
        if (row.size() <= 1) continue;
        if (row.size() != 6) {
            fw::Log::Error(
                fw::Text::Format("章节关卡表中，stageId={0} 试用角色数据长度不正确！", stage.StageId));
            continue;
        }
        // A hero the player owns is not offered as a trial, even when that hero is not in the
        // chosen team.
        if (roles.IsRoleUnLock(row[0])) continue;
        // The test covers the whole list so far, so a hero named by two rows is added once, with
        // the level and star of the first row.
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const VONewRoleInfo& r) { return r.RoleId == row[0]; });
        if (listed) continue;
        // A row that starts with 7, 20, 3 gives hero 7 at level 20 with 3 stars. The last three
        // values of the row are not read here.
        VONewRoleInfo trial(row[0]);
        trial.RoleLevel = row[1];
        trial.RoleStar = row[2];
        list.push_back(trial);
    }
    return list;
}

void BattlePhaseChapterDataPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseChapterPhase::OnEnter(fsm);
    if (m_BattleModeChapter == nullptr || m_BattleModeChapter->BattleConfig() == nullptr) return;
    // Sums the first two values of each wave and tolerates shorter ones: {10, 2}, {8} and {} give
    // 12 + 8 + 0 = 20.
    int target = 0;
    for (const std::vector<int>& wave : m_BattleModeChapter->BattleConfig()->NaturalRefresh()) {
        if (!wave.empty()) target += wave[0];
        if (wave.size() > 1) target += wave[1];
    }
    fw::Log::Info("本关目标怪物数量:" + std::to_string(target));
    // The enemy manager and the battle UI get the same total, so a change to the sum has to reach
    // both.
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->SetTargetEnemyNumber(target);
    BattleUIManager::Instance().SetTargetEnemyNumber(target);
    const VOStageInfo& stage = m_BattleModeChapter->StageConfig();
    const DRChapterStage* row = DataTableUtility::LenientRow<DRChapterStage>(stage.StageId);
    // Difficulty 2 selects team 3. Other difficulties, and a stage without a table row, select
    // team 0.
    const int teamIndex = row != nullptr && row->StageDifficulty() == 2 ? 3 : 0;
    // Stored on the manager as well as passed to BuildRoleList, because the battle phase later
    // calls GetRoleIDByTeam without an index.
    NewRoleManager::Instance().currentTeamIndex = teamIndex;
    // The preload phase passes this list to CreateRole, so it must be filled before that phase is
    // entered.
    m_BattleModeChapter->InitRoleList = BuildRoleList(stage, teamIndex);
    InitRoleGroupRoles(m_BattleRoleGroup, m_BattleModeChapter->InitRoleList);
}

void BattlePhaseChapterDataPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterPhase::OnUpdate(fsm, elapse, realElapse);
    // OnEnter has done all the work, so the phase leaves on its first update.
    ChangeState<BattlePhaseChapterPreload>(fsm);
}

// ---------------------------------------------------------------- preload

void BattlePhaseChapterPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseChapterTakesEnemies::OnEnter(fsm);
    SetInput(false);
    // The base OnEnter has already subscribed to shown entities. Resetting before anything is
    // created means that an entity shown during this method is counted and not wiped.
    m_LoadedRoleCount = 0;
    m_LoadedEnemyCount = 0;
    m_TotalInitEnemyCount = 0;
    isRolesLoaded = false;
    isEnemyLoaded = true;
    m_WaitTimer = 0.f;
    m_IsWaitComplete = false;
    m_HoldReason.clear();
    m_HoldTimer = 0.f;
    m_HoldLogged = false;
    if (m_BattleModeChapter == nullptr) return;
    const SaveBaseConfigInfo* config = m_BattleModeChapter->GetSceneCommonConfig();
    if (config == nullptr) return;
    // A missing scene object throws, and the catch turns it into m_HoldReason, which keeps
    // OnUpdate from moving on. Steps already taken are not undone: when PlayerBornPos1 is missing,
    // the heroes have already been requested.
    try {
        const std::vector<std::string>& born = config->playerBornPosNameList;
        const std::string name =
            born.empty() ? std::string() : born[engine::Random::Range(0, static_cast<int>(born.size()))];
        // An empty name list leaves the name empty and takes the same fault path as a point that
        // is not in the scene.
        engine::GameObject* point = name.empty() ? nullptr : FindSceneObject(name);
        if (point == nullptr) throw std::runtime_error("当前场景中找不到" + name + "!");
        const engine::Vector3 at = point->GetTransform().Position();
        BattleSceneStuffManager::Instance().SetLookAtPoint(at);
        if (m_BattleRoleGroup != nullptr)
            m_BattleRoleGroup->CreateRole(at, 1, m_BattleModeChapter->InitRoleList);
        if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->InitConfigBornPoint(config->bornInfoList);
        if (!config->bornInfoList.empty()) {
            engine::GameObject* start = FindSceneObject("PlayerBornPos1");
            if (start == nullptr) throw std::runtime_error("当前场景中找不到PlayerBornPos1!");
            // Set before CreateSingleEnemy, so the expected count and the cleared flag are in
            // place however soon the enemy is shown. One enemy is awaited, whatever the length of
            // bornInfoList.
            m_TotalInitEnemyCount = 1;
            isEnemyLoaded = false;
            auto data = MakeEntityData<EnemyData>(StartEnemyId);
            data->Position = start->GetTransform().Position();
            if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->CreateSingleEnemy(data);
        } else {
            fw::Log::Info("没有怪物出生点！");
            isEnemyLoaded = true;
            m_WaitTimer = 0.f;
        }
        BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
        stuff.StageTriggerConfig();
        stuff.SceneModelConfig();
        stuff.SetStyleScenesSetting();
    } catch (const std::exception& e) {
        // A content fault: the phase holds where it is.
        m_HoldReason = e.what();
        fw::Log::Error(PhaseName() + ": " + m_HoldReason);
    }
}

void BattlePhaseChapterPreload::OnShowRoleSuccess(RoleBase& role) {
    (void)role;
    if (PropSystem* props = BattleManager::Instance().GetPropSystem()) {
        props->InitExp();
        props->InitExpBall();
    }
    // The first shown hero is enough to set isRolesLoaded; the counter is not compared with the
    // number of heroes requested.
    ++m_LoadedRoleCount;
    isRolesLoaded = true;
}

void BattlePhaseChapterPreload::OnShowEnemySuccess(Enemy& enemy) {
    // The inherited handler gives the enemy to the enemy manager. Without this call the phase
    // would count an enemy that it never registered.
    BattlePhaseChapterTakesEnemies::OnShowEnemySuccess(enemy);
    ++m_LoadedEnemyCount;
    if (m_LoadedEnemyCount >= m_TotalInitEnemyCount) isEnemyLoaded = true;
}

void BattlePhaseChapterPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // A held phase returns here on each update, so the checks below are not reached and the battle
    // stays in this phase. Shown entities may still set their flags meanwhile, without effect on
    // the hold.
    if (!m_HoldReason.empty()) {
        m_HoldTimer += realElapse;
        if (!m_HoldLogged && m_HoldTimer >= HoldLogSeconds) {
            m_HoldLogged = true;
            fw::Log::Error(PhaseName() + " still waits: " + m_HoldReason);
        }
        return;
    }
    // The wait starts only when the enemy side is loaded and does not depend on the heroes.
    // Updates of 0.5 real seconds give 0.5, 1.0 and 1.5; the test is strict, so the third one
    // completes a WaitTime of 1.
    if (isEnemyLoaded) {
        m_WaitTimer += realElapse;
        if (m_WaitTimer > WaitTime) m_IsWaitComplete = true;
    }
    if (m_IsWaitComplete && isEnemyLoaded && isRolesLoaded) ChangeState<BattlePhaseChapterEntrance>(fsm);
}

// ---------------------------------------------------------------- entrance

std::string BattlePhaseChapterEntrance::SettingKey(int stageId) {
    // The key carries the stage id, so the entrance is remembered per stage: 1011 gives
    // Setting.IsCameraEntranceUsedChapter_1011.
    return fw::Text::Format("Setting.IsCameraEntranceUsedChapter_{0}", stageId);
}

// Chooses between the entrance timeline and showing the heroes at once. The timeline plays when a
// main role exists, the config lists the stage, the setting does not mark it as used and the scene
// has a player for it. Its stop listener then completes the phase; otherwise the callback of the
// closing loading form does.
void BattlePhaseChapterEntrance::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseChapterTakesEnemies::OnEnter(fsm);
    m_IsPlaying = false;
    m_IsNeedEntranceTimeline = false;
    m_IsEntranceComplete = false;
    m_IsChangeProcedure = false;
    // Hidden before the choice is made. The branch without a timeline shows the heroes again at
    // once, the other leaves that to OnUpdate.
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(false);
    m_StageId = m_BattleModeChapter != nullptr ? m_BattleModeChapter->StageConfig().StageId : 0;
    // Drops the player of an earlier entry, so a scene without the entrance object leaves the
    // reference empty.
    m_EntrancePlayableDirector.Reset();
    if (engine::GameObject* entrance = FindSceneObject("TimeLine/Entrance")) {
        if (auto* player = entrance->GetComponent<engine::TimelinePlayer>()) {
            m_EntrancePlayableDirector = engine::Ref<engine::TimelinePlayer>(player);
            // Unscaled time keeps the timeline running at its own pace when the game's time scale
            // is changed or zero.
            player->SetUpdateMode(engine::TimelinePlayer::UpdateMode::Unscaled);
            // Registered as soon as a player is found, even if the timeline is not going to play.
            // OnLeave removes it in both cases.
            m_StopListener = player->OnStopped([this](engine::TimelinePlayer& stopped) {
                m_IsEntranceComplete = true;
                stopped.GetGameObject().SetActive(false);
            });
        }
    }
    BattleManager& battle = BattleManager::Instance();
    fw::SettingComponent* setting = GameEntry::Setting();
    const GameConfigInfo* config = Config();
    const bool listed =
        config != nullptr && Contains(config->BATTLE_CHAPTER_CAMERA_ENTRANCE_STAGE_ID_LIST, m_StageId);
    const bool used = setting != nullptr && setting->GetBool(SettingKey(m_StageId), false);
    m_IsNeedEntranceTimeline = battle.GetMainRole() != nullptr && listed && !used;
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    engine::TimelinePlayer* player = m_EntrancePlayableDirector.Get();
    if (m_IsNeedEntranceTimeline && player != nullptr) {
        stuff.CameraFollowNull();
        m_IsPlaying = true;
        player->Play();
        if (setting != nullptr) {
            // Marked as used when playback starts, not when it ends, so a battle left halfway
            // through the entrance does not play it again.
            setting->SetBool(SettingKey(m_StageId), true);
            setting->Save();
        }
    } else {
        // Also covers a timeline that was wanted but has no player in the scene. With the flag
        // left set, OnUpdate would repeat the steps meant for the end of a timeline.
        m_IsNeedEntranceTimeline = false;
        if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(true);
        stuff.SetCameraProperty();
        stuff.CameraFollowMainRole();
    }
    UIExtension::CloseLoadingForm(GameEntry::UI(), [this] {
        // While the timeline plays, the closing form must not complete the phase, or the entrance
        // would be cut short.
        if (!m_IsPlaying) m_IsEntranceComplete = true;
    });
}

void BattlePhaseChapterEntrance::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsEntranceComplete) return;
    // After a timeline the heroes are still hidden and the camera still follows nothing, so both
    // are restored before the next phase starts. The second flag limits this to one run per entry.
    if (m_IsNeedEntranceTimeline && !m_IsChangeProcedure) {
        m_IsChangeProcedure = true;
        if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(true);
        BattleSceneStuffManager::Instance().CameraFollowMainRole();
    }
    ChangeState<BattlePhaseChapterPrePlot>(fsm);
}

void BattlePhaseChapterEntrance::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // The listener captures this phase, so it must not stay on the player after the phase is left.
    RemoveStopListener(m_EntrancePlayableDirector, m_StopListener);
    BattlePhaseChapterTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- plot, teach, ready, guide

void BattlePhaseChapterPrePlot::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseChapterTakesEnemies::OnEnter(fsm);
    // Cleared before the plot is requested, so a completion callback that runs at once is not
    // lost.
    m_IsPlotComplete = false;
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    // Group 0 stands for no plot and completes the phase at once; a missing mode gives 0 as well.
    const int group =
        m_BattleModeChapter != nullptr ? m_BattleModeChapter->StageConfig().StartPlotGroupID : 0;
    if (group != 0)
        BattleUIManager::Instance().ShowPlotGroup(group, {}, [this] { m_IsPlotComplete = true; });
    else
        m_IsPlotComplete = true;
}

void BattlePhaseChapterPrePlot::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (m_IsPlotComplete) ChangeState<BattlePhaseChapterReady>(fsm);
}

void BattlePhaseChapterTeach::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterPhase::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsHasTeach) ChangeState<BattlePhaseChapterReady>(fsm);
}

void BattlePhaseChapterReady::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // The flag comes from the BattlePhaseCountInReady base; this class adds only the choice of the
    // next phase.
    if (m_IsReadyComplete) ChangeState<BattlePhaseChapterGuide>(fsm);
}

void BattlePhaseChapterGuide::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseChapterPhase::OnEnter(fsm);
    m_IsGuideSpecialGuide2 = false;
    m_HasGuide = false;
    m_IsGuideComplete = false;
    NewGuideManager& guide = NewGuideManager::Instance();
    if (guide.IsEnableGuide) {
        const int stageId = m_BattleModeChapter != nullptr ? m_BattleModeChapter->StageConfig().StageId : 0;
        // On stage 1011 guide 8000 is marked complete without being executed, before guide 9999 is
        // considered.
        if (stageId == 1011 && !guide.IsComplete(8000)) guide.CompleteGuide(8000);
        if (!guide.IsComplete(9999)) {
            m_IsGuideSpecialGuide2 = true;
            m_HasGuide = true;
            guide.ExecuteGuide(9999);
        }
    }
    // With guides disabled, or with 9999 already complete, nothing is started and the first update
    // moves on to the battle.
    if (!m_HasGuide) m_IsGuideComplete = true;
}

void BattlePhaseChapterGuide::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterPhase::OnUpdate(fsm, elapse, realElapse);
    // The guide's progress is polled on each update, as the phase registers no callback with the
    // guide manager.
    if (!m_IsGuideComplete && m_IsGuideSpecialGuide2 && NewGuideManager::Instance().IsComplete(9999))
        m_IsGuideComplete = true;
    if (m_IsGuideComplete) ChangeState<BattlePhaseChapterBattle>(fsm);
}

// ---------------------------------------------------------------- battle

namespace {

// Adding and removing both go through this function, so they name the same object and method. If
// the two differed, the removal would not match what was added.
BattleDelegates::OnActiveTimeUpdate ActiveDelegate(BattlePhaseChapterBattle* phase) {
    return BattleDelegates::OnActiveTimeUpdate::Of(phase,
                                                   &BattlePhaseChapterBattle::OnActiveTimeUpdateAction);
}

} // namespace

void BattlePhaseChapterBattle::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseChapterTakesEnemies::OnEnter(fsm);
    EventIndex.clear();
    FireGameEvent(this, BattleStartedResponseEventArgs::Create());
    BattleTimerManager& timers = BattleTimerManager::Instance();
    // Registered ahead of the null check because OnLeave removes it in any case, and ahead of
    // StartActiveTimer so that the timer starts with its listener in place.
    timers.AddActiveTimeUpdateAction(ActiveDelegate(this));
    if (m_BattleModeChapter == nullptr) return;
    const VOStageInfo& stage = m_BattleModeChapter->StageConfig();
    OpenFightForms(stage);
    timers.StartActiveTimer();
    timers.StartPassTime();
    if (m_BattleEnemyManager != nullptr) {
        // Enemy creation is opened only after the fight forms are open and both timers have been
        // started.
        m_BattleEnemyManager->IsCanCreateEnemy = true;
        m_BattleEnemyManager->ViewSizePointInit();
    }
    BattleManager& battle = BattleManager::Instance();
    if (BattleRandEvent* events = battle.GetBattleRandEvent())
        events->InitRandEvent(stage.StageDifficulty == 1);
    // The skill pool and the star skill get the same ids, so both are set up for the same team.
    const std::vector<int> team = NewRoleManager::Instance().GetRoleIDByTeam();
    if (RoleSkillManager* skills = battle.GetSkillManager()) skills->InitSkillPool(team);
    if (StarSkill* stars = battle.GetStarSkill()) stars->InitStarSkill(team);
    if (BattleChestManager* chests = battle.GetChestManager()) chests->Init(stage);
}

void BattlePhaseChapterBattle::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseChapterTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // A false result ends the fight. The return after ChangeState keeps the rest of this update
    // from reporting a minute for a phase that has just been left.
    if (!UpdateFight(elapse, realElapse)) {
        ChangeState<BattlePhaseChapterFinish>(fsm);
        return;
    }
    if (m_BattleModeChapter == nullptr) return;
    const int seconds = static_cast<int>(BattleTimerManager::Instance().BattlePassedTime());
    const VOStageInfo& stage = m_BattleModeChapter->StageConfig();
    // Reports each full minute on stages up to id 1101. At 120.7 seconds the whole seconds are
    // 120, which divides by 60 and gives minute 2; at 125.4 the remainder is 5 and nothing is
    // sent.
    if (seconds >= 60 && seconds % 60 == 0 && stage.StageId <= 1101) {
        const int minute = seconds / 60;
        if (!Contains(EventIndex, minute)) {
            // Many updates fall within the same second, so the minute is noted to send its event
            // once.
            EventIndex.push_back(minute);
            if (ISDKCalls* sdk = GameEntry::SDKCalls())
                sdk->GuideEvent(
                    10013, "1",
                    fw::Text::Format("Level_{0}_{1}_{2}min", stage.ChapterIndex, stage.StageNumber, minute));
        }
    }
}

void BattlePhaseChapterBattle::OnActiveTimeUpdateAction() {
    const GameConfigInfo* config = Config();
    if (m_BattleEnemyManager == nullptr || config == nullptr) return;
    // Activation comes first, so the number handed to the UI already includes the enemies
    // activated by this call.
    m_BattleEnemyManager->ActivationEnemy(config->BATTLE_ENEMY_ACTIVE_COUNT);
    BattleUIManager::Instance().UpdateActiveEnemyNumber(m_BattleEnemyManager->GetActivatedEnemyNumber());
}

void BattlePhaseChapterBattle::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // Without this the timer would go on calling a phase that is no longer current.
    BattleTimerManager::Instance().RemoveActiveTimeUpdateAction(ActiveDelegate(this));
    EventIndex.clear();
    BattlePhaseChapterTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- finish

void BattlePhaseChapterFinish::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseChapterPhase::OnEnter(fsm);
    BattleManager& battle = BattleManager::Instance();
    // The music and the poison effect are switched off before the mode is tested, so they end even
    // when there is no mode.
    battle.PlayBgMusic(false);
    battle.PlayBossWarBgMusic(false);
    if (ScreenEffectComponent* screen = GameEntry::ScreenEffect()) screen->ShowPoisonEffect(false);
    if (m_BattleModeChapter == nullptr) return;
    // Has to stay ahead of the code below, which reads m_BattleFinishResult and m_StageInfo.
    TakeResult();
    ChapterManager& chapters = ChapterManager::Instance();
    // Only a success on a stage not yet passed is recorded. The event that follows is fired for
    // every result, and after the recording, so its listeners find the pass already entered.
    if (m_BattleFinishResult == BattleFinishResultEnum::MISSION_SUCESS &&
        !chapters.IsStagePassedByIndex(m_StageInfo.ChapterIndex, m_StageInfo.StageId))
        chapters.StagePass(m_StageInfo.StageId);
    FireGameEvent(
        this, StagePassEvent::Create(1, m_StageInfo.ChapterIndex, m_StageInfo.StageId, m_BattleFinishResult));
    BattleUIManager::Instance().ShowBattleForm(false);
    // The finish camera, in unscaled time: out by 5, in by 18, normal speed, then the wait by stage type.
    KillSequence();
    const float wait = m_StageInfo.StageType == 2 ? 4.f : 2.f;
    // Finish is handed over as the callback of the sequence, so the end plot and the result form
    // wait for the camera.
    PlayFinishCamera(seq, {1.f, 1.f, wait}, {}, [this] { Finish(); });
    NewGuideManager& guide = NewGuideManager::Instance();
    if (!guide.IsComplete(20000)) guide.ExecuteGuide(20000);
}

// The guides are settled before CheckPlot, because that call can open the finish form at once.
void BattlePhaseChapterFinish::Finish() {
    EndFinish();
    CheckGuide();
    CheckPlot();
}

void BattlePhaseChapterFinish::CheckGuide() {
    NewGuideManager& guide = NewGuideManager::Instance();
    if (!guide.IsEnableGuide) return;
    // Stage 1011 maps to guide 20000 and stage 1021 to 20005; other stages keep 0 and return. On
    // the two mapped stages a success completes the guide if it is still open, and any other
    // result calls CheckResetGuide.
    int guideId = 0;
    if (m_StageInfo.StageId == 1011) guideId = 20000;
    if (m_StageInfo.StageId == 1021) guideId = 20005;
    if (guideId == 0) return;
    if (m_BattleFinishResult != BattleFinishResultEnum::MISSION_SUCESS)
        guide.CheckResetGuide();
    else if (!guide.IsComplete(guideId))
        guide.CompleteGuide(guideId);
}

void BattlePhaseChapterFinish::CheckPlot() {
    // After a success with an end plot, the form is opened by the plot's callback. A result other
    // than success, or plot group 0, opens it directly, so each call takes just one of the two
    // ways.
    if (m_BattleFinishResult == BattleFinishResultEnum::MISSION_SUCESS && m_StageInfo.EndPlotGroupID != 0) {
        BattleUIManager::Instance().ShowPlotGroup(m_StageInfo.EndPlotGroupID, {},
                                                  [this] { OpenFinishForm(); });
        return;
    }
    OpenFinishForm();
}

void BattlePhaseChapterFinish::OpenFinishForm() {
    BattleUIManager::Instance().OpenFinishForm(m_BattleFinishResult, false, m_StageInfo);
}

} // namespace game
