#pragma once
// Form 304, the vault: the diamonds stored in the current vault between its first amount and its cap,
// its free daily gift, the purchase of the vault, and while it is full the countdown to its end (in
// unscaled time). Opening it marks the vault shown ended or shown full.
#include <any>

#include "game/core/GameEventSubscriptions.h"
#include "game/ui/UIFormBase.h"

namespace uikit {
class Button;
class Controller;
class GGraph;
class Loader;
class ProgressBar;
class TextField;
class Transition;
} // namespace uikit

namespace game {

class VaultForm : public UIFormBase {
public:
    static constexpr int FreeGiftRedTag = 2021;
    static constexpr int OpenEffectId = 10024;
    static constexpr int FreeGiftEffectId = 10051;

    VaultForm();
    VaultForm(const VaultForm& other);
    ~VaultForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void Refresh();
    // The close button and the guide: the close sound, then the form closes.
    void CloseForm();
    void OnFreeGift();
    void OnBuy();

    // The open effect was made (once; later opens only show it again).
    bool HasOpenEffect() const { return m_OpenEffectMade; }
    // The countdown runs: the vault is full and has not ended.
    bool IsCountingDown() const { return m_CountingDown; }

private:
    void OnVault(void* sender, const fw::GameEventArgs& e);
    void RefreshCountDown();

    uikit::Button* m_FreeBtn = nullptr;
    uikit::Controller* m_FreeOpen = nullptr;
    uikit::Button* m_BuyBtn = nullptr;
    uikit::TextField* m_Content = nullptr;
    uikit::TextField* m_CountDown = nullptr;
    uikit::TextField* m_Num1 = nullptr;
    uikit::TextField* m_Num2 = nullptr;
    uikit::ProgressBar* m_Progress = nullptr;
    uikit::Loader* m_Dimond = nullptr;
    uikit::Transition* m_OpenAni = nullptr;
    uikit::GGraph* m_Effect = nullptr;
    bool m_OpenEffectMade = false;
    bool m_CountingDown = false;
    float m_EffectDelay = -1.f;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
