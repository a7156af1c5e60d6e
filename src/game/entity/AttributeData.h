#pragma once
// One layer of a fighter's attributes: a value per attribute kind. A getter of a kind that was never set
// throws (the layer has no entry for it); a setter sets or adds the entry.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/OrderedMap.h"
#include "game/heroes/AttributeTypeEnum.h"

namespace game {

// The accessor of every kind, named after it: X(property name, kind).
#define GAME_ATTRIBUTE_PROPERTIES(X)                                                                         \
    X(Attack, ATTACK)                                                                                        \
    X(AttackSpeed, ATTACK_SPEED)                                                                             \
    X(HP, HP)                                                                                                \
    X(Defense, DEFENSE)                                                                                      \
    X(Shield, SHIELD)                                                                                        \
    X(CritRate, CRIT_RATE)                                                                                   \
    X(CritBoost, CRIT_BOOST)                                                                                 \
    X(CritResist, CRIT_RESIST)                                                                               \
    X(MoveSpeed, MOVE_SPEED)                                                                                 \
    X(MaxHP, MAX_HP)                                                                                         \
    X(RunSpeed, RUN_SPEED)                                                                                   \
    X(MaxHpMultiple, MAX_HP_MULTIPLE)                                                                        \
    X(AttackSpeedMultiple, ATTACK_SPEED_MULTIPLE)                                                            \
    X(AttackMultiple, ATTACK_MULTIPLE)                                                                       \
    X(DefenseMultiple, DEFENSE_MULTIPLE)                                                                     \
    X(MoveSpeedMultiple, MOVE_SPEED_MULTIPLE)                                                                \
    X(RunSpeedMultiple, RUN_SPEED_MULTIPLE)                                                                  \
    X(AddDamageMultiple, ADD_DAMAGE_MULTIPLE)

class AttributeData {
public:
    AttributeData() = default;
    AttributeData(const AttributeData& other);
    AttributeData& operator=(const AttributeData& other);
    AttributeData(AttributeData&&) noexcept = default;
    AttributeData& operator=(AttributeData&&) noexcept = default;
    ~AttributeData();

    // The entry of a kind; throws std::out_of_range naming the kind when it was never set.
    float Get(AttributeTypeEnum type) const {
        const int slot = Slot(type);
        if (slot >= 0 && Has(slot)) return m_Values[static_cast<size_t>(slot)];
        return GetOther(type);
    }
    void Set(AttributeTypeEnum type, float value);
    // Asks for the memory of a kind's entry ahead of reading it (loops over many fighters).
    void Prefetch(AttributeTypeEnum type) const {
        const int slot = Slot(type);
        if (slot < 0) return;
        __builtin_prefetch(&m_Values[static_cast<size_t>(slot)]);
        __builtin_prefetch(&m_Has);
    }
    // entry += value; the entry must exist.
    void AddAttr(AttributeTypeEnum type, float value);
    // Every kind of the enum to 0.
    void Reset();

#define GAME_ATTRIBUTE_ACCESSOR(Name, Kind)                                                                  \
    float Name() const {                                                                                     \
        return Get(AttributeTypeEnum::Kind);                                                                 \
    }                                                                                                        \
    void Set##Name(float value) {                                                                            \
        Set(AttributeTypeEnum::Kind, value);                                                                 \
    }
    GAME_ATTRIBUTE_PROPERTIES(GAME_ATTRIBUTE_ACCESSOR)
#undef GAME_ATTRIBUTE_ACCESSOR

private:
    // The declared kinds sit in a fixed slot each (flat 1..11, then the multiples 101..107), so the
    // getters every frame reads cost no lookup; a kind outside those goes to the map.
    static constexpr int kFlatKinds = 11;
    static constexpr int kMultipleBase = 101;
    static constexpr int kMultipleKinds = 7;
    static constexpr int Slot(AttributeTypeEnum type) {
        const int kind = static_cast<int>(type);
        if (kind >= 1 && kind <= kFlatKinds) return kind - 1;
        if (kind >= kMultipleBase && kind < kMultipleBase + kMultipleKinds)
            return kFlatKinds + kind - kMultipleBase;
        return -1;
    }
    bool Has(int slot) const {
        return (m_Has >> slot) & 1u;
    }
    float GetOther(AttributeTypeEnum type) const;

    using Others = engine::OrderedMap<AttributeTypeEnum, float>;
    std::array<float, kFlatKinds + kMultipleKinds> m_Values{};
    uint32_t m_Has = 0; // bit per slot: the slot's entry was set
    // A kind outside the slots; made on its first write, as no shipped kind needs it.
    std::unique_ptr<Others> m_Others;
};

} // namespace game
