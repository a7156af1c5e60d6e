#pragma once
// Form 216: a placeholder that opens and closes like the real form, so that start-up, the menu and the
// battle's result can open it. It keeps the heroes it was opened with and runs the callback once when
// it closes. Still missing: the reveal of the heroes.
#include <functional>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"
#include "game/ui/UIFormBase.h"

namespace game {

struct RecruitGetRoleFormData {
    std::vector<VONewRoleInfo> VORoleInfos;
    std::function<void()> CallBack;
};

class RecruitGetRoleForm : public UIFormBase {
public:
    RecruitGetRoleForm() = default;
    RecruitGetRoleForm(const RecruitGetRoleForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override {
        UIFormBase::OnOpen(userData);
        const auto* data = std::any_cast<RecruitGetRoleFormData>(&userData);
        m_Data = data != nullptr ? *data : RecruitGetRoleFormData{};
    }
    void OnClose(bool isShutdown, const std::any& userData) override {
        std::function<void()> callBack = std::move(m_Data.CallBack);
        m_Data = {};
        UIFormBase::OnClose(isShutdown, userData);
        if (callBack && !isShutdown) callBack();
    }
    const std::vector<VONewRoleInfo>& RoleInfos() const { return m_Data.VORoleInfos; }

private:
    RecruitGetRoleFormData m_Data;
};

} // namespace game
