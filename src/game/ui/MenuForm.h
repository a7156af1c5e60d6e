#pragma once
// Form 1: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the main menu with its pages, bottom bar and side buttons (opened with a menu page
// as user data).
#include "game/ui/UIFormBase.h"

namespace game {

class MenuForm : public UIFormBase {
public:
    MenuForm() = default;
    MenuForm(const MenuForm& other) : UIFormBase(other) {}
};

} // namespace game
