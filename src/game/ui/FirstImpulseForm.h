#pragma once
// Form 237: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the first-purchase gift pack.
#include "game/ui/UIFormBase.h"

namespace game {

class FirstImpulseForm : public UIFormBase {
public:
    FirstImpulseForm() = default;
    FirstImpulseForm(const FirstImpulseForm& other) : UIFormBase(other) {}
};

} // namespace game
