#pragma once
// A bag of attribute values: what a fighter's base layer is filled from, and what hero totals are added
// up in. It holds only the kinds that were set, in the order they were first set.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/heroes/AttributeTypeEnum.h"

namespace game {

class VOAttributeInfo {
public:
    using Values = engine::OrderedMap<AttributeTypeEnum, float>;

    const Values& FloatValueDict() const { return m_FloatValueDict; }

    // Throws std::out_of_range "找不到属性值attributeType = {kind name}!" when the kind is absent.
    float GetValue(AttributeTypeEnum type) const;
    bool HasValue(AttributeTypeEnum type) const { return m_FloatValueDict.Contains(type); }
    void SetFloatValue(AttributeTypeEnum type, float value) { m_FloatValueDict[type] = value; }

    // Every value but ATTACK_SPEED and MOVE_SPEED times factor, truncated toward zero (still a float).
    VOAttributeInfo& ScaleAttribute(float factor);
    // Adds each of other's values in, adding missing kinds; null changes nothing.
    VOAttributeInfo& AddAttributeInfo(const VOAttributeInfo* other);
    // A new bag: the bags in order, each in its own order; a kind met again is summed, except CRIT_BOOST,
    // CRIT_RESIST and MOVE_SPEED, which keep the first value met. CRIT_BOOST ends as the configured one.
    static VOAttributeInfo AttributeIntegrate(const std::vector<const VOAttributeInfo*>& list,
                                              float configuredCritBoost);
    // The same, with the crit boost of the running game configuration (0 without one).
    static VOAttributeInfo AttributeIntegrate(const std::vector<const VOAttributeInfo*>& list);

    // "属性详情：" then "{kind} : {value} | " per entry.
    std::string ToString() const;

private:
    Values m_FloatValueDict;
};

} // namespace game
