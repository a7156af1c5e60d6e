/*
 * Runs the runaway battle, in which the squad follows a road to a destination and picks up rewards
 * on the way. InitData reads the battle's configuration and keeps the first fault met, DataFault
 * checks that configuration against the scene, and InitManager and InitLogic then set up the
 * managers, the phases and the camera turns. While the battle runs, Update measures the road left,
 * a timer tick sends out guide points, and game events bring in picks, arrival and the squad's
 * death. Arrival and death both end the battle through BattleFinish. Subscriptions and direction
 * listeners hold a pointer to the mode, so each one added here has a matching removal.
 */
#include "game/battle/runaway/BattleModeRunaway.h"

#include <charconv>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/Navigation.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePhaseSteps.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/DailyBattleConfig.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleChangeMainResponseEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/runaway/BattlePhaseRunaway.h"
#include "game/battle/runaway/BattleRunawayEvents.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleBattleItemManager.h"
#include "game/battle/spawn/BattleEnemyManagerRunaway.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/SceneConfigComponent.h"
#include "game/core/utility/CommonUtility.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/enemy/EnemyType.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EffectManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/heroes/VOItemInfo.h"
#include "game/scene_art/CMMixDirection.h"

namespace game {

using chapterbattle::FindSceneObject;

namespace {

// The method is a template argument, so subscribing and unsubscribing can each build their own
// handler from the same mode and method. Removal has to find the handler by that pair, so both
// sides must name the same method.
template <void (BattleModeRunaway::*Method)(void*, const fw::GameEventArgs&)>
fw::EventHandler RunawayHandler(BattleModeRunaway* mode) {
    return fw::EventHandler::Of(mode, Method);
}

// Built anew for both the add and the remove, like the event handlers, so the mode and method
// given here must stay the same for the two to match.
BattleDelegates::OnRefreshTimeUpdate RunawayIntervalDelegate(BattleModeRunaway* mode) {
    return BattleDelegates::OnRefreshTimeUpdate::Of(mode, &BattleModeRunaway::OnTimerIntervalUpdate);
}

// The scene objects every runaway battle needs, besides the birth points and the destination: the
// crowd's points, the entrance and exit timelines and the exit walk's end.
const char* const RequiredObjects[][2] = {
    {BattlePhaseRunawayPreload::CrowdPointName, "当前场景中找不到NPC角色点Wave9-1!"},
    {"TimeLine/Entrance", "场景中找不到TimeLine/Entrance!"},
    {"TimeLine/T3", "场景中找不到TimeLine/T3!"},
    {"结束点/OutPoint", "场景中找不到结束点/OutPoint!"},
};

} // namespace

// Accepts the text only when the whole of it is one decimal int: "12" gives 12, while "12x" stops
// at the x and fails, as do an empty text, a leading space or plus sign, and a number too large
// for int. On failure id may still have been written ("12x" leaves 12 in it), so callers must test
// the result before using it.
bool BattleModeRunaway::ParsePickId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && at == end;
}

BattleModeRunaway::BattleModeRunaway() = default;
// Defined here, where BattleBattleItemManager is a complete type, because destroying the
// unique_ptr that owns it needs the full definition.
BattleModeRunaway::~BattleModeRunaway() = default;

// ---------------------------------------------------------------- the battle's life

RunawayModeSceneConfigInfo BattleModeRunaway::ReadSceneConfig(int sceneConfigId) const {
    return ModeSceneConfigs("逃亡模式").GetRunawayModeSceneConfig(sceneConfigId);
}

void BattleModeRunaway::InitData() {
    // A stage without its row or scene configuration starts no battle: the fault is kept for the data
    // preload, which reports it and goes back to the menu before anything is shown.
    ReadBattleConfig("BattleBaseRunaway");
    // Dropped before the new one is built: if the construction below throws, the pointer stays
    // null and the fallback takes over, instead of the previous battle's manager living on.
    m_BattleBattleItemManager.reset();
    if (m_BattleConfig != nullptr) {
        try {
            m_BattleBattleItemManager = std::make_unique<BattleBattleItemManager>(
                m_BattleConfig->DropBattlItemLib(), m_BattleConfig->DropBattleItemRate());
        } catch (const std::exception& e) {
            // The first fault wins, so a problem found while reading the configuration is not
            // replaced by one that follows from it.
            if (m_ConfigFault.empty()) m_ConfigFault = e.what();
        }
    }
    // With no configuration, or a drop library that could not be used, an empty library with rate
    // 0 stands in, so the pointer is set whenever InitData returns.
    if (!m_BattleBattleItemManager)
        m_BattleBattleItemManager = std::make_unique<BattleBattleItemManager>(ListListInt{}, 0);
    m_DestinationPoint = engine::Vector3();
    m_Distance = 0;
    m_PathLength = 0.f;
    m_Picks.clear();
    m_IsArrived = false;
    ResetFinish();
}

