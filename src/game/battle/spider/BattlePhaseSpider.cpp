/*
 * Runs the spider battle as a chain of state-machine phases, from checking the data and loading
 * the scene to the fight and the result form. A phase usually starts its work in OnEnter, lets
 * callbacks set flags, and changes state from OnUpdate once those flags allow it. The mode object
 * carries what the phases share: the starting heroes, the battle row, the scene configuration and
 * the figures for the report. The data preload has to come first, because the preload dereferences
 * configuration that it has checked. Forms, timers and timelines may call back late, so the phases
 * that use them drop listeners, timers or an alive token in OnLeave.
 */
#include "game/battle/spider/BattlePhaseSpider.h"

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Ease.h"
#include "framework/BaseComponent.h"
#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/entity/EntityLogic.h"
#include "framework/events/EntityShownEvent.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleModePhaseImpl.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/DailyBattleConfig.h"
#include "game/battle/Trap.h"
#include "game/battle/spawn/BattleEnemyManagerSpider.h"
#include "game/battle/spawn/PropSystem.h"
#include "game/battle/spider/BattleModeSpider.h"
#include "game/battle/ui/BattleTeachingFormData.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/VOStageInfo.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/GameTimer.h"
#include "game/core/InputManager.h"
#include "game/core/ScreenClickEffectComponent.h"
#include "game/core/ScreenEffectComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/core/utility/CustomExtension.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyData.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/RoleBase.h"
#include "game/heroes/NewRoleManager.h"
#include "game/scene_art/BattleStartedResponseEventArgs.h"
#include "game/skills/RoleSkillManager.h"
#include "game/skills/StarSkill.h"
#include "game/ui/TipManger.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

using chapterbattle::FindSceneObject;
using chapterbattle::SetInput;

namespace {

// Tests the stored value, so a key that is missing, a key stored as false and an absent setting
// component all give false. SettingPresent differs: a key stored as false counts there.
bool SettingSet(const char* key) {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr && setting->GetBool(key, false);
}

// Tests only that the key exists, whatever its value. The teaching phase uses this one, so any
// stored value for its key suppresses the teaching.
bool SettingPresent(const char* key) {
    fw::SettingComponent* setting = GameEntry::Setting();
    return setting != nullptr && setting->Has(key);
}

// Saves right after setting the flag, so a one-time step stays marked as done even if the battle
// is left early. Without a setting component nothing is remembered.
void SaveSetting(const char* key) {
    if (fw::SettingComponent* setting = GameEntry::Setting()) {
        setting->SetBool(key, true);
        setting->Save();
    }
}

// A set-up the battle cannot go on from: one error line naming it and the scene, then back to the menu.
void FailToMenu(void* sender, const BattleModeSpider* mode, const std::string& fault) {
    // Input goes off first, so the player cannot act in the scene while the battle is being
    // abandoned.
    SetInput(false);
    ReportBattleFault(sender, mode, fault);
}

} // namespace

// The types stand in the order in which the phases run. A phase names its successor by type in
// ChangeState, so a phase added to the chain has to be listed here as well as targeted by its
// predecessor.
BattleModeBase::PhaseList CreateSpiderPhases() {
    return MakePhases<BattlePhaseSpiderDataPreload, BattlePhaseSpiderPreload, BattlePhaseSpiderEntrance,
                      BattlePhaseSpiderTeach, BattlePhaseSpiderReady, BattlePhaseSpiderBattle,
                      BattlePhaseSpiderFinish>();
}

// Explicit instantiation emits the members of these two shared phase templates in this translation
// unit, with the spider mode's types filled in. If the base, mode or enemy manager type changes,
// these arguments have to change with it.
template class BattleModePhase<BattlePhaseSpiderBase, BattleModeSpider, BattleEnemyManagerSpider>;
template class BattlePhaseTakesEnemies<BattlePhaseSpiderPhase>;

// ---------------------------------------------------------------- data preload

void BattlePhaseSpiderDataPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseSpiderPhase::OnEnter(fsm);
    // Cleared on each entry, since only the fault branch below sets it and OnUpdate reads it to
    // decide whether to go on.
    m_IsFailed = false;
    BattleModeSpider* mode = m_BattleModeSpider;
    if (mode == nullptr) return;
    // What the battle cannot run without is looked for before anything is shown. A miss is one error
    // line naming it and the scene, and the battle goes back to the menu: no finish form, nothing counted.
    if (std::optional<std::string> fault = mode->DataFault()) {
        // Keeps OnUpdate from moving to the preload while the return to the menu is under way; the
        // preload would use the very objects just found missing.
        m_IsFailed = true;
        FailToMenu(this, mode, *fault);
        return;
    }
    // The heroes.
    mode->InitRoleList = TakeFirstTeam();
    // The list is stored on the mode before this call because the preload later sizes its role
    // count from it and passes it to CreateRole.
    InitRoleGroupRoles(m_BattleRoleGroup, mode->InitRoleList);
    // The kill target and the birth groups.
    const DRBattleBaseSpider& row = *mode->BattleConfig();
    fw::Log::Info("本关目标击杀怪物数量:" + std::to_string(row.TargetKillNumber()));
    // The enemy manager and the battle UI are given the same target from the same row, so the
    // count that ends the battle and the number on screen start out equal.
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->SetTargetEnemyNumber(row.TargetKillNumber());
    BattleUIManager::Instance().SetTargetEnemyNumber(row.TargetKillNumber());
    // The birth groups are handed over before the preload phase asks the manager for enemies by
    // bornGroupName.
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->InitConfigBornPoint(mode->GetSceneCommonConfig()->bornInfoList);
    // The clock.
    BattleTimerManager::Instance().SetStageTime(static_cast<float>(row.StageTime()));
}

// Moves on at the first update after a clean entry. With a fault or without a mode the phase stays
// where it is.
void BattlePhaseSpiderDataPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseSpiderPhase::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsFailed && m_BattleModeSpider != nullptr) ChangeState<BattlePhaseSpiderPreload>(fsm);
}

// ---------------------------------------------------------------- preload

void BattlePhaseSpiderPreload::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseSpiderTakesEnemies::OnEnter(fsm);
    SetInput(false);
    // Subscribed before any trap is requested below, so that no shown event can be missed and
    // leave the trap count short.
    SubscribeGameEvent(fw::EntityShownEvent::EventId(),
                       fw::EventHandler::Of(this, &BattlePhaseSpiderPreload::OnShowEntity));
    // Remembers the subscription so that OnLeave removes it exactly once, even when OnEnter
    // returns early for want of a battle row.
    m_Listening = true;
    m_BattleBase = m_BattleModeSpider != nullptr ? m_BattleModeSpider->BattleConfig() : nullptr;
    m_InitRolesCount =
        m_BattleModeSpider != nullptr ? static_cast<int>(m_BattleModeSpider->InitRoleList.size()) : 0;
    m_InitTrapCount = m_BattleBase != nullptr ? m_BattleBase->TrapNumber() : 0;
    m_InitEnemyCount = 0;
    m_InitCocoonCount = 0;
    isRolesLoaded = false;
    isEnemyLoaded = false;
    m_IsInitTrapsLoaded = false;
    m_LoadedRoleCount = 0;
    m_LoadedEnemyCount = 0;
    m_LoadedCocoonCount = 0;
    m_LoadedTrapCount = 0;
    // Without a row nothing is requested and the loaded flags stay false, so OnUpdate does not
    // leave this phase.
    if (m_BattleBase == nullptr) return;
    PreloadRoles();
    // Only wave 0 is created during loading. The battle phase starts the timed creation later,
    // through StartCreateEnemyByFightTime.
    CreateNormalEnemy(0);
    CreateEliteEnemy(0);
    // The enemies count as loaded once those actually asked for are shown; none asked: at once.
    CheckEnemiesLoaded();
    PreloadTraps();
    SceneSetting();
}

