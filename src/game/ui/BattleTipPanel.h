#pragma once
// The tip bubble: its "content" text shows a tip for the tip's time, raised by the tip's offset height
// above the bubble's authored place; a new tip replaces the one shown and starts its own time.
#include <string>

#include "game/ui/UIPanelLogicBase.h"

namespace uikit {
class TextField;
}

namespace game {

class BattleTipPanel : public UIPanelLogicBase {
public:
    explicit BattleTipPanel(uikit::GComponent* root) : UIPanelLogicBase(root) {}

    void OnInitUI(uikit::GComponent* root) override;
    void OnUpdate(float elapseSeconds) override;

    void ShowTip(const std::string& content, float time, float offsetHeight);
    bool IsShown() const;
    std::string Text() const;

private:
    uikit::TextField* m_Content = nullptr;
    float m_BaseY = 0.f;
    float m_TimeLeft = 0.f;
};

} // namespace game
