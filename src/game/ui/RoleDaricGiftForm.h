#pragma once
// Form 263: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the Daric hero gift pack.
#include "game/ui/UIFormBase.h"

namespace game {

class RoleDaricGiftForm : public UIFormBase {
public:
    RoleDaricGiftForm() = default;
    RoleDaricGiftForm(const RoleDaricGiftForm& other) : UIFormBase(other) {}
};

} // namespace game
