#include "uikit/GObject.h"

#include <algorithm>

#include "uikit/Controller.h"
#include "uikit/GComponent.h"

namespace uikit {

std::string GObject::Path() const {
    std::string path = m_Name;
    for (const GComponent* p = m_Parent; p != nullptr; p = p->Parent())
        path = p->Name() + "." + path;
    return path;
}

bool GObject::IsShown() const {
    for (const GObject* o = this; o != nullptr; o = o->Parent())
        if (!o->m_Visible || o->m_GearHidden) return false;
    return true;
}

GObject::ListenerId GObject::AddClick(Callback fn) {
    ListenerId id = m_NextListener++;
    if (fn) m_Clicks.push_back(Listener{id, std::move(fn)});
    return id;
}

void GObject::RemoveClick(ListenerId id) {
    m_Clicks.erase(
        std::remove_if(m_Clicks.begin(), m_Clicks.end(), [id](const Listener& l) { return l.id == id; }),
        m_Clicks.end());
}

void GObject::SetClick(Callback fn) {
    m_Clicks.clear();
    AddClick(std::move(fn));
}

void GObject::FireClick() {
    // A listener may add or remove listeners: run over a copy.
    std::vector<Listener> listeners = m_Clicks;
    for (const Listener& l : listeners)
        l.fn();
}

void GObject::ApplyPage(const Controller& controller) {
    if (m_PageRule.controller != controller.Name()) return;
    const int page = controller.SelectedIndex();
    if (!m_PageRule.visiblePages.empty()) m_GearHidden = m_PageRule.visiblePages.count(page) == 0;
    for (const auto& [p, xy] : m_PageRule.positions)
        if (p == page) SetXY(xy.first, xy.second);
}

void GObject::RemoveFromParent() {
    if (m_Parent != nullptr) m_Parent->RemoveChild(this);
}

} // namespace uikit
