/*
 * Looks up a material's recorded properties and builds a material from JSON. Each kind of property
 * has its own map, so the same name can hold a float and an int side by side, and reading a name
 * under the wrong kind gives that kind's fallback. FromJson fills a local material section by
 * section, so an exception hands the caller nothing half read.
 */
#include "engine/Material.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"

namespace engine {

namespace {
template <class M, class V> V Lookup(const M& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
} // namespace

float Material::GetFloat(std::string_view name) const {
    return Lookup(m_Floats, name, 0.f);
}
int Material::GetInt(std::string_view name) const {
    return Lookup(m_Ints, name, 0);
}
Color Material::GetColor(std::string_view name) const {
    // An unset colour reads as white, unlike the zero values of the other kinds.
    return Lookup(m_Colors, name, Color(1.f, 1.f, 1.f, 1.f));
}
Vector4 Material::GetVector(std::string_view name) const {
    return Lookup(m_Vectors, name, Vector4());
}
std::string Material::GetTexture(std::string_view name) const {
    return Lookup(m_Textures, name, std::string());
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return Lookup(m_Offsets, name, Vector2());
}

// Offsets and keywords do not count, so a name with only a texture offset is not a property. A
// texture set to an empty string does count.
bool Material::HasProperty(std::string_view name) const {
    return m_Floats.contains(name) || m_Ints.contains(name) || m_Colors.contains(name) ||
           m_Vectors.contains(name) || m_Textures.contains(name);
}

void Material::DisableKeyword(std::string_view k) {
    auto it = m_Keywords.find(k);
    if (it != m_Keywords.end()) m_Keywords.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view k) const {
    return m_Keywords.find(k) != m_Keywords.end();
}

Material Material::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("a material must be a JSON object");
    Material m;
    if (j.contains("shader")) m.m_Shader = Shader(content::ReadString(j["shader"], "shader"));
    // Walks one section and skips it when it is missing or null. The third argument is the path
    // used in errors, such as "floats._Gloss" for the key "_Gloss".
    auto each = [&](const char* member, auto&& fn) {
        auto it = j.find(member);
        if (it == j.end() || it->is_null()) return;
        if (!it->is_object())
            throw std::runtime_error(std::string("member '") + member + "' must be an object");
        for (auto p = it->begin(); p != it->end(); ++p)
            fn(p.key(), p.value(), std::string(member) + "." + p.key());
    };
    each("floats", [&](const std::string& k, const nlohmann::json& v, const std::string& at) {
        m.m_Floats[k] = content::ReadFloat(v, at);
    });
    each("ints", [&](const std::string& k, const nlohmann::json& v, const std::string& at) {
        m.m_Ints[k] = content::ReadInt(v, at);
    });
    each("colors", [&](const std::string& k, const nlohmann::json& v, const std::string& at) {
        m.m_Colors[k] = content::ReadColor(v, at);
    });
    each("vectors", [&](const std::string& k, const nlohmann::json& v, const std::string& at) {
        m.m_Vectors[k] = content::ReadVector4(v, at);
    });
    each("textures", [&](const std::string& k, const nlohmann::json& v, const std::string& at) {
        // Null is kept as an empty path: GetTexture reads the same as for an unset name, but
        // HasProperty is true.
        m.m_Textures[k] = v.is_null() ? std::string() : content::ReadString(v, at);
    });
    each("offsets", [&](const std::string& k, const nlohmann::json& v, const std::string& at) {
        m.m_Offsets[k] = content::ReadVector2(v, at);
    });
    // The set folds repeats, so ["A","A"] enables one keyword.
    if (auto it = j.find("keywords"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw std::runtime_error("member 'keywords' must be an array of strings");
        for (auto& k : *it)
            m.m_Keywords.insert(content::ReadString(k, "keywords"));
    }
    return m;
}

} // namespace engine
