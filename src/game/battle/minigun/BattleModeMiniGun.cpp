/*
 * Keeps the rules of a battle in which a fixed turret holds a defence line against waves. The Init
 * methods read the stage, build the enemy manager, role group and shared managers, and start the
 * phases, which pass the turret, its row and the touch guide through this mode. Two reports can
 * end the battle: the count of target enemies left and the defence's hit points, each on falling
 * below 1. Both check the finish flag first, so the earlier one decides the result.
 */
#include "game/battle/minigun/BattleModeMiniGun.h"

#include <any>
#include <stdexcept>
#include <typeinfo>

#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/events/FormOpenedEvent.h"
#include "framework/text/Text.h"
#include "game/battle/BattlePhaseSteps.h"
#include "game/battle/BattleSceneStuffManager.h"
#include "game/battle/ChapterBattleScene.h"
#include "game/battle/DailyBattleConfig.h"
#include "game/battle/events/BusinessToUIEvent.h"
#include "game/battle/minigun/BattlePhaseMiniGun.h"
#include "game/battle/spawn/BattleAirDropManager.h"
#include "game/battle/spawn/BattleEnemyManagerMiniGun.h"
#include "game/battle/ui/BattleMiniGunForm.h"
#include "game/battle/ui/BattleUIManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/LaunchSettings.h"
#include "game/core/SceneConfigComponent.h"
#include "game/data/DataTableUtility.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/DamageControl.h"
#include "game/entity/EffectManager.h"
#include "game/entity/MiniGun.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

using chapterbattle::FindSceneObject;

namespace {

// Subscribing and unsubscribing both build their delegate here, from the same object and method,
// so the one removed matches the one added.
BattleDelegates::OnEnemyNumberUpdate TargetDelegate(BattleModeMiniGun* mode) {
    return BattleDelegates::OnEnemyNumberUpdate::Of(mode, &BattleModeMiniGun::OnTargetEnemyUpdate);
}

} // namespace

BattleModeMiniGun::BattleModeMiniGun() = default;
BattleModeMiniGun::~BattleModeMiniGun() = default;

MiniGun* BattleModeMiniGun::GetMiniGun() const {
    return m_MiniGun.Get();
}

DamageControl* BattleModeMiniGun::Defence() const {
    return m_Defence.Get();
}

void BattleModeMiniGun::SetMiniGun(MiniGun* miniGun) {
    m_MiniGun = fw::EntityHandle<MiniGun>(miniGun);
}

void BattleModeMiniGun::SetDefence(DamageControl* defence) {
    m_Defence = engine::Ref<DamageControl>(defence);
}

// ---------------------------------------------------------------- the battle's life

MiniGunModeSceneConfigInfo BattleModeMiniGun::ReadSceneConfig(int sceneConfigId) const {
    return ModeSceneConfigs("机枪模式").GetMachineGuardModeSceneConfig(sceneConfigId);
}

std::vector<VONewRoleInfo> BattleModeMiniGun::ReadTeam() const {
    return TakeFirstTeam();
}

void BattleModeMiniGun::InitData() {
    // A stage without its row or scene configuration starts no battle: the fault is kept for the data
    // preload, which reports it and goes back to the menu before anything is shown.
    ReadBattleConfig("BattleBaseMiniGun");
    // What an earlier run found or counted is put back to its start, so an old fall of the defence
    // or an open revive offer cannot change this run's count.
    m_MiniGun.Reset();
    m_Defence.Reset();
    m_IsMiniGunFormKnown = false;
    m_IsTouchGuideShown = false;
    m_MiniGunPos = engine::Vector3();
    m_WantedMiniGunId = 0;
    m_MiniGunRow = nullptr;
    m_DefenceFalls = 0;
    m_DefenceFallen = false;
    m_IsReviveOffered = false;
    ResetFinish();
}

// Levels 3, 5 and 2 give 10000 + 10 = 10010; an empty team gives 10000.
int BattleModeMiniGun::GetMiniGunId(const std::vector<VONewRoleInfo>& roles) {
    int total = 0;
    for (const VONewRoleInfo& role : roles)
        total += role.RoleLevel;
    return MiniGunIdBase + total;
}

// Scans the whole table, so the order of the rows does not matter. With rows 10005, 10010 and
// 10020, a wanted 10012 gives 10010, and a wanted 10004 gives null.
const DRMiniGun* BattleModeMiniGun::MiniGunRowFor(int wantedId) {
    const DRMiniGun* best = nullptr;
    for (const DRMiniGun* row : DataTableUtility::Rows<DRMiniGun>())
        if (row->Id() <= wantedId && (best == nullptr || row->Id() > best->Id())) best = row;
    return best;
}

