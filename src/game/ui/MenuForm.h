#pragma once
// Form 1: a placeholder that opens and closes like the real form, so that start-up and the menu can
// open it. It keeps the page it was opened on (its user data, a MenuPanelIndexEnum value; the main page
// without one), which the guide's menu-page condition reads. Still missing: the main menu with its
// pages, bottom bar and side buttons.
#include <any>

#include "game/ui/MenuPanelIndexEnum.h"
#include "game/ui/UIFormBase.h"

namespace game {

class MenuForm : public UIFormBase {
public:
    MenuForm() = default;
    MenuForm(const MenuForm& other) : UIFormBase(other) {}

    void OnOpen(const std::any& userData) override;

    // The page shown.
    int CurrentPanel() const { return m_CurrentPanel; }

private:
    int m_CurrentPanel = static_cast<int>(MenuPanelIndexEnum::MenuMain);
};

} // namespace game
