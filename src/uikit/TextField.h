#pragma once
// A text, rich text or input field. Mark-up ("[color=#fff]", "[size=30]", "[b]", "[img]...[/img]") is kept
// in Text; PlainText gives the text without it.
#include <cstddef>
#include <string>
#include <vector>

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

    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size < 1 ? 1 : size; }
    // The lines the field breaks `text` into, as the byte offsets of their first characters (the first
    // is 0). There are no fonts: a character is taken as half the font size wide when it is one byte
    // of UTF-8 and as the font size when it is more, and mark-up tags take no room. A line ends at a
    // written line break or before the character that would pass the field's width; a field without a
    // width breaks only where the text does.
    std::vector<size_t> LineStarts(const std::string& text) const;

private:
    std::string m_Text;
    std::string m_Color;
    bool m_Markup = false;
    int m_FontSize = 24;
};

} // namespace uikit
