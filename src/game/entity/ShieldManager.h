#pragma once
// The shields of one targetable object, in the order they were added (which is the order they absorb
// damage in), and the looping effect shown for each type (at most one per type).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/SlotHeap.h"
#include "game/entity/ShieldData.h"

namespace game {

// On the objects' heap: every fighter's update reads it.
class ShieldManager : public engine::OnObjectHeap {
public:
    static constexpr int FrostBlastEffectId = 100406;
    static constexpr float FrostBlastEffectSeconds = 3.f;
    static constexpr int FrostBlastSoundId = 20405;
    static constexpr float JessycaRemoveEffectSeconds = 2.f;

    // Raised whenever a shield's effect is taken down.
    std::function<void()> ShieldRemove;

    // A held shield of the same type takes over the new points and blast record when it has fewer points
    // (its timers run on); otherwise the shield is appended. Either way the type's effect is shown anew.
    void AddShield(const std::shared_ptr<ShieldData>& shield);
    // Takes damage from the shields in order; returns what passes through to HP. Damage of 0 or less
    // passes unchanged. A shield that falls to 0 breaks and stays in the list until the next update.
    int ConsumeShield(int damage);
    // Decay and expiry in scaled time.
    void Update(float deltaTime, float unscaledDeltaTime);
    // The sum of the points left.
    int GetShield() const;
    ShieldData* GetShield(ShieldTypeEnum type) const;
    bool HasShied() const { return !m_ShieldDataList.empty(); }
    const std::vector<std::shared_ptr<ShieldData>>& Shields() const { return m_ShieldDataList; }
    // Takes the shield out of the list (its owner's skill is gone); nothing when it is not held.
    void RemoveShield(const ShieldData* shield);
    // Forgets every shield and effect record without hiding the effects (they hang on the owner).
    void Clear();

    static int GetEffectIdByType(ShieldTypeEnum type);
    static int GetHideEffectId(ShieldTypeEnum type);
    // The effect entity recorded for a type, 0 when none.
    int EffectEntityId(ShieldTypeEnum type) const;

private:
    void ShowEffect(ShieldData& shield);
    void TakeDownEffect(ShieldTypeEnum type);
    void ShieldBroken(ShieldData& shield);
    void UpdateShields(float deltaTime);

    std::vector<std::shared_ptr<ShieldData>> m_ShieldDataList;
    engine::OrderedMap<ShieldTypeEnum, int> m_ShieldEffectDict;
};

} // namespace game
