#pragma once
// Registration of the meta-game tables: recruitment and relics, shop, VIP and advertisements, tasks and
// activities.
#include "game/data/DataRowRegistry.h"

namespace game {

void RegisterMetaDataRows(DataRowRegistry& registry);

} // namespace game
