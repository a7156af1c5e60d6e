#pragma once
// Form 273: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the item-collect animation that flies rewards to the top bar.
#include "game/ui/UIFormBase.h"

namespace game {

class PropCollectAnimForm : public UIFormBase {
public:
    PropCollectAnimForm() = default;
    PropCollectAnimForm(const PropCollectAnimForm& other) : UIFormBase(other) {}
};

} // namespace game
