/*
 * Runs a story battle whose rounds have a guard half, defending a car against enemies, and a
 * search half, gathering collectibles. InitData reads the stage and notes the first configuration
 * fault as text, DataFault reports it, and the phases started by InitLogic then drive the rounds
 * through AddRoundIndex and ChangeStoryMode. The squad's state is saved per half and given back by
 * ShowSquad, while the sub-mode managers are cleared and initialised again around a change of
 * scene. Event handlers keep the counters, the current round's record and the story form in step;
 * the form pointer is null until its opened event arrives, so the handlers test it.
 */
#include "game/battle/story/BattleModeStory.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleChangeMainResponseEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/events/BattleStorySearchCollectionGotRequestEventArgs.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/story/BattlePhaseStory.h"
#include "game/battle/story/BattleRoleGroupStory.h"
#include "game/battle/story/BattleStorySearchCollection.h"
#include "game/battle/ui/BattleStoryForm.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/campaign/IDailyMissionStages.h"
#include "game/core/CoroutineManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/GameTimer.h"
#include "game/core/GameTimerComponent.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/battle/DRBattleBaseStory.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/EnemyType.h"
#include "game/entity/BattleStoryCarHpUpdateResponseEventArgs.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/EntityExtension.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/RoleData.h"
#include "game/heroes/NewRoleManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

using chapterbattle::FindSceneObject;

namespace {

// The method is a template argument, so one helper makes the handler for any member of this
// signature, and the same method yields the same object and method pair each time.
template <void (BattleModeStory::*Method)(void*, const fw::GameEventArgs&)>
fw::EventHandler StoryHandler(BattleModeStory* mode) {
    return fw::EventHandler::Of(mode, Method);
}

// Adding and removing the tick action both go through this helper, so the removal names exactly
// what was added.
BattleDelegates::OnRefreshTimeUpdate StoryIntervalDelegate(BattleModeStory* mode) {
    return BattleDelegates::OnRefreshTimeUpdate::Of(mode, &BattleModeStory::OnTimerIntervalUpdate);
}

// SubscribeEvents and UnsubscribeEvents both walk this list, so an event added here is also
// unsubscribed without further work.
GameEventSubscriptions::HandlerList StoryHandlers(BattleModeStory* mode) {
    using M = BattleModeStory;
    return {
        {BattleRoleChangeMainResponseEventArgs::EventId(), StoryHandler<&M::OnRoleChangeMainComplete>(mode)},
        {BattleRoleAllDeadResponseEventArgs::EventId(), StoryHandler<&M::OnRoleAllDead>(mode)},
        {BattleStoryCarHpUpdateResponseEventArgs::EventId(), StoryHandler<&M::OnCarHpUpdate>(mode)},
        {BattleStorySearchCollectionGotRequestEventArgs::EventId(),
         StoryHandler<&M::OnCollectionGotRequest>(mode)},
        {fw::FormOpenedEvent::EventId(), StoryHandler<&M::OnOpenUIFormSuccess>(mode)},
        {BattleEnemyDeadResponseEventArgs::EventId(), StoryHandler<&M::OnEnemyDeadResponse>(mode)},
    };
}

} // namespace

BattleModeStory::BattleModeStory() = default;
BattleModeStory::~BattleModeStory() {
    // The timer's actions capture this mode, so it must not outlive it. It may have been destroyed
    // already, hence the test.
    if (m_NextWaveTimer && !m_NextWaveTimer->IsDestroyed()) m_NextWaveTimer->Destroy();
}

BattleRoleGroupStory* BattleModeStory::StoryRoleGroup() const {
    // Null when there is no group or it is of another kind; callers have to test it, as ShowSquad
    // does.
    return dynamic_cast<BattleRoleGroupStory*>(BattleRoleGroup());
}

const SaveBaseConfigInfo* BattleModeStory::GetSceneCommonConfig() const {
    // Any mode other than Search reads the guard configuration, including the 0 that ClearData
    // leaves. The pointer leads into the held configuration and is good only until InitData resets
    // it.
    if (m_StoryMode == Search)
        return m_SearchSceneConfig ? &m_SearchSceneConfig->baseInfo.commonInfo : nullptr;
    return m_GuardSceneConfig ? &m_GuardSceneConfig->baseInfo.commonInfo : nullptr;
}