std::optional<std::string> BattleModeMiniGun::DataFault() {
    // This has to come first: m_SceneConfig is dereferenced on the next line, and a stage whose
    // configuration was not read has none to offer.
    if (!m_ConfigFault.empty()) return m_ConfigFault;
    const SaveBaseConfigInfo& common = m_SceneConfig->baseInfo.commonInfo;
    if (common.playerBornPosNameList.empty() ||
        FindSceneObject(common.playerBornPosNameList.front()) == nullptr)
        return "当前场景中找不到机枪出生点" +
               (common.playerBornPosNameList.empty() ? std::string() : common.playerBornPosNameList.front()) +
               "!";
    // A team between two turret rows works the highest row below it; with none at or below there is no
    // turret to show, and the battle cannot start.
    m_WantedMiniGunId = GetMiniGunId(InitRoleList);
    // The sum is taken from InitRoleList, so the team must already be in it; the row stored here
    // is the one the preload phase builds the turret from.
    m_MiniGunRow = MiniGunRowFor(m_WantedMiniGunId);
    if (m_MiniGunRow == nullptr)
        return fw::Text::Format("机枪表MiniGun中找不到{0}及以下的机枪!", m_WantedMiniGunId);
    if (m_MiniGunRow->Id() != m_WantedMiniGunId)
        fw::Log::Warning(
            fw::Text::Format("机枪表MiniGun中找不到{0}，使用{1}。", m_WantedMiniGunId, m_MiniGunRow->Id()));
    return std::nullopt;
}

void BattleModeMiniGun::InitManager() {
    auto enemies = std::make_unique<BattleEnemyManagerMiniGun>(m_BattleConfig);
    // The typed pointer is taken before ownership moves to the base class; after the move the
    // local unique_ptr is empty.
    m_BattleEnemyManager = enemies.get();
    SetBattleEnemyManager(std::move(enemies));
    SetBattleRoleGroup(MakeRoleGroup());
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Init();
    BattleTimerManager::Instance().Init();
    BattleUIManager::Instance().Init();
    BattleCommonCDManager::Instance().Init();
    BattleAirDropManager::Instance().Init();
    if (const SaveBaseConfigInfo* common = GetSceneCommonConfig())
        BattleSceneStuffManager::Instance().Init(*common);
    EffectManager::Instance().Init();
}

void BattleModeMiniGun::InitLogic() {
    StartPhases<BattlePhaseMiniGunDataPreload>(CreateMiniGunPhases());
}

// Runs after InitManager, which creates the enemy manager; without one the target listener is
// skipped and only the two game events are subscribed.
void BattleModeMiniGun::SubscribeEvents() {
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->AddTargetEnemyUpdateListener(TargetDelegate(this));
    SubscribeGameEvent(fw::FormOpenedEvent::EventId(),
                       fw::EventHandler::Of(this, &BattleModeMiniGun::OnOpenUI));
    SubscribeGameEvent(UINotifyEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleModeMiniGun::OnUINotify));
}

void BattleModeMiniGun::UnsubscribeEvents() {
    if (m_BattleEnemyManager != nullptr)
        m_BattleEnemyManager->RemoveTargetEnemyUpdateListener(TargetDelegate(this));
    UnsubscribeGameEvent(fw::FormOpenedEvent::EventId(),
                         fw::EventHandler::Of(this, &BattleModeMiniGun::OnOpenUI));
    UnsubscribeGameEvent(UINotifyEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleModeMiniGun::OnUINotify));
}

void BattleModeMiniGun::Update(float deltaTime, float realDeltaTime) {
    // The waves run on their own timing.
    (void)deltaTime;
    (void)realDeltaTime;
}

void BattleModeMiniGun::ClearData() {
    m_MiniGun.Reset();
    // ClearManager reaches the role group through BattleRoleGroup(), so it has to run before the
    // group is dropped here, or the group's own Clear is skipped.
    SetBattleRoleGroup(nullptr);
    ForgetBattleConfig();
    m_IsMiniGunFormKnown = false;
    // Marks the battle as over, so a late report from the enemies or the defence cannot finish it
    // again.
    SetBattleFinish(true);
}

void BattleModeMiniGun::ClearManager() {
    if (IBattleRoleGroup* group = BattleRoleGroup()) group->Clear();
    if (IBattleEnemyManager* enemies = BattleEnemyManager()) enemies->Clear();
    BattleTimerManager::Instance().Clear();
    BattleUIManager::Instance().Clear();
    BattleCommonCDManager::Instance().Clear();
    BattleAirDropManager::Instance().Clear();
    BattleSceneStuffManager::Instance().Clear();
    EffectManager::Instance().Clear();
    StopBattleRoutines();
}

