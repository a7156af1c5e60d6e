/*
 * Runs the story battle as a state machine: the data preload, then for a fight its preload,
 * entrance, opening plot, ready, battle and closing plot, then a change of scene into the other
 * fight's preload, until a battle phase goes to the finish instead. Show callbacks, scene events
 * and timers mostly record progress in flags, and OnUpdate reads them and changes state. What has
 * to outlive a phase, such as the round index, car HP, collectibles and mementos, sits in the
 * BattleModeStory the phases share. A phase that fails reports once, asks for the menu and does
 * not move on.
 */
#include "game/battle/story/BattlePhaseStory.h"

#include <any>
#include <functional>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/Transform.h"
#include "framework/EntityComponent.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"
#include "framework/SceneComponent.h"
#include "framework/SoundComponent.h"
#include "framework/events/LoadSceneDependencyAssetEventArgs.h"
#include "framework/events/LoadSceneFailureEventArgs.h"
#include "framework/events/LoadSceneSuccessEventArgs.h"
#include "framework/events/UnloadSceneFailureEventArgs.h"
#include "framework/events/UnloadSceneSuccessEventArgs.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModePhaseImpl.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/spawn/BattleBattleItemManager.h"
#include "game/battle/spawn/BattleEnemyManagerStory.h"
#include "game/battle/story/BattleModeStory.h"
#include "game/battle/story/BattleRoleGroupStory.h"
#include "game/battle/ui/BattleStoryForm.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/AssetUtility.h"
#include "game/core/CoroutineManager.h"
#include "game/core/FlyTextComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameTimer.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/data/sceneconfig/SceneConfigLoadFailureEventArgs.h"
#include "game/data/sceneconfig/SceneConfigLoadSuccessEventArgs.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleStoryGuardCarEntity.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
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

// Null without a configuration component, so callers test the result: the activation ticks then do
// nothing and the search battle takes an interval of 0.
const GameConfigInfo* Config() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config ? config->GameConfigInfo() : nullptr;
}

// The sub-mode travels inside a std::any, so the reader has to cast it back to exactly
// BattleStoryFormData.
void OpenStoryForm(int storyMode) {
    BattleStoryFormData data;
    data.StoryMode = storyMode;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleStoryForm, std::any(data));
}

// The mode's form pointer is dropped even when no form was open or there is no UI, so the mode
// cannot go on using a form that has been closed.
void CloseStoryForm(BattleModeStory* mode) {
    if (fw::UIComponent* ui = GameEntry::UI())
        if (UIExtension::HasUIForm(ui, UIFormId::BattleStoryForm))
            UIExtension::CloseUIForm(ui, UIFormId::BattleStoryForm);
    if (mode != nullptr) mode->OnStoryFormClosed();
}

// The scene object a born or car point names, chosen at random.
engine::GameObject* RandomPoint(const std::vector<std::string>& names, std::string& chosen) {
    // An empty list leaves chosen untouched, so the caller's error line then shows no object name.
    if (names.empty()) return nullptr;
    // The size itself is passed as the upper bound, which relies on GetMathRandom excluding it:
    // three names need an index of 0 to 2. The name is stored before the lookup so that a caller
    // can report which object was not found.
    chosen = names[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(names.size())))];
    return FindSceneObject(chosen);
}

void InitSceneStuff(const SaveBaseConfigInfo& common) {
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    // Init comes first because it is the one call given the configuration; the calls after it take
    // no argument and work from what the manager holds.
    stuff.Init(common);
    stuff.StageTriggerConfig();
    stuff.SceneModelConfig();
    stuff.SetStyleScenesSetting();
    stuff.SetCameraProperty();
    stuff.SceneBaseSetting();
}

} // namespace

// The same phase objects are entered again in later rounds, so a field that OnEnter does not reset
// keeps its value from the previous visit. A new phase type must be listed here before ChangeState
// can reach it.
BattleModeBase::PhaseList CreateStoryPhases() {
    return MakePhases<BattlePhaseStoryDataPreload, BattlePhaseStoryGuardToSearch,
                      BattlePhaseStorySearchToGuard, BattlePhaseStoryFinish, BattlePhaseStoryGuardPreload,
                      BattlePhaseStoryGuardEntrance, BattlePhaseStoryGuardPrePlot, BattlePhaseStoryGuardReady,
                      BattlePhaseStoryGuardBattle, BattlePhaseStoryGuardNextPlot,
                      BattlePhaseStorySearchPreload, BattlePhaseStorySearchEntrance,
                      BattlePhaseStorySearchPrePlot, BattlePhaseStorySearchReady,
                      BattlePhaseStorySearchBattle, BattlePhaseStorySearchNextPlot>();
}

// These explicit instantiations emit the template members here, where the Impl header with their
// definitions is included.
template class BattleModePhase<BattlePhaseStoryBase, BattleModeStory, BattleEnemyManagerStory>;
template class BattlePhaseTakesEnemies<BattlePhaseStoryPhase>;

// The flag is cleared before the rest of the entry, so a fault from an earlier visit does not
// block this one, while a Fail later in a derived OnEnter stays in force.
void BattlePhaseStoryPhase::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    m_IsFailed = false;
    ModePhase::OnEnter(fsm);
}

// Keeps the first fault of a visit: later calls return at once, so one error line and one menu
// request go out. It neither changes state nor throws, so the caller has to return by itself, and
// the OnUpdate of the preloads and scene changes tests m_IsFailed to hold the phase still.
void BattlePhaseStoryPhase::Fail(const std::string& fault) {
    if (m_IsFailed) return;
    m_IsFailed = true;
    fw::Log::Error(fault);
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::BackToMenu, {}));
}

// ---------------------------------------------------------------- data preload

