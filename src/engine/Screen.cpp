#include "engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
Screen* g_CurrentScreen = nullptr;
}

Screen::Screen(int width, int height, float dpi)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)), m_Dpi(dpi), m_Previous(g_CurrentScreen) {
    g_CurrentScreen = this;
}

Screen::~Screen() {
    if (g_CurrentScreen == this) g_CurrentScreen = m_Previous;
}

Screen& Screen::Main() {
    if (g_CurrentScreen) return *g_CurrentScreen;
    // The fallback is made on first use and never registered as current, so a later Screen wins.
    static Screen* fallback = [] {
        Screen* s = new Screen();
        g_CurrentScreen = s->m_Previous;
        return s;
    }();
    return *fallback;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
    m_FullScreen = fullScreen;
}

} // namespace engine