// Returns the first problem found, or nothing when the battle can start. The order matters: the
// kept configuration fault is tested first because everything after it dereferences the scene and
// battle configurations without a null check.
std::optional<std::string> BattleModeRunaway::DataFault() const {
    if (!m_ConfigFault.empty()) return m_ConfigFault;
    const SaveBaseConfigInfo& common = m_SceneConfig->baseInfo.commonInfo;
    if (common.playerBornPosNameList.empty()) return std::string("当前场景中找不到玩家出生点!");
    for (const std::string& name : common.playerBornPosNameList)
        if (FindSceneObject(name) == nullptr) return "当前场景中找不到" + name + "!";
    for (const auto& [name, message] : RequiredObjects)
        if (FindSceneObject(name) == nullptr) return std::string(message);
    // Cannot be null here: the crowd point is one of the required objects, and the loop above has
    // already returned if it was not found. It must also have at least one child.
    const engine::GameObject* crowd = FindSceneObject(BattlePhaseRunawayPreload::CrowdPointName);
    if (crowd->GetTransform().ChildCount() == 0) return std::string("当前场景中找不到NPC角色点Wave9-1!");
    const std::string& end = m_SceneConfig->baseInfo.endPointName;
    if (end.empty() || FindSceneObject(end) == nullptr) return "场景中找不到" + end + "对象！";
    for (const std::vector<std::string>& row : m_BattleConfig->PickThingConfig()) {
        int id = 0;
        // The tests rely on their order: the size guards row[1], and the parse must succeed before
        // id is looked up. A row of one cell fails at once and is reported with an empty name; a
        // row whose second cell is "12x" fails at the parse and is reported as "12x".
        if (row.size() < 2 || !ParsePickId(row[1], id) ||
            DataTableUtility::LenientRow<DRRunawayPickItem>(id) == nullptr)
            return fw::Text::Format("拾取物表RunawayPickItem中找不到{0}!", row.size() < 2 ? "" : row[1]);
    }
    return std::nullopt;
}

void BattleModeRunaway::InitManager() {
    // Without a scene configuration the manager is built with 0 stage triggers.
    auto enemies = std::make_unique<BattleEnemyManagerRunaway>(
        m_BattleConfig, m_SceneConfig ? m_SceneConfig->baseInfo.commonInfo.stageTriggerNum : 0);
    // A non-owning pointer of the concrete type, kept for GetEnemyPoints. It must be taken before
    // the move below, which empties the unique_ptr, and it is valid only as long as the base keeps
    // the manager.
    m_BattleEnemyManager = enemies.get();
    SetBattleEnemyManager(std::move(enemies));
    SetBattleRoleGroup(MakeRoleGroup());
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Init();
    BattleRewardManager::Instance().Init();
    BattleTimerManager::Instance().Init();
    BattleUIManager::Instance().Init();
    BattleCommonCDManager::Instance().Init();
    BattleAirDropManager::Instance().Init();
    if (const SaveBaseConfigInfo* common = GetSceneCommonConfig())
        BattleSceneStuffManager::Instance().Init(*common);
    EffectManager::Instance().Init();
}

void BattleModeRunaway::InitLogic() {
    StartPhases<BattlePhaseRunawayDataPreload>(CreateRunawayPhases());
    ListenDirections();
}

void BattleModeRunaway::ListenDirections() {
    // Makes a repeated call harmless: the old listeners go first, so one turn does not fire the
    // same method twice.
    UnlistenDirections();
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) return;
    engine::World& world = engine->GetWorld();
    // The road holds one volume of each turn; a missing one leaves that turn's camera as it is.
    auto listen = [&](auto* volume, const char* name, auto event, void (BattleModeRunaway::*method)()) {
        if (volume == nullptr) {
            fw::Log::Warning(fw::Text::Format("逃亡模式: 场景中找不到{0}，镜头不会随之转向。", name));
            return;
        }
        DirectionListener listener;
        listener.volume = engine::Ref<engine::Object>(volume);
        // The lambda holds this mode by raw pointer, so the listener has to be removed before the
        // mode is destroyed; the id returned is what the removal needs.
        listener.id = (volume->*event).Add([this, method] { (this->*method)(); });
        m_Directions.push_back(listener);
    };
    listen(world.FindFirst<CMMixDirectionL>(true), "CMMixDirectionL", &CMMixDirectionL::VcamLookatLeft,
           &BattleModeRunaway::LookatLeft);
    listen(world.FindFirst<CMMixDirectionR>(true), "CMMixDirectionR", &CMMixDirectionR::VcamLookatRight,
           &BattleModeRunaway::LookatRight);
    listen(world.FindFirst<CMMixDirectionF>(true), "CMMixDirectionF", &CMMixDirectionF::VcamLookatFront,
           &BattleModeRunaway::LookatFront);
}

