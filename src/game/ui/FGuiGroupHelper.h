#pragma once
// The helper of a UI group. Forms set their own sorting order from their depth (see FGuiForm), so the
// group has nothing to apply.
#include "framework/ui/IUIFormHelper.h"

namespace game {

class FGuiGroupHelper : public fw::UIGroupHelperBase {
public:
    void SetDepth(int depth) override { (void)depth; }
};

} // namespace game