BattlePhaseStoryDataPreload::BattlePhaseStoryDataPreload()
    : m_Subscriptions({
          {SceneConfigLoadSuccessEventArgs::EventId(),
           fw::EventHandler::Of(this, &BattlePhaseStoryDataPreload::OnSceneConfigLoadSuccess)},
          {SceneConfigLoadFailureEventArgs::EventId(),
           fw::EventHandler::Of(this, &BattlePhaseStoryDataPreload::OnSceneConfigLoadFailure)},
      }) {}

// Ends in one of three ways: the search configuration is already held, the stage or guard data is
// faulty, or a load is requested and the phase waits for its event. OnUpdate does the moving on in
// each case.
void BattlePhaseStoryDataPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryPhase::OnEnter(fsm);
    m_IsSceneConfigLoaded = false;
    if (m_BattleModeStory == nullptr) return;
    // The two teams: guard 1, search 2.
    if (BattleRoleGroupStory* group = m_BattleModeStory->StoryRoleGroup())
        group->InitRoleInfoList(m_BattleModeStory->Team(1), m_BattleModeStory->Team(2));
    const VODailyMissionStageInfo& stage = m_BattleModeStory->StageConfig();
    // A configuration the mode already holds needs no request, and nothing is subscribed.
    // DataFault still runs in OnUpdate before the phase is left.
    if (m_BattleModeStory->SearchSceneConfig() != nullptr) {
        m_IsSceneConfigLoaded = true;
        return;
    }
    // A fault found by InitData ends the preload here, before a load is requested for a stage that
    // cannot be played.
    if (!m_BattleModeStory->ConfigFault().empty()) {
        Fail(m_BattleModeStory->ConfigFault());
        return;
    }
    // Subscribed before the request, so a load that completes inside the call still reaches the
    // handlers.
    m_Subscriptions.SubscribeAll();
    m_BattleModeStory->RequestSearchSceneConfig(stage.SceneConfigIdList[1]);
    // RequestSearchSceneConfig is virtual and may set the configuration directly without an event;
    // this check picks that case up.
    if (m_BattleModeStory->SearchSceneConfig() != nullptr) m_IsSceneConfigLoaded = true;
}

void BattlePhaseStoryDataPreload::OnSceneConfigLoadSuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const SceneConfigLoadSuccessEventArgs&>(e);
    // The event is shared with other battle modes and with the guard configuration, so both the
    // mode and sub type 2 (search) must match.
    if (args.BattleMode() != BattleModeEnum::STORY || args.SubType() != 2 || m_BattleModeStory == nullptr)
        return;
    SceneConfigComponent* configs = GameEntry::SceneConfig();
    if (configs == nullptr) return;
    // The lookup may throw; catching it here turns the exception into a reported fault instead of
    // letting it escape through the event dispatch.
    try {
        m_BattleModeStory->SetSearchSceneConfig(configs->GetStorySearchModeSceneConfig(args.SceneConfigId()));
        m_IsSceneConfigLoaded = true;
    } catch (const std::exception& ex) {
        Fail(ex.what());
    }
}

void BattlePhaseStoryDataPreload::OnSceneConfigLoadFailure(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const SceneConfigLoadFailureEventArgs&>(e);
    // Once the configuration is in, a late failure no longer matters and must not send a playable
    // battle back to the menu.
    if (m_BattleModeStory == nullptr || m_IsSceneConfigLoaded) return;
    const VODailyMissionStageInfo& stage = m_BattleModeStory->StageConfig();
    // The failure is matched by configuration id, so loads that belong to others are ignored. The
    // size test guards the read of index 1.
    if (stage.SceneConfigIdList.size() < 2 || args.SceneConfigId() != stage.SceneConfigIdList[1]) return;
    Fail(fw::Text::Format("剧情副本: 寻物模式的场景配置{0}加载失败! {1}", args.SceneConfigId(),
                          args.ErrorMessage()));
}

void BattlePhaseStoryDataPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryPhase::OnUpdate(fsm, elapse, realElapse);
    if (m_IsFailed || !m_IsSceneConfigLoaded || m_BattleModeStory == nullptr) return;
    // Checked at the last moment, when the search configuration is in and can be tested together
    // with the rest. After a fault m_IsFailed stops the next frame from checking again.
    if (std::optional<std::string> fault = m_BattleModeStory->DataFault()) {
        Fail(*fault);
        return;
    }
    ChangeState<BattlePhaseStoryGuardPreload>(fsm);
}

void BattlePhaseStoryDataPreload::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // The handlers are bound to this phase object, so they must not stay subscribed after it is
    // left.
    m_Subscriptions.UnsubscribeAll();
    BattlePhaseStoryPhase::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- guard preload

void BattlePhaseStoryGuardPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryFightPhase::OnEnter(fsm);
    SetInput(false);
    BattleModeStory* mode = m_BattleModeStory;
    if (mode == nullptr) return;
    // Has to come before the row is read: the index starts at 0, for which GetCurrentBattleConfig
    // answers null, and the first entry makes it 1. The search fight that follows does not advance
    // it, so both fights of a round read the same row.
    mode->AddRoundIndex();
    // Counters and flags go back to zero before anything is shown, since the phase is entered
    // again every round and old counts would end the wait too early.
    m_LoadedEnemyCount = m_LoadedRoleCount = 0;
    isRolesLoaded = isEnemyLoaded = false;
    m_BattleBase = mode->GetCurrentBattleConfig();
    const SaveGuardModeBaseInfo* guard = mode->GuardSceneConfig();
    if (m_BattleBase == nullptr || guard == nullptr) {
        Fail(fw::Text::Format("战斗配置表BattleBaseStory中找不到第{0}轮的战斗配置!", mode->RoundIndex()));
        return;
    }
    const ListListInt& waves = m_BattleBase->NaturalRefresh();
    // Entries 0 and 1 of a wave are its normal and elite counts. A first wave starting 3, 1 gives
    // 4 enemies to wait for; a wave with fewer than two entries gives 0.
    m_InitEnemyCount = !waves.empty() && waves[0].size() > 1 ? waves[0][0] + waves[0][1] : 0;
    // From the second round on, the change of scene has cleared these managers, so they are set up
    // again before the born points, the target and the squad are handed over.
    mode->InitSubModeManagers();
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->InitConfigBornPoint(guard->commonInfo.bornInfoList);
    // The target covers all waves of the round, not just the one created here: waves starting 3, 1
    // and 2, 0 add up to 6. Waves with fewer than two entries add nothing. The guard battle counts
    // as won when the enemy manager's number falls below 1.
    int target = 0;
    for (const std::vector<int>& wave : waves)
        if (wave.size() > 1) target += wave[0] + wave[1];
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->SetTargetEnemyNumber(target);
    mode->CurRoundTargetEnemyNumber = target;
    mode->CurRoundKilledEnemyNumber = 0;
    InitSceneStuff(guard->commonInfo);
    std::string name;
    engine::GameObject* born = RandomPoint(guard->commonInfo.playerBornPosNameList, name);
    if (born == nullptr) {
        Fail("当前场景中找不到" + name + "!");
        return;
    }
    // The car's point is drawn separately from the squad's, from its own list of names.
    std::string carName;
    engine::GameObject* carPoint = RandomPoint(guard->CarShowPointNameList, carName);
    if (carPoint == nullptr) {
        Fail("当前场景中找不到" + carName + "!");
        return;
    }
    const engine::Vector3 at = born->GetTransform().Position();
    BattleSceneStuffManager::Instance().SetLookAtPoint(at);
    // Hero loads are reported through OnShowRoleSuccess, so the counters it advances must already
    // have been reset.
    mode->ShowSquad(at);
    // A first wave that asks for no enemy has none to wait for.
    if (m_InitEnemyCount <= 0) isEnemyLoaded = true;
    CreateFirstWave();
    // The car is built with its current HP beside the maximum, so damage from earlier rounds is
    // still there: 40 left of 100 starts the next round at 40.
    auto car = MakeEntityData<BattleStoryGuardCarEntityData>(mode->CurrentCarHp, mode->CarMaxHp);
    car->Position = carPoint->GetTransform().Position();
    // The position is kept in the mode because this phase's local point is gone once the fight
    // runs.
    mode->SetCarPosition(car->Position);
    EntityExtension::ShowGuardCarEntity(car);
}

// Puts out the first wave before the fight starts, so the preload can wait until its enemies have
// loaded. Normal and elite enemies go through the same lambda with their own counts and libraries,
// and share one born group.
void BattlePhaseStoryGuardPreload::CreateFirstWave() {
    const SaveGuardModeBaseInfo* guard = m_BattleModeStory->GuardSceneConfig();
    const std::vector<int>& wave = m_BattleBase->NaturalRefresh()[0];
    // Entry 6 of the wave selects the born group; a wave with fewer than seven entries falls back
    // to 0.
    const std::string group = guard->BornGroupNameOf(wave.size() > 6 ? wave[6] : 0);
    auto create = [&](int count, const ListListListInt& libs) {
        if (count <= 0 || libs.empty() || m_BattleEnemyManager == nullptr) return;
        const SaveMonsterBornInfo* record = nullptr;
        for (const SaveMonsterBornInfo& info : guard->commonInfo.bornInfoList)
            if (info.bornGroupName == group) {
                // The first record with the group's name is used, so a second record of the same
                // name has no effect here.
                record = &info;
                break;
            }
        if (record == nullptr) {
            fw::Log::Error("不存在这个出生点：" + group);
            return;
        }
        // The weighted draw is made once per call, not once per enemy: a count of 3 asks for three
        // enemies with the same drawn id. Library 0 belongs to wave 0.
        auto data = MakeEntityData<EnemyData>(CommonUtility::GetWeightID(libs[0]));
        data->Rotation = engine::Quaternion::Identity();
        data->Scale = engine::Vector3(1.f, 1.f, 1.f);
        data->m_BronType = record->bornType;
        data->RallyPointName = record->rallyPointName;
        data->RallyType = record->rallyType;
        m_BattleEnemyManager->CreateEnemyByGroup(record->bornGroupName, count, data);
    };
    create(wave.size() > 0 ? wave[0] : 0, m_BattleBase->NaturalRefreshLibNormal());
    create(wave.size() > 1 ? wave[1] : 0, m_BattleBase->NaturalRefreshLibElite());
}

void BattlePhaseStoryGuardPreload::OnShowRoleSuccess(RoleBase& role) {
    role.SetActivate(true);
    // The comparison is at-least, so a further hero shown after the count is reached leaves the
    // flag set.
    if (++m_LoadedRoleCount >= m_GuardRoleCount) isRolesLoaded = true;
}

void BattlePhaseStoryGuardPreload::OnShowEnemySuccess(Enemy& enemy) {
    // The base class handles the enemy first; the count below serves the preload's wait alone.
    BattlePhaseStoryFightPhase::OnShowEnemySuccess(enemy);
    if (++m_LoadedEnemyCount >= m_InitEnemyCount) isEnemyLoaded = true;
}

void BattlePhaseStoryGuardPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryFightPhase::OnUpdate(fsm, elapse, realElapse);
    // Heroes and first-wave enemies must both be in. The car is not waited for. A failed preload
    // stays here, even if objects shown before the fault finish loading.
    if (!m_IsFailed && isRolesLoaded && isEnemyLoaded) ChangeState<BattlePhaseStoryGuardEntrance>(fsm);
}

// ---------------------------------------------------------------- search preload

void BattlePhaseStorySearchPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryFightPhase::OnEnter(fsm);
    SetInput(false);
    BattleModeStory* mode = m_BattleModeStory;
    if (mode == nullptr) return;
    // AddRoundIndex is not called here: the search fight belongs to the round its guard fight
    // opened. The managers were cleared by the change of scene and are set up anew for this scene.
    mode->InitSubModeManagers();
    const SaveSearchModeSceneConfigInfo* search = mode->SearchSceneConfig();
    if (search == nullptr) {
        Fail("剧情副本: 寻物模式的场景配置没有加载!");
        return;
    }
    InitSceneStuff(search->commonInfo);
    // Reset before ShowSquad, whose heroes are counted in OnShowRoleSuccess.
    m_LoadedRoleCount = 0;
    isRolesLoaded = false;
    std::string name;
    engine::GameObject* born = RandomPoint(search->commonInfo.playerBornPosNameList, name);
    if (born == nullptr) {
        Fail("当前场景中找不到角色出生点" + name + "!");
        return;
    }
    const engine::Vector3 at = born->GetTransform().Position();
    BattleSceneStuffManager::Instance().SetLookAtPoint(at);
    mode->ShowSquad(at);
    // The round's first collectible is put out here, which is why the search battle starts
    // CurRoundCollectionCreateNum at 1 and not at 0.
    mode->CreateCollectionEntity();
}

void BattlePhaseStorySearchPreload::OnShowRoleSuccess(RoleBase& role) {
    role.SetActivate(true);
    if (++m_LoadedRoleCount >= m_SearchRoleCount) isRolesLoaded = true;
}

void BattlePhaseStorySearchPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryFightPhase::OnUpdate(fsm, elapse, realElapse);
    // Only the heroes are waited for: the collectible has no flag, and patrols are first created
    // during the battle.
    if (!m_IsFailed && isRolesLoaded) ChangeState<BattlePhaseStorySearchEntrance>(fsm);
}

// ---------------------------------------------------------------- entrance, plots, ready

void BattlePhaseStoryEntrance::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryFightPhase::OnEnter(fsm);
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(true);
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
    // The wait starts from zero on each visit, since the same object serves every round.
    m_WaitTime = 0.f;
}

void BattlePhaseStoryEntrance::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryFightPhase::OnUpdate(fsm, elapse, realElapse);
    m_WaitTime += elapse;
    // The shared wait ends in MoveOn, which the guard and search classes each point at their own
    // opening plot.
    if (m_WaitTime > WAIT_DURATION) MoveOn(fsm);
}

void BattlePhaseStoryGuardEntrance::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStoryGuardPrePlot>(fsm);
}
void BattlePhaseStorySearchEntrance::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStorySearchPrePlot>(fsm);
}

// Serves the opening and the closing plots alike, told apart by m_IsEnd. The completion callback
// just raises a flag, and OnUpdate makes the change of state, so a plot that ends at once does not
// change state in the middle of OnEnter.
void BattlePhaseStoryPlot::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryFightPhase::OnEnter(fsm);
    m_IsPlotComplete = false;
    // Ties the callback to this visit. Replacing or resetting the token expires the old one, so a
    // callback that arrives late cannot mark the plot of a later round as complete.
    m_Alive = std::make_shared<bool>(true);
    // The loading form stays up through the preload and entrance and closes with the opening plot.
    // A closing plot follows a fight, so it has none to close.
    if (!m_IsEnd) UIExtension::CloseLoadingForm(GameEntry::UI(), {});
    if (m_BattleModeStory == nullptr) return;
    const std::vector<int> speakers = m_BattleModeStory->GetPlotRoleIdList();
    const int group = m_IsEnd ? m_BattleModeStory->GetEndPlotId() : m_BattleModeStory->GetStartPlotId();
    // An id of 0 or less means there is no plot here; the phase counts as complete and moves on at
    // its next update. It is not added to the played plots.
    if (group <= 0) {
        m_IsPlotComplete = true;
        return;
    }
    m_BattleModeStory->CountPlot(group);
    std::weak_ptr<bool> alive = m_Alive;
    m_BattleModeStory->ShowPlotGroup(group, speakers, [this, alive] {
        if (!alive.expired()) m_IsPlotComplete = true;
    });
}

void BattlePhaseStoryPlot::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryFightPhase::OnUpdate(fsm, elapse, realElapse);
    if (m_IsPlotComplete) MoveOn(fsm);
}

void BattlePhaseStoryPlot::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // Dropped before the base leaves, so a callback set off from here on does nothing.
    m_Alive.reset();
    BattlePhaseStoryFightPhase::OnLeave(fsm, isShutdown);
}

void BattlePhaseStoryGuardPrePlot::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStoryGuardReady>(fsm);
}
void BattlePhaseStorySearchPrePlot::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStorySearchReady>(fsm);
}
// After the guard fight's closing plot the same round continues with the search scene.
void BattlePhaseStoryGuardNextPlot::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStoryGuardToSearch>(fsm);
}
// Reached when a search timed out with rounds left; the scene changes back, and the guard preload
// opens the next round.
void BattlePhaseStorySearchNextPlot::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStorySearchToGuard>(fsm);
}

void BattlePhaseStoryReady::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryFightPhase::OnUpdate(fsm, elapse, realElapse);
    // The ready wait is shared; MoveOn and ShowTip are the parts the guard and search classes fill
    // in.
    if (m_IsReadyComplete) MoveOn(fsm);
}

void BattlePhaseStoryGuardReady::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStoryGuardBattle>(fsm);
}
void BattlePhaseStoryGuardReady::ShowTip() {
    TipManger::Instance().StartGuard();
}
void BattlePhaseStorySearchReady::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStorySearchBattle>(fsm);
}
void BattlePhaseStorySearchReady::ShowTip() {
    TipManger::Instance().StartCollection();
}

// ---------------------------------------------------------------- guard battle

