/*
 * Switches an overlay object on and off and advances the clock of a sheen material once per frame.
 * OnStart hides the overlay and builds the material, using the asset path that Load stored, so
 * Load has to run before OnStart. RunUiFlash only sets the flag and resets the count; UpdateFlash
 * does the writing, and it does nothing until the flag is set and the material exists.
 */
#include "game/core/ScreenEffectComponent.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "framework/Log.h"
#include "game/core/CustomComponentOrder.h"
#include "uikit/GGraph.h"

namespace game {

ScreenEffectComponent::ScreenEffectComponent() {
    SetFrameworkPriority(CustomComponentOrder::Of("ScreenEffectComponent"));
}

void ScreenEffectComponent::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    if (auto it = fields.find("sheenMaterial"); it != fields.end()) {
        if (!it->is_string()) throw std::runtime_error("member 'sheenMaterial' must be an asset path (text)");
        m_SheenMaterialAsset = it->get<std::string>();
    }
}

void ScreenEffectComponent::OnStart() {
    fw::FrameworkComponent::OnStart();
    // ShowPoisonEffect ignores calls while this flag is off, so it is set first; otherwise an
    // overlay that starts out active would stay visible.
    m_IsEnablePoison = true;
    ShowPoisonEffect(false);
    engine::Material material(uikit::ImageSheenShader);
    if (!m_SheenMaterialAsset.empty()) {
        try {
            // If the load throws, the assignment never happens and the material made from the
            // plain shader above stays in use.
            if (engine::Engine* engine = engine::Engine::Current())
                material = *engine->Assets().LoadMaterial(m_SheenMaterialAsset);
        } catch (const std::exception& e) {
            fw::Log::Error("ScreenEffectComponent: the sheen material cannot be read: " +
                           std::string(e.what()));
        }
        if (material.ShaderName() != uikit::ImageSheenShader)
            fw::Log::Warning("ScreenEffectComponent: the sheen material '" + m_SheenMaterialAsset +
                             "' does not use the shader '" + uikit::ImageSheenShader + "'.");
    }
    m_Mat = std::make_shared<engine::Material>(std::move(material));
}

void ScreenEffectComponent::SetPoisonEffectObject(engine::Ref<engine::GameObject> overlay) {
    m_PoisonEffectGo = std::move(overlay);
}

void ScreenEffectComponent::ShowPoisonEffect(bool show) {
    if (!m_IsEnablePoison) return;
    if (engine::GameObject* overlay = m_PoisonEffectGo.Get()) overlay->SetActive(show);
}

bool ScreenEffectComponent::IsPoisonShown() const {
    const engine::GameObject* overlay = m_PoisonEffectGo.Get();
    return overlay != nullptr && overlay->ActiveSelf();
}

void ScreenEffectComponent::RunUiFlash(bool begin) {
    m_FlashTimeCount = 0.f;
    m_BeginFlash = begin;
}

void ScreenEffectComponent::OnFrameUpdate() {
    UpdateFlash(engine::Time::UnscaledDeltaTime());
}

void ScreenEffectComponent::UpdateFlash(float unscaledDeltaTime) {
    if (!m_BeginFlash || !m_Mat) return;
    // The count grows before it is written, so with frames of 0.02 s the material receives 0.02,
    // 0.04, 0.06 after a restart.
    m_FlashTimeCount += unscaledDeltaTime;
    m_Mat->SetFloat(CustomTimeProperty, m_FlashTimeCount);
    m_Mat->SetFloat(SheenTimeProperty, 1.f);
}

} // namespace game
