/*
 * Takes the mini-gun battle through its phases in one direction: data preload, preload, entrance,
 * teaching, ready, battle, finish. A phase starts its work in OnEnter, callbacks and shown
 * entities set flags, and OnUpdate reads the flags and changes state. The phases share the mode,
 * role group and enemy manager, and some effects span several of them: input goes off in the
 * preload and the game is paused in teaching, and both are restored when ready completes.
 * Callbacks that could outlast a phase are removed or disarmed in its OnLeave.
 */
#include "game/battle/minigun/BattlePhaseMiniGun.h"

#include <any>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Ease.h"
#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/entity/EntityLogic.h"
#include "framework/events/EntityShownEvent.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModePhaseImpl.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/DailyBattleConfig.h"
#include "game/battle/minigun/BattleModeMiniGun.h"
#include "game/battle/spawn/BattleEnemyManagerMiniGun.h"
#include "game/battle/ui/BattleTeachingFormData.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/GameTimer.h"
#include "game/core/ISDKCalls.h"
#include "game/core/InputManager.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRBattleBaseMiniGun.h"
#include "game/data/battle/DRMiniGun.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleEntityDataPoolManager.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/DamageControl.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/MiniGun.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleBase.h"
#include "game/scene_art/BattleStartedResponseEventArgs.h"
#include "game/ui/TipManger.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

using chapterbattle::FindSceneObject;
using chapterbattle::SetInput;

namespace {

// Null when the configuration component is missing, so callers check before reading a value.
const GameConfigInfo* MiniGunConfig() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

// Sets a once-per-installation key and saves the store at once.
void SetOnce(const char* key) {
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        setting->SetBool(key, true);
        setting->Save();
    }
}

} // namespace

// The list names the phases the state machine may enter; which one follows is decided by the
// ChangeState calls in the phases themselves.
BattleModeBase::PhaseList CreateMiniGunPhases() {
    return MakePhases<BattlePhaseMiniGunDataPreload, BattlePhaseMiniGunPreload, BattlePhaseMiniGunEntrance,
                      BattlePhaseMiniGunTeach, BattlePhaseMiniGunReady, BattlePhaseMiniGunBattle,
                      BattlePhaseMiniGunFinish>();
}

// Explicit instantiation puts the code of these templates' members into this translation unit, for
// the types this mode uses.
template class BattleModePhase<BattlePhaseMiniGunBase, BattleModeMiniGun, BattleEnemyManagerMiniGun>;
template class BattlePhaseTakesEnemies<BattlePhaseMiniGunPhase>;

void BattlePhaseMiniGunPhase::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    // The base enters first and, in OnLeave, leaves last, so the turret listener exists only while
    // the base phase is set up.
    ModePhase::OnEnter(fsm);
    SubscribeGameEvent(fw::EntityShownEvent::EventId(),
                       fw::EventHandler::Of(this, &BattlePhaseMiniGunPhase::OnShowTurret));
}

void BattlePhaseMiniGunPhase::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    UnsubscribeGameEvent(fw::EntityShownEvent::EventId(),
                         fw::EventHandler::Of(this, &BattlePhaseMiniGunPhase::OnShowTurret));
    ModePhase::OnLeave(fsm, isShutdown);
}

// Hears of each entity shown while the phase is active; one that is neither hero, enemy nor turret
// is ignored.
void BattlePhaseMiniGunPhase::OnShowTurret(void*, const fw::GameEventArgs& e) {
    // Heroes and enemies go through the shared dispatch; the turret is this mode's own.
    fw::EntityLogic* logic = static_cast<const fw::EntityShownEvent&>(e).Logic;
    if (dynamic_cast<RoleBase*>(logic) != nullptr || dynamic_cast<Enemy*>(logic) != nullptr) return;
    if (auto* miniGun = dynamic_cast<MiniGun*>(logic)) OnShowMiniGunSuccess(*miniGun);
}

// ---------------------------------------------------------------- data preload

void BattlePhaseMiniGunDataPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseMiniGunPhase::OnEnter(fsm);
    m_IsFailed = false;
    // OnUpdate moves on only when this flag is set, so both early returns below leave the battle
    // waiting in this phase.
    m_IsLoadDataComplate = false;
    if (m_BattleModeMiniGun == nullptr) return;
    // The team first: the turret's row follows from its levels.
    std::vector<VONewRoleInfo>& list = m_BattleModeMiniGun->InitRoleList;
    // The list is a reference to the mode's own, so the skill limit below changes the heroes the
    // later phases read, and DataFault adds up their levels.
    list = m_BattleModeMiniGun->ReadTeam();
    for (VONewRoleInfo& info : list)
        info.LimitBigSkill();
    // What the battle cannot run without is looked for before anything is shown. A miss is one error
    // line naming it and the scene, and the battle goes back to the menu: no finish form, nothing counted.
    if (std::optional<std::string> fault = m_BattleModeMiniGun->DataFault()) {
        m_IsFailed = true;
        ReportBattleFault(this, m_BattleModeMiniGun, *fault);
        return;
    }
    InitRoleGroupRoles(m_BattleRoleGroup, list);
    // The configuration is dereferenced without a test, which holds because DataFault has returned
    // no fault by now.
    const int target = BattleEnemyManagerMiniGun::TargetOf(*m_BattleModeMiniGun->BattleConfig());
    fw::Log::Info("本关目标怪物数量:" + std::to_string(target));
    // The display and the enemy manager are given the same number, so the count on screen starts
    // from the one the win is measured by.
    BattleUIManager::Instance().SetTargetEnemyNumber(target);
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->SetTargetEnemyNumber(target);
    m_IsLoadDataComplate = true;
}

void BattlePhaseMiniGunDataPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseMiniGunPhase::OnUpdate(fsm, elapse, realElapse);
    if (m_IsLoadDataComplate) ChangeState<BattlePhaseMiniGunPreload>(fsm);
}

// ---------------------------------------------------------------- preload

void BattlePhaseMiniGunPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseMiniGunPhase::OnEnter(fsm);
    SetInput(false);
    // The flags are cleared before anything is shown below, because the shown callbacks set them;
    // clearing them later could lose an answer and stall the phase.
    m_LoadedRoleCount = 0;
    isRolesLoaded = false;
    isEnemyLoaded = false;
    m_IsInitMiniGunLoaded = false;
    BattleModeMiniGun* mode = m_BattleModeMiniGun;
    // Returning here shows neither hero nor turret, so both flags stay false and OnUpdate never
    // leaves this phase.
    if (mode == nullptr || mode->BattleConfig() == nullptr || mode->MiniGunRow() == nullptr) return;
    m_RoleCount = static_cast<int>(mode->InitRoleList.size());
    // The data preload has checked the start object and the turret's row.
    const std::string& start = mode->GetSceneCommonConfig()->playerBornPosNameList.front();
    const engine::Vector3 at = FindSceneObject(start)->GetTransform().Position();
    fw::Log::Info("miniGunId:" + std::to_string(mode->WantedMiniGunId()));
    std::shared_ptr<MiniGunData> data = MiniGunData::Create(*mode->MiniGunRow());
    // The data is filled in completely before ShowMiniGunEntity takes it. The squad is created at
    // the same point, and the mode keeps it for the finish camera.
    data->Position = at;
    data->GunTurnBodyPartPath = MiniGunData::DefaultGunTurnBodyPartPath;
    data->GunFirePartPath = MiniGunData::DefaultGunFirePartPath;
    EntityExtension::ShowMiniGunEntity(data);
    mode->SetMiniGunPos(at);
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->CreateRole(at, SquadCreateType, mode->InitRoleList);
    // The defence: its hit points from the row, reported to the mode on every change.
    engine::Engine* engine = engine::Engine::Current();
    DamageControl* defence = engine != nullptr ? engine->GetWorld().FindFirst<DamageControl>() : nullptr;
    mode->SetDefence(defence);
    if (defence != nullptr) {
        // The callback captures nothing and asks for the current mode each time, so it holds no
        // pointer to a mode that may be gone. When another kind of mode is current, the cast gives
        // null and the report is dropped.
        defence->BindUpdateHPAction([](int curHp, int maxHp) {
            if (auto* current = dynamic_cast<BattleModeMiniGun*>(BattleManager::Instance().CurrentMode()))
                current->UpdateObstacleHpShow(curHp, maxHp);
        });
        // Set after the callback is bound, so that a report made by this very call also reaches
        // the mode.
        defence->SetHp(static_cast<float>(mode->BattleConfig()->ObstructionsHp()));
    } else {
        fw::Log::Warning("机枪模式: 场景中找不到DamageControl，防线不会被摧毁。");
    }
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    stuff.StageTriggerConfig();
    stuff.SceneModelConfig();
    stuff.SetStyleScenesSetting();
    // The mode learns of this form through its form-opened handler; until then MiniGunForm()
    // returns null and the touch guide cannot be shown.
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleMiniGunForm, std::any());
}