void BattlePhaseSpiderPreload::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    if (m_Listening)
        UnsubscribeGameEvent(fw::EntityShownEvent::EventId(),
                             fw::EventHandler::Of(this, &BattlePhaseSpiderPreload::OnShowEntity));
    m_Listening = false;
    BattlePhaseSpiderTakesEnemies::OnLeave(fsm, isShutdown);
}

// Picks one start object at random for the whole squad and aims the camera's look-at point there
// before the roles are created. FindSceneObject is dereferenced unchecked, which relies on the
// data preload having found every name in the list.
void BattlePhaseSpiderPreload::PreloadRoles() {
    // The data preload has checked every start object.
    const std::vector<std::string>& born = m_BattleModeSpider->GetSceneCommonConfig()->playerBornPosNameList;
    // The random number is used directly as an index, so the upper bound passed to GetMathRandom
    // has to be exclusive. The list must not be empty.
    const std::string& name =
        born[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(born.size())))];
    const engine::Vector3 at = FindSceneObject(name)->GetTransform().Position();
    BattleSceneStuffManager::Instance().SetLookAtPoint(at);
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->CreateRole(at, 1, m_BattleModeSpider->InitRoleList);
}

// A wave row holds the normal count at index 0 and the elite count at index 1. A row of {5, 2}
// gives five normal enemies here and two elites in CreateEliteEnemy, each from its own library. A
// missing or empty row creates nothing.
void BattlePhaseSpiderPreload::CreateNormalEnemy(int fightTime) {
    const auto& waves = m_BattleBase->NaturalRefresh();
    if (static_cast<size_t>(fightTime) >= waves.size() || waves[static_cast<size_t>(fightTime)].empty())
        return;
    CreateEnemyByLib(fightTime, waves[static_cast<size_t>(fightTime)][0],
                     m_BattleBase->NaturalRefreshLibNormal());
}

// Needs at least two entries in the row, so a wave configured as {5} has normal enemies and no
// elites.
void BattlePhaseSpiderPreload::CreateEliteEnemy(int fightTime) {
    const auto& waves = m_BattleBase->NaturalRefresh();
    if (static_cast<size_t>(fightTime) >= waves.size() || waves[static_cast<size_t>(fightTime)].size() < 2)
        return;
    CreateEnemyByLib(fightTime, waves[static_cast<size_t>(fightTime)][1],
                     m_BattleBase->NaturalRefreshLibElite());
}

// Turns one wave count into draws over the birth groups. Each draw picks one weighted enemy id,
// and all enemies of that draw share it. With 7 enemies and 3 groups the draws are 2, 2 and 2,
// then 1 more for group 0, so group 0 can hold two kinds of enemy.
void BattlePhaseSpiderPreload::CreateEnemyByLib(int fightTime, int enemyNumber,
                                                const std::vector<std::vector<std::vector<int>>>& lib) {
    if (enemyNumber < 1) return;
    const int groups = static_cast<int>(m_BattleModeSpider->GetSceneCommonConfig()->bornInfoList.size());
    // A named local rather than a temporary: both arms of the conditional are then lvalues of one
    // type, and the reference binds to either without copying the library.
    const std::vector<std::vector<int>> none;
    const std::vector<std::vector<int>>& weights =
        static_cast<size_t>(fightTime) < lib.size() ? lib[static_cast<size_t>(fightTime)] : none;
    // Adds what the manager returns, not the number asked for. The phase waits for this total, so
    // counting enemies that were never requested would hold the loading forever.
    for (const auto& [group, number] : BattleModeSpider::SplitOverGroups(enemyNumber, groups))
        m_InitEnemyCount += CreateEnemyByGroup(CommonUtility::GetWeightID(weights), group, number);
}

