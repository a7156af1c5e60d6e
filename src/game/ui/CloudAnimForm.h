#pragma once
// Form 277: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. Still missing: the cloud transition between the campaign difficulties.
#include "game/ui/UIFormBase.h"

namespace game {

class CloudAnimForm : public UIFormBase {
public:
    CloudAnimForm() = default;
    CloudAnimForm(const CloudAnimForm& other) : UIFormBase(other) {}
};

} // namespace game
