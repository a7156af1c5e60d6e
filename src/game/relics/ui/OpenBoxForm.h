#pragma once
// Form 217, the chest reveal after a recruit draw. Opened with an OpenBoxFormData it swaps the menu's
// 3D scene for the reveal scene behind the menu's cut mask, tells the reveal scene the best quality
// drawn, and once the scene ends the reveal (OnClose without arguments) swaps the menu scene back; when
// the chapter map's battle line has loaded again the form closes and runs the data's callback once
// (never at shutdown). A preload does nothing.
#include <any>
#include <functional>

#include "game/core/GameEventSubscriptions.h"
#include "game/relics/ui/OpenBoxFormData.h"
#include "game/ui/FGuiForm.h"

namespace fw {
class GameEventArgs;
}
namespace uikit {
class GObject;
}

namespace game {

class OpenBoxForm : public FGuiForm {
public:
    static constexpr const char* RevealSceneName = "3DUI_Recruit";
    static constexpr const char* MainUISceneName = "MainUIAnimTest";
    static constexpr float MaskWait = 0.5f;
    static constexpr int RevealMusic = 6001;
    static constexpr int MenuMusic = 1001;

    OpenBoxForm();
    OpenBoxForm(const OpenBoxForm& other);
    ~OpenBoxForm() override;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // The reveal scene's end: the menu scene comes back behind the static mask.
    void OnClose();

    // The highest quality among the drawn records (0 without records).
    int Quality() const { return m_Quality; }
    bool IsRevealOpen() const { return m_Open; }

private:
    GameEventSubscriptions::HandlerList Handlers();
    void OnSceneLoaded(void* sender, const fw::GameEventArgs& e);
    void StartReveal();
    void OnRevealLoaded();

    std::function<void()> m_CallBack;
    int m_Quality = 0;
    bool m_Open = false;
    bool m_Returning = false;
    bool m_MainSceneBack = false;
    uikit::GObject* m_GraphBg = nullptr;
    uikit::GObject* m_GraphLoadingPoint = nullptr;
    GameEventSubscriptions m_Subscriptions;
};

} // namespace game
