#pragma once
// Form 213: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the toast: showing and hiding floating texts from UIFlyTextEventArgs.
#include "game/ui/UIFormBase.h"

namespace game {

class TipsForm : public UIFormBase {
public:
    TipsForm() = default;
    TipsForm(const TipsForm& other) : UIFormBase(other) {}
};

} // namespace game
