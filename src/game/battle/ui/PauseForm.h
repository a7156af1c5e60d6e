#pragma once
// Form 203: the pause form of the mini-gun and runaway battles (IsPause: the game pauses and its sounds
// go quiet while it is open) and the give-up confirmation of every battle (the game runs on). One button
// returns to the battle, the other gives it up through the callback the form is opened with. The buttons'
// names are crossed over in the package: "botton_pause_GiveUp" returns and "botton_pause_Return" gives up.
#include <any>
#include <functional>

#include "game/ui/UIFormBase.h"

namespace uikit {
class GObject;
class Transition;
} // namespace uikit

namespace game {

struct PauseFormData {
    // The pause form (true) or the give-up confirmation (false).
    bool IsPause = false;
    std::function<void()> SkipCallBack;
};

class PauseForm : public UIFormBase {
public:
    static constexpr int ReturnSound = 20301;
    static constexpr int GiveUpSound = 20302;

    PauseForm() = default;
    PauseForm(const PauseForm& other) : UIFormBase(other) {}

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // With IsPause only: pauses or resumes the game and quiets or restores its sounds.
    void PauseGame(bool isPause);
    // Back to the battle.
    void Return();
    // The battle is given up: resumed, its music stopped, the callback run.
    void GiveUp();

    const PauseFormData& FormData() const { return m_FormData; }

private:
    PauseFormData m_FormData;
    bool m_Open = false;
    uikit::Transition* m_OpenAni = nullptr;
    uikit::GObject* m_Return = nullptr;
    uikit::GObject* m_GiveUp = nullptr;
};

} // namespace game
