#pragma once
// A chest's view. Its counters come with the chests themselves.
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOBoxGiftData : public VOMallBaseInfo {};

} // namespace game
