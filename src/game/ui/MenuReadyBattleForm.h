#pragma once
// Form 247: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the ready-battle page of the menu (stage choice, energy and the battle button).
#include "game/ui/UIFormBase.h"

namespace game {

class MenuReadyBattleForm : public UIFormBase {
public:
    MenuReadyBattleForm() = default;
    MenuReadyBattleForm(const MenuReadyBattleForm& other) : UIFormBase(other) {}
};

} // namespace game
