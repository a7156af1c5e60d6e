/*
 * Loads the authored settings, then applies speed and frame rate to the engine in OnCreate. Later
 * speed changes all pass through SetGameSpeed, which keeps the stored speed and the engine's time
 * scale equal. Being paused is not a separate flag: it means the stored speed is 0.
 */
#include "framework/BaseComponent.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/App.h"
#include "engine/Time.h"

namespace fw {
namespace {

template <class T> void ReadField(const nlohmann::json& fields, const char* name, T& out) {
    auto it = fields.find(name);
    if (it == fields.end()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(std::string("BaseComponent field '") + name + "' has the wrong type");
    }
}

} // namespace

void BaseComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    ReadField(fields, "GameSpeed", m_GameSpeed);
    if (m_GameSpeed < 0.f) m_GameSpeed = 0.f;
    ReadField(fields, "FrameRate", m_FrameRate);
    ReadField(fields, "EditorResourceMode", m_EditorResourceMode);
    ReadField(fields, "EditorLanguage", m_EditorLanguage);
    ReadField(fields, "JsonHelperTypeName", m_JsonHelperTypeName);
}

void BaseComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Time::SetTimeScale(m_GameSpeed);
    // Without a current app the rate just stays in the field.
    if (engine::App* app = engine::App::Current()) app->SetTargetFrameRate(m_FrameRate);
}

void BaseComponent::SetGameSpeed(float speed) {
    if (speed < 0.f) speed = 0.f;
    m_GameSpeed = speed;
    engine::Time::SetTimeScale(speed);
}

void BaseComponent::PauseGame() {
    // A second pause must not overwrite the kept speed with 0.
    if (IsGamePaused()) return;
    m_GameSpeedBeforePause = m_GameSpeed;
    SetGameSpeed(0.f);
}

void BaseComponent::ResumeGame() {
    if (!IsGamePaused()) return;
    // At speed 2, pausing keeps 2 and sets 0; this brings 2 back.
    SetGameSpeed(m_GameSpeedBeforePause);
}

void BaseComponent::ResetNormalGameSpeed() {
    if (IsNormalGameSpeed()) return;
    // Also ends a pause, since the speed is no longer 0.
    SetGameSpeed(1.f);
}

void BaseComponent::SetFrameRate(int frameRate) {
    m_FrameRate = frameRate;
    if (engine::App* app = engine::App::Current()) app->SetTargetFrameRate(frameRate);
}

} // namespace fw
