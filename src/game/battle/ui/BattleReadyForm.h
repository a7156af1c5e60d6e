#pragma once
// Form 238, the count-in before a battle starts, opened with the action that starts it
// (std::function<void()>). On opening it shows "mask" (which takes the touches meant for the battle),
// pauses the game, plays UI sound 20000 and its transition "ani_countdown", which ignores the time
// scale. At the transition's hook "rec" the mask hides and the action runs, once; at its hook "Out" the
// form closes itself. Without the transition there is nothing to count in with: the form logs it, runs
// the action at once and closes at its first update, so the battle never waits for ever.
#include <any>
#include <functional>

#include "game/ui/FGuiForm.h"

namespace uikit {
class GObject;
class Transition;
} // namespace uikit

namespace game {

class BattleReadyForm : public FGuiForm {
public:
    static constexpr int CountInSound = 20000;
    static constexpr const char* Animation = "ani_countdown";
    static constexpr const char* StartHook = "rec";
    static constexpr const char* CloseHook = "Out";

    BattleReadyForm() = default;
    BattleReadyForm(const BattleReadyForm& other) : FGuiForm(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    uikit::GObject* Mask() const { return m_Mask; }
    uikit::Transition* CountDown() const { return m_CountDown; }

private:
    void OnStartHook();
    void OnCloseHook();

    uikit::GObject* m_Mask = nullptr;
    uikit::Transition* m_CountDown = nullptr;
    std::function<void()> m_CallBack;
    bool m_CloseAtUpdate = false;
};

} // namespace game
