#pragma once
// A fighter's attributes in seven layers, each written by one source of change (base values, strength,
// buffs, talents, consumption, chips, relics), and a final layer that is their per-kind sum. Readers read
// the final layer through the getters; writers write one layer and recompute.
//
// After Init every layer holds every kind: the base layer the given flat values and 1 for the multiples,
// the others 0 (so a multiple there is an increment). Only the final layer is held in range: its HP lies
// in 0..GetMaxHP() and its damage-taken multiple is at least 0 after every recomputation. A layer may hold
// HP beyond the maximum (a heal over time ticking at full health); the surplus keeps the final HP at the
// maximum until later consumption uses it up.
//
// The final HP is also kept at the front of the block, so a loop asking many fighters whether they are
// dead reads it beside the data object's active flag instead of in the final layer further on. Only
// Init and the recomputation write the final layer (it is read-only outside), and both keep the copy,
// and the copy in the fighter linked to the block (see FighterVitals).
//
// Most fighters never write most of the six change layers, so each is made on its first write access:
// until then it reads as the layer it would be (empty before Init, 0 for every kind after it), and Init
// lets the made ones go again. The sums are the same as with every layer held.
#include <memory>

#include "game/entity/AttributeData.h"
#include "game/entity/FighterVitals.h"
#include "game/heroes/VOAttributeInfo.h"

namespace game {

class Attributes {
public:
    Attributes();

    // Fills the base layer from the bag (which must hold every flat kind; a missing one throws the bag's
    // message), zeroes the other layers and copies the base values into the final layer, unclamped.
    void Init(const VOAttributeInfo& baseInfo);
    // final = base + strength + buff + talent + consume + chip + relic per kind, in single precision from
    // left to right; then final HP is clamped to 0..GetMaxHP() and the damage-taken multiple raised to 0.
    void CalculateFinalAttrData();

    Attributes(const Attributes& other);
    Attributes& operator=(const Attributes&) = delete;
    Attributes(Attributes&&) = default;
    Attributes& operator=(Attributes&&) = default;

    AttributeData& BaseAttr() { return m_BaseAttr; }
    AttributeData& BuffAttr() { return Made(m_BuffAttr); }
    AttributeData& StrengthAttr() { return Made(m_StrengthAttr); }
    AttributeData& ConsumeAttr() { return Made(m_ConsumeAttr); }
    AttributeData& TalentAttr() { return Made(m_TalentAttr); }
    AttributeData& ChipAttr() { return Made(m_ChipAttr); }
    AttributeData& RelicAttr() { return Made(m_RelicAttr); }
    const AttributeData& BaseAttr() const { return m_BaseAttr; }
    const AttributeData& FinalAttr() const { return m_FinalAttr; }

    // From the final layer (GetBaseAttackSpeed from the base layer).
    float GetMaxHP() const;
    float GetHP() const;
    // Asks for the memory GetHP reads ahead of reading it (loops over many fighters).
    void PrefetchHp() const { __builtin_prefetch(&m_FinalHp); }
    float GetAttack() const;
    float GetBaseAttackSpeed() const;
    float GetAttackSpeed() const;
    float GetDefense() const;
    float GetShield() const;
    float GetCritRate() const;
    float GetCritBoost() const;
    float GetCritResist() const;
    float GetMoveSpeed() const;
    float GetRunSpeed() const;

    // Writes the final SHIELD directly (no layer, no recomputation).
    void SetShield(float value);
    // The consume layer's SHIELD or HP, then a recomputation. No clamping or death test here.
    void AddShield(float value);
    void AddShield(int value) { AddShield(static_cast<float>(value)); }
    void ConsumeShield(float value);
    void ConsumeShield(int value) { ConsumeShield(static_cast<float>(value)); }
    void AddHP(float value);
    void AddHP(int value) { AddHP(static_cast<float>(value)); }
    // An overkill is not kept: the consume layer takes HP down to 0 of the sum and no further, so a heal
    // of the maximum brings a fighter back to full.
    void ConsumeHP(float value);
    void ConsumeHP(int value) { ConsumeHP(static_cast<float>(value)); }

    // The fighter's copy the final HP is written to from now on (filled now); null for none.
    void LinkVitals(FighterVitals* copy) {
        m_Vitals.Set(copy);
        if (copy != nullptr) {
            copy->hp = m_FinalHp;
            copy->hasHp = m_HasFinalHp;
        }
    }

private:
    using Layer = std::unique_ptr<AttributeData>;
    // The change layer, made now if it was not (empty before Init, 0 for every kind after it).
    AttributeData& Made(Layer& layer);
    // The change layer as it reads, made or not.
    const AttributeData& Read(const Layer& layer) const;
    void ChangeConsumed(AttributeTypeEnum type, float delta);
    // The per-kind sum of the layers, before any clamping.
    float LayerSum(AttributeTypeEnum type) const;
    // Copies the final HP to the front of the block, after every write of the final layer.
    void KeepFinalHp() {
        m_FinalHp = m_FinalAttr.HP();
        m_HasFinalHp = true;
        if (FighterVitals* copy = m_Vitals.Copy()) {
            copy->hp = m_FinalHp;
            copy->hasHp = true;
        }
    }

    float m_FinalHp = 0.f;     // the final layer's HP, once Init has run
    bool m_HasFinalHp = false; // before Init, GetHP reads the final layer (which throws)
    bool m_Zeroed = false;     // Init has run: a change layer not made reads 0
    VitalsLink m_Vitals;       // the fighter's copy, while one is linked
    AttributeData m_BaseAttr;
    Layer m_BuffAttr;
    Layer m_StrengthAttr;
    Layer m_ConsumeAttr;
    Layer m_TalentAttr;
    Layer m_ChipAttr;
    Layer m_RelicAttr;
    AttributeData m_FinalAttr;
};

} // namespace game
