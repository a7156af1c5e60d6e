/*
 * Fills the guide's text once at init and keeps the form's first controller, whose selected page
 * is the only record of whether the guide shows.
 */
#include "game/battle/ui/BattleMiniGunForm.h"

#include "game/ui/LocalizedText.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {

void BattleMiniGunForm::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    if (UI == nullptr) return;
    m_Guide = UI->ControllerAt(0);
    if (auto* text = dynamic_cast<uikit::TextField*>(UI->ChildByPath("guide1.text")))
        text->SetText(LocalizedText("text_guide_Minigun"));
}

void BattleMiniGunForm::ShowGuide(bool visible) {
    if (m_Guide != nullptr) m_Guide->SetSelectedIndex(visible ? 1 : 0);
}

// Without a controller this reads false, even after ShowGuide(true).
bool BattleMiniGunForm::IsGuideShown() const {
    return m_Guide != nullptr && m_Guide->SelectedIndex() == 1;
}

} // namespace game
