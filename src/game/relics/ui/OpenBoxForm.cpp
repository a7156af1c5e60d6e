#include "game/relics/ui/OpenBoxForm.h"

#include <algorithm>
#include <utility>

namespace game {

void OpenBoxForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    const auto* data = std::any_cast<OpenBoxFormData>(&userData);
    m_CallBack = data != nullptr ? data->CallBack : nullptr;
    m_Quality = 0;
    if (data != nullptr)
        for (const VOUIItemInfo& record : data->VOUIItemInfos)
            m_Quality = std::max(m_Quality, record.Quality);
    // Only a reveal of drawn records moves on by itself.
    m_Open = data != nullptr;
}

void OpenBoxForm::OnUpdate(float elapse, float realElapse) {
    FGuiForm::OnUpdate(elapse, realElapse);
    if (m_Open) Close();
}

void OpenBoxForm::OnClose(bool isShutdown, const std::any& userData) {
    const bool wasOpen = m_Open;
    m_Open = false;
    std::function<void()> callBack = std::move(m_CallBack);
    m_CallBack = nullptr;
    FGuiForm::OnClose(isShutdown, userData);
    if (wasOpen && !isShutdown && callBack) callBack();
}

} // namespace game
