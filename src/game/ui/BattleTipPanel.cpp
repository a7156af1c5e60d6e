#include "game/ui/BattleTipPanel.h"

#include "uikit/GComponent.h"
#include "uikit/TextField.h"

namespace game {

void BattleTipPanel::OnInitUI(uikit::GComponent* root) {
    UIPanelLogicBase::OnInitUI(root);
    if (root == nullptr) return;
    m_Content = dynamic_cast<uikit::TextField*>(root->Child("content"));
    m_BaseY = root->Y();
    root->SetVisible(false);
}

void BattleTipPanel::ShowTip(const std::string& content, float time, float offsetHeight) {
    uikit::GComponent* root = Root();
    if (root == nullptr) return;
    if (m_Content != nullptr) m_Content->SetText(content);
    // Up the screen is a smaller y.
    root->SetXY(root->X(), m_BaseY - offsetHeight);
    root->SetVisible(true);
    m_TimeLeft = time;
}

void BattleTipPanel::OnUpdate(float elapseSeconds) {
    UIPanelLogicBase::OnUpdate(elapseSeconds);
    uikit::GComponent* root = Root();
    if (root == nullptr || !root->Visible()) return;
    m_TimeLeft -= elapseSeconds;
    if (m_TimeLeft <= 0.f) root->SetVisible(false);
}

bool BattleTipPanel::IsShown() const {
    return Root() != nullptr && Root()->Visible();
}

std::string BattleTipPanel::Text() const {
    return m_Content != nullptr ? m_Content->Text() : std::string();
}

} // namespace game
