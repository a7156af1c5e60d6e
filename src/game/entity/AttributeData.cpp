#include "game/entity/AttributeData.h"

#include <stdexcept>

namespace game {

float AttributeData::GetOther(AttributeTypeEnum type) const {
    if (const float* value = m_Others.Find(type)) return *value;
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
        m_Others[type] = value;
        return;
    }
    m_Values[static_cast<size_t>(slot)] = value;
    m_Has[static_cast<size_t>(slot)] = 1;
}

void AttributeData::AddAttr(AttributeTypeEnum type, float value) {
    const int slot = Slot(type);
    float* entry = slot >= 0
                       ? (m_Has[static_cast<size_t>(slot)] ? &m_Values[static_cast<size_t>(slot)] : nullptr)
                       : m_Others.Find(type);
    if (entry == nullptr)
        throw std::out_of_range("The attribute layer has no value of " + engine::EnumName(type) + ".");
    *entry = *entry + value;
}

void AttributeData::Reset() {
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        Set(type, 0.f);
}

} // namespace game
