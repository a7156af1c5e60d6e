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

} // namespace uikit
