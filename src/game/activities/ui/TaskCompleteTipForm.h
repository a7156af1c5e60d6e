#pragma once
// Form 245, the completion tip: announces each achievement that became claimable, one after the other.
// Each opening queues its record; the tip plays the "play" transition per queued record and closes after
// the last one.
#include <any>
#include <deque>

#include "game/activities/VOTaskInfo.h"
#include "game/ui/FGuiForm.h"

namespace uikit {
class TextField;
class Transition;
} // namespace uikit

namespace game {

class TaskCompleteTipForm : public FGuiForm {
public:
    TaskCompleteTipForm() = default;
    TaskCompleteTipForm(const TaskCompleteTipForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    // User data: a VOTaskProgressInfo. Records of daily and weekly tasks are not announced.
    void OnOpen(const std::any& userData) override;
    // A close, by the last tip or from outside, drops what is still queued.
    void OnClose(bool isShutdown, const std::any& userData) override;

    const std::deque<VOTaskProgressInfo>& Queue() const { return m_Data; }
    bool IsPlaying() const { return m_IsPlaying; }
    // The end of the "play" transition of the current tip.
    void OnTipPlayed();

private:
    void PlayNext();

    std::deque<VOTaskProgressInfo> m_Data;
    bool m_IsPlaying = false;
    uikit::TextField* m_Title = nullptr;
    uikit::TextField* m_Content = nullptr;
    uikit::Transition* m_Ani = nullptr;
};

} // namespace game
