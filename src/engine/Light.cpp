/*
 * Fills a light's recorded state from its authored JSON fields.
 */
#include "engine/Light.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/core/JsonText.h"

namespace engine {

void Light::Load(const nlohmann::json& fields) {
    using namespace content;
    // Without a "type" member the current type stays. Names match exactly, so "point" is refused.
    // The type is settled first, so an unknown name throws before the colour or any number is
    // touched.
    if (const nlohmann::json* type = FindMember(fields, "type")) {
        const std::string name = ReadString(*type, "type");
        if (name == "Directional")
            m_Type = LightType::Directional;
        else if (name == "Point")
            m_Type = LightType::Point;
        else if (name == "Spot")
            m_Type = LightType::Spot;
        else
            throw std::runtime_error("member 'type' must be Directional, Point or Spot, not " +
                                     JsonText::Quoted(name));
    }
    ReadIf(fields, "color", m_Color, ReadColor);
    ReadIf(fields, "intensity", m_Intensity, ReadFloat);
    ReadIf(fields, "shadowStrength", m_ShadowStrength, ReadFloat);
    ReadIf(fields, "range", m_Range, ReadFloat);
}

} // namespace engine
