#include "game/campaign/NewGuideForm.h"

namespace game {

void NewGuideForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<NewGuideFormData>(&userData);
    m_GuideInfo.reset();
    if (data != nullptr) m_GuideInfo = data->GuideInfo;
}

} // namespace game
