/*
 * Strips mark-up from the stored text and works out where a given text would break into lines at
 * the field's width. Both walks take '[' up to the next ']' as a tag only while mark-up is on; a
 * '[' with no ']' after it counts as an ordinary character. LineStarts measures the string passed
 * in, not the stored text.
 */
#include "uikit/TextField.h"

namespace uikit {

std::string TextField::PlainText() const {
    if (!m_Markup) return m_Text;
    std::string out;
    bool inImage = false;
    for (size_t i = 0; i < m_Text.size(); ++i) {
        if (m_Text[i] == '[') {
            size_t close = m_Text.find(']', i);
            if (close != std::string::npos) {
                std::string tag = m_Text.substr(i + 1, close - i - 1);
                // What stands between the image tags names a picture rather than words, so it is
                // dropped along with the tags.
                if (tag == "img") inImage = true;
                if (tag == "/img") inImage = false;
                i = close;
                continue;
            }
        }
        if (!inImage) out += m_Text[i];
    }
    return out;
}

std::vector<size_t> TextField::LineStarts(const std::string& text) const {
    std::vector<size_t> starts{0};
    const float width = Width();
    float used = 0.f;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            starts.push_back(++i);
            used = 0.f;
            continue;
        }
        if (m_Markup && text[i] == '[') {
            const size_t close = text.find(']', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        const float glyph =
            length == 1 ? 0.5f * static_cast<float>(m_FontSize) : static_cast<float>(m_FontSize);
        // With width 60 and font size 24, five one-byte characters of 12 fill a line exactly and
        // the sixth starts the next at offset 5. The check on used keeps a character wider than
        // the field from leaving an empty line before it.
        if (width > 0.f && used > 0.f && used + glyph > width) {
            starts.push_back(i);
            used = 0.f;
        }
        used += glyph;
        i += length;
    }
    return starts;
}

} // namespace uikit
