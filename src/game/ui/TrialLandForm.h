#pragma once
// Form 274: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the trial land with its layers, talents and rewards.
#include "game/ui/UIFormBase.h"

namespace game {

class TrialLandForm : public UIFormBase {
public:
    TrialLandForm() = default;
    TrialLandForm(const TrialLandForm& other) : UIFormBase(other) {}
};

} // namespace game