namespace {

// Each fight fills the skill pool and the star skills with the team now in play (the guard's or the
// search's): without them the heroes would never attack, and no fight could be won.
void StartTeamSkills() {
    BattleManager& battle = BattleManager::Instance();
    const std::vector<int> team = NewRoleManager::Instance().GetRoleIDByTeam();
    if (RoleSkillManager* skills = battle.GetSkillManager()) skills->InitSkillPool(team);
    if (StarSkill* stars = battle.GetStarSkill()) stars->InitStarSkill(team);
}

// Built through one helper so that OnEnter and OnLeave name the same object and method; a removal
// with a different pair would leave the tick registered.
BattleDelegates::OnActiveTimeUpdate GuardActiveDelegate(BattlePhaseStoryGuardBattle* phase) {
    return BattleDelegates::OnActiveTimeUpdate::Of(phase,
                                                   &BattlePhaseStoryGuardBattle::OnActiveTimeUpdateAction);
}

BattleDelegates::OnRefreshTimeUpdate SearchTickDelegate(BattlePhaseStorySearchBattle* phase) {
    return BattleDelegates::OnRefreshTimeUpdate::Of(phase,
                                                    &BattlePhaseStorySearchBattle::OnTimerIntervalUpdate);
}

} // namespace

void BattlePhaseStoryGuardBattle::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryFightPhase::OnEnter(fsm);
    m_WaitTimer = 0.f;
    // Cleared along with the wait timer, or the win of the last round would carry over and end
    // this fight after the wait.
    isGuardSuccess = false;
    FireGameEvent(this, BattleStartedResponseEventArgs::Create());
    BattleTimerManager& timers = BattleTimerManager::Instance();
    // Registered before the active timer starts, so its first tick is not missed. OnLeave removes
    // it.
    timers.AddActiveTimeUpdateAction(GuardActiveDelegate(this));
    if (ScreenClickEffectComponent* click = GameEntry::ScreenClickEffect()) click->EnableClickEffect(false);
    if (m_BattleModeStory == nullptr) return;
    BattleUIManager& ui = BattleUIManager::Instance();
    ui.ShowBattleForm(true);
    ui.OpenBattleForm(VOStageInfo(m_BattleModeStory->StageConfig()));
    OpenStoryForm(BattleStoryFormData::Guard);
    if (m_BattleEnemyManager != nullptr) {
        // The enemies of the first wave have stood in the scene since the preload; they are
        // activated before creation by fight time is started.
        m_BattleEnemyManager->ActivationEnemyAll();
        m_BattleEnemyManager->StartCreateEnemyByFightTime();
    }
    timers.StartActiveTimer();
    timers.StartPassTime();
    StartTeamSkills();
    // The item manager is made anew from this round's row and lives until OnLeave. Without a row
    // there is none, so the pointer must be tested before use.
    if (const DRBattleBaseStory* row = m_BattleModeStory->GetCurrentBattleConfig())
        m_BattleItemManager =
            std::make_unique<BattleBattleItemManager>(row->DropBattleItemLib(), row->DropBattleItemRate());
}

void BattlePhaseStoryGuardBattle::OnActiveTimeUpdateAction() {
    const GameConfigInfo* config = Config();
    if (m_BattleEnemyManager != nullptr && config != nullptr)
        m_BattleEnemyManager->ActivationEnemy(config->BATTLE_ENEMY_ACTIVE_COUNT);
}

// The order decides who wins a tie. If the last enemy and the car fall in the same frame, the win
// flag is set, but the car test then finishes the battle as a failure and the finish check returns
// before the wait after the win is looked at.
void BattlePhaseStoryGuardBattle::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryFightPhase::OnUpdate(fsm, elapse, realElapse);
    if (m_BattleModeStory == nullptr) return;
    BattleTimerManager::Instance().Update(elapse, realElapse);
    BattleCommonCDManager::Instance().Update(elapse, realElapse);
    // The number was set to the round's total in the preload. The flag keeps the tip and the win
    // from being repeated in each frame of the wait.
    if (m_BattleEnemyManager != nullptr && m_BattleEnemyManager->TargetEnemyNumber() < 1 && !isGuardSuccess) {
        TipManger::Instance().GuardSuccess();
        isGuardSuccess = true;
    }
    // A car destroyed during the wait after the win still fails the battle.
    if (m_BattleModeStory->CurrentCarHp < 1 && !m_BattleModeStory->IsBattleFinish()) {
        // Reached once, since the condition also asks that the battle is not finished yet and
        // BattleFinish is called right below.
        TipManger::Instance().StoryGuardCarFail();
        m_BattleModeStory->BattleFinish(BattleFinishResultEnum::MISSION_FAILURE);
    }
    // Also catches a finish set outside this phase, such as the loss of every hero. Returning here
    // keeps a second change of state from being asked for in the same frame.
    if (m_BattleModeStory->IsBattleFinish()) {
        ChangeState<BattlePhaseStoryFinish>(fsm);
        return;
    }
    // The win holds the fight for a short wait before the plot, during which the checks above
    // still run.
    if (isGuardSuccess) {
        m_WaitTimer += elapse;
        if (m_WaitTimer > WAIT_DURATION) {
            m_WaitTimer = 0.f;
            ChangeState<BattlePhaseStoryGuardNextPlot>(fsm);
        }
    }
}

void BattlePhaseStoryGuardBattle::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    if (m_BattleItemManager) m_BattleItemManager->Clear();
    // Cleared first and then released, so nothing of this round's drops is left when the next
    // guard fight makes its own manager.
    m_BattleItemManager.reset();
    BattleTimerManager::Instance().RemoveActiveTimeUpdateAction(GuardActiveDelegate(this));
    // The index moves on at the end of a fight, guard and search alike, so the closing plot that
    // follows already sees the new value.
    if (m_BattleModeStory != nullptr) m_BattleModeStory->AddPhaseIndex();
    // Stops further waves, so no enemy is created during the plot or the change of scene.
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->StopCreateEnemyByFightTime();
    CloseStoryForm(m_BattleModeStory);
    BattlePhaseStoryFightPhase::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- search battle

