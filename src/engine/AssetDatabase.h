#pragma once
// Asset paths "Assets/GameMain/..." mapped to files, read as bytes or text, and parsed into
// cached templates (scenes, prefabs, materials).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ObjectTemplate.h"

namespace engine {

class ComponentRegistry;
class LayerTable;
class Material;

class AssetDatabase {
public:
    AssetDatabase(std::filesystem::path contentRoot, std::filesystem::path dataRoot,
                  const ComponentRegistry& registry, const LayerTable& layers);
    ~AssetDatabase();

    // "{dataRoot}/resources/{asset}" when that copy exists (the resource updater writes there),
    // else "{contentRoot}/{asset}".
    std::filesystem::path Resolve(std::string_view assetPath) const;
    bool Exists(std::string_view assetPath) const;
    // Empty optional when the file cannot be read or fails the content check; `error`, when given,
    // then says why, naming the asset.
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view assetPath,
                                                  std::string* error = nullptr) const;
    std::optional<std::string> ReadText(std::string_view assetPath, std::string* error = nullptr) const;

    // A check of every file read from the content root (a read-write copy under the data root is the
    // resource updater's and is checked by it): given the content root, the asset and its bytes, empty
    // when the bytes may be used, else why not, and the read fails with that reason. One check at a time;
    // it holds for as long as its owner keeps it (the database keeps only a weak reference).
    using ContentCheck =
        std::function<std::string(const std::filesystem::path& contentRoot, std::string_view assetPath,
                                  std::span<const uint8_t> bytes)>;
    void SetContentCheck(std::weak_ptr<const ContentCheck> check) { m_Check = std::move(check); }

    // Parsed and cached; throw ContentError naming the file and the position of the problem.
    std::shared_ptr<const SceneTemplate> LoadScene(std::string_view assetPath);
    std::shared_ptr<const PrefabTemplate> LoadPrefab(std::string_view assetPath);
    std::shared_ptr<const Material> LoadMaterial(std::string_view assetPath);
    // Parses text already in memory (sourceName is used in messages).
    std::shared_ptr<const SceneTemplate> ParseScene(std::string_view text, const std::string& sourceName);
    std::shared_ptr<const PrefabTemplate> ParsePrefab(std::string_view text, const std::string& sourceName);
    std::shared_ptr<const Material> ParseMaterial(std::string_view text, const std::string& sourceName);

    // Drops every cached template (after the resource updater has replaced files).
    void ClearCache();

    const std::filesystem::path& ContentRoot() const { return m_ContentRoot; }
    const std::filesystem::path& DataRoot() const { return m_DataRoot; }

private:
    std::shared_ptr<const SceneTemplate> ReadScene(std::string_view text, const std::string& sourceName);
    nlohmann::json ParseJson(std::string_view text, const std::string& sourceName,
                             std::string_view format) const;
    ObjectTemplate ParseObject(const nlohmann::json& node, const std::string& file,
                               const std::string& parentPath, int depth);
    std::string ReadOrThrow(std::string_view assetPath) const;
    // The read-write copy of the asset under the data root, when there is one.
    std::optional<std::filesystem::path> ResolveCopy(std::string_view assetPath) const;

    std::filesystem::path m_ContentRoot;
    std::filesystem::path m_DataRoot;
    std::weak_ptr<const ContentCheck> m_Check;
    const ComponentRegistry& m_Registry;
    const LayerTable& m_Layers;
    std::map<std::string, std::shared_ptr<const SceneTemplate>, std::less<>> m_Scenes;
    std::map<std::string, std::shared_ptr<const PrefabTemplate>, std::less<>> m_Prefabs;
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> m_Materials;
    std::vector<std::string> m_PrefabStack;      // prefabs being expanded, to refuse cycles
    const LayerSettings* m_FileLayers = nullptr; // the layers of the start scene being parsed
};

} // namespace engine
