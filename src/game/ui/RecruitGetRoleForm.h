#pragma once
// Form 216: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the reveal of heroes won by a recruitment draw.
#include "game/ui/UIFormBase.h"

namespace game {

class RecruitGetRoleForm : public UIFormBase {
public:
    RecruitGetRoleForm() = default;
    RecruitGetRoleForm(const RecruitGetRoleForm& other) : UIFormBase(other) {}
};

} // namespace game
