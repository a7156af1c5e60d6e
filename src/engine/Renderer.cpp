/*
 * Holds the material, property block and mesh data of renderers and fills them from JSON. Each
 * derived Load runs Renderer::Load first for the enabled flag and the materials, then reads its
 * own members; a member of the wrong type throws. Materials stay shared between renderers until
 * material() gives one its own copy, which MaterialAt also does for the first material.
 */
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

// Finds by string_view without building a string, which the maps' std::less<> comparison allows.
// Returns a copy, so the result stays valid after the block changes.
template <class M, class V> V Lookup(const M& map, std::string_view name, V fallback) {
    auto it = map.find(name);
    return it != map.end() ? it->second : fallback;
}

// A missing key keeps the fallback, but a key present as null throws, since null is not a boolean.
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

// An unset name gives a default-constructed Color; HasProperty tells it apart from a stored one.
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return Lookup(m_Colors, name, Color{});
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return Lookup(m_Vectors, name, Vector4{});
}

std::string MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return Lookup(m_Textures, name, std::string());
}

// Each value type has its own map, so one name may hold a float and a colour at once; a match in
// one map is enough.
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
        // Checked before the old materials are dropped, so a member of the wrong type leaves them
        // in place.
        if (!it->is_array()) throw std::runtime_error("Renderer.materials must be a list of materials");
        // An empty list thus removes every material, while a missing or null member keeps them.
        sharedMaterial.reset();
        moreMaterials.clear();
        for (const nlohmann::json& entry : *it) {
            auto material = std::make_shared<Material>(Material::FromJson(entry));
            // The first entry becomes sharedMaterial and the rest follow in order: three entries
            // give one shared and two more.
            if (!sharedMaterial)
                sharedMaterial = std::move(material);
            else
                moreMaterials.push_back(std::move(material));
        }
    }
}

Material& Renderer::material() {
    // HasOwnMaterial compares sharedMaterial with the weak m_Own, so assigning another material
    // makes the next access copy again. The Renderer copy constructor leaves m_Own unset, so a
    // copied renderer also makes its own copy on first access.
    if (!HasOwnMaterial()) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        m_Own = sharedMaterial;
    }
    return *sharedMaterial;
}

// Returns null for a negative index, one past the end or an empty slot. The pointer is not owning
// and lasts only while the material is held.
Material* Renderer::MaterialAt(int index) {
    if (index < 0) return nullptr;
    if (sharedMaterial) {
        // Index 0 goes through material() and may replace the shared material with a copy; later
        // indices return the held object itself, so a change there reaches its other holders.
        if (index == 0) return &material();
        // Skips the slot of the first material: index 2 reads moreMaterials[1]. Without a shared
        // material, index 0 reads moreMaterials[0].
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

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    // Cleared before the test below, so a renderer without a mesh leaves no earlier bake behind.
    mesh.Clear();
    if (!sharedMesh) return;
    mesh.SetVertices(sharedMesh->Vertices());
    mesh.SetTriangles(sharedMesh->Triangles());
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < BlendShapeCount() ? m_BlendWeights[static_cast<size_t>(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    // With two shapes, setting index 4 grows the list to five and leaves shapes 2 and 3 at weight
    // 0.
    if (index >= BlendShapeCount()) m_BlendWeights.resize(static_cast<size_t>(index) + 1, 0.f);
    m_BlendWeights[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::Load(const nlohmann::json& fields) {
    Renderer::Load(fields);
    if (const nlohmann::json* vertices = content::FindMember(fields, "mesh")) {
        if (!vertices->is_array())
            throw std::runtime_error("SkinnedMeshRenderer.mesh must be a list of [x,y,z]");
        std::vector<Vector3> points;
        for (const nlohmann::json& v : *vertices)
            points.push_back(content::ReadVector3(v, "mesh"));
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(points));
        // Triangles are read only alongside a mesh member, and after its vertices are set, because
        // they index into them.
        if (const nlohmann::json* triangles = content::FindMember(fields, "triangles")) {
            if (!triangles->is_array())
                throw std::runtime_error("SkinnedMeshRenderer.triangles must be a list");
            std::vector<int> indices;
            for (const nlohmann::json& i : *triangles)
                indices.push_back(content::ReadInt(i, "triangles"));
            if (!mesh->SetTriangles(std::move(indices)))
                throw std::runtime_error("SkinnedMeshRenderer.triangles must be triples of vertex indices");
        }
        // Assigned only once vertices and triangles are accepted, so a throw above keeps the
        // previous mesh. Renderers sharing that mesh keep it too.
        sharedMesh = std::move(mesh);
    }
    if (const nlohmann::json* weights = content::FindMember(fields, "blendShapes")) {
        if (!weights->is_array()) throw std::runtime_error("SkinnedMeshRenderer.blendShapes must be a list");
        // The list replaces all earlier weights, so the shape count becomes its length.
        m_BlendWeights.clear();
        for (const nlohmann::json& w : *weights)
            m_BlendWeights.push_back(content::ReadFloat(w, "blendShapes"));
    }
}

// Joins the meshes into one, with each instance's transform applied to its vertices. The sources
// are not changed, and no instances give an empty mesh.
Mesh CombineMeshes(const std::vector<CombineInstance>& instances) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh) continue;
        // Taken before this instance's vertices are appended. After a first mesh of 4 vertices,
        // index 2 of the second becomes 6.
        const int offset = static_cast<int>(vertices.size());
        for (const Vector3& v : instance.mesh->Vertices())
            vertices.push_back(instance.transform.MultiplyPoint3x4(v));
        for (int index : instance.mesh->Triangles())
            triangles.push_back(index + offset);
    }
    Mesh combined;
    combined.SetVertices(std::move(vertices));
    combined.SetTriangles(std::move(triangles));
    return combined;
}

void TrailRenderer::Load(const nlohmann::json& fields) {
    Renderer::Load(fields);
    // The current value is the fallback, so fields without this member leave emission as it was.
    if (fields.is_object()) m_Emitting = BoolField(fields, "TrailRenderer", "emitting", m_Emitting);
}

// Also registers the particle system, line renderer and projector, whose types come from their own
// headers.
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