const SaveGuardModeBaseInfo* BattleModeStory::GuardSceneConfig() const {
    return m_GuardSceneConfig ? &m_GuardSceneConfig->baseInfo : nullptr;
}

const SaveSearchModeSceneConfigInfo* BattleModeStory::SearchSceneConfig() const {
    return m_SearchSceneConfig ? &m_SearchSceneConfig->baseInfo : nullptr;
}

// ---------------------------------------------------------------- sources

VODailyMissionStageInfo BattleModeStory::ReadStage() const {
    const IDailyMissionStages* stages = IDailyMissionStages::Current();
    // Without a stage source a default stage is returned, and InitData checks it like any other.
    return stages != nullptr ? stages->CurrentDailyMissionStage() : VODailyMissionStageInfo{};
}

GuardModeSceneConfigInfo BattleModeStory::ReadGuardSceneConfig(int sceneConfigId) const {
    SceneConfigComponent* sceneConfigs = GameEntry::SceneConfig();
    // InitData catches this and turns it into the fault text, so the missing component is reported
    // with the other configuration faults.
    if (sceneConfigs == nullptr) throw std::runtime_error("剧情副本: no scene configuration component.");
    return sceneConfigs->GetStoryGuardModeSceneConfig(sceneConfigId);
}

// Only asks for the load and brings no result back. If the configuration is still absent when
// DataFault runs, that is reported there, so a log entry is enough here.
void BattleModeStory::RequestSearchSceneConfig(int sceneConfigId) {
    if (SceneConfigComponent* configs = GameEntry::SceneConfig())
        configs->LoadSceneConfig(sceneConfigId, BattleModeEnum::STORY, 2);
    else
        fw::Log::Error("剧情副本: no scene configuration component.");
}

std::vector<VONewRoleInfo> BattleModeStory::ReadTeam(int teamIndex) const {
    std::vector<VONewRoleInfo> team;
    // Empty slots are left out, so the list can be shorter than the team and a position in it is
    // not a slot number. TeamSlots keeps the slots.
    for (const std::optional<VONewRoleInfo>& slot :
         NewRoleManager::Instance().GetCurrentTeamRoleInfoList(teamIndex))
        if (slot) team.push_back(*slot);
    return team;
}

std::vector<int> BattleModeStory::TeamSlots(int teamIndex) const {
    return NewRoleManager::Instance().GetTeam(teamIndex);
}

int BattleModeStory::FirstHeroOfTeam(int teamIndex) const {
    // Ids of 0 or less count as empty slots: slots 0, 12, 7 give 12, and a team without heroes
    // gives 0.
    for (int id : TeamSlots(teamIndex))
        if (id > 0) return id;
    return 0;
}

// ---------------------------------------------------------------- the battle's life

