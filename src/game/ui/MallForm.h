#pragma once
// Form 236: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the mall with its gift-pack pages.
#include "game/ui/UIFormBase.h"

namespace game {

class MallForm : public UIFormBase {
public:
    MallForm() = default;
    MallForm(const MallForm& other) : UIFormBase(other) {}
};

} // namespace game
