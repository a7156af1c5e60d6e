/*
 * Settles the page on each opening: an enum value or an int is taken unchecked, anything else
 * selects the main page.
 */
#include "game/ui/MenuForm.h"

namespace game {

void MenuForm::OnOpen(const std::any& userData) {
    UIFormBase::OnOpen(userData);
    // any_cast matches the exact type, so an int needs its own test.
    if (const auto* page = std::any_cast<MenuPanelIndexEnum>(&userData)) {
        m_CurrentPanel = static_cast<int>(*page);
    } else if (const auto* number = std::any_cast<int>(&userData)) {
        m_CurrentPanel = *number;
    } else {
        m_CurrentPanel = static_cast<int>(MenuPanelIndexEnum::MenuMain);
    }
}

} // namespace game
