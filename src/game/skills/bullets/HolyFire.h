#pragma once
// The holy fire of the star skill 1009: an invisible carrier (FireCtrl) that walks with the squad and,
// every CD seconds of game time, leaves a burning patch (FireMagnet) that hurts the enemies within its
// range every damageCD seconds for `time` seconds. A patch hits with the squad's attack at the moment it
// was laid (times the hero-attack coefficient of the skill pool), never with `damage`.
#include <memory>
#include <vector>

#include "game/entity/GameEntity.h"

namespace game {

class PlayerSystem;

class FireData : public SceneEntityData {
public:
    // Damage 20 and CD 1, the rest 0.
    FireData();
    // The defaults, the empty asset "Scene/NoneEff", then from the list in order damage, damageCD, CD,
    // time and range. A list of fewer than five values throws std::out_of_range.
    explicit FireData(const std::vector<float>& values);
    // The burning patch's asset.
    void SetPath();

    static constexpr const char* CarrierAsset = "Scene/NoneEff";
    static constexpr const char* PatchAsset = "Scene/HolyFire";

    float damage = 0.f;
    float damageCD = 0.f;
    float CD = 0.f;
    float time = 0.f;
    float range = 0.f;
};

// The carrier: follows the squad and lays a patch every CD seconds; with the squad gone it stands
// still and lays none.
class FireCtrl : public SceneEntity {
public:
    static PlayerSystem* Player();

    std::shared_ptr<FireData> fireData;
    float lastTime = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

// A burning patch: hits every enemy within range every damageCD seconds, hides `time` seconds after it
// was laid.
class FireMagnet : public SceneEntity {
public:
    static PlayerSystem* Player();

    std::shared_ptr<FireData> fireData;
    float lastDamageTime = 0.f;
    int da = 1;
    float showTime = 0.f;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapse, float realElapse) override;
};

} // namespace game
