#pragma once
// Full-screen effects: the poison overlay shown while a hero is poisoned in battle.
// The shared sheen material of highlighted UI items comes with the UI effects.
#include "engine/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/FrameworkComponent.h"

namespace game {

class ScreenEffectComponent : public fw::FrameworkComponent {
public:
    ScreenEffectComponent();

    // The overlay object; without one, showing and hiding do nothing.
    void SetPoisonEffectObject(engine::Ref<engine::GameObject> overlay);
    // Shows or hides the overlay, only while poison display is enabled.
    void ShowPoisonEffect(bool show);
    // Poison display is enabled from the start; the battle's exit enables it again.
    void SetEnablePoison(bool enable) { m_IsEnablePoison = enable; }
    bool IsEnablePoison() const { return m_IsEnablePoison; }
    bool IsPoisonShown() const;

    void OnStart() override;

private:
    engine::Ref<engine::GameObject> m_PoisonEffectGo;
    bool m_IsEnablePoison = true;
};

} // namespace game
