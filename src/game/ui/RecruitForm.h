#pragma once
// Form 218: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: hero recruitment by card draws.
#include "game/ui/UIFormBase.h"

namespace game {

class RecruitForm : public UIFormBase {
public:
    RecruitForm() = default;
    RecruitForm(const RecruitForm& other) : UIFormBase(other) {}
};

} // namespace game
