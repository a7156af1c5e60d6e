/*
 * Runs a battle that ends in one of three ways: the count of target enemies reaches zero, the
 * stage time runs out, or the whole squad is dead. InitData reads the stage configuration,
 * InitManager builds the managers from it, and SubscribeEvents then attaches to the enemy manager
 * made there, so the three depend on that order. Update drives the clock check and the enemies,
 * while the other two ends arrive through callbacks. The ends meet in BattleFinish, and the
 * finished mark lets the first of them win. A periodic tick of the battle timer refreshes the
 * guide arrows.
 */
#include "game/battle/spider/BattleModeSpider.h"

#include <algorithm>
#include <stdexcept>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePhaseSteps.h"
#include "game/battle/BattleReportManager.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/DailyBattleConfig.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/events/BattleRoleChangeMainResponseEventArgs.h"
#include "game/battle/events/BattleShowGuidePointEventArgs.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleBattleItemManager.h"
#include "game/battle/spawn/BattleEnemyManagerSpider.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/battle/spider/BattlePhaseSpider.h"
#include "game/battle/spider/SpiderCocoon.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/SceneConfigComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRBattleBaseSpider.h"
#include "game/enemy/EnemyType.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/EffectManager.h"

namespace game {

using chapterbattle::FindSceneObject;

namespace {

// The method is a template argument, so subscribing and unsubscribing build their handlers from
// the same pair of mode and method.
template <void (BattleModeSpider::*Method)(void*, const fw::GameEventArgs&)>
fw::EventHandler SpiderHandler(BattleModeSpider* mode) {
    return fw::EventHandler::Of(mode, Method);
}

// Built anew on each call; adding and removing both go through this helper so that they name the
// same target.
BattleDelegates::OnRefreshTimeUpdate SpiderIntervalDelegate(BattleModeSpider* mode) {
    return BattleDelegates::OnRefreshTimeUpdate::Of(mode, &BattleModeSpider::OnTimerIntervalUpdate);
}

BattleDelegates::OnEnemyNumberUpdate SpiderLeftDelegate(BattleModeSpider* mode) {
    return BattleDelegates::OnEnemyNumberUpdate::Of(mode, &BattleModeSpider::OnLeftEnemyUpdate);
}

// Null when the component is absent, so callers need a fallback value of their own.
const GameConfigInfo* SpiderConfig() {
    GameConfigComponent* config = GameEntry::GameConfig();
    return config != nullptr ? config->GameConfigInfo() : nullptr;
}

} // namespace

BattleModeSpider::BattleModeSpider() = default;
BattleModeSpider::~BattleModeSpider() = default;

// Returns pairs of group index and number to draw from that group; the numbers add up to
// enemyNumber. Ten enemies over three groups give (0,3), (1,3), (2,3) and then (0,1) for the one
// left over. An enemy number or group count below 1 gives an empty list.
std::vector<std::pair<int, int>> BattleModeSpider::SplitOverGroups(int enemyNumber, int groupCount) {
    std::vector<std::pair<int, int>> draws;
    if (enemyNumber < 1 || groupCount < 1) return draws;
    // At least one per group, for the case of fewer enemies than groups: 2 / 5 is 0, and the loop
    // then stops after two groups of one.
    const int perGroup = std::max(enemyNumber / groupCount, 1);
    for (int g = 0; g < std::min(enemyNumber, groupCount); ++g)
        draws.emplace_back(g, perGroup);
    const int remainder = enemyNumber % groupCount;
    // The second condition matters when groups outnumber enemies: 2 % 5 is 2, but both enemies are
    // already handed out, and adding the remainder would double them.
    if (remainder > 0 && groupCount < enemyNumber) draws.emplace_back(0, remainder);
    return draws;
}

// ---------------------------------------------------------------- the battle's life

SpiderModeSceneConfigInfo BattleModeSpider::ReadSceneConfig(int sceneConfigId) const {
    return ModeSceneConfigs("蜘蛛领地模式").GetSpiderModeSceneConfig(sceneConfigId);
}

void BattleModeSpider::InitData() {
    // A stage without its row or scene configuration starts no battle: the fault is kept for the data
    // preload, which reports it and goes back to the menu before anything is shown.
    ReadBattleConfig("BattleBaseSpider");
    // The counters go back to zero so that nothing of an earlier battle run by this object shows
    // up in the next.
    m_TrapsPlaced = 0;
    m_Kills = 0;
    m_IsClearing = false;
    m_TimeLeft = 0;
    m_IsTeaching = false;
    // ClearData leaves the battle marked as finished; the mark has to be lifted here, or Update
    // would return at once.
    ResetFinish();
}

std::optional<std::string> BattleModeSpider::DataFault() const {
    // Checked first because the lines below dereference the scene and battle configuration without
    // a null check of their own. The first fault found is returned; nullopt means the stage can
    // start.
    if (!m_ConfigFault.empty()) return m_ConfigFault;
    const SaveBaseConfigInfo& common = m_SceneConfig->baseInfo.commonInfo;
    if (common.playerBornPosNameList.empty()) return std::string("当前场景中找不到玩家出生点!");
    for (const std::string& name : common.playerBornPosNameList)
        if (FindSceneObject(name) == nullptr) return "当前场景中找不到" + name + "!";
    // The trap node is required just for stages that place traps; a stage with a trap number of 0
    // passes without it.
    if (m_BattleConfig->TrapNumber() > 0 && FindSceneObject(TrapNodeName) == nullptr)
        return std::string("场景中找不到【毒物陷阱位置】节点！");
    return std::nullopt;
}

void BattleModeSpider::InitManager() {
    auto enemies = std::make_unique<BattleEnemyManagerSpider>(m_BattleConfig);
    // The typed pointer is taken before the move, since the unique_ptr is empty afterwards. It
    // does not own the manager; ownership goes to SetBattleEnemyManager.
    m_BattleEnemyManager = enemies.get();
    SetBattleEnemyManager(std::move(enemies));
    m_BattleReportManager = std::make_unique<BattleReportManager>();
    SetBattleRoleGroup(MakeRoleGroup());
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Init();
    m_BattleBattleItemManager.reset();
    if (m_BattleConfig != nullptr) {
        // A throw while the item manager is being built is logged and does not stop the battle;
        // the fallback below takes over.
        try {
            m_BattleBattleItemManager = std::make_unique<BattleBattleItemManager>(
                m_BattleConfig->DropBattlItemLib(), m_BattleConfig->DropBattleItemRate());
        } catch (const std::exception& e) {
            fw::Log::Error(std::string("蜘蛛领地模式: ") + e.what());
        }
    }
    // Covers both a missing battle configuration and a failed construction. An empty library with
    // rate 0 stands in, so the pointer is set once InitManager is through.
    if (!m_BattleBattleItemManager)
        m_BattleBattleItemManager = std::make_unique<BattleBattleItemManager>(ListListInt{}, 0);
    m_SpiderCocoonInfoManager = std::make_unique<BattleSpiderCocoonInfoManager>();
    BattleRewardManager::Instance().Init();
    BattleTimerManager::Instance().Init();
    BattleUIManager::Instance().Init();
    BattleCommonCDManager::Instance().Init();
    if (const SaveBaseConfigInfo* common = GetSceneCommonConfig())
        BattleSceneStuffManager::Instance().Init(*common);
    BattleAirDropManager::Instance().Init();
    EffectManager::Instance().Init();
    m_BattleReportManager->Init();
}

void BattleModeSpider::InitLogic() {
    // The data preload is the entry phase, so a configuration fault kept by InitData is met before
    // the other phases run.
    StartPhases<BattlePhaseSpiderDataPreload>(CreateSpiderPhases());
}

void BattleModeSpider::SubscribeEvents() {
    // Two sources feed the mode directly: the timer's tick refreshes the arrows, and the enemy
    // manager's count decides the win.
    BattleTimerManager::Instance().AddRefreshTimeUpdateAction(SpiderIntervalDelegate(this));
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->AddTargetEnemyUpdateListener(SpiderLeftDelegate(this));
    SubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                       SpiderHandler<&BattleModeSpider::OnRoleChangeMainComplete>(this));
    SubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                       SpiderHandler<&BattleModeSpider::OnRoleAllDead>(this));
}

