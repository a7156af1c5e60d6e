#pragma once
// Game speed, frame rate and the framework's start-up switches. Authored fields (all optional):
// {"GameSpeed": 1, "FrameRate": 60, "EditorResourceMode": false, "EditorLanguage": "Unspecified",
//  "JsonHelperTypeName": "..."}.
//
// There is one time scale, the engine's: SetGameSpeed writes it and remembers the value, PauseGame keeps
// the game speed and sets 0, ResumeGame puts the kept value back. A direct write of the engine's time
// scale is therefore lost at the next resume.
#include <string>

#include "framework/FrameworkComponent.h"

namespace fw {

class BaseComponent : public FrameworkComponent {
public:
    BaseComponent() = default;

    void Load(const nlohmann::json& fields) override;
    // Applies the authored game speed and frame rate.
    void OnCreate() override;

    float GameSpeed() const { return m_GameSpeed; }
    // A negative speed is taken as 0.
    void SetGameSpeed(float speed);
    bool IsGamePaused() const { return m_GameSpeed <= 0.f; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1.f; }
    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();

    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int frameRate);
    bool EditorResourceMode() const { return m_EditorResourceMode; }
    void SetEditorResourceMode(bool on) { m_EditorResourceMode = on; }
    const std::string& EditorLanguage() const { return m_EditorLanguage; }
    void SetEditorLanguage(std::string language) { m_EditorLanguage = std::move(language); }
    const std::string& JsonHelperTypeName() const { return m_JsonHelperTypeName; }

private:
    float m_GameSpeed = 1.f;
    float m_GameSpeedBeforePause = 1.f;
    int m_FrameRate = 60;
    bool m_EditorResourceMode = false;
    std::string m_EditorLanguage = "Unspecified";
    std::string m_JsonHelperTypeName;
};

} // namespace fw
