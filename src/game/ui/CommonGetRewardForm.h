#pragma once
// Form 111: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the shared reward display (single and double reward, the reward list and its
// effects).
#include "game/ui/UIFormBase.h"

namespace game {

class CommonGetRewardForm : public UIFormBase {
public:
    CommonGetRewardForm() = default;
    CommonGetRewardForm(const CommonGetRewardForm& other) : UIFormBase(other) {}
};

} // namespace game
