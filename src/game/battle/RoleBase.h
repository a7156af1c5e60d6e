#pragma once
// A fighter of the battle: health, and the hits it takes. Heroes and enemies build on it.
// Shell: health only; attributes, buffs and the entity behind the fighter come with the battle.
#include "engine/math/Vector3.h"
#include "game/battle/DamageInfo.h"

namespace game {

class RoleBase {
public:
    virtual ~RoleBase() = default;

    // Lowers the health by the hit's damage (never below 0).
    virtual void ReduceHP(const DamageInfo& damageInfo);

    int GetHP() const { return m_HP; }
    int GetMaxHP() const { return m_MaxHP; }
    void SetMaxHP(int maxHP);
    bool IsDead() const { return m_HP <= 0; }
    const engine::Vector3& Position() const { return m_Position; }
    void SetPosition(const engine::Vector3& position) { m_Position = position; }

protected:
    int m_HP = 1;
    int m_MaxHP = 1;
    engine::Vector3 m_Position;
};

} // namespace game
