#pragma once
// Renderers as recorders: whether they are enabled, the material they draw with, the per-object values set
// on them (a property block) and, for trails, how often they were cleared. Nothing is drawn.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/math/Math.h"

namespace engine {

// Per-object material values that override the shared material's for one renderer.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v) { m_Floats[std::string(name)] = v; }
    // 0 when unset.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& c) { m_Colors[std::string(name)] = c; }
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& v) { m_Vectors[std::string(name)] = v; }
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, std::string texture) {
        m_Textures[std::string(name)] = std::move(texture);
    }
    // "" when unset.
    std::string GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    bool IsEmpty() const {
        return m_Floats.empty() && m_Colors.empty() && m_Vectors.empty() && m_Textures.empty();
    }
    void Clear();

private:
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, Vector4, std::less<>> m_Vectors;
    std::map<std::string, std::string, std::less<>> m_Textures;
};

class Renderer : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    // Replaces the renderer's block (a copy is kept); an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        if (block.IsEmpty())
            m_Block.reset();
        else if (m_Block)
            *m_Block = block;
        else
            m_Block = std::make_unique<MaterialPropertyBlock>(block);
    }
    // A copy of the renderer's block (empty when none was set).
    MaterialPropertyBlock GetPropertyBlock() const { return m_Block ? *m_Block : MaterialPropertyBlock(); }
    bool HasPropertyBlock() const { return m_Block != nullptr; }

    // The material drawn with, shared with copies of the renderer and with whoever else holds it; none
    // until a caller sets one.
    std::shared_ptr<Material> sharedMaterial;
    // The renderer's own material: the first access replaces the shared material with a copy of it (a
    // new material without a shader when none is set), so that what is set on it changes this renderer
    // alone; later accesses return that copy, until a caller sets another shared material. A copy of the
    // renderer shares the copy until its own first access.
    Material& material();
    // Whether `sharedMaterial` is the copy that material() made.
    bool HasOwnMaterial() const { return sharedMaterial && sharedMaterial == m_Own.lock(); }
    // The materials after the first one (a renderer of several sub-meshes), in order.
    std::vector<std::shared_ptr<Material>> moreMaterials;
    // The first material (own, as material() gives it) when one is set, then the others.
    int MaterialCount() const { return (sharedMaterial ? 1 : 0) + static_cast<int>(moreMaterials.size()); }
    Material* MaterialAt(int index);

    // Reads "enabled" and "materials" (a list of material objects, as material files hold them).
    void Load(const nlohmann::json& fields) override;

protected:
    Renderer() = default;
    Renderer(const Renderer& other)
        : Component(other), sharedMaterial(other.sharedMaterial), moreMaterials(other.moreMaterials),
          m_Enabled(other.m_Enabled),
          m_Block(other.m_Block ? std::make_unique<MaterialPropertyBlock>(*other.m_Block) : nullptr) {}

private:
    bool m_Enabled = true;
    // Only while a block holds a value: most renderers never take one.
    std::unique_ptr<MaterialPropertyBlock> m_Block;
    std::weak_ptr<Material> m_Own; // the copy material() made
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
};

// A flat image in the scene: the sprite it shows (an asset path or name) and its tint.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    std::string sprite;
    Color color{1.f, 1.f, 1.f, 1.f};

    // Reads "enabled", "sprite" and "color".
    void Load(const nlohmann::json& fields) override;
};

// Text standing in the scene (a title over a map, a label on a marker): what it says, its size and
// colour. Nothing is laid out.
class Text3D : public Renderer {
public:
    Text3D() = default;
    Text3D(const Text3D& other) = default;

    std::string text;
    float fontSize = 1.f;
    Color color{1.f, 1.f, 1.f, 1.f};

    // Reads "enabled", "text", "fontSize" and "color".
    void Load(const nlohmann::json& fields) override;
};

// A mesh bent by a skeleton. Poses are not evaluated; it carries its materials' values like any
// renderer (the time stop greys the skinned meshes of enemies with skills), the weights of its blend
// shapes, and bakes its current pose as its mesh's vertices and triangles.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    // The mesh it bends, shared with copies of the renderer (none until a caller or the content sets one).
    std::shared_ptr<Mesh> sharedMesh;
    // Writes the current pose into `mesh` (an empty mesh without a shared mesh).
    void BakeMesh(Mesh& mesh) const;

    // 0 for a shape it does not have.
    float GetBlendShapeWeight(int index) const;
    // Ignores a negative index; a new index adds the shapes up to it at weight 0.
    void SetBlendShapeWeight(int index, float weight);
    int BlendShapeCount() const { return static_cast<int>(m_BlendWeights.size()); }

    // Reads "enabled", "materials", "mesh" (a list of [x,y,z] vertices, then "triangles") and
    // "blendShapes" (the start weights, in order).
    void Load(const nlohmann::json& fields) override;

private:
    std::vector<float> m_BlendWeights;
};

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other) : Renderer(other), m_Emitting(other.m_Emitting) {}

    // Removes every point of the trail.
    void Clear() { ++m_ClearCount; }
    int ClearCount() const { return m_ClearCount; }
    bool Emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting) { m_Emitting = emitting; }

    // Reads "enabled" and "emitting".
    void Load(const nlohmann::json& fields) override;

private:
    int m_ClearCount = 0;
    bool m_Emitting = true;
};

// Registers "ParticleSystem", "MeshRenderer", "SkinnedMeshRenderer", "TrailRenderer", "LineRenderer",
// "SpriteRenderer", "Text3D" and "Projector".
class ComponentRegistry;
void RegisterRenderingComponents(ComponentRegistry& registry);

} // namespace engine
