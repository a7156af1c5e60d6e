#pragma once
// An exchange-shop offer's view. Its counters come with the exchange shops themselves.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOExchangeGiftData : public VOMallBaseInfo {};

} // namespace game
