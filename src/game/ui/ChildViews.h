#pragma once
// Small reads and writes of the authored children a form binds: a child of the wanted kind by dotted
// path (null, quietly, when it is missing or of another kind), a text set on a text child or a
// button's title, a shown flag, a controller page, a transition played, a click listener and a
// loader's URL, each doing nothing, quietly, on a missing child.
#include <functional>
#include <string>
#include <string_view>

#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/Loader.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game::childviews {

template <class T> T* At(uikit::GObject* parent, std::string_view path) {
    auto* com = parent != nullptr ? parent->AsCom() : nullptr;
    if (com == nullptr) return nullptr;
    return dynamic_cast<T*>(com->FindByPath(path));
}

// The text of a text child or the title of a button.
inline void SetText(uikit::GObject* parent, std::string_view path, const std::string& text) {
    uikit::GObject* child = At<uikit::GObject>(parent, path);
    if (auto* field = dynamic_cast<uikit::TextField*>(child)) {
        field->SetText(text);
    } else if (auto* button = dynamic_cast<uikit::Button*>(child)) {
        button->SetTitle(text);
    }
}

inline std::string TextOf(uikit::GObject* parent, std::string_view path) {
    uikit::GObject* child = At<uikit::GObject>(parent, path);
    if (auto* field = dynamic_cast<uikit::TextField*>(child)) return field->Text();
    if (auto* button = dynamic_cast<uikit::Button*>(child)) return button->Title();
    return {};
}

inline void SetShown(uikit::GObject* parent, std::string_view path, bool shown) {
    if (uikit::GObject* child = At<uikit::GObject>(parent, path)) child->SetVisible(shown);
}

inline void SetUrl(uikit::GObject* parent, std::string_view path, std::string url) {
    if (auto* loader = At<uikit::Loader>(parent, path)) loader->SetUrl(std::move(url));
}

inline void OnClick(uikit::GObject* parent, std::string_view path, std::function<void()> fn) {
    if (uikit::GObject* child = At<uikit::GObject>(parent, path)) child->SetClick(std::move(fn));
}

// The named controller of the component (its first one when the name is empty), or null, quietly.
inline uikit::Controller* ControllerOf(uikit::GObject* object, std::string_view name = {}) {
    auto* com = object != nullptr ? object->AsCom() : nullptr;
    if (com == nullptr || com->ControllerCount() == 0) return nullptr;
    if (name.empty()) return com->ControllerAt(0);
    for (int i = 0; i < com->ControllerCount(); ++i)
        if (com->ControllerAt(i)->Name() == name) return com->ControllerAt(i);
    return nullptr;
}

// The named transition of the component, or null, quietly.
inline uikit::Transition* TransitionOf(uikit::GObject* object, std::string_view name) {
    auto* com = object != nullptr ? object->AsCom() : nullptr;
    if (com == nullptr) return nullptr;
    for (int i = 0; i < com->TransitionCount(); ++i)
        if (com->TransitionAt(i)->Name() == name) return com->TransitionAt(i);
    return nullptr;
}

inline void PlayTransition(uikit::GObject* object, std::string_view name) {
    if (uikit::Transition* t = TransitionOf(object, name)) t->Play();
}

// The page of the component's first controller (or the named one), when it has it.
inline void SetPage(uikit::GObject* object, int page, std::string_view controller = {}) {
    if (uikit::Controller* c = ControllerOf(object, controller)) c->SetSelectedIndex(page);
}

inline void SetPage(uikit::Controller* controller, int page) {
    if (controller != nullptr) controller->SetSelectedIndex(page);
}

// The page of the component's first controller (or the named one); -1 without it.
inline int PageOf(uikit::GObject* object, std::string_view controller = {}) {
    uikit::Controller* c = ControllerOf(object, controller);
    return c != nullptr ? c->SelectedIndex() : -1;
}

} // namespace game::childviews