void BattlePhaseMiniGunPreload::OnShowRoleSuccess(RoleBase& role) {
    role.SetActivate(true);
    ++m_LoadedRoleCount;
    // The first hero shown is enough to let the phase go on; later ones are activated and counted
    // but not waited for.
    if (!isRolesLoaded) {
        isRolesLoaded = true;
        fw::Log::Debug("m_BattleRoleGroup.RemoveMainRole()");
    }
}

void BattlePhaseMiniGunPreload::OnShowMiniGunSuccess(MiniGun& miniGun) {
    // The handle is stored before the flag is set, so the phases that follow find the turret in
    // the mode.
    if (m_BattleModeMiniGun != nullptr) m_BattleModeMiniGun->SetMiniGun(&miniGun);
    m_IsInitMiniGunLoaded = true;
}

void BattlePhaseMiniGunPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseMiniGunPhase::OnUpdate(fsm, elapse, realElapse);
    // Heroes and turret are shown by separate requests and may arrive in either order, so both
    // flags are needed before the squad is locked in place.
    if (!isRolesLoaded || !m_IsInitMiniGunLoaded) return;
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->ActivationEnemyAll();
    // The squad stands at the turret for the whole battle.
    if (PlayerSystem* squad = m_BattleRoleGroup != nullptr ? m_BattleRoleGroup->GetMainRole() : nullptr)
        squad->IsCanMove = false;
    ChangeState<BattlePhaseMiniGunEntrance>(fsm);
}

// ---------------------------------------------------------------- entrance

void BattlePhaseMiniGunEntrance::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseMiniGunTakesEnemies::OnEnter(fsm);
    m_IsPlaying = false;
    m_IsNeedEntranceTimeline = false;
    m_IsEntranceComplete = false;
    m_IsChangeProcedure = false;
    m_IsZoomComplete = false;
    // The heroes are switched off for the entrance. With a cut-scene they come back on before the
    // camera zoom; without one the phase goes on with them off.
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(false);
    m_StageId = m_BattleModeMiniGun != nullptr ? m_BattleModeMiniGun->StageConfig().StageId : 0;
    m_EntrancePlayableDirector.Reset();
    m_StopListener = 0;
    engine::GameObject* entrance = FindSceneObject("TimeLine/Entrance");
    engine::TimelinePlayer* player =
        entrance != nullptr ? entrance->GetComponent<engine::TimelinePlayer>() : nullptr;
    if (player == nullptr)
        fw::Log::Warning("机枪模式: 场景中找不到TimeLine/Entrance的播放器，没有入场镜头。");
    fw::SettingComponent* setting = GameEntry::Setting();
    // One key serves every mini-gun stage: the cut-scene shows in the first mini-gun battle only.
    m_IsNeedEntranceTimeline =
        player != nullptr && (setting == nullptr || !setting->GetBool(EntranceUsedKey, false));
    if (m_IsNeedEntranceTimeline) {
        m_EntrancePlayableDirector = engine::Ref<engine::TimelinePlayer>(player);
        // Unscaled time keeps the cut-scene at its own speed whatever the game's time scale is.
        player->SetUpdateMode(engine::TimelinePlayer::UpdateMode::Unscaled);
        // Registered before Play, so the stop cannot be missed. It is what completes the entrance
        // when a cut-scene runs; its id is kept for removal in OnLeave.
        m_StopListener = player->OnStopped([this](engine::TimelinePlayer& stopped) {
            m_IsPlaying = false;
            m_IsEntranceComplete = true;
            stopped.GetGameObject().SetActive(false);
        });
        // Set before Play and before the loading form is closed, because the callback below reads
        // it to tell whether a cut-scene is running.
        m_IsPlaying = true;
        player->Play();
        m_TimeLineDuration = player->Duration();
        // The key is saved as the cut-scene starts, so one that is cut short does not play again.
        SetOnce(EntranceUsedKey);
    }
    UIExtension::CloseLoadingForm(GameEntry::UI(), [this] {
        // With no cut-scene running, the entrance is complete once the loading form has closed.
        // While one is running nothing is set here, and the stop listener completes it later.
        if (!m_IsPlaying) m_IsEntranceComplete = true;
    });
}