// Builds the entity data for one draw from the birth group's settings and passes it to the enemy
// manager. bornGroupIndex has to lie inside bornInfoList, which is not checked here. Without a
// manager the result is 0, so nothing is waited for.
int BattlePhaseSpiderPreload::CreateEnemyByGroup(int enemyId, int bornGroupIndex, int enemyNumber) {
    const SaveMonsterBornInfo& born =
        m_BattleModeSpider->GetSceneCommonConfig()->bornInfoList[static_cast<size_t>(bornGroupIndex)];
    auto data = MakeEntityData<EnemyData>(enemyId);
    data->Rotation = engine::Quaternion::identity;
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    data->m_BronType = born.bornType;
    data->RallyPointName = born.rallyPointName;
    data->RallyType = born.rallyType;
    return m_BattleEnemyManager != nullptr
               ? m_BattleEnemyManager->CreateEnemyByGroup(born.bornGroupName, enemyNumber, data)
               : 0;
}

void BattlePhaseSpiderPreload::PreloadTraps() {
    // A count of zero or less is a valid set-up without traps: it is normalised to 0 and marked as
    // loaded at once, since no shown event would come to do it.
    if (m_InitTrapCount <= 0) {
        m_InitTrapCount = 0;
        m_IsInitTrapsLoaded = true;
        return;
    }
    engine::GameObject* node = FindSceneObject(BattleModeSpider::TrapNodeName);
    if (node == nullptr) {
        // The data preload has looked for the node; a scene changed since goes back to the menu.
        FailToMenu(this, m_BattleModeSpider, "场景中找不到【毒物陷阱位置】节点！");
        // m_IsInitTrapsLoaded is still false here, which keeps OnUpdate from entering the entrance
        // while the battle goes back to the menu.
        return;
    }
    // A copy, because the loop erases names as it draws them. The scene configuration itself stays
    // whole.
    std::vector<std::string> names = m_BattleModeSpider->SceneConfig()->baseInfo.poisonTrapPointNameList;
    int placed = 0;
    // Too few points means no traps at all, not a partial set: with 3 points and 5 traps the error
    // is logged, placed stays 0 and the battle goes on.
    if (static_cast<int>(names.size()) < m_InitTrapCount) {
        fw::Log::Error("场景中毒物陷阱的点的数量小于配置中的陷阱数量！");
    } else {
        for (int i = 0; i < m_InitTrapCount; ++i) {
            const size_t index =
                static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(names.size())));
            engine::Transform* point = CustomExtension::FindChildByName(&node->GetTransform(), names[index]);
            if (point != nullptr) {
                const std::string asset =
                    TrapAssetPrefix + std::to_string(CommonUtility::GetMathRandomLR(1, TrapVariants));
                auto data = MakeEntityData<TrapData>(asset, m_BattleBase->TrapResidue());
                data->Position = point->Position();
                EntityExtension::Show<Trap>(EntityShow::ShowTrap, data);
                ++placed;
            } else {
                // A point the scene lacks places no trap; the battle goes on with those it has.
                fw::Log::Warning(fw::Text::Format("蜘蛛领地模式: 场景中找不到毒物陷阱点{0}，此处不放陷阱。",
                                                  names[index]));
            }
            // Erased whether or not the point was found, so no name is drawn twice and the
            // shrinking size stays the right bound for the next draw. A missing point uses up its
            // turn: 4 draws with 1 miss place 3 traps.
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // The traps count as loaded once those actually placed are shown.
    m_InitTrapCount = placed;
    // The number actually placed goes to the report, not the number in the battle row.
    m_BattleModeSpider->SetTrapsPlaced(placed);
    if (placed == 0) m_IsInitTrapsLoaded = true;
}

void BattlePhaseSpiderPreload::SceneSetting() {
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    stuff.StageTriggerConfig();
    stuff.SceneModelConfig();
    stuff.SetStyleScenesSetting();
    stuff.SetCameraProperty();
}

void BattlePhaseSpiderPreload::OnShowEntity(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The event arrives for every kind of entity, so the cast on its logic picks out the traps and
    // the rest are ignored. The static_cast holds because this handler is registered for
    // EntityShownEvent's id alone.
    if (auto* trap = dynamic_cast<Trap*>(static_cast<const fw::EntityShownEvent&>(e).Logic))
        OnShowTrapSuccess(*trap);
}

