/*
 * Drives a runaway battle from the first data check to the finish form as a set of state machine
 * phases. A phase typically resets its flags and starts its work in OnEnter; callbacks from entity
 * loading, the timelines and the plot raise flags, and OnUpdate tests them before it calls
 * ChangeState. The mode object carries what the phases share: the data preload writes the starting
 * heroes, the preload creates them and stores the destination point, and the battle phase reads
 * the finish result to choose its next phase. Listeners and delegates that point at a phase are
 * taken off again in its OnLeave.
 */
#include "game/battle/runaway/BattlePhaseRunaway.h"

#include <any>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModePhaseImpl.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/DailyBattleConfig.h"
#include "game/battle/runaway/BattleModeRunaway.h"
#include "game/battle/runaway/BattleRunawayEntities.h"
#include "game/battle/spawn/BattleEnemyManagerRunaway.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/battle/DRBattleBaseRunaway.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleBase.h"
#include "game/scene_art/BattleStartedResponseEventArgs.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

using chapterbattle::FindSceneObject;
using chapterbattle::SetInput;

// The list only registers the phases; the running order comes from the ChangeState calls.
// Entrance, for example, goes to PrePlot and from there to Ready and Guide, although PrePlot
// stands after both here.
BattleModeBase::PhaseList CreateRunawayPhases() {
    return MakePhases<BattlePhaseRunawayDataPreload, BattlePhaseRunawayPreload, BattlePhaseRunawayEntrance,
                      BattlePhaseRunawayReady, BattlePhaseRunawayGuide, BattlePhaseRunawayPrePlot,
                      BattlePhaseRunawayBattle, BattlePhaseRunawayOutrance, BattlePhaseRunawayFinish>();
}

// These explicit instantiations emit the members of the two base templates in this translation
// unit, where the template bodies and the full mode and enemy manager types are included.
template class BattleModePhase<BattlePhaseRunawayBase, BattleModeRunaway, BattleEnemyManagerRunaway>;
template class BattlePhaseTakesEnemies<BattlePhaseRunawayPhase>;

// ---------------------------------------------------------------- data preload

void BattlePhaseRunawayDataPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    // The base call comes first, as in the other phases, because m_BattleModeRunaway is a
    // reference to the base's m_BattleMode and is tested right after it.
    BattlePhaseRunawayPhase::OnEnter(fsm);
    m_IsFailed = false;
    if (m_BattleModeRunaway == nullptr) return;
    // What the battle cannot run without is looked for before anything is shown. A miss is one error
    // line naming it and the scene, and the battle goes back to the menu: no finish form, nothing counted.
    if (std::optional<std::string> fault = m_BattleModeRunaway->DataFault()) {
        // This flag keeps OnUpdate from entering the preload while the battle is on its way back
        // to the menu. The preload uses scene objects and rows without checking them again, so it
        // must not run after a fault.
        m_IsFailed = true;
        ReportBattleFault(this, m_BattleModeRunaway, *fault);
        return;
    }
    // The heroes are stored on the mode before the role group is set up from them; the preload
    // later reads the same list to create them.
    m_BattleModeRunaway->InitRoleList = TakeFirstTeam();
    InitRoleGroupRoles(m_BattleRoleGroup, m_BattleModeRunaway->InitRoleList);
}

void BattlePhaseRunawayDataPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayPhase::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsFailed && m_BattleModeRunaway != nullptr) ChangeState<BattlePhaseRunawayPreload>(fsm);
}

// ---------------------------------------------------------------- preload

void BattlePhaseRunawayPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    // Counters and flags are cleared before the first entity is requested, since the show
    // callbacks below count from zero and a new entry must not see an earlier battle's values.
    BattlePhaseRunawayTakesEnemies::OnEnter(fsm);
    SetInput(false);
    m_LoadedRoleCount = 0;
    m_LoadedNPCEnemyCount = 0;
    isRolesLoaded = false;
    m_IsNPCEnemiesLoaded = false;
    m_NPCEnemiesCount = CrowdCount;
    m_WaitTimer = 0.f;
    m_IsWaitComplete = false;
    m_BattleBase = m_BattleModeRunaway != nullptr ? m_BattleModeRunaway->BattleConfig() : nullptr;
    m_RoleCount =
        m_BattleModeRunaway != nullptr ? static_cast<int>(m_BattleModeRunaway->InitRoleList.size()) : 0;
    const SaveBaseConfigInfo* common =
        m_BattleModeRunaway != nullptr ? m_BattleModeRunaway->GetSceneCommonConfig() : nullptr;
    // CreatePickThings and CreateBattleItems use m_BattleBase without a null test, so this return
    // has to stay ahead of them.
    if (common == nullptr || m_BattleBase == nullptr) return;
    // The data preload has checked the birth points and the crowd's point.
    const std::vector<std::string>& born = common->playerBornPosNameList;
    // One birth point is drawn per battle and shared by the camera's look-at point, the born
    // effect and the heroes. Passing the size as the upper bound relies on GetMathRandom leaving
    // that bound out: three names must give an index from 0 to 2.
    const std::string& name = born[CommonUtility::GetMathRandom(0, static_cast<int>(born.size()))];
    const engine::Vector3 at = FindSceneObject(name)->GetTransform().Position();
    BattleSceneStuffManager::Instance().SetLookAtPoint(at);
    EffectManager::Instance().AddGameEffect(BornEffectId, -1.f, at, 1.f, false);
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->CreateRole(at, 1, m_BattleModeRunaway->InitRoleList);
    // The crowd climbs out at the crowd point's children (a child may take several).
    engine::Transform& crowd = FindSceneObject(CrowdPointName)->GetTransform();
    std::vector<engine::Vector3> points;
    for (int i = 0; i < crowd.ChildCount(); ++i)
        points.push_back(crowd.Child(i)->Position());
    // Each of the 20 enemies draws its point independently, so with 4 children a child gets 5 on
    // average but may get none. The child list must not be empty, or there is no valid index to
    // draw.
    for (int i = 0; i < m_NPCEnemiesCount; ++i) {
        // A new data object is made for each enemy, so the position set below belongs to that
        // enemy alone.
        auto data = MakeEntityData<EnemyData>(CrowdMonsterId);
        data->m_BeCreateType = EnemyBeCreateType::NPC;
        data->m_BronType = EnemyBronType::CLIMBOUT;
        data->RallyType = EnemyRallyType::WALK;
        data->RallyPointName.clear();
        data->Position =
            points[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(points.size())))];
        if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->CreateSingleEnemy(data);
    }
    CreatePickThings();
    CreateBattleItems();
    CreateDestination();
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    stuff.StageTriggerConfig();
    stuff.SceneModelConfig();
    stuff.SetStyleScenesSetting();
}

// Turns each configuration row into a pick-up entity. The first cell names a child of the pick-up
// node and the second is the id: a row of "3" and "12" shows pick-up 12 at point 3. A row with
// fewer than two cells is passed over without a log line.
void BattlePhaseRunawayPreload::CreatePickThings() {
    for (const std::vector<std::string>& row : m_BattleBase->PickThingConfig()) {
        if (row.size() < 2) continue;
        engine::GameObject* point = FindSceneObject("拾取物点/" + row[0]);
        int id = 0;
        // A missing point and an id that is not a whole number share one error line, which names
        // the point. Only that row is dropped; the loop goes on with the next.
        if (point == nullptr || !BattleModeRunaway::ParsePickId(row[1], id)) {
            fw::Log::Error("场景中找不到拾取物/" + row[0] + "对象！");
            continue;
        }
        auto data = MakeEntityData<BattleRunawayPickThingData>(id);
        data->Position = point->GetTransform().Position();
        EntityExtension::ShowSceneEntity<BattleRunawayPickThing>(data, data->AssetName, "Drop");
    }
}

// Chooses one point group at random and lets the mode place items on that node's children. No
// groups is a valid setup and only logged as information, while a named group missing from the
// scene is an error.
void BattlePhaseRunawayPreload::CreateBattleItems() {
    const std::vector<std::string>& groups = m_BattleBase->DropBattleItemPointGroup();
    if (groups.empty()) {
        fw::Log::Info("本次战斗没有\u3000战斗道具");
        return;
    }
    const std::string& name =
        groups[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(groups.size())))];
    engine::GameObject* node = FindSceneObject("战斗道具点/" + name);
    if (node == nullptr) {
        fw::Log::Error("场景中找不到战斗道具点/" + name + "对象！");
        return;
    }
    m_BattleModeRunaway->CreateDropBattleItem(node->GetTransform());
}