void BattlePhaseMiniGunEntrance::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseMiniGunTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsEntranceComplete) return;
    if (!m_IsNeedEntranceTimeline) {
        ChangeState<BattlePhaseMiniGunTeach>(fsm);
        return;
    }
    // OnUpdate comes back here until the zoom is over, so this flag lets the heroes' return and
    // the zoom start just once.
    if (!m_IsChangeProcedure) {
        m_IsChangeProcedure = true;
        if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(true);
        // 5 nearer at once, then back over 1 s and a second's rest, in unscaled time.
        const int outCubic = static_cast<int>(engine::Ease::OutCubic);
        BattleSceneStuffManager::Instance().ZoomCamera(0.f, -5.f, outCubic);
        // The short delay puts the zoom back after the first one has been applied; -5 and +5
        // cancel out, so the camera ends where it began. The phase changes about 2.01 s after the
        // first zoom.
        seq.push_back(CommonUtility::DelayExecute(
            0.01f,
            [this, outCubic] {
                BattleSceneStuffManager::Instance().ZoomCamera(1.f, 5.f, outCubic);
                // The inner timer joins the same list, so KillSequence can stop it too if the
                // phase ends in between.
                seq.push_back(CommonUtility::DelayExecute(
                    2.f, [this] { m_IsZoomComplete = true; }, true));
            },
            true));
    }
    if (m_IsZoomComplete) ChangeState<BattlePhaseMiniGunTeach>(fsm);
}

void BattlePhaseMiniGunEntrance::KillSequence() {
    KillTimerSequence(seq);
}

// The stop listener and the timers all hold this phase's pointer, so they are taken away before
// the base leaves; otherwise one could still fire and write to a phase no longer active.
void BattlePhaseMiniGunEntrance::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    RemoveStopListener(m_EntrancePlayableDirector, m_StopListener);
    KillSequence();
    BattlePhaseMiniGunTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- teaching

void BattlePhaseMiniGunTeach::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseMiniGunTakesEnemies::OnEnter(fsm);
    m_IsTeached = false;
    // Paused in every case: a taught player stays paused until the count-in completes.
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    fw::SettingComponent* setting = GameEntry::Setting();
    // The key's presence counts, not its value. The game stays paused on this path, and
    // CompleteReady in the next phase resumes it.
    if (setting != nullptr && setting->Has(TeachedKey)) {
        m_IsTeached = true;
        return;
    }
    // The form may call back after this phase has ended. The callback holds a weak reference to
    // this token, which OnLeave releases, so a late call returns before touching the phase or
    // resuming the game.
    m_Alive = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = m_Alive;
    BattleTeachingFormData data;
    data.ShowMode = BattleTeachingFormData::MiniGunPage;
    data.CompleteAction = [this, alive] {
        if (alive.expired()) return;
        m_IsTeached = true;
        if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    };
    // A form that did not open will never call back, so the phase marks itself done here instead
    // of waiting forever.
    if (!UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleTeachingForm, std::any(data)).has_value())
        m_IsTeached = true;
    SetOnce(TeachedKey);
}

void BattlePhaseMiniGunTeach::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseMiniGunTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (m_IsTeached) ChangeState<BattlePhaseMiniGunReady>(fsm);
}

void BattlePhaseMiniGunTeach::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    m_Alive.reset();
    BattlePhaseMiniGunTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- ready

