#include "game/ui/BossWarningForm.h"

namespace game {

void BossWarningForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<BossWarningFormData>(&userData);
    m_Data = data != nullptr ? *data : BossWarningFormData{};
    m_IsOpen = true;
}

void BossWarningForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (!m_IsOpen) return;
    m_IsOpen = false;
    Close();
}

} // namespace game
