#pragma once
// Form 201: a placeholder that opens and closes like the real form, so that the menu and the battle can
// open and close it. Still missing: the battle screen with the squad, skills, bosses and combat text.
#include "game/ui/UIFormBase.h"

namespace game {

class BattleForm : public UIFormBase {
public:
    BattleForm() = default;
    BattleForm(const BattleForm& other) : UIFormBase(other) {}
};

} // namespace game
