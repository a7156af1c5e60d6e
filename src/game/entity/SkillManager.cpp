/*
 * Keeps a fighter's skills as shared records: one map holds them all, and two narrower maps point
 * at the same time and chance records, so a counter changed through one is seen through the
 * others. A time skill's counter climbs with each update until it reaches its trigger; the
 * usability test then passes, and UsedSkill drops the counter to start the wait again. Choosing a
 * skill does not reset it, so the caller has to report the use. Skill bonuses are turned into buff
 * attributes here, and casts and hits are summed in one tally shared by the whole process.
 */
#include "game/entity/SkillManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Random.h"
#include "framework/Log.h"
#include "game/entity/Attributes.h"
#include "game/entity/TargetableObject.h"

namespace game {

namespace {
constexpr int TimeTrigger = 1;
constexpr int ChanceTrigger = 2;
constexpr int ThresholdTrigger = 3;
constexpr int UltimateSkillType = 2;
constexpr int ActiveSkillType = 4;

// Gives a fraction, not 0..100, and does not clamp it: counter 3 of 12 gives 0.25, and -3 of 12
// gives -0.25 while a used skill's duration runs. A trigger cut down to 0 would divide by zero, so
// it reads as 0.
float Percent(float counter, float trigger) {
    return trigger != 0.f ? counter / trigger : 0.f;
}
} // namespace

float SkillData::TriggerNumber() const {
    // The clamp acts on the accumulated sum: a trigger of 20 with ReducePercent 0.7 is cut by half
    // to 10, and a time skill with ReduceCDTime 3 then ends at 7.
    const float cut = NormalTriggerNumber * (1.f - std::clamp(ReducePercent, 0.f, 0.5f));
    // A cooldown cut larger than the cooldown leaves the skill ready on every test, never "overdue".
    return TriggerType == TimeTrigger ? std::max(0.f, cut - ReduceCDTime) : cut;
}

void SkillManager::AddSKill(const SkillData& skill) {
    // Tested before the first insert, so a throw leaves the three maps as they were.
    if (m_SkillDict.Contains(skill.ID))
        throw std::invalid_argument("The skill " + std::to_string(skill.ID) + " is already registered.");
    // The caller's struct is copied once and the maps share that copy; later changes to the
    // argument do not reach the registry. A threshold skill goes into m_SkillDict only.
    auto record = std::make_shared<SkillData>(skill);
    m_SkillDict.Insert(skill.ID, record);
    if (skill.TriggerType == TimeTrigger) m_TimeDict.Insert(skill.ID, record);
    if (skill.TriggerType == ChanceTrigger) m_ChanceDict.Insert(skill.ID, record);
}

// An id has to leave all three maps together: one left in m_TimeDict would keep its record alive
// and still be counted up by Update.
void SkillManager::RemoveSkill(int id) {
    m_TimeDict.Erase(id);
    m_ChanceDict.Erase(id);
    m_SkillDict.Erase(id);
}

void SkillManager::ClearSkill() {
    m_SkillDict.Clear();
    m_TimeDict.Clear();
    m_ChanceDict.Clear();
}

// The pointer is borrowed from the shared record, so don't keep it past RemoveSkill or ClearSkill.
// Null means the id is not held.
SkillData* SkillManager::GetSkillDataByID(int id) {
    std::shared_ptr<SkillData>* skill = m_SkillDict.Find(id);
    return skill != nullptr ? skill->get() : nullptr;
}

void SkillManager::Update(float deltaTime, float realDeltaTime) {
    (void)realDeltaTime;
    // Most fighters have no time skill: that is known without reading the owner.
    if (m_TimeDict.Empty() || m_Owner->IsBeStopTime) return;
    const bool ultimate = m_Owner->IsCanUltimateSkill;
    for (auto& [id, skill] : m_TimeDict) {
        // The ultimate is told by the last digit of its id here (1012 is skipped), while
        // IsCanUsedSkill goes by SkillType, so a skill's id and type have to agree.
        if (!ultimate && id % 10 == 2) continue;
        // The test comes before the step, so a counter may pass its trigger by part of one step
        // and then stands still. If the trigger later grows, counting resumes.
        if (skill->Number < skill->TriggerNumber()) skill->Number += deltaTime;
    }
}

bool SkillManager::IsCanUsedSkill(int id, float number) const {
    const std::shared_ptr<SkillData>* found = m_SkillDict.Find(id);
    if (found == nullptr) return false;
    const SkillData& skill = **found;
    if (!m_Owner->IsCanUltimateSkill && skill.SkillType == UltimateSkillType) return false;
    switch (skill.TriggerType) {
    case TimeTrigger:
        return skill.Number >= skill.TriggerNumber();
    case ChanceTrigger:
        // TriggerNumber applies the percent cut here too: a chance of 30 with ReducePercent 0.2
        // passes on draws below 24.
        return engine::Random::Range(0.f, 100.f) < skill.TriggerNumber();
    case ThresholdTrigger:
        // The two list methods ask with 0, so there a threshold skill passes whenever its trigger
        // is above 0.
        return number < skill.TriggerNumber();
    default:
        return false;
    }
}

std::vector<int> SkillManager::GetCanUseSKills() {
    std::vector<int> ids;
    // 0 stands for nothing forced, so a skill with id 0 could not be forced. The field is emptied
    // before returning, which makes the forcing last for one call.
    if (m_NextTrigSkillId != 0) {
        ids.push_back(m_NextTrigSkillId);
        m_NextTrigSkillId = 0;
        return ids;
    }
    for (const auto& [id, skill] : m_SkillDict)
        if (IsCanUsedSkill(id, 0.f)) ids.push_back(id);
    return ids;
}

int SkillManager::GetOneCanUseSKill() const {
    std::vector<int> ids;
    for (const auto& [id, skill] : m_SkillDict)
        if (IsCanUsedSkill(id, 0.f)) ids.push_back(id);
    if (ids.empty()) return 0;
    // The index must stay below ids.size(), so this relies on the integer Range leaving out its
    // upper bound. The return above keeps an empty list from being indexed.
    return ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

void SkillManager::SetNextValidDisposeSkill(int skillId) {
    SkillData* skill = GetSkillDataByID(skillId);
    if (skill == nullptr) return;
    // Fills the counter as well as forcing the id, so a time skill still tests ready after the
    // forced choice is handed out, until UsedSkill is called. Chance and threshold tests do not
    // read the counter.
    skill->Number = skill->TriggerNumber();
    m_NextTrigSkillId = skillId;
}

void SkillManager::UsedSkill(int id) {
    SkillData* skill = GetSkillDataByID(id);
    if (skill == nullptr) return;
    EnemySkillTally::CountCast(id);
    // Starting below zero puts the duration ahead of the cooldown: with a duration of 4 and a
    // trigger of 12 the counter goes from -4 to 12, so the skill is ready after 16 seconds of
    // counting.
    if (skill->TriggerType == TimeTrigger) skill->Number = -skill->Duration();
}

void SkillManager::PermanentReduceRoleSkillCd(float reduceTimePercent) {
    // Reaches only the skills held now; one added later starts with its own value. Calls add up,
    // and TriggerNumber limits the effect, not the stored sum.
    for (auto& [id, skill] : m_SkillDict)
        skill->ReducePercent += reduceTimePercent;
}

void SkillManager::PermanentReduceSpecifyRoleSkillCd(int skillId, float reduceTime) {
    if (SkillData* skill = GetSkillDataByID(skillId)) skill->ReduceCDTime += reduceTime;
}

void SkillManager::AddSkillDuration(int id, float time) {
    if (SkillData* skill = GetSkillDataByID(id)) skill->DurationAddition += time;
}

const SkillData* SkillManager::FirstOfType(int type) const {
    for (const auto& [id, skill] : m_SkillDict)
        if (skill->SkillType == type) return skill.get();
    return nullptr;
}

bool SkillManager::IsUnlockBigSkill() const {
    return FirstOfType(UltimateSkillType) != nullptr;
}

bool SkillManager::IsUnlockActiveSkill() const {
    return FirstOfType(ActiveSkillType) != nullptr;
}

int SkillManager::GetSkillIdByType(int type) const {
    const SkillData* skill = FirstOfType(type);
    return skill != nullptr ? skill->ID : 0;
}

std::string SkillManager::GetSkillIconByType(int type) const {
    const SkillData* skill = FirstOfType(type);
    return skill != nullptr ? skill->SkillIcon : std::string();
}

float SkillManager::GetSkillCDTime(int id) const {
    const std::shared_ptr<SkillData>* found = m_SkillDict.Find(id);
    if (found == nullptr || (*found)->TriggerType != TimeTrigger) return 0.f;
    const SkillData& skill = **found;
    // While the duration runs, the full cooldown is reported, so the figure starts falling only
    // once the counter passes 0: with a trigger of 10, counter -3 gives 10 and counter 4 gives 6.
    return skill.Number < 0.f ? skill.TriggerNumber() : skill.TriggerNumber() - skill.Number;
}

// Counts up, unlike the overload taking an id, which gives the time left; it is negative while the
// ultimate's duration runs.
float SkillManager::GetSkillCDTime() const {
    const SkillData* skill = FirstOfType(UltimateSkillType);
    return skill != nullptr ? skill->Number : 0.f;
}

float SkillManager::GetSkillCDPercent() const {
    const SkillData* skill = FirstOfType(UltimateSkillType);
    return skill != nullptr ? Percent(skill->Number, skill->TriggerNumber()) : 0.f;
}

float SkillManager::GetActiveSkillCDTime() const {
    const SkillData* skill = FirstOfType(ActiveSkillType);
    return skill != nullptr ? skill->Number : 0.f;
}

float SkillManager::GetActivePercent() const {
    const SkillData* skill = FirstOfType(ActiveSkillType);
    return skill != nullptr ? Percent(skill->Number, skill->TriggerNumber()) : 0.f;
}

void SkillManager::ClearBigSkillCD() {
    for (auto& [id, skill] : m_SkillDict)
        if (skill->SkillType == UltimateSkillType) skill->Number = skill->TriggerNumber();
}

void SkillManager::ReduceRoleBigSkillCD(float reduceTime) {
    // Here reduceTime is a percent: 20 on a base trigger of 30 adds 6 seconds. The base is the
    // uncut trigger, so the gain is a larger share of a shortened cooldown.
    for (auto& [id, skill] : m_SkillDict)
        if (skill->SkillType == UltimateSkillType)
            skill->Number += reduceTime * 0.01f * skill->NormalTriggerNumber;
}

void SkillManager::AddAllSkillAttr() {
    // Asking for the usable skills has side effects: it uses up a forced skill, whose bonuses are
    // then the only ones added, and draws anew for chance skills.
    for (int id : GetCanUseSKills())
        if (const SkillData* skill = GetSkillDataByID(id)) AddOneSkillAttr(*skill);
    // Recomputed once after all additions. AddOneSkillAttr only fills the buff layer, so a direct
    // caller has to do this step itself.
    if (Attributes* attributes = m_Owner->Attributes()) attributes->CalculateFinalAttrData();
}

void SkillManager::AddOneSkillAttr(const SkillData& skillData) {
    Attributes* attributes = m_Owner->Attributes();
    if (attributes == nullptr) return;
    const AttributeData& base = attributes->BaseAttr();
    // Percentages are taken from the base layer and written to the buff layer, so bonuses add up
    // without compounding: two of 10 on a base attack of 200 give 20 each, 40 together.
    AttributeData& buff = attributes->BuffAttr();
    for (const std::vector<float>& entry : skillData.SkillAddAttr) {
        if (entry.size() != 2) {
            fw::Log::Error("技能【{0}】属性加成配置数据有问题！", skillData.ID);
            return;
        }
        const float value = entry[1];
        switch (static_cast<int>(entry[0])) {
        case 1:
            buff.AddAttr(AttributeTypeEnum::ATTACK, value * base.Get(AttributeTypeEnum::ATTACK) * 0.01f);
            break;
        case 2:
            buff.AddAttr(AttributeTypeEnum::ATTACK_SPEED,
                         value * base.Get(AttributeTypeEnum::ATTACK_SPEED) * 0.01f);
            break;
        case 3:
            buff.AddAttr(AttributeTypeEnum::MAX_HP, value * base.Get(AttributeTypeEnum::MAX_HP) * 0.01f);
            buff.AddAttr(AttributeTypeEnum::HP, value * base.Get(AttributeTypeEnum::HP) * 0.01f);
            break;
        case 4:
            buff.AddAttr(AttributeTypeEnum::DEFENSE, value * base.Get(AttributeTypeEnum::DEFENSE) * 0.01f);
            break;
        case 6:
            buff.AddAttr(AttributeTypeEnum::CRIT_RATE, value);
            break;
        case 7:
            buff.AddAttr(AttributeTypeEnum::CRIT_BOOST, value);
            break;
        default:
            break;
        }
    }
}

namespace {
std::map<int, EnemySkillTally::Counts>& Tally() {
    // Built on first use and shared by all registries. Nothing here locks it, so calls must not
    // overlap across threads.
    static std::map<int, EnemySkillTally::Counts> tally;
    return tally;
}
} // namespace

void EnemySkillTally::CountCast(int skillId) {
    // Indexing creates a missing entry with zero counts, so an id's first cast gives 1.
    ++Tally()[skillId].casts;
}

void EnemySkillTally::CountHit(int skillId) {
    ++Tally()[skillId].hits;
}

// Hands out the live map, not a snapshot: later casts show in it and Reset empties it.
const std::map<int, EnemySkillTally::Counts>& EnemySkillTally::All() {
    return Tally();
}

void EnemySkillTally::Reset() {
    Tally().clear();
}

} // namespace game
