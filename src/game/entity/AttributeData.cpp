/*
 * Stores one layer's values in two places: a fixed array with a presence bit per slot, and a map
 * for kinds that have no slot. Set creates or overwrites an entry, while reads and AddAttr need
 * one that exists, so Set or Reset has to come first. Copying clones the map, so two layers never
 * share entries.
 */
#include "game/entity/AttributeData.h"

#include <stdexcept>

namespace game {

AttributeData::AttributeData(const AttributeData& other)
    : m_Values(other.m_Values), m_Has(other.m_Has),
      m_Others(other.m_Others ? std::make_unique<Others>(*other.m_Others) : nullptr) {}

AttributeData& AttributeData::operator=(const AttributeData& other) {
    if (this != &other) {
        m_Values = other.m_Values;
        m_Has = other.m_Has;
        m_Others = other.m_Others ? std::make_unique<Others>(*other.m_Others) : nullptr;
    }
    return *this;
}

AttributeData::~AttributeData() = default;

float AttributeData::GetOther(AttributeTypeEnum type) const {
    if (const float* value = m_Others ? m_Others->Find(type) : nullptr) return *value;
    throw std::out_of_range("The attribute layer has no value of " + engine::EnumName(type) + ".");
}

void AttributeData::Set(AttributeTypeEnum type, float value) {
    // Every declared kind has a slot of its own.
    static_assert(Slot(AttributeTypeEnum::ATTACK) == 0 &&
                  Slot(AttributeTypeEnum::RUN_SPEED) == kFlatKinds - 1 &&
                  Slot(AttributeTypeEnum::MAX_HP_MULTIPLE) == kFlatKinds &&
                  Slot(AttributeTypeEnum::RUN_SPEED_MULTIPLE) == kFlatKinds + kMultipleKinds - 1);
    const int slot = Slot(type);
    if (slot < 0) {
        if (!m_Others) m_Others = std::make_unique<Others>();
        (*m_Others)[type] = value;
        return;
    }
    m_Values[static_cast<size_t>(slot)] = value;
    // The bit, not the value, marks an entry as present. MAX_HP_MULTIPLE (101) has slot 11 and
    // sets bit 11; without it, Get would throw despite the stored value.
    m_Has |= 1u << slot;
}

void AttributeData::AddAttr(AttributeTypeEnum type, float value) {
    const int slot = Slot(type);
    // A slot with a clear bit counts as missing although its array element holds 0, so AddAttr
    // throws there instead of starting from 0.
    float* entry = slot >= 0 ? (Has(slot) ? &m_Values[static_cast<size_t>(slot)] : nullptr)
                             : (m_Others ? m_Others->Find(type) : nullptr);
    if (entry == nullptr)
        throw std::out_of_range("The attribute layer has no value of " + engine::EnumName(type) + ".");
    *entry = *entry + value;
}

void AttributeData::Reset() {
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        Set(type, 0.f);
}

} // namespace game
