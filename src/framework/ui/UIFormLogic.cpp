/*
 * Ties a form's visibility to its open state: OnOpen makes it available and shown, OnPause and
 * OnResume hide and show it through SetVisible, and OnClose ends both.
 */
#include "framework/ui/UIFormLogic.h"

#include "engine/GameObject.h"
#include "framework/ui/UIForm.h"

namespace fw {

UIForm* UIFormLogic::GetUIForm() const {
    return GetGameObject().GetComponent<UIForm>();
}

void UIFormLogic::SetVisible(bool visible) {
    // Ignored outside the span from OnOpen to OnClose, so a late OnResume cannot show a closed
    // form.
    if (!m_Available || m_Visible == visible) return;
    m_Visible = visible;
    GetGameObject().SetActive(visible);
}

void UIFormLogic::OnInit(const std::any& userData) {
    (void)userData;
}

void UIFormLogic::OnOpen(const std::any& userData) {
    (void)userData;
    m_Available = true;
    m_Visible = true;
    GetGameObject().SetActive(true);
}

void UIFormLogic::OnClose(bool isShutdown, const std::any& userData) {
    (void)isShutdown;
    (void)userData;
    GetGameObject().SetActive(false);
    m_Visible = false;
    m_Available = false;
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

} // namespace fw