void BattleModeStory::InitData() {
    // The first fault found is the one kept: each later check runs only while this text is empty,
    // so a missing battle row is not hidden by a complaint about the scenes.
    m_ConfigFault.clear();
    m_BattleConfigList.clear();
    m_GuardSceneConfig.reset();
    m_SearchSceneConfig.reset();
    m_StageConfig = ReadStage();
    if (m_StageConfig.BattleIdList.empty()) {
        m_ConfigFault =
            fw::Text::Format("日常本关卡{0}没有战斗配置(BattleIdList为空)!", m_StageConfig.StageId);
    } else {
        for (int id : m_StageConfig.BattleIdList) {
            const DRBattleBaseStory* row = DataTableUtility::LenientRow<DRBattleBaseStory>(id);
            if (row == nullptr) {
                m_ConfigFault = fw::Text::Format("战斗配置表BattleBaseStory中找不到{0}!", id);
                // The rows are kept all or none. One missing row empties the list, and the values
                // taken from its first row below then become 0.
                m_BattleConfigList.clear();
                break;
            }
            m_BattleConfigList.push_back(row);
        }
    }
    // Tested before the read below, which takes element 0 for the guard scene and would otherwise
    // index an empty list.
    if (m_ConfigFault.empty() && m_StageConfig.SceneConfigIdList.size() < 2)
        m_ConfigFault =
            fw::Text::Format("日常本关卡{0}的场景配置(SceneConfigIdList)不足两个!", m_StageConfig.StageId);
    if (m_ConfigFault.empty()) {
        // An exception from the scene configuration ends here as fault text, so InitData still
        // finishes its resets.
        try {
            m_GuardSceneConfig = ReadGuardSceneConfig(m_StageConfig.SceneConfigIdList[0]);
        } catch (const std::exception& e) {
            m_ConfigFault = e.what();
        }
    }
    // Both car values come from the first battle's row. The current value is then carried from
    // round to round by AddRoundIndex and not refilled there.
    CurrentCarHp = CarMaxHp = m_BattleConfigList.empty() ? 0 : m_BattleConfigList[0]->CarHp();
    GotCollectionNum = 0;
    TargetCollectionNum = m_BattleConfigList.empty() ? 0 : m_BattleConfigList[0]->TargetGearNumber();
    CurRoundTargetEnemyNumber = CurRoundKilledEnemyNumber = CurRoundCollectionCreateNum = 0;
    m_PhaseIndex = 0;
    m_StoryMode = Guard;
    // Rounds count from 1, so 0 means that none has begun: AddRoundIndex must run before
    // GetCurrentBattleConfig can give a row.
    m_RoundIndex = 0;
    m_GuardRoleMementoList.clear();
    m_SearchRoleMementoList.clear();
    m_AllCollectionBornPosList.clear();
    m_CollectSortList.clear();
    m_NowCollectPointIndex = 0;
    m_CurCollectionEntityId = 0;
    m_BattleStoryForm = nullptr;
    m_GuardVisited = m_SearchVisited = false;
    m_Rounds.clear();
    m_SceneChanges = 0;
    m_Plots.clear();
    ResetFinish();
}

std::optional<std::string> BattleModeStory::DataFault() const {
    // The fault kept by InitData comes first, since without rows or scene ids the checks below
    // would say nothing useful. An empty result means that no fault was found.
    if (!m_ConfigFault.empty()) return m_ConfigFault;
    if (!m_SearchSceneConfig) return std::string("剧情副本: 寻物模式的场景配置没有加载!");
    // Each collectible's place is checked once here, so a round never runs out of places midway.
    const size_t points = m_SearchSceneConfig->baseInfo.CollectionRefreshPointNameList.size();
    for (const DRBattleBaseStory* row : m_BattleConfigList) {
        if (row->CollectSort().empty())
            return fw::Text::Format("战斗配置表BattleBaseStory第{0}行的收集物顺序(CollectSort)为空!",
                                    row->Id());
        // With 5 configured points the indices 0 to 4 pass and 5 is reported, together with the
        // row it stands in.
        for (int index : row->CollectSort())
            if (index < 0 || static_cast<size_t>(index) >= points)
                return fw::Text::Format(
                    "收集物顺序中索引不能超过场景配置的长度-1！(BattleBaseStory {0}: {1})", row->Id(), index);
    }
    return std::nullopt;
}

void BattleModeStory::InitManager() {
    auto enemies = std::make_unique<BattleEnemyManagerStory>(this);
    // The plain pointer must be taken before the move, which leaves the local one empty. The
    // setter takes over ownership; this member only gives access under the story type.
    m_BattleEnemyManager = enemies.get();
    SetBattleEnemyManager(std::move(enemies));
    SetBattleRoleGroup(std::make_unique<BattleRoleGroupStory>());
    BattleTimerManager::Instance().Init();
    BattleUIManager::Instance().Init();
    BattleCommonCDManager::Instance().Init();
    BattleAirDropManager::Instance().Init();
    BattleRewardManager::Instance().Init();
    EffectManager::Instance().Init();
    // The role group ran its Init when made: with the timers it counts as initialised until the first
    // change of scene.
    m_SubModeManagersInitialised = false;
}

void BattleModeStory::InitSubModeManagers() {
    // Repeated calls do nothing until ClearSubModeManagers lowers the flag, so the managers are
    // not initialised twice for one scene.
    if (m_SubModeManagersInitialised) return;
    m_SubModeManagersInitialised = true;
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Init();
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->Init();
    EffectManager::Instance().Init();
    BattleTimerManager& timers = BattleTimerManager::Instance();
    timers.Init();
    // The timers' Init drops their tick actions: the guide arrows come back with every initialisation.
    timers.AddRefreshTimeUpdateAction(StoryIntervalDelegate(this));
}

