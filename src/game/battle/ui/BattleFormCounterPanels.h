#pragma once
// The battle form's small counters: the remaining enemies, the spider mode's progress bar with its
// countdown, and the three-step speed button (a panel type no form makes: the battle form's own speed-up
// button is the one on screen).
#include <memory>
#include <string>

#include "game/ui/UIPanelLogicBase.h"
#include "tween/Tween.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Controller;
class GObject;
class Image;
class TextField;
} // namespace uikit

namespace game {

class GameTimer;

// "amount" with the enemies left; hidden for the rest of the battle once a boss is announced.
class BattleFormTargetNumberPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void OnBossWarning(void* sender, const fw::GameEventArgs& e);

    void SetTextNumberContent(const std::string& text);
    std::string NumberText() const;

private:
    uikit::TextField* m_TextTitle = nullptr;
    uikit::TextField* m_TextNumber = nullptr;
};

// The spiders killed of the stage's target as a bar moving from its start towards 0, and the time left
// as hh:mm:ss, in the warning colour for the last 10 seconds.
class BattleFormSpiderPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    ~BattleFormSpiderPanel() override;
    static constexpr float RefreshSeconds = 0.1f;

    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void OnClose() override;
    void SetValue(int killed, int target);

    // The time left as shown: whole seconds, never below 0, as hh:mm:ss.
    static std::string CountdownText(int seconds);
    float ZeroX() const { return m_ZeroX; }

private:
    void RefreshCountdown();

    uikit::Image* m_Progress = nullptr;
    float m_ZeroX = 0.f;
    uikit::Controller* m_CountdownColor = nullptr;
    uikit::TextField* m_Eliminate = nullptr;
    uikit::TextField* m_Second = nullptr;
    std::shared_ptr<GameTimer> m_CheckTimer;
    int m_Span = 0;
    tween::Tween m_BarTween;
};

// Steps the battle speed 1 → 1.5 → 2 → 1, stores it in the settings and sets the game speed.
class BattleFormSpeedUpPanel : public UIPanelLogicBase {
public:
    using UIPanelLogicBase::UIPanelLogicBase;
    void OnInitUI(uikit::GComponent* root) override;
    void OnOpen() override;
    void SpeedUpBtn();
    void SetSpeedUpMultiple(float multiple);
    int SpeedUpState() const { return m_SpeedUpState; }
    std::string Title() const;

private:
    void SetTitle(const std::string& title);

    uikit::GObject* m_BtnSpeedUp = nullptr;
    uikit::Controller* m_CtrlSpeedUp = nullptr;
    uikit::GObject* m_SpeedUpMultple = nullptr;
    int m_SpeedUpState = 0;
};

} // namespace game
