#pragma once
// What battle logic tells the battle form through BusinessToUIEvent.
#include "engine/core/EnumTraits.h"

namespace game {

enum class BusinessToUIEventType { CloseLoadingForm = 1, UpdateMiniGunLife = 101, ShowReportDamage = 102 };

} // namespace game

ENGINE_ENUM_TRAITS(game::BusinessToUIEventType, CloseLoadingForm, UpdateMiniGunLife, ShowReportDamage)
