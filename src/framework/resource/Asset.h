#pragma once
// One loaded asset: the file's bytes, and for the kinds the engine parses (prefabs, scenes, materials)
// the parsed template. The kind follows from the file extension.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct PrefabTemplate;
struct SceneTemplate;
class Material;
} // namespace engine

namespace fw {

enum class AssetKind {
    Text,     // any file read as bytes or text (tables, configurations, descriptors, scene configurations)
    Prefab,   // ".prefab"
    Scene,    // ".scene"
    Material, // ".mat"
    Clip,     // ".ogg", ".wav", ".mp3", ".mp4"
};

class Asset {
public:
    Asset(std::string name, AssetKind kind, std::vector<uint8_t> bytes);

    // The kind a path names, by its extension.
    static AssetKind KindOf(std::string_view assetPath);

    const std::string& Name() const { return m_Name; }
    AssetKind Kind() const { return m_Kind; }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    std::string_view Text() const {
        return std::string_view(reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size());
    }

    // Null unless the asset is of that kind.
    const std::shared_ptr<const engine::PrefabTemplate>& Prefab() const { return m_Prefab; }
    const std::shared_ptr<const engine::SceneTemplate>& Scene() const { return m_Scene; }
    const std::shared_ptr<const engine::Material>& Material() const { return m_Material; }

    void SetPrefab(std::shared_ptr<const engine::PrefabTemplate> prefab) { m_Prefab = std::move(prefab); }
    void SetScene(std::shared_ptr<const engine::SceneTemplate> scene) { m_Scene = std::move(scene); }
    void SetMaterial(std::shared_ptr<const engine::Material> material) { m_Material = std::move(material); }

private:
    std::string m_Name;
    AssetKind m_Kind;
    std::vector<uint8_t> m_Bytes;
    std::shared_ptr<const engine::PrefabTemplate> m_Prefab;
    std::shared_ptr<const engine::SceneTemplate> m_Scene;
    std::shared_ptr<const engine::Material> m_Material;
};

} // namespace fw
