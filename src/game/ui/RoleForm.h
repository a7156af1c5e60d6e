#pragma once
// Form 207: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the hero list and team page.
#include "game/ui/UIFormBase.h"

namespace game {

class RoleForm : public UIFormBase {
public:
    RoleForm() = default;
    RoleForm(const RoleForm& other) : UIFormBase(other) {}
};

} // namespace game
