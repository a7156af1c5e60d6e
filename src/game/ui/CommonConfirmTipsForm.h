#pragma once
// Form 110: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the shared confirmation dialog (title, content, OK and cancel with their
// callbacks).
#include "game/ui/UIFormBase.h"

namespace game {

class CommonConfirmTipsForm : public UIFormBase {
public:
    CommonConfirmTipsForm() = default;
    CommonConfirmTipsForm(const CommonConfirmTipsForm& other) : UIFormBase(other) {}
};

} // namespace game
