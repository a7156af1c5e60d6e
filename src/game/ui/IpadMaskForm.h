#pragma once
// Form 300: the frame that masks the unused screen on wide tablets; what it shows is authored in its
// package, and it has no behaviour of its own.
#include "game/ui/FGuiForm.h"

namespace game {

class IpadMaskForm : public FGuiForm {
public:
    IpadMaskForm() = default;
    IpadMaskForm(const IpadMaskForm& other) : FGuiForm(other) {}
};

} // namespace game