void BattlePhaseMiniGunReady::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseMiniGunTakesEnemies::OnEnter(fsm);
    // The counters are cleared and the battle row is set before ShowInitEnemy, which adds to the
    // total and reads the row.
    m_TotalInitEnemyCount = 0;
    m_LoadedEnemyCount = 0;
    m_IsInitEnemyLoaded = false;
    m_BattleBase = m_BattleModeMiniGun != nullptr ? m_BattleModeMiniGun->BattleConfig() : nullptr;
    ShowInitEnemy();
    m_IsReadyComplete = false;
    BattleSceneStuffManager::Instance().SetDefaultGuidePoint();
    m_Alive = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = m_Alive;
    // Declared as std::function<void()> on purpose: std::any keeps the exact type it is given, so
    // a bare lambda would be stored under its closure type and a cast to std::function<void()>
    // would fail.
    const std::function<void()> ready = [this, alive] {
        if (alive.expired()) return;
        CompleteReady();
    };
    // Without the form nothing would call back, and the game would stay paused with input off, so
    // ready is completed at once.
    if (!UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleReadyForm, std::any(ready)).has_value())
        CompleteReady();
}

void BattlePhaseMiniGunReady::ShowInitEnemy() {
    const MiniGunModeSceneConfigInfo* config =
        m_BattleModeMiniGun != nullptr ? m_BattleModeMiniGun->SceneConfig() : nullptr;
    // The helpers below use the mode, its scene configuration and the enemy manager without
    // testing them, and rely on this check.
    if (config == nullptr || m_BattleEnemyManager == nullptr || m_BattleBase == nullptr) return;
    const std::vector<SaveMonsterBornInfo>& born = config->baseInfo.commonInfo.bornInfoList;
    m_BattleEnemyManager->InitConfigBornPoint(born);
    m_BattleEnemyManager->InitBornPoint();
    // Returning on an empty list also protects CreateEnemyByLib, which divides by the number of
    // born groups.
    if (born.empty()) {
        fw::Log::Debug("没有怪物出生点！");
        m_IsInitEnemyLoaded = true;
        return;
    }
    const auto& rows = m_BattleBase->NaturalRefresh();
    // The first row holds the starting numbers, normal enemies at 0 and elites at 1, so a row
    // shorter than 2 starts with no enemies.
    if (rows.empty() || rows[0].size() < 2) return;
    auto libOf = [](const ListListListInt& libs) { return libs.empty() ? ListListInt{} : libs[0]; };
    CreateEnemyByLib(rows[0][0], libOf(m_BattleBase->NaturalRefreshLibNormal()));
    CreateEnemyByLib(rows[0][1], libOf(m_BattleBase->NaturalRefreshLibElite()));
}

// Spreads the number evenly over the born groups and gives what is left to group 0. With 10
// enemies and 4 groups each gets 2 and group 0 gets 2 more, so 4, 2, 2 and 2. The enemy id is
// drawn anew for each call, so the extra ones in group 0 may be of another kind.
void BattlePhaseMiniGunReady::CreateEnemyByLib(int enemyNumber, const std::vector<std::vector<int>>& lib) {
    if (enemyNumber < 1) return;
    const int groups =
        static_cast<int>(m_BattleModeMiniGun->SceneConfig()->baseInfo.commonInfo.bornInfoList.size());
    // With fewer enemies than groups the division gives 0, and the minimum of 1 applies: 3 enemies
    // in 4 groups put one in each of the first three.
    const int perGroup = std::max(enemyNumber / groups, 1);
    for (int g = 0; g < std::min(enemyNumber, groups); ++g)
        m_TotalInitEnemyCount +=
            CreateEnemyByGroup(CommonUtility::GetWeightID(lib), static_cast<size_t>(g), perGroup);
    const int rest = enemyNumber % groups;
    // The second test keeps the rest from being added when there are fewer enemies than groups: 3
    // % 4 is 3, but those 3 are already placed.
    if (rest > 0 && groups < enemyNumber)
        m_TotalInitEnemyCount += CreateEnemyByGroup(CommonUtility::GetWeightID(lib), 0, rest);
}

