#pragma once
// Form 216, the hero reveal: opened with a RecruitGetRoleFormData (or the shared reward display's
// request, whose heroes it reveals the same way), it keeps the heroes and runs the callback once when it
// closes, never at shutdown. Still missing: the one-by-one reveal of the heroes.
#include <any>
#include <functional>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"
#include "game/relics/RecruitGetRoleFormData.h"
#include "game/ui/FGuiForm.h"

namespace game {

class RecruitGetRoleForm : public FGuiForm {
public:
    RecruitGetRoleForm() = default;
    RecruitGetRoleForm(const RecruitGetRoleForm& other) : FGuiForm(other) {}

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    const std::vector<VONewRoleInfo>& RoleInfos() const { return m_Data.VORoleInfos; }

private:
    RecruitGetRoleFormData m_Data;
};

} // namespace game
