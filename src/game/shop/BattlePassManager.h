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

namespace fw {
class GameEventArgs;
}

namespace game {

class BattlePassManager : public SingletonBase<BattlePassManager> {
    friend class SingletonBase<BattlePassManager>;

public:
    // Applies a paid order of the battle pass and growth fund (recharge types 14 to 18) that was never
    // granted; answers whether it was applied. Their purchases are not sold yet, so no order can be: each is
    // refused with an error.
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
    void SubscribeEvents();
    void UnsubscribeEvents();
    // A chapter stage won for the first time unlocks every level it is the condition of.
    void OnStagePass(void* sender, const fw::GameEventArgs& e);

    DBDict<int, DBRef<DBBattlePassInfo>>& Data();
    const DBDict<int, DBRef<DBBattlePassInfo>>& Data() const;
};

} // namespace game
