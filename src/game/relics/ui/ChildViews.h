#pragma once
// Small reads and writes of the authored children the relic and recruit forms bind: a child of the
// wanted kind by dotted path (null, quietly, when it is missing or of another kind), a text set on a
// text child or a button's title, a shown flag, a controller page and a loader's URL, each doing
// nothing on a missing child.
#include <string>
#include <string_view>

#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"

namespace game::childviews {

template <class T> T* At(uikit::GObject* parent, std::string_view path) {
    auto* com = parent != nullptr ? parent->AsCom() : nullptr;
    if (com == nullptr) return nullptr;
    return dynamic_cast<T*>(com->FindByPath(path));
}

inline void SetText(uikit::GObject* parent, std::string_view path, const std::string& text) {
    auto* com = parent != nullptr ? parent->AsCom() : nullptr;
    if (com == nullptr) return;
    uikit::GObject* child = com->FindByPath(path);
    if (auto* field = dynamic_cast<uikit::TextField*>(child)) {
        field->SetText(text);
    } else if (auto* button = dynamic_cast<uikit::Button*>(child)) {
        button->SetTitle(text);
    }
}

inline std::string TextOf(uikit::GObject* parent, std::string_view path) {
    auto* com = parent != nullptr ? parent->AsCom() : nullptr;
    if (com == nullptr) return {};
    uikit::GObject* child = com->FindByPath(path);
    if (auto* field = dynamic_cast<uikit::TextField*>(child)) return field->Text();
    if (auto* button = dynamic_cast<uikit::Button*>(child)) return button->Title();
    return {};
}

inline void SetShown(uikit::GObject* parent, std::string_view path, bool shown) {
    auto* com = parent != nullptr ? parent->AsCom() : nullptr;
    if (com == nullptr) return;
    if (uikit::GObject* child = com->FindByPath(path)) child->SetVisible(shown);
}

inline void SetUrl(uikit::GObject* parent, std::string_view path, std::string url) {
    if (auto* loader = At<uikit::Loader>(parent, path)) loader->SetUrl(std::move(url));
}

// The page of the component's first controller (or the named one), when it has it.
inline void SetPage(uikit::GObject* object, int page, std::string_view controller = {}) {
    auto* com = object != nullptr ? object->AsCom() : nullptr;
    if (com == nullptr) return;
    uikit::Controller* c = controller.empty() ? com->ControllerAt(0) : com->GetController(controller);
    if (c != nullptr) c->SetSelectedIndex(page);
}

inline int PageOf(uikit::GObject* object, std::string_view controller = {}) {
    auto* com = object != nullptr ? object->AsCom() : nullptr;
    if (com == nullptr) return -1;
    uikit::Controller* c = controller.empty() ? com->ControllerAt(0) : com->GetController(controller);
    return c != nullptr ? c->SelectedIndex() : -1;
}

} // namespace game::childviews
