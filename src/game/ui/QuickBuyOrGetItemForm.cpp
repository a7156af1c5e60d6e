#include "game/ui/QuickBuyOrGetItemForm.h"

#include "uikit/Button.h"
#include "uikit/GComponent.h"

namespace game {

void QuickBuyOrGetItemForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    if (auto* bg = dynamic_cast<uikit::Button*>(UI->FindChild("bg"))) bg->SetClick([this] { Close(); });
}

} // namespace game
