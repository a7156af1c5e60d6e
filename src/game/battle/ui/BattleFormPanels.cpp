#include "game/battle/ui/BattleFormPanels.h"

#include <cmath>

#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "framework/EventHandler.h"
#include "framework/Log.h"
#include "framework/text/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/events/BattleRoleAllDeadResponseEventArgs.h"
#include "game/battle/spawn/BattleCollectRewardEventArgs.h"
#include "game/battle/spawn/BattleRewardManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/data/DataTableUtility.h"
#include "game/data/GameConfigComponent.h"
#include "game/data/GameConfigInfo.h"
#include "game/data/battle/DRChapterStage.h"

namespace game {

void BattleFormCollectCountPanel::OnOpen() {
    m_Coins = 0;
    UIPanelLogicBase::OnOpen();
}

void BattleFormCollectCountPanel::SubscribeEvents() {
    SubscribeGameEvent(BattleCollectRewardEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormCollectCountPanel::OnCollectReward));
}

void BattleFormCollectCountPanel::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleCollectRewardEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormCollectCountPanel::OnCollectReward));
}

void BattleFormCollectCountPanel::OnCollectReward(void*, const fw::GameEventArgs& e) {
    const auto& collected = static_cast<const BattleCollectRewardEventArgs&>(e);
    if (collected.ItemType != ItemTypeEnum::Bill) return;
    m_Coins += collected.ItemNum;
    BattleRewardManager::Instance().AddBattleRewardList(
        {VOItemInfo(static_cast<int>(ItemIdEnum::Bill), collected.ItemNum, false, false)});
}

void BattleFormLuckChestPanel::ShowBattleChest() {
    ++m_Shown;
    m_ChestItems.clear();
    m_DropNum = 0;
    if (BattleChestManager* chests = BattleManager::Instance().GetChestManager())
        m_ChestItems = chests->GetBattleChestRewards(BattleChestManager::WheelSlots, m_DropNum);
    // No wheel turns yet: nothing is claimed from the chest.
    m_ShownChests.push_back({m_DropNum, {}});
    ExecuteCallback("CheckNextOpen");
}

void BattleFormRevivePanel::OnOpen() {
    UIPanelLogicBase::OnOpen();
    m_Open = false;
    m_Outcomes.clear();
}

void BattleFormRevivePanel::OnClose() {
    m_Open = false;
    UIPanelLogicBase::OnClose();
}

void BattleFormRevivePanel::OpenReviveRolePanel(const VOStageInfo& stageInfo, int roleId,
                                                const engine::Vector3& position, int revivesLeft) {
    (void)position;
    if (fw::BaseComponent* base = GameEntry::Base()) base->PauseGame();
    m_Open = true;
    m_RevivesLeft = revivesLeft;
    const DRChapterStage* row = DataTableUtility::LenientRow<DRChapterStage>(stageInfo.StageId);
    if (row == nullptr || row->Resurrection() == 0) {
        fw::Log::Info(fw::Text::Format("Revive offer: stage {0} allows no revive.", stageInfo.StageId));
        Decline();
        return;
    }
    GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    const int seconds = info != nullptr ? info->BATTLE_REVIVE_CUTDOWN : 0;
    m_SecondsLeft = static_cast<float>(seconds);
    m_ShownSecond = seconds;
    fw::Log::Info(fw::Text::Format("Revive offer for hero {0}: {1} s, {2} revives left.", roleId, seconds,
                                   revivesLeft));
    if (seconds <= 0) Decline();
}

void BattleFormRevivePanel::OpenReviveMiniGunPanel(int revivesLeft) {
    (void)revivesLeft;
}

void BattleFormRevivePanel::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    if (!m_Open) return;
    // The game is paused: the offer counts in real time.
    m_SecondsLeft -= engine::Time::UnscaledDeltaTime();
    const int second = static_cast<int>(std::ceil(m_SecondsLeft));
    if (second < m_ShownSecond && second > 0) {
        m_ShownSecond = second;
        fw::Log::Info(fw::Text::Format("Revive offer: {0} s left.", second));
    }
    if (m_SecondsLeft <= 0.f) {
        m_Outcomes.push_back({"timeout", "declined"});
        Decline();
    }
}

void BattleFormRevivePanel::Decline() {
    m_Open = false;
    if (fw::BaseComponent* base = GameEntry::Base()) base->ResumeGame();
    FireGameEvent(this, BattleRoleAllDeadResponseEventArgs::Create());
}

} // namespace game
