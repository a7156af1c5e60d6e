#pragma once
// Form 204: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the battle result with its rewards.
#include "game/ui/UIFormBase.h"

namespace game {

class FinishForm : public UIFormBase {
public:
    FinishForm() = default;
    FinishForm(const FinishForm& other) : UIFormBase(other) {}
};

} // namespace game
