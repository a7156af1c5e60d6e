#pragma once
// The price of a stamina purchase with diamonds.
#include "game/data/battle/DRBattleEnergy.h"

namespace game {

class BattleEnergyRule {
public:
    // The diamonds the next purchase of the day costs with purchasesLeftToday purchases still allowed:
    // the Diamondconsumption entry at position (number of prices - purchases left), so with as many
    // prices as daily purchases the n-th purchase of the day costs the n-th price.
    // -1 when no purchase is left or the row lists no price. When the day allows more purchases than
    // there are prices, the early purchases cost the first price instead of reading before the list.
    static int DiamondPurchasePrice(const DRBattleEnergy& energy, int purchasesLeftToday);
};

} // namespace game