// Clears only what is tied to the scene and the half being left. The interface, the common
// cooldowns, the air drops and the rewards stay as they are until ClearManager.
void BattleModeStory::ClearSubModeManagers() {
    BattleTimerManager::Instance().Clear();
    BattleSceneStuffManager::Instance().Clear();
    EffectManager::Instance().Clear();
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Clear();
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->Clear();
    m_SubModeManagersInitialised = false;
}

void BattleModeStory::InitLogic() {
    // The battle begins in the data preload, before any other phase of the list.
    StartPhases<BattlePhaseStoryDataPreload>(CreateStoryPhases());
}

void BattleModeStory::SubscribeEvents() {
    // Has to come after InitManager: the timers' Init there would drop an action added earlier.
    BattleTimerManager::Instance().AddRefreshTimeUpdateAction(StoryIntervalDelegate(this));
    for (const auto& [id, handler] : StoryHandlers(this))
        SubscribeGameEvent(id, handler);
}

void BattleModeStory::UnsubscribeEvents() {
    // Taken off by a delegate equal to the added one; the action may also have been added again by
    // InitSubModeManagers.
    BattleTimerManager::Instance().RemoveRefreshTimeUpdateAction(StoryIntervalDelegate(this));
    for (const auto& [id, handler] : StoryHandlers(this))
        UnsubscribeGameEvent(id, handler);
}

void BattleModeStory::Update(float deltaTime, float realDeltaTime) {
    BattleUIManager::Instance().Update(deltaTime, realDeltaTime);
    // The enemy manager exists only after InitManager, hence the test.
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->OnUpdate(deltaTime, realDeltaTime);
}

void BattleModeStory::ClearData() {
    m_StoryMode = 0;
    m_RoundIndex = 0;
    m_PhaseIndex = 0;
    CurrentCarHp = CarMaxHp = 0;
    GotCollectionNum = TargetCollectionNum = 0;
    CurRoundTargetEnemyNumber = CurRoundKilledEnemyNumber = 0;
    // The role group's handlers go with the battle: no hero event reaches it from the menu.
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Clear();
    // Done last, once the counters are back at 0 and the role group no longer listens.
    SetBattleFinish(true);
}

void BattleModeStory::ClearManager() {
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->Clear();
    BattleTimerManager::Instance().Clear();
    BattleUIManager::Instance().Clear();
    BattleCommonCDManager::Instance().Clear();
    BattleAirDropManager::Instance().Clear();
    BattleSceneStuffManager::Instance().Clear();
    BattleRewardManager::Instance().Clear();
    EffectManager::Instance().Clear();
    // The countdown's actions write to the story form through this mode, so the timer is stopped
    // with the managers and not left to run out.
    if (m_NextWaveTimer && !m_NextWaveTimer->IsDestroyed()) m_NextWaveTimer->Destroy();
    m_NextWaveTimer.reset();
    if (CoroutineManager* routines = CoroutineManager::Instance()) routines->StopBattleCoroutines();
}

void BattleModeStory::ClearLogic() {
    // The phases go first, while the form they may still use is open.
    DestroyPhases();
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::BattleStoryForm);
    // From here the handlers find no form and skip their display updates, so a late event does not
    // reach the closed form.
    m_BattleStoryForm = nullptr;
}

void BattleModeStory::BattleFinish(BattleFinishResultEnum finishResult) {
    BattleModeBase::BattleFinish(finishResult);
}

// ---------------------------------------------------------------- rounds

const DRBattleBaseStory* BattleModeStory::GetCurrentBattleConfig() const {
    // The round is one higher than the index: round 1 reads element 0. Before the first
    // AddRoundIndex, or past the last row, the call logs an error and gives null, which callers
    // must test.
    if (m_RoundIndex <= 0) {
        fw::Log::Error(fw::Text::Format("当前的轮数 = {0}", m_RoundIndex));
        return nullptr;
    }
    if (static_cast<size_t>(m_RoundIndex) > m_BattleConfigList.size()) {
        fw::Log::Error("找不到对应的战斗配置!");
        return nullptr;
    }
    return m_BattleConfigList[static_cast<size_t>(m_RoundIndex - 1)];
}

