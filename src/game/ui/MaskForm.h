#pragma once
// Form 301: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the waiting and transition masks that block input.
#include "game/ui/UIFormBase.h"

namespace game {

class MaskForm : public UIFormBase {
public:
    MaskForm() = default;
    MaskForm(const MaskForm& other) : UIFormBase(other) {}
};

} // namespace game
