#pragma once
// The parser of the key-value configuration: text lines "name:value" ('#' starts a comment line), or
// the binary form of back-to-back (name, value) strings in the table files' string encoding. Each entry
// goes to the configuration store; the first bad line or entry stops the parse with a warning.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace fw {
class Asset;
class ResourceComponent;
} // namespace fw

namespace game {

class CustomConfigHelper {
public:
    // The store the entries go to.
    class IConfigManager {
    public:
        virtual ~IConfigManager() = default;
        // False when the name is invalid or already present.
        virtual bool AddConfig(const std::string& name, const std::string& value) = 0;
    };

    // Takes the resource component, which unloads the configuration assets once they are parsed, and the
    // store the entries go to. A missing resource component logs the fatal "Resource component is
    // invalid." and takes nothing more; a missing store logs the fatal "Config manager is invalid.".
    CustomConfigHelper(fw::ResourceComponent* resourceComponent, IConfigManager* configManager);

    static constexpr char ColumnSplitSeparator = ':';
    static constexpr int ColumnCount = 2;

    // textAsset: the asset's text, or null when the asset is not a text asset ("Config asset '{0}' is
    // invalid." and false).
    bool ReadData(IConfigManager& configManager, std::string_view configAssetName,
                  const std::string* textAsset, void* userData);
    // The byte range is read as UTF-8 text, not as the binary form.
    bool ReadData(IConfigManager& configManager, std::string_view configAssetName,
                  std::span<const uint8_t> bytes, int startIndex, int length, void* userData);
    bool ParseData(IConfigManager& configManager, std::string_view configString, void* userData);
    bool ParseData(IConfigManager& configManager, std::span<const uint8_t> bytes, int startIndex, int length,
                   void* userData);
    // Unloads a parsed configuration asset through the resource component ("Resource component is
    // invalid." when the helper has none).
    void ReleaseDataAsset(IConfigManager& configManager, const std::shared_ptr<const fw::Asset>& configAsset);

    fw::ResourceComponent* ResourceComponent() const { return m_ResourceComponent; }
    IConfigManager* ConfigManager() const { return m_ConfigManager; }

private:
    fw::ResourceComponent* m_ResourceComponent = nullptr;
    IConfigManager* m_ConfigManager = nullptr;
};

} // namespace game
