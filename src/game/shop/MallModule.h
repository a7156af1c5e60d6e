#pragma once
// What every mall module shares whatever its record and view: saving the mall, the reward grant of
// a purchase with its whole-list check, and the purchase event.
#include <memory>
#include <string>

#include "game/heroes/CommonGetRewardFormData.h"
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class MallModule {
public:
    // The label of every step of an order restored after a loss.
    static constexpr const char* RecoveryLabel = "漏单补偿";

protected:
    // The whole mall, asking the red dots to refresh.
    static bool SaveMall();
    // Whether every reward of the offer can be granted (each item, hero and box row there); a fault is
    // logged naming the product and the entry.
    static bool CanGrant(const VOMallBaseInfo& info);
    static std::shared_ptr<CommonGetRewardFormData> Grant(const VOMallBaseInfo& info,
                                                          const std::string& purName);
    // A paid order that could not be applied, kept for a later retry.
    static void KeepUnappliedOrder(int id);
    static std::string Localized(const std::string& key);
    // Announces that the gifts of that type changed (DBMallGiftRefreshEvent).
    static void FireGiftRefresh(int giftType);
    // Opens the reward forms for the grant (nothing for none).
    static void ShowReward(const std::shared_ptr<CommonGetRewardFormData>& reward);
    static void FireBuy(std::shared_ptr<VOMallBaseInfo> info, std::shared_ptr<CommonGetRewardFormData> reward,
                        bool success, const std::string& message);
};

} // namespace game
