#pragma once
// Form 255: a screen-wide blocker with no behaviour of its own; what it shows is authored in its
// package.
#include "game/ui/UIFormBase.h"

namespace game {

class EmptyMaskForm : public UIFormBase {
public:
    EmptyMaskForm() = default;
    EmptyMaskForm(const EmptyMaskForm& other) : UIFormBase(other) {}
};

} // namespace game