void BattleModeStory::AddRoundIndex() {
    ++m_RoundIndex;
    // Each round walks its own CollectSort from the beginning.
    m_NowCollectPointIndex = 0;
    RoundRecord record;
    record.round = m_RoundIndex;
    // The car starts the round with what the last one left it.
    record.carHp = CurrentCarHp;
    m_Rounds.push_back(record);
}

BattleModeStory::RoundRecord& BattleModeStory::CurrentRound() {
    // An event may arrive before the first round; an empty record then takes its values, so the
    // reference is valid. Do not keep the reference: the next AddRoundIndex may move the records.
    if (m_Rounds.empty()) m_Rounds.emplace_back();
    return m_Rounds.back();
}

void BattleModeStory::MarkRoundTimedOut() {
    CurrentRound().timedOut = true;
}

void BattleModeStory::ChangeStoryMode(int storyMode) {
    m_StoryMode = storyMode;
    // The points are looked up in the running scene, so the search scene must be loaded before
    // this call. They are read once and kept for later rounds; an empty result is tried again at
    // the next change to Search.
    if (storyMode == Search && m_AllCollectionBornPosList.empty()) InitAllCollectionBornPos();
}

void BattleModeStory::InitAllCollectionBornPos() {
    m_AllCollectionBornPosList.clear();
    if (!m_SearchSceneConfig) return;
    for (const std::string& name : m_SearchSceneConfig->baseInfo.CollectionRefreshPointNameList) {
        engine::GameObject* point = FindSceneObject(name);
        if (point == nullptr) {
            fw::Log::Error("当前场景中找不到收集物刷新点" + name + "!");
            // A missing point is skipped and the rest are still used, so the list can be shorter
            // than the configured names.
            continue;
        }
        m_AllCollectionBornPosList.push_back(point->GetTransform().Position());
    }
}

int BattleModeStory::GetStartPlotId() const {
    // The number of battles in the stage chooses the set of plots. With two battles, guard and
    // search give 200 and 210 in round 1, then 220 and 240 in round 2. A stage with any other
    // count than one or two has none and gives 0.
    const size_t n = m_BattleConfigList.size();
    if (n == 1) return m_StoryMode == Guard ? 250 : 260;
    if (n == 2) {
        if (m_StoryMode == Guard) return m_RoundIndex == 1 ? 200 : 220;
        return m_RoundIndex == 1 ? 210 : 240;
    }
    return 0;
}

int BattleModeStory::GetEndPlotId() const {
    // Only a stage of two battles has closing plots: 211 after the search of round 1 and 230 after
    // the guard of round 2. The other halves give 0.
    if (m_BattleConfigList.size() != 2) return 0;
    if (m_StoryMode == Guard) return m_RoundIndex == 2 ? 230 : 0;
    return m_RoundIndex == 1 ? 211 : 0;
}

void BattleModeStory::ShowPlotGroup(int groupId, const std::vector<int>& speakers,
                                    std::function<void()> done) {
    BattleUIManager::Instance().ShowPlotGroup(groupId, speakers, std::move(done));
}

std::vector<int> BattleModeStory::GetPlotRoleIdList() const {
    // The list has two entries in a fixed order, the guard team's first hero and then the search
    // team's. An empty team leaves a 0 in its place, so the positions do not shift.
    return {FirstHeroOfTeam(1), FirstHeroOfTeam(2)};
}

// ---------------------------------------------------------------- collectibles