void BattlePhaseSpiderPreload::OnShowTrapSuccess(Trap& trap) {
    (void)trap;
    ++m_LoadedTrapCount;
    const bool was = m_IsInitTrapsLoaded;
    m_IsInitTrapsLoaded = m_LoadedTrapCount >= m_InitTrapCount;
    // The old value is compared so that the message is logged once, when the flag turns true, and
    // not again for each later trap.
    if (m_IsInitTrapsLoaded && !was) fw::Log::Info("陷阱加载完成！");
}

void BattlePhaseSpiderPreload::OnShowRoleSuccess(RoleBase& role) {
    // The role is switched on as it appears, but the entrance phase hides the whole squad again
    // until the camera starts to follow the main role.
    role.SetActivate(true);
    if (PropSystem* props = BattleManager::Instance().GetPropSystem()) {
        props->InitExp();
        props->InitExpBall();
    }
    ++m_LoadedRoleCount;
    // The first role shown is enough for this flag; m_LoadedRoleCount keeps the tally but does not
    // hold the phase back.
    isRolesLoaded = true;
}

void BattlePhaseSpiderPreload::OnShowEnemySuccess(Enemy& enemy) {
    // The shared handling of a shown enemy runs first, then this phase counts it.
    BattlePhaseSpiderTakesEnemies::OnShowEnemySuccess(enemy);
    ++m_LoadedEnemyCount;
    CheckEnemiesLoaded();
}

// Recomputed on each call instead of latched, so the flag can fall back to false if further
// requests raise m_InitEnemyCount. With 7 requested, it turns true at the seventh shown enemy;
// with 0 requested, the call from OnEnter makes it true.
void BattlePhaseSpiderPreload::CheckEnemiesLoaded() {
    isEnemyLoaded = m_LoadedEnemyCount >= m_InitEnemyCount;
}

void BattlePhaseSpiderPreload::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseSpiderTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // Roles, traps and enemies may finish in any order, so the flags are polled here rather than
    // having the last callback change state.
    if (isRolesLoaded && m_IsInitTrapsLoaded && isEnemyLoaded) ChangeState<BattlePhaseSpiderEntrance>(fsm);
}

// ---------------------------------------------------------------- entrance

void BattlePhaseSpiderEntrance::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseSpiderTakesEnemies::OnEnter(fsm);
    m_IsPlaying = false;
    m_IsNeedEntranceTimeline = false;
    m_IsEntranceComplete = false;
    m_IsChangeProcedure = false;
    m_IsZoomComplete = false;
    KillSequence();
    // The squad stays hidden until CameraFollowMainRole, which runs at once without a timeline and
    // after the timeline otherwise.
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(false);
    m_EntrancePlayableDirector.Reset();
    m_StopListener = 0;
    engine::GameObject* entrance = FindSceneObject("TimeLine/Entrance");
    engine::TimelinePlayer* player =
        entrance != nullptr ? entrance->GetComponent<engine::TimelinePlayer>() : nullptr;
    if (player != nullptr) {
        m_EntrancePlayableDirector = engine::Ref<engine::TimelinePlayer>(player);
        // Unscaled mode lets the timeline play at normal speed even when the game's time scale is
        // changed or zero.
        player->SetUpdateMode(engine::TimelinePlayer::UpdateMode::Unscaled);
    }
    // The timeline plays only if the scene has one and it has not been played before. Otherwise
    // the camera goes straight to the main role.
    m_IsNeedEntranceTimeline = player != nullptr && !SettingSet(CameraEntranceUsedKey);
    if (m_IsNeedEntranceTimeline) {
        // The listener is attached before Play so that the end cannot be missed. It captures this,
        // which is why OnLeave removes it.
        m_StopListener = player->OnStopped([this](engine::TimelinePlayer& stopped) {
            m_IsPlaying = false;
            m_IsEntranceComplete = true;
            stopped.GetGameObject().SetActive(false);
        });
        BattleSceneStuffManager::Instance().CameraFollowNull();
        m_IsPlaying = true;
        player->Play();
        // Written as playback starts, so an entrance that is cut short still counts as seen.
        SaveSetting(CameraEntranceUsedKey);
    } else {
        CameraFollowMainRole();
    }
    // Without a timeline, the closing of the loading form completes the entrance. While one is
    // playing, the check leaves that to the stop listener, so the phase does not end halfway
    // through.
    UIExtension::CloseLoadingForm(GameEntry::UI(), [this] {
        if (!m_IsPlaying) m_IsEntranceComplete = true;
    });
}