void BattlePhaseStorySearchBattle::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryFightPhase::OnEnter(fsm);
    FireGameEvent(this, BattleStartedResponseEventArgs::Create());
    if (ScreenClickEffectComponent* click = GameEntry::ScreenClickEffect()) click->EnableClickEffect(false);
    // A leftover move-to-finish flag would send this fight straight to the finish, so all three
    // are cleared on entry.
    m_IsTimeOver = m_IsBattleFinish = m_IsMoveToFinish = false;
    m_PassedTime = 0.f;
    const DRBattleBaseStory* row =
        m_BattleModeStory != nullptr ? m_BattleModeStory->GetCurrentBattleConfig() : nullptr;
    // Without a row the limit is 0: the first update with time in it marks the time as over, and
    // the next one acts on it.
    m_TimeLimit = row != nullptr ? static_cast<float>(row->TimeLimit()) : 0.f;
    const GameConfigInfo* config = Config();
    m_CreateEnemyGroupInterval =
        config != nullptr ? config->BATTLE_STORY_SEARCH_CREATE_ENEMY_GROUP_INTERVAL : 0.f;
    // The patrol timer is the phase's own: it keeps the value the last search fight left.
    if (m_BattleModeStory != nullptr) m_BattleModeStory->CurRoundCollectionCreateNum = 1;
    OpenStoryForm(BattleStoryFormData::Search);
    BattleTimerManager& timers = BattleTimerManager::Instance();
    // The search battle activates its enemies from the refresh tick, where the guard battle uses
    // the active-time tick. It is removed again in OnLeave.
    timers.AddRefreshTimeUpdateAction(SearchTickDelegate(this));
    timers.StartActiveTimer();
    timers.StartPassTime();
    StartTeamSkills();
}

void BattlePhaseStorySearchBattle::OnTimerIntervalUpdate() {
    const GameConfigInfo* config = Config();
    // After the finish no more enemies are woken while the phase waits to leave.
    if (m_BattleEnemyManager != nullptr && config != nullptr && !m_IsBattleFinish)
        m_BattleEnemyManager->ActivationEnemy(config->BATTLE_ENEMY_ACTIVE_COUNT);
}

// The checks run in a fixed order: pending move to the finish, battle finished, target reached,
// time over, then the clocks. Results found in one frame are acted on in the next, because
// BattleFinish and the time flag are set after the checks that read them.
void BattlePhaseStorySearchBattle::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryFightPhase::OnUpdate(fsm, elapse, realElapse);
    BattleCommonCDManager::Instance().Update(elapse, realElapse);
    BattleModeStory* mode = m_BattleModeStory;
    if (mode == nullptr) return;
    if (m_IsMoveToFinish) {
        ChangeState<BattlePhaseStoryFinish>(fsm);
        return;
    }
    if (mode->IsBattleFinish()) {
        // IsBattleFinish stays true from frame to frame, so this flag makes sure one delay is
        // started and not one per frame.
        if (!m_IsBattleFinish) {
            m_IsBattleFinish = true;
            // The move to the finish waits 2 s of real time, paused or slowed alike.
            m_FinishTimer = CommonUtility::DelayExecute(
                FinishDelaySeconds, [this] { m_IsMoveToFinish = true; }, true);
            // When no timer could be made, the move is made on the next update, otherwise the
            // phase would wait forever.
            if (!m_FinishTimer) m_IsMoveToFinish = true;
        }
        return;
    }
    // Placed below the finish check, so the battle timers stand still once the result is known.
    BattleTimerManager::Instance().Update(elapse, realElapse);
    // Tested before the time limit, so the target reached on the last frame still wins: with 10 of
    // 10 collected and the time already over, the result is a success.
    if (mode->GotCollectionNum >= mode->TargetCollectionNum) {
        TipManger::Instance().CollectSuccess();
        mode->BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
        return;
    }
    // Set by the previous update, so a collectible picked up in between has already been counted
    // by the check above.
    if (m_IsTimeOver) {
        mode->MarkRoundTimedOut();
        // With three rows, a timeout in round 3 loses the battle, while in rounds 1 and 2 it leads
        // to the closing plot and the next guard fight.
        if (mode->IsLastRound()) {
            mode->BattleFinish(BattleFinishResultEnum::MISSION_FAILURE);
        } else {
            TipManger::Instance().StoryCollectFail();
            ChangeState<BattlePhaseStorySearchNextPlot>(fsm);
        }
        return;
    }
    m_PassedTime += elapse;
    // The form gets whole seconds: 12.9 passed is sent as 12.
    mode->UpdateCollectCDTime(static_cast<int>(m_PassedTime));
    if (m_PassedTime > m_TimeLimit) m_IsTimeOver = true;
    m_CreateEnemyGroupTime += elapse;
    // The timer restarts from 0, so what it ran over the interval is dropped. Because OnEnter does
    // not reset it, a search fight left at 8 of an interval of 10 brings the next fight's first
    // patrol after a little over 2 seconds.
    if (m_CreateEnemyGroupInterval < m_CreateEnemyGroupTime) {
        m_CreateEnemyGroupTime = 0.f;
        if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->TryCreateSearchModeEnemy();
    }
}

