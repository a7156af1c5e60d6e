#pragma once
// The items a battle's dead enemies drop for the player to keep: the manager rolls an enemy's drop
// libraries when an enemy manager asks (a request one update after the death), shows each item as a
// reward entity that pops out of the corpse and flies to the squad, and keeps the rewards collected in
// this battle for the finish form. A special boss's death instead showers a ring pattern of coins from
// a chest, a show that grants nothing.
//
// A lazily made singleton that outlives battles: the chapter mode starts it in its manager set-up and
// clears it in its clean-up.
#include <map>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/GameEventArgs.h"
#include "game/base/SingletonBase.h"
#include "game/campaign/IBattleRewards.h"
#include "game/heroes/VOItemInfo.h"

namespace game {

class DRStageDifficulty;
class PlayerSystem;

class BattleRewardManager : public SingletonBase<BattleRewardManager>, public IBattleRewards {
public:
    // The item that is money, and the reward chest and coin of the special reward.
    static constexpr int MoneyItemId = 1001;
    static constexpr int SpecialRewardChestId = 1003;
    static constexpr int SpecialRewardCoinId = 1004;

    ~BattleRewardManager() override;

    // A new empty list; listens to the drop requests.
    void Init();
    // The list emptied; stops listening.
    void Clear();

    // The drop request: the rolls are made for every request; type 0 shows the items, type 1 the
    // special reward (the rolled items discarded), any other type nothing.
    void OnBattleRewardDropRequest(void* sender, const fw::GameEventArgs& e);
    // The items an enemy drops: each [drop library, percent] of its row rolls on its own.
    std::vector<VOItemInfo> MonsterDropReward(int monsterId) const;
    // One weighted item of a drop library, its count drawn between the entry's least and greatest.
    std::vector<VOItemInfo> GetItemFromDropLib(int dropLibId) const;
    // Appends collected items.
    void AddBattleRewardList(const std::vector<VOItemInfo>& items);
    // The collected rewards merged by item, the money scaled by the stage's money multiplier (truncated).
    // The list kept stays as collected, so every call gives the same list.
    std::vector<VOItemInfo> GetBattleRewardList() const override;
    // The difficulty row of the battle's stage (the data node's "CurrentBattleStageId"); a missing row
    // throws the table's lookup error.
    static const DRStageDifficulty& GetCurrentDifficulty();
    // The squad, or null.
    static PlayerSystem* SelectFlyTargetTrans();

    // Shows one reward entity per item around the death position.
    void CreateRewardEntity(const std::vector<VOItemInfo>& items, const engine::Vector3& position);
    // Shows the special reward's chest at the death position; nothing without a squad.
    void CreateSpecialRewardEntity(const engine::Vector3& position);

    const std::vector<VOItemInfo>& CollectedList() const { return m_BattleRewardItemList; }

    // The battle's record for its report, reset by Init: item id to count collected by reward entities
    // (before any scaling), and special rewards shown.
    void CountCollected(int itemId, int num) { m_CollectedByEntity[itemId] += num; }
    const std::map<int, int>& CollectedByEntity() const { return m_CollectedByEntity; }
    int SpecialsShown() const { return m_SpecialsShown; }

private:
    std::vector<VOItemInfo> m_BattleRewardItemList;
    std::map<int, int> m_CollectedByEntity;
    int m_SpecialsShown = 0;
};

} // namespace game
