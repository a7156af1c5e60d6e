#pragma once
// Form 213, the toast: one line of text that plays its "effect" transition and hides when it ends. It
// stays open while the menu runs and answers UIFlyTextEventArgs; a toast already on screen is not
// replaced by the next one (that one is dropped), and an event without FlyActive hides the toast.
#include <any>

#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class GObject;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class TipsForm : public FGuiForm {
public:
    TipsForm() = default;
    TipsForm(const TipsForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    bool IsToastShown() const;
    // The text of the toast on screen (or of the last one).
    std::string ToastText() const;

private:
    void OnFlyText(void* sender, const fw::GameEventArgs& e);
    void Play(const std::string& content);

    uikit::GObject* m_Item = nullptr;
    uikit::TextField* m_Content = nullptr;
    uikit::Transition* m_Effect = nullptr;
};

} // namespace game
