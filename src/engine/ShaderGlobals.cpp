/*
 * Answers lookups of global values by name, giving a default for a name that was not set, so a
 * reader needs no check first.
 */
#include "engine/ShaderGlobals.h"

#include "engine/Engine.h"
#include "engine/Material.h"

namespace engine {

namespace {
// Returns by value, so a caller's result does not change when the global is set again.
template <class M, class V> V Lookup(const M& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
} // namespace

ShaderGlobals& ShaderGlobals::Current() {
    if (Engine* e = Engine::Current()) return e->Shaders();
    static ShaderGlobals spare; // only reached without an engine (tools, stray calls)
    return spare;
}

void ShaderGlobals::DisableKeyword(std::string_view k) {
    // A keyword that is not on is left alone. Finding with the string_view and erasing by iterator
    // avoids building a std::string for the key.
    auto it = m_Keywords.find(k);
    if (it != m_Keywords.end()) m_Keywords.erase(it);
}

float ShaderGlobals::GetFloat(std::string_view name) const {
    return Lookup(m_Floats, name, 0.f);
}
Vector4 ShaderGlobals::GetVector(std::string_view name) const {
    return Lookup(m_Vectors, name, Vector4());
}
Color ShaderGlobals::GetColor(std::string_view name) const {
    return Lookup(m_Colors, name, Color());
}
std::string ShaderGlobals::GetTexture(std::string_view name) const {
    return Lookup(m_Textures, name, std::string());
}
std::vector<Vector4> ShaderGlobals::GetVectorArray(std::string_view name) const {
    return Lookup(m_VectorArrays, name, std::vector<Vector4>());
}

const std::string& ShaderGlobals::Skybox() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return m_Skybox ? m_Skybox->Name() : none;
}

} // namespace engine