void BattleModeStory::CreateCollectionEntity() {
    // Without a row for the round nothing is created and the counters stay as they are.
    const DRBattleBaseStory* row = GetCurrentBattleConfig();
    if (row == nullptr) return;
    m_CollectSortList = row->CollectSort();
    // The data preload has checked every CollectSort value against the points; a point missing from the
    // scene is logged where the points are read.
    if (m_CollectSortList.empty()) return;
    if (static_cast<size_t>(m_NowCollectPointIndex) >= m_CollectSortList.size()) m_NowCollectPointIndex = 0;
    // With a CollectSort of 2, 0, 1 the round's collectibles appear at points 2, 0, 1 and then 2
    // again.
    const int pointIndex = m_CollectSortList[static_cast<size_t>(m_NowCollectPointIndex)];
    // Tested again although the preload checked the configuration: this list holds the points
    // really found in the scene, which can be fewer. Leaving here moves no index and counts
    // nothing.
    if (pointIndex < 0 || static_cast<size_t>(pointIndex) >= m_AllCollectionBornPosList.size()) {
        fw::Log::Error("收集物顺序中索引不能超过场景配置的长度-1！");
        return;
    }
    // The order goes round by its own length, so every element of CollectSort is used in turn.
    m_NowCollectPointIndex = (m_NowCollectPointIndex + 1) % static_cast<int>(m_CollectSortList.size());
    auto data = MakeEntityData<BattleStorySearchCollectionEntityData>();
    data->Position = m_AllCollectionBornPosList[static_cast<size_t>(pointIndex)];
    data->Scale = engine::Vector3(1.f, 1.f, 1.f);
    EntityExtension::Show<BattleStorySearchCollectionEntity>(EntityShow::ShowSearchCollectionEntity, data);
    // OnCollectionGotRequest compares this count with the round's limit before it asks for another
    // one.
    ++CurRoundCollectionCreateNum;
    // Place and id are kept for the guide arrow that OnTimerIntervalUpdate sends; an id of 0 means
    // that no collectible is waiting.
    m_CurCollectionBornPos = data->Position;
    m_CurCollectionEntityId = data->Id();
}

// Narrows the points in steps: those between 20 and 40 from the main hero, or all if there are
// none, without the one collected last. If that leaves nothing, the distance is given up but the
// last point stays barred.
std::optional<engine::Vector3> BattleModeStory::GetRandomCollectionBornPos() const {
    const engine::Vector3 hero = BattleManager::Instance().GetMainRolePoint();
    std::vector<engine::Vector3> near;
    for (const engine::Vector3& point : m_AllCollectionBornPosList) {
        const float d = engine::Vector3::Distance(point, hero);
        // Both limits are exclusive: a point exactly 20 away is not near.
        if (d > 20.f && d < 40.f) near.push_back(point);
    }
    const std::vector<engine::Vector3>& from = near.empty() ? m_AllCollectionBornPosList : near;
    auto except = [this](const std::vector<engine::Vector3>& list) {
        std::vector<engine::Vector3> out;
        for (const engine::Vector3& p : list)
            if (!(p == m_ExcludeCollectionBornPos)) out.push_back(p);
        return out;
    };
    std::vector<engine::Vector3> rest = except(from);
    // This happens when the only near point is the one just collected: the choice then widens to
    // the other points at any distance.
    if (rest.empty()) rest = except(m_AllCollectionBornPosList);
    if (rest.empty()) {
        fw::Log::Error("配置收集物的点的数量不够!请检查配置！");
        return std::nullopt;
    }
    // The list is not empty here. Its size is passed as the upper bound, so the index stays valid
    // only because GetMathRandom leaves that bound out.
    return rest[static_cast<size_t>(CommonUtility::GetMathRandom(0, static_cast<int>(rest.size())))];
}

// ---------------------------------------------------------------- the squad

void BattleModeStory::SaveRoleState(std::vector<BattleRoleMemento>& list) {
    // Cleared before the hero is looked up: without a main hero the list stays empty, and
    // ShowSquad then creates the squad afresh instead of using an older state.
    list.clear();
    PlayerSystem* main = BattleManager::Instance().GetMainRole();
    if (main == nullptr) return;
    const auto& data = main->GetRoleData();
    BattleRoleMemento memento;
    // Only the main hero is saved, so the list holds at most one entry. Missing role data gives a
    // strength level of 0.
    memento.SetState(main->RoleId(), main->CurHp(), main->MaxHp(), data ? data->RoleAttrStrengthLevel : 0);
    list.push_back(memento);
}

void BattleModeStory::SaveGuardModeRoleState() {
    SaveRoleState(m_GuardRoleMementoList);
    // The guard half also writes its kills and the car's health into the round's record; the
    // search half saves the hero alone.
    CurrentRound().guardKilled = CurRoundKilledEnemyNumber;
    CurrentRound().carHp = CurrentCarHp;
}

void BattleModeStory::SaveSearchModeRoleState() {
    SaveRoleState(m_SearchRoleMementoList);
}

