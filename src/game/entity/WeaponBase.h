#pragma once
// A hero's weapon as an entity of its own, with its data. Nothing in the battle shows one: the hero
// meshes carry their weapons, and the compose heroes mount theirs as plain models.
#include <any>
#include <memory>
#include <string>

#include "engine/Transform.h"
#include "engine/core/Ref.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/GameEntity.h"
#include "game/entity/GameEntityData.h"
#include "game/heroes/VONewRoleInfo.h"

namespace game {

class DamageInfo;
class TargetableObject;

class WeaponData : public SceneEntityData {
public:
    // Type id = the weapon id; class "GameMain.Weapon{roleId}{weaponIndex}"; asset "Weapon/Weapon"
    // followed by the weapon's asset id at that index (none when it has no such asset).
    WeaponData(const VONewWeaponInfo& weaponInfo, int roleId, int weaponIndex);

    int WeaponId = 0;
    std::string ClassName;
    VONewWeaponInfo VOWeaponInfo;
    fw::EntityHandle<GameEntity> ParentEntity;
    engine::Ref<engine::Transform> ParentTransform;
    int WeaponRole = 0;
    float AttackInterval = 0.f;
    std::any UserData;
};

class WeaponBase : public SceneEntity {
public:
    const std::shared_ptr<WeaponData>& GetWeaponData() const { return m_WeaponData; }

    virtual void ShootBullet(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage, int count) {
        (void)target, (void)damage, (void)count;
    }
    virtual bool ShootBullet(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage) {
        (void)target, (void)damage;
        return true;
    }
    virtual void ShootSuperBullet(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage) {
        (void)target, (void)damage;
    }
    virtual void ShootSuperBullet(TargetableObject* target, const std::shared_ptr<DamageInfo>& damage,
                                  int residueId) {
        (void)target, (void)damage, (void)residueId;
    }
    virtual void StopAttack() {}

protected:
    void OnShow(const std::any& userData) override {
        SceneEntity::OnShow(userData);
        m_WeaponData = EntityDataAs<WeaponData>(userData);
    }

private:
    std::shared_ptr<WeaponData> m_WeaponData;
};

} // namespace game
