#pragma once
// The week and month cards: a store purchase grants the card's items at once and then a daily reward for
// the card's days; beside them two daily free gifts (the cards' and the hero gift pack's). Kept in the
// "SuperCardGiftBag" module.
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBSuperCardGiftBagInfo.h"
#include "game/database/DBTypes.h"

namespace game {

class SuperCardGiftBagManager : public SingletonBase<SuperCardGiftBagManager> {
    friend class SingletonBase<SuperCardGiftBagManager>;

public:
    // Applies a paid order of the week and month cards (recharge types 19 and 20) that was never granted;
    // answers whether it was applied. Their purchases are not sold yet, so no order can be: each is refused
    // with an error.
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

    // A bought week or month card has its daily reward due. Answers false until the cards can be bought.
    bool HasGiftCollect() const { return false; }
    const DBRef<DBSuperCardGiftBagInfo>& GetDbData() const { return m_DBData; }

private:
    SuperCardGiftBagManager() = default;

    // Gives every card row an inactive card when it has none; true when one was added.
    bool AddMissingCards();

    DBRef<DBSuperCardGiftBagInfo> m_DBData;
};

} // namespace game
