/*
 * Plays queued tips through one bubble. ShowTip appends to two parallel deques, text and time, and
 * the front entry stays in them while it is on screen; its timer pops it and calls ShowHead for
 * the next. An empty queue leads through Hide to OnClosed, which restores the height and opens
 * again if tips came in meanwhile.
 */
#include "game/ui/BattleTipPanel.h"

#include "game/core/GameTimer.h"
#include "game/core/utility/CommonUtility.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

BattleTipPanel::~BattleTipPanel() {
    // The pending timer callback captures this, so it must not outlive the panel.
    if (m_Timer) m_Timer->Destroy();
}

void BattleTipPanel::OnInitUI(uikit::GComponent* root) {
    UIPanelLogicBase::OnInitUI(root);
    if (root == nullptr) return;
    m_ShowAni = root->GetTransition("ShowAni");
    m_Closeni = root->GetTransition("CloseAni");
    m_Tip = dynamic_cast<uikit::TextField*>(root->Child("tip"));
    root->SetVisible(false);
    m_FirstHeight = root->Y();
}

void BattleTipPanel::ShowTip(const std::string& tip, float time, float offsetHeight) {
    uikit::GComponent* root = Root();
    if (root == nullptr) return;
    root->SetXY(root->X(), root->Y() + offsetHeight);
    m_MsgList.push_back(tip);
    m_TimeList.push_back(time);
    // Size 1 means nothing else was waiting or on screen. With tips A (2 s) and B (1 s), A opens
    // the bubble, while B only makes the size 2 and follows when A's timer fires.
    if (m_MsgList.size() == 1 && !m_IsClosing) Open();
}

void BattleTipPanel::Open() {
    Root()->SetVisible(true);
    if (m_ShowAni != nullptr) m_ShowAni->Play();
    ShowHead();
}

void BattleTipPanel::ShowHead() {
    if (m_MsgList.empty()) {
        Hide();
        return;
    }
    const std::string& head = m_MsgList.front();
    if (m_Tip != nullptr) m_Tip->SetText(head);
    m_Shown.push_back(head);
    m_Timer = CommonUtility::DelayExecute(
        m_TimeList.front(),
        [this] {
            // Released before ShowHead stores the next timer, so an empty queue leaves no finished
            // timer for the destructor.
            m_Timer.reset();
            m_MsgList.pop_front();
            m_TimeList.pop_front();
            ShowHead();
        },
        true);
    if (!m_Timer) {
        // Without the timer component nothing would ever take the tip down: it is dropped at once.
        m_MsgList.pop_front();
        m_TimeList.pop_front();
        ShowHead();
    }
}

void BattleTipPanel::Hide() {
    m_IsClosing = true;
    if (m_Closeni != nullptr) {
        m_Closeni->Play([this] { OnClosed(); });
    } else {
        OnClosed();
    }
}

void BattleTipPanel::OnClosed() {
    m_IsClosing = false;
    uikit::GComponent* root = Root();
    root->SetVisible(false);
    root->SetXY(root->X(), m_FirstHeight);
    if (!m_MsgList.empty()) Open();
}

bool BattleTipPanel::IsShown() const {
    return Root() != nullptr && Root()->Visible();
}

std::string BattleTipPanel::Text() const {
    return m_Tip != nullptr ? m_Tip->Text() : std::string();
}

} // namespace game
