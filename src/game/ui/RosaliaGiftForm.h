#pragma once
// Form 259: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the Rosalia hero gift pack.
#include "game/ui/UIFormBase.h"

namespace game {

class RosaliaGiftForm : public UIFormBase {
public:
    RosaliaGiftForm() = default;
    RosaliaGiftForm(const RosaliaGiftForm& other) : UIFormBase(other) {}
};

} // namespace game
