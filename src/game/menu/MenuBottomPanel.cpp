#include "game/menu/MenuBottomPanel.h"

#include "game/menu/MenuMainPanel.h"
#include "uikit/Button.h"
#include "uikit/Controller.h"
#include "uikit/GComponent.h"

namespace game {

namespace {
constexpr int SwitchPanelOtherTab = 0;
constexpr int SwitchPanelHome = 1;
} // namespace

void MenuBottomPanel::Init(uikit::GComponent* root, MenuMainPanel* mainPanel,
                           uikit::Controller* switchPanel) {
    m_MainPanel = mainPanel;
    m_SwitchPanelCtrl = switchPanel;
    if (root == nullptr) return;
    struct Tab {
        const char* child;
        uikit::Button** button;
        MenuPanelIndexEnum index;
    };
    const Tab tabs[] = {{"adventure", &m_BtnAdventrue, MenuPanelIndexEnum::Adventure},
                        {"relic", &m_BtnRelic, MenuPanelIndexEnum::Relic},
                        {"battle", &m_BtnFight, MenuPanelIndexEnum::MenuMain},
                        {"role", &m_BtnRole, MenuPanelIndexEnum::Role},
                        {"shop", &m_BtnShop, MenuPanelIndexEnum::Mall}};
    for (const Tab& tab : tabs) {
        *tab.button = dynamic_cast<uikit::Button*>(root->Child(tab.child));
        if (*tab.button != nullptr) (*tab.button)->SetClick([this, index = tab.index] { Open(index); });
    }
}

uikit::Button* MenuBottomPanel::TabButton(MenuPanelIndexEnum index) const {
    switch (index) {
    case MenuPanelIndexEnum::Adventure:
        return m_BtnAdventrue;
    case MenuPanelIndexEnum::Relic:
        return m_BtnRelic;
    case MenuPanelIndexEnum::MenuMain:
        return m_BtnFight;
    case MenuPanelIndexEnum::Role:
        return m_BtnRole;
    case MenuPanelIndexEnum::Mall:
        return m_BtnShop;
    }
    return nullptr;
}

void MenuBottomPanel::Open(MenuPanelIndexEnum index) {
    if (m_CloseCallBack) {
        auto close = std::move(m_CloseCallBack);
        m_CloseCallBack = nullptr;
        close();
    }
    m_CurrentPanel = index;
    const bool home = index == MenuPanelIndexEnum::MenuMain;
    if (m_SwitchPanelCtrl != nullptr)
        m_SwitchPanelCtrl->SetSelectedIndex(home ? SwitchPanelHome : SwitchPanelOtherTab);
    if (home && m_MainPanel != nullptr) {
        m_MainPanel->Open();
        m_CloseCallBack = [this] { m_MainPanel->Close(); };
    }
}

void MenuBottomPanel::Close() {
    if (!m_CloseCallBack) return;
    auto close = std::move(m_CloseCallBack);
    m_CloseCallBack = nullptr;
    close();
}

} // namespace game
