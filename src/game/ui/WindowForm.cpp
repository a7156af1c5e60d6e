/*
 * Wires a dialog's background click and window effect in OnInit, then plays the effect at each
 * real open.
 */
#include "game/ui/WindowForm.h"

#include "uikit/GComponent.h"

namespace game {

void WindowForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    if (uikit::GObject* bg = UI->FindChild("bg")) bg->SetClick([this] { CloseBtn(std::any()); });
    m_Window = UI->ComponentByPath("window");
    // A repeated OnInit keeps the first effect and its sequence.
    if (m_Window != nullptr && !m_Effect) {
        m_Effect = std::make_unique<WindowEffect>();
        m_Effect->Init(m_Window);
    }
}

void WindowForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    // A preload is not shown, so the pop-in waits.
    if (IsPreLoadUI) return;
    if (m_Effect) m_Effect->OnOpen();
}

void WindowForm::CloseBtn(const std::any& context) {
    (void)context;
    Close();
}

} // namespace game