// Puts three things at the same spot: the point kept by the mode, the visible effect and the
// destination entity. They share one position so that the place shown to the player is also the
// place stored and the place where the entity stands.
void BattlePhaseRunawayPreload::CreateDestination() {
    const RunawayModeSceneConfigInfo* config = m_BattleModeRunaway->SceneConfig();
    const std::string name = config != nullptr ? config->baseInfo.endPointName : std::string();
    // An empty name is never looked up; it takes the same error path as a name the scene does not
    // have.
    engine::GameObject* end = name.empty() ? nullptr : FindSceneObject(name);
    if (end == nullptr) {
        fw::Log::Error("场景中找不到" + name + "对象！");
        return;
    }
    const engine::Vector3 at = end->GetTransform().Position();
    m_BattleModeRunaway->SetDestinationPoint(at);
    EffectManager::Instance().AddGameEffect(DestinationEffectId, -1.f, at, 1.f, false);
    auto data = MakeEntityData<BattleRunawayDestinationData>();
    data->Position = at;
    EntityExtension::ShowSceneEntity<BattleRunawayDestinationEntity>(data, data->AssetName, "Drop");
}

void BattlePhaseRunawayPreload::OnShowRoleSuccess(RoleBase& role) {
    role.SetActivate(true);
    ++m_LoadedRoleCount;
    isRolesLoaded = true;
}

// Counts the crowd as its members appear. With 20 requested, the 20th call raises the flag that
// OnUpdate waits for.
void BattlePhaseRunawayPreload::OnShowEnemySuccess(Enemy& enemy) {
    BattlePhaseRunawayTakesEnemies::OnShowEnemySuccess(enemy);
    ++m_LoadedNPCEnemyCount;
    if (m_LoadedNPCEnemyCount >= m_NPCEnemiesCount) m_IsNPCEnemiesLoaded = true;
}

// The wait starts only once heroes and crowd have raised their flags, and must exceed one second.
// With frames of 0.4 seconds the timer reads 0.4, 0.8 and 1.2, so the third frame activates the
// crowd and moves on.
void BattlePhaseRunawayPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (!isRolesLoaded || !m_IsNPCEnemiesLoaded) return;
    m_WaitTimer += elapse;
    if (m_WaitTimer > m_WaitTime) m_IsWaitComplete = true;
    if (!m_IsWaitComplete) return;
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->ActivationEnemyAll();
    ChangeState<BattlePhaseRunawayEntrance>(fsm);
}

// ---------------------------------------------------------------- entrance

void BattlePhaseRunawayEntrance::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    // Two callbacks can end the entrance, and m_IsPlaying decides between them: with a timeline,
    // its stop listener does; without one, the closing of the loading form does.
    BattlePhaseRunawayTakesEnemies::OnEnter(fsm);
    m_IsPlaying = false;
    m_IsNeedEntranceTimeline = true;
    m_IsEntranceComplete = false;
    m_IsChangeProcedure = false;
    // The heroes stay hidden during the entrance; OnUpdate shows them again when it is complete.
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(false);
    m_EntrancePlayableDirector.Reset();
    m_StopListener = 0;
    // The data preload has checked the timeline's object.
    engine::GameObject* entrance = FindSceneObject("TimeLine/Entrance");
    engine::TimelinePlayer* player =
        entrance != nullptr ? entrance->GetComponent<engine::TimelinePlayer>() : nullptr;
    if (player != nullptr) {
        m_EntrancePlayableDirector = engine::Ref<engine::TimelinePlayer>(player);
        // Unscaled time keeps the timeline running at its own speed whatever the game's time scale
        // is.
        player->SetUpdateMode(engine::TimelinePlayer::UpdateMode::Unscaled);
        // The listener captures this phase, so its id is kept for OnLeave to remove it.
        m_StopListener = player->OnStopped([this](engine::TimelinePlayer& stopped) {
            stopped.Stop();
            m_IsEntranceComplete = true;
            stopped.GetGameObject().SetActive(false);
        });
        BattleSceneStuffManager::Instance().CameraFollowNull();
        // Set before Play and before the loading form is closed, because the closing callback
        // reads it; set later, the entrance could count as complete while the timeline still runs.
        m_IsPlaying = true;
        player->Play();
    }
    UIExtension::CloseLoadingForm(GameEntry::UI(), [this] {
        if (!m_IsPlaying) m_IsEntranceComplete = true;
    });
}

void BattlePhaseRunawayEntrance::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsEntranceComplete) return;
    if (!m_IsChangeProcedure) {
        // This guard makes showing the heroes and returning the camera to the main role happen
        // once per entry.
        m_IsChangeProcedure = true;
        if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(true);
        BattleSceneStuffManager::Instance().CameraFollowMainRole();
    }
    ChangeState<BattlePhaseRunawayPrePlot>(fsm);
}

