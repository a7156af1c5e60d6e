#include "game/menu/MenuSidePanel.h"

#include "uikit/GComponent.h"

namespace game {

void MenuSidePanel::Open(std::vector<VoMenuSidePanelInfo> entries, bool unfold) {
    m_Entries = std::move(entries);
    m_IsUnfold = unfold;
    m_IsOpen = true;
    if (m_Root != nullptr) m_Root->SetVisible(!m_Entries.empty());
}

void MenuSidePanel::Refresh(std::vector<VoMenuSidePanelInfo> entries) {
    m_Entries = std::move(entries);
    if (m_Root != nullptr) m_Root->SetVisible(!m_Entries.empty());
}

void MenuSidePanel::Close() {
    m_IsOpen = false;
}

} // namespace game
