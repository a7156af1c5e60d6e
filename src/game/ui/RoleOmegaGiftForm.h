#pragma once
// Form 268: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the Omega hero gift pack.
#include "game/ui/UIFormBase.h"

namespace game {

class RoleOmegaGiftForm : public UIFormBase {
public:
    RoleOmegaGiftForm() = default;
    RoleOmegaGiftForm(const RoleOmegaGiftForm& other) : UIFormBase(other) {}
};

} // namespace game