void BattleModeMiniGun::ClearLogic() {
    DestroyPhases();
}

void BattleModeMiniGun::BattleFinish(BattleFinishResultEnum finishResult) {
    const LaunchSettings::TestSwitches* test = GameEntry::TestSwitches();
    // Returning here leaves the base class's finish undone, so a later win or loss report on the
    // test stage comes through this method again and is dropped in the same way.
    if (test != nullptr && m_StageConfig.StageId == test->TEST_STAGE_ID) return;
    BattleModeBase::BattleFinish(finishResult);
}

// ---------------------------------------------------------------- how the battle ends

void BattleModeMiniGun::OnTargetEnemyUpdate(int targetEnemy) {
    // Once the battle is finished the count is ignored altogether, so killing the last target
    // after a loss neither changes the result nor the number on display.
    if (IsBattleFinish()) return;
    BattleUIManager::Instance().UpdateLeftEnemyNumber(targetEnemy);
    if (targetEnemy < 1) BattleFinish(BattleFinishResultEnum::MISSION_SUCESS);
}

// Keeps the count of falls and the result in step with the revive offers. An offer raises the
// count to 1 and sets the offer flag; if it is declined, the 0 reported next is not counted again
// and loses the battle. If it is taken, the next report above 0 clears the flag, and a later fall
// without an offer makes the count 2.
void BattleModeMiniGun::UpdateObstacleHpShow(int curHp, int maxHp) {
    // The defence reports 0 only once no revive is left or the last offer was declined; a declined
    // offer's fall was counted with the offer.
    if (curHp < 1 && !m_DefenceFallen && !m_IsReviveOffered) ++m_DefenceFalls;
    if (curHp < 1) m_DefenceFallen = true;
    m_IsReviveOffered = false;
    if (curHp < 1 && !IsBattleFinish()) BattleFinish(BattleFinishResultEnum::MISSION_FAILURE);
    // Both ints are cast first, since integer division would give 0 for anything below full: 30 of
    // 120 gives 0.25. A maximum of 0 gives 0 instead of a division by zero.
    const float life = maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.f;
    FireGameEvent(this,
                  BusinessToUIEvent::Create(BusinessToUIEventType::UpdateMiniGunLife, {std::any(life)}));
}

void BattleModeMiniGun::OnUINotify(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // Each revive offer is one fall of the defence to 0.
    if (static_cast<const UINotifyEventArgs&>(e).NotifyType != UINotifyType::ShowMiniGunRevivePanel) return;
    ++m_DefenceFalls;
    m_IsReviveOffered = true;
}

// ---------------------------------------------------------------- form and input

void BattleModeMiniGun::OnOpenUI(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    // The cast holds because this handler is subscribed under FormOpenedEvent's id alone.
    const auto& opened = static_cast<const fw::FormOpenedEvent&>(e);
    auto* form = dynamic_cast<BattleMiniGunForm*>(opened.Logic);
    // The typeid test asks for exactly this class, so a form derived from it does not count as the
    // mode's form.
    if (form != nullptr && typeid(*form) == typeid(BattleMiniGunForm)) m_IsMiniGunFormKnown = true;
}

BattleMiniGunForm* BattleModeMiniGun::MiniGunForm() const {
    // The form is looked up while it is open, never kept across frames.
    if (!m_IsMiniGunFormKnown) return nullptr;
    // The result is null when the form cannot be found or is of another class, so callers test it
    // on each use.
    return dynamic_cast<BattleMiniGunForm*>(
        UIExtension::GetUIForm(GameEntry::UI(), UIFormId::BattleMiniGunForm));
}

void BattleModeMiniGun::ShowTouchMoveGuide(bool visible) {
    // The wish is stored even when no form is open, so IsTouchGuideShown tells what was asked for,
    // not what is on screen.
    m_IsTouchGuideShown = visible;
    if (BattleMiniGunForm* form = MiniGunForm()) form->ShowGuide(visible);
}

void BattleModeMiniGun::EnableMiniGunInput() {
    MiniGun* miniGun = m_MiniGun.Get();
    // The battle phase catches this and logs it, so a battle without a turret goes on without
    // turret input.
    if (miniGun == nullptr) throw std::runtime_error("机枪对象不存在！无法开启输入！");
    miniGun->IsCanInput = true;
}

} // namespace game
