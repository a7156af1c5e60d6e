#include "game/relics/ui/RecruitGetRoleForm.h"

#include <utility>

#include "game/ui/CommonUtilityUI.h"

namespace game {

void RecruitGetRoleForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    m_Data = RecruitGetRoleFormData{};
    if (const auto* data = std::any_cast<RecruitGetRoleFormData>(&userData)) {
        m_Data = *data;
    } else if (const auto* request = std::any_cast<CommonUtilityUI::HeroRevealRequest>(&userData)) {
        for (const int roleId : request->RoleIds)
            m_Data.VORoleInfos.emplace_back(roleId);
        m_Data.CallBack = request->CallBack;
    }
}

void RecruitGetRoleForm::OnClose(bool isShutdown, const std::any& userData) {
    std::function<void()> callBack = std::move(m_Data.CallBack);
    m_Data = RecruitGetRoleFormData{};
    FGuiForm::OnClose(isShutdown, userData);
    if (callBack && !isShutdown) callBack();
}

} // namespace game
