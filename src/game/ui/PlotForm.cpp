/*
 * Opens with a copy of the plot data, or with an empty record when there is none, and ends itself
 * on the next update.
 */
#include "game/ui/PlotForm.h"

#include "framework/Log.h"
#include "framework/text/Text.h"

namespace game {

void PlotForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    const auto* data = std::any_cast<PlotFormData>(&userData);
    m_Data = data != nullptr ? *data : PlotFormData{};
    m_IsOpen = true;
    fw::Log::Info(fw::Text::Format("Plot group {0} shown.", m_Data.GroupId));
}

void PlotForm::OnUpdate(float elapse, float realElapse) {
    UIFormBase::OnUpdate(elapse, realElapse);
    if (!m_IsOpen) return;
    // Cleared before closing, so a further update cannot close the form or run the callback twice.
    m_IsOpen = false;
    // Taken first: the callback may open the next plot.
    std::function<void()> onClose = std::move(m_Data.OnClose);
    Close();
    if (onClose) onClose();
}

} // namespace game