void BattleModeRunaway::UnlistenDirections() {
    for (const DirectionListener& listener : m_Directions) {
        // The volume is stored as a plain Object, and the cast that matches tells which event the
        // id belongs to. If the reference gives null, all three casts give null and the entry is
        // skipped.
        engine::Object* volume = listener.volume.Get();
        if (auto* l = dynamic_cast<CMMixDirectionL*>(volume)) l->VcamLookatLeft.Remove(listener.id);
        if (auto* r = dynamic_cast<CMMixDirectionR*>(volume)) r->VcamLookatRight.Remove(listener.id);
        if (auto* f = dynamic_cast<CMMixDirectionF*>(volume)) f->VcamLookatFront.Remove(listener.id);
    }
    m_Directions.clear();
}

void BattleModeRunaway::SubscribeEvents() {
    // Everything added here must be removed in UnsubscribeEvents with the same event id and
    // method; a new subscription needs a line in both.
    BattleTimerManager::Instance().AddRefreshTimeUpdateAction(RunawayIntervalDelegate(this));
    SubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                       RunawayHandler<&BattleModeRunaway::OnRoleChangeMainComplete>(this));
    SubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                       RunawayHandler<&BattleModeRunaway::OnRoleAllDead>(this));
    SubscribeGameEvent(BattleRunawayPickThingGetResponseEvent::EventId(),
                       RunawayHandler<&BattleModeRunaway::OnPickThingGet>(this));
    SubscribeGameEvent(BattleRunawayReachDestinationResponseEvent::EventId(),
                       RunawayHandler<&BattleModeRunaway::OnReachDestination>(this));
}

void BattleModeRunaway::UnsubscribeEvents() {
    BattleTimerManager::Instance().RemoveRefreshTimeUpdateAction(RunawayIntervalDelegate(this));
    UnsubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                         RunawayHandler<&BattleModeRunaway::OnRoleChangeMainComplete>(this));
    UnsubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                         RunawayHandler<&BattleModeRunaway::OnRoleAllDead>(this));
    UnsubscribeGameEvent(BattleRunawayPickThingGetResponseEvent::EventId(),
                         RunawayHandler<&BattleModeRunaway::OnPickThingGet>(this));
    UnsubscribeGameEvent(BattleRunawayReachDestinationResponseEvent::EventId(),
                         RunawayHandler<&BattleModeRunaway::OnReachDestination>(this));
}

void BattleModeRunaway::Update(float deltaTime, float realDeltaTime) {
    UpdateDistance();
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->OnUpdate(deltaTime, realDeltaTime);
}

void BattleModeRunaway::ClearData() {
    SetBattleRoleGroup(nullptr);
    ForgetBattleConfig();
    SetBattleFinish(true);
}

void BattleModeRunaway::ClearManager() {
    // The scene's volumes hold lambdas that point to this mode, so they are released together with
    // the managers.
    UnlistenDirections();
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Clear();
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    BattleTimerManager::Instance().Clear();
    BattleUIManager::Instance().Clear();
    BattleRewardManager::Instance().Clear();
    BattleCommonCDManager::Instance().Clear();
    BattleAirDropManager::Instance().Clear();
    BattleSceneStuffManager::Instance().Clear();
    EffectManager::Instance().Clear();
    StopBattleRoutines();
}

void BattleModeRunaway::ClearLogic() {
    DestroyPhases();
}

void BattleModeRunaway::BattleFinish(BattleFinishResultEnum finishResult) {
    BattleModeBase::BattleFinish(finishResult);
}

// ---------------------------------------------------------------- the road

void BattleModeRunaway::UpdateDistance() {
    // Measures the walkable way to the destination, not the straight line. Without a main role the
    // last values stay as they were; without navigation or a path the distance becomes 0.
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    if (squad == nullptr) return;
    float length = 0.f;
    m_DesNavMeshPath.Clear();
    if (engine::Navigation* navigation = engine::Navigation::Current()) {
        if (navigation->CalculatePath(squad->CachedTransform().Position(), m_DestinationPoint,
                                      engine::NavArea::AllAreas, m_DesNavMeshPath)) {
            // Adds up the legs between neighbouring corners: (0,0,0), (3,0,4), (3,0,10) gives 5 +
            // 6 = 11. Starting at 1 makes a path of no corners or one corner count as 0 and keeps
            // i - 1 in range.
            const auto& corners = m_DesNavMeshPath.corners;
            for (size_t i = 1; i < corners.size(); ++i)
                length += engine::Vector3::Distance(corners[i - 1], corners[i]);
        }
    }
    m_PathLength = length;
    // The cast cuts the fraction off, so 12.9 is shown as 12; m_PathLength keeps the exact length.
    m_Distance = static_cast<int>(length);
    BattleUIManager::Instance().UpdateDistance(static_cast<float>(m_Distance));
}

