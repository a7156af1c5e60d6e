#pragma once
// Form 242, shown while the camera looks at the menu's advertisement box: the way back turns the camera
// away and takes the box away; the play button has no action of its own.
#include <any>

#include "game/ui/FGuiForm.h"

namespace uikit {
class Controller;
}

namespace game {

class AdsForm : public FGuiForm {
public:
    AdsForm() = default;
    AdsForm(const AdsForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Leaves: the box zooms the camera back, closes this form and is taken away.
    void OnBtnReturn();
    void OnBtnPlay() {}

    uikit::Controller* State() const { return m_State; }

private:
    bool m_IsClick = false;
    uikit::Controller* m_State = nullptr;
};

} // namespace game