// The stop listener goes first, so the timeline can no longer call into a phase that has been
// left. On shutdown the crowd is not cleared here; that step belongs to moving on to the plot.
void BattlePhaseRunawayEntrance::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    RemoveStopListener(m_EntrancePlayableDirector, m_StopListener);
    BattlePhaseRunawayTakesEnemies::OnLeave(fsm, isShutdown);
    // The entrance's crowd goes with it.
    if (!isShutdown && m_BattleEnemyManager != nullptr) m_BattleEnemyManager->ClearAllActiveEnemy();
}

// ---------------------------------------------------------------- plot, ready, guide

void BattlePhaseRunawayPrePlot::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRunawayTakesEnemies::OnEnter(fsm);
    m_IsPlotComplete = false;
    // The pause comes before the plot test, so it also applies when the plot is skipped.
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    const int group = m_BattleModeRunaway != nullptr ? m_BattleModeRunaway->GetStartPlotId() : 0;
    fw::SettingComponent* setting = GameEntry::Setting();
    // The key defaults to false, so the plot plays on a first run. Without a setting component it
    // plays too, but nothing records it.
    const bool used = setting != nullptr && setting->GetBool(PlotUsedKey, false);
    if (group == 0 || used) {
        m_IsPlotComplete = true;
        return;
    }
    // The key is saved only when the plot's completion callback runs, so a player who leaves
    // halfway sees the plot again next time.
    BattleUIManager::Instance().ShowPlotGroup(group, {}, [this] {
        m_IsPlotComplete = true;
        if (fw::SettingComponent* s = GameEntry::Setting()) {
            s->SetBool(PlotUsedKey, true);
            s->Save();
        }
    });
}

void BattlePhaseRunawayPrePlot::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (m_IsPlotComplete) ChangeState<BattlePhaseRunawayReady>(fsm);
}

void BattlePhaseRunawayReady::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // m_IsReadyComplete comes from the count-in base class; this phase only reacts to it.
    if (m_IsReadyComplete) ChangeState<BattlePhaseRunawayGuide>(fsm);
}

void BattlePhaseRunawayGuide::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRunawayTakesEnemies::OnEnter(fsm);
    // There is nothing to wait for in this phase: the flag is up on entry, and the first update
    // goes on to the battle. The change is left to OnUpdate, as in the other phases.
    m_IsTeached = true;
}

void BattlePhaseRunawayGuide::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (m_IsTeached) ChangeState<BattlePhaseRunawayBattle>(fsm);
}

// ---------------------------------------------------------------- battle

namespace {

// Adding and removing both build their delegate here, so the two name the same object and method
// and the removal can find what was added.
BattleDelegates::OnActiveTimeUpdate RunawayActiveDelegate(BattlePhaseRunawayBattle* phase) {
    return BattleDelegates::OnActiveTimeUpdate::Of(phase,
                                                   &BattlePhaseRunawayBattle::OnActiveTimeUpdateAction);
}

} // namespace

void BattlePhaseRunawayBattle::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRunawayTakesEnemies::OnEnter(fsm);
    FireGameEvent(this, BattleStartedResponseEventArgs::Create());
    BattleTimerManager& timers = BattleTimerManager::Instance();
    // Registered before StartActiveTimer below, so the timer's first update already reaches this
    // phase.
    timers.AddActiveTimeUpdateAction(RunawayActiveDelegate(this));
    if (ScreenClickEffectComponent* click = GameEntry::ScreenClickEffect()) click->EnableClickEffect(false);
    if (m_BattleModeRunaway == nullptr) return;
    const VOStageInfo stage(m_BattleModeRunaway->StageConfig());
    // The fight forms are opened before the timers start, and enemy creation by fight time begins
    // only after both timers run.
    OpenFightForms(stage);
    timers.StartActiveTimer();
    timers.StartPassTime();
    if (m_BattleEnemyManager != nullptr) {
        m_BattleEnemyManager->StartCreateEnemyByFightTime();
        m_BattleEnemyManager->ViewSizePointInit();
    }
}

void BattlePhaseRunawayBattle::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // A true result means the fight goes on. Once it is false the mode's result picks the route: a
    // success plays the outrance first, any other result goes straight to the finish.
    if (UpdateFight(elapse, realElapse)) return;
    if (m_BattleModeRunaway->BattleFinishResult() == BattleFinishResultEnum::MISSION_SUCESS)
        ChangeState<BattlePhaseRunawayOutrance>(fsm);
    else
        ChangeState<BattlePhaseRunawayFinish>(fsm);
}

