#pragma once
// The child reads and writes the shop's forms use: the quiet ones of ui/ChildViews.h (a child of the
// wanted kind by dotted path, a text set on a text child or a button's title, a shown flag), and a
// controller page set and read by the controller's name, whose lookups report a missing controller.
#include <string_view>

#include "game/ui/ChildViews.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"

namespace game::formchildren {

using childviews::At;
using childviews::SetShown;
using childviews::SetText;

inline void SetPage(uikit::GComponent* com, std::string_view controller, int page) {
    if (com == nullptr) return;
    if (uikit::Controller* c = com->GetController(controller)) c->SetSelectedIndex(page);
}

inline int PageOf(uikit::GComponent* com, std::string_view controller) {
    uikit::Controller* c = com != nullptr ? com->GetController(controller) : nullptr;
    return c != nullptr ? c->SelectedIndex() : -1;
}

} // namespace game::formchildren
