#pragma once
// A trap: a scene entity that waits for the hero squad, springs once when the squad steps into its
// trigger sphere (radius 3), and a second later leaves a residue of its row where it stood, with the
// residue's ground effect, and goes away. Touches by anything but the squad do nothing.
#include "engine/Routine.h"
#include "engine/core/Ref.h"
#include "game/entity/GameEntity.h"

namespace engine {
class Animator;
class SphereCollider;
} // namespace engine

namespace game {

class TrapData : public SceneEntityData {
public:
    TrapData() = default;
    TrapData(const std::string& assetName, int trapResidueId) : TrapResidueId(trapResidueId) {
        AssetName = assetName;
    }

    int TrapResidueId = 0;
};

class Trap : public SceneEntity {
public:
    static constexpr float TriggerRadius = 3.f;
    static constexpr float SpringDelay = 1.f;
    static constexpr int ResidueEffectId = 10301;

    bool IsActivated() const { return m_IsActivated; }
    // Springs at once (nothing calls it: the squad's touch springs the trap).
    void OnTrapActivated();

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Spring();

    std::shared_ptr<TrapData> m_TrapData;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::SphereCollider> m_Collider;
    bool m_IsActivated = false;
};

} // namespace game