int BattlePhaseMiniGunReady::CreateEnemyByGroup(int enemyId, size_t bornGroupIndex, int enemyNumber) {
    // An id of 0 creates nothing and adds nothing to the total.
    if (enemyId == 0) return 0;
    const SaveMonsterBornInfo& group =
        m_BattleModeMiniGun->SceneConfig()->baseInfo.commonInfo.bornInfoList[bornGroupIndex];
    // The data comes from a pool, so its rotation, scale, born type and rally settings are written
    // each time and nothing depends on what it held before.
    std::shared_ptr<EnemyData> data = BattleEntityDataPoolManager::Instance().GetData<EnemyData>(enemyId);
    data->Rotation = engine::Quaternion::Identity();
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->m_BronType = group.bornType;
    data->RallyPointName = group.rallyPointName;
    data->RallyType = group.rallyType;
    return m_BattleEnemyManager->CreateEnemyByGroup(group.bornGroupName, enemyNumber, data);
}

void BattlePhaseMiniGunReady::OnShowEnemySuccess(Enemy& enemy) {
    BattlePhaseMiniGunTakesEnemies::OnShowEnemySuccess(enemy);
    ++m_LoadedEnemyCount;
    // At or above, not equal, because enemies shown beyond the initial ones are counted here too.
    // OnUpdate does not wait for this flag.
    if (m_LoadedEnemyCount >= m_TotalInitEnemyCount) m_IsInitEnemyLoaded = true;
}

// Ends two things that earlier phases began: the pause from teaching and the input lock from the
// preload.
void BattlePhaseMiniGunReady::CompleteReady() {
    m_IsReadyComplete = true;
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    SetInput(true);
}

void BattlePhaseMiniGunReady::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseMiniGunTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // The initial enemies are not waited for.
    if (m_IsReadyComplete) ChangeState<BattlePhaseMiniGunBattle>(fsm);
}

void BattlePhaseMiniGunReady::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // Releasing the token disarms the ready callback, so a form that finishes late does not resume
    // the game or turn input on.
    m_Alive.reset();
    BattlePhaseMiniGunTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- battle

namespace {

// Used for both adding and removing, so the delegate removed in OnLeave is equal to the one added
// in OnEnter.
BattleDelegates::OnActiveTimeUpdate MiniGunActiveDelegate(BattlePhaseMiniGunBattle* phase) {
    return BattleDelegates::OnActiveTimeUpdate::Of(phase,
                                                   &BattlePhaseMiniGunBattle::OnActiveTimeUpdateAction);
}

} // namespace

void BattlePhaseMiniGunBattle::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseMiniGunTakesEnemies::OnEnter(fsm);
    FireGameEvent(this, BattleStartedResponseEventArgs::Create());
    fw::SettingComponent* setting = GameEntry::Setting();
    if (setting != nullptr && !setting->Has(VisitedKey)) {
        TipManger::Instance().EnterMiniGun();
        SetOnce(VisitedKey);
    }
    if (InputManager* input = InputManager::Instance()) {
        // The ids are kept because the lambdas cannot be compared; StopListening removes them by
        // id.
        m_TouchStartId = input->OnTouchStart().Add([this] { OnInputTouchStart(); });
        m_TouchUpId = input->OnTouchUp().Add([this] { OnInputTouchEnd(); });
    }
    BattleTimerManager& timers = BattleTimerManager::Instance();
    timers.AddActiveTimeUpdateAction(MiniGunActiveDelegate(this));
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(false);
    // The phase begins as if the finger had just been lifted, so the wait for the touch guide runs
    // from the start of the battle.
    m_IsTouchUp = true;
    m_TouchUpTimer = 0.f;
    if (m_BattleModeMiniGun == nullptr) return;
    const VOStageInfo stage(m_BattleModeMiniGun->StageConfig());
    if (ISDKCalls* sdk = GameEntry::SDKCalls())
        sdk->ChallengeStart(stage.StageMode, stage.StageId, stage.StageDifficulty);
    BattleUIManager::Instance().OpenBattleForm(stage);
    timers.StartActiveTimer();
    timers.StartPassTime();
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->StartCreateEnemyByFightTime();
    // A missing turret makes this throw; it is logged here, and the timers and waves already
    // started keep running.
    try {
        m_BattleModeMiniGun->EnableMiniGunInput();
    } catch (const std::exception& e) {
        fw::Log::Error(e.what());
    }
}

