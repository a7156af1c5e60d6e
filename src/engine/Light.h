#pragma once
// A light as a state recorder: its type, colour, intensity, shadow strength and range are kept for the
// game to set and tests to read; nothing is lit.
//
// Authored fields: "type" ("Directional", "Point" or "Spot"; Directional), "color" ([r,g,b(,a)]; white),
// "intensity" (1), "shadowStrength" (1), "range" (10).
#include "engine/Behaviour.h"
#include "engine/math/Math.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light&) = default;

    LightType Type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    const Color& LightColor() const { return m_Color; }
    void SetColor(const Color& c) { m_Color = c; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float v) { m_Intensity = v; }
    float ShadowStrength() const { return m_ShadowStrength; }
    void SetShadowStrength(float v) { m_ShadowStrength = v; }
    float Range() const { return m_Range; }
    void SetRange(float v) { m_Range = v; }

    void Load(const nlohmann::json& fields) override;

private:
    LightType m_Type = LightType::Directional;
    Color m_Color{1.f, 1.f, 1.f, 1.f};
    float m_Intensity = 1.f;
    float m_ShadowStrength = 1.f;
    float m_Range = 10.f;
};

} // namespace engine