void BattleModeSpider::UnsubscribeEvents() {
    // Mirrors SubscribeEvents entry by entry. A subscription added there needs its removal here,
    // or it would go on calling this mode after the battle.
    BattleTimerManager::Instance().RemoveRefreshTimeUpdateAction(SpiderIntervalDelegate(this));
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->RemoveTargetEnemyUpdateListener(SpiderLeftDelegate(this));
    UnsubscribeGameEvent(BattleRoleChangeMainResponseEventArgs::EventId(),
                         SpiderHandler<&BattleModeSpider::OnRoleChangeMainComplete>(this));
    UnsubscribeGameEvent(BattleRoleAllDeadResponseEventArgs::EventId(),
                         SpiderHandler<&BattleModeSpider::OnRoleAllDead>(this));
}

void BattleModeSpider::Update(float deltaTime, float realDeltaTime) {
    // Once the battle is finished, neither the clock check nor the enemy update runs.
    if (IsBattleFinish()) return;
    UpdatePassedTime();
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->OnUpdate(deltaTime, realDeltaTime);
}

void BattleModeSpider::ClearData() {
    // From here on the role group is null, so ClearManager skips its step for the group if it runs
    // later.
    SetBattleRoleGroup(nullptr);
    ForgetBattleConfig();
    // Marking the battle finished makes a late Update return before it touches the configuration
    // dropped above.
    SetBattleFinish(true);
}