void BattlePhaseSpiderEntrance::CameraFollowMainRole() {
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(true);
    BattleSceneStuffManager& stuff = BattleSceneStuffManager::Instance();
    stuff.SetCameraProperty();
    stuff.CameraFollowMainRole();
}

// Chains two delayed calls: the first after 0.01 seconds starts the outward move, the second fires
// 2 seconds after that, giving about 2.01 seconds in all. Both handles go into seq, the second
// from inside the first call, so KillSequence can cancel the chain at either stage.
void BattlePhaseSpiderEntrance::ZoomCamera(std::function<void()> callback) {
    // At once 5 nearer, then back out over a second, a second's pause, and the callback.
    const int outCubic = static_cast<int>(engine::Ease::OutCubic);
    BattleSceneStuffManager::Instance().ZoomCamera(0.f, -5.f, outCubic);
    seq.push_back(CommonUtility::DelayExecute(
        0.01f,
        [this, outCubic, callback = std::move(callback)] {
            BattleSceneStuffManager::Instance().ZoomCamera(1.f, 5.f, outCubic);
            seq.push_back(CommonUtility::DelayExecute(2.f, callback, true));
        },
        true));
}

void BattlePhaseSpiderEntrance::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseSpiderTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (!m_IsEntranceComplete) return;
    // Without a timeline the camera already follows the main role from OnEnter, so there is
    // nothing to zoom.
    if (!m_IsNeedEntranceTimeline) {
        ChangeState<BattlePhaseSpiderTeach>(fsm);
        return;
    }
    // OnUpdate keeps running while the zoom lasts, so this flag makes sure that the camera
    // hand-over and the zoom start only once. The state change waits for the zoom's callback.
    if (!m_IsChangeProcedure) {
        m_IsChangeProcedure = true;
        CameraFollowMainRole();
        ZoomCamera([this] { m_IsZoomComplete = true; });
    }
    if (m_IsZoomComplete) ChangeState<BattlePhaseSpiderTeach>(fsm);
}

void BattlePhaseSpiderEntrance::KillSequence() {
    KillTimerSequence(seq);
}

void BattlePhaseSpiderEntrance::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // The listener and the delayed calls all capture this phase, so both are removed before it is
    // left; a late one would otherwise set flags or move the camera during a later phase.
    RemoveStopListener(m_EntrancePlayableDirector, m_StopListener);
    KillSequence();
    BattlePhaseSpiderTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- teaching

void BattlePhaseSpiderTeach::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseSpiderTakesEnemies::OnEnter(fsm);
    m_IsTeached = false;
    // A lifetime token: callbacks hold a weak_ptr to it, and OnLeave resets it, which turns any
    // later call into a no-op.
    m_Alive = std::make_shared<bool>(true);
    // Returns before the game is paused, so no matching resume is needed and the next update moves
    // on.
    if (SettingPresent(TeachedKey)) {
        m_IsTeached = true;
        return;
    }
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    std::weak_ptr<bool> alive = m_Alive;
    BattleTeachingFormData data;
    data.ShowMode = BattleTeachingFormData::SpiderPage;
    data.CompleteAction = [this, alive] {
        if (!alive.expired()) Teached();
    };
    // The key is written as the form opens: the teaching shows once, even when it is never completed.
    const bool opened =
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleTeachingForm, std::any(data)).has_value();
    SaveSetting(TeachedKey);
    if (m_BattleModeSpider != nullptr) m_BattleModeSpider->SetTeaching(opened);
    // If the form did not open, its CompleteAction will not come. Completing here resumes the
    // paused game and lets the phase end.
    if (!opened) Teached();
}

