#pragma once
// Values set for every shader at once (global floats, vectors, keywords, the maximum level of
// detail) and the scene's render settings (ambient light, fog colour, skybox material). One set per
// engine; Current() is the current engine's.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Material;

class ShaderGlobals {
public:
    // The current engine's globals (a spare set when no engine is alive).
    static ShaderGlobals& Current();

    void SetFloat(std::string_view name, float v) { m_Floats[std::string(name)] = v; }
    void SetVector(std::string_view name, const Vector4& v) { m_Vectors[std::string(name)] = v; }
    void SetColor(std::string_view name, const Color& c) { m_Colors[std::string(name)] = c; }
    void SetTexture(std::string_view name, std::string texture) {
        m_Textures[std::string(name)] = std::move(texture);
    }
    void SetVectorArray(std::string_view name, std::vector<Vector4> values) {
        m_VectorArrays[std::string(name)] = std::move(values);
    }
    void EnableKeyword(std::string_view k) { m_Keywords.insert(std::string(k)); }
    void DisableKeyword(std::string_view k);
    void SetMaximumLod(int lod) { m_MaximumLod = lod; }
    // The ambient light becomes one flat colour (the default is the sky's).
    void SetFlatAmbient(const Color& c) {
        m_AmbientFlat = true;
        m_Ambient = c;
    }

    // The fog's colour and the skybox material (null: none). The material is shared with whoever set
    // it: a change to its properties (its "_Rotation") is the sky's.
    void SetFogColor(const Color& c) { m_FogColor = c; }
    const Color& FogColor() const { return m_FogColor; }
    void SetSkybox(std::shared_ptr<Material> material) { m_Skybox = std::move(material); }
    Material* SkyboxMaterial() const { return m_Skybox.get(); }
    // The skybox material's name, empty when there is none.
    const std::string& Skybox() const;

    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::string GetTexture(std::string_view name) const;
    std::vector<Vector4> GetVectorArray(std::string_view name) const;
    bool IsKeywordEnabled(std::string_view k) const { return m_Keywords.find(k) != m_Keywords.end(); }
    // The keywords on, in name order.
    const std::set<std::string, std::less<>>& Keywords() const { return m_Keywords; }
    bool HasFloat(std::string_view name) const { return m_Floats.find(name) != m_Floats.end(); }
    int MaximumLod() const { return m_MaximumLod; }
    bool IsAmbientFlat() const { return m_AmbientFlat; }
    const Color& AmbientColor() const { return m_Ambient; }

private:
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, std::string, std::less<>> m_Textures;
    std::map<std::string, std::vector<Vector4>, std::less<>> m_VectorArrays;
    std::set<std::string, std::less<>> m_Keywords;
    int m_MaximumLod = -1; // -1: no limit
    bool m_AmbientFlat = false;
    Color m_Ambient{0.21f, 0.23f, 0.26f, 1.f};
    Color m_FogColor{0.5f, 0.5f, 0.5f, 1.f};
    std::shared_ptr<Material> m_Skybox;
};

} // namespace engine
