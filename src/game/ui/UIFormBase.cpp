#include "game/ui/UIFormBase.h"

#include <algorithm>

namespace game {

void UIFormBase::RegisterPanel(UIPanelLogicBase* panel) {
    if (panel == nullptr) return;
    if (std::find(m_UIPanelList.begin(), m_UIPanelList.end(), panel) == m_UIPanelList.end())
        m_UIPanelList.push_back(panel);
}

void UIFormBase::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    // A single-instance form opened again while it is open runs its open code in place: its panels and
    // subscriptions are closed first, so every subscription stays paired with one unsubscription (the
    // event pool refuses a second subscription of the same handler).
    if (m_PanelsOpen) ClosePanels();
    for (UIPanelLogicBase* panel : m_UIPanelList)
        panel->OnOpen();
    BindFunc();
    SubscribeEvents();
    m_PanelsOpen = true;
}

void UIFormBase::ClosePanels() {
    m_PanelsOpen = false;
    for (UIPanelLogicBase* panel : m_UIPanelList)
        panel->OnClose();
    UnsubscribeEvents();
}

void UIFormBase::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    for (UIPanelLogicBase* panel : m_UIPanelList)
        panel->OnUpdate(elapse);
}

void UIFormBase::OnClose(bool isShutdown, const std::any& userData) {
    FGuiForm::OnClose(isShutdown, userData);
    // Only what an open opened is closed: nothing after a preload open, and the panels of a form that was
    // opened normally and then preloaded in place (which would otherwise stay subscribed).
    if (!m_PanelsOpen) return;
    ClosePanels();
}

} // namespace game