void BattleModeStory::ShowSquad(const engine::Vector3& bornPos) {
    BattleRoleGroupStory* group = StoryRoleGroup();
    if (group == nullptr) return;
    const bool search = m_StoryMode == Search;
    int team = search ? 2 : 1;
    std::vector<VONewRoleInfo> heroes = search ? group->SearchRoleInfoList() : group->GuardRoleInfoList();
    // If no search team is set up, the guard team goes searching as well.
    if (heroes.empty()) {
        team = 1;
        heroes = group->GuardRoleInfoList();
    }
    // The current team must follow the squad really shown, so this comes after the fallback above.
    NewRoleManager::Instance().SetCurrentTeamIndex(team);
    group->InitRoleList = heroes;
    // The visit flag and the saved state belong to the half, not to the team: when team 1 stands
    // in for the search, it still uses the search's own. The flag is a reference because it is set
    // below.
    bool& visited = search ? m_SearchVisited : m_GuardVisited;
    const std::vector<BattleRoleMemento>& saved = search ? m_SearchRoleMementoList : m_GuardRoleMementoList;
    // The squad starts fresh on the first visit to this half, and also later if no state could be
    // saved. Otherwise it is created with the saved entry.
    if (!visited || saved.empty()) {
        visited = true;
        group->CreateSquad(heroes, nullptr, bornPos, 1);
        return;
    }
    group->CreateSquad(heroes, &saved.front(), bornPos, 3);
}

// ---------------------------------------------------------------- the story form

void BattleModeStory::UpdateGuardNextWaveEnemyTime(int seconds) {
    // The former countdown is stopped first, or two timers would write different numbers into the
    // same field.
    if (m_NextWaveTimer && !m_NextWaveTimer->IsDestroyed()) m_NextWaveTimer->Destroy();
    m_NextWaveTimer.reset();
    GameTimerComponent* timers = GameEntry::GameTimer();
    if (timers == nullptr) return;
    m_NextWaveTimer = timers->CreateTimer();
    m_NextWaveTimer->TotalTime = static_cast<float>(seconds);
    m_NextWaveTimer->IntervalTime = 1.f;
    // The form is looked up at each call and not captured, since it may open after the timer
    // starts or close before it ends.
    m_NextWaveTimer->OnStartAction += [this](GameTimer& timer, const std::any&) {
        if (m_BattleStoryForm != nullptr)
            m_BattleStoryForm->SetGuardNextWaveEnemyCDTime(static_cast<int>(timer.TotalTime));
    };
    // Shows the seconds left with the fraction cut off: of 10 seconds, 3 passed gives 7 and 3.2
    // passed gives 6.
    m_NextWaveTimer->OnIntervalAction += [this](GameTimer& timer, const std::any&) {
        if (m_BattleStoryForm != nullptr)
            m_BattleStoryForm->SetGuardNextWaveEnemyCDTime(
                static_cast<int>(timer.TotalTime - timer.PassedTime()));
    };
    // Started after the actions are attached, so that the start action can show the full time.
    m_NextWaveTimer->Start();
}

void BattleModeStory::UpdateCollectCDTime(int passedTime) {
    // The row is looked up here and not through GetCurrentBattleConfig, which would log an error
    // for a call made outside a round.
    const DRBattleBaseStory* row =
        m_RoundIndex > 0 && static_cast<size_t>(m_RoundIndex) <= m_BattleConfigList.size()
            ? m_BattleConfigList[static_cast<size_t>(m_RoundIndex - 1)]
            : nullptr;
    if (m_BattleStoryForm == nullptr || row == nullptr) return;
    m_BattleStoryForm->SetCollectCDTime(row->TimeLimit() - passedTime);
    // A limit of 0 would divide by zero, so the progress is then left alone. With a limit of 60
    // and 15 passed, the form shows 45 and a progress of 0.25.
    if (row->TimeLimit() > 0)
        m_BattleStoryForm->SetCurRoundProgress(static_cast<float>(passedTime) /
                                               static_cast<float>(row->TimeLimit()));
}

// ---------------------------------------------------------------- handlers