// Each turn takes the camera position named for the opposite side: front takes backward, right
// takes left and left takes right.
void BattleModeRunaway::LookatFront() {
    BattleManager::Instance().SetCameraPosType(CameraPosType::STRAIGHT_BACKWARD);
}

void BattleModeRunaway::LookatRight() {
    BattleManager::Instance().SetCameraPosType(CameraPosType::STRAIGHT_LEFT);
}

void BattleModeRunaway::LookatLeft() {
    BattleManager::Instance().SetCameraPosType(CameraPosType::STRAIGHT_RIGHT);
}

void BattleModeRunaway::CreateDropBattleItem(const engine::Transform& node) {
    if (m_BattleBattleItemManager) m_BattleBattleItemManager->CreateFixedPointDrop(node);
}

void BattleModeRunaway::OnTimerIntervalUpdate() {
    // Both are needed before any guide point goes out, so a tick without a main role or an enemy
    // manager sends nothing, not even the air drops.
    if (BattleManager::Instance().GetMainRole() == nullptr || m_BattleEnemyManager == nullptr) return;
    // Each event gets its own newly built map, so what a receiver holds does not change with the
    // next tick. The event is sent even when the map is empty.
    FireGameEvent(this, BattleShowGuidePointEventArgs::Create(
                            std::make_shared<engine::OrderedMap<int, engine::Vector3>>(
                                m_BattleEnemyManager->GetEnemyPoints({EnemyType::ELITE})),
                            GuideTypeEnum::EliteMonster));
    FireGameEvent(this, BattleShowGuidePointEventArgs::Create(
                            std::make_shared<engine::OrderedMap<int, engine::Vector3>>(
                                m_BattleEnemyManager->GetEnemyPoints({EnemyType::BOSS})),
                            GuideTypeEnum::BossMonster));
    FireGameEvent(this, BattleShowGuidePointEventArgs::Create(
                            std::make_shared<engine::OrderedMap<int, engine::Vector3>>(
                                BattleAirDropManager::Instance().GetCurrentAirDropPositionDict()),
                            GuideTypeEnum::AirBox));
}

// ---------------------------------------------------------------- handlers

void BattleModeRunaway::OnPickThingGet(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    const auto& pick = static_cast<const BattleRunawayPickThingGetResponseEvent&>(e);
    // Recorded before the row is looked up, so a pick with an unknown id still counts as picked
    // although it gives no reward.
    m_Picks.push_back(pick.TypeId);
    const DRRunawayPickItem* row = DataTableUtility::LenientRow<DRRunawayPickItem>(pick.TypeId);
    if (row == nullptr) {
        fw::Log::Error(fw::Text::Format("拾取物表RunawayPickItem中找不到{0}!", pick.TypeId));
        return;
    }
    std::vector<VOItemInfo> items;
    for (const std::vector<int>& reward : row->Reward()) {
        // Cells 1 to 3 are read, so shorter rows are skipped; cell 0 is not used. A row {1, 1008,
        // 5, 10} gives item 1008 in an amount drawn by GetMathRandomLR(5, 10).
        if (reward.size() < 4) continue;
        items.emplace_back(reward[1], CommonUtility::GetMathRandomLR(reward[2], reward[3]));
    }
    BattleRewardManager::Instance().AddBattleRewardList(items);
    // The effect needs a main role to play on, but the reward above has been added either way.
    if (PlayerSystem* squad = BattleManager::Instance().GetMainRole())
        squad->AddGameEffect(PickRewardEffectId, PickRewardEffectSeconds);
}

void BattleModeRunaway::OnReachDestination(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    fw::Log::Info("到达终点！");
    // Set before BattleFinish, so whatever the finish sets off already sees the squad as arrived.
    m_IsArrived = true;
    BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
}

void BattleModeRunaway::OnRoleAllDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    BattleFinish(BattleFinishResultEnum::ROLE_ALL_DEAD);
}

void BattleModeRunaway::OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // The camera was following the previous main role, so it is pointed at the new one once the
    // change is complete.
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
}

} // namespace game