void BattlePhaseStorySearchBattle::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    BattleTimerManager::Instance().RemoveRefreshTimeUpdateAction(SearchTickDelegate(this));
    // The delayed lambda holds this phase. Left running, it could raise m_IsMoveToFinish after the
    // phase is gone or entered again.
    if (m_FinishTimer && !m_FinishTimer->IsDestroyed()) m_FinishTimer->Destroy();
    m_FinishTimer.reset();
    if (m_BattleModeStory != nullptr) m_BattleModeStory->AddPhaseIndex();
    CloseStoryForm(m_BattleModeStory);
    BattlePhaseStoryFightPhase::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- change of scene

BattlePhaseStoryChangeScene::BattlePhaseStoryChangeScene(bool toSearch)
    : m_ToSearch(toSearch),
      m_Subscriptions({
          {fw::LoadSceneSuccessEventArgs::EventId(),
           fw::EventHandler::Of(this, &BattlePhaseStoryChangeScene::OnLoadSceneSuccess)},
          {fw::LoadSceneFailureEventArgs::EventId(),
           fw::EventHandler::Of(this, &BattlePhaseStoryChangeScene::OnLoadSceneFailure)},
          {fw::LoadSceneDependencyAssetEventArgs::EventId(),
           fw::EventHandler::Of(this, &BattlePhaseStoryChangeScene::OnLoadSceneDependencyAsset)},
          {fw::UnloadSceneSuccessEventArgs::EventId(),
           fw::EventHandler::Of(this, &BattlePhaseStoryChangeScene::OnUnloadSceneSuccess)},
          {fw::UnloadSceneFailureEventArgs::EventId(),
           fw::EventHandler::Of(this, &BattlePhaseStoryChangeScene::OnUnloadSceneFailure)},
      }) {}

// Scene events reach every subscriber, so a load is recognised by the phase pointer sent as user
// data. std::any_cast needs the exact stored type, which is why the senders cast to a const base
// pointer first. Other or empty user data gives null and counts as foreign.
bool BattlePhaseStoryChangeScene::IsMine(const std::any& userData) const {
    const auto* owner = std::any_cast<const BattlePhaseStoryChangeScene*>(&userData);
    return owner != nullptr && *owner == this;
}

void BattlePhaseStoryChangeScene::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryPhase::OnEnter(fsm);
    // Subscribed before the loading form opens, as its callback starts the unloading whose events
    // are needed.
    m_Subscriptions.SubscribeAll();
    m_IsLoadingOpen = false;
    m_LoadedSceneFlagDict.clear();
    m_UnloadSceneFlagDict.clear();
    // A form that finishes opening after the phase was left finds the token expired and must not
    // tear down the scene.
    m_Alive = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = m_Alive;
    // The teardown waits for the loading form, so the player does not see the scene being emptied.
    UIExtension::OpenBackLoadingForm(GameEntry::UI(), [this, alive] {
        if (!alive.expired()) BeginChange();
    });
}

// Takes the old scene apart in a fixed order: save the squad, clear the managers, stop effects,
// routines and sounds, hide entities, free assets, unload scenes. The load of the next scene
// starts when the last unload is confirmed.
void BattlePhaseStoryChangeScene::BeginChange() {
    m_IsLoadingOpen = true;
    BattleModeStory* mode = m_BattleModeStory;
    if (mode == nullptr) return;
    if (m_ToSearch)
        mode->SaveGuardModeRoleState();
    else
        mode->SaveSearchModeRoleState();
    // The clear takes the role group with it, so the mementos must be saved above this line or HP
    // and strength level could not be carried to the next visit.
    mode->ClearSubModeManagers();
    if (FlyTextComponent* flyText = GameEntry::FlyText()) flyText->HideAllFlyTextItems();
    if (CoroutineManager* routines = CoroutineManager::Instance()) routines->StopBattleCoroutines();
    if (fw::SoundComponent* sound = GameEntry::Sound()) {
        sound->StopAllLoadingSounds();
        sound->StopAllLoadedSounds(0.f);
    }
    if (fw::EntityComponent* entities = GameEntry::Entity()) {
        // Entities still loading are dealt with first, so none of them appears after the shown
        // ones have been hidden.
        entities->HideAllLoading();
        entities->HideAllShown();
    }
    // Asked for after sounds and entities are gone, since assets they still used would not count
    // as unused.
    if (fw::ResourceComponent* resource = GameEntry::Resource()) resource->UnloadUnused(true);
    fw::SceneComponent* scene = GameEntry::Scene();
    const std::vector<std::string> loaded =
        scene != nullptr ? scene->GetLoadedSceneAssetNames() : std::vector<std::string>{};
    m_UnloadSceneFlagDict.clear();
    // With no scene loaded no unload event would ever arrive, so the load is started directly.
    if (loaded.empty()) {
        LoadNextScene();
        return;
    }
    // The full list is entered before the first unload is requested. If A and B were entered one
    // at a time, a success for A arriving inside its call would find everything done and load the
    // next scene with B still there.
    for (const std::string& name : loaded)
        m_UnloadSceneFlagDict.emplace_back(name, false);
    for (const std::string& name : loaded)
        scene->UnloadScene(name, std::any(static_cast<const BattlePhaseStoryChangeScene*>(this)));
}

void BattlePhaseStoryChangeScene::LoadNextScene() {
    m_LoadedSceneFlagDict.clear();
    BattleModeStory* mode = m_BattleModeStory;
    const SaveBaseConfigInfo* common = nullptr;
    if (mode != nullptr) {
        if (m_ToSearch && mode->SearchSceneConfig() != nullptr)
            common = &mode->SearchSceneConfig()->commonInfo;
        if (!m_ToSearch && mode->GuardSceneConfig() != nullptr)
            common = &mode->GuardSceneConfig()->commonInfo;
    }
    // The load list stays empty after this fault, which by itself keeps OnUpdate from moving on.
    if (common == nullptr) {
        Fail("剧情副本: 找不到下一个场景的配置!");
        return;
    }
    const std::string assetName = AssetUtility::GetSceneAsset(common->sceneName);
    fw::SceneComponent* scene = GameEntry::Scene();
    if (scene == nullptr) {
        // Without a scene component (a test of the battle alone) the objects stay where they are.
        m_LoadedSceneFlagDict.emplace_back(assetName, true);
        return;
    }
    // Entered as not done before the request, so a success that arrives inside LoadScene finds its
    // entry to mark.
    m_LoadedSceneFlagDict.emplace_back(assetName, false);
    scene->LoadScene(assetName, std::any(static_cast<const BattlePhaseStoryChangeScene*>(this)));
}

