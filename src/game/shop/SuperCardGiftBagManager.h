#pragma once
// The week and month cards: a store purchase grants the card's items at once and then a daily reward for
// the card's days; beside them two daily free gifts (the cards' and the hero gift pack's). Kept in the
// "SuperCardGiftBag" module.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBSuperCardGiftBagInfo.h"
#include "game/database/DBTypes.h"
#include "game/shop/VOSuperCardGiftBag.h"

namespace game {

class SuperCardGiftBagManager : public SingletonBase<SuperCardGiftBagManager> {
    friend class SingletonBase<SuperCardGiftBagManager>;

public:
    // Applies a paid order of a week or month card (recharge types 19 and 20) that was never granted, as
    // a purchase is applied, also to a card still active (it starts again from today's period). A product
    // of no card on sale is refused with an error; answers whether it was applied.
    bool RecoveryBuyResult(int rechargeId);
    // The card kinds this manager sells (other kinds of the card table belong to other offers).
    static const std::vector<int>& CardTypes();

    // Loads the module, or builds it with one inactive card per card row and saves.
    void Init();
    // Lets the service load (from the given text on a cloud restore, else from the save file) and takes
    // its record.
    void LoadData(std::optional<std::string_view> source = std::nullopt);
    void InitData();
    bool SaveData();

    // The chosen free gift is due: the hero gift pack's (true) or the cards' (false).
    bool HasFreeGift(bool heroSlot) const;

    // A bought week or month card has its daily reward due.
    bool HasGiftCollect() const;
    // Takes the chosen free gift when due: 1000 coins ("英雄礼包" or "周卡月卡"), shown in the reward form,
    // due again at the next daily refresh; saves and fires DBSuperCardGiftBagEvent.
    void CollectFreeGift(bool heroSlot);

    // Ends every card whose days are over (a full day after its end, or on its last day once every
    // daily reward is taken); saves when one ended. Fires nothing.
    void CheckIsCanGetReward();
    // The cards on sale as the form shows them, built anew on every call.
    VOSuperCardGiftBag GetVOInfo() const;
    // Buys the card through the store, with the purchase reports.
    void BuySuperCard(const VOCardInfo& card);
    // A purchase's answer: on success grants the product's items (":" + product number), starts the card
    // from today's period with its first daily reward due, shows the items, saves and fires the event.
    // Answers whether it was applied (a failure, or items that cannot be granted, apply nothing).
    bool BuyResult(bool success, int cardId, const std::vector<std::vector<int>>& items,
                   const std::string& message);
    // Collects the card's daily reward when it is due (the card active, its reward time come and days
    // left to collect): the reward (":" + the card's title), the next one due at the next daily refresh,
    // the card ended when that was its last; shows it, saves and fires the event. Answers whether it
    // collected.
    bool SuperCardReward(const VOCardInfo& card);
    const DBRef<DBSuperCardGiftBagInfo>& GetDbData() const { return m_DBData; }

private:
    SuperCardGiftBagManager() = default;

    // Gives every card row an inactive card when it has none; true when one was added.
    bool AddMissingCards();
    // The card's state, or null when it has none.
    DBCardInfo* Card(int cardId) const;
    // Ends the card when its days are over; true when that changed it.
    static bool Expire(DBCardInfo& card, int rewardDays);
    // The card's reward is due now.
    static bool IsRewardDue(const DBCardInfo& card, int rewardDays);

    DBRef<DBSuperCardGiftBagInfo> m_DBData;
};

} // namespace game
