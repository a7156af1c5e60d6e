/*
 * Runs the buffs of one object and picks the effect entity that stands for each stack of them.
 * AddBuff filters a new buff by exclusion and type before it joins the list, and Update ticks the
 * list in order. Removal has two steps: a buff is first ended with Clear, then erased, and during
 * an update pass the erasing waits for the sweep at its end so that no running buff is destroyed.
 * The visual half keeps a count and an entity id per effect and swaps the entity as the count
 * grows.
 */
#include "game/entity/BattleBuffManager.h"

#include <algorithm>

#include "game/data/DataTableUtilityBattle.h"
#include "game/entity/BuffUtility.h"
#include "game/entity/EntitySound.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {
// Stacks needed for each visual level. With the cap of MaxStorey, the highest look is reached at
// 30 and at 60 stacks.
constexpr int 卓尔不凡Step = 10;
constexpr int 卓尔不凡2Step = 20;
constexpr int MaxStorey = 3;
} // namespace

// ---------------------------------------------------------------- buffs

bool BattleBuffManager::IsCanMultipleBuff(BuffType type) {
    return type == BuffType::玫瑰印记 || type == BuffType::卓尔不凡效果 || type == BuffType::卓尔不凡效果2;
}

BuffType BattleBuffManager::GetBuffType(int buffId) {
    const DRBuff* row = DataTableUtility::LenientRow<DRBuff>(buffId);
    return row != nullptr ? static_cast<BuffType>(row->BuffType()) : BuffType::无;
}

void BattleBuffManager::AddBuff(TargetableObject* caster, int buffId, float addTime) {
    if (buffId == 0) return;
    // Built before the checks because its type and exclusion list come from its own row; a refused
    // buff is destroyed without OnAdd having run.
    auto buff = std::make_unique<Buff>(caster, *m_Owner, buffId, addTime);
    for (int excluded : buff->BaseData()->BuffExclusiveList()) {
        if (excluded == 0) break;
        if (HasBuff(static_cast<BuffType>(excluded))) return;
    }
    if (!IsCanMultipleBuff(buff->GetBuffType())) {
        if (Buff* held = GetBuff(buff->GetBuffType())) {
            held->RestTime();
            return;
        }
    }
    // Runs while the buff is not yet in the list, so a removal by type made from inside OnAdd
    // cannot hit the new buff itself.
    buff->OnAdd();
    m_BuffList.push_back(std::move(buff));
}

void BattleBuffManager::RemoveBuff(int buffId) {
    auto it = std::find_if(m_BuffList.begin(), m_BuffList.end(), [&](const std::unique_ptr<Buff>& b) {
        return b->BuffId() == buffId && !b->IsCleared();
    });
    if (it == m_BuffList.end()) return;
    (*it)->Clear();
    // During the update the sweep at its end takes ended buffs out.
    if (!m_Updating) {
        // Searched again because ending a buff can reach back into this manager, for instance when
        // the owner calls Clear, and the earlier iterator would then be invalid.
        it = std::find_if(m_BuffList.begin(), m_BuffList.end(), [&](const std::unique_ptr<Buff>& b) {
            return b->BuffId() == buffId && b->IsCleared();
        });
        if (it != m_BuffList.end()) m_BuffList.erase(it);
    }
}

void BattleBuffManager::RemoveBuff(BuffType type) {
    // Ends every match, unlike the removal by id. Walking by index and reading the size again at
    // each step keeps the loop valid if ending a buff changes the list.
    for (size_t i = 0; i < m_BuffList.size(); ++i)
        if (m_BuffList[i]->GetBuffType() == type && !m_BuffList[i]->IsCleared()) m_BuffList[i]->Clear();
    if (!m_Updating) std::erase_if(m_BuffList, [](const std::unique_ptr<Buff>& b) { return b->IsCleared(); });
}

void BattleBuffManager::RemoveBuff(BuffCategory category) {
    for (size_t i = 0; i < m_BuffList.size(); ++i)
        if (m_BuffList[i]->GetBuffCategory() == category && !m_BuffList[i]->IsCleared())
            m_BuffList[i]->Clear();
    if (!m_Updating) std::erase_if(m_BuffList, [](const std::unique_ptr<Buff>& b) { return b->IsCleared(); });
}

void BattleBuffManager::Update(float deltaTime, float unscaledDeltaTime) {
    // Comes before the early return, so that failed hides are still retried after the last buff
    // has gone. An id leaves the list once its removal succeeds.
    std::erase_if(m_WillRemoveEffectEntityIdList, [](int id) { return BuffUtility::RemoveBuffEffect(id); });
    if (m_BuffList.empty()) return;
    m_Updating = true;
    // Buffs added during the pass wait for the next frame.
    const size_t count = m_BuffList.size();
    // The two bounds guard different changes: count leaves out buffs appended during the pass, and
    // the current size stops the loop when an update makes the owner clear the list.
    for (size_t i = 0; i < count && i < m_BuffList.size(); ++i)
        m_BuffList[i]->OnUpdate(deltaTime, unscaledDeltaTime);
    m_Updating = false;
    std::erase_if(m_BuffList, [](const std::unique_ptr<Buff>& b) { return b->IsCleared(); });
    // Buffs that Clear set aside during the pass are freed here, after the loop has returned from
    // their updates.
    m_Released.clear();
}

bool BattleBuffManager::HasBuff(BuffType type) const {
    return GetBuff(type) != nullptr;
}

Buff* BattleBuffManager::GetBuff(BuffType type) const {
    for (const auto& buff : m_BuffList)
        if (buff->GetBuffType() == type) return buff.get();
    return nullptr;
}

