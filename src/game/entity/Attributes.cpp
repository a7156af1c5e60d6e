/*
 * Turns base values and the changes from several sources into the numbers a fighter is read by.
 * Init must run first: it fills the base layer and seeds the final one. After that a writer
 * changes a layer and calls CalculateFinalAttrData, which sums every kind again, and the getters
 * combine a flat value with its multiple from the result. AddHP, ConsumeHP and the shield changes
 * do both steps themselves, through the consume layer.
 */
#include "game/entity/Attributes.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// The flat kinds the base layer reads from its bag, in this order.
constexpr AttributeTypeEnum kBaseKinds[] = {
    AttributeTypeEnum::ATTACK,      AttributeTypeEnum::ATTACK_SPEED, AttributeTypeEnum::DEFENSE,
    AttributeTypeEnum::SHIELD,      AttributeTypeEnum::CRIT_RATE,    AttributeTypeEnum::CRIT_BOOST,
    AttributeTypeEnum::CRIT_RESIST, AttributeTypeEnum::MOVE_SPEED,   AttributeTypeEnum::MAX_HP,
    AttributeTypeEnum::HP,          AttributeTypeEnum::RUN_SPEED};

// These start at 1 in the base layer, so a fighter without changes is multiplied or divided by 1.
constexpr AttributeTypeEnum kMultiples[] = {
    AttributeTypeEnum::MAX_HP_MULTIPLE,     AttributeTypeEnum::ATTACK_SPEED_MULTIPLE,
    AttributeTypeEnum::ATTACK_MULTIPLE,     AttributeTypeEnum::DEFENSE_MULTIPLE,
    AttributeTypeEnum::MOVE_SPEED_MULTIPLE, AttributeTypeEnum::ADD_DAMAGE_MULTIPLE,
    AttributeTypeEnum::RUN_SPEED_MULTIPLE};

// 11 flat kinds and 7 multiples. A kind added to the enum has to join one of the lists, or Init
// throws when it copies that kind from the base layer.
static_assert(std::size(kBaseKinds) + std::size(kMultiples) == 18, "every attribute kind is filled by Init");

// Every kind, ascending.
const std::vector<AttributeTypeEnum>& Kinds() {
    return engine::EnumValues<AttributeTypeEnum>();
}

// What a change layer reads before Init (no kind) and after it (0 for every kind), while it is not made.
const AttributeData& EmptyLayer() {
    static const AttributeData empty;
    return empty;
}
// Built once and shared by every block whose layers are not made, so it must stay constant; Made
// copies it before handing out something writable.
const AttributeData& ZeroLayer() {
    static const AttributeData zero = [] {
        AttributeData layer;
        layer.Reset();
        return layer;
    }();
    return zero;
}

// Null stays null, so copying a block does not make layers the original never wrote.
std::unique_ptr<AttributeData> CopyOf(const std::unique_ptr<AttributeData>& layer) {
    return layer ? std::make_unique<AttributeData>(*layer) : nullptr;
}

} // namespace

Attributes::Attributes() = default;

// m_Vitals is left out, so the copy does not write its HP into the original fighter's vitals; it
// needs a LinkVitals call of its own.
Attributes::Attributes(const Attributes& other)
    : m_FinalHp(other.m_FinalHp), m_HasFinalHp(other.m_HasFinalHp), m_Zeroed(other.m_Zeroed),
      m_BaseAttr(other.m_BaseAttr), m_BuffAttr(CopyOf(other.m_BuffAttr)),
      m_StrengthAttr(CopyOf(other.m_StrengthAttr)), m_ConsumeAttr(CopyOf(other.m_ConsumeAttr)),
      m_TalentAttr(CopyOf(other.m_TalentAttr)), m_ChipAttr(CopyOf(other.m_ChipAttr)),
      m_RelicAttr(CopyOf(other.m_RelicAttr)), m_FinalAttr(other.m_FinalAttr) {}

// A layer made before Init starts without entries, so AddAttr on it throws until Set has written
// the kind.
AttributeData& Attributes::Made(Layer& layer) {
    if (!layer) layer = std::make_unique<AttributeData>(m_Zeroed ? ZeroLayer() : EmptyLayer());
    return *layer;
}

const AttributeData& Attributes::Read(const Layer& layer) const {
    if (layer) return *layer;
    return m_Zeroed ? ZeroLayer() : EmptyLayer();
}

// References to change layers taken before this call dangle afterwards, because the layers are
// destroyed. A base HP of 150 with a maximum of 100 reads as 150 until the first
// CalculateFinalAttrData lowers it to 100.
void Attributes::Init(const VOAttributeInfo& baseInfo) {
    for (AttributeTypeEnum type : kBaseKinds)
        m_BaseAttr.Set(type, baseInfo.GetValue(type));
    for (AttributeTypeEnum type : kMultiples)
        m_BaseAttr.Set(type, 1.f);
    // Every change layer reads 0 for every kind from now on; those made before are let go.
    for (Layer* layer :
         {&m_BuffAttr, &m_StrengthAttr, &m_ConsumeAttr, &m_TalentAttr, &m_ChipAttr, &m_RelicAttr})
        layer->reset();
    m_Zeroed = true;
    m_FinalAttr.Reset();
    for (AttributeTypeEnum type : Kinds())
        m_FinalAttr.Set(type, m_BaseAttr.Get(type));
    KeepFinalHp();
}

