#pragma once
// The launch page, shown from the launch until the first menu is ready: the logo of the device's
// language, the game version, a one-second progress bar, a rotating gameplay tip, a no-network notice and
// a warning line. Headless: the page's parts are plain state that the renderer and tests read.
#include <array>
#include <string>
#include <vector>

#include "engine/DeviceInfo.h"
#include "framework/FrameworkComponent.h"

namespace game {

class LaunchPageComponent : public fw::FrameworkComponent {
public:
    // A line of text on the page.
    struct TextPart {
        bool shown = false;
        std::string text;
        std::string color = "white";
        float width = 0.f, height = 0.f;
        bool bestFit = false;
    };
    enum class Logo { Chinese, TW, English, Korean };

    static constexpr float BarFullWidth = 623.f;
    static constexpr float BarHeight = 30.f;

    static const std::vector<std::string> text1; // Simplified Chinese
    static const std::vector<std::string> text2; // Traditional Chinese
    static const std::vector<std::string> text3; // English
    static const std::vector<std::string> text4; // Korean

    LaunchPageComponent();

    void ShowLaunchPage();
    // Releases the page from the procedures' side; it hides once the bar has finished too.
    void HideLaunchPage();
    // Hides the page, the network notice and the tip line, only when the bar has finished and the page
    // was released.
    void Hide();
    // The network notice and the next tip.
    void ShowNetAndFirstTimeText();
    // The warning line in red, 500 wide and `height` high, text fitted to it.
    void ShowWarring(const std::string& content, float height);
    // A hook the launch and splash call; nothing to do on this page.
    void OpenFlash(bool isopen) { (void)isopen; }

    // Authored fields: "interval", the seconds of the progress bar (tips change every two intervals). A bad
    // value throws, naming the member.
    void Load(const nlohmann::json& fields) override;

    void OnStart() override;
    void OnFrameUpdate() override;
    // The frame step with an explicit scaled frame time (OnFrameUpdate uses the engine's).
    void Tick(float deltaTime);

    // The device's language as the page reads it (set from the running application by default).
    void SetDeviceLanguage(engine::SystemLanguage language) {
        m_DeviceLanguage = language, m_LanguageSet = true;
    }
    engine::SystemLanguage DeviceLanguage() const;

    // ---- The page's parts ----
    bool m_PanelShown = false;
    float m_PercentageWidth = 0.f, m_PercentageHeight = BarHeight;
    TextPart m_Percentage;
    TextPart m_Version;
    bool m_netTipBackShown = false;
    TextPart m_netTipText;
    TextPart m_firstLoadTipText;
    TextPart m_ID;
    std::array<bool, 4> m_LogoShown{}; // by Logo

    float m_Interval = 1.f;
    float m_Timer = 0.f;
    float m_ShowTimer = 0.f;
    bool m_LoadOv = false;
    bool m_LoadOv2 = false;
    int m_StartIndex = 0;

    bool LogoShown(Logo logo) const { return m_LogoShown[static_cast<size_t>(logo)]; }

private:
    engine::SystemLanguage m_DeviceLanguage = engine::SystemLanguage::English;
    bool m_LanguageSet = false;
};

} // namespace game
