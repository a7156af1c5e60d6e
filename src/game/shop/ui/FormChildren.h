#pragma once
// Small reads and writes of a form's authored children shared by the VIP and advertisement forms: a
// child of the wanted kind by dotted path (null when it is missing or of another kind), a text set on a
// text child or a button's title, a shown flag and a controller page, each doing nothing on a missing
// child.
#include <string>
#include <string_view>

#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game::formchildren {

template <class T> T* At(uikit::GComponent* parent, std::string_view path) {
    if (parent == nullptr) return nullptr;
    return dynamic_cast<T*>(parent->FindByPath(path));
}

inline void SetText(uikit::GComponent* parent, std::string_view path, const std::string& text) {
    if (parent == nullptr) return;
    uikit::GObject* child = parent->FindByPath(path);
    if (auto* field = dynamic_cast<uikit::TextField*>(child)) {
        field->SetText(text);
    } else if (auto* button = dynamic_cast<uikit::Button*>(child)) {
        button->SetTitle(text);
    }
}

inline void SetShown(uikit::GComponent* parent, std::string_view path, bool shown) {
    if (parent == nullptr) return;
    if (uikit::GObject* child = parent->FindByPath(path)) child->SetVisible(shown);
}

inline void SetPage(uikit::GComponent* com, std::string_view controller, int page) {
    if (com == nullptr) return;
    if (uikit::Controller* c = com->GetController(controller)) c->SetSelectedIndex(page);
}

inline int PageOf(uikit::GComponent* com, std::string_view controller) {
    uikit::Controller* c = com != nullptr ? com->GetController(controller) : nullptr;
    return c != nullptr ? c->SelectedIndex() : -1;
}

} // namespace game::formchildren