// The one place where this phase undoes its pause, reached from the form's completion or from the
// failed opening.
void BattlePhaseSpiderTeach::Teached() {
    m_IsTeached = true;
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
}

void BattlePhaseSpiderTeach::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseSpiderTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (m_IsTeached) ChangeState<BattlePhaseSpiderReady>(fsm);
}

void BattlePhaseSpiderTeach::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    m_Alive.reset();
    BattlePhaseSpiderTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- ready

void BattlePhaseSpiderReady::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseSpiderTakesEnemies::OnEnter(fsm);
    m_IsReadyComplete = false;
    m_Alive = std::make_shared<bool>(true);
    std::weak_ptr<bool> alive = m_Alive;
    // The ready form has to wait until the loading form is gone. The token guards against the
    // close arriving after this phase has been left.
    UIExtension::CloseLoadingForm(GameEntry::UI(), [this, alive] {
        if (!alive.expired()) OnCloseLoading();
    });
}

// Passes ReadyComplete to the ready form as its user data, wrapped in the same token check. If the
// form cannot be opened, it completes directly so that the battle still starts.
void BattlePhaseSpiderReady::OnCloseLoading() {
    std::weak_ptr<bool> alive = m_Alive;
    const std::function<void()> ready = [this, alive] {
        if (!alive.expired()) ReadyComplete();
    };
    if (!UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleReadyForm, std::any(ready)).has_value())
        ReadyComplete();
}

void BattlePhaseSpiderReady::ReadyComplete() {
    // A second call does nothing, so the resume, the input switch and the first-visit tip happen
    // once per entry.
    if (m_IsReadyComplete) return;
    m_IsReadyComplete = true;
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    // Input was switched off when the preload began; this gives control back to the player just
    // before the fight.
    SetInput(true);
    // The tip is shown on the first visit only, and the key is stored right after it.
    if (!SettingSet(VisitedKey)) {
        TipManger::Instance().EnterSpider();
        SaveSetting(VisitedKey);
    }
}

void BattlePhaseSpiderReady::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseSpiderTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    if (m_IsReadyComplete) ChangeState<BattlePhaseSpiderBattle>(fsm);
}

void BattlePhaseSpiderReady::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    m_Alive.reset();
    BattlePhaseSpiderTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- battle

namespace {

// Adding and removing both build the delegate here, so they describe the same phase and method. If
// the two differed, OnLeave would fail to remove the one that OnEnter added.
BattleDelegates::OnActiveTimeUpdate SpiderActiveDelegate(BattlePhaseSpiderBattle* phase) {
    return BattleDelegates::OnActiveTimeUpdate::Of(phase, &BattlePhaseSpiderBattle::OnActiveTimeUpdateAction);
}

} // namespace

void BattlePhaseSpiderBattle::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseSpiderTakesEnemies::OnEnter(fsm);
    FireGameEvent(this, BattleStartedResponseEventArgs::Create());
    BattleTimerManager& timers = BattleTimerManager::Instance();
    // Registered before StartActiveTimer below, so that the timer's first tick already reaches
    // this phase.
    timers.AddActiveTimeUpdateAction(SpiderActiveDelegate(this));
    if (ScreenClickEffectComponent* click = GameEntry::ScreenClickEffect()) click->EnableClickEffect(false);
    if (m_BattleRoleGroup != nullptr) m_BattleRoleGroup->AllRoleActivate(true);
    // Covers the enemies created during loading, as it runs before the timed creation starts.
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->ActivationEnemyAll();
    // Without a mode there is no stage to read, so the forms, timers and skill pools below are not
    // set up.
    if (m_BattleModeSpider == nullptr) return;
    const VOStageInfo stage(m_BattleModeSpider->StageConfig());
    OpenFightForms(stage);
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->StartCreateEnemyByFightTime();
    timers.StartActiveTimer();
    timers.StartPassTime();
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->ViewSizePointInit();
    BattleManager& battle = BattleManager::Instance();
    const std::vector<int> team = NewRoleManager::Instance().GetRoleIDByTeam();
    // The skill pool and the star skills are built from the same list of team role ids, read once
    // above.
    if (RoleSkillManager* skills = battle.GetSkillManager()) skills->InitSkillPool(team);
    if (StarSkill* stars = battle.GetStarSkill()) stars->InitStarSkill(team);
}

