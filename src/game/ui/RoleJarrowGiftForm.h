#pragma once
// Form 271: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the Jarrow hero gift pack.
#include "game/ui/UIFormBase.h"

namespace game {

class RoleJarrowGiftForm : public UIFormBase {
public:
    RoleJarrowGiftForm() = default;
    RoleJarrowGiftForm(const RoleJarrowGiftForm& other) : UIFormBase(other) {}
};

} // namespace game
