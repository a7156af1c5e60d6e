#pragma once
// Form 301, the waiting mask: while an advertisement, a payment or a cloud-save transfer runs it covers
// the screen with the text of its kind. It stays open from start-up on and is shown and hidden by its
// first controller (page 1 shown); the menu mask component drives it. A shown mask hides itself when
// its time runs out (20 s unless the caller gives another) or when any advertisement result arrives.
// The countdown runs on unscaled time, so a paused battle does not keep the mask up for ever.
#include <any>
#include <memory>

#include "game/core/IWaitingMask.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class Controller;
class TextField;
} // namespace uikit

namespace game {

class GameTimer;

class MaskForm : public FGuiForm, public IWaitingMask {
public:
    static constexpr float DefaultWaitHideTime = 20.f;

    MaskForm() = default;
    MaskForm(const MaskForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void MaskControlShow(bool isShow, MaskType maskType) override;
    void MaskControlShow(bool isShow, float waitHideTime, MaskType maskType) override;

    // The localization key of what the mask says for a kind; NONE says nothing.
    static const char* TextKey(MaskType maskType);

    bool IsMaskShown() const;
    float EndTime() const { return m_EndTime; }
    const std::shared_ptr<GameTimer>& Timer() const { return m_Timer; }

private:
    void OnTimerTick();
    void OnAdVideoPlaySuccess(void* sender, const fw::GameEventArgs& e);

    std::shared_ptr<GameTimer> m_Timer;
    uikit::Controller* m_ShowCtrl = nullptr;
    uikit::TextField* m_Tips = nullptr;
    float m_WaitHideTime = DefaultWaitHideTime;
    float m_EndTime = DefaultWaitHideTime;
};

} // namespace game
