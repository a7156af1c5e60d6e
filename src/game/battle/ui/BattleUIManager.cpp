#include "game/battle/ui/BattleUIManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/core/EnumTraits.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "game/battle/BattleEnemyDeadResponseEventArgs.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleBossHpUptadeEventArgs.h"
#include "game/battle/events/BattleRoleComposeRequestEventArgs.h"
#include "game/battle/events/BattleRoleCreateRequestEventArgs.h"
#include "game/battle/ui/FinishForm.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/ui/BattleForm.h"
#include "game/ui/BossWarningForm.h"
#include "game/ui/PlotForm.h"
#include "game/ui/UIExtension.h"

namespace game {

namespace {

fw::EventHandler RoleCreateHandler(BattleUIManager* manager) {
    return fw::EventHandler::Of(manager, &BattleUIManager::OnRoleCreateRequest);
}

fw::EventHandler RoleComposeHandler(BattleUIManager* manager) {
    return fw::EventHandler::Of(manager, &BattleUIManager::OnRoleComposeRequest);
}

fw::EventHandler EnemyDeadHandler(BattleUIManager* manager) {
    return fw::EventHandler::Of(manager, &BattleUIManager::OnEnemyDead);
}

} // namespace

void BattleUIManager::Init() {
    ++m_Inits;
    m_TargetEnemyNumber = 0;
    m_IsBattleFormOpen = false;
    m_BattleFormStageId = 0;
    m_IsBattleFormShown = false;
    m_IsPauseButtonShown = true;
    m_IsSkillCDRunning = true;
    m_ActiveEnemyNumber = 0;
    m_LeftEnemyNumber = 0;
    m_BossWarnings.clear();
    m_FinishRequests.clear();
    m_Plots.clear();
    m_PlotsShown.clear();
    m_RemovedSkillCDIcons.clear();
    m_Updates = 0;
    m_RoleCreateRequests = 0;
    m_RoleComposeRequests = 0;
    KillEnemyNum = 0;
    SubscribeGameEvent(BattleRoleCreateRequestEventArgs::EventId(), RoleCreateHandler(this));
    SubscribeGameEvent(BattleRoleComposeRequestEventArgs::EventId(), RoleComposeHandler(this));
    SubscribeGameEvent(BattleEnemyDeadResponseEventArgs::EventId(), EnemyDeadHandler(this));
}

void BattleUIManager::Clear() {
    ++m_Clears;
    UnsubscribeGameEvent(BattleRoleCreateRequestEventArgs::EventId(), RoleCreateHandler(this));
    UnsubscribeGameEvent(BattleRoleComposeRequestEventArgs::EventId(), RoleComposeHandler(this));
    UnsubscribeGameEvent(BattleEnemyDeadResponseEventArgs::EventId(), EnemyDeadHandler(this));
    KillEnemyNum = 0;
    m_Plots.clear();
}

void BattleUIManager::OnEnemyDead(void*, const fw::GameEventArgs&) {
    ++KillEnemyNum;
}

void BattleUIManager::Update(float deltaTime, float realDeltaTime) {
    (void)deltaTime;
    (void)realDeltaTime;
    ++m_Updates;
}

void BattleUIManager::OpenBattleForm(const VOStageInfo& stage) {
    m_IsBattleFormOpen = true;
    m_BattleFormStageId = stage.StageId;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BattleForm, std::any(BattleFormData{stage}));
}

void BattleUIManager::OpenBossWarningForm(int type, int bossId) {
    const BattleManager& battle = BattleManager::Instance();
    if (battle.IsInBattle(BattleModeEnum::STORY) || battle.IsInBattle(BattleModeEnum::ROADOFTRIAL)) return;
    fw::Log::Info("Boss warning " + std::to_string(type) + " for monster " + std::to_string(bossId));
    m_BossWarnings.push_back({type, bossId});
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::BossWarningForm,
                            std::any(BossWarningFormData{type, bossId}));
}

void BattleUIManager::UpdateBossHpShow(int bossId, int hp, int maxHp, bool isAddHp) {
    FireGameEvent(this, BattleBossHpUptadeEventArgs::Create(bossId, hp, maxHp, isAddHp));
}

void BattleUIManager::ShowPlotGroup(int groupId, const std::vector<int>& roleIdList,
                                    std::function<void()> callback) {
    m_PlotsShown.push_back(groupId);
    m_Plots.push_back({groupId, std::move(callback)});
    // The plot form closes this plot when it closes.
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PlotForm,
                            std::any(PlotFormData{groupId, roleIdList, [] { Instance().ClosePlot(); }}));
}

bool BattleUIManager::ClosePlot() {
    if (m_Plots.empty()) return false;
    PlotRequest plot = std::move(m_Plots.front());
    m_Plots.erase(m_Plots.begin());
    if (plot.onClose) plot.onClose();
    return true;
}

void BattleUIManager::OpenFinishForm(BattleFinishResultEnum finishResult, bool first,
                                     const VOStageInfo& stageInfo) {
    (void)first;
    fw::Log::Info(std::string("Finish form requested: ") + engine::EnumName(finishResult) + ", stage " +
                  std::to_string(stageInfo.StageId));
    m_FinishRequests.push_back({finishResult, stageInfo.StageId});
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::FinishForm,
                            std::any(FinishFormData{finishResult, stageInfo}));
}

void BattleUIManager::OnRoleCreateRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    ++m_RoleCreateRequests;
}

void BattleUIManager::OnRoleComposeRequest(void* sender, const fw::GameEventArgs& e) {
    (void)sender;
    (void)e;
    ++m_RoleComposeRequests;
}

} // namespace game
