#include "game/activities/ui/TaskCompleteTipForm.h"

#include "game/ui/LocalizedText.h"
#include "uikit/GComponent.h"
#include "uikit/TextField.h"
#include "uikit/Transition.h"

namespace game {

namespace {

constexpr int AchievementCategory = 3;

} // namespace

void TaskCompleteTipForm::OnInit(const std::any& userData) {
    FGuiForm::OnInit(userData);
    if (UI == nullptr) return;
    m_Title = dynamic_cast<uikit::TextField*>(UI->FindByPath("complete"));
    m_Content = dynamic_cast<uikit::TextField*>(UI->FindByPath("content"));
    m_Ani = UI->GetTransition("play");
}

void TaskCompleteTipForm::OnOpen(const std::any& userData) {
    FGuiForm::OnOpen(userData);
    if (IsPreLoadUI) return;
    const auto* record = std::any_cast<VOTaskProgressInfo>(&userData);
    if (record == nullptr || record->TaskCategory != AchievementCategory) {
        // Nothing to announce: a tip that plays goes on, an idle one closes again.
        if (!m_IsPlaying) Close();
        return;
    }
    m_Data.push_back(*record);
    if (!m_IsPlaying) PlayNext();
}

void TaskCompleteTipForm::PlayNext() {
    m_IsPlaying = true;
    if (m_Title != nullptr) m_Title->SetText(LocalizedText("text_TaskFinish_Reach"));
    if (m_Content != nullptr) m_Content->SetText(m_Data.front().TaskName);
    if (m_Ani != nullptr)
        m_Ani->Play([this] { OnTipPlayed(); });
    else
        OnTipPlayed();
}

void TaskCompleteTipForm::OnTipPlayed() {
    if (!m_IsPlaying) return;
    if (!m_Data.empty()) m_Data.pop_front();
    if (!m_Data.empty()) {
        PlayNext();
        return;
    }
    m_IsPlaying = false;
    Close();
}

void TaskCompleteTipForm::OnClose(bool isShutdown, const std::any& userData) {
    // A queue left behind by a close would hold the tip's next opening behind records nobody plays.
    m_Data.clear();
    m_IsPlaying = false;
    FGuiForm::OnClose(isShutdown, userData);
}

} // namespace game
