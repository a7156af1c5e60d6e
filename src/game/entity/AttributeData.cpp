#include "game/entity/AttributeData.h"

#include <stdexcept>

namespace game {

float AttributeData::Get(AttributeTypeEnum type) const {
    if (const float* value = m_ValueDict.Find(type)) return *value;
    throw std::out_of_range("The attribute layer has no value of " + engine::EnumName(type) + ".");
}

void AttributeData::AddAttr(AttributeTypeEnum type, float value) {
    float* entry = m_ValueDict.Find(type);
    if (entry == nullptr)
        throw std::out_of_range("The attribute layer has no value of " + engine::EnumName(type) + ".");
    *entry = *entry + value;
}

void AttributeData::Reset() {
    for (AttributeTypeEnum type : engine::EnumValues<AttributeTypeEnum>())
        m_ValueDict[type] = 0.f;
}

} // namespace game