void BattlePhaseMiniGunBattle::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseMiniGunTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // False means the fight is over. The return keeps the touch guide from being updated after the
    // state has changed.
    if (!UpdateFight(elapse, realElapse)) {
        ChangeState<BattlePhaseMiniGunFinish>(fsm);
        return;
    }
    if (!m_IsTouchUp) return;
    // The touch guide shows once the screen has been left alone for the guide's wait.
    m_TouchUpTimer += elapse;
    // Asked on each update while no finger is down: hidden up to and including the wait time,
    // shown beyond it.
    if (m_BattleModeMiniGun != nullptr)
        m_BattleModeMiniGun->ShowTouchMoveGuide(m_TouchUpTimer > m_TouchUpDuration);
}

void BattlePhaseMiniGunBattle::OnInputTouchStart() {
    m_IsTouchUp = false;
    // The timer restarts from 0 here and stands still while the finger is down, so the full wait
    // is counted again from the release.
    m_TouchUpTimer = 0.f;
    if (m_BattleModeMiniGun != nullptr) m_BattleModeMiniGun->ShowTouchMoveGuide(false);
}

void BattlePhaseMiniGunBattle::OnInputTouchEnd() {
    m_IsTouchUp = true;
}

void BattlePhaseMiniGunBattle::OnActiveTimeUpdateAction() {
    const GameConfigInfo* config = MiniGunConfig();
    // Without an enemy manager or a configuration this tick activates no enemies.
    if (m_BattleEnemyManager == nullptr || config == nullptr) return;
    m_BattleEnemyManager->ActivationEnemy(config->BATTLE_ENEMY_ACTIVE_COUNT);
}

void BattlePhaseMiniGunBattle::StopListening() {
    if (InputManager* input = InputManager::Instance()) {
        // An id of 0 means nothing was registered. Both ids are set to 0 afterwards, so a second
        // call removes nothing twice.
        if (m_TouchStartId != 0) input->OnTouchStart().Remove(m_TouchStartId);
        if (m_TouchUpId != 0) input->OnTouchUp().Remove(m_TouchUpId);
    }
    m_TouchStartId = 0;
    m_TouchUpId = 0;
}

// The input and timer callbacks point at this phase, so they go first; the mode's form is closed
// on each way out, a shutdown included.
void BattlePhaseMiniGunBattle::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    StopListening();
    BattleTimerManager::Instance().RemoveActiveTimeUpdateAction(MiniGunActiveDelegate(this));
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::BattleMiniGunForm);
    BattlePhaseMiniGunTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- finish

void BattlePhaseMiniGunFinish::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseMiniGunPhase::OnEnter(fsm);
    BattleManager::Instance().PlayBgMusic(false);
    if (m_BattleModeMiniGun == nullptr) return;
    // Comes before the lines below, which read the result and the stage information from this
    // phase's members.
    TakeResult();
    m_IsFirst = m_BattleFinishResult == BattleFinishResultEnum::MISSION_SUCESS;
    AnnounceDailyMissionResult(this, m_StageInfo, m_BattleFinishResult);
    BattleUIManager::Instance().ShowBattleForm(false);
    StartFinishSound();
    if (ScreenEffectComponent* screen = GameEntry::ScreenEffect()) screen->ShowPoisonEffect(false);
    // Stops any timers left in the list before the finish camera puts its own there.
    KillSequence();
    // The finish camera, in unscaled time: out by 5 at half speed looking ahead of the turret, in by 18,
    // normal speed, the form.
    const float lookZ = m_BattleModeMiniGun->MiniGunPos().z + LookatPointAhead;
    // The height is fixed now and captured by value, while the look point is searched for when the
    // camera calls this. Its x and y stay as they are, and a scene without the object is left
    // alone.
    const auto lookAhead = [lookZ] {
        if (engine::GameObject* look = FindSceneObject("LookatPoint")) {
            engine::Vector3 at = look->GetTransform().Position();
            at.z = lookZ;
            look->GetTransform().SetPosition(at);
        }
    };
    // Each zoom takes its second before the sequence's own wait.
    PlayFinishCamera(seq, {2.f, 3.f, std::nullopt}, lookAhead, [this] { Finish(); });
}

// Last step of the finish camera: the shared finish work is closed first, then the result form
// opens.
void BattlePhaseMiniGunFinish::Finish() {
    EndFinish();
    BattleUIManager::Instance().OpenFinishForm(m_BattleFinishResult, m_IsFirst, VOStageInfo(m_StageInfo));
}

} // namespace game
