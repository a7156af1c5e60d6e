#pragma once
// The pages of the main menu's bottom bar. The menu form is opened with one of them as user data, and the
// procedures pass the page to show next under the procedure data key "MenuBottomIndex".
#include "engine/core/EnumTraits.h"

namespace game {

enum class MenuPanelIndexEnum { Relic = 0, Adventure = 1, MenuMain = 2, Role = 3, Mall = 4 };

} // namespace game

ENGINE_ENUM_TRAITS(game::MenuPanelIndexEnum, Relic, Adventure, MenuMain, Role, Mall)
