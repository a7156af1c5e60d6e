#pragma once
// One active buff on a targetable object: its Buff row, type, visual and category, its timers, and the
// attribute change it applied when it was added.
#include "engine/core/OrderedMap.h"
#include "framework/entity/EntityHandle.h"
#include "game/entity/BuffType.h"
#include "game/heroes/AttributeTypeEnum.h"

namespace game {

class DRBuff;
class TargetableObject;
using AttributeChanges = engine::OrderedMap<AttributeTypeEnum, float>;

class Buff {
public:
    // Reads the row (a missing row throws the lookup's message; so does a category that is not a
    // BuffCategory name, and a row with fewer figures than its type reads).
    Buff(TargetableObject* caster, TargetableObject& owner, int buffId, float addTime);

    BuffType GetBuffType() const { return m_BuffType; }
    BuffEffectEnum GetBuffEffectType() const { return m_BuffEffectType; }
    game::BuffCategory GetBuffCategory() const { return m_BuffCategory; }
    const DRBuff* BaseData() const { return m_BaseData; }
    int BuffId() const { return m_BuffId; }
    bool IsCleared() const { return m_IsCleared; }
    float ElapsedTime() const { return m_Time; }
    TargetableObject* Caster() const { return m_Caster.Get(); }
    // What the add applied to the owner's buff layer, and what the end gives back.
    const AttributeChanges& AppliedChanges() const { return m_AppliedChanges; }

    // Registers the visual, applies the change and tells the owner.
    void OnAdd();
    // Ticks every BuffDot seconds (the change applied again) and ends once BuffSec + the extra time has
    // passed. Scaled time only.
    void OnUpdate(float deltaTime, float unscaledDeltaTime);
    // Marks the buff ended, unregisters the visual, gives the change back and tells the owner.
    void OnClear();
    void Clear() { OnClear(); }
    // The buff starts its duration again (the tick timer runs on).
    void RestTime() { m_Time = 0.f; }
    // Applies the change once.
    void OnIntervalValid() { AddAttr(); }

    // The change of one application now: from the caster's attack, the owner's maximum HP, defence, HP
    // ratio and the squad's size at this moment.
    AttributeChanges ComputeChanges() const;

private:
    // Applies the change (without its harmful entries while the owner is invincible) and returns what
    // was applied.
    AttributeChanges AddAttr();
    void RemoveAttr();

    fw::EntityHandle<TargetableObject> m_Caster;
    TargetableObject* m_Owner;
    int m_BuffId;
    BuffType m_BuffType;
    BuffEffectEnum m_BuffEffectType;
    game::BuffCategory m_BuffCategory;
    const DRBuff* m_BaseData;
    float m_Time = 0.f;
    float m_IntervalTime = 0.f;
    bool m_IsCleared = false;
    float m_addTime;
    AttributeChanges m_AppliedChanges;
};

} // namespace game