void BattlePhaseStoryChangeScene::OnUnloadSceneSuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::UnloadSceneSuccessEventArgs&>(e);
    // Starts false for an empty list, so a stray event cannot start a load. With A and B listed,
    // A's event leaves the result false and B's makes it true.
    bool all = !m_UnloadSceneFlagDict.empty();
    bool found = false;
    for (auto& [name, done] : m_UnloadSceneFlagDict) {
        if (name == args.SceneAssetName) {
            done = true;
            found = true;
        }
        all = all && done;
    }
    // The event must name a listed scene, and no load may have begun: a repeated event for the
    // last scene does not request the next one twice.
    if (found && all && m_LoadedSceneFlagDict.empty()) LoadNextScene();
}

void BattlePhaseStoryChangeScene::OnUnloadSceneFailure(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    Fail("Unload Failure:" + static_cast<const fw::UnloadSceneFailureEventArgs&>(e).SceneAssetName);
}

void BattlePhaseStoryChangeScene::OnLoadSceneSuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::LoadSceneSuccessEventArgs&>(e);
    // Loads started by others are skipped, so their scenes neither get logged nor mark an entry
    // here.
    if (!IsMine(args.UserData)) return;
    fw::Log::Info("Load scene '{0}' OK.", args.SceneAssetName);
    for (auto& [name, done] : m_LoadedSceneFlagDict)
        if (name == args.SceneAssetName) done = true;
}

void BattlePhaseStoryChangeScene::OnLoadSceneFailure(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::LoadSceneFailureEventArgs&>(e);
    if (!IsMine(args.UserData)) return;
    Fail(fw::Text::Format("Load scene '{0}' failure, error message '{1}'.", args.SceneAssetName,
                          args.ErrorMessage));
}

void BattlePhaseStoryChangeScene::OnLoadSceneDependencyAsset(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& args = static_cast<const fw::LoadSceneDependencyAssetEventArgs&>(e);
    if (!IsMine(args.UserData)) return;
    fw::Log::Debug("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", args.SceneAssetName,
                   args.DependencyAssetName, args.LoadedCount, args.TotalCount);
}

void BattlePhaseStoryChangeScene::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseStoryPhase::OnUpdate(fsm, elapse, realElapse);
    // An empty load list means that the load has not begun, not that it is complete, so the phase
    // keeps waiting while scenes are unloading.
    if (m_IsFailed || !m_IsLoadingOpen || m_LoadedSceneFlagDict.empty()) return;
    for (const auto& [name, done] : m_LoadedSceneFlagDict)
        if (!done) return;
    MoveOn(fsm);
}

void BattlePhaseStoryChangeScene::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    m_Alive.reset();
    m_Subscriptions.UnsubscribeAll();
    // The sub-mode switches when the new scene is in, so the old one stays current while its state
    // is saved and cleared, and the next preload finds the new one. A failed or shut-down change
    // leaves the mode as it was and is not counted.
    if (!isShutdown && !m_IsFailed && m_BattleModeStory != nullptr) {
        m_BattleModeStory->ChangeStoryMode(m_ToSearch ? BattleModeStory::Search : BattleModeStory::Guard);
        m_BattleModeStory->CountSceneChange();
    }
    // The camera used before belonged to the unloaded scene, so the animation manager is pointed
    // at the new main camera.
    engine::InstancedAnimationManager::Instance().UseCamera(engine::Camera::Main());
    BattlePhaseStoryPhase::OnLeave(fsm, isShutdown);
}

void BattlePhaseStoryGuardToSearch::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStorySearchPreload>(fsm);
}
// Leads back into the guard preload, which advances the round index.
void BattlePhaseStorySearchToGuard::MoveOn(fw::Fsm<BattleModeBase>& fsm) {
    ChangeState<BattlePhaseStoryGuardPreload>(fsm);
}

// ---------------------------------------------------------------- finish

void BattlePhaseStoryFinish::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseStoryPhase::OnEnter(fsm);
    if (m_BattleModeStory == nullptr) return;
    // Comes first because the first-pass flag, the announcement and the later form read the result
    // it takes over.
    TakeResult();
    m_IsFirstPass = m_BattleFinishResult == BattleFinishResultEnum::MISSION_SUCESS;
    AnnounceDailyMissionResult(this, m_StageInfo, m_BattleFinishResult);
    BattleManager::Instance().PlayBgMusic(false);
    BattleUIManager::Instance().ShowBattleForm(false);
    if (ScreenEffectComponent* screen = GameEntry::ScreenEffect()) screen->ShowPoisonEffect(false);
    // Ends a sequence still running before a new one is started, so two do not drive the camera
    // and two callbacks do not open the form.
    KillSequence();
    // In unscaled time: out by 5 at half speed, in by 18, normal speed, the form.
    PlayFinishCamera(seq, {1.f, 2.f, std::nullopt}, {}, [this] { Finish(); });
}

// Runs as the camera sequence's last step; the form opens with the result stored in OnEnter, after
// EndFinish has wound up the sequence's phase.
void BattlePhaseStoryFinish::Finish() {
    EndFinish();
    BattleUIManager::Instance().OpenFinishForm(m_BattleFinishResult, m_IsFirstPass, VOStageInfo(m_StageInfo));
}

} // namespace game
