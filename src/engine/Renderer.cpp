#include "engine/Renderer.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/ContentJson.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Projector.h"

namespace engine {

namespace {

template <class M, class V> V Lookup(const M& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it != map.end() ? it->second : fallback;
}

bool BoolField(const nlohmann::json& fields, const char* owner, const char* key, bool fallback) {
    auto it = fields.find(key);
    if (it == fields.end()) return fallback;
    if (!it->is_boolean())
        throw std::runtime_error(std::string(owner) + "." + key + " must be true or false");
    return it->get<bool>();
}

} // namespace

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return Lookup(m_Floats, name, 0.f);
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return Lookup(m_Colors, name, Color{});
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return Lookup(m_Vectors, name, Vector4{});
}

std::string MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return Lookup(m_Textures, name, std::string());
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return m_Floats.find(name) != m_Floats.end() || m_Colors.find(name) != m_Colors.end() ||
           m_Vectors.find(name) != m_Vectors.end() || m_Textures.find(name) != m_Textures.end();
}

void MaterialPropertyBlock::Clear() {
    m_Floats.clear();
    m_Colors.clear();
    m_Vectors.clear();
    m_Textures.clear();
}

void Renderer::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    m_Enabled = BoolField(fields, "Renderer", "enabled", m_Enabled);
    // "materials": the renderer's materials in order, each as a material file's object.
    if (auto it = fields.find("materials"); it != fields.end() && !it->is_null()) {
        if (!it->is_array()) throw std::runtime_error("Renderer.materials must be a list of materials");
        sharedMaterial.reset();
        moreMaterials.clear();
        for (const nlohmann::json& entry : *it) {
            auto material = std::make_shared<Material>(Material::FromJson(entry));
            if (!sharedMaterial)
                sharedMaterial = std::move(material);
            else
                moreMaterials.push_back(std::move(material));
        }
    }
}

Material& Renderer::material() {
    if (!HasOwnMaterial()) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        m_Own = sharedMaterial;
    }
    return *sharedMaterial;
}

Material* Renderer::MaterialAt(int index) {
    if (index < 0) return nullptr;
    if (sharedMaterial) {
        if (index == 0) return &material();
        --index;
    }
    if (index >= static_cast<int>(moreMaterials.size()) || !moreMaterials[index]) return nullptr;
    return moreMaterials[index].get();
}

void SpriteRenderer::Load(const nlohmann::json& fields) {
    Renderer::Load(fields);
    content::ReadIf(fields, "sprite", sprite, content::ReadString);
    content::ReadIf(fields, "color", color, content::ReadColor);
}

void Text3D::Load(const nlohmann::json& fields) {
    Renderer::Load(fields);
    content::ReadIf(fields, "text", text, content::ReadString);
    content::ReadIf(fields, "fontSize", fontSize, content::ReadFloat);
    content::ReadIf(fields, "color", color, content::ReadColor);
}

void TrailRenderer::Load(const nlohmann::json& fields) {
    Renderer::Load(fields);
    if (fields.is_object()) m_Emitting = BoolField(fields, "TrailRenderer", "emitting", m_Emitting);
}

void RegisterRenderingComponents(ComponentRegistry& registry) {
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Text3D>("Text3D");
    registry.Register<Projector>("Projector");
}

} // namespace engine
