/*
 * Draws a chest's reward count and battle item from weight lists. For the count, the fail count
 * selects a LoseType row, its weights give a position, and that position is looked up in
 * BattleChestNum.
 */
#include "game/data/battle/BattleChestRule.h"

#include <algorithm>
#include <cstdint>

namespace game {

// Thresholds are compared strictly and the last match wins, not the highest: with thresholds 0, 3,
// 5, a fail count of 3 takes row 0 and 4 takes row 1.
int BattleChestRule::LoseTypeRowIndex(const ListListInt& loseType, int failCount) {
    int chosen = -1;
    int first = -1;
    for (size_t i = 0; i < loseType.size(); ++i) {
        if (loseType[i].empty()) continue;
        if (first < 0) first = static_cast<int>(i);
        if (loseType[i][0] < failCount) chosen = static_cast<int>(i);
    }
    return chosen >= 0 ? chosen : first;
}

ListInt BattleChestRule::LoseTypeWeights(const ListListInt& loseType, int failCount) {
    const int index = LoseTypeRowIndex(loseType, failCount);
    if (index < 0) return {};
    const ListInt& row = loseType[static_cast<size_t>(index)];
    return ListInt(row.begin() + 1, row.end());
}

int BattleChestRule::WeightedIndex(const ListInt& weights, int roll) {
    // Wide arithmetic, so that no weights of a table can overflow the walk.
    int64_t left = roll;
    // With weights 20, 30, 50, rolls 1 to 20 give 0, 21 to 50 give 1 and 51 to 100 give 2.
    for (size_t i = 0; i < weights.size(); ++i) {
        left -= weights[i];
        if (left < 1) return static_cast<int>(i);
    }
    return 0;
}

int BattleChestRule::WeightedIndex(const ListInt& weights, engine::RandomGenerator& random) {
    int64_t sum = 0;
    for (int w : weights)
        sum += w;
    // The cap keeps top + 1, the exclusive upper bound, within int.
    const int top = static_cast<int>(std::min<int64_t>(sum, INT32_MAX - 1));
    const int roll = top >= 1 ? random.Range(1, top + 1) : 1;
    return WeightedIndex(weights, roll);
}

int BattleChestRule::RewardCount(const DRBattleChest& chest, int failCount, engine::RandomGenerator& random) {
    const ListInt weights = LoseTypeWeights(chest.LoseType(), failCount);
    if (weights.empty()) return 0;
    const size_t index = static_cast<size_t>(WeightedIndex(weights, random));
    // A LoseType row may list more weights than there are counts.
    return index < chest.BattleChestNum().size() ? chest.BattleChestNum()[index] : 0;
}

int BattleChestRule::BattleItemId(const DRBattleChest& chest, engine::RandomGenerator& random) {
    return WeightedIndex(chest.BattleItemWeight(), random) + 1;
}

} // namespace game
