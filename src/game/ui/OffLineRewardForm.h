#pragma once
// Form 257: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the offline reward claim.
#include "game/ui/UIFormBase.h"

namespace game {

class OffLineRewardForm : public UIFormBase {
public:
    OffLineRewardForm() = default;
    OffLineRewardForm(const OffLineRewardForm& other) : UIFormBase(other) {}
};

} // namespace game
