#pragma once
// The children the trial land's forms bind are looked up loudly: a descriptor that lacks one is
// reported with its path (the quiet reads are ui/ChildViews.h's). A text goes to a text child or a
// button's title; a controller page is set when the controller is there.
#include <string>
#include <string_view>

#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game::triallandchildren {

template <class T> T* Need(uikit::GComponent* parent, std::string_view path) {
    return parent != nullptr ? dynamic_cast<T*>(parent->ChildByPath(path)) : nullptr;
}

inline void SetText(uikit::GComponent* parent, std::string_view path, const std::string& text) {
    uikit::GObject* child = parent != nullptr ? parent->ChildByPath(path) : nullptr;
    if (auto* field = dynamic_cast<uikit::TextField*>(child)) {
        field->SetText(text);
    } else if (auto* button = dynamic_cast<uikit::Button*>(child)) {
        button->SetTitle(text);
    }
}

inline uikit::Controller* FirstController(uikit::GObject* obj) {
    uikit::GComponent* com = obj != nullptr ? obj->AsCom() : nullptr;
    return com != nullptr ? com->ControllerAt(0) : nullptr;
}

inline void SetPage(uikit::Controller* controller, int page) {
    if (controller != nullptr) controller->SetSelectedIndex(page);
}

} // namespace game::triallandchildren
