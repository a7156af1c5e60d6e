#pragma once
// Form 216, the hero reveal: opened with a RecruitGetRoleFormData (or the shared reward display's
// request, whose heroes it reveals the same way), it shows the heroes one by one once its two reveal
// effects have loaded; a tap shows the next hero and, after the last, closes; skip closes at once. The
// callback runs once, when the reveal ends (or the form is closed otherwise), never at shutdown.
#include <any>
#include <functional>
#include <vector>

#include "game/heroes/VONewRoleInfo.h"
#include "game/relics/RecruitGetRoleFormData.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class ModelLoader;
}

namespace game {

class RecruitGetRoleForm : public FGuiForm {
public:
    static constexpr int SoundOpen = 60400;
    static constexpr int SoundSkip = 60401;

    RecruitGetRoleForm() = default;
    RecruitGetRoleForm(const RecruitGetRoleForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // A tap: the next hero, or the end after the last.
    void OnNext();
    void OnSkip();
    const std::vector<VONewRoleInfo>& RoleInfos() const { return m_VORoleInfos; }
    // The index of the next hero to show.
    int Index() const { return m_Index; }
    bool IsShowing() const { return m_Showing; }
    // The hero's model.
    uikit::ModelLoader* Role() const { return m_Role; }

private:
    void ShowRole();
    void PlayOpenAnim();
    void EndReveal();

    int m_Complete = 0;
    uikit::ModelLoader* m_Role = nullptr;
    std::function<void()> m_CallBack;
    std::vector<VONewRoleInfo> m_VORoleInfos;
    int m_Index = 0;
    bool m_IsClose1 = false;
    bool m_Waiting = false;
    bool m_Showing = false;
};

} // namespace game
