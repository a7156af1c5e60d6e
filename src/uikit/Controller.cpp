/*
 * Keeps the selected page index of a component and pushes changes out to its children. Selection
 * by name is resolved to an index and goes through SetSelectedIndex, which stores the old and new
 * index, applies the page through the owner, and then calls the listeners.
 */
#include "uikit/Controller.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "uikit/GComponent.h"

namespace uikit {

Controller::Controller(GComponent& owner, std::string name, std::vector<std::string> pages, int selected)
    : m_Owner(owner), m_Name(std::move(name)), m_Pages(std::move(pages)) {
    // With three pages, a start index of 5 falls back to 0. Nothing is applied here.
    if (!m_Pages.empty()) m_Selected = (selected >= 0 && selected < PageCount()) ? selected : 0;
}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= PageCount()) {
        engine::Logger::Write(engine::LogLevel::Warning, "controller " + m_Owner.Path() + ":" + m_Name +
                                                             " has no page " + std::to_string(index));
        return;
    }
    if (index == m_Selected) return;
    m_Previous = m_Selected;
    m_Selected = index;
    Apply();
    // Iterates over a copy, because a listener may add or clear listeners, which would invalidate
    // the loop's iterators.
    auto listeners = m_Changed;
    for (auto& fn : listeners)
        fn(*this);
}

std::string Controller::SelectedPage() const {
    return m_Selected >= 0 ? m_Pages[static_cast<size_t>(m_Selected)] : std::string();
}

void Controller::SetSelectedPage(std::string_view page) {
    for (int i = 0; i < PageCount(); ++i) {
        if (m_Pages[static_cast<size_t>(i)] == page) {
            SetSelectedIndex(i);
            return;
        }
    }
    engine::Logger::Write(engine::LogLevel::Warning, "controller " + m_Owner.Path() + ":" + m_Name +
                                                         " has no page " + engine::JsonText::Quoted(page));
}

void Controller::Apply() {
    m_Owner.ApplyController(*this);
}

} // namespace uikit
