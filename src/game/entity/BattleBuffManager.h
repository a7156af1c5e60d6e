#pragma once
// The buffs of one targetable object, in the order they were added, and the stacks of their visuals: how
// many buffs show each visual and the effect entity shown for it. Made at every show of its owner.
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/SlotHeap.h"
#include "game/entity/Buff.h"
#include "game/entity/BuffType.h"

namespace game {

class TargetableObject;

// On the objects' heap: every enemy's update reads its buffs.
class BattleBuffManager : public engine::OnObjectHeap {
public:
    static constexpr int RoseMarkStackSoundId = 20204;
    static constexpr int LevelUpSoundId = 20508;

    explicit BattleBuffManager(TargetableObject& owner) : m_Owner(&owner) {}

    // Id 0 does nothing. A buff type in the new row's exclusion list (read up to its first 0) that is held
    // refuses it; a held buff of the same type is refreshed instead (except the stackable rose mark and
    // the two 卓尔不凡 types, which hold one buff per application); otherwise the buff is added.
    void AddBuff(TargetableObject* caster, int buffId, float addTime);
    // Ends and removes the first buff of that row that has not ended.
    void RemoveBuff(int buffId);
    void RemoveBuff(BuffType type);
    void RemoveBuff(BuffCategory category);
    // Retries the failed hides, then updates the buffs in order and removes the ended ones.
    void Update(float deltaTime, float unscaledDeltaTime);

    bool HasBuff(BuffType type) const;
    Buff* GetBuff(BuffType type) const;
    std::vector<Buff*> GetAllBuffCategory(BuffCategory category) const;
    // The row's type; 0 when the id has no row.
    static BuffType GetBuffType(int buffId);
    int GetBuffEffectStorey(BuffEffectEnum effect) const;
    bool HasBuffEffect(BuffEffectEnum effect) const { return GetBuffEffectStorey(effect) > 0; }
    const std::vector<std::unique_ptr<Buff>>& Buffs() const { return m_BuffList; }
    int BuffCount() const { return static_cast<int>(m_BuffList.size()); }
    // The effect entity shown for a visual, 0 when none.
    int EffectEntityId(BuffEffectEnum effect) const;
    const std::vector<int>& WillRemoveEffectEntityIds() const { return m_WillRemoveEffectEntityIdList; }

    // Counting and display of a visual, called by the buffs.
    void AddBuffEffect(BuffEffectEnum effect);
    void RemoveBuffEffect(BuffEffectEnum effect);
    void AddBuffStorey(BuffEffectEnum effect);

    // Hides every recorded visual and forgets every buff, stack and retry without ending the buffs: no
    // change is given back and the owner hears nothing.
    void Clear();

    static bool IsCanMultipleBuff(BuffType type);
    bool CheckCoexist(BuffType type) const;
    void WeedOutBuff(const Buff& buff);

private:
    // Shows a visual at a stack level on the owner and records it (when it has an effect).
    void ShowEffect(BuffEffectEnum effect, int storey);
    // Hides a recorded effect; one still loading goes to the retry list.
    void HideEffect(int entityId);
    void ProLvBuff(BuffEffectEnum effect, int step);

    engine::OrderedMap<BuffEffectEnum, int> m_BuffEffectCountDict;
    engine::OrderedMap<BuffEffectEnum, int> m_BuffEffectEntityIdDict;
    std::vector<int> m_WillRemoveEffectEntityIdList;
    std::vector<std::unique_ptr<Buff>> m_BuffList;
    TargetableObject* m_Owner;
    int lastLv = 0;
    // While the buffs update, removed buffs wait here instead of being freed under a running buff.
    bool m_Updating = false;
    std::vector<std::unique_ptr<Buff>> m_Released;
};

} // namespace game
