#pragma once
// The data of everything that can be targeted, hit and healed: its layered attributes and the read-outs
// taken from them at the moment of reading (the integer ones truncated toward zero).
#include <functional>

#include "engine/core/Ref.h"
#include "game/entity/Attributes.h"
#include "game/entity/FighterVitals.h"
#include "game/entity/GameEntityData.h"

namespace engine {
class GameObject;
}

namespace game {

class TargetableObjectData : public SceneEntityData {
public:
    TargetableObjectData() = default;
    explicit TargetableObjectData(int typeId) : SceneEntityData(typeId) {}

    // Whether the object takes part in the battle logic this frame.
    ActiveFlag IsActive;
    // Body-size factor of hit and range tests.
    float ShapeFactor = 0.f;

    game::Attributes& Attributes() { return m_Attributes; }
    const game::Attributes& Attributes() const { return m_Attributes; }

    int Hp() const;
    int MaxHp() const;
    // 0 while Hp is below 1 (or there is no maximum), else Hp / MaxHp.
    float HpRatio() const;
    int Attack() const;
    float AttackSpeed() const;
    float BaseAttackSpeed() const;
    // The base layer's move speed.
    float MoveSpeed() const;
    float MoveSpeedMultiple() const;
    float AnimationSpeedMultiple() const { return MoveSpeedMultiple(); }
    float AddDamageMultiple() const;
    int Defense() const;
    int Shield() const;
    void SetShield(int value);
    float CritRate() const;
    float CritBoost() const;
    int CritResist() const;

    // Adds HP, never above the maximum: the amount when it fits, else exactly what is missing.
    void AddHP(int value);
    void ConsumeHP(int value);
    void ConsumeHP(float value);
    void AddShield(int value);
    void ConsumeShield(int value);
    // Takes the full maximum HP away: the object is dead afterwards.
    void EmtyHP();
    void FullHP();

    // Keeps the fighter's copy of the active flag and the final HP current from now on (filling it now);
    // a copy bound before is told it is no longer kept.
    void BindVitals(FighterVitals& copy);
    // Stops keeping the copy, when it is the bound one.
    void UnbindVitals(FighterVitals& copy);

private:
    game::Attributes m_Attributes;
};

// What the battle UI hangs a bar over: 0 an enemy bar, 1 a hero bar, 2 a building bar.
struct HpParentData {
    int Type = 0;
    engine::Ref<engine::GameObject> Owner;
    std::function<void()> InitAction;
    float Hp_Height = 2.f;
};

// The defence-durability bar of an enemy.
struct DefDurabilityParentData {
    int Type = 0;
    engine::Ref<engine::GameObject> Owner;
    std::function<void()> InitAction;
    float Hp_Height = 2.f;
};

struct HpShowData {};

} // namespace game
