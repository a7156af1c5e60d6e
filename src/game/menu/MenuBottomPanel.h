#pragma once
// The bottom tab bar of the main menu, as far as the home page needs it: five tab buttons, the tab
// shown last, and the menu's controller "SwitchPanel" (page 1 while the home tab is shown, 0 for the
// other tabs). The home tab opens the home page; the other tabs only switch the controller, since the
// forms behind them are not opened from here yet, and no tab shows locks or red dots yet.
#include <functional>

#include "game/ui/MenuPanelIndexEnum.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
} // namespace uikit

namespace game {

class MenuMainPanel;

class MenuBottomPanel {
public:
    void Init(uikit::GComponent* root, MenuMainPanel* mainPanel, uikit::Controller* switchPanel);
    // Shows the tab's page (closing the page shown before).
    void Open(MenuPanelIndexEnum index);
    // Closes the page shown.
    void Close();
    // The tabs' locks; nothing to refresh yet.
    void RefreshUnlock() {}
    // What a press of the shop tab does.
    void PressShop() { Open(MenuPanelIndexEnum::Mall); }

    MenuPanelIndexEnum CurrentPanel() const { return m_CurrentPanel; }
    uikit::Button* TabButton(MenuPanelIndexEnum index) const;

private:
    MenuPanelIndexEnum m_CurrentPanel = MenuPanelIndexEnum::MenuMain;
    uikit::Button* m_BtnAdventrue = nullptr;
    uikit::Button* m_BtnRelic = nullptr;
    uikit::Button* m_BtnFight = nullptr;
    uikit::Button* m_BtnRole = nullptr;
    uikit::Button* m_BtnShop = nullptr;
    std::function<void()> m_CloseCallBack;
    uikit::Controller* m_SwitchPanelCtrl = nullptr;
    MenuMainPanel* m_MainPanel = nullptr;
};

} // namespace game
