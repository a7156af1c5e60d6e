#pragma once
// The tip bubble of the info-tip form: tips queue and show one after another on the text "tip", each for
// its own time in real seconds (so they go on while the game is paused), with the show animation
// "ShowAni" before the first and the close animation "CloseAni" after the last. A tip arriving while the
// close animation plays waits for its end and then opens the bubble again.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class TextField;
class Transition;
} // namespace uikit

namespace game {

class GameTimer;

class BattleTipPanel : public UIPanelLogicBase {
public:
    explicit BattleTipPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}
    ~BattleTipPanel() override;

    void OnInitUI(uikit::GComponent* root) override;

    // Queues the tip; the offset is added to the bubble's height until it closes.
    void ShowTip(const std::string& tip, float time, float offsetHeight);
    bool IsShown() const;
    bool IsClosing() const { return m_IsClosing; }
    std::string Text() const;
    size_t Queued() const { return m_MsgList.size(); }
    // Every tip shown, in order.
    const std::vector<std::string>& ShownTips() const { return m_Shown; }

private:
    void Open();
    void ShowHead();
    void Hide();
    void OnClosed();

    std::deque<std::string> m_MsgList;
    std::deque<float> m_TimeList;
    uikit::Transition* m_ShowAni = nullptr;
    uikit::Transition* m_Closeni = nullptr;
    uikit::TextField* m_Tip = nullptr;
    float m_FirstHeight = 0.f;
    bool m_IsClosing = false;
    std::shared_ptr<GameTimer> m_Timer;
    std::vector<std::string> m_Shown;
};

} // namespace game