// The pointers are borrowed from the list and dangle once their buff is erased, so they should not
// be kept across an Update or a removal.
std::vector<Buff*> BattleBuffManager::GetAllBuffCategory(BuffCategory category) const {
    std::vector<Buff*> out;
    for (const auto& buff : m_BuffList)
        if (buff->GetBuffCategory() == category) out.push_back(buff.get());
    return out;
}

// Only 冰冻 and 眩晕 block each other, in both directions; for every other type the answer is true.
bool BattleBuffManager::CheckCoexist(BuffType type) const {
    if (type == BuffType::冰冻) return !HasBuff(BuffType::眩晕);
    if (type == BuffType::眩晕) return !HasBuff(BuffType::冰冻);
    return true;
}

void BattleBuffManager::WeedOutBuff(const Buff& buff) {
    const auto& weedOut = buff.BaseData()->BuffWeedOutList();
    // A first entry of 0 means the row weeds out nothing.
    if (weedOut.empty() || weedOut.front() == 0) return;
    for (int type : weedOut)
        RemoveBuff(static_cast<BuffType>(type));
}

void BattleBuffManager::Clear() {
    for (const auto& [effect, entityId] : m_BuffEffectEntityIdDict)
        if (entityId != 0) BuffUtility::RemoveBuffEffect(entityId);
    m_BuffEffectEntityIdDict.Clear();
    m_WillRemoveEffectEntityIdList.clear();
    // A buff may be running its own update right now (its end told the owner, which cleared): it is
    // freed once the pass is over.
    if (m_Updating)
        for (auto& buff : m_BuffList)
            m_Released.push_back(std::move(buff));
    // After the move above the list holds null pointers, so it has to be emptied before anything
    // walks it again.
    m_BuffList.clear();
    m_BuffEffectCountDict.Clear();
}

// ---------------------------------------------------------------- visuals

int BattleBuffManager::GetBuffEffectStorey(BuffEffectEnum effect) const {
    const int* count = m_BuffEffectCountDict.Find(effect);
    return count != nullptr ? *count : 0;
}

int BattleBuffManager::EffectEntityId(BuffEffectEnum effect) const {
    const int* id = m_BuffEffectEntityIdDict.Find(effect);
    return id != nullptr ? *id : 0;
}

// Raises only a count that already exists and leaves the shown entity alone; a visual that was
// never added stays uncounted.
void BattleBuffManager::AddBuffStorey(BuffEffectEnum effect) {
    if (int* count = m_BuffEffectCountDict.Find(effect)) ++*count;
}

void BattleBuffManager::ShowEffect(BuffEffectEnum effect, int storey) {
    const int entityId = BuffUtility::AddBuffEffect(effect, storey, *m_Owner, &m_Owner->CachedTransform());
    // An id of 0 is not recorded, so for an effect with no entity yet the next AddBuffEffect tries
    // the first display again.
    if (entityId != 0) m_BuffEffectEntityIdDict[effect] = entityId;
}

void BattleBuffManager::HideEffect(int entityId) {
    if (entityId != 0 && !BuffUtility::RemoveBuffEffect(entityId))
        m_WillRemoveEffectEntityIdList.push_back(entityId);
}

// The count goes up first, so the choices below include the new stack. 玫瑰印记 is shown at storey 1,
// then 2, then 3 from the third stack on, so a count of 5 still shows 3. Effects without a branch
// of their own keep their first entity and are only counted.
void BattleBuffManager::AddBuffEffect(BuffEffectEnum effect) {
    const int count = ++m_BuffEffectCountDict[effect];
    const int* recorded = m_BuffEffectEntityIdDict.Find(effect);
    if (recorded == nullptr) {
        const bool levelled = effect == BuffEffectEnum::卓尔不凡 || effect == BuffEffectEnum::卓尔不凡2;
        ShowEffect(effect, levelled ? 0 : 1);
        return;
    }
    if (effect == BuffEffectEnum::卓尔不凡2) {
        ProLvBuff(effect, 卓尔不凡2Step);
    } else if (effect == BuffEffectEnum::卓尔不凡) {
        ProLvBuff(effect, 卓尔不凡Step);
    } else if (effect == BuffEffectEnum::玫瑰印记 && count >= 2) {
        // The old entity is hidden first because ShowEffect overwrites its recorded id, after
        // which it could no longer be found.
        HideEffect(*recorded);
        ShowEffect(effect, count == 2 ? 2 : MaxStorey);
        PlayEntityGameSound(RoseMarkStackSoundId);
    }
}

// Integer division turns stacks into a level: with a step of 10, 9 stacks give 0 and change
// nothing, while 20 give 2 and swap the entity if lastLv is 1. At 23 stacks the level is still 2,
// so the entity stays.
void BattleBuffManager::ProLvBuff(BuffEffectEnum effect, int step) {
    const int level = GetBuffEffectStorey(effect) / step;
    if (level <= 0 || level == lastLv) return;
    HideEffect(EffectEntityId(effect));
    const int storey = std::min(level, MaxStorey);
    ShowEffect(effect, storey);
    PlayEntityGameSound(LevelUpSoundId);
    lastLv = storey;
}

// The visual goes with its last stack: from 2 to 1 the entity stays as it is, from 1 to 0 it is
// hidden. Erasing the id makes the next AddBuffEffect start from the first display again.
void BattleBuffManager::RemoveBuffEffect(BuffEffectEnum effect) {
    int* count = m_BuffEffectCountDict.Find(effect);
    if (count == nullptr) return;
    --*count;
    if (*count >= 1) return;
    if (const int* recorded = m_BuffEffectEntityIdDict.Find(effect)) {
        HideEffect(*recorded);
        m_BuffEffectEntityIdDict.Erase(effect);
    }
}

} // namespace game
