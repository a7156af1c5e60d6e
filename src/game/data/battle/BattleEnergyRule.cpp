/*
 * Finds a stamina purchase's price by counting back from the end of the price list.
 */
#include "game/data/battle/BattleEnergyRule.h"

#include <algorithm>

namespace game {

int BattleEnergyRule::DiamondPurchasePrice(const DRBattleEnergy& energy, int purchasesLeftToday) {
    const ListInt& prices = energy.Diamondconsumption();
    if (prices.empty() || purchasesLeftToday <= 0) return -1;
    // Signed arithmetic lets this go negative: 3 prices with 5 purchases left give -2, raised to 0
    // below.
    const int64_t position = static_cast<int64_t>(prices.size()) - purchasesLeftToday;
    return prices[static_cast<size_t>(std::max<int64_t>(position, 0))];
}

} // namespace game
