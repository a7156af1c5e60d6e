#pragma once
// Compose heroes: extra heroes that come down by parachute and stand on the field until the squad touches
// them; touching one announces that it joins with its compose level. The entities, their data and events
// exist, but nothing in the game drops one yet.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"
#include "game/heroes/VONewRoleInfo.h"
#include "tween/Sequence.h"

namespace engine {
class SphereCollider;
}

namespace game {

struct BattleRoleComposeInfo {
    int RoleId = 0;
    int ComposeLevel = 0;
};

// The footprint effect of a compose level: 1, 2, 3 give 10104, 10105, 10106; any other none (0).
int ComposeFootprintEffect(int composeLevel);

class BattleRoleComposeParachuteEntityData : public SceneEntityData {
public:
    BattleRoleComposeParachuteEntityData(int roleId, int roleComposeLv, const engine::Vector3& targetPos,
                                         const VONewWeaponInfo& weaponInfo);
    int RoleId = 0;
    int RoleComposeLv = 0;
    // Where the parachute lands.
    engine::Vector3 TargetPosition;
    VONewWeaponInfo WeaponInfo;
};

class BattleRoleComposeEntityData : public SceneEntityData {
public:
    BattleRoleComposeEntityData(int roleId, int composeLevel, const VONewWeaponInfo& weaponInfo);
    int RoleId = 0;
    int ComposeLevel = 0;
    bool IsShowTip = false;
    float TipShowDuration = 0.f;
    VONewWeaponInfo WeaponInfo;
};

// The parachute: it carries the hero model (child "Role") down to its target in 2.5 s, lands ("Down"),
// fires the create request at the model's position, fades out and hides itself.
class BattleRoleComposeParachuteEntity : public SceneEntity {
public:
    static constexpr const char* RolePoint = "Role";
    static constexpr int LandSound = 12001;

    const std::shared_ptr<BattleRoleComposeParachuteEntityData>& Data() const { return m_ComposeData; }
    engine::GameObject* Model() const { return m_Model.Get(); }
    int FootprintEffectId() const { return m_FootprintEffectId; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void Land();
    void RemoveFootprint();

    engine::Ref<engine::Transform> m_RolePoint;
    engine::Ref<engine::GameObject> m_Model;
    std::shared_ptr<BattleRoleComposeParachuteEntityData> m_ComposeData;
    tween::Sequence m_Sequence;
    int m_FootprintEffectId = 0;
    int m_ShowSerial = 0;
};

// The compose hero standing on the field: a trigger sphere of 1.8; the first touch of the player layer
// activates it once and, after TipShowDuration, shows the compose tip once.
class BattleRoleComposeEntity : public SceneEntity {
public:
    static constexpr float TriggerRadius = 1.8f;

    const std::shared_ptr<BattleRoleComposeEntityData>& Data() const { return m_ComposeData; }
    bool IsActivated() const { return m_IsActivated; }
    bool IsTipShown() const { return m_IsTipShown; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;

private:
    void MountWeapons();

    engine::Ref<engine::SphereCollider> m_Collider;
    std::shared_ptr<BattleRoleComposeEntityData> m_ComposeData;
    int m_FootprintEffectId = 0;
    bool m_IsActivated = false;
    bool m_IsTipPending = false;
    bool m_IsTipShown = false;
    float m_TipTimer = 0.f;
};

} // namespace game
