#pragma once
// How a battle chest decides its number of rewards and its battle-item rewards from its chest rule:
// the LoseType row for the player's fail count on the stage, and the chest's own weighted index.
#include "engine/Random.h"
#include "game/data/DataColumnTraits.h"
#include "game/data/battle/DRBattleChest.h"

namespace game {

class BattleChestRule {
public:
    // The LoseType row used for a stage failed failCount times: the last row whose threshold (its first
    // value) is below the fail count, or the first row when none is; -1 when the list has no row.
    // A row without a threshold is passed over.
    static int LoseTypeRowIndex(const ListListInt& loseType, int failCount);

    // The weights of BattleChestNum [0], [1] and [2] from the chosen LoseType row (the values after the
    // threshold); empty when there is no row.
    static ListInt LoseTypeWeights(const ListListInt& loseType, int failCount);

    // The chest weighted index for a roll from 1 to the sum of the weights: walk the weights in order,
    // taking each from the roll, and return the position at which the roll drops below 1; 0 when the
    // weights run out first.
    static int WeightedIndex(const ListInt& weights, int roll);
    // The same with the roll drawn uniformly from 1 to the sum of the weights (1 when the sum is not
    // positive, which gives 0).
    static int WeightedIndex(const ListInt& weights, engine::RandomGenerator& random);

    // The number of rewards in a chest of this rule for the fail count: the BattleChestNum entry at the
    // position picked by the LoseType weights; 0 when the rule has no such entry.
    static int RewardCount(const DRBattleChest& chest, int failCount, engine::RandomGenerator& random);

    // The battle item of a battle-item reward: the picked position of BattleItemWeight plus 1.
    static int BattleItemId(const DRBattleChest& chest, engine::RandomGenerator& random);
};

} // namespace game
