#pragma once
// Form 217: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the chest-opening animation and its rewards.
#include "game/ui/UIFormBase.h"

namespace game {

class OpenBoxForm : public UIFormBase {
public:
    OpenBoxForm() = default;
    OpenBoxForm(const OpenBoxForm& other) : UIFormBase(other) {}
};

} // namespace game