void BattlePhaseRunawayBattle::OnActiveTimeUpdateAction() {
    // Asks for 2 enemies per active time update, which brings enemies in gradually instead of in
    // one go as the preload does with its crowd.
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->ActivationEnemy(ActiveCount);
}

void BattlePhaseRunawayBattle::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    BattlePhaseRunawayTakesEnemies::OnLeave(fsm, isShutdown);
    // Without this removal the timer manager would keep calling a phase that is no longer active.
    BattleTimerManager::Instance().RemoveActiveTimeUpdateAction(RunawayActiveDelegate(this));
}

// ---------------------------------------------------------------- outrance

void BattlePhaseRunawayOutrance::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRunawayPhase::OnEnter(fsm);
    m_IsTimeLineComplete = false;
    m_WaitTimer = 0.f;
    m_Timeline.Reset();
    m_StopListener = 0;
    // The data preload has checked both objects. An exit without a timeline player has nothing to wait for.
    engine::GameObject* exit = FindSceneObject("TimeLine/T3");
    engine::TimelinePlayer* player = exit != nullptr ? exit->GetComponent<engine::TimelinePlayer>() : nullptr;
    if (player != nullptr) {
        m_Timeline = engine::Ref<engine::TimelinePlayer>(player);
        player->SetUpdateMode(engine::TimelinePlayer::UpdateMode::Unscaled);
        // Unlike the entrance's listener, this one only raises the flag, and the timeline's object
        // stays active.
        m_StopListener = player->OnStopped([this](engine::TimelinePlayer&) { m_IsTimeLineComplete = true; });
        BattleSceneStuffManager::Instance().CameraFollowNull();
        player->Play();
    } else {
        // Only the timeline is skipped here; the three-second wait in OnUpdate still runs before
        // the finish.
        m_IsTimeLineComplete = true;
    }
    if (engine::GameObject* out = FindSceneObject("结束点/OutPoint"))
        if (PlayerSystem* squad = BattleManager::Instance().GetMainRole())
            squad->MoveToDestination(out->GetTransform().Position(), WalkSpeed);
    BattleUIManager::Instance().ShowBattleForm(false);
}

void BattlePhaseRunawayOutrance::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseRunawayPhase::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsTimeLineComplete) return;
    // The wait counts from the timeline's end, not from entering the phase, and must exceed
    // m_WaitDuration.
    m_WaitTimer += elapse;
    if (m_WaitTimer > m_WaitDuration) {
        m_WaitTimer = 0.f;
        ChangeState<BattlePhaseRunawayFinish>(fsm);
    }
}

void BattlePhaseRunawayOutrance::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // The listener captures this phase and must not outlive its stay in the machine.
    RemoveStopListener(m_Timeline, m_StopListener);
    BattlePhaseRunawayPhase::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- finish

void BattlePhaseRunawayFinish::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseRunawayPhase::OnEnter(fsm);
    m_RanCameraSequence = false;
    BattleManager& battle = BattleManager::Instance();
    // Music and the poison effect are switched off before the mode is tested, so they end even
    // without a mode.
    battle.PlayBgMusic(false);
    battle.PlayBossWarBgMusic(false);
    if (ScreenEffectComponent* screen = GameEntry::ScreenEffect()) screen->ShowPoisonEffect(false);
    if (m_BattleModeRunaway == nullptr) return;
    // The result is taken first because the announcement, the branch below and Finish work with
    // m_StageInfo and m_BattleFinishResult.
    TakeResult();
    AnnounceDailyMissionResult(this, m_StageInfo, m_BattleFinishResult);
    StartFinishSound();
    // Ends a sequence left from before, so that its callback cannot open a second form.
    KillSequence();
    // A success has already had its outrance, so the form opens at once. A defeat comes straight
    // from the battle and plays the camera first, with Finish as the sequence's last step.
    if (m_BattleFinishResult == BattleFinishResultEnum::MISSION_SUCESS) {
        Finish();
        return;
    }
    // The defeat's camera, in unscaled time: out by 5 at half speed, in by 18, normal speed, the form.
    m_RanCameraSequence = true;
    PlayFinishCamera(seq, {1.f, 1.f, 2.f}, {}, [this] { Finish(); });
}

// Both outcomes end here, a success directly and a defeat from the camera's callback. EndFinish
// runs before the form opens, and the form gets the stage as a VOStageInfo built from the daily
// mission's own stage type.
void BattlePhaseRunawayFinish::Finish() {
    EndFinish();
    BattleUIManager::Instance().OpenFinishForm(m_BattleFinishResult, false, VOStageInfo(m_StageInfo));
}

} // namespace game
