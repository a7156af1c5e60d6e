#pragma once
// Form 309, the quick buy-or-get offer for a shortage of diamonds: a placeholder that opens and closes
// like the real form (its background closes it), so the energy purchase can send the player there.
#include <any>

#include "game/ui/UIFormBase.h"

namespace game {

class QuickBuyOrGetItemForm : public UIFormBase {
public:
    QuickBuyOrGetItemForm() = default;
    QuickBuyOrGetItemForm(const QuickBuyOrGetItemForm& other) : UIFormBase(other) {}
    void OnInit(const std::any& userData) override;
};

} // namespace game
