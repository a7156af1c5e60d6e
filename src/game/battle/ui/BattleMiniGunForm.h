#pragma once
// Form 266, the mini-gun mode's touch-and-drag guide: its first controller hides (0) or shows (1) the
// guide "guide1", whose "text" reads "text_guide_Minigun". The mode shows the guide until the player
// first drags.
#include <any>

#include "game/ui/UIFormBase.h"

namespace uikit {
class Controller;
}

namespace game {

class BattleMiniGunForm : public UIFormBase {
public:
    BattleMiniGunForm() = default;
    BattleMiniGunForm(const BattleMiniGunForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void ShowGuide(bool visible);
    bool IsGuideShown() const;

private:
    uikit::Controller* m_Guide = nullptr;
};

} // namespace game
