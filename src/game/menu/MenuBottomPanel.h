#pragma once
// The bottom tab bar of the main menu: five tabs (relic, adventure, home, role, shop), each with its
// "statu" controller (0 locked, 1 unlocked, 2 selected), its pictures, its caption and its red dot. A
// tab's click plays its sound and selects it, closing the page of the tab selected before and opening
// its own; a locked tab refuses with a sound and the toast of its unlock condition. The menu's controller
// "SwitchPanel" shows page 1 while the home tab is selected, 0 for the other tabs.
#include <functional>
#include <map>
#include <vector>

#include "game/ui/MenuPanelIndexEnum.h"

namespace uikit {
class Button;
class Controller;
class GComponent;
class GObject;
} // namespace uikit

namespace game {

class DRGameBasic;
class MenuMainPanel;
enum class FuncitonBtnEnum;

class MenuBottomPanel {
public:
    // Pages of a tab's "statu" controller.
    static constexpr int StatuLocked = 0;
    static constexpr int StatuUnlocked = 1;
    static constexpr int StatuSelected = 2;

    void Init(uikit::GComponent* root, MenuMainPanel* mainPanel, uikit::Controller* switchPanel);
    // Binds the red dots, refreshes the locks and selects the tab.
    void Open(MenuPanelIndexEnum panel);
    // Shows each lockable tab unlocked or locked (a selected one becomes unlocked too).
    void RefreshBottomBtn();
    // Selects the tab (closing the page shown before); an index outside the tabs does nothing.
    void OpenPlane(MenuPanelIndexEnum panel);
    // Closes the page shown and drops the red dots.
    void Close();
    // The tab buttons the guide and the level-up tips find by function.
    void GetFunctionBtn(std::map<FuncitonBtnEnum, uikit::GObject*>& map) const;
    // A click of the shop tab (also the menu's diamond button).
    void OnShopBtn();

    MenuPanelIndexEnum CurrentPanel() const { return m_CurrentPanel; }
    uikit::Button* TabButton(MenuPanelIndexEnum index) const;
    uikit::Controller* TabController(MenuPanelIndexEnum index) const;

private:
    // Where a tab's button and controller are kept (a pair of pointers to the two fields, const with
    // a const panel; null for an index outside the tabs).
    template <class Self> static auto SlotOf(Self& self, MenuPanelIndexEnum index);
    void OnTabClick(MenuPanelIndexEnum index);
    // What a click of a lockable tab does: its sound when open, the toast of its condition when
    // locked, and its analytics report (none without a name).
    struct LockableTab {
        MenuPanelIndexEnum index;
        int sound;
        std::vector<int> condition;
        int reportPosition;
        const char* reportName;
    };
    void ClickLockableTab(uikit::Controller* ctrl, const LockableTab& tab);
    void SetSelectPanel(uikit::Controller* ctrl, std::function<void()> closeCallBack,
                        MenuPanelIndexEnum index);
    void OpenTabForm(uikit::Controller* ctrl, MenuPanelIndexEnum index);
    void OnRelicBtn();
    void OnAdventureBtn();
    void OnFightBtn();
    void OnRoleBtn();

    MenuPanelIndexEnum m_CurrentPanel = MenuPanelIndexEnum::MenuMain;
    uikit::Button* m_BtnAdventrue = nullptr;
    uikit::Controller* m_CtrlAdventrue = nullptr;
    uikit::Button* m_BtnRelic = nullptr;
    uikit::Controller* m_CtrlRelic = nullptr;
    uikit::Button* m_BtnFight = nullptr;
    uikit::Controller* m_CtrlFight = nullptr;
    uikit::Button* m_BtnRole = nullptr;
    uikit::Controller* m_CtrlRole = nullptr;
    uikit::Button* m_BtnShop = nullptr;
    uikit::Controller* m_CtrlShop = nullptr;
    uikit::Controller* m_BeforeView = nullptr;
    std::function<void()> m_CloseCallBack;
    uikit::GComponent* m_RoleUnlockTip = nullptr;
    uikit::Controller* m_SwitchPanelCtrl = nullptr;
    MenuMainPanel* m_MainPanel = nullptr;
    const DRGameBasic* m_DrGameBasic = nullptr;
};

} // namespace game
