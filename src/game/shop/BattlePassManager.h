#pragma once
// The battle passes (types 1, 3, 4) and growth funds (types 2, 5): ladders of levels, each unlocked by
// winning one chapter stage, with a free and a premium reward line and a daily free gift per type.
// Kept in the "BattlePass" module.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/data/meta/DRBattlePass.h"
#include "game/database/DBBattlePassInfo.h"
#include "game/database/DBTypes.h"
#include "game/shop/VOBattlePassInfo.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class BattlePassManager : public SingletonBase<BattlePassManager> {
    friend class SingletonBase<BattlePassManager>;

public:
    // Applies a paid order of a battle pass or growth fund (recharge types 14 to 18) that was never
    // granted, even when that premium line is bought already: the line, its VIP experience (shown in the
    // common reward form) and the buy event. A product of no pass type is refused with an error; answers
    // whether it was applied.
    bool RecoveryBuyResult(int rechargeId);
    // Level states.
    static constexpr int Locked = 0;
    static constexpr int Unlocked = 1;
    static constexpr int FreeTaken = 2;
    static constexpr int AllTaken = 3;

    // Pass type -> store product; pass type -> VIP experience a purchase grants.
    const DBDict<int, int> BattlePassIdDic{{1, 5001}, {2, 5002}, {3, 5003}, {4, 5004}, {5, 5005}};
    const DBDict<int, int> VipExpDis{{1, 1000}, {2, 1000}, {3, 500}, {4, 1000}, {5, 2000}};

    // Takes every battle-pass row; loads and checks the module, or builds it; listens to stage passes
    // (once, however often it runs); saves.
    void Init();
    // Lets the service load (from the given text on a cloud restore, else from the save file).
    void LoadData(std::optional<std::string_view> source = std::nullopt);
    // A record for every pass type, every level locked.
    void InitData();
    // After a load: a record for every pass type that has none, then the second growth fund catches up
    // with the first.
    void CheckData();
    bool SaveData();
    // Stops listening to stage passes.
    void Clear();

    // The pass name of a type, also the source text of its rewards; empty outside 1-5.
    static std::string PassName(int type);

    // The state of one level, Locked when the type or the level has no entry.
    int GetLevelStatus(int type, int levelId) const;
    bool HasFreeGift(int type) const;
    bool HasBuy(int type) const;
    bool HasGiftCollect(int type) const;
    // True when at least one listed type has a record and every listed type with one is fully collected.
    bool Complete(const std::vector<int>& types) const;

    // The view of a type, built anew on every call; null when the type has no record.
    std::optional<VOBattlePassInfo> GetVOBattlePassInfo(int type) const;

    // Collects what the level offers now: the free line when it is unlocked, and the premium line too
    // once bought, in one grant under the pass name; fires DBBattlePassCollectRewardEvent and saves.
    // A level with nothing to collect changes nothing and fires nothing.
    void CollectReward(const VOBattlePassRewardInfo& level);
    // The same for every listed level, as one grant and one event (its id the last listed level's).
    // When no listed level had anything to collect, nothing is granted, fired or saved.
    void CollectReward(const std::vector<VOBattlePassRewardInfo>& levels);
    // The type's daily free gift when due: 1000 coins under the pass name + "每日礼包", shown in the
    // reward form; due again at the next daily refresh; fires DBBattlePassRefreshEvent and saves.
    void CollectFreeGift(int type);
    // Buys the type's premium line through the store, with the purchase reports; nothing once bought.
    void BuyBattlePass(int type);
    // A purchase's answer: on success the premium line is bought and saved, its VIP experience added and
    // DBBattlePassBuyEvent fired; on failure only the event, with FAILURE.
    void BuyResult(bool success, int type, const std::string& message);
    // The pass type sold as that product, 0 for none.
    int TypeOfProduct(int rechargeId) const;

    // Pass type -> record: the service's own table, so every change is what the next save writes.
    const DBDict<int, DBRef<DBBattlePassInfo>>& GetDBData() const;

private:
    BattlePassManager() = default;

    // Every battle-pass row in table order, read from the table each time (never kept across a reload).
    static std::vector<const DRBattlePass*> AllRows();
    int TypeCount() const { return static_cast<int>(BattlePassIdDic.Size()); }
    void InitDBbyBattlePassType(int type);
    void CheckUpFundSuperReward();
    const DBBattlePassInfo* Record(int type) const;
    DBBattlePassInfo* Record(int type);
    static const DRBattlePass* RowOf(int levelId);
    // Adds what a level in that state offers now to the grant, moving the state on; false when it offers
    // nothing.
    static bool TakeLevel(const DRBattlePass& row, bool buyVip, int& status,
                          std::vector<std::vector<int>>& rewards, bool& normal, bool& vip);
    // Marks the premium line bought and adds its VIP experience.
    void ApplyPurchase(int type);
    void SubscribeEvents();
    void UnsubscribeEvents();
    // A chapter stage won for the first time unlocks every level it is the condition of.
    void OnStagePass(void* sender, const fw::GameEventArgs& e);

    DBDict<int, DBRef<DBBattlePassInfo>>& Data();
    const DBDict<int, DBRef<DBBattlePassInfo>>& Data() const;
};

} // namespace game
