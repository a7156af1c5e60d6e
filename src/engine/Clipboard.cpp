/*
 * Links live clipboards through m_Previous, the newest being current.
 */
#include "engine/Clipboard.h"

namespace engine {

namespace {
Clipboard* g_CurrentClipboard = nullptr;
}

Clipboard::Clipboard() : m_Previous(g_CurrentClipboard) {
    g_CurrentClipboard = this;
}

Clipboard::~Clipboard() {
    if (g_CurrentClipboard == this) g_CurrentClipboard = m_Previous;
}

Clipboard& Clipboard::Main() {
    if (g_CurrentClipboard) return *g_CurrentClipboard;
    static Clipboard* fallback = [] {
        Clipboard* c = new Clipboard();
        // Undoes the constructor's claim, so the fallback does not stay current or become a later
        // clipboard's m_Previous.
        g_CurrentClipboard = c->m_Previous;
        return c;
    }();
    return *fallback;
}

} // namespace engine