void Attributes::CalculateFinalAttrData() {
    for (AttributeTypeEnum type : Kinds())
        m_FinalAttr.Set(type, LayerSum(type));
    // The whole sum has to be done first, since the limit uses both MAX_HP and its multiple: 100
    // with 1 + 0.2 gives 120, so a summed HP of 130 becomes 120. The inner max keeps the upper
    // bound from falling below the lower one, for which std::clamp is undefined.
    m_FinalAttr.SetHP(std::clamp(m_FinalAttr.HP(), 0.f, std::max(0.f, GetMaxHP())));
    m_FinalAttr.SetAddDamageMultiple(std::max(0.f, m_FinalAttr.AddDamageMultiple()));
    KeepFinalHp();
}

// The order of the additions is part of the result: float addition is not associative, so
// reordering the layers can change the last digits.
float Attributes::LayerSum(AttributeTypeEnum type) const {
    float sum = m_BaseAttr.Get(type);
    sum = sum + Read(m_StrengthAttr).Get(type);
    sum = sum + Read(m_BuffAttr).Get(type);
    sum = sum + Read(m_TalentAttr).Get(type);
    sum = sum + Read(m_ConsumeAttr).Get(type);
    sum = sum + Read(m_ChipAttr).Get(type);
    sum = sum + Read(m_RelicAttr).Get(type);
    return sum;
}

float Attributes::GetMaxHP() const {
    return m_FinalAttr.MaxHP() * m_FinalAttr.MaxHpMultiple();
}
float Attributes::GetHP() const {
    return m_HasFinalHp ? m_FinalHp : m_FinalAttr.HP();
}
float Attributes::GetAttack() const {
    return m_FinalAttr.Attack() * m_FinalAttr.AttackMultiple();
}
float Attributes::GetBaseAttackSpeed() const {
    return m_BaseAttr.AttackSpeed();
}
// Divides where the other getters multiply, so a larger multiple gives a smaller result: 2 with a
// multiple of 1.25 gives 1.6.
float Attributes::GetAttackSpeed() const {
    return m_FinalAttr.AttackSpeed() / m_FinalAttr.AttackSpeedMultiple();
}
float Attributes::GetDefense() const {
    return m_FinalAttr.Defense() * m_FinalAttr.DefenseMultiple();
}
float Attributes::GetShield() const {
    return m_FinalAttr.Shield();
}
float Attributes::GetCritRate() const {
    return m_FinalAttr.CritRate();
}
float Attributes::GetCritBoost() const {
    return m_FinalAttr.CritBoost();
}
float Attributes::GetCritResist() const {
    return m_FinalAttr.CritResist();
}
float Attributes::GetMoveSpeed() const {
    return m_FinalAttr.MoveSpeed() * m_FinalAttr.MoveSpeedMultiple();
}
float Attributes::GetRunSpeed() const {
    return m_FinalAttr.RunSpeed() * m_FinalAttr.RunSpeedMultiple();
}

// The value lasts until the next recomputation, which replaces it with the sum of the layers.
void Attributes::SetShield(float value) {
    m_FinalAttr.SetShield(value);
}

// Needs Init to have run: only then does a newly made consume layer have the entry AddAttr
// requires.
void Attributes::ChangeConsumed(AttributeTypeEnum type, float delta) {
    ConsumeAttr().AddAttr(type, delta);
    CalculateFinalAttrData();
}

void Attributes::AddShield(float value) {
    ChangeConsumed(AttributeTypeEnum::SHIELD, value);
}
void Attributes::ConsumeShield(float value) {
    ChangeConsumed(AttributeTypeEnum::SHIELD, -value);
}
void Attributes::AddHP(float value) {
    ChangeConsumed(AttributeTypeEnum::HP, value);
}
void Attributes::ConsumeHP(float value) {
    ConsumeAttr().AddAttr(AttributeTypeEnum::HP, -value);
    // Measures the overkill on the unclamped sum and gives it back. With 30 HP left of 100, a hit
    // of 50 takes the consume entry from -70 to -120 and the sum to -20; adding 20 leaves -100 and
    // a sum of 0. Without this step a later heal of 100 would reach only 80.
    const float below = LayerSum(AttributeTypeEnum::HP);
    if (below < 0.f) ConsumeAttr().AddAttr(AttributeTypeEnum::HP, -below);
    CalculateFinalAttrData();
}

} // namespace game
