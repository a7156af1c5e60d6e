/*
 * Does the arithmetic on bags of attribute kinds and float values. The two ways of combining bags
 * follow different rules: AddAttributeInfo sums each kind it meets, while AttributeIntegrate holds
 * some kinds at their first value and sets the crit boost from outside. Scaling and adding change
 * the bag in place and return it, whereas integrating leaves its inputs alone.
 */
#include "game/heroes/VOAttributeInfo.h"

#include <stdexcept>

#include "engine/core/Num.h"
#include "framework/text/Text.h"
#include "game/core/GameEntry.h"
#include "game/data/GameConfigComponent.h"

namespace game {

float VOAttributeInfo::GetValue(AttributeTypeEnum type) const {
    if (const float* value = m_FloatValueDict.Find(type)) return *value;
    throw std::out_of_range("找不到属性值attributeType = " + engine::EnumName(type) + "!");
}

VOAttributeInfo& VOAttributeInfo::ScaleAttribute(float factor) {
    for (auto& [type, value] : m_FloatValueDict) {
        if (type == AttributeTypeEnum::ATTACK_SPEED || type == AttributeTypeEnum::MOVE_SPEED) continue;
        // A value of 101 at factor 1.25 gives 126.25 and is stored as 126, so scaling twice can
        // lose more than scaling once by the product.
        value = static_cast<float>(engine::Num::TruncToInt(value * factor));
    }
    return *this;
}

VOAttributeInfo& VOAttributeInfo::AddAttributeInfo(const VOAttributeInfo* other) {
    if (other == nullptr) return *this;
    for (const auto& [type, value] : other->m_FloatValueDict)
        m_FloatValueDict[type] = m_FloatValueDict[type] + value;
    return *this;
}

VOAttributeInfo VOAttributeInfo::AttributeIntegrate(const std::vector<const VOAttributeInfo*>& list,
                                                    float configuredCritBoost) {
    VOAttributeInfo total;
    for (const VOAttributeInfo* info : list) {
        if (info == nullptr) continue;
        for (const auto& [type, value] : info->m_FloatValueDict) {
            float* held = total.m_FloatValueDict.Find(type);
            // The order of the list matters for the kinds that are not summed: attack 100 and 20
            // give 120, but move speed 3 and 2 stay 3.
            if (held == nullptr) {
                total.m_FloatValueDict[type] = value;
            } else if (type != AttributeTypeEnum::CRIT_BOOST && type != AttributeTypeEnum::CRIT_RESIST &&
                       type != AttributeTypeEnum::MOVE_SPEED) {
                *held = *held + value;
            }
        }
    }
    // Written after the loop, so it replaces whatever the bags held and is present even for an
    // empty list.
    total.m_FloatValueDict[AttributeTypeEnum::CRIT_BOOST] = configuredCritBoost;
    return total;
}

VOAttributeInfo VOAttributeInfo::AttributeIntegrate(const std::vector<const VOAttributeInfo*>& list) {
    const GameConfigComponent* config = GameEntry::GameConfig();
    const GameConfigInfo* info = config != nullptr ? config->GameConfigInfo() : nullptr;
    return AttributeIntegrate(list, info != nullptr ? info->CRIT_BOOST : 0.f);
}

std::string VOAttributeInfo::ToString() const {
    std::string text = "属性详情：";
    for (const auto& [type, value] : m_FloatValueDict)
        text += fw::Text::Format("{0} : {1} | ", engine::EnumName(type), value);
    return text;
}

} // namespace game