void BattlePhaseSpiderBattle::OnUpdate(fw::Fsm<BattleModeBase>& fsm, float elapse, float realElapse) {
    BattlePhaseSpiderTakesEnemies::OnUpdate(fsm, elapse, realElapse);
    // UpdateFight reports false once the fight is over, and that alone leads to the finish phase.
    if (!UpdateFight(elapse, realElapse)) {
        ChangeState<BattlePhaseSpiderFinish>(fsm);
        return;
    }
}

// Runs on each active-timer tick and lets the enemy manager activate enemies, with the number
// taken from the game configuration. Without a configuration or a manager the tick is skipped.
void BattlePhaseSpiderBattle::OnActiveTimeUpdateAction() {
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    if (m_BattleEnemyManager != nullptr && info != nullptr)
        m_BattleEnemyManager->ActivationEnemy(info->BATTLE_ENEMY_ACTIVE_COUNT);
}

void BattlePhaseSpiderBattle::OnLeave(fw::Fsm<BattleModeBase>& fsm, bool isShutdown) {
    // The timer manager is a singleton that outlives this phase, so a delegate left behind would
    // go on calling into it after the battle.
    BattleTimerManager::Instance().RemoveActiveTimeUpdateAction(SpiderActiveDelegate(this));
    BattlePhaseSpiderTakesEnemies::OnLeave(fsm, isShutdown);
}

// ---------------------------------------------------------------- finish

void BattlePhaseSpiderFinish::OnEnter(fw::Fsm<BattleModeBase>& fsm) {
    BattlePhaseSpiderPhase::OnEnter(fsm);
    BattleManager::Instance().PlayBgMusic(false);
    KillSequence();
    if (m_BattleModeSpider == nullptr) return;
    // Comes before the first reads of m_BattleFinishResult and m_StageInfo below.
    TakeResult();
    // Holds just whether the result is MISSION_SUCESS; running out of time or losing the squad
    // gives false. Finish passes it on to the form.
    m_IsFirst = m_BattleFinishResult == BattleFinishResultEnum::MISSION_SUCESS;
    AnnounceDailyMissionResult(this, m_StageInfo, m_BattleFinishResult);
    BattleUIManager::Instance().ShowBattleForm(false);
    StartFinishSound();
    if (ScreenEffectComponent* screen = GameEntry::ScreenEffect()) {
        // Clears the poison screen effect and then disables it, so it does not stay over the
        // finish camera and the result form.
        screen->ShowPoisonEffect(false);
        screen->SetEnablePoison(false);
    }
    // The finish camera, in unscaled time: out by 5 at half speed, a second's pause, in by 18, two seconds'
    // pause, normal speed, the form.
    PlayFinishCamera(seq, {2.f, 3.f, std::nullopt}, {}, [this] { Finish(); });
}

// Called at the end of the finish camera sequence. EndFinish runs before the form opens, and the
// form gets the result and stage information that OnEnter worked with.
void BattlePhaseSpiderFinish::Finish() {
    EndFinish();
    BattleUIManager::Instance().OpenFinishForm(m_BattleFinishResult, m_IsFirst, VOStageInfo(m_StageInfo));
}

} // namespace game
