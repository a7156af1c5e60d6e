#pragma once
// The diamond top-ups (recharge type 1), sold for money.
#include "game/shop/PayMallModule.h"
#include "game/shop/VoDiamondInfo.h"

namespace game {

class DiamonMallModule : public PayMallModule<DBDiamondMallInfo, VoDiamondInfo> {};

} // namespace game
