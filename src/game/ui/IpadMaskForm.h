#pragma once
// Form 300: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the frame that masks the unused screen on wide tablets.
#include "game/ui/UIFormBase.h"

namespace game {

class IpadMaskForm : public UIFormBase {
public:
    IpadMaskForm() = default;
    IpadMaskForm(const IpadMaskForm& other) : UIFormBase(other) {}
};

} // namespace game
