#pragma once
// Form 258: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the information tip bubble.
#include "game/ui/UIFormBase.h"

namespace game {

class InfoTipForm : public UIFormBase {
public:
    InfoTipForm() = default;
    InfoTipForm(const InfoTipForm& other) : UIFormBase(other) {}
};

} // namespace game
