#pragma once
// Form 231: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the daily sign-in rewards.
#include "game/ui/UIFormBase.h"

namespace game {

class SigninForm : public UIFormBase {
public:
    SigninForm() = default;
    SigninForm(const SigninForm& other) : UIFormBase(other) {}
};

} // namespace game
