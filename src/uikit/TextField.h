#pragma once
// A text, rich text or input field. Mark-up ("[color=#fff]", "[size=30]", "[b]", "[img]...[/img]") is kept
// in Text; PlainText gives the text without it.
#include <string>

#include "uikit/GObject.h"

namespace uikit {

class TextField : public GObject {
public:
    explicit TextField(ObjectKind kind = ObjectKind::Text) : GObject(kind) {}
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    bool Markup() const { return m_Markup; }
    void SetMarkup(bool on) { m_Markup = on; }
    // "#rrggbb"; empty: the authored colour.
    const std::string& Color() const { return m_Color; }
    void SetColor(std::string color) { m_Color = std::move(color); }
    std::string PlainText() const;

private:
    std::string m_Text;
    std::string m_Color;
    bool m_Markup = false;
};

} // namespace uikit