void BattleModeSpider::ClearManager() {
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Clear();
    m_BattleBattleItemManager.reset();
    if (m_SpiderCocoonInfoManager) m_SpiderCocoonInfoManager->Clear();
    if (m_BattleReportManager) m_BattleReportManager->Clear();
    BattleTimerManager::Instance().Clear();
    BattleUIManager::Instance().Clear();
    BattleRewardManager::Instance().Clear();
    BattleCommonCDManager::Instance().Clear();
    BattleSceneStuffManager::Instance().Clear();
    BattleAirDropManager::Instance().Clear();
    // Battle routines are stopped before the effects are cleared, so that none of them can add an
    // effect afterwards.
    StopBattleRoutines();
    EffectManager::Instance().Clear();
}

void BattleModeSpider::ClearLogic() {
    DestroyPhases();
}

void BattleModeSpider::BattleFinish(BattleFinishResultEnum finishResult) {
    const BattleTimerManager& timers = BattleTimerManager::Instance();
    // Whole seconds, rounded down: a stage of 300 s with 118.4 s passed leaves 181. An overrun
    // would be negative and becomes 0. The value is stored before the base class finishes the
    // battle, so whatever that sets off can already read it.
    m_TimeLeft = std::max(static_cast<int>(timers.StageTime() - timers.BattlePassedTime()), 0);
    BattleModeBase::BattleFinish(finishResult);
}

// ---------------------------------------------------------------- the three ends

void BattleModeSpider::UpdatePassedTime() {
    if (m_BattleConfig == nullptr || IsBattleFinish()) return;
    // The comparison includes equality, so a 300 s stage ends on the first update at or past 300
    // s.
    if (BattleTimerManager::Instance().BattlePassedTime() >=
        static_cast<float>(m_BattleConfig->StageTime())) {
        fw::Log::Info("战斗时间结束！");
        BattleFinish(BattleFinishResultEnum::TIME_OVER);
    }
}

void BattleModeSpider::OnLeftEnemyUpdate(int targetEnemy) {
    // The enemies the clearing below removes lower the count again: those calls change nothing.
    if (IsBattleFinish() || m_IsClearing) return;
    // Kills are derived from what is left: a target of 100 with 37 left means 63. The lower bound
    // of 0 covers a left count above the target.
    if (m_BattleConfig != nullptr) m_Kills = std::max(m_BattleConfig->TargetKillNumber() - targetEnemy, 0);
    BattleUIManager::Instance().UpdateSpiderProgress(targetEnemy);
    if (targetEnemy >= 1) return;
    // The battle is not finished yet while the field is being cleared, so this flag alone keeps
    // the nested count updates from ending it a second time.
    m_IsClearing = true;
    if (m_BattleEnemyManager != nullptr) m_BattleEnemyManager->ClearAllActiveEnemy();
    m_IsClearing = false;
    BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
}

