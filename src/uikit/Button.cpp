#include "uikit/Button.h"

#include "uikit/TextField.h"

namespace uikit {

void Button::SetTitle(std::string title) {
    m_Title = std::move(title);
    // A button built from a component shows its title in its "title" text, when it has one.
    if (auto* text = dynamic_cast<TextField*>(FindChild("title"))) text->SetText(m_Title);
}

void Button::FireClick() {
    if (!Enabled()) return;
    GObject::FireClick();
}

} // namespace uikit
