#pragma once
// Registration of the shop's forms by name: the reward form with its advertisement offer and the
// ticket choice.
#include "game/base/Registries.h"

namespace game::shop {

void RegisterClasses(Registries& registries);

} // namespace game::shop
