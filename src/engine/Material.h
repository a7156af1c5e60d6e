/*
 * Holds a material as plain data: a shader, one map per kind of property and a set of enabled
 * keywords. Setters create or overwrite an entry under the given name, and getters return a
 * fallback for an absent name without adding it. Nothing checks names against the shader, so any
 * name can be stored.
 */
#pragma once
// A material records its shader name, properties and keywords; tests and the renderer read them.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Shader.h"
#include "engine/math/Math.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : m_Shader(std::move(shaderName)) {}
    // Declaring the copy operations suppresses the implicit moves, so std::move on a Material
    // still copies its maps.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // Reads {"format":"material/1", "shader", "floats", "ints", "colors", "vectors", "textures",
    // "offsets", "keywords"}; throws std::runtime_error naming the bad member.
    static Material FromJson(const nlohmann::json& j);

    const std::string& Name() const { return m_Name; }
    // The material's own name, independent of the shader's; FromJson leaves it empty.
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& ShaderName() const { return m_Shader.Name(); }
    const engine::Shader& GetShader() const { return m_Shader; }
    void SetShader(engine::Shader shader) { m_Shader = std::move(shader); }

    // operator[] needs an owned std::string key, so each setter builds one, while the getters
    // search with the view itself.
    void SetFloat(std::string_view name, float v) { m_Floats[std::string(name)] = v; }
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int v) { m_Ints[std::string(name)] = v; }
    int GetInt(std::string_view name) const;
    void SetColor(std::string_view name, const Color& c) { m_Colors[std::string(name)] = c; }
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& v) { m_Vectors[std::string(name)] = v; }
    Vector4 GetVector(std::string_view name) const;
    // Textures are asset paths (or names); empty when unset.
    void SetTexture(std::string_view name, std::string texture) {
        m_Textures[std::string(name)] = std::move(texture);
    }
    std::string GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& o) { m_Offsets[std::string(name)] = o; }
    Vector2 GetTextureOffset(std::string_view name) const;
    // "_Color" and "_MainTex", as most shaders name them.
    Color MainColor() const { return GetColor("_Color"); }
    // Stored as an ordinary colour, so HasProperty("_Color") becomes true; reading MainColor alone
    // does not do that.
    void SetMainColor(const Color& c) { SetColor("_Color", c); }

    bool HasProperty(std::string_view name) const;

    // Enabling is not counted: after two calls, one DisableKeyword turns the keyword off.
    void EnableKeyword(std::string_view k) { m_Keywords.insert(std::string(k)); }
    void DisableKeyword(std::string_view k);
    bool IsKeywordEnabled(std::string_view k) const;
    // A live reference in name order; enabling or disabling keywords while iterating over it
    // changes the set underneath.
    const std::set<std::string, std::less<>>& Keywords() const { return m_Keywords; }

private:
    std::string m_Name;
    engine::Shader m_Shader;
    // std::less<> lets find and contains take a string_view. With the default comparison the
    // lookups in the getters and HasProperty would not compile.
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, int, std::less<>> m_Ints;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, std::string, std::less<>> m_Textures;
    // Keyed by texture name but kept apart from m_Textures, so replacing a texture keeps its
    // offset.
    std::map<std::string, Vector2, std::less<>> m_Offsets;
    std::set<std::string, std::less<>> m_Keywords;
};

} // namespace engine
