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
    for (UIPanelLogicBase* panel : m_UIPanelList)
        panel->OnOpen();
    BindFunc();
    SubscribeEvents();
}

void UIFormBase::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    for (UIPanelLogicBase* panel : m_UIPanelList)
        panel->OnUpdate(elapse);
}

void UIFormBase::OnClose(bool isShutdown, const std::any& userData) {
    FGuiForm::OnClose(isShutdown, userData);
    if (IsPreLoadUI) return;
    for (UIPanelLogicBase* panel : m_UIPanelList)
        panel->OnClose();
    UnsubscribeEvents();
}

} // namespace game
