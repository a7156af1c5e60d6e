/*
 * Counts the bills picked up while the collect panel is open and passes each pickup on to the
 * battle's reward list. Opening zeroes the count, and a collect-reward event, once subscribed,
 * leads to OnCollectReward, which changes both the count and the list.
 */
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
    // The object and method here must match those in UnsubscribeEvents, which builds its handler
    // afresh instead of keeping this one.
    SubscribeGameEvent(BattleCollectRewardEventArgs::EventId(),
                       fw::EventHandler::Of(this, &BattleFormCollectCountPanel::OnCollectReward));
}

void BattleFormCollectCountPanel::UnsubscribeEvents() {
    UnsubscribeGameEvent(BattleCollectRewardEventArgs::EventId(),
                         fw::EventHandler::Of(this, &BattleFormCollectCountPanel::OnCollectReward));
}

void BattleFormCollectCountPanel::OnCollectReward(void*, const fw::GameEventArgs& e) {
    // The cast is unchecked and holds because this handler is subscribed under that event's id
    // alone.
    const auto& collected = static_cast<const BattleCollectRewardEventArgs&>(e);
    if (collected.ItemType != ItemTypeEnum::Bill) return;
    m_Coins += collected.ItemNum;
    // The list gets this pickup's amount, not the running total: pickups of 5 and 3 leave m_Coins
    // at 8 but add entries of 5 and 3.
    BattleRewardManager::Instance().AddBattleRewardList(
        {VOItemInfo(static_cast<int>(ItemIdEnum::Bill), collected.ItemNum, false, false)});
}

} // namespace game