void BattleModeStory::OnTimerIntervalUpdate() {
    // Without a main hero no guide event is sent at all, neither for enemies nor for the
    // collectible.
    if (BattleManager::Instance().GetMainRole() == nullptr) return;
    if (m_StoryMode == Guard && m_BattleEnemyManager != nullptr)
        FireGameEvent(this,
                      BattleShowGuidePointEventArgs::Create(
                          std::make_shared<engine::OrderedMap<int, engine::Vector3>>(
                              m_BattleEnemyManager->GetEnemyPoints({EnemyType::NORMAL, EnemyType::SPECIAL})),
                          GuideTypeEnum::LittleMonster));
    // This map is sent in both halves and may be empty, so the receiver also learns that no
    // collectible is waiting.
    auto collectible = std::make_shared<engine::OrderedMap<int, engine::Vector3>>();
    if (m_StoryMode == Search && m_CurCollectionEntityId != 0)
        (*collectible)[m_CurCollectionEntityId] = m_CurCollectionBornPos;
    FireGameEvent(this, BattleShowGuidePointEventArgs::Create(collectible, GuideTypeEnum::StoryCollection));
}

void BattleModeStory::OnCollectionGotRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& got = static_cast<const BattleStorySearchCollectionGotRequestEventArgs&>(e);
    // Keeps GetRandomCollectionBornPos from choosing the place that was just emptied.
    m_ExcludeCollectionBornPos = got.Position;
    ++GotCollectionNum;
    CurrentRound().collected = GotCollectionNum;
    // Must come before CreateCollectionEntity, which stores the new id here; the other way round
    // the new collectible would lose its guide arrow.
    m_CurCollectionEntityId = 0;
    const DRBattleBaseStory* row = GetCurrentBattleConfig();
    // Two limits apply: the target still has to be open, and the round must have created fewer
    // than its upper limit. With a limit of 4, the fourth pickup of a round brings no fifth
    // collectible.
    if (GotCollectionNum < TargetCollectionNum && row != nullptr &&
        CurRoundCollectionCreateNum < row->RefreshGearUpperLimit())
        CreateCollectionEntity();
    fw::Log::Info(fw::Text::Format("已收集个数：{0}/{1}", GotCollectionNum, TargetCollectionNum));
    if (m_BattleStoryForm != nullptr)
        m_BattleStoryForm->SetCollectInfo(GotCollectionNum, TargetCollectionNum);
}

void BattleModeStory::OnCarHpUpdate(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    CurrentCarHp = static_cast<const BattleStoryCarHpUpdateResponseEventArgs&>(e).CurrentHp;
    // Recorded at every change, so the round's record holds the last known health even if the
    // round ends early.
    CurrentRound().carHp = CurrentCarHp;
    if (m_BattleStoryForm != nullptr) m_BattleStoryForm->SetCarInfo(CurrentCarHp, CarMaxHp);
}

void BattleModeStory::OnEnemyDeadResponse(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // Enemies that die during the search do not count towards the guard's target.
    if (m_StoryMode != Guard) return;
    ++CurRoundKilledEnemyNumber;
    CurrentRound().guardKilled = CurRoundKilledEnemyNumber;
    // Before a target is set it is 0, and the progress is skipped to avoid dividing by it. With 3
    // of 12 killed the form gets 0.25.
    if (m_BattleStoryForm != nullptr && CurRoundTargetEnemyNumber > 0)
        m_BattleStoryForm->SetCurRoundProgress(static_cast<float>(CurRoundKilledEnemyNumber) /
                                               static_cast<float>(CurRoundTargetEnemyNumber));
}

void BattleModeStory::OnOpenUIFormSuccess(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The event tells of any form that opens; the cast lets only the story form through.
    auto* form = dynamic_cast<BattleStoryForm*>(static_cast<const fw::FormOpenedEvent&>(e).Logic);
    if (form == nullptr) return;
    m_BattleStoryForm = form;
    // Handlers that ran before the form opened could not show their values, so the present state
    // is handed over in full here.
    form->SetPhaseInfo(m_StoryMode, m_PhaseIndex, static_cast<int>(m_StageConfig.BattleIdList.size()));
    form->SetCarInfo(CurrentCarHp, CarMaxHp);
    form->UpdateUiCollectInfo(GotCollectionNum, TargetCollectionNum);
}

void BattleModeStory::OnRoleAllDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // The loss of the whole squad ends the battle in either half.
    BattleFinish(BattleFinishResultEnum::ROLE_ALL_DEAD);
}

void BattleModeStory::OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // The camera is bound to the former main hero until it is told to follow the new one.
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
}

} // namespace game
