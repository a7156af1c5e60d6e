/*
 * Forwards the shared steps of a purchase to the mall manager, the reward utility, the event
 * system and the localization component, and holds no state itself. The order therefore rests with
 * the caller: MallModuleBase checks the rewards, raises the count, grants, saves and then fires
 * the purchase event.
 */
#include "game/shop/MallModule.h"

#include <exception>

#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/database/events/DBCommodityBuyEvent.h"
#include "game/database/events/DBMallGiftRefreshEvent.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallManager.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

bool MallModule::SaveMall() {
    return MallManager::Instance().SaveData(true);
}

bool MallModule::CanGrant(const VOMallBaseInfo& info) {
    for (const VOUIItemInfo& reward : info.RewardInfoList) {
        try {
            // Passing one entry at a time lets a throw be pinned on the reward at hand, and the
            // first fault ends the check. An offer with an empty reward list passes.
            RewardUtility::CheckRecords({reward});
        } catch (const std::exception& e) {
            fw::Log::Error("商品{0}的奖励{1}无法发放：{2}", info.Id, reward.ID, e.what());
            return false;
        }
    }
    return true;
}

std::shared_ptr<CommonGetRewardFormData> MallModule::Grant(const VOMallBaseInfo& info,
                                                           const std::string& purName) {
    return RewardUtility::RewardConversion(info.RewardInfoList, purName);
}

void MallModule::KeepUnappliedOrder(int id) {
    MallManager::Instance().KeepUnrecoveredOrder(id);
}

std::string MallModule::Localized(const std::string& key) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    // Without a localization component the key itself becomes the text, so a caller still gets
    // something to show.
    return localization != nullptr ? localization->GetString(key) : key;
}

void MallModule::FireGiftRefresh(int giftType) {
    FireGameEvent(nullptr, DBMallGiftRefreshEvent::Create(giftType));
}

void MallModule::ShowReward(const std::shared_ptr<CommonGetRewardFormData>& reward) {
    if (reward) CommonUtilityUI::ShowGetReward(reward);
}

void MallModule::FireBuy(std::shared_ptr<VOMallBaseInfo> info,
                         std::shared_ptr<CommonGetRewardFormData> reward, bool success,
                         const std::string& message) {
    // The event takes over both pointers; a failed purchase from PayMallModule arrives here with a
    // null reward.
    FireGameEvent(nullptr, DBCommodityBuyEvent::Create(std::move(info), std::move(reward),
                                                       success ? DBResponseResultEnum::SUCCESS
                                                               : DBResponseResultEnum::FAILURE,
                                                       message));
}

} // namespace game
