#pragma once
// Full-screen effects: the poison overlay shown while a hero is poisoned in battle, and the sheen of
// highlighted UI items. The sheen is one material shared by every graph that shows it; the component
// drives its clock on unscaled time, and every form open (not a preload) starts it again from 0.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/core/Ref.h"
#include "framework/FrameworkComponent.h"

namespace game {

class ScreenEffectComponent : public fw::FrameworkComponent {
public:
    // The sheen material's clock and the length of one sweep.
    static constexpr const char* CustomTimeProperty = "_CustomTime";
    static constexpr const char* SheenTimeProperty = "_SheenTime";

    ScreenEffectComponent();

    // Authored: "sheenMaterial", the asset path of the sheen material (a material of the toolkit's
    // image-sheen shader). Without it the material is made from that shader. A bad value throws.
    void Load(const nlohmann::json& fields) override;

    // The overlay object; without one, showing and hiding do nothing.
    void SetPoisonEffectObject(engine::Ref<engine::GameObject> overlay);
    // Shows or hides the overlay, only while poison display is enabled.
    void ShowPoisonEffect(bool show);
    // Poison display is enabled from the start; the battle's exit enables it again.
    void SetEnablePoison(bool enable) { m_IsEnablePoison = enable; }
    bool IsEnablePoison() const { return m_IsEnablePoison; }
    bool IsPoisonShown() const;

    // Restarts the sheen's clock at 0 and starts (true) or stops (false) driving it.
    void RunUiFlash(bool begin);
    bool IsFlashRunning() const { return m_BeginFlash; }
    float FlashTime() const { return m_FlashTimeCount; }
    // The shared sheen material (made when the component starts).
    const std::shared_ptr<engine::Material>& GetFlashMat() const { return m_Mat; }

    void OnStart() override;
    void OnFrameUpdate() override;
    // One frame of the sheen's clock with the frame's unscaled time.
    void UpdateFlash(float unscaledDeltaTime);

private:
    engine::Ref<engine::GameObject> m_PoisonEffectGo;
    float m_FlashTimeCount = 0.f;
    std::shared_ptr<engine::Material> m_Mat;
    bool m_BeginFlash = false;
    bool m_IsEnablePoison = true;
    std::string m_SheenMaterialAsset;
};

} // namespace game