void BattleModeSpider::OnRoleAllDead(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // A squad death reported after a win or a timeout is ignored; the result already given stands.
    if (IsBattleFinish()) return;
    BattleFinish(BattleFinishResultEnum::ROLE_ALL_DEAD);
}

void BattleModeSpider::OnRoleChangeMainComplete(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    // The camera follows one role, so it has to be attached again after the main role changes.
    BattleSceneStuffManager::Instance().CameraFollowMainRole();
}

// ---------------------------------------------------------------- guide arrows

bool BattleModeSpider::IsShowPoint() const {
    const GameConfigInfo* config = SpiderConfig();
    // The comparison below is strict: with a threshold of 10, ten enemies left show no arrows and
    // nine do. Without a configuration the threshold is 0, which a count of zero or more cannot
    // fall below.
    const int threshold = config != nullptr ? config->BATTLE_SPIDER_LEFT_ENEMY_SHOW_POINT : 0;
    return m_BattleEnemyManager != nullptr && m_BattleEnemyManager->TargetEnemyNumber() < threshold;
}

void BattleModeSpider::OnTimerIntervalUpdate() {
    // This check also protects the boss arrows, whose update dereferences the enemy manager
    // without testing it.
    if (BattleManager::Instance().GetMainRole() == nullptr || m_BattleEnemyManager == nullptr) return;
    UpdateNormalEnemyPoint();
    UpdateEliteEnemyPoint();
    UpdateBossEnemyPoint();
    UpdateSpiderCocoonPoint();
    UpdateAirDropPoint();
}

namespace {

void FireEnemyPoints(void* sender, BattleEnemyManagerSpider& enemies, const std::vector<EnemyType>& types,
                     GuideTypeEnum guide) {
    // The event receives a map of its own, a snapshot of the positions at this tick, which is why
    // the tick has to send them again.
    FireGameEvent(
        sender, BattleShowGuidePointEventArgs::Create(
                    std::make_shared<engine::OrderedMap<int, engine::Vector3>>(enemies.GetEnemyPoints(types)),
                    guide));
}

} // namespace

void BattleModeSpider::UpdateNormalEnemyPoint() {
    // Above the threshold no event is sent at all, as opposed to one with an empty map.
    if (!IsShowPoint()) return;
    FireEnemyPoints(this, *m_BattleEnemyManager, {EnemyType::NORMAL, EnemyType::SPECIAL},
                    GuideTypeEnum::LittleMonster);
}

void BattleModeSpider::UpdateEliteEnemyPoint() {
    if (!IsShowPoint()) return;
    FireEnemyPoints(this, *m_BattleEnemyManager, {EnemyType::ELITE}, GuideTypeEnum::EliteMonster);
}

void BattleModeSpider::UpdateBossEnemyPoint() {
    // Bosses are exempt from the threshold, so their arrows are sent from the first tick on.
    FireEnemyPoints(this, *m_BattleEnemyManager, {EnemyType::BOSS}, GuideTypeEnum::BossMonster);
}

void BattleModeSpider::UpdateSpiderCocoonPoint() {
    // Sent even when there are no cocoons: the empty map tells the receiver that none is left to
    // point at. The key is the role id, so a role has at most one arrow.
    auto points = std::make_shared<engine::OrderedMap<int, engine::Vector3>>();
    if (m_SpiderCocoonInfoManager)
        for (const auto& [roleId, position] : m_SpiderCocoonInfoManager->GetSpiderCocoonPositions())
            (*points)[roleId] = position;
    FireGameEvent(this, BattleShowGuidePointEventArgs::Create(points, GuideTypeEnum::SpiderCocoon));
}

void BattleModeSpider::UpdateAirDropPoint() {
    // Unlike the other arrows, the map values here carry the kind of air drop along with its
    // position.
    FireGameEvent(this, BattleShowGuidePointEventArgs::Create(
                            std::make_shared<engine::OrderedMap<int, AirDropTypeAndVector>>(
                                BattleAirDropManager::Instance().GetCurrentAirDropPosAndTypeDic()),
                            GuideTypeEnum::AirBox));
}

} // namespace game
